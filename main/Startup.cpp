#include "main/Startup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <sstream>

#include "analytics/AnalyticsManager.h"
#include "engine/render/TextAudit.h"
#include "analytics/AnalyticsRoot.h"
#include "main/FrameWiring.h"
#include "main/HubWiring.h"
#include "ui/common/FreeCamPage.h"
#include "ui/common/OnlinePages.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/PerspectiveCameraController.h"
#include "engine/core/WeakRef.h"
#include "analytics/CrossPromoCacheManager.h"
#include "app/LocalizationInterface.h"
#include "online/services/NetworkParameters.h"
#include "online/services/OAuthGate.h"
#include "app/ApplicationManager.h"
#include "app/CoreApplication.h"
#include "app/PlatformManager.h"
#include "app/SceneTransitionManager.h"
#include "app/BoardTouchRelay.h"
#include "app/InputManager.h"
#include "app/LocalPlatform.h"
#include "app/PlatformLoader.h"
#include "app/ProgramShortcuts.h"
#include "app/ShortcutDisablerManager.h"
#include "app/UISnitch.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "saves/SaveManager.h"
#include "saves/UserGameData.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/OnlineGameSynchronizer.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "ui/frontend/LoadingPage.h"
#include "engine/ui/UiFactory.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/achievements/AchievementPopup.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "extras/tutorial/QV_Tutorial.h"
#if SOLWEND_DEVELOPER_TOOLS
#include "extras/cheats/DebugPage.h"
#endif
#include "extras/tutorial/TutorialPages.h"
#include "extras/tutorial/TutorialReminderSource.h"
#include "flow/FlowContent.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/RemoteSeatAgent.h"
#include "flow/SeatColours.h"
#include "flow/QV_StateMachine.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeUtility.h"
#include "foundation/UpdateManager.h"
#include "main/AppLauncher.h"
#include "main/GameSceneLoader.h"
#include "main/LocalGameLauncher.h"
#include "main/PlanetCameraWiring.h"
#include "main/LogExport.h"
#include "main/OnlineAlertView.h"
#include "main/OnlineSide.h"
#include "flow/QV_GameInfo.h"
#include "main/ScenesManager.h"
#include "main/VersionCheckWiring.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/hub/kit/PageFocusLayers.h"
#include "ui/hub/kit/ToasterController.h"
#include "ui/hub/kit/UINavigationManager.h"
#include "ui/board/BoardPages.h"
#include "ui/cards/CardPages.h"
#include "ui/common/CommonPages.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/TutorialReminders.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/FrontendPages.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/hub/HubPages.h"
#include "ui/hud/HudPages.h"

