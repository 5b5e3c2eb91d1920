// The program's own pages with an online side attached, against the loopback game server: from the main menu's
// online button to the online menu, a public game created on the creation page and listed in another client's
// lobby, and the other client's join seated on the creator's page. And the program's own session: signed in with
// the hub's sign-in pop-up against the loopback web API, it opens the TLS game-server session with the account.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <SDL.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/ApplicationAnalyticsContext.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "foundation/Format.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/OnlineSide.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/UserAgent.h"
#include "online/services/WebChecker.h"
#include "support/HttpsPeer.h"
#include "support/OffscreenPictures.h"
#include "support/PeerGameServer.h"
#include "support/SamplePictures.h"
#include "support/ScopedHook.h"
#include "support/WebServicePeer.h"
#include "ui/hub/SSOManager.h"
#include "ui/hub/ValidatedAccountPopUp.h"
#include "main/Startup.h"
#if SOLWEND_DEVELOPER_TOOLS
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "extras/cheats/DebugPage.h"
#include "extras/debug/DebugNetworkCheats.h"
#endif
#include "online/server/ChatWorkflow.h"
#include "online/server/CorvaneManager.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"
#include "online/server/SignedInClient.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/SignInFlow.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/InvitePopupPage.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/frontend/PreferredColorPage.h"
#include "ui/frontend/ResumeGamesPage.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "saves/UserGameData.h"
#include "app/RestAPIHandler.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/kit/ToasterController.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "app/CoreApplication.h"
#include "ui/hub/InGameChatPage.h"
#include "flow/QV_Player.h"
#include "ui/common/HudGame.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_PlayerTabs.h"
#include "engine/render/UiDriver.h"
#include "model/QV_CardDataSet.h"
#include "actions/PlayerAction.h"
#include "ui/cards/CorporationSelectionPopup.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/hud/HUD_Callout.h"
#include "ui/hud/LoggerController.h"
#include "model/OnlineSynchronizationService.h"
#include "online/protocol/Envelope.h"
#include "online/services/PushNotificationManager.h"
#include "online/server/SolwendApplicationDelegate.h"
#include "online/services/LocalizedText.h"
#include "support/PumpUntil.h"
#include "tests/main/ProgramBoot.h"
#include "main/HubWiring.h"
#include "engine/ui/Layout.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/HubContentPages.h"

namespace {

namespace fs = std::filesystem;
using namespace CorvaneNet::Network::ScalableServer;

// One client as the program would hold it: the link, its workflows, the online manager with its bridge and the
// online game creation.
struct Session {
    SolwendTest::Client Link;
    std::unique_ptr<GameWorkflow> Games;
    std::unique_ptr<LobbyWorkflow> Lobby;
    std::unique_ptr<Fennick::CorvaneModule::CorvaneManager> Manager;
    std::unique_ptr<OnlineGameCreation> Creation;

    Session(SolwendTest::GameServerPeer& peer, const std::string& login) : Link(peer)
    {
        Link.Host.Login = login;
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        Lobby = std::make_unique<LobbyWorkflow>(Link.Connection(), Link.Authentication());
        Manager = std::make_unique<Fennick::CorvaneModule::CorvaneManager>(Link.Manager, Link.Host, *Games);
        GameManager* games = GameManager::Instance();
        Creation = std::make_unique<OnlineGameCreation>(*Lobby, *Games, Manager->GetServerConnectionHandler(),
                                                        games && games->DataSet ? games->DataSet.get() : nullptr);
    }
    ~Session()
    {
        Creation.reset();
        Manager.reset();
        Lobby.reset();
        Games.reset();
    }
    AppStartup::OnlineSide Side() { return {&Link.Connection(), Lobby.get(), Manager.get(), Creation.get()}; }
};

// A client that creates games with invited friends, as the program's session would.
using Inviter = SolwendTest::SignedInClient;

class OnlineMenusTest : public ::testing::Test {
protected:
    // The menus' online parts are under test: the first-run prompts stay off the main menu.
    ScopedHook<bool> noStartupPrompts{UI::MainMenuPage::OffersStartupPopups, false};

    void SetUp() override
    {
        dataDir = fs::temp_directory_path() / ("solwend-online-menus-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        // The program's own session reads its web API and game server from the environment.
        web.WithTokenEndpoint([](SolwendTest::HttpsPeer::TokenEndpoint& t) {
            t.Users = {{"AdaLove", "correct horse"}};
        });
        peer.ServeGames();
        ::setenv("SOLWEND_WEB_API", web.BaseUrl().c_str(), 1);
        ::setenv("SOLWEND_WEB_API_KEY", web.PublicKeyHex().c_str(), 1);
        ::setenv("SOLWEND_WEB_API_CLIENT_SECRET", "client-secret-value", 1);
        ::setenv("SOLWEND_GAME_SERVER", ("127.0.0.1:" + std::to_string(peer.Port())).c_str(), 1);
        ::setenv("SOLWEND_GAME_SERVER_KEY", GameServerKey().c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        driver = BootProgramHeadless();
        for (int frame = 0; frame < 900 && !InStack(EPage::MainMenuPage); ++frame) driver->Step();
    }
    void TearDown() override
    {
        AppStartup::DetachOnlineSide();
        Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(nullptr);
        inviter.reset();
        ada.reset();
        bob.reset();
        UI::PresenterBridge::Uninstall();
        UI::PlayerProfilePage::RankInfo.reset();
        engine::TweenManager::KillAll();
        driver.reset();
        engine::AudioController::Shutdown();
        engine::Input::Reset();
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        for (const char* name : {"SOLWEND_DATA_DIR", "SOLWEND_WEB_API", "SOLWEND_WEB_API_KEY",
                                 "SOLWEND_WEB_API_CLIENT_SECRET", "SOLWEND_GAME_SERVER", "SOLWEND_GAME_SERVER_KEY"})
            ::unsetenv(name);
        fs::remove_all(dataDir);
    }
    // The key the program pins for the game server.
    virtual std::string GameServerKey() const { return peer.PublicKeyHex(); }
    // The program's online services once start-up has made them; null when it never does.
    CorvaneNet::UserInterface::HubOnlineServices* ProgramServices()
    {
        if (!Pump([] {
                return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services();
            }))
            return nullptr;
        return AppStartup::ProgramOnline::Instance()->Services();
    }
    // Signs the peer's account in through the hub's sign-in pop-up, once it is up.
    bool SignIn()
    {
        using CorvaneNet::UserInterface::SSO::SSOManager;
        if (!Pump([] { return SSOManager::Current() != nullptr; })) return false;
        SSOManager* sso = SSOManager::Current();
        sso->DoYouHaveAnAccountPanel_Yes();
        sso->loginPanel->_ui.inputField->SetText("AdaLove");
        sso->LoginPanel_Yes();
        if (!Pump([&] { return sso->VisiblePanel() == sso->passwordPanel.Get(); })) return false;
        sso->passwordPanel->_ui.inputField->SetText("correct horse");
        sso->PasswordPanel_Yes();
        return true;
    }
    static bool InStack(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages && pages->IsPageInStack(page);
    }
    template <typename T>
    static T* Page(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages ? dynamic_cast<T*>(pages->GetPage(page)) : nullptr;
    }
    // Frames and both clients' queues and managers, until the condition holds.
    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(8))
    {
        const auto step = [this] {
            for (Session* s : {ada.get(), bob.get()}) {
                if (!s) continue;
                s->Link.Events.Update();
                s->Manager->Update();
            }
            if (inviter) {
                inviter->Link.Events.Update();
            }
            driver->Step();
        };
        step();
        return PumpUntil(condition, step, timeout);
    }
    bool EnterLobby(Session& s)
    {
        if (!Pump([&] { return s.Link.Authenticated(); })) return false;
        bool entered = false;
        s.Lobby->EnterLobby([&](LobbyWorkflow::Error error) { entered = !error; });
        return Pump([&] { return entered; });
    }
    // Signed in from the main menu's online button, the user has a two-seat game that starts on the server once
    // bob takes its second seat; the program stays at the menus.
    void StartUsersGame(const std::string& name, std::int64_t& id)
    {
        ScopedHook<std::function<bool(std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&)>> play{
            UI::GameLauncher::PlayOnlineGame,
            [](std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&) { return true; }};
        auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(Pump(
            [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
        auto* services = AppStartup::ProgramOnline::Instance()->Services();
        menu->m_OnlineButton->Press();
        ASSERT_TRUE(SignIn());
        ASSERT_TRUE(Pump(
            [&] { return InStack(EPage::OnlinePage) && services->Lobby().GetLobbyState() == LobbyState::InLobby; }));
        peer.WithServer([](SolwendTest::PeerGameServer& server) { server.SetAutoStart(true); });
        bob = std::make_unique<Session>(peer, "bob");
        bob->Link.Connection().Connect();
        ASSERT_TRUE(EnterLobby(*bob));
        GameSetup setup;
        setup.Players = 2;
        setup.Name = name;
        if (const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber())
            setup.Version = version->GetVersionShortStr();
        std::optional<GameCreationResult> created, joined;
        services->Creation().CreateGame(setup, [&](const GameCreationResult& result) { created = result; });
        ASSERT_TRUE(Pump([&] { return created.has_value(); }));
        ASSERT_TRUE(created->Ok) << created->Error;
        id = created->GameId;
        bob->Creation->JoinGame(id, "", [&](const GameCreationResult& result) { joined = result; });
        ASSERT_TRUE(Pump([&] { return joined.has_value(); }));
        ASSERT_TRUE(joined->Ok) << joined->Error;
        bool started = false;
        ASSERT_TRUE(Pump([&] {
            peer.WithServer([&](SolwendTest::PeerGameServer& server) {
                started = server.Games().at(id).Status == com::quillory::async::IN_PROGRESS;
            });
            return started;
        }));
        // The user's client takes the start while the online menu shows; taken later at the main menu, the start
        // would load the game there.
        ASSERT_TRUE(Pump([&] {
            return services->Creation().LastStarted() && services->Creation().LastStarted()->Details.game_id() == id;
        }));
        ASSERT_EQ(GameManager::Instance()->Game(), nullptr) << "no game was loaded";
    }
    static void BackToTheMainMenu()
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        pages->PopAllPages({EPage::BackgroundPage});
        pages->Push(EPage::MainMenuPage);
    }
    // From the main menu's resume button to the resume page's online tab, where the game is listed.
    void OpenOnlineResumeEntry(std::int64_t id, UI::ResumeGamesPage*& resume, UI::ResumeGamePageGameInfo*& entry)
    {
        auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(Pump([&] { return menu->m_ResumeButton->IsInteractable(); }));
        menu->m_ResumeButton->Press();
        ASSERT_TRUE(Pump([] { return InStack(EPage::ResumeGamesPage); }));
        resume = Page<UI::ResumeGamesPage>(EPage::ResumeGamesPage);
        ASSERT_NE(resume, nullptr);
        resume->OnlineGameBtn->Press();
        const auto listed = [&] {
            for (auto* e : resume->m_GameInfos)
                if (!e->IsLocalGame() && e->m_StatusReport && e->m_StatusReport->gameId == id) return e;
            return static_cast<UI::ResumeGamePageGameInfo*>(nullptr);
        };
        ASSERT_TRUE(Pump([&] { return listed() != nullptr; })) << resume->OnlineEntryCount() << " online games listed";
        entry = listed();
    }
    // A started game of the user's (gameId), its entry on the resume page's online tab (resume, entry).
    void OpenUsersGameEntry(const std::string& name)
    {
        ASSERT_NO_FATAL_FAILURE(StartUsersGame(name, gameId));
        BackToTheMainMenu();
        ASSERT_NO_FATAL_FAILURE(OpenOnlineResumeEntry(gameId, resume, entry));
    }
    void ExpectOnlineGameLoaded(std::int64_t id)
    {
        ASSERT_TRUE(Pump([] { return GameManager::Instance()->Game() != nullptr; }))
            << "the game scene loads the online game";
        EXPECT_EQ(GameManager::Instance()->Game()->GetGameID(), id);
    }
    static engine::Button* ButtonNamed(engine::Component* root, const std::string& name)
    {
        std::vector<engine::Button*> buttons;
        root->GetGameObject()->GetComponentsInChildren<engine::Button>(buttons, true);
        for (engine::Button* b : buttons)
            if (b->GetGameObject()->GetName() == name) return b;
        return nullptr;
    }

    fs::path dataDir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    SolwendTest::HttpsPeer web;
    SolwendTest::WebServicePeer accounts{web};
    SolwendTest::GameServerPeer peer;
    std::unique_ptr<Session> ada, bob;
    std::unique_ptr<Inviter> inviter;
    std::int64_t gameId = 0;
    UI::ResumeGamesPage* resume = nullptr;
    UI::ResumeGamePageGameInfo* entry = nullptr;
};

TEST_F(OnlineMenusTest, TheOnlineButtonLeadsToACreatedGameThatAnotherClientSeesAndJoins)
{
    ASSERT_TRUE(InStack(EPage::MainMenuPage));
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    // Without an online side the button only says there is no connection.
    AppStartup::DetachOnlineSide();
    menu->m_OnlineButton->Press();
    driver->Step(2);
    EXPECT_FALSE(InStack(EPage::OnlinePage));
    ASSERT_TRUE(InStack(EPage::GenericPopup));
    UI::UIManager::Instance()->Pop(EPage::GenericPopup);

    ada = std::make_unique<Session>(peer, "ada");
    bob = std::make_unique<Session>(peer, "bob");
    // These sessions are not signed in through the account gate: its validated-account check (tested below) passes.
    ScopedHook<std::function<void(std::function<void(bool)>, int)>> validated{
        UI::SignInFlow::CheckValidatedAccount, [](std::function<void(bool)> done, int) { done(true); }};
    ASSERT_FALSE(AppStartup::AttachOnlineSide({}));
    ASSERT_TRUE(AppStartup::AttachOnlineSide(ada->Side()));
    Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(&ada->Manager->GetServerConnectionHandler());
    ada->Link.Connection().Connect();
    bob->Link.Connection().Connect();
    ASSERT_TRUE(EnterLobby(*ada));
    ASSERT_TRUE(EnterLobby(*bob));
    // Nor through the program's hub, whose gates read the program's own session: Ada's manager signs in through a
    // gate that reads her link.
    ada->Manager->LinkCommunityHub([this](bool, std::function<void()> ok, std::function<void()> ko) {
        if (ada->Link.Authenticated()) ok();
        else ko();
    });

    // Signed in: the online button logs in to the game server and opens the online menu.
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    auto* online = Page<UI::OnlineGamePage>(EPage::OnlinePage);
    ASSERT_NE(online, nullptr);
    ButtonNamed(online, "CreatePublicButton")->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::GameCreationPageOnline); }));
    auto* page = Page<UI::GameCreationPage>(EPage::GameCreationPageOnline);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_Players.size(), 1u);
    EXPECT_EQ(page->m_Players[0]->PlayerName->GetText(), "ada");
    page->AddPlayerObj->Press();
    driver->Step();
    page->CreateButton->Press();
    ASSERT_TRUE(Pump([&] { return page->OnlineGameId().has_value(); })) << page->LastError().value_or("");
    const std::int64_t id = *page->OnlineGameId();

    // Bob's lobby lists the game; his join takes the waiting seat on Ada's page.
    ASSERT_TRUE(Pump([&] { return bob->Lobby->Games().size() == 1 && bob->Lobby->Games()[0].game_id() == id; }));
    std::optional<GameCreationResult> joined;
    bob->Creation->JoinGame(id, "", [&](const GameCreationResult& result) { joined = result; });
    ASSERT_TRUE(Pump([&] { return joined.has_value() && page->WaitingRows() == 0; }));
    EXPECT_TRUE(joined->Ok) << joined->Error;
    EXPECT_EQ(page->m_Players[1]->PlayerName->GetText(), "bob");
}

