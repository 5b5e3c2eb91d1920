// The signed-in user's side of the game server through the loopback peer: the general workflow's calls and
// presence table, the lobby presence manager, and the bridge's friend, ignore and lobby lists, invitations and
// the menu's list of started games.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "foundation/EnumInfo.h"
#include "online/server/LobbyPresenceManager.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"
#include "support/PeerGameServer.h"

namespace {

using namespace SolwendTest;
using Fennick::CorvaneModule::EPresence;
using Fennick::CorvaneModule::GameConfigurationData;
namespace async = com::quillory::async;
using Presence = GeneralWorkflow::Presence;

// One client with every workflow and the bridge, signed in to the peer under a login.
struct Social {
    // Declared first, so it is built before the workflows that take its connection and
    // authentication, and destroyed after them.
    Client Link;
    std::unique_ptr<GameWorkflow> Games;
    std::unique_ptr<GeneralWorkflow> General;
    std::unique_ptr<LobbyWorkflow> Lobby;
    std::unique_ptr<ChatWorkflow> Chats;
    std::unique_ptr<LobbyPresenceManager> Presences;
    // Stays null when the constructor is called with bridge false; such a client must be driven
    // through its workflows and not through Handler.
    std::unique_ptr<ServerConnectionHandler> Handler;

    // Returns with the sign-in done, because the body pumps until then. unregisterMs goes to the
    // presence manager alone: a short value such as 150 lets a test watch the delayed
    // unregistration, while the default of 100000 keeps it out of the way of short tests.
    Social(GameServerPeer& peer, const std::string& login, bool bridge = true, int unregisterMs = 100000) : Link(peer)
    {
        Link.Host.Login = login;
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        General = std::make_unique<GeneralWorkflow>(Link.Connection(), Link.Authentication());
        Lobby = std::make_unique<LobbyWorkflow>(Link.Connection(), Link.Authentication());
        Chats = std::make_unique<ChatWorkflow>(Link.Connection(), Link.Authentication());
        Presences =
            std::make_unique<LobbyPresenceManager>(Link.Authentication(), *General, *Lobby, Link.Events, unregisterMs);
        if (bridge) {
            Handler = std::make_unique<ServerConnectionHandler>(Link.Connection(), Link.Authentication(), *Games);
            // The text lookup only puts angle brackets around the key, so a test can tell a
            // looked-up text from a raw one: the key "a.b" comes back as "<a.b>".
            Handler->AttachSocial(*General, *Lobby, *Chats, [](const std::string& key) { return "<" + key + ">"; });
        }
        // The connection opens after the workflows and the handler exist, so that they are in
        // place for whatever the sign-in brings.
        Link.Connection().Connect();
        // A constructor cannot use the ASSERT macros, which return from the function. A failed
        // sign-in is therefore recorded and construction goes on, and a later Id() would have no
        // player to read.
        EXPECT_TRUE(Link.PumpUntil([&] { return Link.Authenticated(); }));
    }
    ~Social()
    {
        // The order is the reverse of the construction. The handler was given references to the
        // four workflows and the presence manager to two of them, so both go before what they
        // refer to.
        Handler.reset();
        Presences.reset();
        Chats.reset();
        Lobby.reset();
        General.reset();
        Games.reset();
    }
    // Reads the authenticated player without a check, so it may be called only after the sign-in
    // has completed.
    std::int32_t Id() const { return Link.Manager.GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id(); }
    bool Until(const std::function<bool()>& condition, std::vector<Social*> others = {})
    {
        // Before every check of the condition this client's games are updated and the event queues
        // of the others are run. A condition that depends on another client making progress needs
        // that client in the list, since nothing else here runs its queue. False means the
        // condition did not come in time.
        return Link.PumpUntil([&] {
            Games->Update();
            for (Social* other : others) other->Link.Events.Update();
            return condition();
        });
    }
    void EnterLobby()
    {
        bool entered = false;
        // The completion's error is ignored: the wait ends when the lobby request is answered,
        // whether it was accepted or not. A test that needs the acceptance has to check the error
        // or the lobby state itself.
        Lobby->EnterLobby([&](LobbyWorkflow::Error) { entered = true; });
        EXPECT_TRUE(Until([&] { return entered; }));
    }
};

// The web id a login gets from the peer: signs it in once.
std::int32_t Account(GameServerPeer& peer, const std::string& login)
{
    // The client is destroyed on return, so the account is known to the peer but offline. Signing
    // in later under the same login gives the same id, which is what lets tests name a player
    // before that player comes online.
    Social once(peer, login, false);
    return once.Id();
}

// Counts over the traffic of all clients of the peer, not of one, so a test with several clients
// must know which of them can send that packet.
int Sent(GameServerPeer& peer, int number) { return CountOf(peer.ReceivedPackets(), number); }

// The connection is never opened here, so an error that arrives can only have been made on the
// client's side.
TEST(GeneralWorkflowTest, CallsWithoutSignInCompleteAtOnceAndSendNothing)
{
    GameServerPeer peer;
    Client link(peer);
    link.Start();
    GeneralWorkflow general(link.Connection(), link.Authentication());
    std::vector<GeneralWorkflow::Error> errors;
    general.GetBuddyList([&](GeneralWorkflow::Error e, auto) { errors.push_back(e); });
    general.AddIgnore([&](GeneralWorkflow::Error e, auto) { errors.push_back(e); }, 5);
    general.GetGameInformation([&](GeneralWorkflow::Error e, auto) { errors.push_back(e); }, 7, false);
    general.AnswerInvitation([&](GeneralWorkflow::Error e) { errors.push_back(e); }, 7, true);
    general.RegisterPresence({1, 2});
    // Four errors for five calls, because RegisterPresence takes no completion. They are compared
    // before any pumping, which shows that the completions ran inside the calls themselves.
    EXPECT_EQ(errors, std::vector<GeneralWorkflow::Error>(4, ErrorCode::WRONG_STATE));
    EXPECT_EQ(general.PlayerPresence(1), Presence::unknown);
    // Pumping for a while gives a packet that was merely queued the chance to go out, so the empty
    // list below means that nothing was sent at all.
    link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(peer.ReceivedPackets().empty());
}

TEST(GeneralWorkflowTest, BuddiesIgnoresAndPlayerInformationComeFromTheServerByPacketId)
{
    GameServerPeer peer;
    peer.ServeGames();
    // Both accounts are created and signed out again before ada arrives, so the ids are valid
    // while their players are offline.
    const std::int32_t bob = Account(peer, "bob"), eve = Account(peer, "eve");
    Social ada(peer, "ada", false);

    int added = 0;
    // An empty error means success. The error is tested before the player is read, so a failed
    // call leaves the count as it is and the wait for 2 below times out.
    ada.General->AddBuddy(
        [&](GeneralWorkflow::Error e, const com::quillory::Player* p) { added += !e && p->w_w_w_id() == bob; }, bob);
    ada.General->AddBuddy(
        [&](GeneralWorkflow::Error e, const com::quillory::Player* p) { added += !e && p->w_w_w_id() == eve; }, eve);
    // The outer optional tells "not answered yet" from "answered": the error is itself empty on
    // success, so without it a success could not be told from silence.
    std::optional<GeneralWorkflow::Error> unknown;
    ada.General->AddBuddy([&](GeneralWorkflow::Error e, auto) { unknown = e; }, 999);
    ASSERT_TRUE(ada.Until([&] { return added == 2 && unknown; }));
    EXPECT_EQ(*unknown, ErrorCode::UNKNOWN_PLAYER);

    // Bob comes online after he was added and before the list is asked for, so that one buddy is
    // present and the other absent in the same answer.
    Social bobOnline(peer, "bob", false);
    // Two requests of the same kind are under way at once. Each completion fills its own list, so
    // an answer handed to the wrong request, or used for one of them only, leaves a list empty and
    // the wait fails.
    std::vector<GeneralWorkflow::Buddy> first, second;
    ada.General->GetBuddyList(
        [&](GeneralWorkflow::Error, const std::vector<GeneralWorkflow::Buddy>* list) { first = *list; });
    ada.General->GetBuddyList(
        [&](GeneralWorkflow::Error, const std::vector<GeneralWorkflow::Buddy>* list) { second = *list; });
    ASSERT_TRUE(ada.Until([&] { return first.size() == 2 && second.size() == 2; }));
    // The list keeps the order of adding: index 0 is bob, index 1 is eve.
    EXPECT_TRUE(first[0].present) << "bob is signed in";
    EXPECT_FALSE(first[1].present);

    std::vector<com::quillory::Player> ignored;
    bool ignoredAdded = false;
    ada.General->AddIgnore([&](GeneralWorkflow::Error e, auto) { ignoredAdded = !e; }, eve);
    // The ignore list is asked for after the addition was confirmed, so that it must hold eve.
    ASSERT_TRUE(ada.Until([&] { return ignoredAdded; }));
    ada.General->GetIgnoreList(
        [&](GeneralWorkflow::Error, const std::vector<com::quillory::Player>* list) { ignored = *list; });
    std::optional<std::string> name;
    ada.General->GetPlayerInformation([&](GeneralWorkflow::Error, const com::quillory::Player* p) { name = p->name(); },
                                      bob);
    // The ignore list and the player information are requested together and awaited together,
    // again relying on each answer finding its own completion.
    ASSERT_TRUE(ada.Until([&] { return ignored.size() == 1 && name; }));
    EXPECT_EQ(ignored[0].w_w_w_id(), eve);
    EXPECT_EQ(*name, "bob");
}

// Follows one id through the whole table: unknown before the subscription, absent, present while
// bob is signed in, absent again when he goes. The second half checks what must not be sent and an
// answer that does not fit its question.
TEST(GeneralWorkflowTest, ThePresenceTableFollowsRegisteredPlayersAndAStatusReportMustBeTheOneAskedFor)
{
    GameServerPeer peer;
    peer.ServeGames();
    const std::int32_t bob = Account(peer, "bob");
    Social ada(peer, "ada", false);
    std::vector<std::map<std::int32_t, Presence>> announced;
    ada.General->PresenceDidChange.Subscribe(
        [&](const std::map<std::int32_t, Presence>& m) { announced.push_back(m); });

    // Registering before the service is subscribed is allowed: the id is kept, and its state
    // arrives once the subscription is made, without registering again.
    ada.General->RegisterPresence({bob});
    EXPECT_EQ(ada.General->PlayerPresence(bob), Presence::unknown) << "not subscribed yet";
    ada.General->SubscribePresenceService();
    ASSERT_TRUE(ada.Until([&] { return ada.General->PlayerPresence(bob) == Presence::absent; }));
    // Held by pointer so that the test can end bob's session in the middle; destroying the client
    // is what makes him absent below.
    auto bobOnline = std::make_unique<Social>(peer, "bob", false);
    ASSERT_TRUE(ada.Until([&] { return ada.General->PlayerPresence(bob) == Presence::present; }, {bobOnline.get()}));
    bobOnline.reset();
    ASSERT_TRUE(ada.Until([&] { return ada.General->PlayerPresence(bob) == Presence::absent; }));
    // The map announced holds just the player who changed, not a copy of the whole table.
    EXPECT_EQ(announced.back(), (std::map<std::int32_t, Presence>{{bob, Presence::absent}}));

    // The count is taken as a base and compared later, since the registration above has already
    // sent this packet.
    const int registrations = Sent(peer, 527);
    ada.General->RegisterPresence({bob});
    // An id that was never registered must not cause an unregistration, hence the count of 0 for
    // packet 528 below.
    ada.General->UnregisterPresence({4242});
    ada.Link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Sent(peer, 527), registrations) << "a held id is not registered twice";
    EXPECT_EQ(Sent(peer, 528), 0);

