// The payment control: lets a player pay part of a cost with other resources at their conversion rates. It
// knows the least each resource must cover, pre-fills what the player's own stock cannot pay, and tells the
// paying view the discount after every change.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/common/ResourceConversionPanel.h"

// Declares the payment control, which is built once with its panels and can then be initialized
// again for each payment. Initialize has to run before the cost, the discount or the amounts mean
// anything; UpdateCost then adjusts the limits if the cost changes.
class QV_PlayerBoardData;
struct QV_ResourceData;

namespace UI {

class CardCostDecreaseController : public engine::MonoBehaviour {
public:
    // One entry for each panel the current payment offers; Initialize rebuilds the list and
    // SetUpPanels fills in the numbers.
    struct ConvertedResourceData {
        ResourceConversionPanel* resourceConversionPanel = nullptr;
        // Units which, together with the stock, would cover the cost through this panel alone. It
        // can be greater than maxResource.
        int minResourceMustBeConverted = 0;
        int maxResource = 0;
        int conversionRate = 0;
    };

    // Holds a panel for every type given to Build, including those the current payment disables.
    std::vector<ResourceConversionPanel*> m_ResourceConversionPanels;
    // Cost before any discount, kept at zero or more.
    int BaseCost = 0;

    static CardCostDecreaseController* Build(engine::Transform* parent, const std::vector<EResourceType>& types,
                                             float x, float y);
    int CurrentDiscount() const;
    int CurrentCost() const;
    int GetCurrentCost() const { return CurrentCost(); }
    void Initialize(int cost, EResourceType convertedResource, const std::map<EResourceType, int>& convertibleResources,
                    QV_PlayerBoardData* board, int cardPlayed, std::function<void(int)> callback);
    void ResetController();
    void UpdateCost(int cost);
    std::map<EResourceType, int> GetResourceAmounts(const std::vector<EResourceType>& types) const;
    int GetResourceAmount(EResourceType type) const;
    ResourceConversionPanel* GetResourceConversionPanel(EResourceType type) const;
    void Enable(bool enabled);
    // Needs both the component and its game object to be on, the two that Enable switches
    // together.
    bool IsControllerEnabled() const { return GetEnabled() && GetGameObject()->GetActiveSelf(); }
    const std::vector<ConvertedResourceData>& ConvertedResources() const { return m_Converted; }

    static int DefineMinValue(int remainingCost, EResourceType type, const QV_PlayerBoardData& board, int maxValue,
                              int& minValueNeeded);
    static void AddConvertibleResources(std::map<EResourceType, int>& map, const QV_PlayerBoardData& board,
                                        EResourceType type);
    static void AddConvertibleResourcesFromCard(std::map<EResourceType, int>& map, const QV_PlayerBoardData& board,
                                                EResourceType type, int cardId);
    static void UpdateConvertibleResources(std::map<EResourceType, int>& map,
                                           const std::map<QV_ResourceData, int>& allowed);

private:
    void SetUpPanels(EResourceType convertedResource);
    void CoverExceedingCost(int amount);
    void OnAmountChanged(ResourceConversionPanel& panel);
    static int StockOf(const QV_PlayerBoardData& board, EResourceType type);

    // Not owned, and read only while Initialize runs.
    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    // Copy of the limits given to Initialize, which UpdateCost still needs later.
    std::map<EResourceType, int> m_ConvertibleResources;
    EResourceType m_ConvertedResources = EResourceType::MegaCredit;
    // Empty while the panels are set up, and may stay empty if the caller passes none.
    std::function<void(int)> m_Callback;
    // Zero means that no card is being played, so nothing is held back for its actions.
    int m_CardPlayed = 0;
    std::vector<ConvertedResourceData> m_Converted;
};

}  // namespace UI