TEST_F(OnlineMenusTest, TheProgramSignsInWithTheAccountAndEveryOnlinePartUsesItsOneSession)
{
    ASSERT_TRUE(InStack(EPage::MainMenuPage));
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    // One session: the hub's services, the menus and the game's bridge.
    EXPECT_EQ(CorvaneNet::UserInterface::HubOnlineServices::Current(), services);
    EXPECT_EQ(UI::GameLauncher::OnlineManager, &services->Manager());
    EXPECT_EQ(UI::GameLauncher::OnlineHandler, &services->Handler());
    EXPECT_EQ(UI::GameLauncher::OnlineLobby, &services->Lobby());
    EXPECT_EQ(UI::GameLauncher::OnlineCreation, &services->Creation());
    EXPECT_EQ(services->Parameters().HostPort(), peer.Port()) << "the game server of the environment";
    // The online layer's texts: its root's localization manager, which every localized text reads, with the
    // documents shipped in the online content; a text of the hub shows the document's words.
    using CorvaneNet::Foundation::Localization::LocalizedText;
    EXPECT_EQ(LocalizedText::GetManager(), &services->Localization());
    EXPECT_TRUE(services->Localization().IsReady());
    EXPECT_EQ(services->Localization().GetLocalizedText("Hub.Leaderboard.Title"), "Leaderboard");
    // The online layer's own texts shown without a component: the lobby's player count, the chat's quick messages,
    // the service's error format and the password reset's outcome are in its documents.
    for (const char* key :
         {"ServerStatisticsDisplay.PlayersInLobby.Single", "ServerStatisticsDisplay.PlayersInLobby.Plural",
          "Hub.Chat.Premade.Hello.Short", "Standard.Error.MessageFormat", "CommunityHub.UserAccount.EmailSent"})
        EXPECT_TRUE(services->Localization().HasTranslationInCurrentLanguage(key)) << key;
    {
        engine::GameObject* shown = engine::GameObject::Create("LocalizedTitle");
        engine::Text* text = shown->AddComponent<engine::Text>();
        shown->AddComponent<LocalizedText>()->SetKey("Hub.Leaderboard.Title");
        EXPECT_EQ(text->GetText(), "Leaderboard");
        engine::Object::DestroyImmediate(shown);
    }

    // Signed out: the online button opens the sign-in pop-up; the account signs in with its password.
    menu->m_OnlineButton->Press();
    using CorvaneNet::UserInterface::SSO::SSOManager;
    ASSERT_TRUE(Pump([] { return SSOManager::Current() != nullptr; }));
    SSOManager* sso = SSOManager::Current();
    sso->DoYouHaveAnAccountPanel_Yes();
    sso->loginPanel->_ui.inputField->SetText("AdaLove");
    sso->LoginPanel_Yes();
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->passwordPanel.Get(); }));
    sso->passwordPanel->_ui.inputField->SetText("correct horse");
    sso->PasswordPanel_Yes();

    // The game server is reached over TLS with the account, and the online menu opens.
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    EXPECT_TRUE(services->Manager().IsAuthenticated());
    std::int32_t seen = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { seen = server.WwwIdOf("AdaLove"); });
    EXPECT_NE(seen, 0) << "the peer signed the account in by its login name";
    ASSERT_TRUE(services->Handler().ConnectedPlayer());
    EXPECT_EQ(services->Handler().ConnectedPlayer()->w_w_w_id, seen);
    std::size_t tokens = 0;
    web.WithTokenEndpoint([&](SolwendTest::HttpsPeer::TokenEndpoint& t) { tokens = t.IssuedTokens.size(); });
    EXPECT_GT(tokens, 0u) << "signed in through the web API";
}