namespace AppStartup {
namespace {

// An online table: its own online flag stays off (the flow plays every seat alike), so it is told by the server's
// configuration, the game-server client's current game, or a seat another client plays.
bool IsOnlineTable(QV_Game& game)
{
    if (game.IsOnline() || game.GameInfo->m_GameConfiguration) return true;
    auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance();
    if (handler && handler->IsInGame()) return true;
    for (Fennick::CorvaneModule::Player* player : game.GameInfo->Players())
        if (player && dynamic_cast<const RemoteSeatAgent*>(player->Agent())) return true;
    return false;
}

// Keeps the loaded content (the flow graph refers into it) as long as the application lives.
class ContentHolder : public engine::MonoBehaviour {
public:
    std::shared_ptr<ContentDatabase> Database;
};

// Loads the rule data and the game-flow graph into the game manager.
class CardsTemplate {
public:
    static void Build(engine::Transform* parent)
    {
        GameManager* games = GameManager::Instance();
        if (!games) return;
        RegisterModelContent();
        RegisterFlowContent();
        std::shared_ptr<ContentDatabase> database;
        auto dataSet = QV_GameDataSet::LoadFromDirectory(engine::Assets::GetRoot(), &database, "GameDataSet.json");
        if (!dataSet) {
            Orvo::Log::Error("Cards: no game data set under " + engine::Assets::GetRoot());
            return;
        }
        games->DataSet = dataSet;
        games->StateMachine = database->Find<QV_StateMachine>("flow/GameFlow.json");
        engine::GameObject::Create("Content", parent)->AddComponent<ContentHolder>()->Database = database;
        // Every card view is built once now, so the compendium and the pages open without building any.
        if (!UI::Cards::CardPool::Instance()) UI::Cards::CardPool::Create(dataSet);
    }
};

GameSceneLoader& Loader()
{
    static GameSceneLoader s_Loader;
    return s_Loader;
}

ScenesManagment::SceneMap MapFromRegistry()
{
    ScenesManagment::SceneMap map;
    ScenesManagment::SceneElement menu{ScenesManagment::EScene::MainMenu, "MainMenu", false, {}};
    ScenesManagment::SceneElement game{ScenesManagment::EScene::Gamescene, "Gamescene", false, {}};
    for (const auto& entry : UI::PageRegistry::Entries()) {
        // The splash page is loaded by the launcher before the main menu.
        if (entry.Page == EPage::SplashPage) continue;
        if (entry.InMenu) menu.LoadedPages.push_back(entry.Page);
        if (entry.InGame) game.LoadedPages.push_back(entry.Page);
    }
    map.SceneList = {menu, game};
    return map;
}

void ApplyDisplay(const Fennick::SaveModule::ApplicationSettings& settings)
{
    engine::Application::SetTargetFrameRate(settings.FrameRateCap > 0 ? settings.FrameRateCap : -1);
    if (!engine::Display::IsOpen()) return;
    if (settings.FullScreen != engine::Screen::FullScreen()) engine::Display::SetFullscreen(settings.FullScreen);
    if (!settings.FullScreen && !engine::Display::IsOffscreen())
        engine::Display::SetWindowSize(settings.WindowWidth, settings.WindowHeight);
}

// Waits for the main menu, then imports the log and resumes it, once.
class ResumeAtStart : public engine::MonoBehaviour {
public:
    std::string Log;
    int KeepEvents = 0;
    int NewGameSeats = 0;
    int NewGameSeed = 0;
    NewGameExpansions Expansions;

protected:
    void Update() override
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        if (!pages || !pages->IsPageInStack(EPage::MainMenuPage)) return;
        // Tried once: a log or a record that cannot be used ends the program with its reason, not a retry a frame.
        engine::Object::Destroy(this);
        std::string error;
        const bool made = NewGameSeats > 0 ? CreateNewLocalGame(NewGameSeats, NewGameSeed, error, Expansions)
                                           : ImportSimulatorLog(Log, KeepEvents, error);
        if (made && ResumeLatestLocalGame()) return;
        if (made) error = "the game it made could not be opened";
        Orvo::Log::Error("Resume: " + error, Orvo::GameLogTags::CoreApplication);
        std::fprintf(stderr, "solwend: %s refused: %s\n", NewGameSeats > 0 ? "--new-game" : "--resume-log",
                     error.c_str());
        engine::Application::Quit(1);
    }
};

std::optional<std::string> s_AnalyticsAddress, s_AnalyticsKey;
bool s_ReportHits = false;

// The showcase through the web API of the settings (a cached showcase when it cannot be reached); pictures from the
// hosts of the setting only.
void ConfigureCrossPromotion()
{
    static auto parameters = std::make_shared<CorvaneNet::Network::NetworkParameters>();
    parameters->ApplyWebApiSettings();
    // Kept to the end of the process: requests may still answer while the application shuts down.
    static auto* gate = new CorvaneNet::Network::OAuthGate(parameters);
    std::vector<std::string> hosts;
    std::stringstream list(CorvaneNet::CrossPromo::CrossPromoCacheManager::Preferences::ImageHosts.Value());
    for (std::string host; std::getline(list, host, ';');)
        if (!host.empty()) hosts.push_back(host);
    // The distribution channel the online root reports.
    using CorvaneNet::Network::RestApi::Channel;
    Channel channel = Channel::corvane;
    for (int i = 0; i <= static_cast<int>(Channel::steam); ++i)
        if (std::string(ToString(static_cast<Channel>(i))) == CorvaneNet::Foundation::CoreApplication::kChannel)
            channel = static_cast<Channel>(i);
    CorvaneNet::CrossPromo::CrossPromoCacheManager::Configure(
        gate, channel,
        [] {
            std::string code = LocalizationInterface::Language().substr(0, 2);
            for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return code;
        },
        hosts);
}
std::string s_ResumeLog;
int s_ResumeKeepEvents = 0;
int s_NewGameSeats = 0;
int s_NewGameSeed = 0;
NewGameExpansions s_NewGameExpansions;

}  // namespace

void SetAnalyticsAddress(const std::optional<std::string>& address, const std::optional<std::string>& key)
{
    if (address) s_AnalyticsAddress = address;
    if (key) s_AnalyticsKey = key;
}

void SetReportHits(bool report) { s_ReportHits = report; }

