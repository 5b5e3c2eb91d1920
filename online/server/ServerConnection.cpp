/*
 * Takes a link from an opened socket through TLS to Connected and, while it lasts, moves packets
 * between the send queue, the transport and the events. Connect opens the socket, the transport's
 * completions advance the state, and a periodic check reopens a closed or failed link and gives up
 * a silent one. A write completion marks its packet as sent, starts the next write and, the first
 * time on a link, starts the chain of reads. Disconnecting, writing and the periodic check run on
 * the socket's thread under the transport's recursive lock. Events go through Post to the main
 * thread, except state events while the application is paused.
 */
#include "online/server/ServerConnection.h"

#include "foundation/Format.h"
#include "online/protocol/Envelope.h"
#include "online/server/ActivePlayerCheck.h"
#include "online/server/HeartbeatWorkflow.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {

using Orvo::Format;
using Orvo::Log;
using Verbosity = Orvo::Log::Verbosity;
const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;

void LogAt(Verbosity verbosity, const std::string& text) { Log::Message(verbosity, text, &kTag, nullptr); }

// Request numbers with a typed receive event.
const std::vector<int> kDispatched = {404, 406, 407, 409, 413, 500, 503, 504, 505, 506, 508, 509, 512,
                                      514, 516, 517, 519, 520, 523, 525, 526, 530, 536, 537, 541, 543,
                                      545, 547, 561, 563, 564, 565, 567, 568, 569, 601, 603, 604, 606,
                                      608, 609, 611, 612, 614, 616, 621, 622, 631, 652, 777};

}  // namespace

const char* ToString(ConnectionState state)
{
    switch (state) {
    case ConnectionState::FailedToConnect: return "FailedToConnect";
    case ConnectionState::NotConnected: return "NotConnected";
    case ConnectionState::Connecting: return "Connecting";
    case ConnectionState::Securing: return "Securing";
    case ConnectionState::Connected: return "Connected";
    }
    // Reached only by a value outside the enumerators, such as a number cast to ConnectionState.
    return "?";
}

ServerConnection::ServerConnection(NetworkParameters& networkParameters, IScalableServerHost& host,
                                   CorvaneNet::Foundation::EventManager& eventManager)
    : m_NetworkParameters(networkParameters), m_Host(host), m_EventManager(eventManager)
{
    // Indexing creates an empty event per number. Later code looks numbers up with find and adds
    // no keys, so the map keeps its shape while the socket's thread and subscribers search it.
    for (int number : kDispatched) m_TypedEvents[number];
    // Seconds become whole milliseconds with a floor of one: a delay of 2.5 gives 2500, while 0 or
    // a negative delay gives 1, so the timer does not get a zero or negative period.
    const auto period = std::chrono::milliseconds(
        static_cast<long long>(std::max(0.001f, m_NetworkParameters.ConnectionCheckDelay) * 1000.0f));
    // The check runs on the socket's thread, like every other operation on the link.
    m_CheckConnectionTimer =
        std::make_unique<Utils::PoolTimer>(period, [this] { m_Transport.Post([this] { CheckConnection(); }); });
}

ServerConnection::~ServerConnection()
{
    Dispose();
    // The timer goes before the transport stops, because its callback posts to the transport.
    m_CheckConnectionTimer.reset();
    m_Transport.Stop();
}

const std::vector<int>& ServerConnection::DispatchedRequestNumbers() { return kDispatched; }

void ServerConnection::Post(std::function<void()> call)
{
    // The queued call holds a weak reference to the life token and tests it when the queue reaches
    // it. A call still waiting after the connection is destroyed is skipped, so the `this` it
    // captured is not touched.
    std::weak_ptr<int> life = m_Life;
    m_EventManager.QueueEvent([life, call = std::move(call)] {
        if (life.lock()) call();
    });
}

