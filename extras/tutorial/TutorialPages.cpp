/*
 * Builds the tutorial's pages in code and connects their buttons to the tutorial manager and the
 * game flow. RegisterTutorialPages gives page builders to PageRegistry and two views to
 * PresenterBridge; each Build creates the widgets and keeps the pointers that the page's other
 * methods write to later. The overlay is told what to show through ShowPopup and reports clicks as
 * events, so it does not decide itself when a step is finished. The selection page records an
 * index and launches it on the start button. FirstTimeUserExperience keeps its state in statics:
 * an introduction pauses the game flow once pushed, and the page-popped event resumes it.
 */
#include "extras/tutorial/TutorialPages.h"

#include <cstdio>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "app/ProgramShortcuts.h"
#include "app/ShortcutsDisabler.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Log.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/TestParameters.h"
#include "ui/common/UIManager.h"

namespace UI {

using namespace Fennick::TutorialModule;

namespace {

std::string Localized(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }

// Null when there is no manager or no game, so callers test the result before using it.
QV_Game* RunningGame()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}

bool TutorialActive()
{
    TutorialManager* manager = TutorialManager::Instance();
    return manager && manager->IsTutorialActive();
}

// Opacity and both input flags change together, so a hidden group is neither seen nor clickable.
// The GameObject itself stays active.
void SetGroup(engine::CanvasGroup* group, bool visible)
{
    if (!group) return;
    group->alpha = visible ? 1.f : 0.f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

// One message pop-up placed by its kind: centred, along the top, or on the left or right side.
TutorialPopup* BuildPopup(engine::Transform* parent, ETutorialPopupType type, TutorialPage* page)
{
    using namespace engine;
    const std::string name = std::string("Popup") + Orvo::EnumInfo<ETutorialPopupType>::GetName(type);
    Image* panel = UiFactory::CreatePanel(parent, name, UiFactory::GetTheme().panelLight, 10.f);
    RectTransform* rect = panel->GetRectTransform();
    // Anchor and pivot share the same point in each case, so the offset runs from that edge of the
    // parent to the same edge of the panel: Top leaves 64 units above the panel, Right leaves 16
    // beside it. Centered has no case of its own and falls to the default.
    switch (type) {
    case ETutorialPopupType::Top:
        rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetAnchoredPosition({0.f, -64.f});
        break;
    case ETutorialPopupType::Left:
        rect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        rect->SetPivot({0.f, 0.5f});
        rect->SetAnchoredPosition({140.f, -60.f});
        break;
    case ETutorialPopupType::Right:
        rect->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
        rect->SetPivot({1.f, 0.5f});
        rect->SetAnchoredPosition({-16.f, -60.f});
        break;
    default:
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.f, 0.f});
        break;
    }
    const bool side = type == ETutorialPopupType::Left || type == ETutorialPopupType::Right;
    const float width = side ? 250.f : 560.f;
    // The texts and the button are placed from these two values. The message is height - 100 tall
    // from 44 and the button starts at height - 50: on a side panel the message ends at 194 and
    // the button starts at 200, on a wide one at 134 and 140. A change to one offset needs the
    // other checked.
    const float height = side ? 250.f : 190.f;
    rect->SetSizeDelta({width, height});