    std::optional<GeneralWorkflow::Error> information;
    // No game has been created in this test, so no report can match the id. Unlike in the
    // signed-out case above, the same error comes here after a wait for the server's answer.
    ada.General->GetGameInformation([&](GeneralWorkflow::Error e, auto) { information = e; }, 5000, false);
    ASSERT_TRUE(ada.Until([&] { return information.has_value(); }));
    EXPECT_EQ(*information, ErrorCode::WRONG_STATE) << "the answer holds no report of that game";
}

// Keeps every call in order rather than the last state, so that a repeated or missing notification
// shows up when the whole history is compared.
struct Follower : IPresenceSubscriber {
    std::vector<std::pair<std::int32_t, PresenceStatus>> Calls;
    void UpdatePresence(std::int32_t id, PresenceStatus status) override { Calls.push_back({id, status}); }
};

TEST(LobbyPresenceManagerTest, FollowersSeeAwayAndPresentAndTheLastOneToLeaveUnregisters)
{
    GameServerPeer peer;
    peer.ServeGames();
    const std::int32_t bob = Account(peer, "bob");
    // The 150 ms delay is short enough for the test to pump past it; each 400 ms wait below covers
    // it more than twice.
    Social ada(peer, "ada", false, 150);
    ada.General->SubscribePresenceService();
    ada.EnterLobby();
    Follower one, two;
    // The two followers use the two forms of Subscribe, one id and a list of ids, and share a
    // single registration with the server: packet 527 is counted once at the end.
    ada.Presences->Subscribe(bob, &one);
    ada.Presences->Subscribe(std::vector<std::int32_t>{bob}, &two);
    ASSERT_TRUE(ada.Until([&] { return ada.Presences->GetPresenceStatus(bob) == PresenceStatus::Absent; }));

    Social bobOnline(peer, "bob", false);
    // Away means signed in but outside the lobby; the status becomes Present when bob enters it.
    // The manager joins both sources, which is why ada has the presence service subscribed and is
    // in the lobby herself.
    ASSERT_TRUE(ada.Until([&] { return ada.Presences->GetPresenceStatus(bob) == PresenceStatus::Away; }, {&bobOnline}));
    bobOnline.EnterLobby();
    ASSERT_TRUE(
        ada.Until([&] { return ada.Presences->GetPresenceStatus(bob) == PresenceStatus::Present; }, {&bobOnline}));
    // One call for each change and none for the starting state: Absent with the server's first
    // news, Away at bob's sign-in, Present when he enters the lobby.
    const std::vector<std::pair<std::int32_t, PresenceStatus>> seen = {
        {bob, PresenceStatus::Absent}, {bob, PresenceStatus::Away}, {bob, PresenceStatus::Present}};
    EXPECT_EQ(one.Calls, seen);
    EXPECT_EQ(two.Calls, seen);

    // Presence keeps coming while anyone follows bob, past the unregistration ticks.
    ada.Link.PumpFor(std::chrono::milliseconds(400));
    bool left = false;
    // Leaving the lobby while staying signed in takes bob from Present back to Away, which proves
    // that updates still arrive after the wait.
    bobOnline.Lobby->ExitLobby();
    ASSERT_TRUE(ada.Until(
        [&] {
            left = ada.Presences->GetPresenceStatus(bob) == PresenceStatus::Away;
            return left;
        },
        {&bobOnline}));
    EXPECT_EQ(one.Calls.back(), std::make_pair(bob, PresenceStatus::Away));

    ada.Presences->Unsubscribe(bob, &one);
    // Removing the same follower twice, or from an id nobody follows, changes nothing. In
    // particular the second call must not use up the place that belongs to the other follower.
    ada.Presences->Unsubscribe(bob, &one);
    ada.Presences->Unsubscribe(4242, &one);
    EXPECT_EQ(ada.Presences->GetPresenceStatus(bob), PresenceStatus::Away) << "two still follows";
    ada.Presences->Unsubscribe(bob, &two);
    // The status is forgotten as soon as the last follower leaves, although the registration at
    // the server is still held until the tick.
    EXPECT_EQ(ada.Presences->GetPresenceStatus(bob), PresenceStatus::Unknown);
    ada.Presences->Subscribe(bob, &two);  // back before the tick: stays registered
    ada.Link.PumpFor(std::chrono::milliseconds(400));
    EXPECT_EQ(Sent(peer, 528), 0);
    // One registration served the whole test: the second follower and the return before the tick
    // both reused it.
    EXPECT_EQ(Sent(peer, 527), 1);
    ada.Presences->Unsubscribe(bob, &two);
    // This time nobody comes back before the tick, so the unregistration is sent, once.
    ASSERT_TRUE(ada.Until([&] { return Sent(peer, 528) == 1; }));
    EXPECT_FALSE(ada.Presences->IsListening());
}

