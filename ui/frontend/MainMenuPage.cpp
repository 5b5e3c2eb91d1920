/*
 * Builds the main menu and the online menu as widget trees in code and answers their buttons.
 * Build wires the clicks and records which page an entry leads to, and InitializePage later
 * enables those entries by whether that page is loaded. OnEnable listens for the server's game
 * list and game starts, and OnDisable stops listening. Online and profile clicks first read the
 * sign-in state, then pass through the version check and the sign-in flow before a page is pushed.
 * Managers and handlers are reached through static pointers that can be null, and server and web
 * answers arriving later reach the menu through a WeakRef.
 */
#include "ui/frontend/MainMenuPage.h"

#include <tuple>

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"

#include "app/VersionConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/CorvaneManager.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/OnlinePages.h"
#include "online/services/WebChecker.h"
#include "saves/BaseConfiguration.h"
#include "saves/LocalGameSave.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/SignInFlow.h"
#include "ui/common/UIManager.h"
#include "ui/common/crosspromo/MoreGamesPopup.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/RatingPopup.h"
#include "ui/frontend/ServerBrowserPage.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

namespace {

// The application manager's checker of the newest online version; none: the build is taken as current.
Fennick::VersionModule::OnlineVersionChecker* VersionChecker()
{
    ApplicationManager* app = ApplicationManager::Instance();
    return app ? app->OnlineVersionChecker() : nullptr;
}

}  // namespace

// The value is read at the click in OnMoreGamesButtonTriggered, not when the page is built.
Orvo::ConsoleVariable<std::string> MainMenuPage::ConnectivityCheckUrl(
    "https://api.solwend.example/ping",
    Orvo::PreferencesContainer::GetVarNameForType("UI.MainMenuPage", "ConnectivityCheckUrl"),
    "Address probed before the more-games pop-up opens");

namespace {

using AuthenticationState = Fennick::CorvaneModule::CorvaneManager::AuthenticationState;

// Turns a lobby's game message into the record form the creation page takes as its parameter;
// OnQuickPlayClick uses it to show the found game while the join is still under way.
CommonGameDetails DetailsOf(const com::quillory::async::GameDetails& game)
{
    using CorvaneNet::Network::ScalableServer::ServerConnectionHandler;
    CommonGameDetails details;
    details.GameId = game.game_id();
    details.Name = game.configuration().name();
    details.MaxPlayers = game.configuration().max_players();
    details.Configuration = ServerConnectionHandler::ToRecord(game.configuration());
    for (const auto& player : game.players()) details.Players.push_back(ServerConnectionHandler::ToRecord(player));
    return details;
}

}  // namespace