    auto* popup = panel->GetGameObject()->AddComponent<TutorialPopup>();
    popup->m_TxtTitle = UiFactory::CreateText(panel->GetTransform(), "", PageView::TitleSize,
                                              UiFactory::GetTheme().text, TextAnchor::UpperLeft);
    popup->m_TxtTitle->GetGameObject()->SetName("Title");
    UiFactory::Place(popup->m_TxtTitle->GetRectTransform(), 18.f, 12.f, width - 36.f, 28.f);
    popup->m_TxtMessage = UiFactory::CreateText(panel->GetTransform(), "", PageView::BodySize,
                                                UiFactory::GetTheme().text, TextAnchor::UpperLeft);
    popup->m_TxtMessage->GetGameObject()->SetName("Message");
    UiFactory::Place(popup->m_TxtMessage->GetRectTransform(), 18.f, 44.f, width - 36.f, height - 100.f);
    // An empty rectangle that Initialize switches on and off together with the button.
    popup->m_BtnOkSpacer = UiFactory::CreateRect("ButtonSpacer", panel->GetTransform())->GetGameObject();
    popup->m_BtnOk = UiFactory::CreateButton(panel->GetTransform(), Localized("Menus/OK"));
    popup->m_BtnOk->GetGameObject()->SetName("OkButton");
    // The right edge falls at width - 18, which mirrors the 18 units left of the texts.
    UiFactory::Place(PageView::RectOf(popup->m_BtnOk), width - 158.f, height - 50.f, 140.f, 36.f);
    popup->m_BtnLabel = popup->m_BtnOk->GetComponentInChildren<Text>();
    // Every pop-up raises the same event on the page, so a listener needs no knowledge of which
    // placement was clicked.
    popup->m_BtnOk->OnClick().Subscribe([page] { page->RaiseOnButtonTriggered(); });
    return popup;
}

}  // namespace

// The pop-up --------------------------------------------------------------------------------------------------

void TutorialPopup::Show() { GetGameObject()->SetActive(true); }
void TutorialPopup::Hide() { GetGameObject()->SetActive(false); }

// Fills the pop-up from the step. Each part follows its own Show flag, and a text is written only
// when its part is shown, so a hidden one keeps its previous wording.
void TutorialPopup::Initialize(const QV_TutorialStep& step)
{
    if (m_BtnOk) m_BtnOk->GetGameObject()->SetActive(step.ShowButton);
    if (m_BtnOkSpacer) m_BtnOkSpacer->SetActive(step.ShowButton);
    if (step.ShowButton && m_BtnLabel) m_BtnLabel->SetText(Localized(step.ButtonLabelTermId));
    if (m_TxtTitle) {
        m_TxtTitle->GetGameObject()->SetActive(step.ShowTitle);
        if (step.ShowTitle) m_TxtTitle->SetText(Localized(step.TitleTermId));
    }
    if (m_TxtMessage) {
        m_TxtMessage->GetGameObject()->SetActive(step.ShowMessage);
        if (step.ShowMessage) {
            // The mobile text needs both the override and a term of its own; with the override on
            // and an empty term the ordinary message is used.
            const bool mobile = step.OverrideForMobile && !step.MobileMessageTermId.empty();
            m_TxtMessage->SetText(Localized(mobile ? step.MobileMessageTermId : step.MessageTermId));
        }
    }
}

// The tutorial page -------------------------------------------------------------------------------------------