// Requests go out through the bridge, but its lists change when the server's answer comes. The
// test covers an accepted addition, a repeated one, a refused removal, and a fresh list that puts
// the bridge right again.
TEST(BridgeSocialTest, FriendsAndIgnoredUsersChangeOnlyWhenTheServerAccepts)
{
    GameServerPeer peer;
    peer.ServeGames();
    const std::int32_t eve = Account(peer, "eve");
    // Held by pointer so that bob can sign out halfway through, while the lists that show him live
    // on with ada.
    auto bob = std::make_unique<Social>(peer, "bob", false);
    bob->EnterLobby();
    Social ada(peer, "ada");
    const std::int32_t bobId = bob->Id();
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->Social().GetLobbyPlayer(bobId) != nullptr; }, {bob.get()}));
    EXPECT_EQ(ada.Handler->Social().LobbyPlayerList().size(), 1u) << "the user is not in its own lobby list";

    // Additions and removals share one counter, so the final value of 1 says both that the
    // addition was raised and that the refused removal was not.
    int friendEvents = 0;
    ada.Handler->Social().FriendAdded.Subscribe([&](const ServerConnectionHandler::SeatPlayer&) { ++friendEvents; });
    ada.Handler->Social().FriendRemoved.Subscribe([&](const ServerConnectionHandler::SeatPlayer&) { ++friendEvents; });
    ada.Handler->Social().AddFriend(bobId);
    ada.Handler->Social().AddIgnore(eve);
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->Social().IsFriend(bobId) && ada.Handler->Social().IsIgnore(eve); },
                          {bob.get()}));
    EXPECT_EQ(ada.Handler->Social().GetFriend(bobId), ada.Handler->Social().GetLobbyPlayer(bobId))
        << "one object for both lists";
    ada.Handler->Social().AddFriend(bobId);
    ada.Link.PumpFor(std::chrono::milliseconds(50));
    // The ignore request sent beside it does not count here: packet 518 stands at 1 after one
    // AddFriend and one AddIgnore.
    EXPECT_EQ(Sent(peer, 518), 1) << "a friend already held is not added again";

    // Bob goes: his one object turns absent in both lists.
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->Social().GetFriend(bobId)->Presence() == EPresence::present; },
                          {bob.get()}));
    bob.reset();
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->Social().GetFriend(bobId)->Presence() == EPresence::absent; }));
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->Social().LobbyPlayerList().empty(); }));

    // Removed behind the bridge's back, the server refuses the bridge's removal: the friend stays.
    bool removed = false;
    // This goes straight to the workflow, so the server drops bob while the bridge still lists him
    // as a friend.
    ada.General->RemoveBuddy([&](GeneralWorkflow::Error e) { removed = !e; }, bobId);
    ASSERT_TRUE(ada.Until([&] { return removed; }));
    ada.Handler->Social().RemoveFriend(bobId);
    // The third one is the bridge's own removal: one for AddFriend, one for RemoveBuddy above, one
    // for RemoveFriend. Additions and removals of buddies are both counted under this number.
    ASSERT_TRUE(ada.Until([&] { return Sent(peer, 518) == 3; }));
    // The count shows that the request has arrived, not that its answer is back; the extra pumping
    // lets the refusal reach ada before the friend is checked.
    ada.Link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(ada.Handler->Social().IsFriend(bobId));
    EXPECT_EQ(friendEvents, 1);
    ada.Handler->Social().RemoveIgnore(eve);
    ASSERT_TRUE(ada.Until([&] { return !ada.Handler->Social().IsIgnore(eve); }));

    // A full list from the server replaces what the bridge held, so bob, whom the server no longer
    // has, disappears.
    ada.Handler->Social().GetFriendList();
    ASSERT_TRUE(ada.Until([&] { return !ada.Handler->Social().IsFriend(bobId); }));
}

