// The award-funding page: the awards panel in funding mode, every award at the card's price, over the game. The
// player picks the award to fund; the choice answers the card's action once, and the action closes the page.
#pragma once

#include <functional>

#include "actions/FundAwardPlayerAction.h"
#include "ui/common/PageBase.h"
#include "ui/hud/ActionPanelBase.h"

namespace UI {

class FundAwardPage : public PageBase {
public:
    class PageParameters : public PageBase::PageParameters {
    public:
        int CostToBuy = 0;
        // Takes the chosen award's type.
        std::function<void(int)> Callback;
        static PageParameters* Create(int costToBuy, std::function<void(int)> callback);
        PageBase::PageParameters* CreateCopy() const override { return Create(CostToBuy, Callback); }
        void Reset() override;
    };

    static FundAwardPage* Build(engine::Transform* parent);
    AwardsPanel* Panel() const { return m_AwardsPanel; }
    // Answers as a press of the award's button would.
    bool ChooseAward(EAwardType award);
    // The fund-award view of the rules: pushes and pops this page.
    static void Register();

protected:
    void InitializePage() override;
    bool OnBackButtonClick() override { return false; }

private:
    void BuildPanel();
    void OnAwardChosen(int award);
    engine::RectTransform* m_Window = nullptr;
    AwardsPanel* m_AwardsPanel = nullptr;
    TooltipPanel* m_TooltipPanel = nullptr;
    engine::Text* m_Title = nullptr;
    const void* m_BuiltFor = nullptr;
    bool m_Answered = false;
};

}  // namespace UI