#if SOLWEND_DEVELOPER_TOOLS
TEST_F(OnlineMenusTest, TheDeveloperPagesNetworkCommandBreaksTheProgramsLinkAndTheLinkComesBackEachTime)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    const int connections = peer.ConnectionCount();

    // The page shown at start-up, its Network category, the command's form filled and run.
    UI::DebugPage* page = UI::DebugPage::First();
    ASSERT_NE(page, nullptr) << "the developer page is there from the start";
    page->OnDebugButtonTriggered();
    page->ChangeCategory(page->m_CurrentCategory, static_cast<int>(Fennick::DebugModule::EDebugCategory::Network));
    UI::DebugElement* simulate = nullptr;
    for (UI::DebugElement* element : page->m_DebugElements[Fennick::DebugModule::EDebugCategory::Network])
        if (element->Attribute->Title == "Simulate Rapid Disconnection and Reconnection") simulate = element;
    ASSERT_NE(simulate, nullptr);
    ASSERT_EQ(simulate->Inputs.size(), 2u);
    engine::Button* run =
        simulate->GetGameObject()->GetTransform()->Find("Run")->GetGameObject()->GetComponent<engine::Button>();
    // A run of no executions ends at once and leaves the command free for the next run.
    simulate->Inputs[0]->SetText("0.1");
    simulate->Inputs[1]->SetText("0");
    run->Press();
    EXPECT_FALSE(Fennick::DebugModule::DebugNetworkCheats::IsRunning());
    simulate->Inputs[0]->SetText("5.5");
    simulate->Inputs[1]->SetText("2");
    run->Press();
    EXPECT_TRUE(Fennick::DebugModule::DebugNetworkCheats::IsRunning());
    ASSERT_TRUE(Pump([&] { return peer.ConnectionCount() >= connections + 2; }, std::chrono::seconds(40)))
        << "two breaks, each followed by the link's own reconnection";
    ASSERT_TRUE(Pump([] { return !Fennick::DebugModule::DebugNetworkCheats::IsRunning(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(Pump([&] { return services->Manager().IsAuthenticated(); }, std::chrono::seconds(10)));
    page->OnDebugButtonTriggered();
}
#endif

TEST_F(OnlineMenusTest, AnOlderAccountWithAnUnvalidatedAddressIsAskedToValidateItBeforeGoingOnline)
{
    // The account joined three days ago and has not validated its address.
    accounts.With([](SolwendTest::WebServicePeer::State& s) {
        s.Accounts[s.Me].Validated = false;
        s.Accounts[s.Me].JoinDate = "2020-03-01T10:00:00Z";
    });
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());

    using CorvaneNet::UserInterface::SSO::ValidatedAccountPopUp;
    ASSERT_TRUE(Pump([] { return ValidatedAccountPopUp::Current() != nullptr; })) << "the validation pop-up";
    Pump([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(InStack(EPage::OnlinePage));
    EXPECT_FALSE(menu->buttonsEnabled);
    ValidatedAccountPopUp::Current()->OnCloseButtonClicked();
    ASSERT_TRUE(Pump([&] { return ValidatedAccountPopUp::Current() == nullptr && menu->buttonsEnabled; }));
    EXPECT_FALSE(InStack(EPage::OnlinePage)) << "closed: not online";
    EXPECT_FALSE(services->Manager().IsAuthenticated()) << "no game-server session was opened";

    // Once the address is validated, the online button goes online.
    accounts.With([](SolwendTest::WebServicePeer::State& s) { s.Accounts[s.Me].Validated = true; });
    bool updated = false;
    services->Gate().UpdateUserDetails([&] { updated = true; }, false);
    ASSERT_TRUE(Pump([&] { return updated; }));
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    EXPECT_EQ(ValidatedAccountPopUp::Current(), nullptr);
    EXPECT_TRUE(services->Manager().IsAuthenticated());
}

// The online menus live on the game-server link: when it drops the program goes back to the main menu, and the
// session lost is announced once; not over the account-validation pop-up, and not a second time while the first
// notice is still up.
TEST_F(OnlineMenusTest, ALostLinkBringsTheMainMenuBackAndItsNoticeStaysBehindTheValidationPopUpShownOnce)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([&] { return InStack(EPage::OnlinePage) && services->Manager().IsAuthenticated(); }));

    std::string notice = LocalizationInterface::GetLocalizedText("ErrorMsg/loginOut");
    if (notice.empty()) notice = "ErrorMsg/loginOut";
    std::atomic<int> notices{0};
    const engine::EventToken logToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            if (text.find("Show popup -> Title  : Message " + notice) != std::string::npos) ++notices;
        });
    const auto dropAndSignInAgain = [&] {
        peer.DropLinkOf("AdaLove");
        ASSERT_TRUE(Pump([&] { return !services->Manager().IsAuthenticated(); }));
        ASSERT_TRUE(Pump([&] { return services->Manager().IsAuthenticated(); }, std::chrono::seconds(20)));
    };

    // The account turns out unvalidated and the user is asked to validate it.
    accounts.With([](SolwendTest::WebServicePeer::State& s) {
        s.Accounts[s.Me].Validated = false;
        s.Accounts[s.Me].JoinDate = "2020-03-01T10:00:00Z";
    });
    bool updated = false;
    services->Gate().UpdateUserDetails([&] { updated = true; }, false);
    ASSERT_TRUE(Pump([&] { return updated; }));
    using CorvaneNet::UserInterface::SSO::ValidatedAccountPopUp;
    ValidatedAccountPopUp::CheckRequiredValidatedAccount([](bool) {}, 2);
    ASSERT_NE(ValidatedAccountPopUp::Current(), nullptr);
    ASSERT_NO_FATAL_FAILURE(dropAndSignInAgain());
    EXPECT_FALSE(InStack(EPage::OnlinePage));
    EXPECT_TRUE(InStack(EPage::MainMenuPage));
    EXPECT_EQ(notices, 0) << "no notice over the validation pop-up";
    EXPECT_FALSE(InStack(EPage::GenericPopup));

    ValidatedAccountPopUp::Current()->OnCloseButtonClicked();
    ASSERT_TRUE(Pump([] { return ValidatedAccountPopUp::Current() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(dropAndSignInAgain());
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(InStack(EPage::GenericPopup));
    ASSERT_NO_FATAL_FAILURE(dropAndSignInAgain());
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(logToken);
    EXPECT_EQ(notices, 1) << "the notice on screen is not stacked again";
}

// A game server whose key is not the one the program pins cannot be reached.
class OnlineMenusUnreachableServerTest : public OnlineMenusTest {
protected:
    std::string GameServerKey() const override { return std::string(peer.PublicKeyHex().size(), 'A'); }
};

// Each failed attempt to reach the game server shows the failure, one pop-up at a time: attempts failing while it
// is up add none, and once it is closed the next failure shows it again.
TEST_F(OnlineMenusUnreachableServerTest, AGameServerThatCannotBeReachedIsAnnouncedOnePopUpAtATime)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump(
        [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
    std::string failure = LocalizationInterface::GetLocalizedText("ErrorMsg/ServerConnectionFailed");
    if (failure.empty()) failure = "ErrorMsg/ServerConnectionFailed";
    std::atomic<int> shown{0};
    const engine::EventToken logToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            if (text.find("Show popup -> Title  : Message " + failure) != std::string::npos) ++shown;
        });
    const auto failureOnScreen = [&] {
        auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
        return InStack(EPage::GenericPopup) && popup && popup->Message && popup->Message->GetText() == failure;
    };
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump(failureOnScreen, std::chrono::seconds(20)));
    const int links = peer.ConnectionCount();
    ASSERT_TRUE(Pump([&] { return peer.ConnectionCount() >= links + 2; }, std::chrono::seconds(30)))
        << "the program keeps trying";
    EXPECT_EQ(shown, 1) << "failures while the pop-up is up add none";
    auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_TRUE(popup->DefaultYesButton && popup->DefaultYesButton->GetActiveSelf());
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(Pump([&] { return shown == 2; }, std::chrono::seconds(30))) << "the next failure shows it again";

    // A game's scene says it too.
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(Pump([&] { return !failureOnScreen(); }));
    engine::SceneManager::LoadScene("Gamescene");
    ASSERT_TRUE(Pump([&] { return shown == 3; }, std::chrono::seconds(30))) << "the game scene shows the failure";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Gamescene");
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(logToken);
    EXPECT_FALSE(AppStartup::ProgramOnline::Instance()->Services()->Manager().IsAuthenticated());
}

TEST_F(OnlineMenusTest, TheProfileButtonSignsInShowsTheProfileAndItsSignOutSignsTheAccountOut)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_ProfileButton, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    // The menu's sign-in is the hub's gate of a required private token.
    std::atomic<int> gateAnswers{0};
    const engine::EventToken logToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            if (text.find("InternetConnectionWithPrivateScopeTokenRequiredStatus success.") != std::string::npos)
                ++gateAnswers;
        });
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::PlayerProfilePage); }));
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(logToken);
    EXPECT_EQ(gateAnswers, 1);
    EXPECT_TRUE(menu->buttonsEnabled);
    auto* profile = Page<UI::PlayerProfilePage>(EPage::PlayerProfilePage);
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(InStack(EPage::OnlinePage)) << "the profile is not the online menu";

    // A flow still holding the menu's buttons when the account signs out: the log-out gives them back.
    menu->buttonsEnabled = false;
    profile->LogOutButton->Press();
    ASSERT_TRUE(Pump([] { return !InStack(EPage::PlayerProfilePage); }));
    EXPECT_FALSE(services->Gate().HasPrivateToken()) << "signed out";
    EXPECT_EQ(services->Gate().UserDetails(), nullptr);
    EXPECT_TRUE(menu->buttonsEnabled);
    // Signed out, the profile button asks for a sign-in again.
    using CorvaneNet::UserInterface::SSO::SSOManager;
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(Pump([] { return SSOManager::Current() != nullptr; }));
}

// The profile's account button opens the hub's account tab over the menus, unfolded, with the account's details
// (the join date in the short form of a neutral locale); the tab lays its details and actions out again when the
// window's proportions turn its area wide and back; its close button and leaving the profile take it away, and a
// log-out from it signs out and leaves the profile as the profile's own sign-out does.
TEST_F(OnlineMenusTest, TheProfileOpensTheHubsAccountTabWhichFollowsTheWindowAndClosesOrSignsOut)
{
    ASSERT_TRUE(engine::Display::OpenOffscreen(1280, 720));
    struct CloseDisplay {
        ~CloseDisplay() { engine::Display::Close(); }
    } closeDisplay;
    // A neutral locale writes the join date year-month-day.
    struct NeutralLocale {
        std::optional<std::string> saved;
        NeutralLocale()
        {
            if (const char* old = std::getenv("LC_ALL")) saved = old;
            ::setenv("LC_ALL", "C", 1);
        }
        ~NeutralLocale()
        {
            if (saved) ::setenv("LC_ALL", saved->c_str(), 1);
            else ::unsetenv("LC_ALL");
        }
    } neutral;
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::PlayerProfilePage); }));
    auto* profile = Page<UI::PlayerProfilePage>(EPage::PlayerProfilePage);
    ASSERT_NE(profile, nullptr);
    auto* delegate = AppStartup::SolwendApplicationDelegate::Instance();
    ASSERT_NE(delegate, nullptr);
    engine::UiDriver ui([this] { Pump([] { return true; }); });
    const auto clickOn = [&](engine::Component* widget) {
        auto* rect = widget ? dynamic_cast<engine::RectTransform*>(widget->GetTransform()) : nullptr;
        if (!rect || !widget->GetGameObject()->IsActiveInHierarchy()) return false;
        const bool clicked = ui.ClickAt(rect->GetScreenRect().center());
        ui.Wait(2);
        return clicked;
    };
    using CorvaneNet::UserInterface::CommunityHubLauncher;
    using CorvaneNet::UserInterface::UserAccountContentController;
    const auto hub = [] { return CommunityHubLauncher::Current()->GetCommunityHub(); };
    const auto tabShown = [&] {
        const auto pages = hub()->CommunityHubContents();
        return delegate->UserAccount() && std::find(pages.begin(), pages.end(), delegate->UserAccount()) != pages.end();
    };
    const auto openTab = [&]() -> UserAccountContentController* {
        if (!clickOn(profile->AccountDetailsButton)) return nullptr;
        UserAccountContentController* page = delegate->UserAccount() ? delegate->UserAccount()->Controller() : nullptr;
        if (!Pump([&] {
                page = delegate->UserAccount() ? delegate->UserAccount()->Controller() : nullptr;
                return page && page->GetState() == UserAccountContentController::State::ValidUserData;
            }))
            return nullptr;
        return page;
    };

    UserAccountContentController* page = openTab();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(tabShown());
    EXPECT_EQ(hub()->GetCommunityHubLayout()->SelectedContentInTabs(), delegate->UserAccount());
    EXPECT_FALSE(hub()->GetCommunityHubLayout()->IsCollapsed()) << "the hub unfolds on the tab";
    EXPECT_TRUE(page->content->IsActiveInHierarchy());
    EXPECT_EQ(page->loginNameLabel->GetText(), "AdaLove");
    EXPECT_EQ(page->userIdentifierLabel->GetText(), "# 1001");
    EXPECT_EQ(page->registeredLabel->GetText(), "2020-03-01");
    // A change of display mode makes the tab's page again: the page of the moment.
    const auto laidOut = [&](bool sideBySide) {
        page = delegate->UserAccount()->Controller();
        if (!page || !page->container) return false;
        engine::GameObject* container = page->container->GetGameObject();
        return container->IsActiveInHierarchy() &&
               (sideBySide ? container->GetComponent<engine::HorizontalLayoutGroup>() != nullptr
                           : container->GetComponent<engine::VerticalLayoutGroup>() != nullptr);
    };
    ASSERT_TRUE(Pump([&] { return laidOut(false); })) << "the hub's side panel stacks the columns";
    if (const auto shots = SolwendTest::ReviewFolder()) {
        SolwendTest::DrawFramePicture(*shots / "hub-account-tab.png");
        engine::Display::ResizeOffscreen(1920, 1080);
        Pump([] { return false; }, std::chrono::milliseconds(300));
        SolwendTest::DrawFramePicture(*shots / "hub-account-tab-1080.png");
    }
    engine::Display::ResizeOffscreen(1920, 600);
    EXPECT_TRUE(Pump([&] { return laidOut(true); })) << "a low window leaves the tab wide: side by side";
    engine::Display::ResizeOffscreen(1280, 720);
    EXPECT_TRUE(Pump([&] { return laidOut(false); }));

    ASSERT_TRUE(clickOn(page->closeButton.Get()));
    EXPECT_TRUE(Pump([&] { return !tabShown(); })) << "the close button takes the tab away";
    EXPECT_TRUE(InStack(EPage::PlayerProfilePage));

    page = openTab();
    ASSERT_NE(page, nullptr) << "the tab opens again";
    ASSERT_TRUE(clickOn(profile->BackButton));
    ASSERT_TRUE(Pump([] { return !InStack(EPage::PlayerProfilePage); }));
    EXPECT_TRUE(Pump([&] { return !tabShown(); })) << "the tab goes with the profile";

    menu->m_ProfileButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::PlayerProfilePage); })) << "still signed in";
    page = openTab();
    ASSERT_NE(page, nullptr);
    menu->buttonsEnabled = false;
    ASSERT_TRUE(clickOn(page->logoutButton.Get()));
    ASSERT_TRUE(Pump([] { return !InStack(EPage::PlayerProfilePage); })) << "signed out, the profile is left";
    EXPECT_FALSE(tabShown());
    EXPECT_FALSE(services->Gate().HasPrivateToken());
    EXPECT_TRUE(menu->buttonsEnabled);
}

