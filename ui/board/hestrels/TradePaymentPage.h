// The last step of a trade with a Hestrel tile: the income the player will receive, the track level before and
// after, and one choice per way to pay: each base cost after the player's trade discounts, money partly paid
// with heat on a slider where the player may pay with heat, and one floater of the floater card when its action
// can trade. Only a choice the player can pay may be confirmed; the trade writes the payment into the trade's
// event and calls back once, or hands the trade to the card's action (without calling back).
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/GameActionEvent.h"
#include "model/QV_ResourceConfig.h"
#include "ui/common/PageBase.h"

class QV_Game;
class BlueCardPlayerAction;

namespace UI {

class CardCostDecreaseController;

class TradePaymentPage : public PageBase {
public:
    class InitParam : public PageBase::PageParameters {
    public:
        GameActionEventPtr ActionEvent;
        std::function<void()> OnTradePaymentDone;
        // Whether a floater of the floater card may pay a trade not yet paid for: only for a trade the board
        // itself started (a fleet tap, an enlarged tile), whose action no agent is waiting on.
        bool CardActionMayPay = false;
        void Reset() override
        {
            ActionEvent = nullptr;
            OnTradePaymentDone = nullptr;
            CardActionMayPay = false;
        }
        PageParameters* CreateCopy() const override
        {
            InitParam* copy = Create(ActionEvent, OnTradePaymentDone);
            copy->CardActionMayPay = CardActionMayPay;
            return copy;
        }
        static InitParam* Create(GameActionEventPtr event, std::function<void()> done);
    };

    static TradePaymentPage* Build(engine::Transform* parent);
    void InitializePage() override;
    // Above the HUD (whose order follows the stack's size) while it is the page to answer.
    int GetSortingOrder(int stackPosition) const override;
    void ResetPage() override;

    void OnChoiceButtonClicked(int index);
    void OnTradeButtonClick();
    void OnCancelButtonClick();
    // The money choice's amount once the heat slider pays part of it.
    void OnHeatReductionChanged(int reduction);
    // Whether the player can pay the choice (heat standing in for money where the player may pay with heat).
    bool CanPayWith(const QV_ResourceConfig& cost) const;
    int SelectedChoice() const { return m_Selected; }
    const std::vector<QV_ResourceConfig>& Costs() const { return m_Costs; }
    // The floater choice comes after the costs.
    int FloaterChoice() const { return static_cast<int>(m_Costs.size()); }
    bool CanPayWithHeat() const { return m_CanPayWithHeat; }
    bool CanPayWithFloater() const { return m_CanPayWithFloater; }
    // The amount a choice shows.
    int ChoiceAmount(int index) const;
    CardCostDecreaseController* HeatPanel() const { return m_DecreaseCostController; }
    bool IsHeatPanelShown() const;

    engine::Button* m_TradeButton = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::Text* m_OldTradeLevelText = nullptr;
    engine::Text* m_NewTradeLevelText = nullptr;
    engine::Text* m_IncomeText = nullptr;
    std::vector<engine::Button*> m_Choices;

private:
    void UpdateChoices();
    bool FindFloaterAction(int player);
    // The floater card's action plays the trade: its choice takes the branch that spends a floater to trade.
    void HandleH44CardAction();
    bool IsAffordable(int choice) const;

    InitParam* m_Params = nullptr;
    QV_Game* m_Game = nullptr;
    std::vector<QV_ResourceConfig> m_Costs;
    int m_Selected = -1;
    int m_HeatReduction = 0;
    bool m_CanPayWithHeat = false;
    bool m_CanPayWithFloater = false;
    BlueCardPlayerAction* m_H44PlayerAction = nullptr;
    engine::RectTransform* m_ChoicesArea = nullptr;
    engine::GameObject* m_HeatRow = nullptr;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
};

}  // namespace UI
