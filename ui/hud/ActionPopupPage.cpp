/*
 * Runs the pop-up that holds the standard projects, milestones and awards panels behind three
 * tabs. Build makes only the window, tabs and shortcuts; BuildPanels adds the panels once a game
 * exists and replaces them when the game changes. InitializePage undoes the effects of the last
 * closing and ActivatePopup shows one panel, which Update then keeps fresh. Closing goes through
 * OnCloseButtonClick, which locks the buttons and plays the panel's animation, whose end event
 * calls ClosePanel to pop the page. IsClosing keeps a second request from starting that again.
 */
#include "ui/hud/ActionPopupPage.h"

#include <utility>

#include "app/ProgramShortcuts.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "flow/GameFlow.h"
#include "flow/QV_StateMachine.h"
#include "foundation/PoolManager.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/PageShortcuts.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HidePageOnPlayerEndTurn.h"
#include "ui/hud/HUDPage.h"
#include "flow/QV_Game.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

namespace {

// Names the event both in the animation and in BuildAnimator's listener; the two must match or the
// page is never popped after the animation.
const char* const kClosePanel = "ClosePanel";
constexpr float kCloseSeconds = 0.2f;

// The panel shows still, and on "Close" shrinks and fades out, then asks the pop-up to close.
std::shared_ptr<engine::AnimatorController> PanelController()
{
    using namespace engine;
    // Made on the first call and then shared by the animators of all panels, so a change to it at
    // run time would reach every one of them.
    static std::shared_ptr<AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->name = "ActionPanel";
        AnimatorControllerParameter close;
        close.name = "Close";
        close.type = AnimatorControllerParameter::Type::Trigger;
        made->parameters.push_back(close);
        auto curve = [](const char* property, float from, float to, float length) {
            AnimationCurve c;
            c.property = property;
            c.keys = {{0.f, from}, {length, to}};
            return c;
        };
        // The open state holds alpha and scale at 1 in a loop, so the panel rests there until the
        // trigger comes.
        AnimatorStateDef open;
        open.name = "Open";
        open.loop = true;
        open.curves = {curve("alpha", 1.f, 1.f, 1.f), curve("scale", 1.f, 1.f, 1.f)};
        AnimatorStateDef closing;
        closing.name = "Close";
        closing.length = kCloseSeconds;
        closing.curves = {curve("alpha", 1.f, 0.f, kCloseSeconds), curve("scale", 1.f, 0.94f, kCloseSeconds)};
        AnimationEvent end;
        // The event sits at the very end of the 0.2 second state, when alpha has reached 0 and
        // scale 0.94, so the page leaves the stack only after the fade.
        end.time = kCloseSeconds;
        end.functionName = kClosePanel;
        closing.events.push_back(end);
        made->states = {open, closing};
        made->defaultState = "Open";
        AnimatorTransition toClose;
        toClose.to = "Close";
        AnimatorCondition onClose;
        onClose.parameter = "Close";
        toClose.conditions.push_back(onClose);
        made->transitions.push_back(toClose);
        return made;
    }();
    return controller;
}

}  // namespace

// The object comes from a pool and may have been used before, so the type is set on each call.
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
    // Every button of the pop-up, its tabs, close button and the panels' use buttons, stops answering while it closes.
    page->m_CanvasGroupButtons = window->GetGameObject()->AddComponent<engine::CanvasGroup>();
    page->hidePageOnPlayerEndTurn = page->GetGameObject()->AddComponent<HidePageOnPlayerEndTurn>();
    page->hidePageOnPlayerEndTurn->m_Page = page;
    // The order here is also the index order that TabType and OpenNeighbourTab assume; a tab added
    // or moved must be changed there too.
    const struct {
        const char* Name;
        const char* Key;
        EActionType Type;
    } tabs[] = {{"StandardProjectsTab", "Board/top_standard_projects", EActionType::StandardProject},
                {"MilestonesTab", "Board/top_milestones", EActionType::Milestone},
                {"AwardsTab", "Board/top_awards", EActionType::Award}};
    float x = 16.f;
    for (const auto& tab : tabs) {
        engine::Button* button =
            Button(window->GetTransform(), tab.Name, HudGame::Localized(tab.Key), x, 12.f, 160.f, 32.f, 14);
        // Copied out of the local table, because the click handler lives on after Build has
        // returned and the table is gone.
        const EActionType type = tab.Type;
        button->OnClick().Subscribe([page, type] {
            // With a HUD present the click goes to its top buttons instead of switching the panel
            // here, so the pop-up relies on them to choose it. Only without a HUD does the page
            // switch by itself.
            if (HUDPage* hud = HUDPage::Current()) {
                if (hud->TopActionButtons()) hud->TopActionButtons()->OnClick(type);
                return;
            }
            page->ActivatePopup(type);
        });
        page->m_TabButtons.push_back(button);
        // Tabs are 160 wide with a gap of 8, so they start at 16, 184 and 352.
        x += 168.f;
    }
    engine::Button* close = Button(window->GetTransform(), "CloseButton", "\u2715", 672.f, 12.f, 32.f, 32.f, 16);
    close->OnClick().Subscribe([page] { page->OnCloseButtonClick(); });
    // Tab and PageDown open the next tab, PageUp the previous one, as a click on its header would.
    auto onTop = [] { return PageShortcuts::IsTopPage(EPage::ActionPopup); };
    ProgramShortcuts::Bind(*page->GetGameObject(), ProgramShortcuts::NextTab(), onTop,
                           [page] { page->OpenNeighbourTab(1); });
    ProgramShortcuts::Bind(*page->GetGameObject(), ProgramShortcuts::PreviousTab(), onTop,
                           [page] { page->OpenNeighbourTab(-1); });
    return page;
}

