// The online layer's pages over the real page manager and generic pop-up, driven by the online side as the program
// assembles it and signed in to the loopback game-server peer: the sign-out pop-up and the way back to the main
// menu, the connection-failure pop-up, and invitations shown, declined for an old version, cancelled, accepted
// into the private lobby and announced once their game started.
#include "tests/app/OnlineRoot.h"
#include "tests/ui/common/PageFixture.h"

#include <thread>

#include "app/CoreApplication.h"
#include "app/LocalizationInterface.h"
#include "app/ApplicationManager.h"
#include "flow/QV_GameInfo.h"
#include "online/protocol/Envelope.h"
#include "online/server/OnlineSession.h"
#include "online/server/ServerTestSupport.h"
#include "online/server/SignedInClient.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlinePages.h"
#include "support/PumpUntil.h"
#include "support/ScopedHook.h"

namespace pagetest {
namespace {

using namespace SolwendTest;
using CorvaneNet::Network::ScalableServer::IOnlinePages;
using CorvaneNet::Network::ScalableServer::OnlineSession;
using Fennick::CorvaneModule::GameConfigurationData;
namespace async = com::quillory::async;

// One client's online side, as the program builds it, signed in under a login.
struct Signed {
    // Declared before Session because the session's options hold raw pointers to Link's
    // Parameters, Host and Events. Link must therefore be built first and destroyed last.
    Client Link;
    std::unique_ptr<OnlineSession> Session;
    // A port of 0 means the peer's own port and any other value replaces it. With 1 the client
    // dials port 1 although it still carries the peer's key. The constructor only starts the
    // connection, so a test has to wait with Until before it relies on SignedIn.
    Signed(GameServerPeer& peer, const std::string& login, int port = 0)
        : Link(port ? port : peer.Port(), {peer.PublicKeyHex()})
    {
        // The login is in place before the session is built and told to connect below.
        Link.Host.Login = login;
        OnlineSession::Options options;
        options.Parameters = &Link.Parameters;
        options.Host = &Link.Host;
        options.Events = &Link.Events;
        Session = std::make_unique<OnlineSession>(options);
        Session->Connection().Connect();
    }
    ~Signed() { Session.reset(); }
    // Reads the state from the workflow on each call, so a test can poll it again after a sign-out
    // and a new Connect.
    bool Authenticated() const
    {
        return Session->Server().GetAuthenticationWorkflow()->GetAuthenticationState() ==
               AuthenticationState::Authenticated;
    }
    bool SignedIn() const { return Authenticated(); }
};

// Adds the game-server peer, the real pop-up page and the online root to the page fixture. The
// clients are locals of the test bodies, so they are gone before TearDown runs and before the peer
// is destroyed.
class OnlinePagesTest : public PageTest {
protected:
    // The base set-up has to come first, since it creates the driver and the manager used below.
    void SetUp() override
    {
        PageTest::SetUp();
        // The texts a player reads: other tests of the program load them too, so a run in any order sees them.
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        // The queue is reached through static calls and is not part of this fixture, so entries
        // left by an earlier test are dropped before the pop-up page is loaded.
        UI::GenericPopup::ClearQueue();
        for (EPage p : {EPage::GenericPopup})
            manager->m_noAdressableResources[p] = manager->m_noAdressableMobileResources[p] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::GenericPopup::Build(parent); };
        // Pages must be loaded before they are pushed, as the manager refuses a page without an
        // instance. The pop-up is loaded but not pushed, so it starts hidden.
        LoadPages({EPage::BackgroundPage, EPage::MainMenuPage, EPage::OptionPage, EPage::GenericPopup});
        // These two pages are the bottom of the stack, which the tests expect to remain when the
        // pages above are taken away.
        manager->Push(EPage::BackgroundPage);
        manager->Push(EPage::MainMenuPage);
        root = engine::GameObject::Create("OnlineRoot");
        testsupport::MakeOnlineRoot(root);
        peer.ServeGames();
    }
    // The queue and the root go while the engine still runs, because the base tear-down destroys
    // the driver.
    void TearDown() override
    {
        UI::GenericPopup::ClearQueue();
        engine::Object::DestroyImmediate(root);
        PageTest::TearDown();
    }
    // Gives null when the page is not loaded or is of another kind. The tests use the result
    // directly and so rely on the load in SetUp.
    UI::GenericPopup* Popup() const { return dynamic_cast<UI::GenericPopup*>(manager->GetPage(EPage::GenericPopup)); }
    bool PopupShown() const { return manager->IsPageVisible(EPage::GenericPopup); }
    // Empty while the pop-up is hidden, so a text left in the hidden page cannot satisfy a
    // comparison and a wait can use empty() to mean that nothing is shown yet.
    std::string PopupText() const { return PopupShown() ? Popup()->Message->GetText() : std::string(); }
    void Press(engine::GameObject* button) { button->GetComponent<engine::Button>()->Press(); }
    // Steps the frames and every client until the condition holds (five seconds at most).
    bool Until(const std::function<bool()>& condition, std::vector<Signed*> clients)
    {
        // Each step updates every listed client's events, then its session, and runs one engine
        // frame last, so the pages' frame comes after the network work of the same step. Only
        // Signed clients can be listed. Bare ones have to be pumped from inside the condition.
        return PumpUntil(
            condition,
            [&] {
                for (Signed* client : clients) {
                    client->Link.Events.Update();
                    client->Session->Update();
                }
                driver->Step();
            },
            std::chrono::seconds(5));
    }