TutorialPage* TutorialPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<TutorialPage>(parent, "TutorialPage");
    page->m_pageActivationMode = EPageActivationMode::CUSTOM;
    page->m_HaveFixedSortingOrder = true;
    page->m_FixedSortingOrder = ActiveSortingOrder;
    Transform* root = page->GetTransform();

    // Created with the transparent colour; ShowBlocker picks between that and the black one each
    // time it turns the blocker on.
    Image* blocker = UiFactory::CreatePanel(root, "Blocker", page->BlockerTransparentOpacity, 0.f);
    blocker->GetRectTransform()->Stretch();
    page->BlockerImage = blocker;
    page->m_Blocker = blocker->GetGameObject();
    Button* blockerButton = page->m_Blocker->AddComponent<Button>();
    // A click on the blocker is only reported. Whether it advances the tutorial is up to the
    // listeners of OnBlockerTriggered.
    blockerButton->OnClick().Subscribe([page] { page->RaiseOnBlockerTriggered(); });
    page->m_Blocker->SetActive(false);

    page->ContentPanel = UiFactory::CreateRect("ContentPanel", root);
    page->ContentPanel->Stretch();
    page->ArrowContainer = UiFactory::CreateRect("ArrowContainer", root);
    page->ArrowContainer->Stretch();

    RectTransform* popups = UiFactory::CreateRect("Popups", root);
    popups->Stretch();
    // The group sits on the pop-ups' container alone, so hiding the pop-ups leaves the blocker,
    // the content panel and the arrows as they are.
    page->m_CanvasGroup = popups->GetGameObject()->AddComponent<CanvasGroup>();
    // One pop-up is made for each placement and kept for the life of the page; SelectPopup
    // switches between them instead of building new ones.
    for (ETutorialPopupType type :
         {ETutorialPopupType::Centered, ETutorialPopupType::Top, ETutorialPopupType::Left, ETutorialPopupType::Right}) {
        TutorialPopup* popup = BuildPopup(popups, type, page);
        popup->Hide();
        page->m_Popups.push_back({type, popup});
    }
    // A step that waits for its button holds off the shortcuts, but the back key still offers to leave the tutorial.
    page->GetGameObject()->AddComponent<ShortcutsDisabler>()->m_EnabledShortcutList = {ProgramShortcuts::Back()};
    // Two separate switches start off: the group, which ShowPopup turns on, and the page object,
    // which OnPageStateChanged activates. A message is seen only when both are on.
    SetGroup(page->m_CanvasGroup, false);
    page->GetGameObject()->SetActive(false);
    return page;
}

// Leaves m_IsShowingPopup alone, which lets OnBackButtonClick hide the message for a while and
// still know that it has to come back.
void TutorialPage::SetPopupsVisible(bool visible) { SetGroup(m_CanvasGroup, visible); }

// Makes the group visible, records that a message is up, then chooses and fills the pop-up. The
// flag is what Update and the back prompt consult later.
void TutorialPage::ShowPopup(const QV_TutorialStep& step)
{
    SetPopupsVisible(true);
    m_IsShowingPopup = true;
    SelectPopup(step);
}

// The chosen pop-up stays active under an invisible group. Clearing the flag also means that a
// back prompt closed afterwards does not bring the message back.
void TutorialPage::HidePopup()
{
    m_IsShowingPopup = false;
    SetPopupsVisible(false);
}

// Chooses the pop-up for the step's placement, hides the others and fills the chosen one. It
// touches neither the group nor m_IsShowingPopup, so ShowTutorial, which comes straight here,
// changes the content without making hidden pop-ups visible.
void TutorialPage::SelectPopup(const QV_TutorialStep& step)
{
    // The mobile placement counts only when the override is on and it is not None. With the
    // override on, a mobile placement of None and an ordinary one of Top, the result is Top.
    const ETutorialPopupType placement = step.OverrideForMobile && step.MobilePopupType != ETutorialPopupType::None
                                             ? step.MobilePopupType
                                             : step.PopupType;
    if (m_CurrentPopup) m_CurrentPopup->Hide();
    for (const PopupByType& entry : m_Popups) {
        if (!entry.Popup) continue;
        if (entry.PopupType == placement) {
            m_CurrentPopup = entry.Popup;
            entry.Popup->Show();
        } else {
            entry.Popup->Hide();
        }
    }
    // Runs after the loop because m_CurrentPopup still names the previous step's pop-up until the
    // loop has found the new one.
    if (m_CurrentPopup) m_CurrentPopup->Initialize(step);
}

void TutorialPage::ShowBlocker(bool useBlackOpacity)
{
    if (!m_Blocker) return;
    m_Blocker->SetActive(true);
    if (BlockerImage) BlockerImage->color = useBlackOpacity ? BlockerBlackOpacity : BlockerTransparentOpacity;
}

void TutorialPage::HideBlocker()
{
    if (m_Blocker) m_Blocker->SetActive(false);
}