void ResumeSimulatorLogAtStart(const std::string& log, int keepEvents)
{
    s_ResumeLog = log;
    s_ResumeKeepEvents = keepEvents;
}

void StartNewGameAtStart(int seats, int seed, const NewGameExpansions& expansions)
{
    s_NewGameSeats = seats;
    s_NewGameSeed = seed;
    s_NewGameExpansions = expansions;
}

void RegisterAll()
{
    UI::PageRegistry::Clear();
    // The text check knows a key shown for want of its text.
    engine::TextAudit::SetTextKeyTest([](const std::string& text) { return LocalizationInterface::WasMissing(text); });
    UI::RegisterCommonPages();
    UI::RegisterFrontendPages();
    UI::RegisterHudPages();
    UI::RegisterCardPages();
    UI::RegisterBoardPages();
    UI::RegisterHubPages();
    RegisterOnlineAlertView();
    UI::RegisterAchievementPages();
    UI::RegisterTutorialPages();
    UI::MainMenuPage::AskForTutorial = [] { UI::FirstTimeUserExperience::AskForTutorial(); };
    UI::MainMenuPage::IsAskingTutorial = [] { return UI::FirstTimeUserExperience::IsAskingTuto; };
    // The HUD's tutorial reminders ask the tutorial and the achievements.
    static Fennick::TutorialModule::TutorialReminderSource tutorialReminders;
    UI::TutorialReminders::SetSource(&tutorialReminders);
#if SOLWEND_DEVELOPER_TOOLS
    UI::RegisterDebugPages();
    UI::PageRegistry::Register(
        EPage::FreeCamPage, [](engine::Transform* parent) { return UI::FreeCamPage::Build(parent); }, false, true);
    // The free camera starts from the board's camera and the board's view follows it while it flies.
    UI::FreeCamPage::MainCamera = []() -> engine::Transform* {
        UI::HexagonalBoard* board = UI::HexagonalBoard::Current();
        UI::PerspectiveCameraController* camera = board ? board->CameraController() : nullptr;
        if (!camera) return nullptr;
        static engine::WeakRef<engine::Transform> s_Proxy;
        if (!s_Proxy.Get()) {
            engine::GameObject* proxy = engine::GameObject::Create("MainCamera");
            engine::Object::DontDestroyOnLoad(proxy);
            s_Proxy = engine::WeakRef<engine::Transform>(proxy->GetTransform());
        }
        const HexVector3& at = camera->CameraPosition();
        s_Proxy.Get()->SetPosition({at.x, at.y, at.z});
        return s_Proxy.Get();
    };
    UI::FreeCamPage::CameraMoved = [](engine::Vector3 position, float roll, float pitch, float yaw) {
        UI::HexagonalBoard* board = UI::HexagonalBoard::Current();
        if (UI::PerspectiveCameraController* camera = board ? board->CameraController() : nullptr) {
            camera->SetTarget({position.x, position.y, position.z});
            camera->SnapToTarget();
            camera->SetFreeLook(roll, pitch, yaw);
        }
    };
#endif
    // Both scenes say when the game server cannot be reached. The menus, whose online pages live on the
    // game-server link, go back to the main menu when the link drops; a game shows its link's state in its lag
    // feedback, rebuilds the link and plays on, its synchronizer taking the server's report afterwards (offline it
    // removes itself).
    engine::SceneManager::RegisterScene("MainMenu", [](engine::Scene) {
        engine::GameObject::Create("ServerConnectionFailedPopup")->AddComponent<UI::HUD_ServerConnectionFailedPopup>();
        engine::GameObject::Create("ChangeToMainMenuOnDisconnect")->AddComponent<UI::ChangeToMainMenuOnDisconnect>();
    });
    engine::SceneManager::RegisterScene("Gamescene", [](engine::Scene) {
        engine::GameObject::Create("ServerConnectionFailedPopup")->AddComponent<UI::HUD_ServerConnectionFailedPopup>();
        engine::GameObject::Create("OnlineGameSynchronizer")->AddComponent<OnlineGameSynchronizer>();
    });
    IGameSceneLoader::SetInstance(&Loader());
    WireLagFeedback();
    WirePlanetCamera();
}

