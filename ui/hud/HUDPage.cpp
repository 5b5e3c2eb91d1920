/*
 * Runs the in-game HUD: it lays out the frame around the board, makes the per-game elements and
 * turns the game's flow events into changes of tray, tabs, callouts and buttons. Build makes what
 * outlasts a game, and InitializePage has CreateElements remake the rest when the current game is
 * not m_CurrentGame. Entering the stack subscribes the listeners; leaving it drops them. Showing,
 * locking and input go through the m_HudElements table, and interactivity is recomputed from the
 * overlay, the locks and m_HasFunctionalitiesEnabled. Update refits the layout when the canvas
 * width or the set of children changes.
 */
#include "ui/hud/HUDPage.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/ProgramShortcuts.h"
#include "engine/ui/Animator.h"
#include "flow/EventBookkeepingStates.h"
#include "flow/GameFlow.h"
#include "flow/HandleEventStates.h"
#include "flow/PhaseEndConditions.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/QV_StateMachine.h"
#include "flow/SimpleStateMachine.h"
#include "flow/RequestInputState.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "model/GameEvents.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/StashGameDataService.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/GenericPopup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "ui/common/TestParameters.h"
#include "ui/common/kit/ColorBank.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/PageShortcuts.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/hud/HUD_Activators.h"
#include "ui/hud/HUD_ScreenAdaptors.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/hud/HudLagFeedback.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hud/HudTooltips.h"

namespace UI {
namespace {
// An online seat that sent its choice waits while the phase's condition still waits on other seats.
template <typename CONDITION>
bool WaitsOnOthers(IStateMachine* machine)
{
    // A null machine, or one that holds no such condition, counts as not waiting, so the handlers
    // below show no waiting callout in that case.
    CONDITION* condition = machine ? machine->GetCondition<CONDITION>() : nullptr;
    return condition && !condition->IsSatisfied();
}

// The phase's own machine, which holds the conditions that close it (the set-up and the draft close inside
// their phase, the other phases on the root).
IStateMachine* PhaseOf(QV_Game* game, EPhase id)
{
    // Without a game or a root machine the result is null, which WaitsOnOthers accepts. The state
    // is picked by a test on PhaseID, since the type QV_Phase alone does not tell one phase from
    // another.
    IStateMachine* root = game ? game->GetRootStateMachine() : nullptr;
    return root ? root->GetState<QV_Phase>([id](QV_Phase* phase) { return phase->PhaseID() == id; }) : nullptr;
}
}  // namespace
namespace {
// HideAllHUDElementsBut, ShowAllHUDElementsBut and ShownHudElements walk this list and not
// m_HudElements. An element left out here would never be hidden, shown or reported by them.
// ShownHudElements also returns its result in this order.
const EHudPageElements kAllElements[] = {
    EHudPageElements::Callouts,      EHudPageElements::PlayerTabs,        EHudPageElements::GlobalParameters,
    EHudPageElements::ActionButtons, EHudPageElements::PlayerTray,        EHudPageElements::CheckGameStateToggle,
    EHudPageElements::Deck,          EHudPageElements::GameOptionsButtons};

std::string NameOf(EHudPageElements element)
{
    // Names are picked by the enum's numeric value, so their order has to follow the enum's. A
    // value outside 0 to 7 is named by its number: 9 gives "9".
    static const char* kNames[] = {"Callouts",      "PlayerTabs",        "GlobalParameters",
                                   "ActionButtons", "PlayerTray",        "CheckGameStateToggle",
                                   "Deck",          "GameOptionsButtons"};
    const int index = static_cast<int>(element);
    return index >= 0 && index < 8 ? kNames[index] : std::to_string(index);
}

// The state machine of an element that shows and hides: "Open" fades it in when it comes back; the tray's
// "Switch" dims and brings it back as it turns to another seat.
const std::shared_ptr<engine::AnimatorController>& ElementController()
{
    // Parsed once and shared by the animators that CreateElements adds. No transition tests
    // "Open"; the fade-in runs because ShowHudElement plays the state "Opening" by name, so
    // renaming that state means changing both places. "Switch" is the trigger SetPlayerTray sets:
    // alpha dips from 1 to 0.35 at 0.12 and is back at 1 by 0.3.
    static const std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Open", "type": "Bool", "defaultBool": true}, {"name": "Switch", "type": "Trigger"}],
      "states": [
        {"name": "Opened", "length": 1, "loop": true},
        {"name": "Opening", "length": 0.25, "curves": [{"property": "alpha", "keys": [[0, 0], [0.25, 1]]}]},
        {"name": "Switching", "length": 0.3, "curves": [{"property": "alpha", "keys": [[0, 1], [0.12, 0.35], [0.3, 1]]}]}
      ],
      "transitions": [
        {"to": "Switching", "conditions": [{"parameter": "Switch"}]},
        {"from": "Opening", "to": "Opened", "exitTime": 1.0},
        {"from": "Switching", "to": "Opened", "exitTime": 1.0}
      ],
      "defaultState": "Opened"
    })"));
    return controller;
}

bool Contains(const std::vector<EHudPageElements>& list, EHudPageElements element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}
}  // namespace

engine::Event<>& HUDPage::BlackOverlayClicked() { return HudBlackOverlayClicked(); }

// Gives null while there is no UI manager or the page is not loaded, so callers have to test the
// result.
HUDPage* HUDPage::Current()
{
    UIManager* pages = UIManager::Instance();
    return pages && pages->IsLoaded(EPage::HUDPage) ? pages->GetPage<HUDPage>(EPage::HUDPage) : nullptr;
}

// Makes the parts that need no running game: top bar, phase line, option buttons, overlay, beam
// and callout. Positions are written for a layout 1280 wide, which AdaptToScreen later spreads by
// each child's left edge. The top bar starts at 140 and ends at 1024, the two limits used there,
// so moving a part across one of them changes how it travels on a wide screen.
HUDPage* HUDPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<HUDPage>(parent, "HUDPage");
    page->PageEnumValue = EPage::HUDPage;
    engine::Transform* root = page->GetTransform();
    page->m_TopBar = Panel(root, "TopBar", HudLook::Surface(), 140.f, 6.f, 884.f, 40.f, 10.f)->GetRectTransform();
    // At the top bar's right end, its 48-pixel mark centred on the bar.
    // Under the top bar, over the board's top margin, for the whole game; it stops short of the bar's right end,
    // where an online game's chat button hangs under the bar.
    page->m_PhaseLine = HUD_PhaseLine::Build(root, 140.f, 48.f, 792.f, 23.f);
    page->m_LagFeedback =
        LagFeedbackController::Build(Rect(page->m_TopBar, "NetworkFeedback", 832.f, -4.f, 48.f, 48.f));
    if (HudTopBarControls()) HudTopBarControls()(page->m_TopBar);
    engine::RectTransform* options = Rect(root, "GameOptionsButtons", 1032.f, 6.f, 240.f, 40.f);
    page->m_gameOptionsButtonsContainer = options->GetGameObject();
    options->GetGameObject()->AddComponent<BezelAdaptator>()->rightHUDPosition = true;
    engine::Button* log = Button(options, "LogButton", HudGame::Localized("Board/top_log"), 0.f, 4.f, 116.f, 32.f, 14);
    log->OnClick().Subscribe([] { HUD_PlayerLogger::ToggleLogger(); });
    engine::Button* menu =
        Button(options, "MenuButton", "\u2630 " + HudGame::Localized("Board/top_menu"), 124.f, 4.f, 116.f, 32.f, 14);
    menu->OnClick().Subscribe([] { HUD_HamburgerPage::ToggleHamburgerMenu(); });
    page->m_BlackOverlay =
        engine::UiFactory::CreatePanel(root, "BlackOverlay", engine::Color{0.f, 0.f, 0.f, 0.6f}, 0.f);
    page->m_BlackOverlay->GetRectTransform()->Stretch();
    auto* overlayButton = page->m_BlackOverlay->GetGameObject()->AddComponent<engine::Button>();
    overlayButton->targetGraphic = page->m_BlackOverlay;
    // The button's graphic is the full-screen dimming panel, so any hover or press tint would
    // change the shade of the whole screen.
    overlayButton->transition = engine::Selectable::Transition::None;
    overlayButton->OnClick().Subscribe([] { BlackOverlayClicked().Raise(); });
    page->m_BlackOverlay->GetGameObject()->SetActive(false);
    // The beam rises from the tray's middle to the page above, widest and brightest at its foot.
    page->m_HologramBeam = engine::UiFactory::CreatePanel(root, "HologramBeam", engine::Color::Clear(), 0.f);
    engine::RectTransform* beam = page->m_HologramBeam->GetRectTransform();
    beam->SetAnchors({0.5f, 0.f}, {0.5f, 1.f});
    beam->SetSizeDelta({520.f, 0.f});
    beam->SetAnchoredPosition({0.f, 0.f});
    page->m_HologramBeam->gradient = engine::Image::Gradient::Vertical;
    page->m_HologramBeam->raycastTarget = false;
    page->m_HologramBeamCore = engine::UiFactory::CreatePanel(beam, "Core", engine::Color::Clear(), 0.f);
    engine::RectTransform* core = page->m_HologramBeamCore->GetRectTransform();
    core->SetAnchors({0.5f, 0.f}, {0.5f, 1.f});
    core->SetSizeDelta({160.f, 0.f});
    core->SetAnchoredPosition({0.f, 0.f});
    page->m_HologramBeamCore->gradient = engine::Image::Gradient::Vertical;
    page->m_HologramBeamCore->raycastTarget = false;
    // Both beam graphics are created clear. Colouring them here gives HologramBeamColor an answer
    // before a page sets a colour of its own.
    page->SetHologramBeam(HudLook::Accent());
    page->m_HologramBeam->GetGameObject()->SetActive(false);
    page->m_Callout = HUD_Callout::Build(root);
    // The callout's sound hook is static, and PlaySound is tested at the moment a callout sounds.
    // A sound function installed after Build therefore still takes effect, and with none set the
    // callout is silent.
    HUD_Callout::PlaySound = [](const std::string& id) {
        if (PlaySound) PlaySound(id);
    };
    // Tab and PageDown show the next seat's tray, PageUp the previous one's, as a click on its tab would.
    auto onTop = [] { return PageShortcuts::IsTopPage(EPage::HUDPage); };
    ProgramShortcuts::Bind(*page->GetGameObject(), ProgramShortcuts::NextTab(), onTop,
                           [page] { page->ShowNeighbourTray(1); });
    ProgramShortcuts::Bind(*page->GetGameObject(), ProgramShortcuts::PreviousTab(), onTop,
                           [page] { page->ShowNeighbourTray(-1); });
    return page;
}