// Only the tree and the clicks are made here; what can be pressed is decided in InitializePage and
// OnEnable. The click callbacks hold the raw page pointer, which relies on the buttons being
// children of the page and not being clicked once it is gone.
MainMenuPage* MainMenuPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<MainMenuPage>(parent, "MainMenuPage");
    page->m_NeedBackground = true;
    // The main menu is the root page: the back key leaves it up rather than an empty screen.
    page->PreventBackButtonTransition = true;
    RectTransform* column = UiFactory::CreateRect("Menu", page->GetTransform());
    // Anchored to the middle of the left edge with the pivot on the same point, so the column
    // stays 96 units from the edge and vertically centred whatever the screen size.
    column->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    column->SetPivot({0.f, 0.5f});
    column->SetAnchoredPosition({96.f, 0.f});
    column->SetSizeDelta({360.f, 520.f});
    Text* title = PageView::Label(column, "Menus/GameTitle", 44, TextAnchor::MiddleLeft);
    title->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(title->GetRectTransform(), 0.f, 0.f, 360.f, 64.f);
    Text* subtitle = PageView::Label(column, "Menus/MainMenu_Subtitle", PageView::BodySize, TextAnchor::MiddleLeft);
    subtitle->color = UiFactory::GetTheme().muted;
    UiFactory::Place(subtitle->GetRectTransform(), 2.f, 62.f, 520.f, 24.f);

    struct Item {
        const char* Name;
        const char* Key;
        EPage Target;
    };
    // The order here is the order on screen. The more-games entry names MainMenuPage only to fill
    // the field: its branch below is chosen by the button's name and leaves the loop before the
    // target is used.
    const Item items[] = {
        {"LocalGameButton", "Menus/MainMenu_LocalGame", EPage::GameCreationPageLocal},
        {"SoloGameButton", "Menus/MainMenu_SoloGame", EPage::GameCreationPageSolo},
        {"ResumeButton", "Menus/MainMenu_Resume", EPage::ResumeGamesPage},
        {"TutorialButton", "Menus/MainMenu_Tutorial", EPage::TutorialSelectionPage},
        {"OnlineButton", "Menus/MainMenu_Online", EPage::OnlinePage},
        {"CompendiumButton", "Menus/MainMenu_Compendium", EPage::Compendium},
        {"OptionsButton", "Menus/MainMenu_Options", EPage::OptionPage},
        {"MoreGamesButton", "Menus/MainMenu_MoreGames", EPage::MainMenuPage},
        {"CreditsButton", "Menus/MainMenu_Credits", EPage::CreditPage},
    };
    // The subtitle ends at 62 + 24 = 86, so the first button starts 20 below it. A step of 50
    // leaves 8 between buttons 42 high; nine items bring y to 556, which puts the quit button at
    // 564.
    float y = 106.f;
    for (const Item& item : items) {
        Button* button = PageView::LocButton(column, item.Name, item.Key);
        UiFactory::Place(PageView::RectOf(button), 0.f, y, 300.f, 42.f);
        // Advanced before the branches below, since two of them continue and would otherwise leave
        // the next button on top of this one.
        y += 50.f;
        // The click callback captures this copy by value; the items array is gone once Build
        // returns.
        const EPage target = item.Target;
        // Unlike the two branches after it, this one does not continue: the resume button also
        // gets the general click and a place in m_Entries.
        if (target == EPage::ResumeGamesPage) {
            page->m_ResumeButton = button;
            Image* icon =
                UiFactory::CreatePanel(button->GetTransform(), "NotificationIcon", UiFactory::GetTheme().accent, 7.f);
            icon->shape = Image::Shape::Circle;
            // The dot lies over the button, so it must let the pointer through for a click on it
            // to reach the button.
            icon->raycastTarget = false;
            // 14 wide at x 274, the dot ends 12 short of the button's right edge; 14 above and 14
            // below centre it in the height of 42.
            UiFactory::Place(icon->GetRectTransform(), 300.f - 26.f, 14.f, 14.f, 14.f);
            page->NotificationIcon = icon->GetGameObject();
            page->NotificationIcon->SetActive(false);
        }
        // The online and more-games buttons stay out of m_Entries, so a page that is not loaded
        // never greys them; their own handlers tell the user what is wrong instead.
        if (target == EPage::OnlinePage) {
            page->m_OnlineButton = button;
            button->OnClick().Subscribe([page] { page->OnOnlineButtonTrigger(); });
            continue;
        }
        if (std::string(item.Name) == "MoreGamesButton") {
            page->m_MoreGamesButton = button;
            button->OnClick().Subscribe([page] { page->OnMoreGamesButtonTriggered(); });
            continue;
        }
        // The local creation page gets its start parameters and other loaded pages are pushed
        // without any. The resume entry falls back to ResumeLatestGame when its page is not
        // loaded. The manager is looked up at the click, so a missing one makes the click do
        // nothing.
        button->OnClick().Subscribe([target] {
            UIManager* manager = UIManager::Instance();
            if (!manager) return;
            if (target == EPage::GameCreationPageLocal && manager->IsLoaded(target)) {
                AudioInterface::PlaySound("SFX_MENU_CONFIRM");
                manager->Push(target, false, GameCreationData::Create(ECreationPanel::GameSettings, false, true));
            } else if (manager->IsLoaded(target)) {
                manager->Push(target, false, nullptr);
            } else if (target == EPage::ResumeGamesPage && ResumeLatestGame) ResumeLatestGame();
        });
        page->m_Entries.push_back({button, target});
    }
    // The profile, in the top right corner.
    Button* profile = PageView::LocButton(page->GetTransform(), "ProfileButton", "Menus/MainMenu_Profile");
    RectTransform* profileRect = PageView::RectOf(profile);
    profileRect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    profileRect->SetPivot({1.f, 1.f});
    profileRect->SetAnchoredPosition({-40.f, -32.f});
    profileRect->SetSizeDelta({220.f, 42.f});
    profile->OnClick().Subscribe([page] { page->OnProfileButtonTrigger(); });
    page->m_ProfileButton = profile;
    // The achievements, beside it: their progress is kept on this computer, so no sign-in is needed.
    Button* achievements =
        PageView::LocButton(page->GetTransform(), "AchievementsButton", "Menus/MainMenu_Achievements");
    RectTransform* achievementsRect = PageView::RectOf(achievements);
    achievementsRect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    achievementsRect->SetPivot({1.f, 1.f});
    // The profile button covers 40 to 260 from the right edge, so starting at 272 leaves a gap of
    // 12.
    achievementsRect->SetAnchoredPosition({-272.f, -32.f});
    achievementsRect->SetSizeDelta({220.f, 42.f});
    achievements->OnClick().Subscribe([] {
        UIManager* manager = UIManager::Instance();
        if (!manager || !manager->IsLoaded(EPage::AchievementPage)) return;
        AudioInterface::PlaySound("SFX_MENU_CONFIRM");
        manager->Push(EPage::AchievementPage, false, nullptr);
    });
    // Listed as an entry, so it is greyed when the achievements page is not loaded. The profile
    // button is left out, because it must stay usable to sign in.
    page->m_Entries.push_back({achievements, EPage::AchievementPage});

    Button* quit = PageView::LocButton(column, "QuitButton", "Menus/MainMenu_Quit");
    UiFactory::Place(PageView::RectOf(quit), 0.f, y + 8.f, 300.f, 42.f);
    quit->OnClick().Subscribe([page] { page->OnQuitButtonTrigger(); });
    page->m_QuitButton = quit;

    for (auto [field, name, bottom] : {std::tuple{&page->VersionText, "VersionText", -30.f},
                                       std::tuple{&page->VersionTextFull, "VersionTextFull", -8.f}}) {
        Text* text = UiFactory::CreateText(page->GetTransform(), "", PageView::SmallSize, UiFactory::GetTheme().muted,
                                           TextAnchor::MiddleRight);
        text->GetGameObject()->SetName(name);
        text->raycastTarget = false;
        RectTransform* rect = text->GetRectTransform();
        rect->SetAnchors({1.f, 0.f}, {1.f, 0.f});
        rect->SetPivot({1.f, 0.f});
        rect->SetAnchoredPosition({-40.f, -bottom});
        rect->SetSizeDelta({320.f, 20.f});
        *field = text;
    }
    return page;
}