namespace {

// The loading page's still: the last frame drawn again into one of two pictures in turn, so that a still on
// screen is never drawn into itself.
void InstallLoadingStill()
{
    UI::LoadingPage::CaptureFrame = []() -> std::shared_ptr<engine::Sprite> {
        engine::Renderer* renderer = engine::Display::IsOpen() ? engine::Display::GetRenderer() : nullptr;
        if (!renderer) return nullptr;
        static int s_Next = 0;
        const std::string id = "LoadingPage/Still" + std::to_string(s_Next);
        s_Next = 1 - s_Next;
        const int width = engine::Screen::Width(), height = engine::Screen::Height();
        if (!renderer->CreateRenderTarget(id, width, height) ||
            !renderer->RenderInto(id, engine::Display::LastDrawList()))
            return nullptr;
        return engine::Sprite::Make(id, {static_cast<float>(width), static_cast<float>(height)});
    };
    UI::LoadingPage::ReleaseFrame = [](const std::string& id) {
        if (engine::Display::IsOpen() && engine::Display::GetRenderer())
            engine::Display::GetRenderer()->UnloadSprite(id);
    };
}

// A screen-sized still is held only while the loading page shows it: the page stays made once hidden, and makes
// a new still each time it shows again.
void ReleaseLoadingStillsWhenHidden(UI::UIManager& pages)
{
    pages.OnPagePoped.Subscribe([](EPage page) {
        if (page != EPage::LoadingPage || !UI::LoadingPage::ReleaseFrame) return;
        for (const char* id : {"LoadingPage/Still0", "LoadingPage/Still1"}) UI::LoadingPage::ReleaseFrame(id);
    });
}

}  // namespace

