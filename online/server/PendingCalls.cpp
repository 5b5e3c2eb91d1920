#include "online/server/PendingCalls.h"

#include "async.pb.h"
#include "engine/core/Debug.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer {

const char* ErrorName(ErrorCode code)
{
    if (code == kRequestTimedOut) return "REQUEST_TIMED_OUT";
    const std::string& name = com::quillory::async::ErrorCode_Name(code);
    return name.empty() ? "UNKNOWN_ERROR" : name.c_str();
}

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
        if (auto it = m_Calls.find(id); it != m_Calls.end()) it->second.Sent = true;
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
    // While the application is paused the link's events run on its own thread; the time-outs settle those calls.
    if (!engine::Debug::IsMainThread()) return;
    std::vector<std::int64_t> sent;
    for (const auto& [id, call] : m_Calls)
        if (call.Sent) sent.push_back(id);
    for (std::int64_t id : sent) {
        Orvo::Log::Warning(Orvo::Format("Request #{0} was sent on a lost link: no answer will come", id),
                           Orvo::GameLogTags::ScalableServer);
        Fail(id, kRequestTimedOut);
    }
}

void PendingCalls::Expect(std::int64_t packetId, Answer answer, Failure failure,
                          std::chrono::steady_clock::duration timeout)
{
    if (packetId < 0) {
        if (failure) failure(ErrorCode::WRONG_STATE);
        return;
    }
    m_Calls[packetId] = Call{std::move(answer), std::move(failure), std::chrono::steady_clock::now() + timeout};
}

void PendingCalls::Received(const Message& message, std::int64_t packetId)
{
    if (packetId == 0) return;
    auto it = m_Calls.find(packetId);
    if (it == m_Calls.end()) return;
    if (message.request_number() == 505) {
        Fail(packetId, message.error_request().code());
        return;
    }
    if (!it->second.OnAnswer || !it->second.OnAnswer(message)) return;
    m_Calls.erase(packetId);
}

void PendingCalls::Fail(std::int64_t packetId, ErrorCode code)
{
    auto it = m_Calls.find(packetId);
    if (it == m_Calls.end()) return;
    Failure failure = std::move(it->second.OnFailure);
    m_Calls.erase(it);
    if (failure) failure(code);
}

void PendingCalls::Update(std::chrono::steady_clock::time_point now)
{
    std::vector<std::int64_t> expired;
    for (const auto& [id, call] : m_Calls)
        if (call.Deadline <= now) expired.push_back(id);
    for (std::int64_t id : expired) {
        Orvo::Log::Warning(Orvo::Format("Request #{0} got no answer in time", id), Orvo::GameLogTags::ScalableServer);
        Fail(id, kRequestTimedOut);
    }
}

}  // namespace CorvaneNet::Network::ScalableServer
