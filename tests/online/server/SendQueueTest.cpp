// The send queue against the loopback peer: the ping slot, ids across links, resynchronization and resets.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "online/server/GameWorkflow.h"
#include "online/server/OutgoingPacketQueue.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

// The order is kept, so comparing the result checks the order of the packets as well as their ids.
std::vector<std::int64_t> Ids(const std::vector<Packet>& packets)
{
    std::vector<std::int64_t> ids;
    for (const auto& p : packets) ids.push_back(p.id());
    return ids;
}

// Sends a commit for game 7 in which only the turn and the drop callback vary, and returns the
// packet's id. The tests follow a commit by that id through the queue, the awaited slot and the
// peer's record.
std::int64_t Commit(ServerConnection& connection, std::int32_t turnIndex, ServerConnection::DroppedAction dropped = {})
{
    return connection.Requests().SendCommitActionRequest(7, 0, "event log bytes", {1, 0}, nullptr, turnIndex, false,
                                                         nullptr, true, 0, nullptr, 0, 0, std::move(dropped));
}

TEST(SendQueueTest, PingGoesFirstAndOnlyTheNewestPingIsWritten)
{
    GameServerPeer peer;
    Client client(peer);
    // Without a token the client does not sign in, so the packets stay in the queue and can be
    // looked at before anything is written.
    client.Host.Token = false;
    client.Start();
    // The chat is the only packet queued so far, so the last pending one is the chat and its id
    // can be read there.
    const std::int64_t chat = [&] {
        client.Connection().Requests().SendMulticastChatRequest("hello", 5, nullptr, 0);
        return client.Connection().PendingPackets().back().id();
    }();
    const std::int64_t stalePing = client.Connection().Requests().SendPingRequest();
    const std::int64_t ping = client.Connection().Requests().SendPingRequest();
    EXPECT_EQ(chat + 1, stalePing);
    EXPECT_EQ(stalePing + 1, ping);
    // The second ping takes the place of the first, whose id is used up and not given out again.
    // If the chat has id n, the pings get n+1 and n+2, and the queue reads n+2, n.
    EXPECT_EQ((std::vector<std::int64_t>{ping, chat}), Ids(client.Connection().PendingPackets()));

    client.Host.Token = true;
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    const auto received = peer.ReceivedPackets();
    // Must stop the test on failure, as the lines below index the first three packets.
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(ping, received[0].packet.id());
    EXPECT_EQ(777, received[0].packet.payload().request_number());
    EXPECT_EQ(chat, received[1].packet.id()) << "queued before the login, written before it";
    EXPECT_EQ(400, received[2].packet.payload().request_number());
    for (const auto& r : received) EXPECT_NE(stalePing, r.packet.id());
}

// The awaited commit is for game 7, turn 3, and the report is measured against that. Resent and
// Let are not both true in a case; with both false the commit goes on waiting.
struct ResyncCase {
    const char* Name;
    std::int64_t ReportGame;
    std::int32_t ReportTurn;
    bool Resent;  // the awaited commit is written again on the new link, with its id
    bool Let;     // the awaited commit is let go, so the commit queued behind it goes
};

class ResyncTest : public ::testing::TestWithParam<ResyncCase> {};