// A sign-in after which the account's details cannot be read: the program says so in its one-button pop-up, and
// the sign-in still ends on the profile.
TEST_F(OnlineMenusTest, ASignInWhoseAccountDetailsCannotBeReadSaysSoInThePopUp)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump(
        [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
    accounts.Fault("GET", "/main/v1/user/me", 500, SolwendTest::WebServicePeer::Envelope(nullptr, 500));
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::GenericPopup); }));
    auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Message, nullptr);
    EXPECT_EQ(popup->Message->GetText(), "Unable to retrieve the UserDetails");
    EXPECT_EQ(AppStartup::ProgramOnline::Instance()->Services()->Gate().UserDetails(), nullptr);
}

// Signed in with no game data kept on the device, the program reads the user's entry from the web API by the
// account's id.
TEST_F(OnlineMenusTest, TheUsersGameDataIsReadByTheAccountsIdWhenNoneIsKeptLocally)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump(
        [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
    ASSERT_FALSE(Fennick::SaveModule::UserGameData::LoadLocal().has_value());
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(SignIn());
    const std::string byId = "/main/v1/user/1001/data/" + std::string(Fennick::SaveModule::RestAPIHandler::GameID);
    ASSERT_TRUE(Pump([&] { return web.CountRequests(byId) == 1; })) << "the entry is asked for by the account's id";
    EXPECT_EQ(web.CountRequests("/main/v1/user/me/data/" + std::string(Fennick::SaveModule::RestAPIHandler::GameID)),
              0u);
}

// The account's details, once signed in, start the download of the user's own avatar before any page shows it.
TEST_F(OnlineMenusTest, TheSignedInUsersAvatarIsFetchedWhenTheAccountsDetailsCome)
{
    ASSERT_TRUE(engine::Display::OpenOffscreen(320, 240));
    struct CloseDisplay {
        ~CloseDisplay() { engine::Display::Close(); }
    } closeDisplay;
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    services->Avatars().AvatarHost = web.BaseUrl();
    services->Avatars().AvatarHostPinnedKeys = {web.PublicKeyHex()};
    const std::string path = "/builtin/ada-at-the-lake.png";
    accounts.With([&](SolwendTest::WebServicePeer::State& s) {
        s.Accounts[s.Me].Avatar = "ada-at-the-lake.png";
        s.Files[path] = SolwendTest::SamplePng(6, 6, 200, 40, 40);
    });
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([&] { return services->Avatars().IsCached(web.BaseUrl() + path); }))
        << "the user's avatar was not fetched";
    EXPECT_EQ(web.CountRequests(path), 1u);
}

TEST_F(OnlineMenusTest, TheProfileAsksForAPasswordResetOnceAndShowsTheOutcomeInPlaceOfItsButton)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump(
        [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::PlayerProfilePage); }));
    auto* profile = Page<UI::PlayerProfilePage>(EPage::PlayerProfilePage);
    ASSERT_NE(profile, nullptr);
    const std::string path = "/main/v1/user/me/password";
    EXPECT_FALSE(profile->getMyPasswordResultLabel->GetGameObject()->GetActiveSelf());

    // A second press while the call runs asks nothing more.
    profile->getMyPasswordButton->Press();
    profile->getMyPasswordButton->Press();
    ASSERT_TRUE(Pump([&] { return profile->getMyPasswordResultLabel->GetGameObject()->GetActiveSelf(); }));
    EXPECT_EQ(web.CountRequests(path), 1u);
    auto& online = AppStartup::ProgramOnline::Instance()->Services()->Localization();
    EXPECT_EQ(profile->getMyPasswordResultLabel->GetText(),
              online.GetLocalizedText("CommunityHub.UserAccount.EmailSent"));
    EXPECT_FALSE(profile->getMyPasswordButton->GetGameObject()->GetActiveSelf()) << "the outcome replaces the button";

    // Shown again, the page offers the button; a refused call shows the service's status.
    UI::UIManager::Instance()->Pop(EPage::PlayerProfilePage);
    ASSERT_TRUE(Pump([] { return !InStack(EPage::PlayerProfilePage); }));
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::PlayerProfilePage); }));
    ASSERT_TRUE(profile->getMyPasswordButton->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(profile->getMyPasswordResultLabel->GetGameObject()->GetActiveSelf());
    accounts.With([](SolwendTest::WebServicePeer::State& s) { s.Accounts.erase(s.Me); });
    profile->getMyPasswordButton->Press();
    ASSERT_TRUE(Pump([&] { return profile->getMyPasswordResultLabel->GetGameObject()->GetActiveSelf(); }));
    EXPECT_EQ(web.CountRequests(path), 2u);
    EXPECT_EQ(profile->getMyPasswordResultLabel->GetText(),
              Orvo::Format(online.GetLocalizedText("Standard.Error.MessageFormat"), 404));
    EXPECT_TRUE(profile->getMyPasswordButton->IsInteractable());
}

TEST_F(OnlineMenusTest, TheProfileShowsTheConnectedPlayersAvatarAndKeepsTheNeutralDiscWhenItCannotBeHad)
{
    // The pictures are decoded by the renderer.
    ASSERT_TRUE(engine::Display::OpenOffscreen(320, 240));
    struct CloseDisplay {
        ~CloseDisplay() { engine::Display::Close(); }
    } closeDisplay;
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    services->Avatars().AvatarHost = web.BaseUrl();
    services->Avatars().AvatarHostPinnedKeys = {web.PublicKeyHex()};
    const std::string path = "/avatars/ada-on-the-ridge.png";
    com::quillory::Avatar record;
    record.set_location(web.BaseUrl() + path);
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { server.SetAvatar("AdaLove", record); });

    // Online, the game server gave the connected player the avatar record.
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    ASSERT_TRUE(services->Handler().ConnectedPlayer() && services->Handler().ConnectedPlayer()->avatar);
    Page<UI::OnlineGamePage>(EPage::OnlinePage)->BackButton->Press();
    ASSERT_TRUE(Pump([] { return !InStack(EPage::OnlinePage) && InStack(EPage::MainMenuPage); }));
    auto openProfile = [&]() -> UI::PlayerProfilePage* {
        menu->m_ProfileButton->Press();
        if (!Pump([] { return InStack(EPage::PlayerProfilePage); })) return nullptr;
        return Page<UI::PlayerProfilePage>(EPage::PlayerProfilePage);
    };

    // The host has no such picture yet: the page asks once and keeps its neutral disc.
    UI::PlayerProfilePage* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->m_AvatatImg, nullptr);
    EXPECT_EQ(profile->TxtPlayerName->GetText(), "AdaLove") << "the game server's name of the session's player";
    ASSERT_TRUE(Pump([&] { return web.CountRequests(path) == 1; }));
    Pump([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(profile->m_AvatatImg->sprite, nullptr);
    EXPECT_NE(profile->m_AvatatImg->color, engine::Color::White()) << "the neutral disc, not a blank white one";

    // Once the host serves it, the page shows the downloaded picture.
    accounts.With(
        [&](SolwendTest::WebServicePeer::State& s) { s.Files[path] = SolwendTest::SamplePng(12, 10, 200, 40, 40); });
    UI::UIManager::Instance()->Pop(EPage::PlayerProfilePage);
    ASSERT_TRUE(Pump([] { return !InStack(EPage::PlayerProfilePage); }));
    profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(Pump([&] { return profile->m_AvatatImg->sprite != nullptr; })) << "the avatar was not loaded";
    EXPECT_EQ(web.CountRequests(path), 2u);
    EXPECT_EQ(profile->m_AvatatImg->sprite->size.x, 12.f);
    EXPECT_EQ(profile->m_AvatatImg->sprite->size.y, 10.f);
    EXPECT_EQ(profile->m_AvatatImg->color, engine::Color::White());

    // The program's window is minimised: the application is paused, and so are the analytics contexts (gameplay
    // time stops). The pause keeps the picture; back from it the picture is asked of the host again, and a new one
    // shows. There is no window manager here to iconify a window, so the window system's messages of a minimise
    // and a restore are put on the real window's event queue, where the engine's own poll reads them.
    ASSERT_TRUE(services->Avatars().IsCached(web.BaseUrl() + path));
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_TRUE(engine::Display::OpenWindow("Solwend", 640, 360));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "with the online layer running the screen is kept from dimming";
    auto windowSays = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = engine::Display::GetWindowId();
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        driver->Step();
    };
    using CorvaneNet::Analytics::AnalyticsManager;
    using CorvaneNet::Analytics::ApplicationAnalyticsContext;
    ASSERT_TRUE(AnalyticsManager::IsInstanced());
    auto* application = AnalyticsManager::Instance()->GetContext<ApplicationAnalyticsContext>();
    ASSERT_NE(application, nullptr);
    EXPECT_FALSE(application->IsPaused());
    windowSays(SDL_WINDOWEVENT_FOCUS_LOST);
    windowSays(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(application->IsPaused());
    EXPECT_TRUE(services->Server().IsApplicationPaused()) << "the game-server link hears the pause too";
    EXPECT_TRUE(services->Avatars().IsCached(web.BaseUrl() + path));
    accounts.With(
        [&](SolwendTest::WebServicePeer::State& s) { s.Files[path] = SolwendTest::SamplePng(16, 8, 40, 200, 40); });
    windowSays(SDL_WINDOWEVENT_RESTORED);
    windowSays(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(services->Avatars().IsCached(web.BaseUrl() + path));
    EXPECT_FALSE(application->IsPaused());
    EXPECT_FALSE(services->Server().IsApplicationPaused());
    // Another window takes the keyboard focus, then gives it back: a pause and a resume of their own.
    windowSays(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(application->IsPaused());
    windowSays(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(application->IsPaused());
    UI::UIManager::Instance()->Pop(EPage::PlayerProfilePage);
    ASSERT_TRUE(Pump([] { return !InStack(EPage::PlayerProfilePage); }));
    profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(Pump([&] { return profile->m_AvatatImg->sprite && profile->m_AvatatImg->sprite->size.x == 16.f; }))
        << "the new picture was not loaded";
    EXPECT_EQ(web.CountRequests(path), 3u);
}

}  // namespace

namespace {

TEST_F(OnlineMenusTest, AFriendsInvitationIsAcceptedFromItsPopUpAndTheStartedGameIsJoined)
{
    // The game scene the program would load: the id of the game started.
    std::optional<std::int64_t> started;
    ScopedHook<std::function<bool(std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&)>> play{
        UI::GameLauncher::PlayOnlineGame, [&](std::int64_t id, const Fennick::CorvaneModule::GameConfigurationData&) {
            started = id;
            return true;
        }};
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(
        Pump([&] { return InStack(EPage::OnlinePage) && services->Lobby().GetLobbyState() == LobbyState::InLobby; }));
    std::int32_t me = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { me = server.WwwIdOf("AdaLove"); });
    ASSERT_NE(me, 0);

    // Another player creates a private game with the program's user invited.
    services->Avatars().AvatarHost = web.BaseUrl();
    services->Avatars().AvatarHostPinnedKeys = {web.PublicKeyHex()};
    com::quillory::Avatar bobsAvatar;
    bobsAvatar.set_image("bob-at-the-helm.png");
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { server.SetAvatar("bob", bobsAvatar); });
    inviter = std::make_unique<Inviter>(peer, "bob");
    ASSERT_TRUE(Pump([&] { return inviter->Link.Authenticated(); }));
    bool entered = false;
    inviter->Lobby->EnterLobby([&](LobbyWorkflow::Error error) { entered = !error; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    GameSetup setup;
    setup.Players = 2;
    setup.Private = true;
    setup.Name = "Friday";
    setup.Invitees = {me};
    if (const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber())
        setup.Version = version->GetVersionShortStr();
    std::optional<GameCreationResult> created;
    inviter->Creation->CreateGame(setup, [&](const GameCreationResult& result) { created = result; });
    ASSERT_TRUE(Pump([&] { return created.has_value(); }));
    ASSERT_TRUE(created->Ok) << created->Error;
    const std::int64_t id = created->GameId;

    // The invitation pop-up shows the inviter and the game; accepting it joins the game once it started.
    ASSERT_TRUE(Pump([] { return InStack(EPage::InvitePopupPage); })) << "the invitation is shown";
    auto* invitation = Page<UI::InvitePopupPage>(EPage::InvitePopupPage);
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->ShownGameId(), id);
    EXPECT_NE(invitation->PlayerInviteText->GetText().find("bob"), std::string::npos)
        << invitation->PlayerInviteText->GetText();
    EXPECT_NE(invitation->PlayerInviteText->GetText().find("Friday"), std::string::npos);
    EXPECT_TRUE(Pump([&] { return web.CountRequests("/builtin/bob-at-the-helm.png") == 1; }))
        << "the inviter's avatar is asked for";
    invitation->AcceptButton->Press();
    ASSERT_TRUE(Pump([] { return !InStack(EPage::InvitePopupPage); }));
    // The started game is announced with a join offer.
    ASSERT_TRUE(Pump([&] { return started.has_value() || InStack(EPage::GenericPopup); }));
    if (!started) {
        auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->DefaultYesButton && popup->DefaultYesButton->GetActiveSelf()) << popup->Message->GetText();
        popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    }
    ASSERT_TRUE(Pump([&] { return started.has_value(); })) << "the started game is joined";
    EXPECT_EQ(*started, id);
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        EXPECT_EQ(server.Games().at(id).Status, com::quillory::async::IN_PROGRESS);
    });
}