// Walks the tabs from the displayed seat in the given direction and clicks the first one whose id
// is not negative. With five tabs, the first one shown and direction -1, step 1 gives (0 - 1) % 5
// = -1, then -1 + 5 = 4, the last tab. The added count is needed because % keeps the sign of a
// negative left operand in C++. If the displayed seat has no tab, the walk starts from the first
// entry; with a single tab nothing happens.
void HUDPage::ShowNeighbourTray(int direction)
{
    if (!m_PlayerTabs) return;
    const auto& tabs = m_PlayerTabs->PlayerTabs();
    const int count = static_cast<int>(tabs.size());
    int shown = 0;
    for (int i = 0; i < count; ++i)
        if (tabs[std::size_t(i)].first == DisplayedPlayerLocalId) shown = i;
    for (int step = 1; step < count; ++step) {
        const auto& [id, tab] = tabs[std::size_t(((shown + direction * step) % count + count) % count)];
        if (id < 0) continue;
        tab->OnClickIdentifierPannel();
        return;
    }
}

// Makes whichever elements are missing, so it can run on each InitializePage. Within one game it
// keeps the existing objects and only refreshes the tray's seat, the element table, the tooltips
// and the claim marks. The table further down reads the element pointers without testing them, so
// a new element has to be created above that point.
void HUDPage::CreateElements()
{
    engine::Transform* root = GetTransform();
    if (!m_PlayerTray) m_PlayerTray = HUD_PlayerTray::Build(root, this);
    if (DisplayedPlayerLocalId > 0) m_PlayerTray->Initialize(DisplayedPlayerLocalId);
    if (!m_Deck) m_Deck = HUD_Deck::Build(m_TopBar);
    if (!m_TopActionButtons) {
        m_TopActionButtons = HUD_TopActionButtons::Build(m_TopBar, this);
        m_TopActionButtons->HideAwardsAndMilestoneButtons();
    }
    if (!m_GlobalParameters) {
        m_GlobalParameters = HUD_GlobalParameters::Build(root);
        // The HUD's sides keep clear of a device's frame.
        m_GlobalParameters->GetGameObject()->AddComponent<BezelAdaptator>();
        if (const QV_GameDataSet* dataSet = HudGame::DataSet()) m_GlobalParameters->Initialize(*dataSet);
    }
    if (!m_PlayerTabs) {
        m_PlayerTabs = HUD_PlayerTabs::Build(root, this);
        m_PlayerTabs->GetGameObject()->AddComponent<BezelAdaptator>()->rightHUDPosition = true;
        m_PlayerTabs->Initialize();
    }
    if (!m_CheckGameStateToggle) {
        m_CheckGameStateToggle = HUD_CheckGameStateToggle::Build(root, this);
        m_CheckGameStateToggle->Initialize();
    }
    if (!m_PlayerLogDescription) m_PlayerLogDescription = HUD_PlayerLogDescription::Build(root);
    if (!m_PassDevicePopup) CreatePassDevicePopup();
    if (!m_OpponentForfeitedPopup) {
        engine::RectTransform* holder = HudWidgets::Rect(GetTransform(), "OpponentForfeitedPopup", 0.f, 0.f, 0.f, 0.f);
        m_OpponentForfeitedPopup = holder->GetGameObject()->AddComponent<HUD_OpponentForfeitedPopup>();
        m_OpponentForfeitedPopup->m_PopupTextLocalizationId = "GameMessage/OpponentForfeited";
    }
    HudLagFeedback::AttachToConnection();
    // Filled anew on each call, because a change of game replaces the objects. GetHUDElement,
    // ShowHudElement and EnableInputs find elements only through this table, so an element missing
    // here can be neither shown nor blocked.
    m_HudElements = {{EHudPageElements::ActionButtons, m_TopActionButtons->GetGameObject()},
                     {EHudPageElements::GlobalParameters, m_GlobalParameters->GetGameObject()},
                     {EHudPageElements::Deck, m_Deck->GetGameObject()},
                     {EHudPageElements::PlayerTabs, m_PlayerTabs->GetGameObject()},
                     {EHudPageElements::PlayerTray, m_PlayerTray->GetGameObject()},
                     {EHudPageElements::CheckGameStateToggle, m_CheckGameStateToggle->GetGameObject()},
                     {EHudPageElements::GameOptionsButtons, m_gameOptionsButtonsContainer},
                     {EHudPageElements::Callouts, m_Callout->GetGameObject()}};
    // The elements that show and hide with their own animation: all but the seat tabs and the callout, which are
    // switched on and off as they are.
    m_HudElementsAnimator.clear();
    for (const auto& [kind, object] : m_HudElements) {
        if (kind == EHudPageElements::PlayerTabs || kind == EHudPageElements::Callouts || !object) continue;
        engine::Animator* animator = object->GetComponent<engine::Animator>();
        // The option buttons' container is made in Build and outlives a change of game, so it may
        // already carry its Animator; a second one must not be added.
        if (!animator) {
            HudWidgets::GroupOf(object);
            animator = object->AddComponent<engine::Animator>();
            animator->SetController(ElementController());
        }
        m_HudElementsAnimator.emplace_back(kind, animator);
    }
    // Elements made above were appended to the same root, so the callout is moved to the end again
    // to stay drawn over them.
    m_Callout->GetTransform()->SetAsLastSibling();
    HudTooltips::Attach(*this);
    // The claim marks of a resumed game, with the tooltips just attached to them.
    m_TopActionButtons->UpdateAwardsAndMilestones();
}

// Only an offline game with at least two human seats gets this pop-up. One human with three AI
// seats counts 1 and returns early; m_PassDevicePopup then stays null and the count is simply made
// again at the next CreateElements.
void HUDPage::CreatePassDevicePopup()
{
    QV_Game* game = HudGame::Current();
    if (!game || HudGame::IsOnline() || !game->GameInfo) return;
    int humans = 0;
    for (int id : game->GameInfo->GetPlayersLocalIDs())
        if (QV_Player* seat = HudGame::Seat(id); seat && seat->IsHuman()) ++humans;
    if (humans < 2) return;
    // Pass and play: each turn change to another human seat asks to hand the device over, holding the flow.
    engine::RectTransform* holder = HudWidgets::Rect(GetTransform(), "PassDevicePopup", 0.f, 0.f, 0.f, 0.f);
    holder->GetGameObject()->AddComponent<ActivateOnDevicePassed>();
    m_PassDevicePopup = holder->GetGameObject()->AddComponent<HUD_PassDevicePopup>();
    m_PassDevicePopup->m_PopupTextLocalizationId = "GameMessage/PassDevice";
    m_PassDevicePopup->m_PauseGameflowUntilConfirmation = true;
    m_PassDevicePopup->m_ShowWhenEnabled = true;
}