    GameServerPeer peer;
    engine::GameObject* root = nullptr;
};

TEST_F(OnlinePagesTest, ASignOutShowsOnePopupAndTheDroppedLinkTakesTheMenusBack)
{
    Signed ada(peer, "ada");
    UI::OnlinePages pages(&ada.Session->Handler());
    // Declared after pages, so its destructor runs while pages still exists.
    ScopedSetter<IOnlinePages*> installed(&IOnlinePages::Instance, &IOnlinePages::SetInstance, &pages);
    engine::GameObject* scene = engine::GameObject::Create("Scene");
    scene->AddComponent<UI::ChangeToMainMenuOnDisconnect>();
    int disconnected = 0;
    ada.Session->Handler().DisconnectedFromServer.Subscribe([&] { ++disconnected; });
    ASSERT_TRUE(Until([&] { return ada.SignedIn(); }, {&ada}));
    // This page lies above the main menu, and its removal is what shows later that the menus were
    // taken back.
    manager->Push(EPage::OptionPage);

    // Round 1 refuses ada, waits for the drop and signs her in again. Round 2 refuses her once
    // more and leaves her signed out, so the checks below see two sign-outs and a pop-up that
    // nobody closed in between.
    for (int signOut = 1; signOut <= 2; ++signOut) {
        ada.Link.Host.Token = false;
        async::AsyncConnectionErrorRequest refusal;
        refusal.set_code(async::AsyncConnectionErrorRequest::NEED_AUTHENTICATION);
        peer.Send(online::protocol::MakePacket(refusal, 0));
        // The count must equal the round number, so round 2 cannot pass on the drop already
        // counted in round 1.
        ASSERT_TRUE(Until([&] { return disconnected == signOut; }, {&ada}));
        if (signOut == 1) {
            // The token is given back before Connect, undoing the change made before the refusal,
            // and the sign-in that follows is expected to succeed.
            ada.Link.Host.Token = true;
            ada.Session->Connection().Connect();
            ASSERT_TRUE(Until([&] { return ada.SignedIn(); }, {&ada}));
        }
    }
    EXPECT_EQ(PopupText(), "You were signed out of the game server.");
    EXPECT_EQ(UI::GenericPopup::QueuedCount(), 0u) << "the same sign-out text on screen is not stacked again";
    EXPECT_FALSE(manager->IsPageInStack(EPage::OptionPage));
    EXPECT_TRUE(manager->IsPageInStack(EPage::BackgroundPage));
    EXPECT_TRUE(manager->IsPageInStack(EPage::MainMenuPage));
    engine::Object::DestroyImmediate(scene);
}

TEST_F(OnlinePagesTest, FailuresToReachTheServerShowOnePopupUntilOk)
{
    Signed ada(peer, "ada", 1);  // nothing listens on port 1
    engine::GameObject* hud = engine::GameObject::Create("ServerConnectionFailed");
    auto* failed = hud->AddComponent<UI::HUD_ServerConnectionFailedPopup>();
    EXPECT_FALSE(hud->IsActiveInHierarchy()) << "hidden at creation";
    // Counts the connection's own event, independently of the pop-up, so the test knows that two
    // attempts failed while one pop-up was shown.
    int failures = 0;
    ada.Session->Connection().FailedToConnectToServer.Subscribe([&] { ++failures; });
    ASSERT_TRUE(Until(
        [&] {
            // The constructor started the first attempt, and this starts the next one once the
            // last has ended. The comparison relies on the order of the enum: states up to
            // NotConnected are idle, and a higher one is an attempt under way that must not be
            // restarted.
            if (ada.Session->Connection().GetConnectionState() <= ConnectionState::NotConnected)
                ada.Session->Connection().Connect();
            return failures >= 2;
        },
        {&ada}));
    EXPECT_TRUE(hud->IsActiveInHierarchy());
    EXPECT_EQ(PopupText(), LocalizationInterface::GetLocalizedText(failed->popupTextLocalizationId));
    // A lookup that merely handed back the id would satisfy the line above, so this one makes sure
    // that a real text was found.
    EXPECT_NE(PopupText(), failed->popupTextLocalizationId);
    EXPECT_EQ(UI::GenericPopup::QueuedCount(), 0u) << "one pop-up for failures in a row";
    // Closing the pop-up also makes the component ready again, which the wait below proves: the
    // next failure has to activate the object a second time.
    Press(Popup()->DefaultYesButton);
    EXPECT_FALSE(hud->IsActiveInHierarchy());
    ASSERT_TRUE(Until(
        [&] {
            if (ada.Session->Connection().GetConnectionState() <= ConnectionState::NotConnected)
                ada.Session->Connection().Connect();
            return hud->IsActiveInHierarchy();
        },
        {&ada}));
    EXPECT_TRUE(PopupShown());
    engine::Object::DestroyImmediate(hud);

    // A drop reported on another thread changes no page.
    engine::GameObject* scene = engine::GameObject::Create("Scene");
    scene->AddComponent<UI::ChangeToMainMenuOnDisconnect>();
    manager->Push(EPage::OptionPage);
    // The join makes sure the event has been raised in full before the stack is read, and no frame
    // runs in between.
    std::thread([&] { ada.Session->Connection().DisconnectedFromServer.Raise(); }).join();
    EXPECT_TRUE(manager->IsPageInStack(EPage::OptionPage));
    engine::Object::DestroyImmediate(scene);
}

// A bare signed-in account of the peer with the general workflow: the players around the one under test.
struct Bare : SolwendTest::SignedInClient {
    // The sign-in is finished when the constructor returns. It is checked with EXPECT because the
    // ASSERT macros return from the function and cannot be used in a constructor.
    Bare(GameServerPeer& peer, const std::string& login)
        : SignedInClient(peer, login, SolwendTest::ClientWorkflows::General)
    {
        EXPECT_TRUE(SignIn());
    }
    // Until does not step this client, so a test calls Pump inside its wait condition to let
    // replies to this player's requests arrive.
    void Pump() { Link.Events.Update(); }
};

// Builds the encoded game data sent with an invitation. Only the version differs between calls:
// Record(3) gives the game bob's program turns down, Record(4) the one it offers.
std::string Record(std::int32_t version)
{
    QV_GameInfo settings(nullptr);
    GameConfigurationData record;
    record.FirstPlayer = 1;
    record.PlayerOrder = {1, 2, 3};
    record.GameInfoData = settings.GetGameInfoByteData().value_or("");
    record.IsInvitationGame = true;
    record.OnlineGameVersion = version;
    return CorvaneNet::Network::ScalableServer::ServerConnectionHandler::EncodeGameConfigurationData(record);
}

TEST_F(OnlinePagesTest, InvitationsAreShownAnsweredAndTheirStartedGameJoined)
{
    // This program plays online games of version 4.
    std::unique_ptr<engine::GameObject, void (*)(engine::GameObject*)> app(
        engine::GameObject::Create("ApplicationManager"),
        [](engine::GameObject* o) { engine::Object::DestroyImmediate(o); });
    // The version in the record is compared with this one: 3 against 4 is ignored, 4 against 4 is
    // shown. The object's owner destroys it even when an ASSERT leaves the test early.
    app->AddComponent<ApplicationManager>()->OnlineVersion.OnlineApplicationVersion = 4;
    Bare ada(peer, "ada"), eve(peer, "eve");
    Signed bob(peer, "bob <i>");
    UI::OnlinePages pages(&bob.Session->Handler());
    ScopedSetter<IOnlinePages*> installed(&IOnlinePages::Instance, &IOnlinePages::SetInstance, &pages);
    std::vector<std::int64_t> lobbies;
    // Records the game's id where the program would open the lobby, so no lobby page has to be
    // loaded. The list is declared first and so outlives the hook that writes to it.
    ScopedHook<decltype(UI::OnlinePages::PrivateLobbyOpener)> opener(
        UI::OnlinePages::PrivateLobbyOpener,
        [&](const Fennick::CorvaneModule::StatusReport& game) { lobbies.push_back(game.gameId); });
    std::vector<std::int64_t> started;
    bob.Session->Handler().Lifecycle().GameStartEvent.Subscribe(
        [&](std::int64_t id, const GameConfigurationData&) { started.push_back(id); });
    bool listed = false;
    bob.Session->Handler().StartedGameListReceived.Subscribe([&] { listed = true; });
    std::vector<Signed*> clients{&bob};
    auto others = [&] {
        ada.Pump();
        eve.Pump();
    };
    // Waits for both the first started-games list and the lobby state, so the invitations reach a
    // client that has finished starting up.
    ASSERT_TRUE(Until([&] { return listed && bob.Session->Lobby().GetLobbyState() == LobbyState::InLobby; }, clients));
    // Read only after the wait, since there is no authenticated player before the sign-in.
    const std::int32_t bobId = bob.Session->Server().GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id();

    // An invitation made by an older version first, then one of this version.
    std::optional<std::int64_t> old, current;
    async::GameConfiguration configuration;
    // Ada, bob and eve fill the three places, so the game cannot start on bob's answer alone and
    // waits for eve's.
    configuration.set_max_players(3);
    configuration.set_name("Old <b>rules</b>");
    configuration.set_data(Record(3));
    // The game's id is known only when this callback runs, which is why both ids are optional and
    // the wait below needs them filled.
    ada.General->EngageGameWithFriends([&](GeneralWorkflow::Error, const async::GameDetails* d) { old = d->game_id(); },
                                       configuration, {bobId, eve.Id()});
    configuration.set_name("Friday");
    configuration.set_data(Record(4));
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { current = d->game_id(); }, configuration,
        {bobId, eve.Id()});
    ASSERT_TRUE(Until(
        [&] {
            // Without this call ada's replies would not be handled and the ids would stay empty,
            // as the clients list holds bob alone.
            others();
            return old && current && !PopupText().empty();
        },
        clients));
    // Each opening bracket of the game's name is wrapped so that the tag shows as plain text. The
    // name has two of them, one in the opening and one in the closing tag, hence two wrapped
    // places.
    EXPECT_EQ(PopupText(),
              "Old <noparse><</noparse>b>rules<noparse><</noparse>/b> invitation has been ignored. Server game "
              "version is different of game version. To play online game need to be update.");
    ASSERT_TRUE(peer.WaitFor([&](const auto& received) {
        // The first answer for the old game decides: a refusal ends the wait with true, while an
        // acceptance gives false each time and lets the wait run out.
        for (const auto& r : received)
            if (r.packet.payload().request_number() == 540 &&
                r.packet.payload().answer_invitation_request().game_id() == *old)
                return !r.packet.payload().answer_invitation_request().accept();
        return false;
    })) << "the old game's invitation is declined";
    Press(Popup()->DefaultYesButton);

