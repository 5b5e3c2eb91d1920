#include "ui/hud/ActionPopupPage.h"

#include "app/ProgramShortcuts.h"
#include "foundation/PoolManager.h"
#include "ui/common/PageShortcuts.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HidePageOnPlayerEndTurn.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

ActionPopupPage::Parameters* ActionPopupPage::Parameters::Create(EActionType type)
{
    auto* parameters = Orvo::PoolManager::Acquire<Parameters>();
    parameters->Type = type;
    return parameters;
}

ActionPopupPage* ActionPopupPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<ActionPopupPage>(parent, "ActionPopup");
    page->PageEnumValue = EPage::ActionPopup;
    engine::Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", 720.f, 480.f);
    window->color = HudLook::Window();
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    page->m_Window = window->GetRectTransform();
    page->hidePageOnPlayerEndTurn = page->GetGameObject()->AddComponent<HidePageOnPlayerEndTurn>();
    page->hidePageOnPlayerEndTurn->m_Page = page;
    page->hidePageOnPlayerEndTurn->OnHidePage.Subscribe([] {
        if (HUDPage* hud = HUDPage::Current(); hud && hud->TopActionButtons()) hud->TopActionButtons()->DisableSelectedStateAllButtons();
    });
    const struct { const char* Name; const char* Key; EActionType Type; } tabs[] = {
        {"StandardProjectsTab", "Board/top_standard_projects", EActionType::StandardProject},
        {"MilestonesTab", "Board/top_milestones", EActionType::Milestone},
        {"AwardsTab", "Board/top_awards", EActionType::Award}};
    float x = 16.f;
    for (const auto& tab : tabs) {
        engine::Button* button = Button(window->GetTransform(), tab.Name, HudGame::Localized(tab.Key), x, 12.f, 160.f, 32.f, 14);
        const EActionType type = tab.Type;
        button->OnClick().Subscribe([page, type] {
            if (HUDPage* hud = HUDPage::Current()) {
                if (hud->TopActionButtons()) hud->TopActionButtons()->OnClick(type);
                return;
            }
            page->ActivatePopup(type);
        });
        page->m_TabButtons.push_back(button);
        x += 168.f;
    }
    engine::Button* close = Button(window->GetTransform(), "CloseButton", "\u2715", 672.f, 12.f, 32.f, 32.f, 16);
    close->OnClick().Subscribe([page] { page->OnBackButtonClick(); });
    // Tab and PageDown open the next tab, PageUp the previous one, as a click on its header would.
    auto onTop = [] { return PageShortcuts::IsTopPage(EPage::ActionPopup); };
    ProgramShortcuts::Bind(*page->GetGameObject(), ProgramShortcuts::NextTab(), onTop, [page] { page->OpenNeighbourTab(1); });
    ProgramShortcuts::Bind(*page->GetGameObject(), ProgramShortcuts::PreviousTab(), onTop, [page] { page->OpenNeighbourTab(-1); });
    return page;
}

void ActionPopupPage::OpenNeighbourTab(int direction)
{
    const int count = static_cast<int>(m_TabButtons.size());
    const int current = m_Current == EActionType::Milestone ? 1 : m_Current == EActionType::Award ? 2 : 0;
    m_TabButtons[std::size_t(((current + direction) % count + count) % count)]->Press();
}

void ActionPopupPage::BuildPanels()
{
    QV_Game* game = HudGame::Current();
    if (!game || m_BuiltFor == game) return;
    for (engine::Component* old : std::initializer_list<engine::Component*>{m_StandardProjects, m_Milestones, m_Awards, m_Tooltip,
                                                                           m_DecreaseCostController})
        if (old) engine::Object::Destroy(old->GetGameObject());
    m_BuiltFor = game;
    engine::Transform* window = m_Window;
    m_Tooltip = TooltipPanel::Build(window, 508.f, 56.f, 196.f, 300.f);
    m_DecreaseCostController = CardCostDecreaseController::Build(window, {EResourceType::Heat}, 296.f, 428.f);
    m_DecreaseCostController->Enable(false);
    m_StandardProjects = StandardProjectsPanel::Build(window, m_Tooltip, m_DecreaseCostController);
    m_Milestones = MilestonesPanel::Build(window, m_Tooltip, m_DecreaseCostController);
    m_Awards = AwardsPanel::Build(window, m_Tooltip, m_DecreaseCostController);
    m_StandardProjects->GetGameObject()->SetActive(false);
    m_Milestones->GetGameObject()->SetActive(false);
    m_Awards->GetGameObject()->SetActive(false);
}

void ActionPopupPage::InitializePage()
{
    PageBase::InitializePage();
    BuildPanels();
    auto* parameters = dynamic_cast<Parameters*>(Orvo::UIPageBase::Parameters());
    ActivatePopup(parameters ? parameters->Type : m_Current);
}

void ActionPopupPage::ResetPage()
{
    PageBase::ResetPage();
    if (HUDPage* hud = HUDPage::Current(); hud && hud->TopActionButtons()) hud->TopActionButtons()->DisableSelectedStateAllButtons();
}

ActionPanelBase* ActionPopupPage::PanelOf(EActionType type) const
{
    switch (type) {
    case EActionType::StandardProject: return m_StandardProjects;
    case EActionType::Milestone: return m_Milestones;
    case EActionType::Award: return m_Awards;
    default: return nullptr;
    }
}

ActionPanelBase* ActionPopupPage::CurrentPanel() const { return PanelOf(m_Current); }

void ActionPopupPage::ActivatePopup(EActionType type)
{
    BuildPanels();
    m_Current = type;
    for (EActionType each : {EActionType::StandardProject, EActionType::Milestone, EActionType::Award})
        if (ActionPanelBase* panel = PanelOf(each)) panel->ShowPanel(each == type);
    for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
        const EActionType tabType = i == 0 ? EActionType::StandardProject : i == 1 ? EActionType::Milestone : EActionType::Award;
        if (auto* image = m_TabButtons[i]->GetGameObject()->GetComponent<engine::Image>())
            image->color = tabType == type ? HudLook::Accent() : HudLook::SurfaceLight();
    }
}

void ActionPopupPage::Update()
{
    PageBase::Update();
    // The elements follow the seat's money and the game's state while the pop-up shows.
    if (++m_RefreshFrames < 10) return;
    m_RefreshFrames = 0;
    if (ActionPanelBase* panel = CurrentPanel(); panel && panel->GetGameObject()->IsActiveInHierarchy()) panel->UpdateElements();
}

bool ActionPopupPage::OnBackButtonClick()
{
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::ActionPopup);
    return true;
}

}  // namespace UI