void TutorialPage::OnTutorialStepChange(engine::Object* sender, const TutorialObject* args)
{
    const auto* change = dynamic_cast<const TutorialStepChangeEventArgs*>(args);
    // A failed cast gives null, as does a null sender or null arguments, so this one test turns
    // away both foreign events and empty ones.
    if (!dynamic_cast<TutorialBehaviour*>(sender) || !change) return;
    auto* disabler = GetComponent<ShortcutsDisabler>();
    // The shortcuts are given back before the next step is looked at, so their state depends on
    // that step alone. After a button step followed by one without a button they are on again.
    if (disabler) disabler->RevertDisableShortcuts();
    m_WaitsForButton = false;
    // Null when there is no next step or it is of another type; the shortcuts then stay on and
    // Return does nothing.
    const auto* next = dynamic_cast<const QV_TutorialStep*>(change->NextStep);
    if (next && next->ShowButton) {
        if (disabler) disabler->DisableShortcuts();
        m_WaitsForButton = true;
    }
}

// m_WaitsForButton follows the step and stays set after HidePopup, so the second flag is needed to
// keep Return from raising the button event once the message has been taken down.
void TutorialPage::Update()
{
    PageBase::Update();
    // The page's own binding while its button is awaited: Return presses it.
    if (m_WaitsForButton && m_IsShowingPopup && engine::Input::GetKeyDown(engine::KeyCode::Return))
        RaiseOnButtonTriggered();
}

// While a tutorial is active the page object stays on whatever state is asked for, HIDDEN
// included, and the base class is not told of the change. Otherwise the state decides, and the
// base handling follows.
void TutorialPage::OnPageStateChanged(PageState state)
{
    if (TutorialActive()) {
        GetGameObject()->SetActive(true);
        SetSortingOrder(0);
        return;
    }
    GetGameObject()->SetActive(state != PageState::HIDDEN);
    PageBase::OnPageStateChanged(state);
}

// Clearing the flag stops Return from pressing the button and stops a late answer to the back
// prompt from showing the message again after the page has left the stack.
void TutorialPage::BeforeExitStack()
{
    PageBase::BeforeExitStack();
    m_IsShowingPopup = false;
}

// Takes the message away while the question is open and always returns true. Yes quits the running
// game to the background page; No and the close button share one callback that puts the message
// back.
bool TutorialPage::OnBackButtonClick()
{
    SetPopupsVisible(false);
    GenericPopupInfo info;
    // Captures nothing and looks the game up at the moment of the click, so it does not depend on
    // a pointer taken when the prompt opened.
    info.YesButtonCallback = [] {
        if (QV_Game* game = RunningGame()) game->QuitGame(true, static_cast<int>(EPage::BackgroundPage), nullptr);
    };
    auto restore = [this] {
        // The flag is read when the prompt closes, not when it opens, so a message hidden in the
        // meantime stays hidden.
        if (m_IsShowingPopup) SetPopupsVisible(true);
    };
    info.NoButtonCallback = restore;
    info.CloseButtonCallback = restore;
    info.ClosePopupOnClick = true;
    GenericPopup::Show(EGenericPopupPreset::YesNoCancel, "", "Menus/SkipTutorial", info);
    return true;
}

// The selection page ------------------------------------------------------------------------------------------

std::string TutorialSelectionPage::SectionNumber(int index)
{
    // Indices start at 0 and section keys at 1: index 0 gives "01", index 8 gives "09" and index 9
    // gives "10".
    const int section = index + 1;
    char text[16];
    std::snprintf(text, sizeof text, section < 10 ? "%02d" : "%d", section);
    return text;
}

