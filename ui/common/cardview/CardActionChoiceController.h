// The list of alternatives of a card's choice: one button per action with the action's view inside, the ones
// that cannot be played now dimmed, exactly one selected, the cost panel of a spend-to-gain alternative whose
// spending other resources may cover, and the answer (the selected index and the resources chosen to spend, or
// -1 for none) handed to whoever asked.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "model/QV_CardAction.h"
#include "model/QV_PlayerResourceDataBank.h"

class PlayerAction;
class QV_PlayerBoardData;

namespace UI {
class CardCostDecreaseController;
}

namespace UI::Cards {

class CardActionChoice;
class CardChoiceFactory;

class CardActionChoiceController : public engine::MonoBehaviour {
public:
    using ConfirmChoiceCallback =
        std::function<void(int selectedIndex, const std::vector<ResourceInformation>& resources)>;

    CardChoiceFactory* m_CardChoiceFactory = nullptr;
    engine::Transform* m_CardChoiceContainer = nullptr;
    // Lent by the page that shows this controller's card; held weakly because a pooled card outlives the page.
    engine::WeakRef<CardCostDecreaseController> m_decreaseCostController;
    engine::WeakRef<engine::GameObject> m_cancelButton;
    ConfirmChoiceCallback m_ConfirmChoiceCallback;
    int SelectedAction = -1;

    // Builds the buttons of the actions (reset: in place of the old ones; else after them) and selects the first
    // that can be taken.
    void Initialize(const CardActionList& actions, int cardId, bool reset);
    // Dims the buttons whose player action cannot be played now (one player action per button, in order), offers
    // cancel when a playable alternative may be declined, and applies a tutorial's forced alternative.
    void ConfigureButtonsWithPlayerActions(const std::vector<PlayerAction*>& playerActions);
    void SetCallback(ConfirmChoiceCallback callback) { m_ConfirmChoiceCallback = std::move(callback); }
    void ConfigureActionChoices();
    void OnChoiceClicked(int index);
    void OnDecreaseValue(int currentDiscount);
    void OnConfirm();
    void OnCancel();
    void ResetInstance();

    void ConfigureCardChoiceButtons();
    void AddToContainer();
    void HighlightFirstElement();
    void ConfigureDecreaseCostPanel();

    const std::vector<CardActionChoice*>& Choices() const { return m_CardActionChoices; }
    bool IsDecreaseCostEnabled() const { return m_IsDecreaseCostEnable; }
    const std::map<EResourceType, int>& ConvertibleResources() const { return m_ConvertibleResources; }
    // The most of each convertible resource the current discount may be paid with.
    const std::map<EResourceType, int>& AllowedResources() const { return m_AllowedResources; }

protected:
    void OnDestroy() override;

private:
    std::vector<CardActionChoice*> m_CardActionChoices;
    CardActionList m_CardActions;
    bool m_HasCardActions = false;
    std::map<EResourceType, int> m_ConvertibleResources;
    std::map<EResourceType, int> m_AllowedResources;
    const SpendToGainAction* m_SpendToGainAction = nullptr;
    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    int m_CardID = 0;
    bool m_IsDecreaseCostEnable = false;
};

}  // namespace UI::Cards
