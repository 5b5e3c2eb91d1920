/*
 * Holds packets from Enqueue until the sender confirms them with MarkPacketAsSent, and keeps a
 * sent significant one until an answer, a resync or Reset releases it. NextPacketToBeSent only
 * copies the next candidate, so a packet whose sending is never confirmed is offered again. The
 * tracked game id and turn are learned from sent 534 packets, answers and status reports, and
 * ResyncOn uses them to decide whether the awaited packet must go out again. The public member
 * functions that touch this state take the non-recursive mutex themselves, while the private ones
 * expect it to be held already.
 */
#include "online/server/OutgoingPacketQueue.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ScalableServerHelper.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;
}

// Decides which packets go one at a time: while a 501 or 566 awaits its answer, no other 501 or
// 566 is offered for sending.
bool OutgoingPacketQueue::IsSignificant(const Packet& packet)
{
    const int n = packet.payload().request_number();
    return n == 501 || n == 566;
}

// A number that is not listed counts as answerable, so a new one-way request has to be added to
// the cases.
bool OutgoingPacketQueue::IsAnswerable(const Packet& packet)
{
    switch (packet.payload().request_number()) {
    case 401:
    case 527:
    case 528:
    case 532:
    case 533:
    case 534: return false;
    default: return true;
    }
}

bool OutgoingPacketQueue::IsError(const Packet& packet)
{
    const int n = packet.payload().request_number();
    return n == 407 || n == 505;
}

OutgoingPacket OutgoingPacketQueue::Enqueue(OutgoingPacket entry)
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    // Id 0 is the protobuf default and means not numbered yet. The counter is incremented before
    // use, so the first packet gets 1 and 0 is never handed out. A packet queued again keeps its
    // number, because answers are matched to it by id.
    if (entry.packet.id() == 0) {
        entry.packet.set_id(++m_SentPacketsCount);
    } else {
        Orvo::Log::Info(Orvo::Format("Reenqueue packet #{0}", entry.packet.id()), kTag);
    }
    if (entry.packet.payload().has_ping_request()) {
        // There is one ping slot, so a newer ping replaces one that has not left yet.
        m_PendingPingPacketToBeSentToServer = entry;
    } else {
        m_PendingPacketsToBeSentToServer.push_back(entry);
    }
    // The entry was taken by value, so this copy is where the caller learns the number assigned.
    return entry;
}

std::optional<OutgoingPacket> OutgoingPacketQueue::NextPacketToBeSent() const
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    return GetNextPendingPacketToBeSent();
}

// Called with the lock held; taking it again here would deadlock, since std::mutex is not
// recursive.
std::optional<OutgoingPacket> OutgoingPacketQueue::GetNextPendingPacketToBeSent() const
{
    if (m_PendingPingPacketToBeSentToServer) return m_PendingPingPacketToBeSentToServer;
    if (m_PendingPacketsToBeSentToServer.empty()) return std::nullopt;
    if (!m_SignificantPacketWaitingForAnswer) return m_PendingPacketsToBeSentToServer.front();
    // Ordinary packets may overtake significant ones during the wait. With a 566 awaited and 501,
    // 512, 566 queued, the 512 is returned; once it is gone, nothing is offered until the wait
    // ends.
    for (const auto& entry : m_PendingPacketsToBeSentToServer) {
        if (!IsSignificant(entry.packet)) return entry;
    }
    return std::nullopt;
}

void OutgoingPacketQueue::MarkPacketAsSent(const Packet& packet)
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    // Compared by id because a newer ping may have taken the slot since the packet was copied out;
    // the newer one then stays queued.
    if (m_PendingPingPacketToBeSentToServer && m_PendingPingPacketToBeSentToServer->packet.id() == packet.id()) {
        m_PendingPingPacketToBeSentToServer.reset();
        return;
    }
    for (auto it = m_PendingPacketsToBeSentToServer.begin(); it != m_PendingPacketsToBeSentToServer.end(); ++it) {
        if (it->packet.id() != packet.id()) continue;
        // Copied before the erase below destroys the queued entry.
        if (IsSignificant(it->packet)) m_SignificantPacketWaitingForAnswer = *it;
        // A 534 names the game to track from now on. The turn known so far belonged to the
        // previous game, so it is forgotten until an answer or a report supplies one.
        if (it->packet.payload().request_number() == 534) {
            m_SignificantPacketGameId = it->packet.payload().switched_to_game_request().game_id();
            m_SignificantPacketTurnIndex.reset();
        }
        m_PendingPacketsToBeSentToServer.erase(it);
        return;
    }
}

