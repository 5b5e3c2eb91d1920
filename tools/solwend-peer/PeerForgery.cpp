#include "PeerForgery.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "async.pb.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameStateBase.h"
#include "model/QV_RulesTypes.h"
#include "model/IEvent.h"
#include "model/IMessage.h"
#include "online/protocol/Envelope.h"
#include "support/GameServerPeer.h"
#include "support/PeerGameServer.h"

namespace PeerForgery {

namespace async = com::quillory::async;

namespace {

// The game's log with its first timed move moved in time and its last one repeated: as long as any client's and
// more, and at odds with what every client has played.
std::string ForgedLog(const std::string& log)
{
    std::string error;
    std::shared_ptr<GameStateBase> base = CorvaneNetSerializer::DeserializeGameStateBase(log, &error);
    if (!base || !base->Events || base->Events->size() < 2) return {};
    auto& events = *base->Events;
    // The first move that carries a time (the set-up's records may carry none) is moved by a millisecond.
    const auto timed = std::find_if(events.begin(), events.end(), [](const std::shared_ptr<IEvent>& event) {
        return event && event->GetTime() != 0;
    });
    if (timed == events.end()) return {};
    (*timed)->SetTime((*timed)->GetTime() + 1);
    for (int i = 0; i < 400; ++i) events.push_back(events.back());
    const Pavlune::Message message(base, Pavlune::MessageType::GameStateChanged);
    std::string bytes;
    if (!CorvaneNetSerializer::Serialize(bytes, message, &error)) return {};
    return bytes;
}

// The log a commit pushes to the other seats with the committing seat's first new move made to pay far more heat than
// any seat holds (with `part`, the first part of such a move, at the move's first level, is made to pay it instead);
// empty when the commit holds no such move.
std::string WithForgedMove(const std::string& log, const std::string& before, std::int32_t seat, bool part,
                           std::string& what)
{
    std::string error;
    std::shared_ptr<GameStateBase> base = CorvaneNetSerializer::DeserializeGameStateBase(log, &error);
    std::shared_ptr<GameStateBase> old = CorvaneNetSerializer::DeserializeGameStateBase(before, &error);
    if (!base || !base->Events) return {};
    const std::size_t from = old && old->Events ? old->Events->size() : 0;
    for (std::size_t i = from; i < base->Events->size(); ++i) {
        auto* move = dynamic_cast<GameActionEvent*>((*base->Events)[i].get());
        if (!move || move->PlayerLocalID != seat) continue;
        GameActionEvent* paying = move;
        if (part) {
            if (!move->SubActionEvents || move->SubActionEvents->empty() || !move->SubActionEvents->front()) continue;
            paying = move->SubActionEvents->front().get();
        }
        if (!paying->ResourcesToSpend) paying->ResourcesToSpend.emplace();
        paying->ResourcesToSpend->emplace_back(static_cast<std::int32_t>(EResourceType::Heat), false, 500);
        std::string bytes;
        if (!CorvaneNetSerializer::Serialize(bytes, *base, &error)) return {};
        what = "event " + std::to_string(i) + " of seat " + std::to_string(seat) +
               (part ? ", its part 1, pays 500 heat more" : " pays 500 heat more");
        return bytes;
    }
    return {};
}

}  // namespace

void ForgeRelayedMoves(SolwendTest::GameServerPeer& peer)
{
    // Per game, the forgeries made so far: first a move's own payment, a few turns in; then a part of a later move.
    auto forged = std::make_shared<std::map<std::int64_t, int>>();
    peer.WithServer([forged](SolwendTest::PeerGameServer& server) {
        server.RewritePushedLogs([forged](const SolwendTest::PeerGameServer::Game& game, std::int32_t seat,
                                          const std::string& before) -> std::string {
            int& made = (*forged)[game.Id];
            if (game.Seats.size() < 2 || made >= 2 || game.Commits < 6 * (made + 1)) return {};
            std::string what;
            const bool part = made == 1;
            std::string bytes = WithForgedMove(game.Log, before, seat, part, what);
            if (bytes.empty()) return {};
            ++made;
            std::cout << (part ? "forge relayed part of a move: " : "forge relayed move: ") << what << std::endl;
            return bytes;
        });
    });
}

bool SendLogReplacingMessage(SolwendTest::GameServerPeer& peer)
{
    struct Push {
        int Connection;
        SolwendTest::GameServerPeer::Packet Packet;
    };
    std::vector<Push> pushes;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        for (const auto& [id, game] : server.Games()) {
            if (game.Status != async::IN_PROGRESS || game.Commits < 4 || game.Seats.size() < 2) continue;
            const std::string forged = ForgedLog(game.Log);
            if (forged.empty()) continue;
            for (std::size_t seat = 0; seat < game.Seats.size(); ++seat) {
                const auto connection = server.ConnectionOf(game.Seats[seat].WwwId);
                if (!connection) continue;
                // Sent as the next seat's message, so that no client takes it for its own.
                async::ClientDataRequest data;
                data.set_game_id(id);
                data.set_data(forged);
                data.mutable_sender()->set_id(static_cast<std::int32_t>((seat + 1) % game.Seats.size() + 1));
                pushes.push_back({*connection, online::protocol::MakePacket(std::move(data))});
            }
            break;
        }
    });
    for (const Push& push : pushes) {
        std::cout << "forge log message to link " << push.Connection << std::endl;
        peer.SendRawTo(push.Connection, SolwendTest::GameServerPeer::Frame(push.Packet));
    }
    return !pushes.empty();
}

void RefuseEveryCommit(SolwendTest::GameServerPeer& peer)
{
    peer.WithServer([](SolwendTest::PeerGameServer& server) {
        server.RefuseNextCommits(std::numeric_limits<int>::max(), async::BAD_REQUEST);
    });
    std::cout << "refusing every commit" << std::endl;
}

std::string RefusalReport(SolwendTest::GameServerPeer& peer)
{
    int refused = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { refused = server.CommitsRefused(); });
    return "refused commits " + std::to_string(refused);
}

std::string CommitPacketReport(const SolwendTest::GameServerPeer& peer)
{
    std::set<std::pair<int, std::int64_t>> seen;
    int commits = 0, again = 0;
    for (const auto& received : peer.ReceivedPackets()) {
        if (received.packet.payload().request_number() != 501) continue;
        ++commits;
        if (!seen.insert({received.Connection, received.packet.id()}).second) ++again;
    }
    return "commit packets " + std::to_string(commits) + ", sent again " + std::to_string(again);
}

std::string GameLogReport(SolwendTest::GameServerPeer& peer)
{
    std::string report;
    peer.WithServer([&report](SolwendTest::PeerGameServer& server) {
        for (const auto& [id, game] : server.Games()) {
            std::string error;
            const auto base = CorvaneNetSerializer::DeserializeGameStateBase(game.Log, &error);
            const std::size_t events = base && base->Events ? base->Events->size() : 0;
            report += (report.empty() ? "" : "\n") + std::string("game ") + std::to_string(id) + " holds " +
                      std::to_string(events) + " events";
        }
    });
    return report;
}

}  // namespace PeerForgery