// The signed-in user has a player object of its own: present, with the user's server record, and reached by the
// presence changes of the user's id.
TEST(BridgeSocialTest, TheConnectedPlayerIsOneOfTheUsersObjectsAndTakesItsPresence)
{
    GameServerPeer peer;
    peer.ServeGames();
    Social ada(peer, "ada");
    const ServerConnectionHandler::SeatPlayer& me = ada.Handler->Social().ConnectedSeatPlayer();
    ASSERT_TRUE(me->VyqPlayer().has_value());
    EXPECT_EQ(me->VyqPlayer()->w_w_w_id, ada.Id());
    EXPECT_EQ(me->Presence(), EPresence::present);
    // The list holds plain pointers, so the object is searched by address: an equal copy of the
    // player would not pass.
    const auto all = ada.Handler->Social().GetPlayerInAllList(ada.Id());
    EXPECT_NE(std::find(all.begin(), all.end(), me.get()), all.end());
    // Ada's is the only account in this peer, so the next id belongs to nobody and must give an
    // empty list.
    EXPECT_TRUE(ada.Handler->Social().GetPlayerInAllList(ada.Id() + 1).empty())
        << "another user's objects leave it out";
    int changes = 0;
    me->OnPresenceChanged.Subscribe([&] { ++changes; });
    // The change is applied directly, without the server, so the object's state and its single
    // event can be checked at once without pumping.
    ada.Handler->Social().UpdatePresence({ada.Id()}, EPresence::inGame);
    EXPECT_EQ(me->Presence(), EPresence::inGame);
    EXPECT_EQ(changes, 1);
}

// A record that the bridge can decode from a game's configuration, for two players in the order 1,
// 2. Games created without such data are the unreadable ones in these tests.
GameConfigurationData Readable()
{
    QV_GameInfo settings(nullptr);
    GameConfigurationData record;
    record.FirstPlayer = 1;
    record.PlayerOrder = {1, 2};
    record.GameInfoData = settings.GetGameInfoByteData().value_or("");
    record.IsInvitationGame = true;
    record.OnlineGameVersion = 1;
    return record;
}