engine::GameObject* BuildApplicationManager()
{
    engine::GameObject* root = engine::GameObject::Create("ApplicationManager");
    auto* manager = root->AddComponent<ApplicationManager>();
    manager->targetFrameRateMobile = 60;
    manager->GameManagerPrefab = [] {
        auto* games = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        games->StartNewGame = [](GameManager* manager) {
            Orvo::Log::Info("Game started", Orvo::GameLogTags::CoreApplication);
            if (!manager || !manager->Game()) return;
            // A tutorial game starts its tutorial first: it keeps the user's settings before the set-up changes them.
            QV_Game& game = *manager->Game();
            if (game.GameInfo && game.GameInfo->LocalGameSave && game.GameInfo->LocalGameSave->IsTutorial)
                if (auto* tutorials = Fennick::TutorialModule::QV_TutorialManager::Instance())
                    tutorials->StartTutorial(game);
            DebugInitGameCheats::StartCheatGame(game);
            if (auto* achievements = Fennick::AchievementModule::AchievementManager::Instance())
                achievements->AttachToGame(*manager->Game());
        };
    };
    manager->SaveGamesManagerPrefab = [] {
        engine::GameObject::Create("SaveGamesManager")->AddComponent<Fennick::SaveModule::SaveGameManager>();
    };
    manager->SaveGamesSoloManagerPrefab = [] {
        engine::GameObject::Create("SaveGamesSoloManager")->AddComponent<Fennick::SaveModule::SaveGamesSoloManager>();
    };
    manager->PushSplashPage = [] {
        if (UI::UIManager* pages = UI::UIManager::Instance()) pages->Push(EPage::SplashPage, false, nullptr);
    };
    manager->ApplyDisplay = ApplyDisplay;
    PlaceOnlineVersionChecker(*root);
    InstallLogExport();
    InstallLoadingStill();
    // A game whose saves fail goes on from the last good save; the player sees it once for each run of failures.
    Fennick::SaveModule::SaveGameManager::TellSaveFailed = [](const std::string&) {
        using CorvaneNet::UserInterface::ToasterController;
        ToasterController::InstantiateToaster("The game could not be saved",
                                              "The disk may be full. The game goes on from its last save and is "
                                              "saved again after the next move.",
                                              true, true, ToasterController::Anchor::TopCenter);
    };

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
    if (auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1.f;
    canvas->GetTransform()->SetParent(root->GetTransform(), false);
    auto* pages = canvas->GetGameObject()->AddComponent<UI::UIManager>();
    pages->UseRegisteredPages();
    ReleaseLoadingStillsWhenHidden(*pages);
    engine::UiFactory::CreateEventSystem()->GetTransform()->SetParent(root->GetTransform(), false);

    engine::GameObject* scenesObject = engine::GameObject::Create("ScenesManager", root->GetTransform());
    scenesObject->AddComponent<ScenesManagment::SceneManager>()->Map = MapFromRegistry();

    // A new offline game gives the local human seat the colour the user prefers (the pool's first with a random
    // preference), and the others the rest of the pool in turn. An online game keeps the colour bank's order,
    // the same on every client.
    SeatColours::Deal = [](int seats) -> std::vector<int> {
        GameManager* games = GameManager::Instance();
        QV_Game* game = games ? games->Game() : nullptr;
        // An online table carries the server's configuration (its own online flag stays off: see GameTables).
        if (!game || !game->GameInfo || IsOnlineTable(*game)) return {};
        const auto data = Fennick::SaveModule::UserGameData::LoadLocal();
        return SeatColours::DealFor(*game->GameInfo, seats,
                                    data ? data->GetPreferredColor() : Fennick::SaveModule::EPlayerColor::None);
    };
    UI::QV_GenericPopup::DoDisableConfirmDialogs = [] {
        auto* app = ApplicationManager::Instance();
        return app && app->Configuration() && app->Configuration()->Settings.DoDisableConfirmDialogs;
    };
    UI::QV_GenericPopup::DoDisableWarningDialogs = [] {
        auto* app = ApplicationManager::Instance();
        return app && app->Configuration() && app->Configuration()->Settings.DoDisableWarningDialogs;
    };
    UI::MainMenuPage::ResumeLatestGame = [] { return ResumeLatestLocalGame(); };
    UI::MainMenuPage::RuntimeConfiguration = [] { return AppStartup::BuildRuntimeConfig(); };
    UI::MainMenuPage::HasGameToResume = [] { return LatestLocalGame() != nullptr; };
    UI::GameLauncher::PlayOfflineTable = [](std::unique_ptr<QV_GameInfo> table) {
        return PlayOfflineTable(std::move(table));
    };
    UI::GameLauncher::ResumeLocalGame = [](std::shared_ptr<Fennick::SaveModule::LocalGameSave> save) {
        return ResumeLocalGame(std::move(save));
    };
    if (!s_ResumeLog.empty() || s_NewGameSeats > 0) {
        auto* resume = engine::GameObject::Create("ResumeAtStart", root->GetTransform())->AddComponent<ResumeAtStart>();
        resume->Log = s_ResumeLog;
        resume->KeepEvents = s_ResumeKeepEvents;
        resume->NewGameSeats = s_NewGameSeats;
        resume->NewGameSeed = s_NewGameSeed;
        resume->Expansions = s_NewGameExpansions;
    }
    // The one game-server session of the program: the hub, the online menus and the game's bridge use it.
    BuildProgramOnline(root->GetTransform());
    // The developer's report of what each click or tap lands on, canvas by canvas.
    if (s_ReportHits)
        engine::GameObject::Create("UISnitchManager", root->GetTransform())
            ->AddComponent<Fennick::Edition::UI::UISnitchManager>();
    UI::PresenterBridge::SkipAnimationSetting = [](bool isOpponent) {
        auto* app = ApplicationManager::Instance();
        return app && app->Configuration() && app->Configuration()->Settings.ShouldSkipAnimation(isOpponent);
    };
    return root;
}

// The "InputManager" object with its variant; its touch-ups reach tile placement.
template <typename MANAGER>
void BuildInputManager(engine::Transform* parent)
{
    auto* manager = engine::GameObject::Create("InputManager", parent)->AddComponent<MANAGER>();
    Fennick::InputModule::BoardTouchRelay::Install(*manager);
}

namespace {
// The pool switches follow their stored settings once the first scene has loaded.
void ApplyPoolSettingsOnFirstSceneLoad()
{
    static engine::EventToken s_Token = 0;
    if (s_Token != 0) return;
    s_Token = engine::SceneManager::SceneLoaded().Subscribe([](engine::Scene, engine::LoadSceneMode) {
        engine::SceneManager::SceneLoaded().Unsubscribe(s_Token);
        s_Token = 0;
        Orvo::PoolManager::Initialize();
    });
}
}  // namespace

void BuildBootScene(engine::Scene)
{
    // A run of the program starts here: its main menu has not been shown yet and no tutorial offer is open.
    UI::MainMenuPage::HasBeenShown = false;
    UI::FirstTimeUserExperience::IsAskingTuto = false;
    engine::GameObject* managers = engine::GameObject::Create("Application");
    managers->AddComponent<Orvo::UpdateManager>();
    managers->AddComponent("Orvo.Log");
    // The time manager lives with the application: the scene loader, the game manager and the animated values'
    // timeouts ask it.
    managers->AddComponent<Orvo::TimeManager>();
    engine::Object::DontDestroyOnLoad(managers);
    // Dates (chat, game creation) are written in the interface language.
    QVD::TimeUtility::SetLanguageSource([] { return LocalizationInterface::Language(); });
    ApplyPoolSettingsOnFirstSceneLoad();
    // Every program shortcut may be held off by a disabler (a tutorial step, a pop-up).
    auto* shortcuts = managers->AddComponent<ShortcutDisablerManager>();
    shortcuts->ShortcutList = ProgramShortcuts::List();
    shortcuts->Rebuild();

    // Analytics: the debug log in Development builds; sending only with the player's consent.
    if (Fennick::RuntimeConfig::configurationType == Fennick::RuntimeConfig::ConfigurationType::Development) {
        Fennick::RuntimeConfig::DebugToolsParameters tools;
        tools.enableAnalytics = true;
        CorvaneNet::Analytics::AnalyticsManager::DebugToolsParameters() = tools;
    }
    ConfigureCrossPromotion();
    CorvaneNet::Analytics::AnalyticsRoot::Create(
        CorvaneNet::Analytics::AnalyticsHttpsService::ResolveSettings(s_AnalyticsAddress, s_AnalyticsKey), [] {
            auto* app = ApplicationManager::Instance();
            return app && app->Configuration() && app->Configuration()->Settings.AnalyticsConsent;
        });

    // The desktop's platform: the local user list and its facades.
    engine::GameObject* platform = engine::GameObject::Create("PlatformLoader");
    platform->SetActive(false);
    auto* loader = platform->AddComponent<Orvo::PlatformLoader>();
    loader->m_platformConfig[Orvo::PlatformLoader::PlatformType::STANDALONE] = Orvo::LocalPlatform::Build;
    loader->m_loadAtAwake = true;
    platform->SetActive(true);

    engine::GameObject* launcherObject = engine::GameObject::Create("AppLauncher");
    auto* launcher = launcherObject->AddComponent<Fennick::App::AppLauncher>();
    launcher->ApplicationManagerPrefab = BuildApplicationManager;
    launcher->InitialPage = engine::GameObject::Create("InitialPage");

    auto save = std::make_shared<Fennick::App::SaveModule>();
    save->SingletonInstance = [](engine::Transform* parent) {
        engine::GameObject::Create("SaveManager", parent)->AddComponent<Fennick::SaveModule::SaveManager>();
    };
    auto localization = std::make_shared<Fennick::App::LocalizationModule>();
    auto audio = std::make_shared<Fennick::App::AudioModule>();
    auto input = std::make_shared<Fennick::App::InputModule>();
    input->UseCombinedMouseTouchInputManager = true;
    input->SingletonInstance = BuildInputManager<Fennick::InputModule::MouseAndTouchInputManager>;
    input->TouchInputManager = BuildInputManager<Fennick::InputModule::TouchInputManager>;
    input->MouseInputManager = BuildInputManager<Fennick::InputModule::MouseInputManager>;
    auto corvane = std::make_shared<Fennick::App::CorvaneModule>();
    corvane->CorvaneManagerPrefab = [](engine::Transform* parent) {
        // The desktop build attaches no store component: it runs on the local platform.
        // Built inactive: the root wakes with its whole template beside it.
        auto* root = engine::GameObject::Create("CorvaneManager", parent);
        root->SetActive(false);
        root->AddComponent<CorvaneNet::Store::PlatformManager>();
        auto* core = root->AddComponent<CorvaneNet::Foundation::CoreApplication>();
        root->AddComponent<CorvaneNet::Foundation::SceneTransitionManager>();
        AddCommunityHubLauncher(root);
        AddLifecycleDelegate(root);
        ConfigureOnlineRoot(*core);
        root->SetActive(true);
    };
    auto cards = std::make_shared<Fennick::App::CardsModule>();
    cards->SingletonInstance = CardsTemplate::Build;
    auto achievements = std::make_shared<Fennick::App::AchievementModule>();
    auto tutorial = std::make_shared<Fennick::App::TutorialModule>();
    auto debug = std::make_shared<Fennick::App::DebugModule>();
    auto version = std::make_shared<Fennick::App::VersionModule>();
    version->SingletonInstance = [](engine::Transform* parent) {
        engine::GameObject::Create("VersionManager", parent)->AddComponent<Fennick::VersionModule::VersionManager>();
    };
    launcher->Config.Modules = {save,  localization, corvane,      input,    audio,
                                cards, version,      achievements, tutorial, debug};
    for (const auto& module : launcher->Config.Modules) launcher->Config.ModuleNames.push_back(module->TypeName);
}

}  // namespace AppStartup