// On a change of game the per-game elements are destroyed and their pointers set to null, which is
// what makes CreateElements build them again. The displayed seat, the tray flag and the locks
// belong to the old game and are reset with them. The callout, overlay, beam and option buttons
// come from Build and stay. Within the same game only the refresh below runs.
void HUDPage::InitializePage()
{
    PageBase::InitializePage();
    QV_Game* game = HudGame::Current();
    if (game != m_CurrentGame) {
        // A new game: the elements of the last one go and are made again from this one.
        for (engine::Component* element : std::initializer_list<engine::Component*>{
                 m_PlayerTray, m_Deck, m_TopActionButtons, m_GlobalParameters, m_PlayerTabs, m_CheckGameStateToggle,
                 m_PlayerLogDescription, m_PassDevicePopup, m_OpponentForfeitedPopup}) {
            if (element) engine::Object::Destroy(element->GetGameObject());
        }
        if (m_CheckGameStateToggle) m_CheckGameStateToggle->ResetInstance();
        m_PlayerTray = nullptr;
        m_Deck = nullptr;
        m_TopActionButtons = nullptr;
        m_GlobalParameters = nullptr;
        m_PlayerTabs = nullptr;
        m_CheckGameStateToggle = nullptr;
        m_PlayerLogDescription = nullptr;
        m_PassDevicePopup = nullptr;
        m_OpponentForfeitedPopup = nullptr;
        m_CurrentPlayerTab = nullptr;
        DisplayedPlayerLocalId = 0;
        IsTrayInitialized = false;
        m_CurrentGame = game;
        m_LockedElements.clear();
        if (m_PhaseLine) m_PhaseLine->Initialize();
    }
    HandleBlackOverlay();
    CreateElements();
    ShowHudElements({EHudPageElements::PlayerTray, EHudPageElements::PlayerTabs, EHudPageElements::ActionButtons,
                     EHudPageElements::Deck, EHudPageElements::GlobalParameters});
    // 0 marks a game for which no seat has been chosen yet, and seat 1 is shown then. A page
    // opened again in the same game keeps the seat it displayed.
    if (DisplayedPlayerLocalId < 1) SetPlayerTray(1);
    SetHasFunctionalitiesEnabled(true);
}

// These are the five elements that InitializePage shows. The callouts, the inspection toggle and
// the option buttons fall outside the set.
bool HUDPage::IsFrameElement(EHudPageElements element)
{
    return element == EHudPageElements::PlayerTray || element == EHudPageElements::PlayerTabs ||
           element == EHudPageElements::ActionButtons || element == EHudPageElements::Deck ||
           element == EHudPageElements::GlobalParameters;
}

// A lock keeps input off across later EnableInputs calls, which test m_LockedElements; setting
// interactable alone would last only until the next of them. Locking an element twice leaves one
// entry, so one release is enough. Showing the element or changing the game lifts the lock.
void HUDPage::LockHudElement(EHudPageElements element)
{
    if (!IsHudElementLocked(element)) m_LockedElements.push_back(element);
    Orvo::Log::Info(Orvo::Format("Locking {0} in HUD", NameOf(element)), Orvo::GameLogTags::HUD);
    if (engine::GameObject* object = GetHUDElement(element)) HudWidgets::GroupOf(object)->interactable = false;
}

bool HUDPage::IsHudElementLocked(EHudPageElements element) const { return Contains(m_LockedElements, element); }

// Hiding an element leaves its lock in place, while showing it lifts the lock and recomputes the
// inputs under the current InputEnabled. An element that has no object in the table is passed over
// without an error.
void HUDPage::ShowHudElement(EHudPageElements element, bool show)
{
    // A test scenario sets the HUD up itself.
    if (TestParameters::HaveScenario()) return;
    const std::string name = NameOf(element);
    if (show && IsHudElementLocked(element)) {
        // The entry has to go before EnableInputs is called. That call ends in HandleBlackOverlay,
        // which may show the same element again through ShowAllHUDElementsBut, and a lock still
        // listed would send the two methods round without end.
        m_LockedElements.erase(std::remove(m_LockedElements.begin(), m_LockedElements.end(), element),
                               m_LockedElements.end());
        EnableInputs(InputEnabled, nullptr);
    }
    Orvo::Log::Info(Orvo::Format(show ? "Showing {0} in HUD" : "Hiding {0} in HUD", name), Orvo::GameLogTags::HUD);
    for (auto& [kind, object] : m_HudElements) {
        if (kind != element || !object) continue;
        engine::Animator* animator = AnimatorOf(element);
        if (animator) animator->SetBool("Open", show);
        // An element already in the wanted state is left alone, so the repeated show calls at each
        // phase start do not replay the fade.
        if (object->GetActiveSelf() == show) continue;
        // Hidden at once, so that a hidden element never takes a click; shown, it fades in.
        object->SetActive(show);
        if (animator && show) animator->Play("Opening");
    }
}

// Gives null for the seat tabs and the callouts, which CreateElements leaves without an animator
// here, so callers test the result.
engine::Animator* HUDPage::AnimatorOf(EHudPageElements element) const
{
    for (const auto& [kind, animator] : m_HudElementsAnimator)
        if (kind == element) return animator;
    return nullptr;
}

void HUDPage::ShowHudElements(const std::vector<EHudPageElements>& elements)
{
    for (EHudPageElements element : elements) ShowHudElement(element, true);
}

void HUDPage::HideHudElements(const std::vector<EHudPageElements>& elements)
{
    for (EHudPageElements element : elements) ShowHudElement(element, false);
}

// Elements in keep are actively shown, not just spared. Through ShowHudElement that also lifts any
// lock they had.
void HUDPage::HideAllHUDElementsBut(const std::vector<EHudPageElements>& keep)
{
    for (EHudPageElements element : kAllElements) ShowHudElement(element, Contains(keep, element));
}

std::vector<EHudPageElements> HUDPage::ShownHudElements() const
{
    std::vector<EHudPageElements> shown;
    for (EHudPageElements element : kAllElements)
        if (IsHudElementShown(element)) shown.push_back(element);
    return shown;
}

void HUDPage::ShowAllHUDElementsBut(const std::vector<EHudPageElements>& hide)
{
    for (EHudPageElements element : kAllElements) ShowHudElement(element, !Contains(hide, element));
}

// Looks at the element's own active flag and not at its parents', so an element of a HUD page that
// is itself inactive can still count as shown.
bool HUDPage::IsHudElementShown(EHudPageElements element) const
{
    engine::GameObject* object = GetHUDElement(element);
    return object && object->GetActiveSelf();
}

engine::GameObject* HUDPage::GetHUDElement(EHudPageElements element) const
{
    for (const auto& [kind, object] : m_HudElements)
        if (kind == element) return object;
    return nullptr;
}

// Writes interactable directly, past the lock and functionality tests, so the setting lasts only
// until the next EnableInputs. ChangePlayer relies on this to open the seat tabs in the conversion
// phase.
void HUDPage::EnableInputOnHudElement(EHudPageElements element, bool enabled)
{
    const std::string name = NameOf(element);
    engine::GameObject* object = GetHUDElement(element);
    if (!object) {
        Orvo::Log::Error(Orvo::Format("No HUD element for {0}", name), Orvo::GameLogTags::HUD);
        return;
    }
    HudWidgets::GroupOf(object)->interactable = enabled;
}

// The seat is recorded even when there is no tray yet, and CreateElements then initializes the new
// tray with it. Passing the seat already on display re-initializes its tray but closes no card
// page and plays no switch animation.
void HUDPage::SetPlayerTray(int playerLocalId)
{
    // The card pages show the cards of the player whose tray is shown. A request sets the tray of its player after
    // its agent opened the page it answers through (the Ondrel cards), so the same player's tray keeps them.
    if (playerLocalId != DisplayedPlayerLocalId) HideCardPages();
    DisplayedPlayerLocalId = playerLocalId;
    Orvo::Log::Info(Orvo::Format("Setting tray to player {0} in HUD.", playerLocalId), Orvo::GameLogTags::HUD);
    if (!m_PlayerTray) return;
    // Asked before Initialize hands the tray its new seat, since afterwards the tray would be
    // compared with the seat it just received. A tray without PlayerData is being filled for the
    // first time and does not animate.
    const bool switching = m_PlayerTray->PlayerData && !m_PlayerTray->IsCurrentlyDisplayingPlayer(playerLocalId);
    m_PlayerTray->Initialize(playerLocalId);
    if (engine::Animator* animator = AnimatorOf(EHudPageElements::PlayerTray);
        switching && animator && m_PlayerTray->GetGameObject()->IsActiveInHierarchy())
        animator->SetTrigger("Switch");
    if (m_PlayerTabs) {
        m_PlayerTabs->UnhighlightAllPlayerTabs();
        if (HUD_PlayerTab* tab = m_PlayerTabs->GetHudPlayer(playerLocalId)) tab->ShowPlayerTrayIndicator();
    }
}