// Ada creates the games and bob is invited, first while he is offline and then while he is online.
// The steps build on each other: the queue checked at the end holds the two later games, while the
// answered game is one of the first two.
TEST(BridgeSocialTest, InvitationsAreQueuedOnceAnsweredByInviteesOnlyAndAnnouncedWhenStarted)
{
    GameServerPeer peer;
    peer.ServeGames();
    const std::int32_t bob = Account(peer, "bob");
    Social ada(peer, "ada");
    std::optional<std::int64_t> readable, unreadable;
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    // The same configuration object serves both calls, so the order matters: this game is created
    // before the data is set and is therefore the unreadable one.
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { unreadable = d->game_id(); }, configuration, {bob});
    configuration.set_data(ServerConnectionHandler::EncodeGameConfigurationData(Readable()));
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { readable = d->game_id(); }, configuration, {bob, 0});
    ASSERT_TRUE(ada.Until([&] { return readable && unreadable; }));
    ada.Handler->GetStartedGameList();
    // The list counts both games, the unreadable one included; it is left out later, when the
    // menu's list is read.
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->StartedGamesList().size() == 2; }));

    // The list's arrival gave the unreadable game up, once per player of it; reading the menu's list leaves it
    // out and sends nothing more.
    ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 513) == 2; }));
    const auto listed = ada.Handler->Started().GetStartedGamesList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].gameId, *readable);
    EXPECT_EQ(Sent(peer, 513), 2);
    EXPECT_TRUE(ada.Handler->Invitations().InviteGameList().empty()) << "the creator is not invited";

    // Signed in later, bob finds both games in his first list; each holds his own seat's confirmation, still to
    // be given, so neither is queued from the list: invitations reach the pop-up when they are made.
    Social bobOnline(peer, "bob");
    // Nobody asks for the list here: the bridge fetches it by itself at sign-in.
    ASSERT_TRUE(bobOnline.Until([&] { return bobOnline.Handler->StartedGamesList().size() == 2; }));
    EXPECT_TRUE(bobOnline.Handler->Invitations().InviteGameList().empty());
    std::optional<std::int64_t> pushed, pushedToo;
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { pushed = d->game_id(); }, configuration, {bob});
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { pushedToo = d->game_id(); }, configuration, {bob});
    ASSERT_TRUE(bobOnline.Until([&] { return bobOnline.Handler->Invitations().InviteGameList().size() == 2; }, {&ada}));
    // The fetched list contains the two games that are already queued, so this would queue them
    // again if the queue did not look for the game's id.
    bobOnline.Handler->GetStartedGameList();
    bobOnline.Link.PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(bobOnline.Handler->Invitations().InviteGameList().size(), 2u) << "queued once";

    // Only an invitee answers for a seat.
    Social eve(peer, "eve", false);
    std::optional<GeneralWorkflow::Error> intruder;
    eve.General->AnswerInvitation([&](GeneralWorkflow::Error e) { intruder = e; }, *readable, true);
    ASSERT_TRUE(eve.Until([&] { return intruder.has_value(); }));
    EXPECT_EQ(*intruder, ErrorCode::NOT_YOUR_INVITATION);

    std::vector<std::pair<std::int64_t, bool>> answers;
    ada.Handler->Invitations().InviteAnswerReceived.Subscribe(
        [&](std::int64_t game, const com::quillory::Player& invitee, bool accept) {
            // Answers are kept for bob's seat alone, so an event about another seat would not
            // disturb the comparison below.
            if (invitee.w_w_w_id() == bob) answers.push_back({game, accept});
        });
    bobOnline.Handler->Invitations().AnswerInvite(*readable, true);
    // Checked without pumping in between: the id is remembered when the answer is given, not when
    // the server confirms it.
    EXPECT_EQ(bobOnline.Handler->Invitations().LastGameIdAnswered(), *readable);
    // Bob's acceptance is the last thing the game waited for, so it starts, and that start is what
    // puts it in ada's list.
    ASSERT_TRUE(
        ada.Until([&] { return !ada.Handler->Invitations().InviteStartedGameList().empty(); }, {&bobOnline, &eve}));
    EXPECT_EQ(answers, (std::vector<std::pair<std::int64_t, bool>>{{*readable, true}}));
    EXPECT_EQ(ada.Handler->Invitations().InviteStartedGameList().front().gameId, *readable);
    EXPECT_EQ(ada.Handler->Invitations().InviteStartedGameList().size(), 1u);

    // The queue keeps the order in which the invitations were made, so the first one pushed is its
    // head.
    ASSERT_EQ(bobOnline.Handler->Invitations().InviteGameList().front().gameId, *pushed);
    bobOnline.Handler->Invitations().CancelInviteGame(*pushedToo);
    EXPECT_EQ(bobOnline.Handler->Invitations().InviteGameList().size(), 2u) << "not the head: remembered, not dropped";
    // Cancelling the head removes one entry. The size goes 2, 2, 1 over the two cancellations, so
    // the game cancelled first is still in the queue at this point.
    bobOnline.Handler->Invitations().CancelInviteGame(*pushed);
    EXPECT_EQ(bobOnline.Handler->Invitations().InviteGameList().size(), 1u);
}