// Takes the answer, not the request: its id is that of the packet it answers. Any answer with the
// awaited id ends the wait, an error included, and the payload then refreshes the tracked game and
// turn.
std::optional<StatusReport> OutgoingPacketQueue::MarkPacketAsAnswered(const Packet& packet)
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    if (m_SignificantPacketWaitingForAnswer && m_SignificantPacketWaitingForAnswer->packet.id() == packet.id()) {
        m_SignificantPacketWaitingForAnswer.reset();
    }
    const Message& message = packet.payload();
    switch (message.request_number()) {
    case 500:
    case 504:
    case 505:
    case 565: {
        const auto* request = ScalableServerHelper::GetRequestByMessage(message);
        if (!request) break;
        const auto* descriptor = request->GetDescriptor();
        const auto* reflection = request->GetReflection();
        // These answers are different message types, so the two fields are looked up by name. A
        // type that lacks one leaves the tracked value as it was.
        if (const auto* f = descriptor->FindFieldByName("turn_index")) {
            m_SignificantPacketTurnIndex = reflection->GetInt32(*request, f);
        }
        if (const auto* f = descriptor->FindFieldByName("game_id")) {
            m_SignificantPacketGameId = reflection->GetInt64(*request, f);
        }
        break;
    }
    case 512: {
        if (!m_SignificantPacketGameId || !message.has_game_status_report_request()) break;
        for (const auto& report : message.game_status_report_request().reports()) {
            if (report.game_id() != *m_SignificantPacketGameId) continue;
            // Only a change of turn is handed back. With turn 7 tracked, a report of turn 8 is
            // stored and returned; the same report read again returns nothing.
            if (!m_SignificantPacketTurnIndex || *m_SignificantPacketTurnIndex != report.turn_index()) {
                m_SignificantPacketTurnIndex = report.turn_index();
                return report;
            }
            break;
        }
        break;
    }
    default: break;
    }
    return std::nullopt;
}

std::optional<OutgoingPacketQueue::Resync> OutgoingPacketQueue::ResyncOn(const StatusReport& report)
{
    // An empty Resync and no Resync differ: the first means the awaited packet was settled with
    // nothing to resend, the second that the report concerned no awaited packet.
    Resync result;
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    if (!m_SignificantPacketWaitingForAnswer || !m_SignificantPacketGameId ||
        *m_SignificantPacketGameId != report.game_id()) {
        return std::nullopt;
    }
    // The turn the awaited commit was written for: the report of a poll answered on the new link has already
    // become the tracked turn by the time it is read here, so only the commit's own turn tells whether the server
    // took it.
    const Message& awaited = m_SignificantPacketWaitingForAnswer->packet.payload();
    std::optional<std::int32_t> turn = m_SignificantPacketTurnIndex;
    if (awaited.has_commit_action_request()) turn = awaited.commit_action_request().turn_index();
    // For a commit written for turn 5, a report still at turn 5 means it was not taken, so it is
    // queued again. A report at turn 6 ends the wait and leaves the queue alone. An unknown turn
    // also ends the wait.
    if (turn && *turn == report.turn_index()) {
        ReEnqueueSignificantPackets(result);
    } else {
        m_SignificantPacketWaitingForAnswer.reset();
        m_SignificantPacketTurnIndex = report.turn_index();
    }
    return result;
}

void OutgoingPacketQueue::ReEnqueueSignificantPackets(Resync& result)
{
    // A moved-from list has an unspecified content, hence the explicit clear before it is
    // refilled.
    std::list<OutgoingPacket> before = std::move(m_PendingPacketsToBeSentToServer);
    m_PendingPacketsToBeSentToServer.clear();
    m_PendingPacketsToBeSentToServer.push_back(*m_SignificantPacketWaitingForAnswer);
    result.requeued.push_back(*m_SignificantPacketWaitingForAnswer);
    // Cleared only after both copies are made. Were it left set, the packet just queued would be
    // held back as significant, waiting for itself.
    m_SignificantPacketWaitingForAnswer.reset();
    // With #4 awaited and #5 (512) and #6 (566) queued, the queue becomes #4, #6 and #5 is
    // reported as dropped. The ping slot is not touched.
    for (auto& entry : before) {
        if (IsSignificant(entry.packet)) {
            m_PendingPacketsToBeSentToServer.push_back(entry);
            result.requeued.push_back(entry);
        } else {
            result.dropped.push_back(std::move(entry));
        }
    }
}

// The awaited packet is returned last, though it was already sent, since its answer is no longer
// tracked. A queued ping is discarded without being returned. The packet counter keeps running, so
// old numbers are not reused.
std::vector<OutgoingPacket> OutgoingPacketQueue::Reset()
{
    std::vector<OutgoingPacket> dropped;
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    m_PendingPingPacketToBeSentToServer.reset();
    for (auto& entry : m_PendingPacketsToBeSentToServer) dropped.push_back(std::move(entry));
    m_PendingPacketsToBeSentToServer.clear();
    if (m_SignificantPacketWaitingForAnswer) dropped.push_back(std::move(*m_SignificantPacketWaitingForAnswer));
    m_SignificantPacketWaitingForAnswer.reset();
    m_SignificantPacketTurnIndex.reset();
    m_SignificantPacketGameId.reset();
    return dropped;
}

void OutgoingPacketQueue::RemoveDisconnections()
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    m_PendingPacketsToBeSentToServer.remove_if(
        [](const OutgoingPacket& p) { return p.packet.payload().request_number() == 401; });
}

std::optional<std::int32_t> OutgoingPacketQueue::TurnIndex() const
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    return m_SignificantPacketTurnIndex;
}

std::vector<Packet> OutgoingPacketQueue::Pending() const
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    std::vector<Packet> packets;
    if (m_PendingPingPacketToBeSentToServer) packets.push_back(m_PendingPingPacketToBeSentToServer->packet);
    for (const auto& entry : m_PendingPacketsToBeSentToServer) packets.push_back(entry.packet);
    return packets;
}

std::optional<Packet> OutgoingPacketQueue::SignificantWaitingForAnswer() const
{
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    if (!m_SignificantPacketWaitingForAnswer) return std::nullopt;
    return m_SignificantPacketWaitingForAnswer->packet;
}

}  // namespace CorvaneNet::Network::ScalableServer