// With logNow the error is logged at once on the calling thread, otherwise from the main-thread
// queue. DidDetectError goes through the queue in both cases.
void ServerConnection::ReportError(const char* method, const std::string& type, const std::string& message, bool logNow)
{
    ServerError error;
    error.Source = method;
    error.Type = type;
    error.Message = message;
    // A fault of the link (a malformed frame, a socket error) ends that link, which is rebuilt: an error of the
    // link, not of the program.
    if (logNow) {
        Log::LogException(error, kTag, nullptr, Verbosity::ERROR);
    } else {
        Post([error] { Log::LogException(error, kTag, nullptr, Verbosity::ERROR); });
    }
    Post([this, error] { DidDetectError.Raise(error); });
}

// Setting the current state again does nothing. The event depends on both ends of the change:
// Connecting to FailedToConnect raises FailedToConnectToServer, Connected to NotConnected raises
// DisconnectedFromServer, and Connecting to Securing raises none.
void ServerConnection::SetConnectionState(ConnectionState state)
{
    const ConnectionState previous = m_ConnectionState.load();
    if (previous == state) return;
    engine::Event<>* event = nullptr;
    if (state == ConnectionState::FailedToConnect) event = &FailedToConnectToServer;
    else if (state == ConnectionState::Connected) event = &ConnectedToServer;
    else if (previous == ConnectionState::Connected) event = &DisconnectedFromServer;
    // Stored before the event is raised, so a handler called directly below already reads the new
    // state.
    m_ConnectionState = state;
    Log::Info(Format("ConnectionState: {0}", ToString(state)), kTag);
    if (!event) return;
    if (m_ApplicationPaused) {
        // The handlers run inside the transition here. From CloseConnection, for example, they run
        // with the transport's lock held and before the socket is closed.
        event->Raise();
    } else {
        Post([event] { event->Raise(); });
    }
}

// ---- Lifecycle ----

void ServerConnection::Connect()
{
    // Held until the state is set: a completion on another thread has to wait for this lock in
    // SSLAuthenticate, so its Securing cannot be overwritten by the Connecting set below.
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    if (!m_Host.HasPrivateToken()) {
        Log::Error("Trying to Connect without having a private scope token", kTag);
        return;
    }
    Log::Info(Format("Connect  ConnectionState:{0}", ToString(GetConnectionState())), kTag);
    // The enumerators are ordered, so this refuses Connecting (1), Securing (2) and Connected (3)
    // and lets NotConnected (0) and FailedToConnect (-1) through.
    if (GetConnectionState() >= ConnectionState::Connecting) {
        Log::Warning("Redundant Connect() attempt", kTag);
        return;
    }
    if (auto error = m_Transport.Open(m_NetworkParameters.HostName(), m_NetworkParameters.HostPort())) {
        ReportError("Connect", "SocketException", *error, false);
        SetConnectionState(ConnectionState::FailedToConnect);
        return;
    }
    SetConnectionState(ConnectionState::Connecting);
    // A new link starts without a read in progress; SendCallback begins reading after the first
    // packet is written.
    m_ReadyToReceive = false;
    // CloseConnection leaves this timer running and only Dispose stops it, which is how
    // CheckConnection can rebuild a lost link.
    m_CheckConnectionTimer->Start();
    m_ResyncSubscribed = true;
}

void ServerConnection::LinkConnected(const std::string& error)
{
    if (!error.empty()) {
        ReportError("BeginConnectCallback", "SocketException", error, false);
        SetConnectionState(ConnectionState::FailedToConnect);
        return;
    }
    // A link closed while this completion was on its way gets no handshake.
    if (m_Transport.IsOpen()) SSLAuthenticate();
}

// The state moves to Securing only when the transport accepts the handshake. If it does not, the
// state stays as it was and the periodic check decides: it fails a Connecting link with no connect
// pending and calls this again for a Securing link with no handshake pending.
void ServerConnection::SSLAuthenticate()
{
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    if (m_Transport.Secure()) SetConnectionState(ConnectionState::Securing);
}

