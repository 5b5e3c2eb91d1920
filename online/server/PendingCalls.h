// The workflows' calls that wait for an answer: each is keyed by the packet id it went out with, settles once with
// its answer, the server's error for that packet, the drop of the packet from the send queue, or the loss of the
// link it was sent on (its answer cannot come on another). There is no time-out: a call whose answer never comes
// on a living link waits for it. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "online/server/ServerConnection.h"

namespace CorvaneNet::Network::ScalableServer {

// The error a call ends with when the link it was sent on is lost (no server code has this value).
constexpr ErrorCode kRequestTimedOut = static_cast<ErrorCode>(-1);
const char* ErrorName(ErrorCode code);

class PendingCalls {
public:
    // The answer handler tells whether the message is this call's answer; it runs for every message with the id.
    using Answer = std::function<bool(const Message&)>;
    using Failure = std::function<void(ErrorCode)>;
    // The same, told whether the server itself answered with the code (or the client made it: link lost, packet
    // dropped unsent, not signed in).
    using FailureFrom = std::function<void(ErrorCode, bool fromServer)>;

    explicit PendingCalls(ServerConnection& connection);
    ~PendingCalls();
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;

    // Registers a call for a packet id; a negative id (nothing was queued) fails at once with WRONG_STATE.
    void Expect(std::int64_t packetId, Answer answer, Failure failure);
    void Expect(std::int64_t packetId, Answer answer, FailureFrom failure);
    // Ends a call without running its handlers (it was settled another way); whether it was still waiting.
    bool Settle(std::int64_t packetId) { return m_Calls.erase(packetId) > 0; }
    std::size_t Count() const { return m_Calls.size(); }

private:
    struct Call {
        Answer OnAnswer;
        FailureFrom OnFailure;
        bool Sent = false;
        // The number of links lost before this call went out.
        unsigned SentAfterLosses = 0;
    };
    void LinkLost();
    // Fails the calls sent on a link lost since (main thread).
    void SettleLostLinks();
    void Received(const Message& message, std::int64_t packetId);
    void Fail(std::int64_t packetId, ErrorCode code, bool fromServer = false);

    ServerConnection& m_Connection;
    std::map<std::int64_t, Call> m_Calls;
    // Links lost so far (counted on any thread: while paused the link reports on its own), and those settled.
    std::atomic<unsigned> m_Losses{0};
    unsigned m_SettledLosses = 0;
    engine::EventToken m_ReceivedToken = 0, m_DroppedToken = 0, m_SentToken = 0, m_LostToken = 0;
};

}  // namespace CorvaneNet::Network::ScalableServer
