// The send queue against the loopback peer: the ping slot, ids across links, resynchronization and resets.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

std::vector<std::int64_t> Ids(const std::vector<Packet>& packets)
{
    std::vector<std::int64_t> ids;
    for (const auto& p : packets) ids.push_back(p.id());
    return ids;
}

std::int64_t Commit(ServerConnection& connection, std::int32_t turnIndex, ServerConnection::DroppedAction dropped = {})
{
    return connection.Requests().SendCommitActionRequest(7, 0, "event log bytes", {1, 0}, nullptr, turnIndex, false,
                                                         nullptr, true, 0, nullptr, 0, 0, std::move(dropped));
}

TEST(SendQueueTest, PingGoesFirstAndOnlyTheNewestPingIsWritten)
{
    GameServerPeer peer;
    Client client(peer);
    client.Host.Token = false;
    client.Start();
    const std::int64_t chat = [&] {
        client.Connection().Requests().SendMulticastChatRequest("hello", 5, nullptr, 0);
        return client.Connection().PendingPackets().back().id();
    }();
    const std::int64_t stalePing = client.Connection().Requests().SendPingRequest();
    const std::int64_t ping = client.Connection().Requests().SendPingRequest();
    EXPECT_EQ(chat + 1, stalePing);
    EXPECT_EQ(stalePing + 1, ping);
    EXPECT_EQ((std::vector<std::int64_t>{ping, chat}), Ids(client.Connection().PendingPackets()));

    client.Host.Token = true;
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    const auto received = peer.ReceivedPackets();
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(ping, received[0].packet.id());
    EXPECT_EQ(777, received[0].packet.payload().request_number());
    EXPECT_EQ(chat, received[1].packet.id()) << "queued before the login, written before it";
    EXPECT_EQ(400, received[2].packet.payload().request_number());
    for (const auto& r : received) EXPECT_NE(stalePing, r.packet.id());
}

struct ResyncCase {
    const char* Name;
    std::int64_t ReportGame;
    std::int32_t ReportTurn;
    bool Resent;   // the awaited commit goes back to the queue with its id
    bool Dropped;  // the chat queued while disconnected is discarded
};

class ResyncTest : public ::testing::TestWithParam<ResyncCase> {};