TutorialSelectionPage* TutorialSelectionPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<TutorialSelectionPage>(parent, "TutorialSelectionPage");
    page->m_NeedBackground = true;
    Transform* root = page->GetTransform();
    // A fixed window of 960 by 560: the list takes 28 to 328 across and the details 356 to 932,
    // which leaves a margin of 28 on both sides. The start button ends at 932 too, so these
    // numbers have to move together.
    Image* window = UiFactory::CreatePanel(root, "Window", UiFactory::GetTheme().panel, 12.f);
    RectTransform* rect = window->GetRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({960.f, 560.f});
    page->m_WindowTransform = rect;

    Text* heading =
        PageView::Label(window->GetTransform(), "Menus/Tutorial", PageView::PageTitleSize, TextAnchor::UpperLeft);
    UiFactory::Place(heading->GetRectTransform(), 28.f, 20.f, 600.f, 40.f);
    // Left empty here; BuildList adds the buttons when the page is initialised.
    page->m_List = UiFactory::CreateRect("Tutorials", window->GetTransform());
    UiFactory::Place(page->m_List, 28.f, 80.f, 300.f, 440.f);

    Image* illustration =
        UiFactory::CreatePanel(window->GetTransform(), "Illustration", UiFactory::GetTheme().panelLight, 8.f);
    UiFactory::Place(illustration->GetRectTransform(), 356.f, 80.f, 576.f, 170.f);
    page->imgIllustration = illustration;
    page->txtTitle = UiFactory::CreateText(window->GetTransform(), "", PageView::TitleSize, UiFactory::GetTheme().text,
                                           TextAnchor::UpperLeft);
    page->txtTitle->GetGameObject()->SetName("Title");
    UiFactory::Place(page->txtTitle->GetRectTransform(), 356.f, 266.f, 576.f, 30.f);
    page->txtDescription = UiFactory::CreateText(window->GetTransform(), "", PageView::BodySize,
                                                 UiFactory::GetTheme().text, TextAnchor::UpperLeft);
    page->txtDescription->GetGameObject()->SetName("Description");
    UiFactory::Place(page->txtDescription->GetRectTransform(), 356.f, 304.f, 576.f, 150.f);

    Button* start = PageView::LocButton(window->GetTransform(), "StartButton", "Menus/StartTutorial");
    UiFactory::Place(PageView::RectOf(start), 772.f, 496.f, 160.f, 40.f);
    start->OnClick().Subscribe([page] { page->OnStartTutoClick(); });
    Button* back = PageView::LocButton(window->GetTransform(), "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 596.f, 496.f, 160.f, 40.f);
    // No click handler is attached here; the button is handed to the page through this inherited
    // member.
    page->BackButton = back;
    return page;
}

// Adds one button per available tutorial. InitializePage may call it repeatedly: once the list has
// children it returns at once, so no duplicates appear, while a list that came out empty is tried
// again next time.
void TutorialSelectionPage::BuildList()
{
    using namespace engine;
    if (!m_List || m_List->GetChildCount() > 0) return;
    TutorialManager* manager = TutorialManager::Instance();
    // A missing manager and a missing list both count as no tutorials.
    const int count =
        manager && manager->AvailableTutorialList ? static_cast<int>(manager->AvailableTutorialList->size()) : 0;
    for (int index = 0; index < count; ++index) {
        const std::string section = SectionNumber(index);
        // Index 5 has a title term of its own; the others follow the section number, so index 2
        // reads "Tutorial/section03_title". DisplayTutorialPanel makes the same choice, and the
        // two must agree or the heading will differ from the button.
        const std::string key = index == 5 ? std::string("Menus/DroviaNext") : "Tutorial/section" + section + "_title";
        Button* button = UiFactory::CreateButton(m_List, section + "  " + Localized(key));
        button->GetGameObject()->SetName("Tutorial_" + std::to_string(index));
        // Rows are 44 high at steps of 52, which leaves 8 between them. The list is 440 tall, so
        // eight rows fit: the eighth ends at 408, a ninth would end at 460.
        UiFactory::Place(PageView::RectOf(button), 0.f, 52.f * static_cast<float>(index), 300.f, 44.f);
        // The index is captured by value, so each button keeps its own row number after the loop
        // has moved on.
        button->OnClick().Subscribe([this, index] { DisplayTutorialPanel(index); });
    }
}

void TutorialSelectionPage::InitializePage()
{
    PageBase::InitializePage();
    BuildList();
    if (txtDescription) txtDescription->SetText(Localized("Tutorial/section01_description"));
}

