// A row of the card actions pop-up: the repeatable action of one played card (or of the corporation) drawn with
// its icons, and the button that uses it. An action paid in a resource that others may replace opens the
// pop-up's payment panel on the first press and is used with the chosen amounts on the second.
#pragma once

#include <map>
#include <optional>

#include "engine/ui/Selectable.h"
#include "model/QV_ResourceConfig.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardInfoElements.h"

class BlueCardPlayerAction;
class QV_Game;
class QV_PlayerBoardData;

namespace UI {

class CardCostDecreaseController;
class CardActionsPopup;

class CardActionElement : public Cards::BaseCardInfoElement {
public:
    static CardActionElement* Build(engine::Transform* parent, int cardId);

    CardInfoTooltipPanel::ECardInfoTooltipMode GetCardInfoTooltipMode() const override
    {
        return CardInfoTooltipPanel::ECardInfoTooltipMode::Action;
    }
    void Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel,
                    CardCostDecreaseController* controller, CardActionsPopup* popup);
    void SetActionButtonState(QV_Game& game, int playerId);
    bool IsButtonEnabled(QV_Game& game, int playerId) const;
    void ForceActionButtonEnabled();
    void InitializeConvertibleResources();
    void OnActionButtonTriggered();
    void OnDecreaseCostChanged(int discount);
    // Another row was pressed: this one leaves its payment mode.
    void OnUIActionElementClicked(const CardActionElement* clicked);
    void ResetInstance() override;
    // The row under the pointer: the HUD points at the global parameters its card actions raise, or stops.
    void OnSelectionChanged(bool selected) override;

    int Quantity() const { return m_ResourceCost ? std::abs(m_ResourceCost->Quantity) : 0; }
    bool IsDecreasingCost() const { return m_IsDecreasingCost; }
    const std::map<EResourceType, int>& ConvertibleResources() const { return m_ConvertibleResources; }
    engine::Button* ActiveButton() const { return m_ActiveButton; }
    BlueCardPlayerAction* Action() const { return m_BlueCardPlayerAction; }

private:
    Cards::CardActionController* m_ActionController = nullptr;
    engine::Button* m_ActiveButton = nullptr;
    engine::Button* m_DisabledButton = nullptr;
    engine::GameObject* m_DisabledIndicator = nullptr;
    engine::Text* m_Name = nullptr;
    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    BlueCardPlayerAction* m_BlueCardPlayerAction = nullptr;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    CardActionsPopup* m_Popup = nullptr;
    std::map<EResourceType, int> m_ConvertibleResources;
    std::optional<QV_ResourceConfig> m_ResourceCost;
    int m_CardID = 0;
};

}  // namespace UI