TEST_P(ResyncTest, AwaitedCommitAfterReconnection)
{
    const ResyncCase c = GetParam();
    GameServerPeer peer;
    std::atomic<bool> answerCommits{false};
    peer.SetScript([&](const GameServerPeer::Packet& p) -> std::optional<std::vector<GameServerPeer::Packet>> {
        if (p.payload().request_number() != 501) return std::nullopt;
        if (!answerCommits) return std::vector<GameServerPeer::Packet>{};
        async::ActionCommitedRequest committed;
        committed.set_game_id(7);
        committed.set_turn_index(p.payload().commit_action_request().turn_index() + 1);
        return std::vector<GameServerPeer::Packet>{online::protocol::MakePacket(committed, p.id())};
    });
    std::vector<ErrorCode> chatErrors, commitErrors;
    std::vector<std::int64_t> droppedIds;
    Client client(peer);
    client.Start();
    client.Connection().DidDropRequest.Subscribe(
        [&](const Message&, std::int64_t id, ErrorCode) { droppedIds.push_back(id); });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));

    async::ActionRequiredRequest required;
    required.set_game_id(7);
    required.set_turn_index(3);
    required.add_next_player_ids(0);
    peer.Send(online::protocol::MakePacket(required, 0));
    ASSERT_TRUE(client.PumpUntil([&] { return client.Connection().TurnIndex() == 3; }));

    const std::int64_t first = Commit(client.Connection(), 3, [&](ErrorCode e) { commitErrors.push_back(e); });
    ASSERT_TRUE(client.PumpUntil([&] {
        auto awaited = client.Connection().SignificantPacketWaitingForAnswer();
        return awaited && awaited->id() == first;
    }));

    client.Host.Token = false;
    peer.DropLink();
    ASSERT_TRUE(
        client.PumpUntil([&] { return client.Connection().GetConnectionState() == ConnectionState::NotConnected; }));
    client.Connection().Requests().SendMulticastChatRequest("queued while away", 7, nullptr, 0,
                                                            [&](ErrorCode e) { chatErrors.push_back(e); });
    const std::int64_t chat = Ids(client.Connection().PendingPackets()).back();
    const std::int64_t second = Commit(client.Connection(), 4);

    StatusReport report;
    report.set_game_id(c.ReportGame);
    report.set_turn_index(c.ReportTurn);
    client.Connection().ReceivedGameStatusReportToResync(report);
    client.PumpFor(std::chrono::milliseconds(30));

    if (c.Resent) {
        EXPECT_EQ((std::vector<std::int64_t>{first, second}), Ids(client.Connection().PendingPackets())) << c.Name;
        EXPECT_FALSE(client.Connection().SignificantPacketWaitingForAnswer().has_value());
    } else {
        EXPECT_EQ((std::vector<std::int64_t>{chat, second}), Ids(client.Connection().PendingPackets())) << c.Name;
    }
    if (c.Dropped) {
        EXPECT_EQ(std::vector<ErrorCode>{ErrorCode::WRONG_STATE}, chatErrors)
            << "a dropped request completes with an error";
        EXPECT_EQ(std::vector<std::int64_t>{chat}, droppedIds);
    } else {
        EXPECT_TRUE(chatErrors.empty()) << c.Name;
        EXPECT_TRUE(droppedIds.empty()) << c.Name;
    }
    EXPECT_TRUE(commitErrors.empty()) << c.Name;
    const bool stillAwaited = client.Connection().SignificantPacketWaitingForAnswer().has_value();
    EXPECT_EQ(c.ReportGame != 7, stillAwaited) << "a report for another game changes nothing";

    if (!c.Resent) return;
    answerCommits = true;
    client.Host.Token = true;
    // A reconnection attempt made before the token came back may have carried the commits too and failed its
    // login; the link that matters is the one on which the second commit went out.
    int secondLink = 0;
    ASSERT_TRUE(client.PumpUntil([&] {
        for (const auto& r : peer.ReceivedPackets())
            if (r.packet.id() == second) secondLink = r.Connection;
        return secondLink != 0;
    }));
    std::vector<std::pair<int, std::int64_t>> onSecondLink;
    for (const auto& r : peer.ReceivedPackets())
        if (r.Connection == secondLink) onSecondLink.push_back({r.packet.payload().request_number(), r.packet.id()});
    ASSERT_GE(onSecondLink.size(), 3u);
    EXPECT_GE(secondLink, 2);
    EXPECT_EQ(std::make_pair(501, first), onSecondLink[0]) << "re-sent with the id it was first given";
    EXPECT_EQ(400, onSecondLink[1].first);
    const auto later = std::find(onSecondLink.begin(), onSecondLink.end(), std::make_pair(501, second));
    EXPECT_NE(onSecondLink.end(), later) << "the second commit follows once the first is answered";
    for (const auto& [number, id] : onSecondLink) EXPECT_NE(chat, id);
}

INSTANTIATE_TEST_SUITE_P(Reports, ResyncTest,
                         ::testing::Values(ResyncCase{"same turn: not applied", 7, 3, true, true},
                                           ResyncCase{"other turn: applied", 7, 4, false, false},
                                           ResyncCase{"other game", 8, 3, false, false}));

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
    client.PumpFor(std::chrono::milliseconds(10));
    EXPECT_TRUE(client.Connection().PendingPackets().empty());
    EXPECT_EQ(std::vector<ErrorCode>{ErrorCode::WRONG_STATE}, errors);

    client.Host.Token = true;
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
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
    ASSERT_TRUE(client.PumpUntil([&] { return CountOf(peer.ReceivedPackets(), 524) == 1; }));
    EXPECT_EQ(1, CountOf(peer.ReceivedPackets(), 501)) << "the chat overtakes the waiting commit";

    async::ActionCommitedRequest other;
    other.set_game_id(7);
    peer.Send(online::protocol::MakePacket(other, first + 100));
    client.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(1, CountOf(peer.ReceivedPackets(), 501)) << "an answer with another id releases nothing";
    peer.Send(online::protocol::MakePacket(other, first));
    ASSERT_TRUE(client.PumpUntil([&] { return CountOf(peer.ReceivedPackets(), 501) == 2; }));
    EXPECT_EQ(second, lastCommit.load());
}

}  // namespace