// Shows the tutorial's texts and colour and remembers the index; nothing is launched until
// OnStartTutoClick reads it.
void TutorialSelectionPage::DisplayTutorialPanel(int index)
{
    const std::string section = SectionNumber(index);
    if (txtTitle)
        txtTitle->SetText(
            Localized(index == 5 ? std::string("Menus/DroviaNext") : "Tutorial/section" + section + "_title"));
    if (txtDescription) txtDescription->SetText(Localized("Tutorial/section" + section + "_description"));
    // The colours are a separate list that may be shorter than the tutorials; an index without an
    // entry leaves the band's colour unchanged.
    if (imgIllustration && index >= 0 && index < static_cast<int>(illustrations.size()))
        imgIllustration->color = illustrations[std::size_t(index)];
    currentTutorialIndexSelected = index;
}

// Selects by the remembered index, then asks the manager for its current tutorial: that answer,
// not a range check here, decides between launching and logging an error.
void TutorialSelectionPage::OnStartTutoClick()
{
    QV_TutorialManager* manager = QV_TutorialManager::Instance();
    if (!manager) return;
    manager->SelectTutorial(currentTutorialIndexSelected);
    if (manager->CurrentTutorial()) {
        manager->LaunchTutorialGame();
        return;
    }
    Orvo::Log::Error("The index \"" + std::to_string(currentTutorialIndexSelected) +
                         "\" is out of range of the available tutorials.",
                     Orvo::GameLogTags::Tutorial);
}

// The same path for a caller that knows the tutorial's id; the index remembered by the page is
// neither read nor changed.
void TutorialSelectionPage::OnStartTutoClick(const std::string& tutorialId)
{
    QV_TutorialManager* manager = QV_TutorialManager::Instance();
    if (!manager) return;
    manager->SelectTutorial(tutorialId);
    if (manager->CurrentTutorial()) {
        manager->LaunchTutorialGame();
        return;
    }
    Orvo::Log::Error("The tutorial \"" + tutorialId + "\" isn't an available tutorial.", Orvo::GameLogTags::Tutorial);
}

// First-run prompts -------------------------------------------------------------------------------------------

void FirstTimeUserExperience::AskForTutorial()
{
    // A test scenario runs without prompts, so nothing is shown and IsAskingTuto keeps its value.
    if (TestParameters::HaveScenario()) return;
    GenericPopupInfo info;
    info.YesButtonCallback = [] { StartTutorialGame(); };
    info.NoButtonCallback = [] { IsAskingTuto = false; };
    // Set before the pop-up opens, so that the No callback, whenever it runs, has the last word.
    IsAskingTuto = true;
    GenericPopup::Show(EGenericPopupPreset::YesNo, "Menus/Tutorial", STRING_ASK_TUTORIAL_TERM, info);
}

// Takes the first tutorial, index 0. A missing manager and a selection that leaves no current
// tutorial end in the same logged error, with nothing launched.
void FirstTimeUserExperience::StartTutorialGame()
{
    QV_TutorialManager* manager = QV_TutorialManager::Instance();
    if (manager) manager->SelectTutorial(0);
    if (!manager || !manager->CurrentTutorial()) {
        Orvo::Log::Error("There is no tutorial available.", Orvo::GameLogTags::Tutorial);
        return;
    }
    manager->LaunchTutorialGame();
}

// Common path of the three introductions: push the page, pause the flow, then listen for popped
// pages so that OnPageHidden can resume it. Without a page manager it returns before pausing,
// since nothing would be there to resume the game.
void FirstTimeUserExperience::AskForIntroduction(EPage page)
{
    if (TestParameters::HaveScenario()) return;
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // Over the game, dimmed: the phase line, the seats and the board stay in view while the text is read.
    pages->Push(page, true, nullptr);
    // With no game or no flow the page is still shown; there is just nothing to pause.
    if (QV_Game* game = RunningGame(); game && game->GetGameFlow()) game->GetGameFlow()->Pause();
    // The token is kept because OnPageHidden needs it to end this subscription.
    s_PopToken = pages->OnPagePoped.Subscribe([](EPage popped) { OnPageHidden(popped); });
}