// An invited game that starts is announced only to a user in the lobby: out of it, nothing is queued; back in, the
// next invited game that starts is announced once.
TEST(BridgeSocialTest, AnInvitedGameStartedWhileTheUserIsOutOfTheLobbyIsNotAnnounced)
{
    GameServerPeer peer;
    peer.ServeGames();
    const std::int32_t bob = Account(peer, "bob");
    Social ada(peer, "ada");
    // The bridge enters the lobby on its own after the sign-in; the test waits for that so that
    // the later exit starts from a known state.
    ASSERT_TRUE(ada.Until([&] { return ada.Lobby->GetLobbyState() == LobbyState::InLobby; }));
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    configuration.set_data(ServerConnectionHandler::EncodeGameConfigurationData(Readable()));
    std::optional<std::int64_t> first, second;
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { first = d->game_id(); }, configuration, {bob, 0});
    ada.General->EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { second = d->game_id(); }, configuration, {bob, 0});
    ASSERT_TRUE(ada.Until([&] { return first && second; }));
    int lists = 0;
    ada.Handler->StartedGameListReceived.Subscribe([&] { ++lists; });
    const auto poll = [&] {
        // The count is taken before the request, so the wait ends with a list that arrived after
        // it and not with an earlier one.
        const int before = lists;
        ada.Handler->GetStartedGameList();
        return ada.Until([&] { return lists > before; });
    };
    // This first list shows the handler both games while they are still waiting, so that a later
    // list can show a start as a change.
    ASSERT_TRUE(poll());

    bool exited = false;
    ada.Lobby->ExitLobby([&](LobbyWorkflow::Error) { exited = true; });
    ASSERT_TRUE(ada.Until([&] { return exited; }));
    Social bobOnline(peer, "bob");
    bobOnline.Handler->Invitations().AnswerInvite(*first, true);
    // The wait looks at the server's own record, so the game is known to be running before ada
    // asks for her list. Ada is not passed as another client here, so her queue does not run
    // meanwhile.
    ASSERT_TRUE(bobOnline.Until([&] {
        bool running = false;
        peer.WithServer(
            [&](PeerGameServer& server) { running = server.Games().at(*first).Status == async::IN_PROGRESS; });
        return running;
    }));
    {
        // The tag and the log capture last for this block only. They have to be in place before
        // the poll, or its line would be missed.
        const LogTagOn multiplayer(Orvo::LogTags::Multiplayer);
        const LogLines log;
        ASSERT_TRUE(poll());
        // Proves that the list was received and handled, so the empty queue below is a decision
        // and not a list that never came.
        EXPECT_TRUE(log.Contains("Received Started Game List"));
    }
    EXPECT_TRUE(ada.Handler->Invitations().InviteStartedGameList().empty()) << "out of the lobby: nothing queued";

    bool entered = false;
    // Accepts an entry without error only, unlike the helper's EnterLobby, because the rest of the
    // test depends on really being in the lobby.
    ada.Lobby->EnterLobby([&](LobbyWorkflow::Error error) { entered = !error; });
    ASSERT_TRUE(ada.Until([&] { return entered; }));
    // The first game is in this list too, already running. It must not be announced late, which
    // the final size of 1 confirms.
    ASSERT_TRUE(poll());
    bobOnline.Handler->Invitations().AnswerInvite(*second, true);
    ASSERT_TRUE(ada.Until([&] { return !ada.Handler->Invitations().InviteStartedGameList().empty(); }, {&bobOnline}));
    // Another list with the second game still running: a game that has been announced is not
    // announced again.
    ASSERT_TRUE(poll());
    ASSERT_EQ(ada.Handler->Invitations().InviteStartedGameList().size(), 1u);
    EXPECT_EQ(ada.Handler->Invitations().InviteStartedGameList().front().gameId, *second);
}

// The general workflow's poll of one game (a notification's game) brings that game's news: the handler's list of
// the user's games keeps the others.
TEST(BridgeSocialTest, OneGamesInformationAskedByTheGeneralWorkflowLeavesTheOtherGamesInTheList)
{
    GameServerPeer peer;
    peer.ServeGames();
    const std::int32_t bob = Account(peer, "bob");
    Social ada(peer, "ada");
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    configuration.set_data(ServerConnectionHandler::EncodeGameConfigurationData(Readable()));
    std::vector<std::int64_t> games;
    for (int i = 0; i < 2; ++i)
        ada.General->EngageGameWithFriends(
            [&](GeneralWorkflow::Error, const async::GameDetails* d) { games.push_back(d->game_id()); }, configuration,
            {bob});
    // The ids are stored in the order of the answers; the test needs two different games and not a
    // particular order.
    ASSERT_TRUE(ada.Until([&] { return games.size() == 2; }));
    ada.Handler->GetStartedGameList();
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->StartedGamesList().size() == 2; }));

    // Two levels again: the outer value says that the completion ran, the inner one, empty on
    // success, carries the error.
    std::optional<GeneralWorkflow::Error> answered;
    std::optional<std::int64_t> reported;
    ada.General->GetGameInformation(
        [&](GeneralWorkflow::Error e, const async::StatusReport* r) {
            answered = e;
            // The report may be absent when the call fails, so it is tested before its id is read.
            if (r) reported = r->game_id();
        },
        games[1], false);
    ASSERT_TRUE(ada.Until([&] { return answered.has_value(); }));
    EXPECT_FALSE(answered->has_value());
    EXPECT_EQ(reported, games[1]);
    // The handler may see the same answer after the completion has run; this gives it time to do
    // so before its list is checked for both games.
    ada.Link.PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ada.Handler->StartedGamesList().size(), 2u) << "one game's answer is not the list";
    EXPECT_TRUE(ada.Handler->FindStartedGame(games[0]));
    EXPECT_TRUE(ada.Handler->FindStartedGame(games[1]));
}

// A matched status-report answer of the general workflow ends the running game's wait for one, also once the
// completion has returned: a completion that raised the flag again leaves it cleared.
TEST(BridgeSocialTest, TheGeneralWorkflowsStatusReportAnswerEndsTheRunningGamesWait)
{
    GameServerPeer peer;
    peer.ServeGames();
    Social ada(peer, "ada");
    // The deleter destroys the game object at once, also when a failed ASSERT leaves the test
    // early, so no manager is left over for the next test.
    std::unique_ptr<engine::GameObject, void (*)(engine::GameObject*)> holder(
        engine::GameObject::Create("GameManager"), [](engine::GameObject* o) { engine::Object::DestroyImmediate(o); });
    GameManager* manager = holder->AddComponent<GameManager>();
    auto owned = std::make_unique<QV_Game>();
    owned->InitializeServices();
    // The reference is taken before the game is moved into the manager. It stays valid because the
    // move hands over the pointer and not the object, and it ends when the current game is
    // replaced.
    OnlineSynchronizationService& sync = *owned->GetOnlineSynchronization();
    manager->SetCurrentGame(std::move(owned));

    bool listed = false;
    // Raised by hand to stand for a running game that waits for a report.
    sync.waitingForPussycat = true;
    ada.General->GetCurrentGamesInformation(
        [&](GeneralWorkflow::Error, const std::vector<async::StatusReport>*) {
            EXPECT_FALSE(sync.waitingForPussycat) << "cleared before the completion";
            // Raising the flag again inside the completion separates the two clearings: the check
            // above sees the one before the completion, the check after the wait sees the one that
            // follows it.
            sync.waitingForPussycat = true;
            listed = true;
        },
        false);
    ASSERT_TRUE(ada.Until([&] { return listed; }));
    EXPECT_FALSE(sync.waitingForPussycat) << "cleared again after the completion";
    // Releases the game while the manager still exists; sync must not be used after this.
    manager->SetCurrentGame(nullptr);
}