// The report that decides is the one of the game's list the new link's sign-in asks for: it reaches the connection
// through the game workflow's resynchronisation event, and only while a link is up.
TEST_P(ResyncTest, AwaitedCommitAfterReconnection)
{
    const ResyncCase c = GetParam();
    GameServerPeer peer;
    std::atomic<bool> answerCommits{false};
    // No value leaves a packet to the peer's usual handling, which the sign-in needs. An empty
    // list means the packet is taken and gets no answer, and this keeps the commit waiting.
    peer.SetScript([&](const GameServerPeer::Packet& p) -> std::optional<std::vector<GameServerPeer::Packet>> {
        if (p.payload().request_number() != 501) return std::nullopt;
        if (!answerCommits) return std::vector<GameServerPeer::Packet>{};
        async::ActionCommitedRequest committed;
        committed.set_game_id(7);
        // The answer names the turn after the committed one, so a commit of turn 3 is answered
        // with 4. It repeats the commit's id, by which the queue matches answers.
        committed.set_turn_index(p.payload().commit_action_request().turn_index() + 1);
        return std::vector<GameServerPeer::Packet>{online::protocol::MakePacket(committed, p.id())};
    });
    // Both lists are declared before the client, so they outlive the callbacks that write to them.
    std::vector<ErrorCode> commitErrors;
    std::vector<std::int64_t> droppedIds;
    Client client(peer);
    client.Start();
    // Declared after the client, so it is destroyed first, while the connection it was given still
    // exists.
    GameWorkflow games(client.Connection(), client.Authentication());
    client.Connection().DidDropRequest.Subscribe(
        [&](const Message&, std::int64_t id, ErrorCode) { droppedIds.push_back(id); });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));

    async::ActionRequiredRequest required;
    required.set_game_id(7);
    required.set_turn_index(3);
    required.add_next_player_ids(0);
    peer.Send(online::protocol::MakePacket(required, 0));
    // The connection has to know turn 3 before the commit for that turn is made.
    ASSERT_TRUE(client.PumpUntil([&] { return client.Connection().TurnIndex() == 3; }));

    const std::int64_t first = Commit(client.Connection(), 3, [&](ErrorCode e) { commitErrors.push_back(e); });
    ASSERT_TRUE(client.PumpUntil([&] {
        auto awaited = client.Connection().SignificantPacketWaitingForAnswer();
        return awaited && awaited->id() == first;
    }));

    // The token goes before the link does; otherwise the client could sign in again while the test
    // still needs it disconnected.
    client.Host.Token = false;
    peer.DropLink();
    ASSERT_TRUE(
        client.PumpUntil([&] { return client.Connection().GetConnectionState() == ConnectionState::NotConnected; }));
    const std::int64_t second = Commit(client.Connection(), 4);

    StatusReport report;
    report.set_game_id(c.ReportGame);
    report.set_turn_index(c.ReportTurn);
    // With no link the report is not heard: nothing the old link sent is decided on before the new one signs in.
    games.StatusReportToResyncReceived.Raise(report);
    client.PumpFor(std::chrono::milliseconds(20));
    // The first commit was written on the old link, so it is not pending but held in the awaited
    // slot. Only the second is in the queue.
    EXPECT_EQ(std::vector<std::int64_t>{second}, Ids(client.Connection().PendingPackets())) << c.Name;
    ASSERT_TRUE(client.Connection().SignificantPacketWaitingForAnswer().has_value()) << c.Name;

    // The new link signs in; the server holds its answers until the report has been heard.
    peer.SetHeld(true);
    // Giving the token back is enough: the client makes the new link by itself, with no call to
    // Connect.
    client.Host.Token = true;
    int secondLink = 0;
    // The peer's record covers both links, so the loop ends with the connection of the latest
    // sign-in packet (400). Waiting for 2 or more passes over the sign-in of the first link.
    ASSERT_TRUE(client.PumpUntil([&] {
        for (const auto& r : peer.ReceivedPackets())
            if (r.packet.payload().request_number() == 400) secondLink = r.Connection;
        return secondLink >= 2;
    }));
    // Raised again now that a link is up and its sign-in is still unanswered. Commits are answered
    // from here on, so that a re-sent first commit can make way for the second.
    games.StatusReportToResyncReceived.Raise(report);
    answerCommits = true;
    peer.SetHeld(false);
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));

    // The connection is compared too, because the first commit was already written once on the old
    // link with the same id.
    auto onSecondLink = [&](std::int64_t id) {
        for (const auto& r : peer.ReceivedPackets())
            if (r.Connection == secondLink && r.packet.payload().request_number() == 501 && r.packet.id() == id)
                return true;
        return false;
    };
    if (c.Resent || c.Let) {
        // The second commit goes out after the first has been dealt with, so once it has arrived a
        // re-sent first commit would already be in the record. That makes the check for its
        // absence reliable.
        ASSERT_TRUE(client.PumpUntil([&] { return onSecondLink(second); })) << c.Name;
        EXPECT_EQ(c.Resent, onSecondLink(first)) << c.Name << ": re-sent with the id it was first given";
        const auto awaited = client.Connection().SignificantPacketWaitingForAnswer();
        // The slot may hold the second commit or, if that has been answered already, nothing.
        EXPECT_TRUE(!awaited || awaited->id() != first) << c.Name;
    } else {
        // There is no event to wait for when nothing should happen, so the test gives the client a
        // fixed time and then looks.
        client.PumpFor(std::chrono::milliseconds(100));
        EXPECT_FALSE(onSecondLink(first) || onSecondLink(second)) << "a report for another game changes nothing";
        ASSERT_TRUE(client.Connection().SignificantPacketWaitingForAnswer().has_value());
        EXPECT_EQ(first, client.Connection().SignificantPacketWaitingForAnswer()->id());
    }
    EXPECT_TRUE(commitErrors.empty()) << c.Name;
    EXPECT_TRUE(droppedIds.empty()) << c.Name << ": only significant packets were still queued";
}

// The commit waits for turn 3 of game 7. A report of turn 3 means the server has not moved on, so
// the commit is sent again; turn 4 means it was applied, so it is let go; game 8 says nothing
// about it.
INSTANTIATE_TEST_SUITE_P(Reports, ResyncTest,
                         ::testing::Values(ResyncCase{"same turn: not applied", 7, 3, true, false},
                                           ResyncCase{"other turn: applied", 7, 4, false, true},
                                           ResyncCase{"other game", 8, 3, false, false}));

