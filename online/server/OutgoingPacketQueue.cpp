#include "online/server/OutgoingPacketQueue.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ScalableServerHelper.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;
}

bool OutgoingPacketQueue::IsSignificant(const Packet& packet)
{
    const int n = packet.payload().request_number();
    return n == 501 || n == 566;
}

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
    std::lock_guard<std::mutex> lock(m_Lock);
    if (entry.packet.id() == 0) {
        entry.packet.set_id(++m_SentCount);
    } else {
        Orvo::Log::Info(Orvo::Format("Reenqueue packet #{0}", entry.packet.id()), kTag);
    }
    if (entry.packet.payload().has_ping_request()) {
        m_Ping = entry;
    } else {
        m_Pending.push_back(entry);
    }
    return entry;
}

std::optional<OutgoingPacket> OutgoingPacketQueue::Next() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return NextLocked();
}

std::optional<OutgoingPacket> OutgoingPacketQueue::NextLocked() const
{
    if (m_Ping) return m_Ping;
    if (m_Pending.empty()) return std::nullopt;
    if (!m_SignificantWaitingForAnswer) return m_Pending.front();
    for (const auto& entry : m_Pending) {
        if (!IsSignificant(entry.packet)) return entry;
    }
    return std::nullopt;
}

void OutgoingPacketQueue::MarkSent(const Packet& packet)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Ping && m_Ping->packet.id() == packet.id()) {
        m_Ping.reset();
        return;
    }
    for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
        if (it->packet.id() != packet.id()) continue;
        if (IsSignificant(it->packet)) m_SignificantWaitingForAnswer = *it;
        if (it->packet.payload().request_number() == 534) {
            m_SignificantGameId = it->packet.payload().switched_to_game_request().game_id();
            m_SignificantTurnIndex.reset();
        }
        m_Pending.erase(it);
        return;
    }
}

std::optional<StatusReport> OutgoingPacketQueue::MarkAnswered(const Packet& packet)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_SignificantWaitingForAnswer && m_SignificantWaitingForAnswer->packet.id() == packet.id()) {
        m_SignificantWaitingForAnswer.reset();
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
        if (const auto* f = descriptor->FindFieldByName("turn_index")) {
            m_SignificantTurnIndex = reflection->GetInt32(*request, f);
        }
        if (const auto* f = descriptor->FindFieldByName("game_id")) {
            m_SignificantGameId = reflection->GetInt64(*request, f);
        }
        break;
    }
    case 512: {
        if (!m_SignificantGameId || !message.has_game_status_report_request()) break;
        for (const auto& report : message.game_status_report_request().reports()) {
            if (report.game_id() != *m_SignificantGameId) continue;
            if (!m_SignificantTurnIndex || *m_SignificantTurnIndex != report.turn_index()) {
                m_SignificantTurnIndex = report.turn_index();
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
    Resync result;
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_SignificantWaitingForAnswer || !m_SignificantGameId || *m_SignificantGameId != report.game_id()) {
        return std::nullopt;
    }
    // The turn the awaited commit was written for: the report of a poll answered on the new link has already
    // become the tracked turn by the time it is read here, so only the commit's own turn tells whether the server
    // took it.
    const Message& awaited = m_SignificantWaitingForAnswer->packet.payload();
    std::optional<std::int32_t> turn = m_SignificantTurnIndex;
    if (awaited.has_commit_action_request()) turn = awaited.commit_action_request().turn_index();
    if (turn && *turn == report.turn_index()) {
        std::list<OutgoingPacket> before = std::move(m_Pending);
        m_Pending.clear();
        m_Pending.push_back(*m_SignificantWaitingForAnswer);
        result.requeued.push_back(*m_SignificantWaitingForAnswer);
        m_SignificantWaitingForAnswer.reset();
        for (auto& entry : before) {
            if (IsSignificant(entry.packet)) {
                m_Pending.push_back(entry);
                result.requeued.push_back(entry);
            } else {
                result.dropped.push_back(std::move(entry));
            }
        }
    } else {
        m_SignificantWaitingForAnswer.reset();
        m_SignificantTurnIndex = report.turn_index();
    }
    return result;
}

std::vector<OutgoingPacket> OutgoingPacketQueue::Reset()
{
    std::vector<OutgoingPacket> dropped;
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Ping.reset();
    for (auto& entry : m_Pending) dropped.push_back(std::move(entry));
    m_Pending.clear();
    if (m_SignificantWaitingForAnswer) dropped.push_back(std::move(*m_SignificantWaitingForAnswer));
    m_SignificantWaitingForAnswer.reset();
    m_SignificantTurnIndex.reset();
    m_SignificantGameId.reset();
    return dropped;
}

void OutgoingPacketQueue::RemoveDisconnections()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Pending.remove_if([](const OutgoingPacket& p) { return p.packet.payload().request_number() == 401; });
}

std::optional<std::int32_t> OutgoingPacketQueue::TurnIndex() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_SignificantTurnIndex;
}

std::vector<Packet> OutgoingPacketQueue::Pending() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::vector<Packet> packets;
    if (m_Ping) packets.push_back(m_Ping->packet);
    for (const auto& entry : m_Pending) packets.push_back(entry.packet);
    return packets;
}

std::optional<Packet> OutgoingPacketQueue::SignificantWaitingForAnswer() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_SignificantWaitingForAnswer) return std::nullopt;
    return m_SignificantWaitingForAnswer->packet;
}

}  // namespace CorvaneNet::Network::ScalableServer