void ServerConnection::LinkSecured(const std::string& error)
{
    if (!error.empty()) {
        ReportError("AuthenticateAsClientCallback", "AuthenticationException", error, false);
        SetConnectionState(ConnectionState::FailedToConnect);
        return;
    }
    m_DisconnectedOnPause = false;
    // Recorded before the state becomes Connected, because from then on CheckConnection measures
    // the age of the last news against ServerTimeout, and no packet has arrived on this link yet.
    m_RequestTimestamps.AddAnswered(0);
    SetConnectionState(ConnectionState::Connected);
}

// A lost network closes the link at once. Otherwise a disconnect request is queued and the link
// closes when that request has been written, so the state can still be Connected after this
// returns. Called off the socket's thread, it only posts itself there.
void ServerConnection::Disconnect(bool disconnectedOnNetworkLoss)
{
    // The TLS stream is not safe across threads: everything that touches it runs on the socket's thread.
    if (!m_Transport.OnSocketThread()) {
        m_Transport.Post([this, disconnectedOnNetworkLoss] { Disconnect(disconnectedOnNetworkLoss); });
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    Log::Info(Format("[{0}.{1}] ConnectionState:{2}", "ServerConnection", "Disconnect", ToString(GetConnectionState())),
              kTag);
    // A link that is still Connecting or Securing is left alone, and so is the resynchronisation
    // flag.
    if (GetConnectionState() < ConnectionState::Connected) return;
    if (disconnectedOnNetworkLoss) {
        CloseConnection();
    } else {
        m_Requests.SendAsyncDisconnectRequest([this] { CloseConnection(); });
    }
    m_ResyncSubscribed = false;
}

void ServerConnection::CloseConnection()
{
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    LogAt(Verbosity::DEBUG, "Close connection");
    // The state leaves Connected before the socket closes, so read and write completions that the
    // closing sets off return at their state check and are not reported as new errors.
    SetConnectionState(ConnectionState::NotConnected);
    m_ReadyToReceive = false;
    if (auto error = m_Transport.Close()) ReportError("CloseConnection", "SocketException", *error, false);
    m_PacketBeingSent.reset();
    // A polite disconnection still queued belongs to the closed link; written on the next one it would close it.
    m_Queue.RemoveDisconnections();
}

void ServerConnection::HandleDisconnectedFromServer()
{
    if (GetConnectionState() == ConnectionState::Connected) Disconnect(true);
}

void ServerConnection::PreventFromDelayedDisconnection()
{
    LogAt(Verbosity::DEBUG,
          Format("PreventFromDelayedDisconnection  ConnectionState:{0}", ToString(GetConnectionState())));
    if (GetConnectionState() != ConnectionState::Connected) {
        Log::Warning("Trying to stop delayed disconnection while state is \"Connected\"", kTag);
    }
}

// Pausing a connected link ends it politely and remembers why. Resuming only clears that flag and
// opens nothing: the periodic check does the reconnecting, and LinkSecured clears the flag as
// well.
void ServerConnection::OnApplicationPause(bool isPaused)
{
    LogAt(Verbosity::DEBUG, Format("OnApplicationPause isPaused:{0}  ConnectionState:{1}  _disconnectedOnPause:{2}",
                                   isPaused, ToString(GetConnectionState()), m_DisconnectedOnPause.load()));
    if (isPaused && GetConnectionState() == ConnectionState::Connected) {
        m_DisconnectedOnPause = true;
        Disconnect(false);
    } else if (!isPaused && GetConnectionState() <= ConnectionState::Securing && m_DisconnectedOnPause) {
        m_DisconnectedOnPause = false;
    }
}

void ServerConnection::NetworkReachabilityDidChange(bool isNetworkReachable)
{
    Log::Info(Format("NetworkReachabilityDidChange isNetworkReachable:{0}  ConnectionState:{1}  "
                     "_disconnectedOnPause:{2}  _isNetworkReachable:{3}",
                     isNetworkReachable, ToString(GetConnectionState()), m_DisconnectedOnPause.load(),
                     m_IsNetworkReachable.load()),
              kTag);
    // Repeated news is ignored, starting from reachable. A heartbeat going from Unstable to
    // Stable, for example, reports true twice and changes nothing the second time.
    if (isNetworkReachable == m_IsNetworkReachable) return;
    m_IsNetworkReachable = isNetworkReachable;
    // No disconnect request is attempted over a network reported as gone. The return of the
    // network does not connect from here either; that is left to the periodic check.
    if (!isNetworkReachable && GetConnectionState() == ConnectionState::Connected) Disconnect(true);
}

void ServerConnection::HeartbeatStateDidChange(HeartbeatState heartbeatState)
{
    if (m_Host.IsQuitting()) return;
    Log::Info(Format("HeartbeatStateDidChange heartbeatState:{0}  ConnectionState:{1}  _disconnectedOnPause:{2}",
                     ToString(heartbeatState), ToString(GetConnectionState()), m_DisconnectedOnPause.load()),
              kTag);
    // Unstable and Stable count as reachable; a heartbeat in another state closes a connected link
    // through the call below.
    NetworkReachabilityDidChange(heartbeatState == HeartbeatState::Unstable ||
                                 heartbeatState == HeartbeatState::Stable);
}

// Ends the session politely; the next check that finds the link closed opens a new one if the host
// has a private token.
void ServerConnection::OnUserDetailsUpdated() { Disconnect(false); }

void ServerConnection::Dispose()
{
    // Set first, so a check already posted to the socket's thread returns at its first line and
    // does not reconnect. The destructor calls Dispose again, which is harmless for a link already
    // closed because Disconnect then returns early.
    m_Disposed = true;
    if (m_CheckConnectionTimer) m_CheckConnectionTimer->Stop();
    Disconnect(false);
}

std::optional<std::string> ServerConnection::RemoteIP() const { return m_Transport.RemoteIP(); }

void ServerConnection::CheckConnection()
{
    if (m_Disposed) return;
    // Connect, SSLAuthenticate and Disconnect take this same lock again further down, which works
    // because the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    switch (GetConnectionState()) {
    case ConnectionState::NotConnected:
    case ConnectionState::FailedToConnect:
        if (m_Host.HasPrivateToken()) Connect();
        break;
    case ConnectionState::Connecting:
        // Recovery takes two ticks: this one turns a connect that is no longer pending into
        // FailedToConnect, and the next one calls Connect.
        if (!m_Transport.ConnectPending()) SetConnectionState(ConnectionState::FailedToConnect);
        break;
    case ConnectionState::Securing:
        if (!m_Transport.HandshakePending()) SSLAuthenticate();
        break;
    case ConnectionState::Connected:
        // An age exactly equal to ServerTimeout still counts as alive.
        if (m_RequestTimestamps.LastReceivedAge() > m_NetworkParameters.ServerTimeout) {
            LogAt(Verbosity::DEBUG, "LastNewsFromServer exceeds server timeout value, disconnecting...");
            Disconnect(false);
        } else {
            Post([this] { DisplayNetworkFeedback(); });
        }
        break;
    }
}