namespace {
// Any index above 1 counts as awards, which holds while there are exactly three tabs.
EActionType TabType(std::size_t index)
{
    return index == 0 ? EActionType::StandardProject : index == 1 ? EActionType::Milestone : EActionType::Award;
}

// A solo game offers its standard projects only: its seat claims no milestone and funds no award.
bool IsOffered(EActionType type)
{
    QV_Game* game = HudGame::Current();
    return type == EActionType::StandardProject || !game || !game->IsSoloModeGame();
}
}  // namespace

// Looks for the next offered tab in the given direction, wrapping at both ends, and presses it so
// that it takes the same path as a mouse click. With no tabs the loop does not run, which also
// keeps the remainder from dividing by zero.
void ActionPopupPage::OpenNeighbourTab(int direction)
{
    const int count = static_cast<int>(m_TabButtons.size());
    const int current = m_Current == EActionType::Milestone ? 1 : m_Current == EActionType::Award ? 2 : 0;
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the remainder from going negative: from tab 0 with direction -1, -1 %
        // 3 is -1, plus 3 is 2, so PageUp on the first tab leads to the last.
        const std::size_t next = std::size_t(((current + direction * step) % count + count) % count);
        if (!IsOffered(TabType(next))) continue;
        m_TabButtons[next]->Press();
        return;
    }
}

// Safe to call repeatedly: it returns at once without a game or when the panels already belong to
// the current one. The rows depend on the game's board, so another game needs new panels.
void ActionPopupPage::BuildPanels()
{
    QV_Game* game = HudGame::Current();
    if (!game || m_BuiltFor == game) return;
    // The old objects go before their pointers are overwritten below; their animators sit on the
    // panel objects and go with them.
    for (engine::Component* old : std::initializer_list<engine::Component*>{m_StandardProjects, m_Milestones, m_Awards,
                                                                            m_Tooltip, m_DecreaseCostController})
        if (old) engine::Object::Destroy(old->GetGameObject());
    m_BuiltFor = game;
    engine::Transform* window = m_Window;
    // The tooltip and the heat control come first because each panel's Build passes them on to its
    // rows.
    m_Tooltip = TooltipPanel::Build(window, 508.f, 56.f, 196.f, 300.f);
    m_DecreaseCostController = CardCostDecreaseController::Build(window, {EResourceType::Heat}, 296.f, 428.f);
    m_DecreaseCostController->Enable(false);
    m_StandardProjects = StandardProjectsPanel::Build(window, m_Tooltip, m_DecreaseCostController);
    m_Milestones = MilestonesPanel::Build(window, m_Tooltip, m_DecreaseCostController);
    m_Awards = AwardsPanel::Build(window, m_Tooltip, m_DecreaseCostController);
    m_AnimatorStandardProject = BuildAnimator(*m_StandardProjects);
    m_AnimatorMilestones = BuildAnimator(*m_Milestones);
    m_AnimatorAwards = BuildAnimator(*m_Awards);
    // All three start hidden; ActivatePopup is what shows one of them.
    m_StandardProjects->GetGameObject()->SetActive(false);
    m_Milestones->GetGameObject()->SetActive(false);
    m_Awards->GetGameObject()->SetActive(false);
}