// The menus ask the program's session about the online games to resume, not the current game's handler (none
// before any game was loaded, the local table's after a local game).
TEST_F(OnlineMenusTest, AnOnlineGameInProgressIsListedToResumeBeforeAnyGameWasLoadedAndAfterALocalGame)
{
    std::int64_t id = 0;
    ASSERT_NO_FATAL_FAILURE(StartUsersGame("Tuesday", id));
    auto* services = AppStartup::ProgramOnline::Instance()->Services();

    auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
    ASSERT_NE(saves, nullptr);
    // Back at the main menu: its resume count and the resume page's online tab hold the game.
    const auto listedAtTheMenus = [&](const char* when) {
        SCOPED_TRACE(when);
        BackToTheMainMenu();
        const int local = static_cast<int>(saves->GetLocalGames().size());
        EXPECT_TRUE(Pump([&] { return UI::MainMenuPage::GamesToResume() == local + 1; }))
            << UI::MainMenuPage::GamesToResume() << " games to resume with " << local << " saved";
        UI::ResumeGamesPage* resume = nullptr;
        UI::ResumeGamePageGameInfo* listed = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenOnlineResumeEntry(id, resume, listed));
        EXPECT_TRUE(Pump([&] { return resume->OnlineEntryCount() == 1; }))
            << resume->OnlineEntryCount() << " online games listed";
        for (const auto* entry : resume->m_GameInfos)
            if (!entry->IsLocalGame()) {
                ASSERT_TRUE(entry->m_StatusReport.has_value());
                EXPECT_EQ(entry->m_StatusReport->gameId, id);
                EXPECT_TRUE(entry->GetGameObject()->GetActiveSelf()) << "shown on the online tab";
            }
    };
    listedAtTheMenus("before any game was loaded");

    // A local game is played and left: the current game's handler is then the local table's.
    Fennick::SaveModule::LocalGameSettings local;
    local.GameSeed = 3;
    for (int seat : {1, 2}) {
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.PlayerLocalID = seat;
        info.SetAgentType(Fennick::SaveModule::EAgentType::AI);
        info.SetAILevel(EAILevel::Easy);
        local.Seats.push_back(info);
    }
    ASSERT_TRUE(AppStartup::ResumeLocalGame(saves->CreateLocalGame(local)));
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->Game() != nullptr; }));
    for (int frame = 0; frame < 60; ++frame) driver->Step();
    GameManager::Instance()->EndCurrentGame(static_cast<int>(EPage::MainMenuPage), nullptr);
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->Game() == nullptr && InStack(EPage::MainMenuPage); }));
    ASSERT_NE(Fennick::CorvaneModule::IServerConnectionHandler::Instance(), nullptr);
    ASSERT_NE(Fennick::CorvaneModule::IServerConnectionHandler::Instance(), &services->Handler());
    listedAtTheMenus("after a local game");
}

// An online game of the resume list: its entry tells whether the user is to act and shows the user's time; its
// details page shows the game as the server reports it and resumes it into the game scene.
TEST_F(OnlineMenusTest, AnOnlineGameOfTheResumeListShowsItsSeatsOnItsDetailsPageAndResumesFromThere)
{
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Tuesday"));
    const std::int64_t id = gameId;
    std::int32_t active = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { active = server.Games().at(id).Active; });
    const std::int32_t adaSeat = entry->m_StatusReport->LocalIdOf(UI::GameLauncher::ConnectedPlayer()->w_w_w_id);
    ASSERT_EQ(active, adaSeat) << "the creator's seat opens the game";
    EXPECT_TRUE(entry->m_Notification->GetActiveSelf()) << "the user is to act";
    EXPECT_FALSE(entry->m_ClockText->GetText().empty()) << "the user's remaining time";

    entry->m_InfoButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::GameCreationPageOnline); }));
    auto* details = Page<UI::GameCreationPage>(EPage::GameCreationPageOnline);
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->m_Players.size(), 2u);
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const UI::GamePlayerUI* row = details->m_Players[seat];
        SCOPED_TRACE("seat " + std::to_string(seat + 1));
        EXPECT_EQ(row->CurrentState, UI::EGamePlayerState::WithHuman) << "both players are seated in the started game";
        EXPECT_EQ(row->m_IsCurrentPlayer, static_cast<std::int32_t>(seat + 1) == active);
        EXPECT_FALSE(row->ClockText->GetText().empty());
    }
    EXPECT_NE(details->m_Players[std::size_t(adaSeat - 1)]->PlayerName->GetText().find("AdaLove"), std::string::npos);
    EXPECT_NE(details->m_Players[std::size_t(2 - adaSeat)]->PlayerName->GetText().find("bob"), std::string::npos);
    EXPECT_EQ(details->gameTitleManager->GameName, "Tuesday");
    EXPECT_EQ(details->TxtCreationVersionLocal->GetText(),
              "Made with version " +
                  Fennick::VersionModule::VersionManager::ApplicationVersionNumber()->GetVersionShortStr());
    EXPECT_EQ(details->TxtCreationDateLocal->GetText().rfind("Created ", 0), 0u);
    EXPECT_EQ(details->TxtCreationDateLocal->GetText().find("??"), std::string::npos);
    EXPECT_FALSE(details->CreateButton->GetGameObject()->GetActiveSelf());
    ASSERT_TRUE(details->ResumeButton->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(details->ForfeitButton->GetGameObject()->GetActiveSelf());

    details->ResumeButton->Press();
    ExpectOnlineGameLoaded(id);
}

// Signed in, the profile page shows the account's rank record as the web API gives it, not the defaults.
// The program's sign-in to the game server carries its user agent; a player the server holds unranked past twenty
// games takes the web API's rank; a sign-in that cannot be sent says so in the one-button pop-up.
TEST_F(OnlineMenusTest, TheGameServerSignInCarriesTheUserAgentTakesAMissingRankAndShowsItsFailure)
{
    std::int32_t adaId = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { adaId = server.SetRecord("AdaLove", 20, 0); });
    // The web API knows the account by the game server's id.
    accounts.With([&](SolwendTest::WebServicePeer::State& state) {
        SolwendTest::WebServicePeer::Account account;
        account.Id = adaId;
        account.Login = "AdaLove";
        state.Accounts[adaId] = account;
    });
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    std::string agent;
    for (const auto& r : peer.ReceivedPackets())
        if (r.packet.payload().request_number() == 400)
            agent = r.packet.payload().async_auth_request().user_agent().full_user_agent();
    EXPECT_EQ(agent, CorvaneNet::Network::UserAgent::GetUserAgent());
    EXPECT_NE(agent.find("Linux"), std::string::npos) << agent;
    AuthenticationWorkflow& authentication = *services->Server().GetAuthenticationWorkflow();
    ASSERT_TRUE(Pump([&] {
        return authentication.AuthenticatedPlayer() && authentication.AuthenticatedPlayer()->rank() == 3;
    })) << "the web API's rank of the account";

    UI::UIManager::Instance()->PopAllPages({EPage::BackgroundPage});
    services->Host().ShowAuthenticationFailure("authentificationfail/SERVER_ERROR");
    ASSERT_TRUE(Pump([] { return UI::UIManager::Instance()->IsPageVisible(EPage::GenericPopup); }));
    auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Message->GetText(), LocalizationInterface::GetLocalizedText("authentificationfail/SERVER_ERROR"));
    EXPECT_NE(popup->Message->GetText(), "authentificationfail/SERVER_ERROR") << "the key has its text";
}