void MainMenuPage::DisplayVersion()
{
    // Without a version number both texts keep the empty string they were built with.
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    if (!version) return;
    const Fennick::RuntimeConfig runtime = RuntimeConfiguration ? RuntimeConfiguration() : Fennick::RuntimeConfig{};
    VersionText->SetText(version->GetVersionStrWithConfiguration(runtime));
    // The server's environment is for those who test the build: shown where the build kind has developer tools.
    VersionTextFull->GetGameObject()->SetActive(runtime.CurrentConfiguration().hasDebugTools);
    const auto* connection = GameLauncher::OnlineConnection;
    // The connection and the runtime configuration each have their own enum for the environment,
    // so the value goes through int. The two enums must keep the same numbers, or the wrong
    // environment is shown.
    VersionTextFull->SetText(
        connection ? version->GetVersionStrWithNetwork(static_cast<Fennick::RuntimeConfig::ScalableServerEnvironment>(
                         static_cast<int>(connection->GetNetworkParameters().GetScalableServerEnvironment())))
                   : std::string());
}

void MainMenuPage::OnQuitButtonTrigger()
{
    GenericPopupInfo info;
    // The answer can come after the menu has gone. Yes then still quits, only without stopping the
    // menu's tasks first.
    engine::WeakRef<MainMenuPage> self(this);
    info.YesButtonCallback = [self] {
        if (MainMenuPage* menu = self.Get()) menu->QuitApplication();
        else engine::Application::Quit(0);
    };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", "Popup/QuitAppConfirm", info);
}

bool MainMenuPage::OnBackButtonClick()
{
    // The menu is the root page: the back key asks to quit instead of leaving an empty screen.
    OnQuitButtonTrigger();
    // The base handler is not called, so the menu is not popped while the question is open.
    return true;
}

void MainMenuPage::QuitApplication()
{
    StopAllCoroutines();
    engine::Application::Quit(0);
}

// Adds two sources, and one that is missing counts as zero: two local saves and one online game
// give 3 when signed in, 2 when signed out.
int MainMenuPage::GamesToResume()
{
    int count = 0;
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance())
        count += static_cast<int>(saves->GetLocalGames().size());
    auto* handler = GameLauncher::SessionHandler();
    if (handler && handler->IsAuthenticated()) count += static_cast<int>(GameLauncher::GamesToResume().size());
    return count;
}