// An invitation does not break into the set-up, production or player-order steps of a running game; it waits
// for the next phase.
TEST(BridgeSocialTest, NoInvitationIsShownWhileAGameSetsUpOrProduces)
{
    GameServerPeer peer;
    peer.ServeGames();
    Social ada(peer, "ada");
    GameInvitations& invitations = ada.Handler->Invitations();
    // Checked before any manager is created, so that the case without a game is covered as well.
    EXPECT_TRUE(invitations.IsAllowedToShowInvitePopup()) << "no game runs";
    std::unique_ptr<engine::GameObject, void (*)(engine::GameObject*)> holder(
        engine::GameObject::Create("GameManager"), [](engine::GameObject* o) { engine::Object::DestroyImmediate(o); });
    GameManager* manager = holder->AddComponent<GameManager>();
    auto owned = std::make_unique<QV_Game>();
    owned->InitializeServices();
    QV_Game& game = *owned;
    manager->SetCurrentGame(std::move(owned));
    const std::pair<EPhase, bool> phases[] = {{EPhase::Initialization, false},
                                              {EPhase::Production, false},
                                              {EPhase::PlayerOrder, false},
                                              {EPhase::Action, true},
                                              {EPhase::Solar, true}};
    std::vector<std::shared_ptr<QV_StateMachine>> roots;  // the flow keeps its last root until the game ends
    // Each turn gives the running game a flow with a single phase and asks again. The first three
    // phases refuse the pop-up and the last two allow it, so the answer has to change without the
    // bridge being told.
    for (const auto& [id, allowed] : phases) {
        auto root = roots.emplace_back(std::make_shared<QV_StateMachine>());
        auto phase = std::make_shared<QV_Phase>();
        phase->m_PhaseID = id;
        root->States.push_back(phase);
        // The flow receives a plain pointer to the root, so the vector above is what keeps the
        // root alive.
        game.GetGameFlow()->Initialize(game, root.get());
        EXPECT_EQ(invitations.IsAllowedToShowInvitePopup(), allowed) << Orvo::EnumInfo<EPhase>::GetName(id);
        // The flow is stopped before the next turn initializes it with another root.
        game.GetGameFlow()->Stop();
    }
    manager->SetCurrentGame(nullptr);
}

// Each line is received twice, once live and once from the history, and the flag beside the text
// tells the two apart.
TEST(BridgeSocialTest, ChatLinesReachTheBridgeWithTheServersCodesInWords)
{
    GameServerPeer peer;
    peer.ServeGames();
    Social ada(peer, "ada");
    Social bob(peer, "bob");
    // The bridge enters the lobby at sign-in while no game is current.
    ASSERT_TRUE(ada.Until(
        [&] {
            return ada.Lobby->GetLobbyState() == LobbyState::InLobby &&
                   bob.Lobby->GetLobbyState() == LobbyState::InLobby;
        },
        {&bob}));
    // Entering, each asked for the lobby's history; those answers come first.
    ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 535) == 2; }));
    // Both queues are emptied before the subscription, so history lines from entering the lobby
    // cannot be counted among the four expected ones.
    ada.Link.PumpFor(std::chrono::milliseconds(100));
    bob.Link.PumpFor(std::chrono::milliseconds(100));
    std::vector<std::pair<std::string, bool>> lines;
    bob.Handler->Chat().ChatMessageReceived.Subscribe([&](const ChatEntryRaw& entry, bool history) {
        lines.push_back({entry.Text, history});
    });
    ada.Handler->Chat().SendLobbyChatMessage("hello <b>");
    // With no current game there is nowhere to send this, so it must appear neither among the live
    // lines nor in the history.
    ada.Handler->Chat().SendGameChatMessage("dropped: no current game");
    // The text "raw" is not what arrives: the code 9 sent with it selects a key, and the lookup
    // given to the bridge returns that key in angle brackets.
    ada.Chats->SendMessage("raw", std::nullopt, nullptr, 9);
    ASSERT_TRUE(bob.Until([&] { return lines.size() == 2; }, {&ada}));
    // The history repeats the same two lines in the same order, now with the flag set, which takes
    // the count from 2 to 4.
    bob.Handler->Chat().GetLobbyChatMessageHistory();
    ASSERT_TRUE(bob.Until([&] { return lines.size() == 4; }, {&ada}));
    const std::vector<std::pair<std::string, bool>> expected = {{"hello <b>", false},
                                                                {"<Chat.AdministrativeMessage.Welcome.lobby>", false},
                                                                {"hello <b>", true},
                                                                {"<Chat.AdministrativeMessage.Welcome.lobby>", true}};
    EXPECT_EQ(lines, expected);
}