void ServerConnection::DisplayNetworkFeedback()
{
    // The background page wins over the provider's indicator. When neither gives one, the
    // indicator found last is used again, so feedback already on screen can still be updated or
    // cleared.
    ILagFeedbackController* indicator =
        m_BackgroundPage ? m_BackgroundPage : (m_GameLagFeedbackProvider ? m_GameLagFeedbackProvider() : nullptr);
    if (indicator) m_NetworkFeedback = indicator;
    if (!m_NetworkFeedback) return;
    // This call was queued by the check, so the link may have closed in the meantime.
    if (GetConnectionState() != ConnectionState::Connected) {
        m_NetworkFeedback->DisableCurrentFeedback();
    } else if (LastNewsFromServer() > m_NetworkParameters.BadConnection) {
        m_NetworkFeedback->DisplayBadNetworkFeedback();
    } else if (m_PingRoundTripSource && m_PingRoundTripSource() > m_NetworkParameters.UnstableConnection) {
        m_NetworkFeedback->DisplayUnstableNetworkFeedback();
    } else {
        m_NetworkFeedback->DisableCurrentFeedback();
    }
}

// ---- Receive path ----

void ServerConnection::Receive()
{
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    if (GetConnectionState() != ConnectionState::Connected) return;
    m_Transport.Read();
}