void MainMenuPage::InitializePage()
{
    PageBase::InitializePage();
    // Returning to the menu must not start the track over, so it is started only when it is not
    // already playing.
    if (!AudioInterface::IsMusicPlaying("Music_Menu")) AudioInterface::PlayMusic("Music_Menu");
    DisplayVersion();
    UIManager* manager = UIManager::Instance();
    for (const Entry& entry : m_Entries) {
        bool available = manager && manager->IsLoaded(entry.Target);
        if (entry.Target == EPage::ResumeGamesPage) {
            // Resuming needs a way and a game: either the resume page or the ResumeLatestGame hook
            // will do, but with nothing to resume the button is greyed even if both exist.
            EnableResumeButton((available || ResumeLatestGame) && GamesToResume() > 0);
            continue;
        }
        entry.Button->SetInteractable(available);
    }
    // These three do not depend on a loaded page, so they are enabled whatever the loop above
    // decided.
    if (m_OnlineButton) m_OnlineButton->SetInteractable(true);
    if (m_ProfileButton) m_ProfileButton->SetInteractable(true);
    if (m_MoreGamesButton) m_MoreGamesButton->SetInteractable(true);
    ApplicationManager* app = ApplicationManager::Instance();
    // The settings are changed in place in the application's configuration, and the callback
    // writes them out. Without a configuration no run is counted and no prompt is shown.
    if (OffersStartupPopups && app && app->Configuration())
        CheckForPopups(app->Configuration()->Settings, [app] { app->SaveGameConfiguration(); });
    // Set after the prompt check, which reads it to tell the first display of a run; set earlier,
    // the run would never be counted. It is also set when the prompts are turned off.
    HasBeenShown = true;
}

// Shows one prompt at most per call. With a required count of 5, for example, the rating comes on
// run 5 and stores LastRateCheck = 5, so a second display in that run finds 5 < 10 and shows
// nothing; the next one comes on run 10. A user who has rated is not asked again.
MainMenuPage::EStartupPopup MainMenuPage::CheckForPopups(Fennick::SaveModule::ApplicationSettings& settings,
                                                         const std::function<void()>& save)
{
    auto rate = [&] {
        // Stored before the pop-up opens, so closing it or ending the program without an answer
        // still counts as having been asked.
        settings.LastRateCheck = settings.BootCount;
        if (save) save();
        RatingPopup::Show();
        return EStartupPopup::Rating;
    };
    if (!HasBeenShown) {
        // Counted and saved before any prompt, so the run counts even if the program ends while
        // one is open.
        ++settings.BootCount;
        if (save) save();
        if (CheckForTutorialPopup(settings)) return EStartupPopup::Tutorial;
        if (!settings.HasRated && settings.LastRateCheck == 0 && settings.BootCount >= RatingPopup::BOOT_COUNT_REQUIRED)
            return rate();
    }
    // Also reached on later displays of the same run, where the counting above is skipped.
    if (!settings.HasRated && settings.BootCount >= settings.LastRateCheck + RatingPopup::BOOT_COUNT_REQUIRED)
        return rate();
    return EStartupPopup::None;
}

// Expects the current run to be counted already, so 1 means the very first run. It returns true
// even when no AskForTutorial hook is set, and the caller then leaves the rating prompt out for
// this display.
bool MainMenuPage::CheckForTutorialPopup(Fennick::SaveModule::ApplicationSettings& settings)
{
    if (settings.BootCount != 1 || settings.TutorialDone || settings.TotalGamesPlayed != 0) return false;
    settings.LastRateCheck = 0;
    if (AskForTutorial) AskForTutorial();
    return true;
}

void MainMenuPage::EnableResumeButton(bool enabled)
{
    if (!m_ResumeButton) return;
    m_ResumeButton->SetInteractable(enabled);
    // A greyed label tells there is nothing to resume.
    if (auto* label = m_ResumeButton->GetGameObject()->GetComponentInChildren<engine::Text>())
        label->color = enabled ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{0.5f, 0.5f, 0.5f, 1.f};
}

void MainMenuPage::OnEnable()
{
    PageBase::OnEnable();
    // Attached before the list is requested below, so that the reply finds a listener.
    AttachListeners();
    if (NotificationIcon) NotificationIcon->SetActive(false);
    auto* handler = GameLauncher::SessionHandler();
    // The reply comes through OnStartedGameListReceived, which refreshes the icon and the button;
    // the lines below work from what is known so far.
    if (handler && handler->IsAuthenticated()) handler->GetStartedGameList();
    const bool resumable =
        (ResumeLatestGame || (UIManager::Instance() && UIManager::Instance()->IsLoaded(EPage::ResumeGamesPage))) &&
        GamesToResume() > 0;
    EnableResumeButton(resumable);
    // The icon sits on the resume button, so it is shown only if that button was just enabled;
    // this must therefore follow EnableResumeButton.
    if (NotificationIcon && HasGameWaitingForUser())
        NotificationIcon->SetActive(m_ResumeButton && m_ResumeButton->IsInteractable());
}

void MainMenuPage::OnDisable()
{
    DetachListeners();
    PageBase::OnDisable();
}