// Makes the given seat's tab the current one and moves the tray to that seat if following is on,
// which it is when no hook is set. Suppose the hook returns false, seat 2's tray is shown and seat
// 3 is passed in: the current tab becomes seat 3's, while the tray is set to seat 2 again. The
// first call of a game moves the tray regardless, because IsTrayInitialized is still false.
void HUDPage::ChangePlayer(int playerLocalId)
{
    m_CurrentPlayerTab = m_PlayerTabs ? m_PlayerTabs->GetHudPlayer(playerLocalId) : nullptr;
    if (m_CurrentPlayerTab) {
        // This has to run before the tab's status is handled. It ends in EnableInputs, which
        // rewrites the tabs' interactivity; in the final conversion, where functionalities are
        // off, it would undo an earlier enabling of the tabs.
        SetHasFunctionalitiesEnabled(m_HasFunctionalitiesEnabled);
        if (m_CurrentPlayerTab->GetStatus() == HUD_PlayerTab::EPlayerTabStatus::ConversionPhase)
            EnableInputOnHudElement(EHudPageElements::PlayerTabs, true);
        else if (m_CurrentPlayerTab->GetStatus() == HUD_PlayerTab::EPlayerTabStatus::Playing)
            m_CurrentPlayerTab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::None);
        CheckForEndTurnActivation();
    }
    const bool follow = !DoAutomaticallySwitchToCurrentPlayer || DoAutomaticallySwitchToCurrentPlayer();
    if (!follow && IsTrayInitialized) {
        SetPlayerTray(DisplayedPlayerLocalId);
    } else {
        SetPlayerTray(playerLocalId);
        IsTrayInitialized = true;
    }
}

// The end-turn button is offered only when all the conditions hold at once: functionalities on, a
// human's tab, this device's player being the current one, no board inspection, and the action or
// final conversion phase. In any other case it is hidden, so callers can simply call again after a
// change. Only m_CurrentPlayerTab is touched; a button on another seat's tab stays as it is.
void HUDPage::CheckForEndTurnActivation()
{
    if (!m_CurrentPlayerTab) return;
    QV_Game* game = HudGame::Current();
    QV_Player* me = game && game->GameInfo ? game->GameInfo->GetMyPlayer() : nullptr;
    const EPhase phase = HudGame::Phase();
    const bool offer = m_HasFunctionalitiesEnabled && m_CurrentPlayerTab->IsHumanPlayer() && me &&
                       HudGame::CurrentPlayerLocalId() == me->LocalID() && !IsCheckGameStateActive() &&
                       (phase == EPhase::Action || phase == EPhase::FinalPlantConversion);
    if (offer) m_CurrentPlayerTab->EndTurnPanel()->ShowEndTurnButton();
    else m_CurrentPlayerTab->EndTurnPanel()->HideEndTurnButton();
}

// Stores the flag first, because CheckForEndTurnActivation and EnableInputs read it, and then
// passes it on to the buttons and the tray. During a tutorial those two are left as they are,
// though the element groups still change. The tray additionally needs
// m_HasTrayFunctionalitiesEnabled, so passing true does not by itself switch it on.
void HUDPage::SetHasFunctionalitiesEnabled(bool enabled)
{
    m_HasFunctionalitiesEnabled = enabled;
    Orvo::Log::Info(std::string(enabled ? "Enabled" : "Disabled") + " functionalities of HUD", Orvo::GameLogTags::HUD);
    QV_Game* game = HudGame::Current();
    if (!game || !game->ActionContext().IsTutorialActive()) {
        if (m_TopActionButtons) m_TopActionButtons->EnableButtons(enabled);
        if (m_PlayerTray) m_PlayerTray->EnableFunctionalities(enabled && m_HasTrayFunctionalitiesEnabled);
    }
    if (m_CurrentPlayerTab) CheckForEndTurnActivation();
    EnableInputs(InputEnabled, nullptr);
}

// Works by sibling order, where a later sibling is drawn over an earlier one. The overlay moves to
// the end first and the allowed elements follow, so those that share its parent end up above it,
// in list order. A null list stands for every element but the inspection toggle; an empty list
// raises none. The reordering takes place when the overlay is being hidden as well.
void HUDPage::ShowBlackOverlay(bool show, const std::vector<EHudPageElements>* allowed)
{
    std::vector<EHudPageElements> list;
    if (allowed) {
        list = *allowed;
    } else {
        for (const auto& [kind, object] : m_HudElements)
            if (kind != EHudPageElements::CheckGameStateToggle) list.push_back(kind);
    }
    m_BlackOverlay->GetGameObject()->SetActive(show);
    m_BlackOverlay->SetEnabled(show);
    m_BlackOverlay->GetTransform()->SetAsLastSibling();
    for (EHudPageElements element : list)
        if (engine::GameObject* object = GetHUDElement(element)) object->GetTransform()->SetAsLastSibling();
    // The elements raised just above may now cover the beam, so a beam on show is moved to the end
    // once more.
    if (m_HologramBeam->GetGameObject()->GetActiveSelf()) m_HologramBeam->GetTransform()->SetAsLastSibling();
    // The inspection toggle shows over the covering pages it serves: shown, it is above their overlay, so it can be
    // used.
    if (show)
        if (engine::GameObject* toggle = GetHUDElement(EHudPageElements::CheckGameStateToggle);
            toggle && toggle->GetActiveSelf())
            toggle->GetTransform()->SetAsLastSibling();
}

// Derives the overlay from the page stack alone, so it can be called after any change. The first
// page in the stack's order that needs an overlay decides which elements stand above it, and the
// search stops there. With no such page the overlay is hidden.
void HUDPage::HandleBlackOverlay()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !m_BlackOverlay) return;
    bool shown = false;
    for (EPage page : pages->GetStack()) {
        auto* base = dynamic_cast<PageBase*>(pages->GetPage(page));
        if (base && base->NeedBlackOverlay()) {
            ShowBlackOverlay(true, &base->AllowedElementsAboveOverlay());
            shown = true;
            break;
        }
    }
    if (!pages->GetStack().empty()) {
        auto* top = dynamic_cast<PageBase*>(pages->GetPage(pages->GetLastPageInStack()));
        // A separate rule from the overlay: only the last page in the stack decides which elements
        // are hidden, and the others are all shown. When the HUD itself is on top it is left out
        // here, so the choices made by the phase handlers stay.
        if (top && top != this && top->ManageHUDElements()) ShowAllHUDElementsBut(top->DisabledHUDElements());
    }
    if (!shown) ShowBlackOverlay(false);
}

// Two layers share one colour and differ only in alpha. The beam, 520 wide, reaches 0.12 at its
// foot, the core, 160 wide, reaches 0.2, and both fade to 0 at the other end.
void HUDPage::SetHologramBeam(engine::Color color)
{
    auto fade = [color](float alpha) { return engine::Color{color.r, color.g, color.b, alpha}; };
    // Faint enough that the tray and the board read through it where the page leaves them in view.
    m_HologramBeam->color = fade(0.f);
    m_HologramBeam->gradientColor = fade(0.12f);
    m_HologramBeamCore->color = fade(0.f);
    m_HologramBeamCore->gradientColor = fade(0.2f);
}

void HUDPage::ShowHologramBeam(bool shown)
{
    m_HologramBeam->GetGameObject()->SetActive(shown);
    // Over the overlay that dims the in-game page, under the card page it lights.
    if (shown) m_HologramBeam->GetTransform()->SetAsLastSibling();
}

bool HUDPage::IsHologramBeamShown() const { return m_HologramBeam->GetGameObject()->GetActiveSelf(); }

engine::Color HUDPage::HologramBeamColor() const
{
    // The core's foot colour still holds the red, green and blue given to SetHologramBeam; only
    // the alpha was lowered to 0.2, so it is replaced by 1.
    const engine::Color c = m_HologramBeamCore->gradientColor;
    return engine::Color{c.r, c.g, c.b, 1.f};
}

bool HUDPage::IsOverlayEnabled() const
{
    return m_BlackOverlay && m_BlackOverlay->GetGameObject()->GetActiveSelf() && m_BlackOverlay->GetEnabled();
}

// With the overlay off, every entry of the table is returned. With it on, an element counts when
// its sibling index is greater: beside an overlay at index 5, a tray at 7 is above and one at 3 is
// not.
std::vector<EHudPageElements> HUDPage::GetHUDElementsAboveBlackOverlay() const
{
    std::vector<EHudPageElements> above;
    const int overlay = static_cast<int>(m_BlackOverlay->GetTransform()->GetSiblingIndex());
    for (const auto& [kind, object] : m_HudElements) {
        if (!IsOverlayEnabled() || (object && static_cast<int>(object->GetTransform()->GetSiblingIndex()) > overlay))
            above.push_back(kind);
    }
    return above;
}