void FirstTimeUserExperience::AskForTutorialOndrel() { AskForIntroduction(EPage::TutorialOndrelPage); }
void FirstTimeUserExperience::AskForTutorialTolvane() { AskForIntroduction(EPage::TutorialTolvanePage); }
void FirstTimeUserExperience::AskForTutorialVantis() { AskForIntroduction(EPage::TutorialVantisPage); }

// Called for any page popped while subscribed. If some other page closes over an open
// introduction, the stack still holds the introduction, so the game stays paused and the
// subscription stays; when the introduction itself is popped, the listener is removed.
void FirstTimeUserExperience::OnPageHidden(EPage page)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    const bool anyOpen = pages->IsPageInStack(EPage::TutorialOndrelPage) ||
                         pages->IsPageInStack(EPage::TutorialVantisPage) ||
                         pages->IsPageInStack(EPage::TutorialTolvanePage);
    // Looks at the stack instead of the popped page, so the game does not resume while one of the
    // three introductions is still in it.
    if (!anyOpen)
        if (QV_Game* game = RunningGame(); game && game->GetGameFlow()) game->GetGameFlow()->Resume(false);
    if (page == EPage::TutorialOndrelPage || page == EPage::TutorialVantisPage || page == EPage::TutorialTolvanePage) {
        pages->OnPagePoped.Unsubscribe(s_PopToken);
        s_PopToken = 0;
    }
}

}  // namespace UI

// Introductions and registration --------------------------------------------------------------------------------