TEST_F(OnlineMenusTest, TheProfilePageShowsTheAccountsRankFromTheWebApi)
{
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump(
        [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([] { return InStack(EPage::OnlinePage); }));
    ASSERT_TRUE(Pump([] { return UI::PlayerProfilePage::RankInfo.has_value(); })) << "the rank is asked at the sign-in";
    BackToTheMainMenu();
    menu->m_ProfileButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::PlayerProfilePage); }));
    auto* profile = Page<UI::PlayerProfilePage>(EPage::PlayerProfilePage);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->TxtTotalMatch->GetText(), "12") << "the web API's count of games";
    EXPECT_EQ(profile->TxtRanking->GetText(), LocalizationInterface::GetLocalizedText("Menus/Unranked"))
        << "below twenty games";
    EXPECT_EQ(profile->TxtPlayerName->GetText(), UI::PlayerProfilePage::RankInfo->value("name", std::string()));
    EXPECT_FALSE(profile->TxtPlayerName->GetText().empty());
}

// The resume entry's own button takes the user into the game.
TEST_F(OnlineMenusTest, TheResumeButtonOfAnOnlineGamesEntryLoadsItIntoTheGameScene)
{
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Thursday"));
    const std::int64_t id = gameId;
    ASSERT_TRUE(entry->m_JoinButton->GetGameObject()->GetActiveSelf());
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(id);
}

// The in-game menu's forfeit of an online game gives the game up on the server, and the user is in the lobby again.
TEST_F(OnlineMenusTest, AForfeitFromTheGameGivesTheOnlineGameUpOnTheServer)
{
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Saturday"));
    const std::int64_t id = gameId;
    const std::int32_t adaSeat = entry->m_StatusReport->LocalIdOf(UI::GameLauncher::ConnectedPlayer()->w_w_w_id);
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(id);
    // Forfeited from the running game, as the in-game menu does once the game is under way.
    ASSERT_TRUE(Pump([] {
        QV_Game* game = GameManager::Instance()->Game();
        return game && game->GetGameFlow() && game->GetGameFlow()->IsStarted();
    }));
    GameManager::Instance()->Game()->QuitGame(true, static_cast<int>(EPage::BackgroundPage), nullptr);
    bool forfeited = false;
    ASSERT_TRUE(Pump([&] {
        peer.WithServer([&](SolwendTest::PeerGameServer& server) {
            forfeited = server.Games().at(id).Forfeiters.count(adaSeat) > 0;
        });
        return forfeited;
    })) << "the server was told of the forfeit";
    auto* services = AppStartup::ProgramOnline::Instance()->Services();
    EXPECT_TRUE(Pump([&] {
        return services->Lobby().GetLobbyState() == CorvaneNet::Network::ScalableServer::LobbyState::InLobby;
    })) << "back in the lobby";
}

// A started game joined while the main menu shows (the yes of the started invitation's pop-up) loads into the
// game scene: the menu takes the server's start of the game.
TEST_F(OnlineMenusTest, AStartedGameJoinedFromTheMainMenuLoadsIntoTheGameScene)
{
    ASSERT_NO_FATAL_FAILURE(StartUsersGame("Tuesday", gameId));
    BackToTheMainMenu();
    auto* services = AppStartup::ProgramOnline::Instance()->Services();
    ASSERT_TRUE(Pump([&] { return services->Handler().FindStartedGame(gameId) != nullptr; }));
    ASSERT_TRUE(Pump([] { return UI::UIManager::Instance()->IsPageVisible(EPage::MainMenuPage); }));
    ASSERT_TRUE(services->Handler().Lifecycle().JoinStartedGame(gameId));
    ExpectOnlineGameLoaded(gameId);
}

// In the online game, the HUD's chat button lights its mark when the other player writes in the game's channel,
// before the chat was ever opened; the button opens the chat, which shows the line; the next show reads it and
// closing then saves the time of the last line read; a later line lights the mark again.
TEST_F(OnlineMenusTest, TheHudsChatButtonLightsForTheOtherPlayersLineAndOpensTheGamesChat)
{
    // Drawn offscreen; with SOLWEND_TEST_SHOTS set, the open chat is written there for review.
    ASSERT_TRUE(engine::Display::OpenOffscreen(1280, 720));
    struct CloseDisplay {
        ~CloseDisplay() { engine::Display::Close(); }
    } closeDisplay;
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Chat night"));
    const std::int64_t id = gameId;
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(id);
    UI::InGameChatButton* button = nullptr;
    ASSERT_TRUE(Pump(
        [&] {
            button = engine::FindObjectOfType<UI::InGameChatButton>();
            return button && button->IsShown() && UI::InGameChatPage::Loaded();
        },
        std::chrono::seconds(20)))
        << "the HUD of the online game shows the chat button";
    EXPECT_FALSE(button->IsUnreadMessageIconShown());
    UI::InGameChatPage* chat = UI::InGameChatPage::Loaded();
    int unread = 0;
    chat->OnUnreadMessageReceive.Subscribe([&] { ++unread; });

    ChatWorkflow bobChat(bob->Link.Connection(), bob->Link.Authentication());
    bobChat.SendMessage("good luck", id, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return button->IsUnreadMessageIconShown(); })) << "the mark lights for bob's line";
    EXPECT_EQ(unread, 1) << "the page tells of a line that came while it was hidden";

    // The button opens the chat, which shows the line; the mark goes out.
    button->Button->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::InGameChat); }));
    EXPECT_FALSE(button->IsUnreadMessageIconShown());
    ASSERT_TRUE(Pump([&] { return chat->ChatController()->Messages().size() == 1; })) << "the chat shows the line";
    ASSERT_TRUE(chat->ChatController()->Messages()[0]);
    EXPECT_NE(chat->ChatController()->Messages()[0]->OtherUserChatText->GetText().find("good luck"), std::string::npos);
    if (const auto shots = SolwendTest::ReviewFolder()) {
        Pump([] { return false; }, std::chrono::milliseconds(400));
        SolwendTest::DrawFramePicture(*shots / "in-game-chat-open.png");
    }

    // A tap on the black overlay closes it. The line shown is read at the next show, and the time of the last line
    // read is saved with the user's game data when the chat closes again.
    UI::HudBlackOverlayClicked().Raise();
    ASSERT_TRUE(Pump([] { return !InStack(EPage::InGameChat); }));
    button->Button->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::InGameChat); }));
    UI::HudBlackOverlayClicked().Raise();
    ASSERT_TRUE(Pump([] { return !InStack(EPage::InGameChat); }));
    const auto saved = Fennick::SaveModule::UserGameData::LoadLocal();
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->FindGameDateTime(id), nullptr) << "the game's last-read time is on disk";

    // Another line lights the mark again.
    bobChat.SendMessage("your turn", id, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return button->IsUnreadMessageIconShown(); }));
    if (const auto shots = SolwendTest::ReviewFolder()) {
        SolwendTest::DrawFramePicture(*shots / "in-game-chat-mark.png");
    }
}