// The checks on the state hold for a whole read: the transport's lock is held and only a closed link leaves the
// connected state.
void ServerConnection::LinkReadEnded(bool endOfStream, const std::string& error)
{
    if (GetConnectionState() != ConnectionState::Connected) return;
    if (endOfStream) {
        Log::Warning("End of stream", kTag);
    } else {
        ReportError("ReceiveCallback", "IOException", error, true);
    }
    Disconnect(true);
}

void ServerConnection::LinkFrameBroken(const std::string& problem)
{
    if (GetConnectionState() != ConnectionState::Connected) return;
    ReportError("ReceiveCallback", "ProtocolViolationException", problem, true);
    LogAt(Verbosity::DEBUG, m_Transport.ReadBuffer().LogAllBytes());
    LogAt(Verbosity::DEBUG, m_Transport.ReadBuffer().LogPacket());
    Disconnect(true);
}

void ServerConnection::LinkReceived(const Packet& packet)
{
    if (GetConnectionState() != ConnectionState::Connected) return;
    // A well-framed packet that is still no message of the schema is a broken link like a broken frame: whoever
    // sends it cannot be trusted with the rest of the stream, so the link is given up and built again.
    if (const std::string violation = online::protocol::ReceivedPacketViolation(packet); !violation.empty()) {
        ReportError("ReceiveCallback", "ProtocolViolationException", violation, true);
        Disconnect(true);
        return;
    }
    // An error packet is logged and then handled like the others: it still counts as news from the
    // server, is dispatched and can answer a waiting packet.
    if (IsPacketError(packet)) LogMessage(Verbosity::ERROR, true, packet.payload());
    m_RequestTimestamps.AddAnswered(packet.id());
    // Dispatching comes before the queue's bookkeeping, so the packet's receive events are queued
    // ahead of the active player check that its report may bring.
    DispatchMessage(packet.payload(), packet.id());
    if (auto report = m_Queue.MarkPacketAsAnswered(packet)) CheckActivePlayer(*report);
}

void ServerConnection::LinkReadDone() { Receive(); }

void ServerConnection::DispatchMessage(const Message& message, std::int64_t packetId)
{
    // One copy is shared by both queued events, since the caller's packet need not last until the
    // main thread runs them.
    auto shared = std::make_shared<const Message>(message);
    const int number = message.request_number();
    auto it = m_TypedEvents.find(number);
    if (it != m_TypedEvents.end()) {
        if (number == 505) {
            if (const auto* request = online::protocol::RequestAs<com::quillory::async::ErrorRequest>(message)) {
                HandleErrorRequest(*request);
            }
        }
        // The pointer stays valid until the event is raised: map nodes do not move, and nothing
        // here erases one.
        auto* event = &it->second;
        Post([event, shared, packetId] { event->Raise(*shared, packetId); });
    } else {
        // A number without a typed event is still passed on through DidReceiveRequest below.
        Log::Warning(Format("Unknown Message Received (request_number:{0})", number), kTag);
    }
    Post([this, shared, packetId] { DidReceiveRequest.Raise(*shared, packetId); });
}

// Only a duplicate session is acted on here, by logging the user out on the main thread. Other
// codes are left to the subscribers of the typed event.
void ServerConnection::HandleErrorRequest(const com::quillory::async::ErrorRequest& request)
{
    if (request.code() == ErrorCode::DUPLICATE_SESSION) {
        Post([this] { m_Host.LogOut(); });
    }
}