// Recomputes which element groups take input, and calling it with the current InputEnabled is the
// way to refresh them. An element responds if it is above the overlay or InputEnabled is true, and
// then only with functionalities on and no lock. So tabs allowed above a shown overlay respond
// even when InputEnabled is false. Without an overlay each element counts as above, so
// InputEnabled alone does not block them. The option buttons are not touched here.
void HUDPage::EnableInputs(bool enable, engine::Object* owner)
{
    PageBase::EnableInputs(enable, owner);
    InputEnabled = enable;
    const std::vector<EHudPageElements> above = GetHUDElementsAboveBlackOverlay();
    for (EHudPageElements element : {EHudPageElements::Callouts, EHudPageElements::PlayerTabs,
                                     EHudPageElements::GlobalParameters, EHudPageElements::ActionButtons}) {
        if (engine::GameObject* object = GetHUDElement(element))
            HudWidgets::GroupOf(object)->interactable = (Contains(above, element) || InputEnabled) &&
                                                        m_HasFunctionalitiesEnabled && !IsHudElementLocked(element);
    }
    // A shown inspection toggle serves the page that covers the HUD: its own button says when it may be pressed.
    if (engine::GameObject* toggle = GetHUDElement(EHudPageElements::CheckGameStateToggle))
        HudWidgets::GroupOf(toggle)->interactable =
            Contains(above, EHudPageElements::CheckGameStateToggle) || InputEnabled || toggle->GetActiveSelf();
    for (EHudPageElements element : {EHudPageElements::PlayerTray, EHudPageElements::Deck}) {
        if (engine::GameObject* object = GetHUDElement(element))
            HudWidgets::GroupOf(object)->interactable = (Contains(above, element) || InputEnabled) &&
                                                        m_HasFunctionalitiesEnabled && !IsHudElementLocked(element);
    }
    HandleBlackOverlay();
}

// The order comes from the stack size rounded down to an odd number: 1 and 2 pages give 1, 3 and 4
// give 3, and MAX_SORTING_ORDER caps the result. While AvoidSortingOrder is set, the last computed
// value is returned unchanged. The argument is not used.
int HUDPage::GetSortingOrder(int) const
{
    if (AvoidSortingOrder) return m_CurrentSortingOrder;
    UIManager* pages = UIManager::Instance();
    const int n = pages ? static_cast<int>(pages->GetStack().size()) : 1;
    m_CurrentSortingOrder = std::min(n % 2 == 1 ? n : n - 1, UIManager::MAX_SORTING_ORDER);
    return m_CurrentSortingOrder;
}

void HUDPage::Show(bool show)
{
    PageBase::Show(show);
    HandleBlackOverlay();
}

bool HUDPage::OnBackButtonClick()
{
    // The back key over the board asks whether to leave the game (it is saved as it is played).
    GenericPopupInfo info;
    // The flag falls before the game is left, so IsAskingToLeave no longer says yes while QuitGame
    // runs. Leaving this way passes false, which means without forfeiting.
    info.YesButtonCallback = [this] {
        m_AskingToLeave = false;
        QuitGame(false);
    };
    info.NoButtonCallback = [this] { m_AskingToLeave = false; };
    info.CloseButtonCallback = info.NoButtonCallback;
    m_AskingToLeave = true;
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", "Popup/LeaveGameConfirm", info);
    return true;
}

bool HUDPage::IsAskingToLeave() const
{
    // The back key closes the question without an answer: it asks no more once the pop-up is gone.
    UIManager* pages = UIManager::Instance();
    return m_AskingToLeave && pages && pages->IsPageInStack(EPage::GenericPopup);
}

void HUDPage::QuitGame(bool forfeit)
{
    if (QV_Game* game = HudGame::Current()) game->QuitGame(forfeit, static_cast<int>(EPage::BackgroundPage), nullptr);
}

// At most one page is popped per call, and ExpandPlayerCardsPage is tried first.
void HUDPage::HideCardPages()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (pages->IsPageInStack(EPage::ExpandPlayerCardsPage)) pages->Pop(EPage::ExpandPlayerCardsPage);
    else if (pages->IsPageInStack(EPage::ViewPlayerCardsPage)) pages->Pop(EPage::ViewPlayerCardsPage);
}

// Announces whose turn begins and holds the flow until the callout has ended. Nothing is shown
// during a reload or in the set-up, research and draft research phases. The seat has to exist,
// whereas a missing board only costs the colour.
void HUDPage::TurnStartCallout(int playerLocalId)
{
    const EPhase phase = HudGame::Phase();
    if (HudGame::IsReloading() || phase == EPhase::PlayerSetup || phase == EPhase::Research ||
        phase == EPhase::DraftResearch)
        return;
    QV_Player* seat = HudGame::Seat(playerLocalId);
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    if (!seat || !m_Callout) return;
    const bool opponent = seat->IsOpponent();
    // Another seat's turn is told by its colour's name beside its player's name, so that the colour is never
    // the only sign.
    std::string seatName = HudSeatNames::Label(playerLocalId);
    // A seat labelled "Seat 2" whose colour is called "Red" becomes "Seat 2 (Red)". Without a
    // board, a colour definition or a colour other than None the plain label is used.
    if (const PlayerColorDefinition* colour =
            UIDataSets::Colors().GetPlayerColorDefinition(board ? board->PlayerColor : EPlayerColor::None);
        colour && board && board->PlayerColor != EPlayerColor::None)
        seatName = Orvo::Format("{0} ({1})", seatName, colour->GetLocalizedName(false));
    const std::string message = opponent ? HudGame::Localized("GameMessage/PlayerOtherTurn", seatName)
                                         : HudGame::Localized("GameMessage/PlayerTurn");
    const bool paused = HudGame::PauseFlow();
    m_Callout->Show(
        message, true, 1.f, board ? board->PlayerColor : EPlayerColor::None,
        [paused] {
            // Only a flow this callout paused is resumed.
            if (paused) HudGame::ResumeFlow();
        },
        opponent ? "SFX_OTHER_PLAYER_TURN" : "SFX_PLAYER_TURN");
}

// Pauses and resumes the flow in the same way as TurnStartCallout. It is held back only during a
// reload or the set-up, so a reshuffle in a research phase is still announced.
void HUDPage::DisplayReshuffleNotification()
{
    if (HudGame::IsReloading() || HudGame::Phase() == EPhase::PlayerSetup || !m_Callout) return;
    const bool paused = HudGame::PauseFlow();
    m_Callout->Show(
        HudGame::Localized("GameMessage/ReshuffleDeck"), true, 1.f, EPlayerColor::None,
        [paused] {
            if (paused) HudGame::ResumeFlow();
        },
        "SFX_PLAYERORDERCHANGE");
}

// The flow is not paused here, since the phase has still to receive the other seats' choices. No
// end callback is given either; ClearCallouts, called from OnPhaseEnd, takes the message down.
void HUDPage::DisplayWaitingForPlayers()
{
    if (m_Callout)
        m_Callout->Show(HudGame::Localized("GameMessage/WaitingForPlayers"), false, -1.f, EPlayerColor::None, nullptr,
                        "");
}

// Shown online only, and not on the device whose player comes first in the generation order. With
// the order 3, 1, 2 the device of seat 3 shows nothing and the other two show the callout. An
// empty order does not hold it back. OnPhaseEnd hides it when the solar phase ends.
void HUDPage::SolarPhaseCalloutBegin()
{
    QV_Game* game = HudGame::Current();
    if (!game || !HudGame::IsOnline() || !m_Callout) return;
    const std::vector<int> order = game->GetGenerationPlayerOrder();
    if (!order.empty() && order.front() == game->GetMyPlayerLocalId()) return;
    m_Callout->Show(HudGame::Localized("Board/drovia_solar_phase_progress"), true, -1.f, EPlayerColor::None, nullptr,
                    "");
}

void HUDPage::InspectBoardEndGame()
{
    // The results step aside first: leaving the stack, a page that keeps the HUD's elements hidden is no longer on top.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ResultPage))
        pages->PopAndAddToHistory(EPage::ResultPage);
    ShowHudElements({EHudPageElements::PlayerTray, EHudPageElements::PlayerTabs, EHudPageElements::GlobalParameters,
                     EHudPageElements::ActionButtons, EHudPageElements::CheckGameStateToggle});
    ShowBlackOverlay(false);
    SetHasFunctionalitiesEnabled(true);
    // SetHasFunctionalitiesEnabled skips the buttons and the tray in a tutorial and ties the tray
    // to m_HasTrayFunctionalitiesEnabled. The two direct calls switch them on in those cases too,
    // and they have to follow it so as not to be overwritten.
    if (m_TopActionButtons) m_TopActionButtons->EnableButtons(true);
    if (m_PlayerTray) m_PlayerTray->EnableFunctionalities(true);
    if (IPlanetCameraView* camera = PresenterBridge::View<IPlanetCameraView>()) camera->LockZoom(false);
    if (m_CheckGameStateToggle) m_CheckGameStateToggle->SetupForEndgameInspection();
}