void MainMenuPage::AttachListeners()
{
    auto* handler = GameLauncher::SessionHandler();
    auto* starts = GameLauncher::OnlineHandler;
    // Repeated calls keep the subscriptions while both handlers are the same. If either has
    // changed, for instance because a connection has appeared since, both are dropped and made
    // anew, so no event is heard twice.
    if (m_StartedGameListToken && m_StartedGameListHandler == handler && m_GameStartHandler == starts) return;
    DetachListeners();
    // The subscriptions belong to the handlers, which can outlive the page; a callback that
    // arrives afterwards finds the reference empty and does nothing.
    engine::WeakRef<MainMenuPage> self(this);
    if (handler) {
        m_StartedGameListToken = handler->StartedGameListReceived.Subscribe([self] {
            if (MainMenuPage* page = self.Get()) page->OnStartedGameListReceived();
        });
        m_StartedGameListHandler = handler;
    }
    if (starts) {
        m_GameStartToken = starts->Lifecycle().GameStartEvent.Subscribe(
            [self](std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record) {
                if (MainMenuPage* page = self.Get()) page->GameStartedHandler(gameId, record);
            });
        m_GameStartHandler = starts;
    }
}

void MainMenuPage::DetachListeners()
{
    // A handler no longer reachable may be gone: its subscriptions went with it.
    auto* handler = m_StartedGameListHandler;
    // A token of 0 means no subscription, so a second call changes nothing.
    if (handler && m_StartedGameListToken && GameLauncher::IsReachable(handler))
        handler->StartedGameListReceived.Unsubscribe(m_StartedGameListToken);
    m_StartedGameListToken = 0;
    m_StartedGameListHandler = nullptr;
    // The stored pointer is compared with the current handler before it is used, since it may
    // refer to one that no longer exists; the fields are cleared in either case.
    if (m_GameStartHandler && m_GameStartToken && GameLauncher::OnlineHandler == m_GameStartHandler)
        m_GameStartHandler->Lifecycle().GameStartEvent.Unsubscribe(m_GameStartToken);
    m_GameStartToken = 0;
    m_GameStartHandler = nullptr;
}

void MainMenuPage::GameStartedHandler(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record)
{
    // The online creation page on the stack takes its own game's start.
    UIManager* pages = UIManager::Instance();
    const bool creationPageTakesIt = pages && pages->IsPageInStack(EPage::GameCreationPageOnline);
    // Not loading here when the creation page is on the stack keeps the same game from being
    // loaded twice.
    if (!creationPageTakesIt && (!IsAskingTutorial || !IsAskingTutorial())) {
        Orvo::Log::Info(Orvo::Format("Main menu: game {0} started", gameId), Orvo::LogTags::UI);
        if (!GameLauncher::PlayOnlineGame || !GameLauncher::PlayOnlineGame(gameId, record))
            Orvo::Log::Error(Orvo::Format("Main menu: online game {0} could not be loaded", gameId), Orvo::LogTags::UI);
    }
    // This runs inside the delivery of GameStartEvent, so the unsubscribe happens while that event
    // is still calling its subscribers.
    DetachListeners();
}

// Looks through the online games only and stops at the first one active for the connected player;
// local saves never light the icon.
bool MainMenuPage::HasGameWaitingForUser()
{
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    if (!me) return false;
    for (const auto& report : GameLauncher::GamesToResume())
        if (report.IsActive(me->w_w_w_id)) return true;
    return false;
}

void MainMenuPage::OnStartedGameListReceived()
{
    auto* online = CorvaneNet::Network::ScalableServer::IOnlinePages::Instance();
    UIManager* pages = UIManager::Instance();
    const auto* handler = GameLauncher::SessionHandler();
    // Busy covers a loaded game, an online game being created and one already joined. It holds
    // back only the icon; the resume button below ignores it.
    const bool busy = (GameManager::Instance() && GameManager::Instance()->Game()) ||
                      (online && online->IsCreatingGame()) || (handler && handler->IsInGame());
    const bool popupShown = pages && pages->IsPageInStack(EPage::GenericPopup);
    if (NotificationIcon) NotificationIcon->SetActive(!busy && !popupShown && HasGameWaitingForUser());
    EnableResumeButton(GamesToResume() > 0);
}

void MainMenuPage::ShowNoConnectionPopup()
{
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "ErrorMsg/NoConnection", "ErrorMsg/ConnectionRequired",
                       GenericPopup::DefaultPopupInfo);
}

void MainMenuPage::ShowUpdateRequiredPopup()
{
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "ErrorMsg/UpdateRequired", "ErrorMsg/UpdateRequiredMsg",
                       GenericPopup::DefaultPopupInfo);
}