// The seats of a lobby game that is not started, on each side: the creator is seated by the creation, the joiner
// seats every player the join's answer lists, each hears who comes and goes, and the user leaving frees every seat
// of its own table; the one asking hears that the server refused its join.
TEST(BridgeSocialTest, ALobbyGamesSeatsFollowWhoJoinsAndLeavesAndARefusedJoinIsRaised)
{
    GameServerPeer peer;
    peer.ServeGames();
    Social ada(peer, "ada"), bob(peer, "bob");
    ada.EnterLobby();
    bob.EnterLobby();
    // Declared after the clients, so the creations are destroyed first; they hold references to
    // the workflows and handlers of those clients.
    OnlineGameCreation adaCreation(*ada.Lobby, *ada.Games, *ada.Handler, nullptr);
    OnlineGameCreation bobCreation(*bob.Lobby, *bob.Games, *bob.Handler, nullptr);
    std::vector<std::int32_t> adaJoined, adaLeft, bobJoined, bobLeft;
    std::vector<LobbyWorkflow::JoinError> refused;
    ada.Handler->Seating().PlayerJoined.Subscribe(
        [&](const com::quillory::Player& p) { adaJoined.push_back(p.w_w_w_id()); });
    ada.Handler->Seating().PlayerLeaved.Subscribe(
        [&](const com::quillory::Player& p) { adaLeft.push_back(p.w_w_w_id()); });
    bob.Handler->Seating().PlayerJoined.Subscribe(
        [&](const com::quillory::Player& p) { bobJoined.push_back(p.w_w_w_id()); });
    bob.Handler->Seating().PlayerLeaved.Subscribe(
        [&](const com::quillory::Player& p) { bobLeft.push_back(p.w_w_w_id()); });
    bob.Handler->Seating().JoinGameDenied.Subscribe([&](LobbyWorkflow::JoinError e) { refused.push_back(e); });
    // The account seated at each seat of a lobby table, 0 for a free one.
    auto seats = [](const Social& side) {
        std::vector<std::int32_t> ids;
        // Ids come in seat order. A free seat still gives an entry, 0, while a table that was
        // reset gives an empty list, and the checks after bob leaves depend on that difference.
        for (const auto* seat : side.Handler->Seating().LobbyTable().Players())
            ids.push_back(seat->VyqPlayer() ? seat->VyqPlayer()->w_w_w_id : 0);
        return ids;
    };

    GameSetup setup;
    setup.Players = 2;
    // A private game gets a password, returned with the creation's result; the refused and the
    // accepted join below differ in that password alone.
    setup.Private = true;
    std::optional<GameCreationResult> created, tried, entered, gone;
    adaCreation.CreateGame(setup, [&](const GameCreationResult& r) { created = r; });
    ASSERT_TRUE(ada.Until([&] { return created.has_value(); }));
    ASSERT_TRUE(created->Ok) << created->Error;
    EXPECT_TRUE(ada.Handler->Seating().HasJoinedLobby());
    // The creator hears of its own seat as well, so the first entry is ada herself.
    EXPECT_EQ(adaJoined, (std::vector<std::int32_t>{ada.Id()}));
    EXPECT_EQ(seats(ada), (std::vector<std::int32_t>{ada.Id()}));

    bobCreation.JoinGame(created->GameId, "guessed", [&](const GameCreationResult& r) { tried = r; });
    // The completion runs for a refused join too, so waiting for a result is enough here; the
    // reason comes through the separate event.
    ASSERT_TRUE(bob.Until([&] { return tried.has_value(); }));
    EXPECT_EQ(refused,
              (std::vector<LobbyWorkflow::JoinError>{com::quillory::async::LobbyJoinDeniedRequest::PASSWORD_MISMATCH}));
    // A refused join leaves no trace at bob's side: no seat is taken and nobody is announced.
    EXPECT_FALSE(bob.Handler->Seating().HasJoinedLobby());
    EXPECT_TRUE(bobJoined.empty());

    bobCreation.JoinGame(created->GameId, created->Password, [&](const GameCreationResult& r) { entered = r; });
    ASSERT_TRUE(bob.Until([&] { return entered.has_value(); }));
    ASSERT_TRUE(entered->Ok) << entered->Error;
    EXPECT_TRUE(bob.Handler->Seating().HasJoinedLobby());
    // The joiner hears of everyone at the table in seat order, ada before himself, although she
    // sat down long before.
    EXPECT_EQ(bobJoined, (std::vector<std::int32_t>{ada.Id(), bob.Id()}));
    EXPECT_EQ(seats(bob), (std::vector<std::int32_t>{ada.Id(), bob.Id()}));
    // Ada learns of bob through her own connection, later than bob's own result, so this needs a
    // wait of its own.
    ASSERT_TRUE(ada.Until([&] { return adaJoined.size() == 2; }));
    EXPECT_EQ(adaJoined.back(), bob.Id());
    EXPECT_EQ(seats(ada), (std::vector<std::int32_t>{ada.Id(), bob.Id()}));
    const auto standing = ada.Handler->Social().GetPlayerInAllList(bob.Id());
    EXPECT_NE(
        std::find(standing.begin(), standing.end(), ada.Handler->Seating().LobbyTable().GetPlayerWithWwwId(bob.Id())),
        standing.end())
        << "bob's lobby seat stands for him";

    bobCreation.LeaveGame([&](const GameCreationResult& r) { gone = r; });
    ASSERT_TRUE(bob.Until([&] { return gone.has_value(); }));
    EXPECT_FALSE(bob.Handler->Seating().HasJoinedLobby());
    // Leaving announces every seat of bob's own table, ada's included, although she remains in the
    // game.
    EXPECT_EQ(bobLeft, (std::vector<std::int32_t>{ada.Id(), bob.Id()}));
    EXPECT_TRUE(seats(bob).empty()) << "a lobby table with no player left is reset";
    ASSERT_TRUE(ada.Until([&] { return !adaLeft.empty(); }));
    EXPECT_EQ(adaLeft, (std::vector<std::int32_t>{bob.Id()}));
    // On ada's side the seat is emptied but kept, so the table still has two entries and another
    // player can be shown in the second.
    EXPECT_EQ(seats(ada), (std::vector<std::int32_t>{ada.Id(), 0})) << "bob's seat is free, ada keeps hers";
    EXPECT_TRUE(ada.Handler->Seating().HasJoinedLobby());
}

}  // namespace
