// The first row of the card actions pop-up in a game with Hestrel tiles: the trade with a Hestrel tile, with its
// use button, enabled when the player may trade now.
#pragma once

#include "engine/ui/Selectable.h"
#include "ui/common/cardview/CardInfoElements.h"

class QV_Game;
class QV_PlayerBoardData;
class TradeWithHestrelPlayerAction;

namespace UI {

class CardCostDecreaseController;

class TradeActionElement : public Cards::BaseCardInfoElement {
public:
    static TradeActionElement* Build(engine::Transform* parent);

    CardInfoTooltipPanel::ECardInfoTooltipMode GetCardInfoTooltipMode() const override
    {
        return CardInfoTooltipPanel::ECardInfoTooltipMode::Trade;
    }
    void Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel,
                    CardCostDecreaseController* controller);
    void SetActionButtonState(QV_Game& game, int playerId);
    bool IsButtonEnabled(QV_Game& game, int playerId) const;
    // The use button: closes the pop-up and starts the trade on the Hestrel board.
    void OnTradeTriggered();
    void ResetInstance() override;

    engine::Button* ActiveButton() const { return m_ActiveButton; }
    TradeWithHestrelPlayerAction* Action() const { return m_TradeWithHestrelPlayerAction; }

private:
    engine::Button* m_ActiveButton = nullptr;
    engine::Button* m_DisabledButton = nullptr;
    engine::GameObject* m_DisabledIndicator = nullptr;
    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    TradeWithHestrelPlayerAction* m_TradeWithHestrelPlayerAction = nullptr;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
};

}  // namespace UI