// Reverses InspectBoardEndGame: the same elements are hidden, functionalities go off and the
// camera's zoom is locked again. The results page that was put into the history comes back as the
// last step; with an empty history no page is shown.
void HUDPage::StopInspectBoardEndGame()
{
    HideHudElements({EHudPageElements::PlayerTray, EHudPageElements::PlayerTabs, EHudPageElements::GlobalParameters,
                     EHudPageElements::ActionButtons, EHudPageElements::CheckGameStateToggle});
    ShowBlackOverlay(true);
    SetHasFunctionalitiesEnabled(false);
    if (m_TopActionButtons) m_TopActionButtons->EnableButtons(false);
    if (m_PlayerTray) m_PlayerTray->EnableFunctionalities(false);
    if (IPlanetCameraView* camera = PresenterBridge::View<IPlanetCameraView>()) camera->LockZoom(true);
    if (UIManager* pages = UIManager::Instance(); pages && pages->HistorySize() > 0)
        pages->ShowLastPageAddedToHistory();
}

// An id of 0 or less, a missing data set or a card that is not a project card changes nothing, so
// an earlier highlight is not cleared by such a call.
void HUDPage::ShowAffectedHUDElements(int cardId, bool show)
{
    const QV_GameDataSet* data = HudGame::DataSet();
    const auto* card =
        data && cardId > 0 ? dynamic_cast<const QV_ProjectCardData*>(data->GetCardById(cardId)) : nullptr;
    if (card) ShowAffectedHUDElements(card->Actions, show);
}

// Descends into the resulting actions of a trade, so a card that spends something in order to
// raise a parameter lights that parameter too. Other kinds of action are passed over. The amount
// handed on is 0, whatever the size of the raise.
void HUDPage::ShowAffectedHUDElements(const CardActionList& actions, bool show)
{
    for (const auto& action : actions) {
        if (auto* raise = dynamic_cast<const IncreaseGlobalParameterAction*>(action.get()))
            ShowAffectedGlobalParams(raise->GlobalResourceType, show, 0);
        else if (auto* trade = dynamic_cast<const SpendToGainAction*>(action.get()))
            ShowAffectedHUDElements(trade->ResultingActions, show);
    }
}

// For a bar, show is only a request: a parameter at its maximum, or one without data, gets its
// highlight switched off instead, as it can gain nothing. The ocean counter is lit without that
// test and takes no amount.
void HUDPage::ShowAffectedGlobalParams(EGlobalParameter parameter, bool show, int amount)
{
    if (!m_GlobalParameters) return;
    QV_GameData* data = HudGame::Data();
    if (parameter == EGlobalParameter::OceanLevel) {
        m_GlobalParameters->OceanTileCounter->ShowHighlight(show);
        return;
    }
    HUD_GlobalParameterBar* bar = m_GlobalParameters->BarOf(parameter);
    QV_GlobalParameterGameData* value = data ? data->GetGlobalParameterData(parameter) : nullptr;
    if (bar) bar->ShowGainHighlight(show && value && !value->HasReachedMaxValue(), amount);
}

// Unlike ShowAffectedGlobalParams, this does not look at the parameter's value, so a bar at its
// maximum is lit as well.
void HUDPage::ShowMissingGlobalParams(EGlobalParameter parameter, bool show)
{
    if (!m_GlobalParameters) return;
    if (parameter == EGlobalParameter::OceanLevel)
        m_GlobalParameters->OceanTileCounter->ShowMissingRequirementHighlight(show);
    else if (HUD_GlobalParameterBar* bar = m_GlobalParameters->BarOf(parameter)) bar->ShowMissingParamHighlight(show);
}

void HUDPage::ClearCallouts()
{
    if (!m_Callout) return;
    // Pending callouts are dropped first, so that hiding the current one leaves none to follow it.
    m_Callout->ClearPending();
    m_Callout->Hide();
}

// Sets the HUD up for the phase that begins. Showing goes through ShowHudElement, so entering a
// phase also lifts the locks of the elements it shows. Phases that fall to the default case leave
// the HUD as the one before them set it.
void HUDPage::OnPhaseStart(EPhase phase, const std::string& name)
{
    QV_Game* game = HudGame::Current();
    switch (phase) {
    case EPhase::None: Orvo::Log::Warning("Phase \"" + name + "\" don't have a Phase ID"); break;
    case EPhase::PlayerSetup:
        ShowHudElements({EHudPageElements::PlayerTabs, EHudPageElements::ActionButtons});
        if (game && game->ActionContext().IsTutorialActive()) ShowHudElement(EHudPageElements::GlobalParameters, true);
        if (m_TopActionButtons) m_TopActionButtons->EnableButtons(true);
        break;
    case EPhase::Ondrel:
        // The inspection toggle is shown here too, while the action, research and draft cases
        // leave it out.
        for (const auto& [kind, object] : m_HudElements) ShowHudElement(kind, true);
        if (m_PlayerTabs) {
            m_PlayerTabs->ResetAllPlayerTabs(false, true);
            if (game && !game->IsSoloModeGame())
                if (HUD_PlayerTab* tab = m_PlayerTabs->GetHudPlayer(HudGame::CurrentPlayerLocalId()))
                    tab->HandleNextActionPlayer();
        }
        break;
    case EPhase::Action:
        for (const auto& [kind, object] : m_HudElements)
            if (kind != EHudPageElements::CheckGameStateToggle) ShowHudElement(kind, true);
        if (m_TopActionButtons) m_TopActionButtons->EnableButtons(true);
        if (m_PlayerTabs) m_PlayerTabs->ResetAllPlayerTabs(false, true);
        ChangePlayer(HudGame::CurrentPlayerLocalId());
        SetHasFunctionalitiesEnabled(true);
        // The status is set after ChangePlayer, which turns a Playing status back to None; the
        // other way round the mark would be lost at once.
        if (m_CurrentPlayerTab) m_CurrentPlayerTab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::Playing);
        // In the first generation of a game that uses this phase, the end-turn button is hidden
        // again, because SetHasFunctionalitiesEnabled above may just have offered it.
        if (game && game->UseOndrelPhase() && game->GetGameData() && game->GetGameData()->GenerationLevel == 1) {
            if (HUD_PlayerLogger* logger = HUD_PlayerLogger::Current()) logger->LogGenerationIncrement(-1);
            if (m_CurrentPlayerTab) m_CurrentPlayerTab->EndTurnPanel()->HideEndTurnButton();
        }
        break;
    case EPhase::Research:
    case EPhase::Draft:
        for (const auto& [kind, object] : m_HudElements)
            if (kind != EHudPageElements::CheckGameStateToggle) ShowHudElement(kind, true);
        if (m_TopActionButtons) m_TopActionButtons->EnableButtons(true);
        HideCardPages();
        break;
    case EPhase::FinalPlantConversion:
        // Only the plants are left to play: the top buttons, the parameters and the deck go.
        HideHudElements({EHudPageElements::ActionButtons, EHudPageElements::GlobalParameters, EHudPageElements::Deck});
        // With functionalities off, EnableInputs blocks the seat tabs as well. ChangePlayer opens
        // them again for a seat whose tab has the ConversionPhase status.
        SetHasFunctionalitiesEnabled(false);
        break;
    default: break;
    }
}

// Takes down what belongs to the phase that ends, above all the callouts that were shown with no
// end callback, such as the waiting message. The top buttons go off with the action phase and come
// on again when a later phase starts or functionalities are enabled.
void HUDPage::OnPhaseEnd(EPhase phase)
{
    switch (phase) {
    case EPhase::PlayerSetup:
    case EPhase::Research:
    case EPhase::DraftResearch:
    case EPhase::SubDraftResearch:
    case EPhase::Ondrel: ClearCallouts(); break;
    case EPhase::Action:
        if (m_TopActionButtons) m_TopActionButtons->EnableButtons(false);
        break;
    case EPhase::Solar:
        if (m_Callout && m_Callout->HasCallout()) m_Callout->Hide();
        break;
    case EPhase::FinalPlantConversion:
        // The conversion statuses go; the tabs show the seats' boards again.
        if (m_PlayerTabs) m_PlayerTabs->OnFinalPlantConversionEnd();
        break;
    default: break;
    }
}

// ChangePlayer comes first, because the steps after it work on the tab and the tray it has set.
// The button effect is played only when the current seat is not an opponent.
void HUDPage::OnGameActionInputRequested(int playerId)
{
    ChangePlayer(playerId);
    if (m_PlayerTray) m_PlayerTray->RefreshAllDisplay();
    SetHasFunctionalitiesEnabled(true);
    if (m_CurrentPlayerTab) m_CurrentPlayerTab->HandleActionRequest();
    QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
    if (current && !current->IsOpponent() && m_TopActionButtons) m_TopActionButtons->AnimateEffect();
}