// An online table runs its flow as a local game on the client, and its HUD still plays it as an online one: no
// hand-over of the device, the seats named by their accounts, the user's set-up sent while the other seat still
// chooses tells that the game waits for the players and keeps the HUD's frame, and the user's own moves are not
// told back on the log's strip while the other seat's are. Only this device's seat is the user's ("me"): the other
// seat is an opponent whose tab says nothing of "you", the phase line names the seat still choosing, and the seat tabs
// and the tray stay on screen out of use while the other seat chooses.
TEST_F(OnlineMenusTest, TheHudOfAnOnlineTableWaitsForTheOtherSeatAndNamesTheAccounts)
{
    ASSERT_TRUE(engine::Display::OpenOffscreen(1280, 720));
    struct CloseDisplay {
        ~CloseDisplay() { engine::Display::Close(); }
    } closeDisplay;
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Waiting room"));
    const std::int32_t seat = entry->m_StatusReport->LocalIdOf(UI::GameLauncher::ConnectedPlayer()->w_w_w_id);
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(gameId);
    ASSERT_TRUE(Pump([] { return InStack(EPage::CorporationSelectionPopup) && UI::HUDPage::Current(); },
                     std::chrono::seconds(20)));
    QV_Game* game = GameManager::Instance()->Game();
    ASSERT_FALSE(game->IsOnline()) << "the table's flow runs as a local one";
    ASSERT_TRUE(UI::HudGame::IsOnline());
    UI::HUDPage* hud = UI::HUDPage::Current();
    EXPECT_EQ(hud->PassDevicePopup(), nullptr) << "an online table hands no device over";
    const int me = UI::HudGame::MyPlayerLocalId();
    ASSERT_EQ(me, seat) << "this device's seat is the one the server gave the user";
    int other = 0;
    for (int id : game->GameInfo->GetPlayersLocalIDs())
        if (id != me) other = id;
    ASSERT_NE(other, 0);
    EXPECT_NE(UI::PlayerNames::GetPlayerNameOrCorporation(UI::HudGame::Board(other), 50).find("bob"), std::string::npos)
        << UI::PlayerNames::GetPlayerNameOrCorporation(UI::HudGame::Board(other), 50);

    // The user's set-up through the pages, while bob has not chosen yet.
    engine::UiDriver ui([this] { Pump([] { return true; }); });
    auto* corporations = Page<UI::CorporationSelectionPopup>(EPage::CorporationSelectionPopup);
    ASSERT_NE(corporations, nullptr);
    ECorporationType corporation = ECorporationType::None;
    for (ECorporationType type : corporations->Offer())
        if (type != ECorporationType::Beginner) corporation = type;
    ASSERT_NE(corporation, ECorporationType::None);
    ASSERT_TRUE(
        ui.WaitFor("Card_" + std::to_string(QV_CorporationDataSet::GetCardID(corporation)) + "/SelectButton", 240));
    ASSERT_TRUE(ui.Click("Card_" + std::to_string(QV_CorporationDataSet::GetCardID(corporation)) + "/SelectButton"))
        << ui.LastError();
    ASSERT_TRUE(Pump([] { return InStack(EPage::CardSelectionPage); }));
    ASSERT_TRUE(ui.WaitFor("DoneButton", 240));
    ASSERT_TRUE(ui.Click("DoneButton")) << ui.LastError();
    if (ui.WaitFor("YesButton", 120)) ui.Click("YesButton");
    const std::string waiting = LocalizationInterface::GetLocalizedText("GameMessage/WaitingForPlayers");
    const auto calloutSays = [hud](const std::string& message) {
        std::vector<engine::Text*> texts;
        hud->Callout()->GetGameObject()->GetComponentsInChildren(texts);
        return std::any_of(texts.begin(), texts.end(),
                           [&](engine::Text* text) { return text->GetText().find(message) != std::string::npos; });
    };
    ASSERT_TRUE(Pump([&] { return calloutSays(waiting); }, std::chrono::seconds(10)))
        << "the HUD does not say that it waits";
    // The phase line names the seat still choosing, by its account, in its colour.
    const std::string bobLabel = UI::HudSeatNames::Coloured(other);
    EXPECT_NE(bobLabel.find("bob"), std::string::npos) << bobLabel;
    EXPECT_TRUE(Pump([&] { return hud->PhaseLine()->Shown().find("Waiting for " + bobLabel) != std::string::npos; },
                     std::chrono::seconds(10)))
        << "the phase line does not say whom it waits for: " << hud->PhaseLine()->Shown();
    for (EHudPageElements element : {EHudPageElements::GlobalParameters, EHudPageElements::ActionButtons})
        EXPECT_TRUE(hud->IsHudElementShown(element)) << "the HUD keeps its frame: " << static_cast<int>(element);
    // While bob's seat is the one to play, this device's seat stays the user's.
    ASSERT_TRUE(Pump([&] { return game->GetCurrentPlayerLocalId() == other; }, std::chrono::seconds(10)))
        << "the table does not turn to bob's seat: " << game->GetCurrentPlayerLocalId();
    EXPECT_EQ(UI::HudGame::MyPlayerLocalId(), seat);
    // The frame stays on screen, out of use, while bob chooses.
    for (EHudPageElements element : {EHudPageElements::PlayerTabs, EHudPageElements::PlayerTray})
        EXPECT_TRUE(!hud->IsHudElementShown(element) || hud->IsHudElementLocked(element))
            << "usable while bob chooses: " << static_cast<int>(element);
    QV_Player* mySeat = game->GameInfo->GetPlayerWithLocalId(me);
    QV_Player* bobsSeat = game->GameInfo->GetPlayerWithLocalId(other);
    ASSERT_TRUE(mySeat && bobsSeat);
    EXPECT_TRUE(mySeat->IsMe());
    EXPECT_FALSE(bobsSeat->IsMe()) << "bob's seat is not this device's, even on its turn";
    EXPECT_TRUE(bobsSeat->IsOpponent());
    EXPECT_FALSE(mySeat->IsOpponent());
    hud->PlayerTabs()->GetHudPlayer(me)->UpdateAllInfo();
    hud->PlayerTabs()->GetHudPlayer(other)->UpdateAllInfo();
    const std::string you = LocalizationInterface::GetLocalizedText("Board/tab_you");
    EXPECT_EQ(hud->PlayerTabs()->GetHudPlayer(me)->m_YouText->GetText(), you);
    EXPECT_EQ(hud->PlayerTabs()->GetHudPlayer(other)->m_YouText->GetText(), "") << "bob's tab says nothing of \"you\"";

    // The log's strip: bob's move is told, the user's own is not.
    auto* logger = dynamic_cast<UI::LoggerController*>(game->GetPlayerLogger());
    ASSERT_NE(logger, nullptr);
    GameActionEvent mine, theirs;
    mine.PlayerLocalID = me;
    mine.ActionType = static_cast<int>(EActionType::StandardProject);
    theirs.PlayerLocalID = other;
    theirs.ActionType = mine.ActionType;
    const std::size_t before = logger->PlayerActions.size();
    logger->LogPlayerAction(mine);
    EXPECT_EQ(logger->PlayerActions.size(), before) << "the user's own move";
    logger->LogPlayerAction(theirs);
    EXPECT_EQ(logger->PlayerActions.size(), before + 1) << "the other seat's move";
    Pump([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(UI::HudGame::IsOnline()) << "the table stays online for the HUD";
    if (const auto shots = SolwendTest::ReviewFolder()) {
        SolwendTest::DrawFramePicture(*shots / "online-waiting-for-players.png");
        engine::Display::ResizeOffscreen(1920, 1080);
        Pump([] { return false; }, std::chrono::milliseconds(300));
        SolwendTest::DrawFramePicture(*shots / "online-waiting-for-players-1080.png");
    }
}

// Forfeiting from the details page forfeits the game on the server, not only a local save, and the resume list
// no longer offers it.
TEST_F(OnlineMenusTest, ForfeitingAnOnlineGameFromItsDetailsPageForfeitsItOnTheServer)
{
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Wednesday"));
    const std::int64_t id = gameId;
    const std::int32_t adaSeat = entry->m_StatusReport->LocalIdOf(UI::GameLauncher::ConnectedPlayer()->w_w_w_id);
    entry->m_InfoButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::GameCreationPageOnline); }));
    auto* details = Page<UI::GameCreationPage>(EPage::GameCreationPageOnline);
    ASSERT_TRUE(details->ForfeitButton->GetGameObject()->GetActiveSelf());
    details->ForfeitButton->Press();
    auto* pages = UI::UIManager::Instance();
    ASSERT_TRUE(Pump([&] { return pages->IsPageVisible(EPage::GenericPopup); }));
    auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(popup, nullptr);
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();

    bool forfeited = false;
    ASSERT_TRUE(Pump([&] {
        peer.WithServer([&](SolwendTest::PeerGameServer& server) {
            forfeited = server.Games().at(id).Forfeiters.count(adaSeat) == 1;
        });
        return forfeited;
    })) << "the server took the forfeit";
    EXPECT_TRUE(Pump([] { return !InStack(EPage::GameCreationPageOnline) && InStack(EPage::ResumeGamesPage); }));
    EXPECT_TRUE(Pump([&] { return resume->OnlineEntryCount() == 0; })) << "the forfeited game is no longer offered";
}

}  // namespace

// In the online game each move has its time on the server: the tab of the seat to play shows that seat's clock,
// brighter than the others, counting down with the wall clock from the server's word, warning once a quarter of
// the move's time is left and more strongly below a sixth.
TEST_F(OnlineMenusTest, TheTabOfTheSeatToPlayCountsItsClockDownAndWarnsNearTheEnd)
{
    // Drawn offscreen; with SOLWEND_TEST_SHOTS set, the warning is written there for review.
    ASSERT_TRUE(engine::Display::OpenOffscreen(1280, 720));
    struct CloseDisplay {
        ~CloseDisplay() { engine::Display::Close(); }
    } closeDisplay;
    peer.WithServer([](SolwendTest::PeerGameServer& server) { server.SetMoveTime(std::chrono::minutes(10)); });
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Against the clock"));
    const std::int64_t id = gameId;
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(id);
    UI::HUD_PlayerTab* tab = nullptr;
    QV_Player* seat = nullptr;
    ASSERT_TRUE(Pump(
        [&] {
            UI::HUDPage* hud = UI::HUDPage::Current();
            if (!hud || !hud->PlayerTabs() || !GameManager::Instance()->Game()) return false;
            const int current = UI::HudGame::CurrentPlayerLocalId();
            tab = hud->PlayerTabs()->GetHudPlayer(current);
            seat = UI::HudGame::Seat(current);
            return tab && seat && seat->Clock && tab->m_ClockTab->GetGameObject()->IsActiveInHierarchy() &&
                   !tab->m_ClockTab->ClockText->GetText().empty();
        },
        std::chrono::seconds(20)))
        << "the seat to play shows no clock";
    UI::HUD_ClockTab* clock = tab->m_ClockTab;
    EXPECT_TRUE(clock->IsExtended) << "the seat to play has the bright clock";
    for (const auto& [other, otherTab] : UI::HUDPage::Current()->PlayerTabs()->PlayerTabs()) {
        if (other != tab->PlayerLocalId()) {
            EXPECT_FALSE(otherTab->m_ClockTab->IsExtended) << other;
        }
    }
    EXPECT_EQ(seat->Clock->duration, 600000);
    EXPECT_FALSE(clock->FirstWarning());

    const std::int64_t before = seat->Clock->remaining;
    const std::string shown = clock->ClockText->GetText();
    Pump([] { return false; }, std::chrono::milliseconds(1600));
    EXPECT_LE(seat->Clock->remaining, before - 1000) << "the clock stood still";
    EXPECT_NE(clock->ClockText->GetText(), shown);
    EXPECT_EQ(clock->ClockText->GetText(),
              seat->GetClockString(Fennick::CorvaneModule::EClockStringType::DayHourMinSecThreeHighest));

    // The server shortens the move so that a fifth of it is left, and the client asks for the clocks as it does at
    // each turn: the first warning, then the second once less than a sixth is left.
    std::int64_t started = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { started = server.Games().at(id).TurnStartedMs; });
    const std::int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() -
        started;
    const std::int64_t move = elapsed * 5 / 4;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { server.SetMoveTime(std::chrono::milliseconds(move)); });
    AppStartup::ProgramOnline::Instance()->Services()->Handler().RequestPlayerClocks();
    ASSERT_TRUE(Pump([&] { return clock->FirstWarning() || clock->SecondWarning(); }))
        << "no warning in the last quarter";
    EXPECT_EQ(seat->Clock->duration, move);
    EXPECT_TRUE(clock->FirstWarning()) << "a fifth left is the first warning";
    EXPECT_FALSE(clock->SecondWarning());
    if (const auto shots = SolwendTest::ReviewFolder()) {
        SolwendTest::DrawFramePicture(*shots / "online-clock-warning.png");
    }
    ASSERT_TRUE(Pump([&] { return clock->SecondWarning(); }, std::chrono::milliseconds(move / 5 + 3000)))
        << "no warning in the last sixth";
    EXPECT_FALSE(clock->FirstWarning());
    EXPECT_TRUE(clock->FirstWarningEnabled);
    EXPECT_LT(seat->Clock->remaining, move / 6);
}

// A status report in which the tracked game's turn moved on sets the running game's commit flags a frame later:
// this device's seat asked to act for itself is to commit, asked to act for another seat is to commit for that
// opponent, and another seat to act clears both; a report of the same turn or of another game changes nothing.
TEST_F(OnlineMenusTest, AStatusReportOfANewTurnSetsTheRunningGamesCommitFlagsFromItsActivePlayer)
{
    namespace async = com::quillory::async;
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Whose turn"));
    const std::int64_t id = gameId;
    const std::int32_t wwwId = UI::GameLauncher::ConnectedPlayer()->w_w_w_id;
    const std::int32_t me = entry->m_StatusReport->LocalIdOf(wwwId);
    const std::int32_t other = me == 1 ? 2 : 1;
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(id);
    QV_Game* game = GameManager::Instance()->Game();
    OnlineSynchronizationService* sync = game->GetOnlineSynchronization();
    ASSERT_NE(sync, nullptr);
    // From now on only the reports below answer: the clients' polls go unanswered.
    peer.SetScript([](const SolwendTest::GameServerPeer::Packet& p)
                       -> std::optional<std::vector<SolwendTest::GameServerPeer::Packet>> {
        if (p.payload().request_number() == 511) return std::vector<SolwendTest::GameServerPeer::Packet>{};
        return std::nullopt;
    });
    const int polls = SolwendTest::CountOf(peer.ReceivedPackets(), 511);
    AppStartup::ProgramOnline::Instance()->Services()->Handler().GetStartedGameList();
    ASSERT_TRUE(
        Pump([&] { return SolwendTest::CountOf(peer.ReceivedPackets(), 511) > polls; }, std::chrono::seconds(40)))
        << "the program's poll was not sent";
    int link = 0;
    std::string log;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        link = server.ConnectionOf(wwwId).value_or(0);
        log = server.Games().at(id).Log;
    });
    ASSERT_NE(link, 0);
    const auto report = [&](std::int64_t game, std::int32_t turnIndex, std::int32_t active, std::int32_t turn) {
        async::GameStatusReportRequest list;
        async::StatusReport* r = list.add_reports();
        r->set_game_id(game);
        r->set_status(async::IN_PROGRESS);
        r->set_data(log);
        r->set_turn_index(turnIndex);
        r->set_active_player(active);
        r->set_turn_id(turn);
        peer.SendRawTo(link, SolwendTest::GameServerPeer::Frame(online::protocol::MakePacket(list, 0)));
    };
    const auto flags = [&] { return std::make_pair(sync->needCommit, sync->needCommitForOpponent); };
    using Flags = std::pair<bool, bool>;

    sync->needCommit = sync->needCommitForOpponent = false;
    report(id, 1001, me, me);
    ASSERT_TRUE(Pump([&] { return flags() == Flags{true, false}; })) << "asked to act for itself";
    report(id, 1002, other, other);
    ASSERT_TRUE(Pump([&] { return flags() == Flags{false, false}; })) << "the other seat acts";
    report(id, 1003, me, other);
    ASSERT_TRUE(Pump([&] { return flags() == Flags{false, true}; })) << "asked to act for the other seat";

    // Neither the same turn again nor another game's report: the flags stay as the test leaves them.
    sync->needCommit = true;
    sync->needCommitForOpponent = false;
    report(id, 1003, other, other);
    report(id + 1, 1004, other, other);
    report(id, 1005, me, other);
    ASSERT_TRUE(Pump([&] { return sync->needCommitForOpponent; })) << "the last report's turn moved on";
    EXPECT_TRUE(sync->needCommit) << "the same turn or another game's report cleared the flag";
}