void ServerConnection::LogMessage(Verbosity verbosity, bool received, const Message& message,
                                  std::set<std::string> excludedFields)
{
    // Added to whatever the caller excludes, so these fields are left out even when a caller
    // passes no set.
    excludedFields.insert({"pass", "password", "partner_token", "data"});
    const auto* request = ScalableServerHelper::GetRequestByMessage(message);
    std::string typeName = "null";
    std::string print;
    // A message whose request cannot be found is logged as "null" with an empty body. A received
    // ErrorRequest has the heading "  <- #505 ErrorRequest", with its fields on the following
    // lines.
    if (request) {
        typeName = request->GetDescriptor()->name();
        print = ScalableServerHelper::PrettyPrintFromMessage(*request, excludedFields);
    }
    LogAt(verbosity,
          Format("{0} #{1} {2}\n{3}", received ? "  <-" : "->  ", message.request_number(), typeName, print));
}

// ---- Send queue ----

Packet ServerConnection::GeneratePacketWithRequestNumber(std::int32_t requestNumber)
{
    Packet packet;
    // A placeholder: the id used for events and answers is the one on the entry that Enqueue
    // returns.
    packet.set_id(0);
    packet.mutable_payload()->set_request_number(requestNumber);
    return packet;
}

bool ServerConnection::IsPacketSignificant(const Packet& packet) { return OutgoingPacketQueue::IsSignificant(packet); }

bool ServerConnection::IsPacketAnswerable(const Packet& packet) { return OutgoingPacketQueue::IsAnswerable(packet); }

bool ServerConnection::IsPacketError(const Packet& packet) { return OutgoingPacketQueue::IsError(packet); }

// Returns the id that the send events will carry, or -1 for a null packet, in which case neither
// callback is called. It may be called off the socket's thread, as the write moves there by
// itself.
std::int64_t ServerConnection::EnqueuePacketToBeSentToServer(const Packet* packet, SentAction sent,
                                                             DroppedAction dropped)
{
    if (!packet) {
        Log::Error("Trying to send a null packet", kTag);
        return -1;
    }
    const QueuedPacket entry = m_Queue.Enqueue({*packet, std::move(sent), std::move(dropped)});
    const std::int64_t id = entry.packet.id();
    auto message = std::make_shared<const Message>(entry.packet.payload());
    // Queued before the write is started, so listeners hear WillSendRequest ahead of
    // StartSendingRequest.
    Post([this, message, id] { WillSendRequest.Raise(*message, id); });
    SendNextPacketToServer();
    return id;
}

void ServerConnection::SendNextPacketToServer()
{
    if (!m_Transport.OnSocketThread()) {
        m_Transport.Post([this] { SendNextPacketToServer(); });
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_Transport.Mutex());
    // While the transport cannot take a packet, the queue simply waits; the completion of a write
    // calls this method again.
    if (!m_Transport.CanWrite()) return;
    std::optional<QueuedPacket> next = m_Queue.NextPacketToBeSent();
    if (!next) return;
    LogMessage(Verbosity::DEBUG, false, next->packet.payload());
    if (GetConnectionState() < ConnectionState::Connected) {
        Log::Error(Format("::SendNextPacketToServer\n{0} ({1})\nNot Connected",
                          ScalableServerHelper::GetRequestName(next->packet.payload().request_number()).value_or(""),
                          next->packet.id()),
                   kTag);
        return;
    }
    m_PacketBeingSent = next->packet;
    const std::int64_t id = next->packet.id();
    auto message = std::make_shared<const Message>(next->packet.payload());
    Post([this, message, id] { StartSendingRequest.Raise(*message, id); });
    // The callback keeps its own copy of the entry, because the local one is gone when the write
    // completes and its sent action is still needed.
    m_Transport.Write(next->packet, [this, entry = *next](const std::string& error) { SendCallback(entry, error); });
}