void MainMenuPage::PushPageIfCurrentVersion(EPage page, bool keepPreviousPagesVisible, PageParameters* parameters)
{
    // The version answer may come later, so the arguments are captured by value and the page is
    // checked as loaded only when it is pushed. The parameters are kept as a raw pointer and must
    // live until then; the calls in this class pass null.
    auto push = [page, keepPreviousPagesVisible, parameters] {
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(page))
            pages->Push(page, keepPreviousPagesVisible, parameters);
    };
    auto* checker = VersionChecker();
    if (!checker) {
        // No checker counts as a failed check: the build is taken as current.
        push();
        return;
    }
    checker->HasLatestVersion([push](bool success, bool hasLatest) {
        // Only a check that succeeded and found a newer version stops the push, so a failed check
        // does not lock the user out.
        if (!success || hasLatest) push();
        else ShowUpdateRequiredPopup();
    });
}

namespace {

enum class OnlineButtonState { LoggedOut, LoggedIn, Error };

OnlineButtonState CurrentOnlineButtonState()
{
    Fennick::CorvaneModule::CorvaneManager* online = GameLauncher::OnlineManager;
    // With no online manager the state is NoNetwork, so the buttons answer with the no-connection
    // message.
    const AuthenticationState state = online ? online->State() : AuthenticationState::NoNetwork;
    switch (state) {
    case AuthenticationState::Unknown:
    case AuthenticationState::NoNetwork:
    case AuthenticationState::Error: return OnlineButtonState::Error;
    case AuthenticationState::NotAuthenticated: return OnlineButtonState::LoggedOut;
    // Any state not named above counts as signed in, so a state added to the enum later would land
    // here unless it gets its own case.
    default: return OnlineButtonState::LoggedIn;
    }
}

}  // namespace

void MainMenuPage::OnOnlineButtonTrigger()
{
    switch (CurrentOnlineButtonState()) {
    case OnlineButtonState::Error: OnOnlineButtonTriggerWhenError(); break;
    case OnlineButtonState::LoggedOut: OnOnlineButtonTriggerWhenLoggedOut(); break;
    case OnlineButtonState::LoggedIn: OnOnlineButtonTriggerWhenLoggedIn(); break;
    }
}

void MainMenuPage::OnOnlineButtonTriggerWhenLoggedOut()
{
    // Ignores clicks while a sign-in is running, so a second one cannot be started over it.
    if (!buttonsEnabled) return;
    // The sign-in can end after the menu has gone (a game was loaded meanwhile).
    engine::WeakRef<MainMenuPage> self(this);
    // Both outcomes end in EnableButtons: failure calls it directly, success by way of the
    // signed-in handler.
    StartSSOFlow(
        "enter_online",
        [self] {
            if (self) self->OnOnlineButtonTriggerWhenLoggedIn();
        },
        [self] {
            if (self) self->EnableButtons();
        });
}

// Must not test buttonsEnabled: after a sign-in it runs while the flag is still false, and
// returning early would leave the buttons dead. Each path through it sets the flag again.
void MainMenuPage::OnOnlineButtonTriggerWhenLoggedIn()
{
    if (!GameLauncher::OnlineManager) {
        EnableButtons();
        ShowNoConnectionPopup();
        return;
    }
    // Online play needs a validated account, or one that joined a short while ago.
    engine::WeakRef<MainMenuPage> self(this);
    // Login does not need the menu, so it goes on even if the page has gone while the account was
    // checked; only the re-enabling depends on the page. An account that is not validated goes no
    // further.
    auto proceed = [self](bool validated) {
        if (validated) {
            if (Fennick::CorvaneModule::CorvaneManager* online = GameLauncher::OnlineManager)
                online->Login(false, [] { PushPageIfCurrentVersion(EPage::OnlinePage, false, nullptr); });
        }
        if (MainMenuPage* page = self.Get()) page->EnableButtons();
    };
    // With no account check registered, the user is let through as validated.
    if (SignInFlow::CheckValidatedAccount)
        SignInFlow::CheckValidatedAccount(proceed, kDaysAllowedWithoutValidatedAccount);
    else proceed(true);
}

void MainMenuPage::OnOnlineButtonTriggerWhenError()
{
    if (!buttonsEnabled) return;
    ShowNoConnectionPopup();
}

void MainMenuPage::OnProfileButtonTrigger()
{
    switch (CurrentOnlineButtonState()) {
    case OnlineButtonState::Error: OnProfileButtonTriggerWhenError(); break;
    case OnlineButtonState::LoggedOut: OnProfileButtonTriggerWhenLoggedOut(); break;
    case OnlineButtonState::LoggedIn: OnProfileButtonTriggerWhenLoggedIn(); break;
    }
}

