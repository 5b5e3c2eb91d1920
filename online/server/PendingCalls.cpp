/*
 * Settles registered calls from four connection events: a message received, a packet dropped, a
 * packet sent and the link lost. Calls live in a map by packet id, and each is removed before its
 * failure handler runs. Lost links are only counted when the event arrives off the main thread;
 * the next Expect or Received then fails the calls they stranded.
 */
#include "online/server/PendingCalls.h"

#include "async.pb.h"
#include "engine/core/Debug.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer {

const char* ErrorName(ErrorCode code)
{
    // Tested first because this value is not in the generated enum, for which ErrorCode_Name gives
    // an empty string.
    if (code == kRequestTimedOut) return "REQUEST_TIMED_OUT";
    const std::string& name = com::quillory::async::ErrorCode_Name(code);
    return name.empty() ? "UNKNOWN_ERROR" : name.c_str();
}

// The handlers capture this, so the destructor has to unsubscribe all four.
PendingCalls::PendingCalls(ServerConnection& connection) : m_Connection(connection)
{
    m_ReceivedToken = m_Connection.DidReceiveRequest.Subscribe(
        [this](const Message& message, std::int64_t id) { Received(message, id); });
    m_DroppedToken = m_Connection.DidDropRequest.Subscribe(
        [this](const Message&, std::int64_t id, ErrorCode code) { Fail(id, code); });
    m_SentToken = m_Connection.DidSendRequest.Subscribe([this](const Message& message, std::int64_t id) {
        // A commit the link lost is sent again by the connection once the server's report shows it was not taken;
        // its call waits for that answer.
        Packet sent;
        *sent.mutable_payload() = message;
        if (ServerConnection::IsPacketSignificant(sent)) return;
        if (auto it = m_Calls.find(id); it != m_Calls.end()) {
            it->second.Sent = true;
            // Remembers how many links were gone at sending: a call sent after 2 losses survives
            // while the count is 2 and fails when it reaches 3.
            it->second.SentAfterLosses = m_Losses.load();
        }
    });
    m_LostToken = m_Connection.DisconnectedFromServer.Subscribe([this] { LinkLost(); });
}

PendingCalls::~PendingCalls()
{
    m_Connection.DidReceiveRequest.Unsubscribe(m_ReceivedToken);
    m_Connection.DidDropRequest.Unsubscribe(m_DroppedToken);
    m_Connection.DidSendRequest.Unsubscribe(m_SentToken);
    m_Connection.DisconnectedFromServer.Unsubscribe(m_LostToken);
}

void PendingCalls::LinkLost()
{
    ++m_Losses;
    // While the application is paused the link's events run on its own thread: its calls are settled by the next
    // call or message on the main thread.
    if (engine::Debug::IsMainThread()) SettleLostLinks();
}

void PendingCalls::SettleLostLinks()
{
    const unsigned losses = m_Losses.load();
    if (m_SettledLosses == losses) return;
    // Stored before any handler runs, so a handler that calls Expect does not start the same
    // settlement again.
    m_SettledLosses = losses;
    // Ids are collected first because Fail erases from the map, and handlers may change it too,
    // which would break the iteration.
    std::vector<std::int64_t> sent;
    for (const auto& [id, call] : m_Calls)
        if (call.Sent && call.SentAfterLosses < losses) sent.push_back(id);
    for (std::int64_t id : sent) {
        Orvo::Log::Warning(Orvo::Format("Request #{0} was sent on a lost link: no answer will come", id),
                           Orvo::GameLogTags::ScalableServer);
        Fail(id, kRequestTimedOut);
    }
}

void PendingCalls::Expect(std::int64_t packetId, Answer answer, Failure failure)
{
    FailureFrom from;
    // An empty handler must stay empty: wrapped in the lambda it would look callable and throw
    // when invoked.
    if (failure) from = [failure = std::move(failure)](ErrorCode code, bool) { failure(code); };
    Expect(packetId, std::move(answer), std::move(from));
}

void PendingCalls::Expect(std::int64_t packetId, Answer answer, FailureFrom failure)
{
    SettleLostLinks();
    if (packetId < 0) {
        if (failure) failure(ErrorCode::WRONG_STATE, false);
        return;
    }
    // A call already registered under this id is replaced without being told.
    m_Calls[packetId] = Call{std::move(answer), std::move(failure)};
}

void PendingCalls::Received(const Message& message, std::int64_t packetId)
{
    SettleLostLinks();
    if (packetId == 0) return;
    auto it = m_Calls.find(packetId);
    if (it == m_Calls.end()) return;
    if (message.request_number() == 505) {
        Fail(packetId, message.error_request().code(), true);
        return;
    }
    // A handler that returns false keeps the call waiting for a later message with the same id.
    if (!it->second.OnAnswer || !it->second.OnAnswer(message)) return;
    m_Calls.erase(packetId);
}

void PendingCalls::Fail(std::int64_t packetId, ErrorCode code, bool fromServer)
{
    auto it = m_Calls.find(packetId);
    if (it == m_Calls.end()) return;
    // Moved out and erased before it runs, so the handler sees a map without this call and cannot
    // be run twice for it.
    FailureFrom failure = std::move(it->second.OnFailure);
    m_Calls.erase(it);
    if (failure) failure(code, fromServer);
}

}  // namespace CorvaneNet::Network::ScalableServer
