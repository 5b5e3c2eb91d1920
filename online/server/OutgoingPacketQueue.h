// The packets waiting for the game server: numbered as they come, the ping in a slot of its own that goes first,
// and at most one significant packet (a commit or a game join) written and awaiting its answer, with the game and
// turn it was for. A status report of that game at that turn means the answer was lost: the awaited packet goes
// back to the head of the queue with the significant ones behind it, and the others are dropped. Safe across
// threads: every call takes the queue's lock.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "common.pb.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerRequestCatalogue.h"

namespace CorvaneNet::Network::ScalableServer {

struct OutgoingPacket {
    Packet packet;
    ServerRequestCatalogue::SentAction sent;
    ServerRequestCatalogue::DroppedAction dropped;
};

class OutgoingPacketQueue {
public:
    static bool IsSignificant(const Packet& packet);
    static bool IsAnswerable(const Packet& packet);
    static bool IsError(const Packet& packet);

    // Gives a new packet (id 0) the next number and queues it; a packet with a number is queued again as it is.
    // Returns the queued entry.
    OutgoingPacket Enqueue(OutgoingPacket entry);
    // The ping first, else the oldest packet that may go while a significant one awaits its answer.
    std::optional<OutgoingPacket> NextPacketToBeSent() const;
    // The packet left the socket: out of the queue; a significant one now awaits its answer.
    void MarkPacketAsSent(const Packet& packet);
    // An answer came. When it is a status report that moves the tracked game's turn, returns that report.
    std::optional<StatusReport> MarkPacketAsAnswered(const Packet& packet);

    struct Resync {
        std::vector<OutgoingPacket> requeued;
        std::vector<OutgoingPacket> dropped;
    };
    // None when no significant packet of the report's game awaits its answer.
    std::optional<Resync> ResyncOn(const StatusReport& report);
    // Empties the queue and forgets the tracked game; returns every packet that will not be sent.
    std::vector<OutgoingPacket> Reset();
    // Removes the polite disconnections still queued (they belong to a link that is closed).
    void RemoveDisconnections();

    std::optional<std::int32_t> TurnIndex() const;
    std::vector<Packet> Pending() const;
    std::optional<Packet> SignificantWaitingForAnswer() const;

private:
    std::optional<OutgoingPacket> GetNextPendingPacketToBeSent() const;
    // The server did not take the awaited packet: it goes back to the queue's tail with its number, the significant
    // packets queued before it follow, and the others are dropped. Under the lock.
    void ReEnqueueSignificantPackets(Resync& result);

    mutable std::mutex m_PacketsQueueLock;
    std::optional<OutgoingPacket> m_PendingPingPacketToBeSentToServer;
    std::list<OutgoingPacket> m_PendingPacketsToBeSentToServer;
    std::optional<OutgoingPacket> m_SignificantPacketWaitingForAnswer;
    std::optional<std::int32_t> m_SignificantPacketTurnIndex;
    std::optional<std::int64_t> m_SignificantPacketGameId;
    std::int64_t m_SentPacketsCount = 0;
};

}  // namespace CorvaneNet::Network::ScalableServer
