/*
 * Lets a player choose an award to fund at a given price and passes the choice back to the rules.
 * Register installs the view; its Push wraps the caller's callback in pooled parameters and pushes
 * the page, and Pop takes it out of the stack. On showing, InitializePage makes sure the awards
 * panel belongs to the current game and hands it OnAwardChosen, which forwards the first choice to
 * the stored callback. ChooseAward goes the same way from code.
 */
#include "ui/hud/FundAwardPage.h"

#include "foundation/Format.h"
#include "foundation/PoolManager.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {

// Opens the page for the rules' fund-award action and closes it when the action has its answer.
class FundAwardViews : public IFundAwardsPage {
public:
    void Push(int price, std::function<void(EAwardType)> onAwardChosen) override
    {
        UIManager* pages = UIManager::Instance();
        // When the page is not loaded nothing is pushed and onAwardChosen is never called.
        if (!pages || !pages->IsLoaded(EPage::FundAwards)) return;
        auto* parameters = FundAwardPage::PageParameters::Create(price, [onAwardChosen](int award) {
            if (onAwardChosen) onAwardChosen(static_cast<EAwardType>(award));
        });
        pages->Push(EPage::FundAwards, true, parameters);
    }
    void Pop() override
    {
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::FundAwards))
            pages->Pop(EPage::FundAwards);
    }
};

FundAwardViews& Views()
{
    // A function-local static lives until the program ends, so the pointer given to RegisterView
    // stays valid.
    static FundAwardViews views;
    return views;
}

}  // namespace

FundAwardPage::PageParameters* FundAwardPage::PageParameters::Create(int costToBuy, std::function<void(int)> callback)
{
    auto* parameters = Orvo::PoolManager::Acquire<PageParameters>();
    parameters->CostToBuy = costToBuy;
    parameters->Callback = std::move(callback);
    return parameters;
}

void FundAwardPage::PageParameters::Reset()
{
    CostToBuy = 0;
    // The parameters come from a pool; clearing the callback lets go of whatever it captured.
    Callback = nullptr;
}

void FundAwardPage::Register() { PresenterBridge::RegisterView<IFundAwardsPage>(&Views()); }

FundAwardPage* FundAwardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<FundAwardPage>(parent, "FundAwardPage");
    page->PageEnumValue = EPage::FundAwards;
    engine::Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", 720.f, 480.f);
    window->color = HudLook::Window();
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    page->m_Window = window->GetRectTransform();
    page->m_Title =
        HudWidgets::Label(window->GetTransform(), "Title", "", PageView::TitleSize, 16.f, 12.f, 680.f, 32.f);
    page->m_Title->fontStyle = engine::Text::FontStyle::Bold;
    return page;
}

void FundAwardPage::BuildPanel()
{
    // The awards are those of the running game's board: made again for another game.
    QV_Game* game = HudGame::Current();
    // With the same game, or with none, the panels made earlier stay in use.
    if (!game || m_BuiltFor == game) return;
    if (m_AwardsPanel) engine::Object::Destroy(m_AwardsPanel->GetGameObject());
    if (m_TooltipPanel) engine::Object::Destroy(m_TooltipPanel->GetGameObject());
    m_BuiltFor = game;
    m_TooltipPanel = TooltipPanel::Build(m_Window, 508.f, 56.f, 196.f, 300.f);
    m_AwardsPanel = AwardsPanel::Build(m_Window, m_TooltipPanel, nullptr, true);
}

void FundAwardPage::InitializePage()
{
    PageBase::InitializePage();
    BuildPanel();
    // Each showing accepts a fresh answer, so the flag set by the last one is cleared here.
    m_Answered = false;
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    const int cost = parameters ? parameters->CostToBuy : 0;
    HudWidgets::SetText(m_Title, Orvo::Format(HudGame::Localized("Board/fund_award"), cost));
    if (!m_AwardsPanel) return;
    m_AwardsPanel->ShowPanel(true);
    m_AwardsPanel->InitializeFundAwardElements(cost, [this](int award) { OnAwardChosen(award); });
}

void FundAwardPage::OnAwardChosen(int award)
{
    // One answer per showing: a second press before the page leaves is ignored.
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    if (m_Answered || !parameters || !parameters->Callback) return;
    m_Answered = true;
    // The callback is copied before the call, because answering can close the page and reset the
    // parameters that hold it.
    std::function<void(int)> callback = parameters->Callback;
    callback(award);
}

// Returns false when the award is not among the panel's elements or its element is disabled. True
// means that the button was pressed; OnAwardChosen still ignores the press if this showing has its
// answer.
bool FundAwardPage::ChooseAward(EAwardType award)
{
    if (!m_AwardsPanel) return false;
    for (ActionElementBase* element : m_AwardsPanel->m_ActionElements) {
        auto* offered = dynamic_cast<AwardElement*>(element);
        if (!offered || offered->AwardType != award) continue;
        if (!offered->IsEnabled()) return false;
        offered->OnUseButtonPressed();
        return true;
    }
    return false;
}

}  // namespace UI