namespace UI {

using namespace Fennick::TutorialModule;

namespace {

// The first-time introduction of a map or of the Ondrel phase: a title, a text and a button that closes it.
class TutorialIntroductionPage : public PageBase {
public:
    // One class serves all three introductions, told apart by the page value. The keys argument is
    // a stem: "Tutorial/intro_ondrel" yields the terms "Tutorial/intro_ondrel_title" and
    // "Tutorial/intro_ondrel_description".
    static TutorialIntroductionPage* Build(engine::Transform* parent, EPage page, const std::string& name,
                                           const std::string& keys)
    {
        using namespace engine;
        auto* result = PageView::CreatePage<TutorialIntroductionPage>(parent, name);
        result->PageEnumValue = page;
        result->m_NeedBlackOverlay = true;
        Image* window = PageView::CenteredPanel(result->GetTransform(), "Window", 620.f, 200.f);
        result->m_WindowTransform = window->GetRectTransform();
        Text* title =
            PageView::Label(window->GetTransform(), keys + "_title", PageView::TitleSize, TextAnchor::UpperLeft);
        UiFactory::Place(title->GetRectTransform(), 24.f, 20.f, 572.f, 30.f);
        Text* text =
            PageView::Label(window->GetTransform(), keys + "_description", PageView::BodySize, TextAnchor::UpperLeft);
        UiFactory::Place(text->GetRectTransform(), 24.f, 62.f, 572.f, 72.f);
        Button* ok = PageView::LocButton(window->GetTransform(), "OkButton", "Menus/OK");
        UiFactory::Place(PageView::RectOf(ok), 440.f, 146.f, 156.f, 38.f);
        ok->OnClick().Subscribe([result] { result->OnCloseButtonClick(); });
        return result;
    }
};

// The first time a game is played on one of the two other maps, its introduction shows; the flag is saved.
class MapTutorialView : public IMapTutorialView {
public:
    // Tolvane and Vantis each have their own flag. The first Vantis game shows the introduction,
    // sets VantisDone and saves; the next one finds the flag set and falls through to the return.
    // Other boards take that return as well, so the configuration is written only when a flag has
    // changed.
    void AskForMapTutorial(EBoardType board) override
    {
        ApplicationManager* app = ApplicationManager::Instance();
        auto* configuration = app ? app->Configuration() : nullptr;
        if (!configuration) return;
        auto& settings = configuration->Settings;
        if (board == EBoardType::Tolvane && !settings.TolvaneDone) {
            FirstTimeUserExperience::AskForTutorialTolvane();
            // Marked as done when the page is asked for, not when the player closes it.
            settings.TolvaneDone = true;
        } else if (board == EBoardType::Vantis && !settings.VantisDone) {
            FirstTimeUserExperience::AskForTutorialVantis();
            settings.VantisDone = true;
        } else {
            return;
        }
        app->SaveGameConfiguration();
    }
};

class OndrelTutorialView : public IOndrelTutorialView {
public:
    void AskForTutorialOndrel() override { FirstTimeUserExperience::AskForTutorialOndrel(); }
};

}  // namespace

// Registers builders rather than finished pages. The two views are registered by address and serve
// as the game side's way to ask for an introduction.
void RegisterTutorialPages()
{
    PageRegistry::Entry overlay;
    overlay.Page = EPage::TutorialPage;
    overlay.Builder = [](engine::Transform* parent) {
        TutorialPage* page = TutorialPage::Build(parent);
        // TutorialPage::Build does not set the page value, so the builder does it before handing
        // the page over.
        page->PageEnumValue = EPage::TutorialPage;
        return page;
    };
    overlay.InMenu = false;
    overlay.InGame = true;
    // Shows the overlay with a made-up step, without a running tutorial. The page is pushed first
    // and then looked up; if the lookup gives null or another type, no message is shown.
    overlay.ShowSample = [] {
        UIManager* pages = UIManager::Instance();
        if (!pages) return;
        pages->Push(EPage::TutorialPage, true, nullptr);
        QV_TutorialStep sample;
        sample.PopupType = ETutorialPopupType::Centered;
        sample.ShowTitle = true;
        sample.TitleTermId = "Tutorial/structure_welcome_title";
        sample.MessageTermId = "Tutorial/structure_welcome";
        sample.ShowButton = true;
        if (auto* page = dynamic_cast<TutorialPage*>(pages->GetPage(EPage::TutorialPage))) page->ShowPopup(sample);
    };
    PageRegistry::Register(overlay);

    PageRegistry::Register(EPage::TutorialSelectionPage, [](engine::Transform* parent) {
        TutorialSelectionPage* page = TutorialSelectionPage::Build(parent);
        page->PageEnumValue = EPage::TutorialSelectionPage;
        return page;
    });
    // The page, its object name and its text stem stand side by side, so another introduction of
    // this kind needs one more row here and its two texts.
    const struct {
        EPage Page;
        const char* Name;
        const char* Keys;
    } introductions[] = {{EPage::TutorialOndrelPage, "TutorialOndrelPage", "Tutorial/intro_ondrel"},
                         {EPage::TutorialTolvanePage, "TutorialTolvanePage", "Tutorial/intro_tolvane"},
                         {EPage::TutorialVantisPage, "TutorialVantisPage", "Tutorial/intro_vantis"}};
    for (const auto& introduction : introductions) {
        const EPage page = introduction.Page;
        // Copied into strings that the builder captures by value: the table is local to this
        // function, and a captured reference to it would dangle once the function returns.
        const std::string name = introduction.Name, keys = introduction.Keys;
        PageRegistry::Register(
            page,
            [page, name, keys](engine::Transform* parent) {
                return TutorialIntroductionPage::Build(parent, page, name, keys);
            },
            false, true);
    }
    // Static because the bridge is given a plain pointer; a local object would be gone when this
    // function returns. The same holds for the Ondrel view below.
    static MapTutorialView s_MapTutorial;
    PresenterBridge::RegisterView<IMapTutorialView>(&s_MapTutorial);
    static OndrelTutorialView s_OndrelTutorial;
    PresenterBridge::RegisterView<IOndrelTutorialView>(&s_OndrelTutorial);
}

}  // namespace UI