void MainMenuPage::OnProfileButtonTriggerWhenLoggedOut()
{
    if (!buttonsEnabled) return;
    engine::WeakRef<MainMenuPage> self(this);
    StartSSOFlow(
        "organic",
        [self] {
            if (self) self->OnProfileButtonTriggerWhenLoggedIn();
        },
        [self] {
            if (self) self->EnableButtons();
        });
}

// Like its online counterpart, it leaves buttonsEnabled untested, because it also runs as the
// success step of a sign-in.
void MainMenuPage::OnProfileButtonTriggerWhenLoggedIn()
{
    // Not over a running game.
    if (!GameManager::IsInstanced() || !GameManager::Instance()->Game())
        PushPageIfCurrentVersion(EPage::PlayerProfilePage, false, nullptr);
    // The buttons come back at once, without waiting for the version check behind the push to
    // answer.
    EnableButtons();
}

void MainMenuPage::OnProfileButtonTriggerWhenError() { ShowNoConnectionPopup(); }

// The version check comes first, then the sign-in; onSuccess or onFailure runs only if the sign-in
// is reached or none is registered. An outdated build gets the update message and neither
// callback, which leaves nothing to undo because the buttons are not disabled yet.
void MainMenuPage::StartSSOFlow(const std::string& connectPath, std::function<void()> onSuccess,
                                std::function<void()> onFailure)
{
    engine::WeakRef<MainMenuPage> self(this);
    auto start = [self, connectPath, onSuccess, onFailure] {
        // If the menu has gone before the version check answers, no sign-in is opened and neither
        // callback runs.
        if (!self) return;
        if (!SignInFlow::Start) {
            // No sign-in registered (the community hub is not part of this build): a plain message.
            Orvo::Log::Warning("Main menu: no sign-in flow is registered", Orvo::LogTags::UI);
            GenericPopup::Show(EGenericPopupPreset::YesOnly, "ErrorMsg/NoConnection", "ErrorMsg/SignInUnavailable",
                               GenericPopup::DefaultPopupInfo);
            if (onFailure) onFailure();
            return;
        }
        // Disabled only right before the flow starts; from here on, one of the two callbacks has
        // to enable the buttons again.
        self->buttonsEnabled = false;
        SignInFlow::Start(connectPath, onSuccess, onFailure);
    };
    auto* checker = VersionChecker();
    if (!checker) {
        start();
        return;
    }
    checker->HasLatestVersion([start](bool success, bool hasLatest) {
        if (!success || hasLatest) start();
        else ShowUpdateRequiredPopup();
    });
}

void MainMenuPage::OnMoreGamesButtonTriggered()
{
    if (m_OpeningMoreGamesPopup) return;
    // Set before the request, so that even an answer arriving at once finds the flag and clears
    // it. Both callbacks must clear it, or the button would stay dead.
    m_OpeningMoreGamesPopup = true;
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    engine::WeakRef<MainMenuPage> self(this);
    // The pop-up or the message is shown even if the menu has gone meanwhile; only the flag needs
    // the page.
    CorvaneNet::Utils::WebChecker::WebRequest(
        [self] {
            if (MainMenuPage* page = self.Get()) page->m_OpeningMoreGamesPopup = false;
            CorvaneNet::CrossPromo::MoreGamesPopup::InstantiateMoreGames();
        },
        [self] {
            if (MainMenuPage* page = self.Get()) page->m_OpeningMoreGamesPopup = false;
            ShowNoConnectionPopup();
        },
        ConnectivityCheckUrl.Value());
}