// The queue's own decision on a report of the awaited commit's turn: the commit first, the significant packets
// queued before the report behind it, and the others dropped.
TEST(SendQueueTest, AResyncOnAnUntakenCommitKeepsOnlyTheSignificantPackets)
{
    // Works on the queue alone, with no peer or connection, so marking packets as sent or answered
    // is done by hand.
    OutgoingPacketQueue queue;
    auto commit = [](std::int32_t turn) {
        Packet packet = ServerConnection::GeneratePacketWithRequestNumber(501);
        packet.mutable_payload()->mutable_commit_action_request()->set_game_id(7);
        packet.mutable_payload()->mutable_commit_action_request()->set_turn_index(turn);
        return packet;
    };
    async::ActionRequiredRequest required;
    required.set_game_id(7);
    required.set_turn_index(3);
    queue.MarkPacketAsAnswered(online::protocol::MakePacket(required, 0));
    const Packet first = queue.Enqueue({commit(3), {}, {}}).packet;
    // Marking the commit as sent makes it the awaited packet, which is what the report is compared
    // with.
    queue.MarkPacketAsSent(first);
    const std::int64_t chat =
        queue.Enqueue({ServerConnection::GeneratePacketWithRequestNumber(524), {}, {}}).packet.id();
    const std::int64_t second = queue.Enqueue({commit(4), {}, {}}).packet.id();

    StatusReport report;
    report.set_game_id(7);
    report.set_turn_index(3);
    const auto resync = queue.ResyncOn(report);
    ASSERT_TRUE(resync.has_value());
    // With ids n for the first commit, n+1 for the chat and n+2 for the second, the queue now
    // reads n, n+2. The first is back at the front under its old id and the chat is handed back as
    // dropped.
    EXPECT_EQ((std::vector<std::int64_t>{first.id(), second}), Ids(queue.Pending()));
    ASSERT_EQ(1u, resync->dropped.size());
    EXPECT_EQ(chat, resync->dropped[0].packet.id());
    // The first commit is pending again, so nothing is awaited until it has been written anew.
    EXPECT_FALSE(queue.SignificantWaitingForAnswer().has_value());
}

TEST(SendQueueTest, ResetDiscardsWithAnErrorOnlyWhileDisconnected)
{
    GameServerPeer peer;
    Client client(peer);
    client.Host.Token = false;
    client.Start();
    std::vector<ErrorCode> errors;
    client.Connection().Requests().SendMulticastChatRequest("bye", 1, nullptr, 0,
                                                            [&](ErrorCode e) { errors.push_back(e); });
    client.Connection().Requests().SendPingRequest();
    client.Connection().ResetOutgoingPacketState();
    // Gives the main-thread queue a chance to run before the error list is read.
    client.PumpFor(std::chrono::milliseconds(10));
    EXPECT_TRUE(client.Connection().PendingPackets().empty());
    // Two packets are discarded but one error is expected, as the ping was sent without a
    // callback.
    EXPECT_EQ(std::vector<ErrorCode>{ErrorCode::WRONG_STATE}, errors);

    client.Host.Token = true;
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // A silent peer leaves the commit unanswered, so it is still awaited when the reset is called.
    peer.SetSilent(true);
    const std::int64_t commit = Commit(client.Connection(), 1);
    ASSERT_TRUE(client.PumpUntil([&] { return client.Connection().SignificantPacketWaitingForAnswer().has_value(); }));
    client.Connection().ResetOutgoingPacketState();
    ASSERT_TRUE(client.Connection().SignificantPacketWaitingForAnswer().has_value()) << "connected: nothing changes";
    EXPECT_EQ(commit, client.Connection().SignificantPacketWaitingForAnswer()->id());
}

TEST(SendQueueTest, AnswerWithTheCommitsIdReleasesTheNextCommit)
{
    GameServerPeer peer;
    std::atomic<std::int64_t> lastCommit{0};
    peer.SetScript([&](const GameServerPeer::Packet& p) -> std::optional<std::vector<GameServerPeer::Packet>> {
        // Takes the commits without answering them, so the test alone decides when an answer goes
        // out and which id it carries.
        if (p.payload().request_number() != 501) return std::nullopt;
        lastCommit = p.id();
        return std::vector<GameServerPeer::Packet>{};
    });
    Client client(peer);
    client.Start();
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    const std::int64_t first = Commit(client.Connection(), 1);
    const std::int64_t second = Commit(client.Connection(), 2);
    client.Connection().Requests().SendMulticastChatRequest("meanwhile", 7, nullptr, 0);
    // The chat is queued after both commits. Its arrival shows that the queue is moving and that
    // the second commit is held back by the first, not by a stalled link.
    ASSERT_TRUE(client.PumpUntil([&] { return CountOf(peer.ReceivedPackets(), 524) == 1; }));
    EXPECT_EQ(1, CountOf(peer.ReceivedPackets(), 501)) << "the chat overtakes the waiting commit";

    async::ActionCommitedRequest other;
    other.set_game_id(7);
    // Both answers are the same message for game 7 and differ only in the id, so the id alone
    // decides whether the waiting commit is released.
    peer.Send(online::protocol::MakePacket(other, first + 100));
    client.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(1, CountOf(peer.ReceivedPackets(), 501)) << "an answer with another id releases nothing";
    peer.Send(online::protocol::MakePacket(other, first));
    ASSERT_TRUE(client.PumpUntil([&] { return CountOf(peer.ReceivedPackets(), 501) == 2; }));
    EXPECT_EQ(second, lastCommit.load());
}

}  // namespace