engine::Animator* ActionPopupPage::BuildAnimator(ActionPanelBase& panel)
{
    engine::GameObject* object = panel.GetGameObject();
    // The closing animation fades the panel through this group, and Update reads its alpha to fade
    // the window too.
    if (!object->GetComponent<engine::CanvasGroup>()) object->AddComponent<engine::CanvasGroup>();
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(PanelController());
    // The listener holds the page weakly, so an end event that arrives after the page is destroyed
    // does nothing.
    engine::WeakRef<ActionPopupPage> weak(this);
    animator->AddEventListener(kClosePanel, [weak](const engine::AnimationEvent&) {
        if (ActionPopupPage* live = weak.Get()) live->ClosePanel();
    });
    return animator;
}

// Gives null for other action types, and for all of them until BuildPanels has run, so callers
// check the result.
engine::Animator* ActionPopupPage::AnimatorOf(EActionType type) const
{
    switch (type) {
    case EActionType::StandardProject: return m_AnimatorStandardProject;
    case EActionType::Milestone: return m_AnimatorMilestones;
    case EActionType::Award: return m_AnimatorAwards;
    default: return nullptr;
    }
}

// Cleared on every showing; a flag left over from the last closing would make OnCloseButtonClick
// ignore each request.
void ActionPopupPage::OnEnable()
{
    PageBase::OnEnable();
    IsClosing = false;
}

// The overlay event is static and outlives the page, so its handler, which captures this, has to
// be removed before the page goes.
void ActionPopupPage::OnDestroy()
{
    DetachListeners();
    PageBase::OnDestroy();
}

// Subscribes to everything that closes the pop-up from outside: a click on the overlay, the start
// of a replay and a move by another player. The flag makes a second call harmless, since a double
// subscription would overwrite the first tokens and leave those handlers attached.
void ActionPopupPage::AttachListeners()
{
    if (m_Listening) return;
    m_Listening = true;
    m_OverlayToken = HUDPage::BlackOverlayClicked().Subscribe([this] { OnCloseButtonClick(); });
    QV_Game* game = HudGame::Current();
    const std::shared_ptr<FlowEvents> events = game ? game->FlowEventsHandle() : nullptr;
    m_StopReplay = SubscribeToGameEvent(
        events, &FlowEvents::GameReplayStatusChanged,
        [this](GameFlow* sender, const GameReplayStatusChangedArgs& args) { OnGameReplayStatusChanged(sender, args); });
    m_StopOtherPlayer =
        SubscribeToGameEvent(events, &FlowEvents::OtherPlayerHasPlayed,
                             [this](const OtherPlayerHasPlayedArgs& args) { OnOnlinePlayerHasPlayed(args); });
    // Captures nothing and looks the HUD up when called, so it does not depend on the HUD that
    // existed at subscription.
    m_HideToken = hidePageOnPlayerEndTurn->OnHidePage.Subscribe([] {
        if (HUDPage* hud = HUDPage::Current(); hud && hud->TopActionButtons())
            hud->TopActionButtons()->DisableSelectedStateAllButtons();
    });
}

void ActionPopupPage::DetachListeners()
{
    if (m_Listening) {
        HUDPage::BlackOverlayClicked().Unsubscribe(m_OverlayToken);
        // Each stop function is cleared before it is called, so it runs once even if detaching is
        // entered again.
        if (m_StopReplay) std::exchange(m_StopReplay, nullptr)();
        if (m_StopOtherPlayer) std::exchange(m_StopOtherPlayer, nullptr)();
        // During destruction the component may go before the page, so it is tested for life and
        // not just for null.
        if (engine::IsLive(hidePageOnPlayerEndTurn)) hidePageOnPlayerEndTurn->OnHidePage.Unsubscribe(m_HideToken);
        m_Listening = false;
    }
}

// The listeners go first, so that once the page is leaving the stack no overlay click or game
// event can start another closing. The HUD's top buttons then lose their selected look, as no
// panel is open any more.
void ActionPopupPage::BeforeExitStack()
{
    DetachListeners();
    if (HUDPage* hud = HUDPage::Current(); hud && hud->TopActionButtons())
        hud->TopActionButtons()->DisableSelectedStateAllButtons();
    if (m_Tooltip) m_Tooltip->ShowPanel(false);
}