OnlineGamePage* OnlineGamePage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<OnlineGamePage>(parent, "OnlinePage");
    page->m_NeedBackground = true;
    Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", 520.f, 470.f);
    Transform* w = window->GetTransform();
    page->m_WindowTransform = window->GetRectTransform();
    Text* heading = PageView::Label(w, "Menus/OnlineTitle", PageView::PageTitleSize, TextAnchor::MiddleLeft);
    heading->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(PageView::RectOf(heading), 30.f, 14.f, 460.f, 40.f);
    struct Item {
        const char* Name;
        const char* Key;
        void (OnlineGamePage::*Action)();
    };
    // Pointers to member functions let one loop wire every button; a new entry needs only a row
    // here and room in the window.
    const Item items[] = {{"QuickPlayButton", "Menus/QuickPlay", &OnlineGamePage::OnQuickPlayClick},
                          {"CreatePublicButton", "Menus/CreatePublicGame", &OnlineGamePage::OnCreatePublicGameClick},
                          {"CreatePrivateButton", "Menus/CreatePrivateGame", &OnlineGamePage::OnCreatePrivateGameClick},
                          {"JoinGameButton", "Menus/FindGame", &OnlineGamePage::OnJoinGameClick},
                          {"ChatButton", "Menus/Chat", &OnlineGamePage::OnChatClick}};
    // Five steps of 54 from 70 put the last button at 286 to 330, clear of the back button at 470
    // - 64 = 406.
    float y = 70.f;
    for (const Item& item : items) {
        Button* b = PageView::LocButton(w, item.Name, item.Key);
        UiFactory::Place(PageView::RectOf(b), 30.f, y, 460.f, 44.f);
        const auto action = item.Action;
        b->OnClick().Subscribe([page, action] { (page->*action)(); });
        y += 54.f;
    }
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, 470.f - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

void OnlineGamePage::InitializePage()
{
    PageBase::InitializePage();
    OnlinePages::ShowCommunityHubPanel();
}

bool OnlineGamePage::OnBackButtonClick()
{
    // The panel was opened by InitializePage and is not a child of this page here, so leaving has
    // to hide it explicitly before the base handles the key.
    OnlinePages::HideCommunityHubPanel();
    return PageBase::OnBackButtonClick();
}

void OnlineGamePage::OnCreatePublicGameClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::GameCreationPageOnline))
        pages->Push(EPage::GameCreationPageOnline, false,
                    GameCreationData::Create(ECreationPanel::GameSettings, true, false));
}

void OnlineGamePage::OnCreatePrivateGameClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    // Differs from the public game only in the last flag passed to Create.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::GameCreationPageOnline))
        pages->Push(EPage::GameCreationPageOnline, false,
                    GameCreationData::Create(ECreationPanel::GameSettings, true, true));
}

void OnlineGamePage::OnQuickPlayClick()
{
    using CorvaneNet::Network::ScalableServer::LobbyState;
    using CorvaneNet::Network::ScalableServer::ServerConnectionHandler;
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    const auto* lobby = GameLauncher::OnlineLobby;
    const std::int32_t version = ApplicationManager::LocalOnlineVersion();
    const com::quillory::async::GameDetails* found = nullptr;
    // Outside the lobby the list is not consulted, and quick play goes straight to creating a
    // game.
    if (lobby && lobby->GetLobbyState() == LobbyState::InLobby) {
        for (const auto& game : lobby->Games()) {
            // Takes the first match in list order; a game whose record cannot be decoded is
            // skipped. With local version 7 and games of versions 6, unreadable, 7 and 7, the
            // third is chosen.
            const auto record = ServerConnectionHandler::DecodeConfigurationRecord(game.configuration().data());
            if (record && record->OnlineGameVersion == version) {
                found = &game;
                break;
            }
        }
    }
    UIManager* pages = UIManager::Instance();
    if (found && GameLauncher::OnlineCreation && pages && pages->IsLoaded(EPage::GameCreationPageOnline)) {
        // The id is read before the push, so the join does not depend on the lobby's list, into
        // which found points, staying unchanged.
        const std::int64_t id = found->game_id();
        pages->Push(EPage::GameCreationPageOnline, false,
                    GameCreationData::Create(ECreationPanel::GameSettings, true, false, DetailsOf(*found)));
        // The creation page is pushed before the join, so it is already on the stack when the game
        // starts, which is what GameStartedHandler looks for. A failed join is only logged here.
        GameLauncher::OnlineCreation->JoinGame(id, "", [](const GameCreationResult& result) {
            if (!result.Ok) Orvo::Log::Warning("Quick play: " + result.Error, Orvo::LogTags::UI);
        });
    } else {
        OnCreatePublicGameClick();
    }
    // Placed after both branches, so a public game created for want of a match is also marked as
    // matchmaking.
    if (auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance())
        if (QV_GameInfo* info = handler->GameInfo()) info->LaunchMethod = ELaunchMethod::matchmaking;
}

void OnlineGamePage::OnJoinGameClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::ServerBrowserPage)) {
        // The filter is set after the push, on the page the manager returns; if that is not a
        // ServerBrowserPage, the list opens without this call.
        pages->Push(EPage::ServerBrowserPage, false, nullptr);
        if (auto* browser = pages->GetPage<ServerBrowserPage>(EPage::ServerBrowserPage)) browser->SetFilter();
    }
}

void OnlineGamePage::OnChatClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::ChatPage))
        pages->Push(EPage::ChatPage, false, nullptr);
}

}  // namespace UI