void ServerConnection::SendCallback(const QueuedPacket& entry, const std::string& error)
{
    // A write that completes after the link has closed is ignored: its packet is not marked as
    // sent and its sent action does not run.
    if (GetConnectionState() != ConnectionState::Connected) return;
    if (!error.empty()) {
        ReportError("SendCallback", "IOException", error, true);
        if (GetConnectionState() == ConnectionState::Connected) Disconnect(true);
        SendNextPacketToServer();
        return;
    }
    const std::int64_t id = entry.packet.id();
    auto message = std::make_shared<const Message>(entry.packet.payload());
    Post([this, message, id] { DidSendRequest.Raise(*message, id); });
    // Only packets that expect an answer are timed; LinkReceived records the answer under the id
    // of the packet that arrives.
    if (IsPacketAnswerable(entry.packet)) m_RequestTimestamps.AddSent(id);
    m_Queue.MarkPacketAsSent(entry.packet);
    m_PacketBeingSent.reset();
    if (entry.sent) entry.sent();
    // The sent action may have closed the link, as it does for a disconnect request, whose action
    // is CloseConnection. Without this second test a read would be started on the closed link.
    if (GetConnectionState() < ConnectionState::Connected) return;
    // Only the first completed write on a link gets here; starting a read after later writes would
    // put a second chain beside the one LinkReadDone continues.
    if (!m_ReadyToReceive) {
        m_ReadyToReceive = true;
        Receive();
    }
    SendNextPacketToServer();
}

void ServerConnection::CheckActivePlayer(const StatusReport& report)
{
    // On the main thread, one frame after the report came.
    auto shared = std::make_shared<const StatusReport>(report);
    Post([this, shared] { Post([shared] { ApplyReportedActivePlayer(*shared); }); });
}

void ServerConnection::ReceivedGameStatusReportToResync(const StatusReport& report)
{
    if (!m_ResyncSubscribed) return;
    // An empty result means this report calls for no resynchronisation, and the queue is not
    // started.
    std::optional<OutgoingPacketQueue::Resync> resync = m_Queue.ResyncOn(report);
    if (!resync) return;
    for (const auto& entry : resync->requeued) {
        Log::Info(Format("Reenqueue packet #{0}", entry.packet.id()), kTag);
        auto message = std::make_shared<const Message>(entry.packet.payload());
        const std::int64_t id = entry.packet.id();
        // Listeners hear WillSendRequest again for a request that goes out a second time.
        Post([this, message, id] { WillSendRequest.Raise(*message, id); });
    }
    ReportDropped(std::move(resync->dropped), ErrorCode::WRONG_STATE);
    // The requeued packets need this push, since there may be no write in progress whose
    // completion would pick them up.
    SendNextPacketToServer();
}

// The warning is logged at once, while the listeners and then the caller's own dropped action run
// later on the main thread, both with the same code. An empty list does nothing.
void ServerConnection::ReportDropped(std::vector<QueuedPacket> dropped, ErrorCode code)
{
    for (auto& entry : dropped) {
        const std::int64_t id = entry.packet.id();
        Log::Warning(Format("Dropped packet #{0} ({1}) unsent: {2}", id,
                            ScalableServerHelper::GetRequestName(entry.packet.payload().request_number()).value_or(""),
                            com::quillory::async::ErrorCode_Name(code)),
                     kTag);
        auto message = std::make_shared<const Message>(entry.packet.payload());
        auto action = std::move(entry.dropped);
        Post([this, message, id, code, action] {
            DidDropRequest.Raise(*message, id, code);
            if (action) action(code);
        });
    }
}

void ServerConnection::ResetOutgoingPacketState()
{
    // Refused only while Connected, the one state above Securing. Otherwise the requests that the
    // reset discards are reported with WRONG_STATE, so their callers are told that no answer will
    // come.
    if (GetConnectionState() > ConnectionState::Securing) return;
    ReportDropped(m_Queue.Reset(), ErrorCode::WRONG_STATE);
}

std::optional<std::int32_t> ServerConnection::TurnIndex() const { return m_Queue.TurnIndex(); }

std::vector<Packet> ServerConnection::PendingPackets() const { return m_Queue.Pending(); }

std::optional<Packet> ServerConnection::SignificantPacketWaitingForAnswer() const
{
    return m_Queue.SignificantWaitingForAnswer();
}

}  // namespace CorvaneNet::Network::ScalableServer