    // The next one waits for the closed pop-up, then asks; the inviter's name is shown as typed.
    ASSERT_TRUE(Until(
        [&] {
            others();
            return PopupShown();
        },
        clients));
    EXPECT_EQ(pages.ShownInvitation(), current);
    EXPECT_EQ(PopupText(), "ada invites you to a game.\n\nFriday");
    // Cancelled while shown: closed with the cancellation message.
    bob.Session->Handler().Invitations().CancelInviteGame(*current);
    EXPECT_FALSE(pages.ShownInvitation());
    ASSERT_TRUE(Until(
        [&] {
            others();
            return PopupText() == "The game you were invited to was cancelled.";
        },
        clients))
        << PopupText();
    Press(Popup()->DefaultYesButton);

    // Shown again (queued anew), accepted: the private lobby of the game opens, waiting for eve.
    // The started games' list may be on its way again from the server: the game is waited for, not read at once.
    ASSERT_TRUE(Until(
        [&] {
            others();
            return bob.Session->Handler().FindStartedGame(*current) != nullptr;
        },
        clients));
    manager->Push(EPage::OptionPage);
    // The invitation is put back by hand as a copy of the started game. The game is looked up anew
    // here instead of keeping a pointer from the wait, as a fresh list could replace the entry.
    bob.Session->Handler().Invitations().InviteGameList().push_back(*bob.Session->Handler().FindStartedGame(*current));
    ASSERT_TRUE(Until(
        [&] {
            others();
            return PopupShown();
        },
        clients));
    Press(Popup()->DefaultYesButton);
    ASSERT_TRUE(Until(
        [&] {
            others();
            return !lobbies.empty();
        },
        clients));
    // Comparing the whole list also fails if the lobby was opened twice.
    EXPECT_EQ(lobbies, std::vector<std::int64_t>{*current});
    EXPECT_FALSE(manager->IsPageInStack(EPage::OptionPage)) << "the pages above the main menu are popped";

    // Eve accepts: the game starts; bob is told once and joins it from the pop-up.
    bool answered = false;
    // An error value that converts to false means success, so answered turns true only when eve's
    // acceptance went through.
    eve.General->AnswerInvitation([&](GeneralWorkflow::Error e) { answered = !e; }, *current, true);
    ASSERT_TRUE(Until(
        [&] {
            others();
            return answered && PopupShown();
        },
        clients));
    EXPECT_EQ(PopupText(), "The game ada invited you to has started.\nJoin it now?");
    Press(Popup()->DefaultYesButton);
    EXPECT_EQ(started, std::vector<std::int64_t>{*current});
    // Asks for the list again while it holds a game already announced, which must not bring the
    // pop-up back.
    bob.Session->Handler().GetStartedGameList();
    ASSERT_TRUE(Until(
        [&] {
            others();
            return !PopupShown();
        },
        clients));
    // These extra frames give a second announcement waiting in the queue time to show itself.
    for (int frame = 0; frame < 20; ++frame) driver->Step();
    EXPECT_FALSE(PopupShown()) << "announced once";
}

}  // namespace
}  // namespace pagetest
