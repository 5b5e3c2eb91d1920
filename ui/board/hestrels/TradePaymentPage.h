// The last step of a trade with a Hestrel tile: the income the player will receive, the track level before and
// after, and one choice per way to pay (each base cost after the player's trade discounts). Only a choice the
// player can pay may be confirmed; the trade writes the payment into the trade's event and calls back once.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/GameActionEvent.h"
#include "model/QV_ResourceConfig.h"
#include "ui/common/PageBase.h"

class QV_Game;

namespace UI {

class TradePaymentPage : public PageBase {
public:
    class InitParam : public PageBase::PageParameters {
    public:
        GameActionEventPtr ActionEvent;
        std::function<void()> OnTradePaymentDone;
        void Reset() override
        {
            ActionEvent = nullptr;
            OnTradePaymentDone = nullptr;
        }
        PageParameters* CreateCopy() const override { return Create(ActionEvent, OnTradePaymentDone); }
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
    // Whether the player can pay the choice (heat standing in for money where the player may pay with heat).
    bool CanPayWith(const QV_ResourceConfig& cost) const;
    int SelectedChoice() const { return m_Selected; }
    const std::vector<QV_ResourceConfig>& Costs() const { return m_Costs; }

    engine::Button* m_TradeButton = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::Text* m_OldTradeLevelText = nullptr;
    engine::Text* m_NewTradeLevelText = nullptr;
    engine::Text* m_IncomeText = nullptr;
    std::vector<engine::Button*> m_Choices;

private:
    void UpdateChoices();

    InitParam* m_Params = nullptr;
    QV_Game* m_Game = nullptr;
    std::vector<QV_ResourceConfig> m_Costs;
    int m_Selected = -1;
    bool m_CanPayWithHeat = false;
    engine::RectTransform* m_ChoicesArea = nullptr;
};

}  // namespace UI