// The scale is 1 above MAX_MOBILE_SCREEN_RATIO and falls in a straight line to 0.75 at
// ASPECT_RATIO_4_3. Halfway between the two ratios it is 0.5 * 0.25 + 0.75 = 0.875. At the upper
// ratio the formula also gives 1, so there is no jump.
float HUDPage::TopActionButtonsScale(float ratio)
{
    if (ratio > MAX_MOBILE_SCREEN_RATIO) return 1.f;
    return (ratio - ASPECT_RATIO_4_3) / (MAX_MOBILE_SCREEN_RATIO - ASPECT_RATIO_4_3) * 0.25f + 0.75f;
}

void HUDPage::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    // Zeroing the remembered sizes makes AdaptToScreen do its full work on entry, even if the
    // screen has not changed since the page was last in the stack.
    m_AdaptedWidth = 0.f;
    m_AdaptedScreenWidth = m_AdaptedScreenHeight = 0;
    AdaptToScreen();
    AttachListeners();
}

void HUDPage::BeforeExitStack()
{
    if (m_TopActionButtons) m_TopActionButtons->UpdateAwardsAndMilestones();
    DetachListeners();
    PageBase::BeforeExitStack();
}

void HUDPage::OnUnload()
{
    DetachListeners();
    if (m_CheckGameStateToggle) m_CheckGameStateToggle->ResetInstance();
    PageBase::OnUnload();
}

// Old subscriptions are dropped first, so entering the stack again does not make one event run its
// handler twice. The handlers hold a plain this, so the functions in m_Unsubscribers have to run
// before the page goes; BeforeExitStack, OnUnload and OnDestroy each call DetachListeners for
// that.
void HUDPage::AttachListeners()
{
    DetachListeners();
    // The events of the game the HUD shows, and of no other game.
    QV_Game* shown = HudGame::Current();
    const std::shared_ptr<FlowEvents> events = shown ? shown->FlowEventsHandle() : nullptr;
    // pick selects one event inside FlowEvents and handler is what gets subscribed to it. The
    // events handle is captured by reference, which holds because keep is used only inside this
    // method.
    auto keep = [this, &events](auto pick, auto handler) {
        m_Unsubscribers.push_back(SubscribeToFlowEvent(events, pick, std::move(handler)));
    };
    keep(
        [](FlowEvents & of) -> auto& { return of.PhaseStart; },
        [this](QV_Phase* phase) {
            OnPhaseStart(phase ? phase->PhaseID() : EPhase::None, phase ? phase->GetName() : "");
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.PhaseEnd; },
        [this](QV_Phase* phase) { OnPhaseEnd(phase ? phase->PhaseID() : EPhase::None); });
    keep(
        [](FlowEvents & of) -> auto& { return of.InputRequested<GameActionEvent>(); },
        [this](const InputRequestedArgs& args) { OnGameActionInputRequested(args.PlayerID); });
    // Serves the requests that need just the seat's tray. Unlike OnGameActionInputRequested it
    // neither switches functionalities on nor animates the top buttons.
    auto simpleRequest = [this](const InputRequestedArgs& args) {
        ChangePlayer(args.PlayerID);
        if (m_PlayerTray) m_PlayerTray->RefreshAllDisplay();
    };
    keep(
        [](FlowEvents & of) -> auto& { return of.InputRequested<DraftCardEvent>(); }, simpleRequest);
    keep(
        [](FlowEvents & of) -> auto& { return of.InputRequested<StartingCardEvent>(); }, simpleRequest);
    keep(
        [](FlowEvents & of) -> auto& { return of.InputRequested<SelectResearchCardsEvent>(); }, simpleRequest);
    keep(
        [](FlowEvents & of) -> auto& { return of.InputRequested<FinalPlantConversionEvent>(); },
        [this, simpleRequest](const InputRequestedArgs& args) {
            // Runs first because it makes the requested seat's tab the current one, which the next
            // line then uses.
            simpleRequest(args);
            if (m_CurrentPlayerTab) m_CurrentPlayerTab->HandleFinalPlantConversionRequest();
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.PlayerInputSent<GameActionEvent>(); },
        [this](const std::shared_ptr<GameActionEvent>& event) {
            // The tab is found by the seat in the event and not through m_CurrentPlayerTab, which
            // may belong to another seat by then. The button goes as soon as the choice is sent,
            // before the game has handled it.
            if (HUD_PlayerTab* tab = event && m_PlayerTabs ? m_PlayerTabs->GetHudPlayer(event->PlayerLocalID) : nullptr)
                tab->EndTurnPanel()->HideEndTurnButton();
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.PlayerInputSent<FinalPlantConversionEvent>(); },
        [this](const std::shared_ptr<FinalPlantConversionEvent>& event) {
            if (HUD_PlayerTab* tab = event && m_PlayerTabs ? m_PlayerTabs->GetHudPlayer(event->PlayerLocalID) : nullptr)
                tab->EndTurnPanel()->HideEndTurnButton();
            ClearCallouts();
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.PlayerInputSent<StartingCardEvent>(); },
        [this](const std::shared_ptr<StartingCardEvent>&) {
            QV_Game* game = HudGame::Current();
            int humans = 0;
            if (game && game->GameInfo)
                for (int id : game->GameInfo->GetPlayersLocalIDs())
                    if (QV_Player* seat = HudGame::Seat(id); seat && seat->IsHuman()) ++humans;
            // Offline with several humans, everything but the callouts leaves the screen. Online,
            // the waiting message appears only while the set-up's end condition is unmet, so the
            // last seat to send does not see it. With a single human offline neither branch runs.
            if (game && !HudGame::IsOnline() && humans > 1) HideAllHUDElementsBut({EHudPageElements::Callouts});
            else if (game && HudGame::IsOnline() &&
                     WaitsOnOthers<EndPlayerSetupPhaseCondition>(PhaseOf(game, EPhase::PlayerSetup)))
                DisplayWaitingForPlayers();
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.PlayerInputSent<SelectResearchCardsEvent>(); },
        [this](const std::shared_ptr<SelectResearchCardsEvent>& event) {
            if (HUD_PlayerTab* tab = event && m_PlayerTabs ? m_PlayerTabs->GetHudPlayer(event->PlayerLocalID) : nullptr)
                tab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::Ready);
            QV_Game* game = HudGame::Current();
            // The set-up is left out because the StartingCardEvent handler above already decides
            // on the waiting message there. This condition sits on the root machine, unlike those
            // of the set-up and the draft.
            if (game && HudGame::IsOnline() && HudGame::Phase() != EPhase::PlayerSetup &&
                WaitsOnOthers<EndResearchPhaseCondition>(game->GetRootStateMachine()))
                DisplayWaitingForPlayers();
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.PlayerInputSent<DraftCardEvent>(); },
        [this](const std::shared_ptr<DraftCardEvent>&) {
            QV_Game* game = HudGame::Current();
            if (game && HudGame::IsOnline() && WaitsOnOthers<EndSubDraftPhaseCondition>(PhaseOf(game, EPhase::Draft)))
                DisplayWaitingForPlayers();
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<StartingCorporationEvent>(); },
        [this](const std::shared_ptr<StartingCorporationEvent>& event) {
            if (!event) return;
            const int player = event->GetPlayerLocalID();
            QV_Player* seat = HudGame::Seat(player);
            // An opponent's corporation does not move the tray; for such a seat only the tab is
            // updated at the end of the handler.
            if (seat && !seat->IsOpponent()) {
                ChangePlayer(player);
                ShowHudElement(EHudPageElements::PlayerTray, true);
            }
            // The corporation that starts with money production shows it arriving.
            QV_PlayerBoardData* board = HudGame::Board(player);
            if (event->Corporation == QV_CorporationDataSet::GetCardID(ECorporationType::ZuvavaVazizad) &&
                m_PlayerTray && board && board->ResourceBank && board->ResourceBank->MegaCredits()) {
                const int production = board->ResourceBank->MegaCredits()->ProductionQuantity;
                m_PlayerTray->TriggerResourceAnimation(EResourceType::MegaCredit, true, production, production,
                                                       nullptr);
            }
            if (m_PlayerTabs) m_PlayerTabs->UpdatePlayer(player);
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<StartingCardEvent>(); },
        [this](const std::shared_ptr<StartingCardEvent>& event) {
            if (event && m_PlayerTabs) m_PlayerTabs->UpdatePlayer(event->PlayerLocalID);
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<GameActionEvent>(); },
        [this](const std::shared_ptr<GameActionEvent>& event) {
            // Of all game actions only the end of a turn matters here. ActionType is stored as an
            // int, hence the cast for the comparison.
            if (!event || event->ActionType != static_cast<int>(EActionType::EndTurn) || !m_PlayerTabs) return;
            if (HUD_PlayerTab* tab = m_PlayerTabs->GetHudPlayer(event->PlayerLocalID))
                tab->HandleEndTurnAction(static_cast<EEndTurnType>(event->TurnEndType));
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<PlayerChange>(); },
        [this](const std::shared_ptr<PlayerChange>& event) {
            if (!event) return;
            // Called for each change of player without a phase test here, since TurnStartCallout
            // sorts out the phases by itself.
            TurnStartCallout(event->PlayerLocalID);
            const EPhase phase = HudGame::Phase();
            if ((phase == EPhase::Action || phase == EPhase::Ondrel) && m_PlayerTabs) {
                // All tabs are reset before the next seat's tab is marked, because a reset
                // afterwards could wipe the new mark.
                m_PlayerTabs->ResetAllPlayerTabs(false, false);
                if (HUD_PlayerTab* tab = m_PlayerTabs->GetHudPlayer(event->PlayerLocalID))
                    tab->HandleNextActionPlayer();
                // An offline AI seat's turn: the tray and the tab follow it at once, not when the turn-start callout
                // lets its first request through.
                QV_Player* seat = HudGame::Seat(event->PlayerLocalID);
                if (phase == EPhase::Action && !event->SubAction && !HudGame::IsOnline() && !HudGame::IsReloading() &&
                    seat && seat->IsOpponent()) {
                    ChangePlayer(event->PlayerLocalID);
                    if (m_CurrentPlayerTab) m_CurrentPlayerTab->HandleTurnStart();
                }
            } else if (phase == EPhase::FinalPlantConversion && m_PlayerTabs) {
                if (HUD_PlayerTab* tab = m_PlayerTabs->GetHudPlayer(event->PlayerLocalID))
                    tab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::ConversionPhase);
            }
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<FinalPlantConversionEvent>(); },
        [this](const std::shared_ptr<FinalPlantConversionEvent>& event) {
            if (HUD_PlayerTab* tab = event && m_PlayerTabs ? m_PlayerTabs->GetHudPlayer(event->PlayerLocalID) : nullptr)
                tab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::ConversionDone);
        });
    keep(
        [](FlowEvents & of) -> auto& { return of.StashedGameDataApplied; },
        [this](const StashedGameData&) {
            if (m_GlobalParameters) m_GlobalParameters->ShowModelValues();
            if (QV_GameData* data = HudGame::Data(); data && m_PlayerTabs) {
                // The map holds plain pointers for the length of the call; the boards stay owned
                // by the game data.
                std::map<int, const QV_PlayerBoardData*> boards;
                for (const auto& [id, board] : data->PlayerBoardData) boards[id] = board.get();
                m_PlayerTabs->ForceVovavedavuroRate(boards);
            }
            if (m_TopActionButtons) m_TopActionButtons->UpdateAwardsAndMilestones();
            if (HUD_PlayerLogger* logger = HUD_PlayerLogger::Current()) logger->UpdateLoggerEventsForReplay();
        });
}