// Reverses what the last closing left behind: locked buttons, a faded window and a panel at alpha
// 0 and scale 0.94. BuildPanels has to come first, because the animators reset below belong to the
// panels of the current game.
void ActionPopupPage::InitializePage()
{
    PageBase::InitializePage();
    BuildPanels();
    m_CanvasGroupButtons->interactable = true;
    m_CanvasGroupButtons->alpha = 1.f;
    // A fresh opening: every panel stands still, whole and opaque.
    for (EActionType type : {EActionType::StandardProject, EActionType::Milestone, EActionType::Award}) {
        engine::Animator* animator = AnimatorOf(type);
        if (!animator) continue;
        // A Close trigger still pending from last time would start the fade again right after
        // opening.
        animator->ResetTrigger("Close");
        animator->Play("Open");
        animator->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* group = animator->GetGameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
    }
    auto* parameters = dynamic_cast<Parameters*>(Orvo::UIPageBase::Parameters());
    // Without parameters of this type the page opens on the tab it showed last.
    ActivatePopup(parameters ? parameters->Type : m_Current);
}

void ActionPopupPage::ResetPage()
{
    PageBase::ResetPage();
    if (HUDPage* hud = HUDPage::Current(); hud && hud->TopActionButtons())
        hud->TopActionButtons()->DisableSelectedStateAllButtons();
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

// Switches to one panel and marks its tab. BuildPanels is called here as well, since a tab can be
// chosen without InitializePage, and it costs nothing when the panels are current.
void ActionPopupPage::ActivatePopup(EActionType type)
{
    BuildPanels();
    // Replaced before it is stored, so m_Current never names a tab the game does not offer: asking
    // for awards in a solo game opens the standard projects.
    if (!IsOffered(type)) type = EActionType::StandardProject;
    m_Current = type;
    // Every panel is told its state, not just the old and the new one. Hiding a panel also closes
    // the shared heat control, so a payment begun on another tab does not stay open.
    for (EActionType each : {EActionType::StandardProject, EActionType::Milestone, EActionType::Award})
        if (ActionPanelBase* panel = PanelOf(each)) panel->ShowPanel(each == type);
    for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
        const EActionType tabType = TabType(i);
        // In a solo game this leaves only the first tab visible.
        m_TabButtons[i]->GetGameObject()->SetActive(IsOffered(tabType));
        if (auto* image = m_TabButtons[i]->GetGameObject()->GetComponent<engine::Image>())
            image->color = tabType == type ? HudLook::AccentFace() : HudLook::SurfaceLight();
    }
}

void ActionPopupPage::Update()
{
    PageBase::Update();
    // The window fades with the closing panel.
    if (IsClosing)
        if (ActionPanelBase* panel = CurrentPanel())
            if (auto* group = panel->GetGameObject()->GetComponent<engine::CanvasGroup>())
                m_CanvasGroupButtons->alpha = group->alpha;
    // The elements follow the seat's money and the game's state while the pop-up shows.
    if (++m_RefreshFrames < 10) return;
    m_RefreshFrames = 0;
    if (ActionPanelBase* panel = CurrentPanel(); panel && panel->GetGameObject()->IsActiveInHierarchy())
        panel->UpdateElements();
}

// The single way to close, used by the close button, the overlay, the back button and the game
// events. These can arrive together, so the flag lets only the first one through and OnClose is
// called once per closing.
void ActionPopupPage::OnCloseButtonClick()
{
    if (IsClosing) return;
    m_CanvasGroupButtons->interactable = false;
    IsClosing = true;
    engine::Animator* animator = AnimatorOf(m_Current);
    // The setting is an optional hook; when it is not installed, the animation plays.
    const bool skip = PresenterBridge::SkipAnimationSetting && PresenterBridge::SkipAnimationSetting(false);
    // An animated closing ends later, when the end event calls ClosePanel. With no animator, a
    // hidden panel or animations skipped, no such event can be waited for, so the page is popped
    // at once.
    if (animator && animator->GetGameObject()->IsActiveInHierarchy() && !skip) animator->SetTrigger("Close");
    else ClosePanel();
    // Called as soon as closing begins: with the animation running, the page is still on the stack
    // at this point.
    if (OnClose) OnClose();
}

// Returns true even when a closing is already under way and the request itself is ignored.
bool ActionPopupPage::OnBackButtonClick()
{
    OnCloseButtonClick();
    return true;
}

// The page may have left the stack by another way while the animation ran, so the pop is made only
// if it is still there.
void ActionPopupPage::ClosePanel()
{
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ActionPopup))
        pages->Pop(EPage::ActionPopup);
}

// Only entering a replay closes the pop-up; the change back leaves it alone.
void ActionPopupPage::OnGameReplayStatusChanged(GameFlow*, const GameReplayStatusChangedArgs& args)
{
    if (args.IsReplay) OnCloseButtonClick();
}

void ActionPopupPage::OnOnlinePlayerHasPlayed(const OtherPlayerHasPlayedArgs&) { OnCloseButtonClick(); }

}  // namespace UI