// A game taken up again from the resume list: the first list of the started games after it that names this seat to
// play sets the running game's commit flags, for the other seat's turn too; the next list is an ordinary one.
TEST_F(OnlineMenusTest, AGameTakenUpAgainIsToldToCommitByTheFirstListThatNamesItsSeat)
{
    namespace async = com::quillory::async;
    ASSERT_NO_FATAL_FAILURE(OpenUsersGameEntry("Back again"));
    const std::int64_t id = gameId;
    const std::int32_t wwwId = UI::GameLauncher::ConnectedPlayer()->w_w_w_id;
    const std::int32_t me = entry->m_StatusReport->LocalIdOf(wwwId);
    const std::int32_t other = me == 1 ? 2 : 1;
    // Only the lists below answer from now on.
    peer.SetScript([](const SolwendTest::GameServerPeer::Packet& p)
                       -> std::optional<std::vector<SolwendTest::GameServerPeer::Packet>> {
        if (p.payload().request_number() == 511) return std::vector<SolwendTest::GameServerPeer::Packet>{};
        return std::nullopt;
    });
    // A list already on its way is taken before the game is.
    Pump([] { return false; }, std::chrono::milliseconds(500));
    entry->m_JoinButton->Press();
    ExpectOnlineGameLoaded(id);
    OnlineSynchronizationService* sync = GameManager::Instance()->Game()->GetOnlineSynchronization();
    ASSERT_NE(sync, nullptr);
    int link = 0;
    std::string log;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        link = server.ConnectionOf(wwwId).value_or(0);
        log = server.Games().at(id).Log;
    });
    ASSERT_NE(link, 0);
    const auto report = [&](std::int32_t active, std::int32_t turn) {
        async::GameStatusReportRequest list;
        async::StatusReport* r = list.add_reports();
        r->set_game_id(id);
        r->set_status(async::IN_PROGRESS);
        r->set_data(log);
        r->set_turn_index(2001);
        r->set_active_player(active);
        r->set_turn_id(turn);
        peer.SendRawTo(link, SolwendTest::GameServerPeer::Frame(online::protocol::MakePacket(list, 0)));
    };
    using Flags = std::pair<bool, bool>;
    const auto flags = [&] { return Flags{sync->needCommit, sync->needCommitForOpponent}; };
    sync->needCommit = sync->needCommitForOpponent = false;
    report(me, other);
    ASSERT_TRUE(Pump([&] { return flags() == Flags{true, true}; })) << flags().first << flags().second;
    // The report's turn is also checked a frame later, as every new turn is; that leaves both flags as they are.
    Pump([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(flags(), (Flags{true, true}));

    // A later list of the same kind is an ordinary one: at most the other seat's flag, as for any turn.
    sync->needCommit = sync->needCommitForOpponent = false;
    report(me, other);
    Pump([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(sync->needCommit) << "the wait ends with the first list";
}

// The program's online layer has its delegate: a notification of the user's turn posted to the program's
// notification centre (as the push service posts one) opens that started game from the main menu; one addressed
// to another account, or telling of a game's end, opens nothing.
TEST_F(OnlineMenusTest, AYourTurnNotificationPostedToTheProgramOpensThatGameFromTheMainMenu)
{
    namespace async = com::quillory::async;
    ASSERT_NO_FATAL_FAILURE(StartUsersGame("Knock knock", gameId));
    BackToTheMainMenu();
    AppStartup::ProgramOnline* online = AppStartup::ProgramOnline::Instance();
    auto* services = online->Services();
    ASSERT_NE(online->OnlineDelegate(), nullptr) << "the program made the online layer's delegate";
    ASSERT_TRUE(Pump([&] { return services->Handler().FindStartedGame(gameId) != nullptr; }));
    const std::int32_t me = UI::GameLauncher::ConnectedPlayer()->w_w_w_id;
    const auto post = [&](async::GameNotification::Event event, std::int32_t recipient) {
        async::GameNotification notification;
        notification.set_game_id(gameId);
        notification.set_event(event);
        notification.set_recipientvyqid(recipient);
        services->Notifications().PostNotification(CorvaneNet::Network::ScalableServerNotification(notification));
    };

    for (const auto& [event, recipient] :
         {std::pair{async::GameNotification::YOUR_TURN, me + 1}, std::pair{async::GameNotification::GAME_OVER, me}}) {
        post(event, recipient);
        EXPECT_TRUE(Pump([&] { return !online->OnlineDelegate()->PendingGame(); })) << event;
    }
    EXPECT_FALSE(Pump([] { return GameManager::Instance()->Game() != nullptr; }, std::chrono::seconds(2)))
        << "a game was opened for another account's turn or a game's end";
    post(async::GameNotification::YOUR_TURN, me);
    ExpectOnlineGameLoaded(gameId);
}

// The service-status notice is a toast over the pages: Escape closes it as its close button does (its refresh
// stops), and only the next Escape goes back a page.
TEST_F(OnlineMenusTest, EscapeClosesTheServiceStatusToastBeforeItGoesBackAPage)
{
    using Monitor = CorvaneNet::Network::InfrastructureStatusMonitor;
    using CorvaneNet::UserInterface::ToasterController;
    auto* root = CorvaneNet::Foundation::CoreApplication::Instance();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Pump([root] { return root->Service<Monitor>() != nullptr; }));
    Monitor* monitor = root->Service<Monitor>();
    monitor->StatusPageUrl = web.BaseUrl();
    monitor->StatusPagePinnedKeys = {web.PublicKeyHex()};
    web.Route(
        "GET", Monitor::kSummaryPath,
        SolwendTest::HttpReply{200, R"({"status": {"indicator": "minor", "description": "Minor Service Outage"}})"});
    engine::UiDriver ui([this] { Pump([] { return true; }); });
    ASSERT_TRUE(ui.Click("CompendiumButton"));
    ASSERT_TRUE(Pump([] { return InStack(EPage::Compendium); }));

    monitor->CheckInfrastructureStatus(false);
    ASSERT_TRUE(Pump([&] { return monitor->IsDisplayed(); }));
    ASSERT_TRUE(monitor->IsMonitoring());
    ASSERT_TRUE(ToasterController::HasInstance());
    ASSERT_EQ(ToasterController::_Instance()->AllToasters().size(), 1u);

    ASSERT_TRUE(ui.Key("Escape"));
    EXPECT_TRUE(Pump([] { return !ToasterController::HasInstance(); })) << "the toast faded out and went";
    EXPECT_FALSE(monitor->IsMonitoring()) << "closing the toast stops its refresh";
    EXPECT_FALSE(monitor->IsDisplayed());
    EXPECT_TRUE(InStack(EPage::Compendium)) << "the key closed the toast, not the page under it";

    ASSERT_TRUE(ui.Key("Escape"));
    EXPECT_TRUE(Pump([] { return !InStack(EPage::Compendium); }));
}

// When the hub starts, the online side signs in quietly: without a kept session nothing is shown and nothing
// connects; with the account's session the game server is joined again without a click.
// The hub's watch of the machine's network reaches the game-server link: a lost network closes the link at once,
// without the goodbye that could not be sent, and the link comes back with the network.
TEST_F(OnlineMenusTest, ALostNetworkEndsTheGameServerLinkAtOnceAndItComesBackWithTheNetwork)
{
    using CorvaneNet::Utils::WebChecker;
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([&] { return services->Manager().IsAuthenticated(); }));
    const int goodbyes = SolwendTest::CountOf(peer.ReceivedPackets(), 401);
    const int links = peer.ConnectionCount();

    // Reachable first, whatever this machine's own interfaces say, then lost.
    std::atomic<bool> reachable{true};
    WebChecker::SetReachabilitySource([&] {
        return reachable ? WebChecker::NetworkReachability::ReachableViaLocalAreaNetwork
                         : WebChecker::NetworkReachability::NotReachable;
    });
    struct Restore {
        ~Restore() { WebChecker::SetReachabilitySource(nullptr); }
    } restore;
    PumpFor([this] { driver->Step(); }, std::chrono::milliseconds(300));
    ASSERT_TRUE(services->Manager().IsAuthenticated());
    reachable = false;
    using CorvaneNet::Network::ScalableServer::ConnectionState;
    ASSERT_TRUE(Pump(
        [&] { return services->Server().GetServerConnection()->GetConnectionState() != ConnectionState::Connected; }));
    EXPECT_EQ(SolwendTest::CountOf(peer.ReceivedPackets(), 401), goodbyes) << "closed without a goodbye";
    reachable = true;
    ASSERT_TRUE(Pump([&] { return services->Manager().IsAuthenticated(); }, std::chrono::seconds(20)));
    EXPECT_GT(peer.ConnectionCount(), links);
}

TEST_F(OnlineMenusTest, AHubStartJoinsTheGameServerQuietlyOnlyWithTheAccountsSession)
{
    using CorvaneNet::UserInterface::CommunityHubLauncher;
    using CorvaneNet::UserInterface::SSO::SSOManager;
    auto* services = ProgramServices();
    ASSERT_NE(services, nullptr);
    PumpFor([this] { driver->Step(); }, std::chrono::milliseconds(400));
    EXPECT_EQ(peer.ConnectionCount(), 0) << "signed out: the start joins nothing";
    EXPECT_EQ(SSOManager::Current(), nullptr) << "and asks for no sign-in";

    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    menu->m_OnlineButton->Press();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Pump([&] { return services->Manager().IsAuthenticated(); }));
    services->Server().GetServerConnection()->Disconnect(false);
    ASSERT_TRUE(Pump([&] { return !services->Manager().IsAuthenticated(); }));
    PumpFor([this] { driver->Step(); }, std::chrono::milliseconds(400));
    ASSERT_FALSE(services->Manager().IsAuthenticated()) << "nothing else joins the server again";
    const int links = peer.ConnectionCount();

    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    ASSERT_NE(launcher, nullptr);
    launcher->StopCommunityHub();
    launcher->LaunchCommunityHub();
    EXPECT_TRUE(Pump([&] { return services->Manager().IsAuthenticated(); })) << "the new hub's start signed in";
    EXPECT_EQ(peer.ConnectionCount(), links + 1);
}