// Subscriptions and the toggle's instance go first, and s_OnDestroyed is told only after that, so
// its receiver finds the page no longer listening.
void HUDPage::OnDestroy()
{
    DetachListeners();
    if (m_CheckGameStateToggle) m_CheckGameStateToggle->ResetInstance();
    if (s_OnDestroyed) s_OnDestroyed();
    PageBase::OnDestroy();
}

// Clearing the list makes a second call do nothing, which is needed because leaving the stack,
// unloading and destroying the page can follow one another.
void HUDPage::DetachListeners()
{
    for (auto& unsubscribe : m_Unsubscribers) unsubscribe();
    m_Unsubscribers.clear();
}

// Does nothing without a scaler on the root canvas or with a screen height of 0, by which the
// ratio would be divided.
void HUDPage::AdaptReferenceResolution()
{
    engine::Canvas* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    auto* scaler = canvas ? canvas->GetRootCanvas()->GetGameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler || engine::Screen::Height() <= 0) return;
    // The layout's own reference is taken once, before the first overwrite below. Read later it
    // could already be a wide screen's value, and there would be nothing to return to.
    if (m_LayoutReference.x <= 0.f) m_LayoutReference = scaler->referenceResolution;
    // A screen wider than 16:9 gets a reference as wide as itself at the reference height, so that the canvas spans
    // it at the height's scale; up to 16:9 the layout's own reference holds.
    const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // A 2:1 screen gets a reference twice as wide as DEFAULT_SCREEN_HEIGHT. The margin of 0.001
    // keeps a screen of exactly the limit ratio from taking this branch through rounding.
    scaler->referenceResolution = ratio > MAX_MOBILE_SCREEN_RATIO + 0.001f
                                      ? engine::Vector2{ratio * DEFAULT_SCREEN_HEIGHT, DEFAULT_SCREEN_HEIGHT}
                                      : m_LayoutReference;
}

// Runs on entry and on each Update, so its work is guarded by remembered values: the screen size
// for the canvas reference, the child count for new elements, and the area's width for the layout
// itself. The reference is set first, because the page's area depends on the canvas it scales.
void HUDPage::AdaptToScreen()
{
    constexpr float LayoutWidth = 1280.f, MiddleStart = 140.f, RightStart = 1024.f;
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    if (engine::Screen::Width() != m_AdaptedScreenWidth || engine::Screen::Height() != m_AdaptedScreenHeight) {
        m_AdaptedScreenWidth = engine::Screen::Width();
        m_AdaptedScreenHeight = engine::Screen::Height();
        AdaptReferenceResolution();
    }
    // The elements placed from the top left corner, each with its own position, taken when it first appears.
    if (rect->GetChildCount() != m_LayoutChildren) {
        m_LayoutChildren = rect->GetChildCount();
        // New children still have to be placed, so the width is cleared to get past the check for
        // an unchanged area below.
        m_AdaptedWidth = 0.f;
        for (std::size_t i = 0; i < rect->GetChildCount(); ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(rect->GetChild(i));
            if (!child || child->GetAnchorMin() != engine::Vector2{0.f, 1.f} ||
                child->GetAnchorMax() != engine::Vector2{0.f, 1.f})
                continue;
            const bool known = std::any_of(m_LayoutPositions.begin(), m_LayoutPositions.end(),
                                           [child](const auto& entry) { return entry.first == child; });
            // Only a child not seen before is recorded. A known one has already been moved, and
            // taking its present position as the starting point would add the shift a second time.
            if (!known) m_LayoutPositions.emplace_back(child, child->GetAnchoredPosition());
        }
    }
    const engine::Rect area = rect->GetRect();
    if (area.width <= 0.f || std::abs(area.width - m_AdaptedWidth) < 0.5f) return;
    m_AdaptedWidth = area.width;
    // Narrower than 16:9, the top buttons shrink by their rule; the whole layout follows them, so that every
    // element keeps its place beside them and the layout fits the canvas (whose width is the height's times the
    // ratio).
    const float scale = TopActionButtonsScale(area.width / area.height);
    // An area of 1600 by 720 has scale 1 and room 320: an x of 140 becomes 300, 1032 becomes 1352,
    // and 0 stays. An area of 960 by 720 has room 0, so nothing is shifted, and the scale of 0.75
    // alone brings the 1280 layout down to 960.
    const float room = std::max(0.f, area.width - LayoutWidth);
    // The pivot in the top left corner keeps that corner in place while the page is scaled, and
    // the recorded positions are measured from it.
    rect->SetPivot({0.f, 1.f});
    rect->SetLocalScale({scale, scale, 1.f});
    for (auto& [child, position] : m_LayoutPositions) {
        float x = position.x;
        if (x >= RightStart) x += room;
        else if (x >= MiddleStart) x += room / 2.f;
        child->SetAnchoredPosition({x, position.y});
    }
    // The overlay still dims the whole screen under a scaled-down layout.
    if (m_BlackOverlay) {
        engine::RectTransform* overlay = m_BlackOverlay->GetRectTransform();
        overlay->SetPivot({0.f, 1.f});
        // The overlay is scaled along with the page, so it is enlarged by the inverse. At 960 by
        // 720 with scale 0.75 the extra size is 320 by 240; the overlay is then 1280 by 960, which
        // scales back to 960 by 720. At scale 1 the extra size is 0.
        overlay->SetSizeDelta({area.width / scale - area.width, area.height / scale - area.height});
    }
}

void HUDPage::Update()
{
    PageBase::Update();
    AdaptToScreen();
    // The deck counter follows the model (the model's own calls come through the presenter as well).
    if (m_Deck) {
        // Both counts are read from the model each frame, so they need no event of their own.
        // Without game data the deck keeps the numbers it last showed.
        if (QV_GameData* data = HudGame::Data())
            m_Deck->SetCardNumberLeftInDeck(static_cast<int>(data->ActionCardsDeck.size()),
                                            static_cast<int>(data->DiscardedCards.size()));
    }
}

}  // namespace UI
