#include "online/server/ServerConnection.h"

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "foundation/Format.h"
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
const std::vector<int> kDispatched = {404, 406, 407, 409, 413, 500, 503, 504, 505, 506, 508, 509, 512, 514, 516, 517,
                                      519, 520, 523, 525, 526, 530, 536, 537, 541, 543, 545, 547, 561, 563, 564, 565,
                                      567, 568, 569, 601, 603, 604, 606, 608, 609, 611, 612, 614, 616, 621, 622, 631,
                                      652, 777};

std::string PublicKeyHex(X509* certificate) {
    const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(certificate);
    std::string hex;
    if (!bits) return hex;
    static const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < bits->length; ++i) {
        hex += digits[bits->data[i] >> 4];
        hex += digits[bits->data[i] & 15];
    }
    return hex;
}

bool IsEndOfStream(const std::error_code& error) {
    return error == asio::error::eof || error == asio::ssl::error::stream_truncated;
}

}  // namespace

const char* ToString(ConnectionState state) {
    switch (state) {
        case ConnectionState::FailedToConnect: return "FailedToConnect";
        case ConnectionState::NotConnected: return "NotConnected";
        case ConnectionState::Connecting: return "Connecting";
        case ConnectionState::Securing: return "Securing";
        case ConnectionState::Connected: return "Connected";
    }
    return "?";
}

using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

struct ServerConnection::IoService {
    asio::io_context Context;
    asio::executor_work_guard<asio::io_context::executor_type> Work{asio::make_work_guard(Context)};
    asio::ssl::context Tls{asio::ssl::context::tls_client};
    std::thread Thread;
    IoService() {
        Thread = std::thread([this] { Context.run(); });
    }
    void Stop() {
        Work.reset();
        Context.stop();
        if (Thread.joinable()) Thread.join();
    }
    ~IoService() { Stop(); }
};

struct ServerConnection::Link {
    std::unique_ptr<Stream> TlsStream;
    bool Authenticated = false;
    bool PinAccepted = false;
    Link(asio::io_context& context, asio::ssl::context& tls)
        : TlsStream(std::make_unique<Stream>(asio::ip::tcp::socket(context), tls)) {}
    asio::ip::tcp::socket& Socket() { return TlsStream->next_layer(); }
};

ServerConnection::ServerConnection(NetworkParameters& networkParameters, IScalableServerHost& host,
                                   CorvaneNet::Foundation::EventManager& eventManager)
    : m_NetworkParameters(networkParameters), m_Host(host), m_EventManager(eventManager) {
    for (int number : kDispatched) m_TypedEvents[number];
    m_Io = std::make_unique<IoService>();
    const auto period = std::chrono::milliseconds(
        static_cast<long long>(std::max(0.001f, m_NetworkParameters.ConnectionCheckDelay) * 1000.0f));
    // The check runs on the socket's thread, like every other operation on the link.
    m_CheckConnectionTimer = std::make_unique<Utils::PoolTimer>(period, [this] { asio::post(m_Io->Context, [this] { CheckConnection(); }); });
}

ServerConnection::~ServerConnection() {
    Dispose();
    m_CheckConnectionTimer.reset();
    m_Io->Stop();
    if (m_Link) {
        std::error_code ignored;
        m_Link->Socket().close(ignored);
    }
    m_Link.reset();
    m_Io.reset();
}

const std::vector<int>& ServerConnection::DispatchedRequestNumbers() { return kDispatched; }

void ServerConnection::Post(std::function<void()> call) {
    std::weak_ptr<int> life = m_Life;
    m_EventManager.QueueEvent([life, call = std::move(call)] {
        if (life.lock()) call();
    });
}

void ServerConnection::ReportError(const char* method, const std::string& type, const std::string& message,
                                   bool logNow) {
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

void ServerConnection::SetConnectionState(ConnectionState state) {
    const ConnectionState previous = m_ConnectionState.load();
    if (previous == state) return;
    engine::Event<>* event = nullptr;
    if (state == ConnectionState::FailedToConnect) event = &FailedToConnectToServer;
    else if (state == ConnectionState::Connected) event = &ConnectedToServer;
    else if (previous == ConnectionState::Connected) event = &DisconnectedFromServer;
    m_ConnectionState = state;
    Log::Info(Format("ConnectionState: {0}", ToString(state)), kTag);
    if (!event) return;
    if (m_ApplicationPaused) {
        event->Raise();
    } else {
        Post([event] { event->Raise(); });
    }
}

// ---- Lifecycle ----

void ServerConnection::Connect() {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (!m_Host.HasPrivateToken()) {
        Log::Error("Trying to Connect without having a private scope token", kTag);
        return;
    }
    Log::Info(Format("Connect  ConnectionState:{0}", ToString(GetConnectionState())), kTag);
    if (GetConnectionState() >= ConnectionState::Connecting) {
        Log::Warning("Redundant Connect() attempt", kTag);
        return;
    }
    const std::string host = m_NetworkParameters.HostName();
    const int port = m_NetworkParameters.HostPort();
    asio::ip::tcp::resolver resolver(m_Io->Context);
    std::error_code error;
    auto results = resolver.resolve(host, std::to_string(port), error);
    if (error || results.empty()) {
        ReportError("Connect", "SocketException", error ? error.message() : "no address for " + host, false);
        SetConnectionState(ConnectionState::FailedToConnect);
        return;
    }
    const asio::ip::tcp::endpoint endpoint = results.begin()->endpoint();
    Log::Info(Format("Connecting to Scalable Server{{\"internet protocol\":\"{0}\",\"host name\":\"{1}\",\"host port\":{2}}}",
                     endpoint.address().is_v6() ? "IPv6" : "IPv4", host, port),
              kTag);
    if (m_Link) {
        asio::post(m_Io->Context, [old = m_Link] {
            std::error_code ignored;
            old->Socket().close(ignored);
        });
    }
    auto link = std::make_shared<Link>(m_Io->Context, m_Io->Tls);
    m_Link = link;
    m_ConnectPending = true;
    m_HandshakePending = false;
    m_WritePending = false;
    m_ReadPending = false;
    asio::post(m_Io->Context, [this, link, endpoint] {
        link->Socket().async_connect(endpoint, [this, link](const std::error_code& e) { BeginConnectCallback(link, e); });
    });
    SetConnectionState(ConnectionState::Connecting);
    m_ReadyToReceive = false;
    m_CheckConnectionTimer->Start();
    m_ResyncSubscribed = true;
}

void ServerConnection::BeginConnectCallback(const std::shared_ptr<Link>& link, const std::error_code& error) {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (link != m_Link) return;
    m_ConnectPending = false;
    if (error) {
        ReportError("BeginConnectCallback", "SocketException", error.message(), false);
        SetConnectionState(ConnectionState::FailedToConnect);
        return;
    }
    if (link->Socket().is_open()) SSLAuthenticate();
}

void ServerConnection::SSLAuthenticate() {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    auto link = m_Link;
    if (!link) return;
    // A retry wraps the same socket in a new stream.
    link->TlsStream = std::make_unique<Stream>(std::move(link->Socket()), m_Io->Tls);
    link->PinAccepted = false;
    const std::string host = m_NetworkParameters.HostName();
    SSL_set_tlsext_host_name(link->TlsStream->native_handle(), host.c_str());
    link->TlsStream->set_verify_mode(asio::ssl::verify_peer);
    // The stream keeps its callback: a weak reference, or the link would own itself.
    std::weak_ptr<Link> weak = link;
    link->TlsStream->set_verify_callback([this, weak](bool, asio::ssl::verify_context& context) {
        auto current = weak.lock();
        return current && ValidateRemoteCertificate(current, context.native_handle());
    });
    m_HandshakePending = true;
    link->TlsStream->async_handshake(asio::ssl::stream_base::client, [this, link](const std::error_code& e) {
        AuthenticateAsClientCallback(link, e);
    });
    SetConnectionState(ConnectionState::Securing);
}

bool ServerConnection::ValidateRemoteCertificate(const std::shared_ptr<Link>& link, void* storeContext) {
    auto* store = static_cast<X509_STORE_CTX*>(storeContext);
    // Only the server's own certificate decides; chain and name errors are not consulted.
    if (X509_STORE_CTX_get_error_depth(store) > 0) return true;
    X509* certificate = X509_STORE_CTX_get_current_cert(store);
    if (!certificate) return false;
    const std::string key = PublicKeyHex(certificate);
    for (const std::string& pinned : m_NetworkParameters.PinPublicKeys()) {
        if (!pinned.empty() && pinned == key) {
            link->PinAccepted = true;
            return true;
        }
    }
    Log::Error("The public key does not correspond to the key received from the server", kTag);
    return false;
}

void ServerConnection::AuthenticateAsClientCallback(const std::shared_ptr<Link>& link, const std::error_code& error) {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (link != m_Link) return;
    m_HandshakePending = false;
    if (error || !link->PinAccepted) {
        ReportError("AuthenticateAsClientCallback", "AuthenticationException",
                    error ? error.message() : "the server certificate was not validated", false);
        SetConnectionState(ConnectionState::FailedToConnect);
        return;
    }
    link->Authenticated = true;
    m_DisconnectedOnPause = false;
    m_RequestTimestamps.AddAnswered(0);
    SetConnectionState(ConnectionState::Connected);
}

bool ServerConnection::OnSocketThread() const { return m_Io->Context.get_executor().running_in_this_thread(); }

void ServerConnection::Disconnect(bool disconnectedOnNetworkLoss) {
    // The TLS stream is not safe across threads: everything that touches it runs on the socket's thread.
    if (!OnSocketThread()) {
        asio::post(m_Io->Context, [this, disconnectedOnNetworkLoss] { Disconnect(disconnectedOnNetworkLoss); });
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    Log::Info(Format("[{0}.{1}] ConnectionState:{2}", "ServerConnection", "Disconnect", ToString(GetConnectionState())),
              kTag);
    if (GetConnectionState() < ConnectionState::Connected) return;
    if (disconnectedOnNetworkLoss) {
        CloseConnection();
    } else {
        m_Requests.SendAsyncDisconnectRequest([this] { CloseConnection(); });
    }
    m_ResyncSubscribed = false;
}

void ServerConnection::CloseConnection() {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    LogAt(Verbosity::DEBUG, "Close connection");
    SetConnectionState(ConnectionState::NotConnected);
    m_ReadyToReceive = false;
    if (m_Link) {
        std::error_code error;
        auto& socket = m_Link->Socket();
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
            if (error && error != asio::error::not_connected) {
                ReportError("CloseConnection", "SocketException", error.message(), false);
            }
            socket.close(error);
        }
    }
    m_Link.reset();
    m_PacketBeingSent.reset();
    m_ConnectPending = m_HandshakePending = m_WritePending = m_ReadPending = false;
    m_ReceivedBufferPacket.Clear();
    // A polite disconnection still queued belongs to the closed link; written on the next one it would close it.
    std::lock_guard<std::mutex> queueLock(m_PacketsQueueLock);
    m_PendingPacketsToBeSentToServer.remove_if(
        [](const QueuedPacket& p) { return p.packet.payload().request_number() == 401; });
}

void ServerConnection::HandleDisconnectedFromServer() {
    if (GetConnectionState() == ConnectionState::Connected) Disconnect(true);
}

void ServerConnection::PreventFromDelayedDisconnection() {
    LogAt(Verbosity::DEBUG, Format("PreventFromDelayedDisconnection  ConnectionState:{0}", ToString(GetConnectionState())));
    if (GetConnectionState() != ConnectionState::Connected) {
        Log::Warning("Trying to stop delayed disconnection while state is \"Connected\"", kTag);
    }
}

void ServerConnection::OnApplicationPause(bool isPaused) {
    LogAt(Verbosity::DEBUG, Format("OnApplicationPause isPaused:{0}  ConnectionState:{1}  _disconnectedOnPause:{2}",
                                   isPaused, ToString(GetConnectionState()), m_DisconnectedOnPause.load()));
    if (isPaused && GetConnectionState() == ConnectionState::Connected) {
        m_DisconnectedOnPause = true;
        Disconnect(false);
    } else if (!isPaused && GetConnectionState() <= ConnectionState::Securing && m_DisconnectedOnPause) {
        m_DisconnectedOnPause = false;
    }
}

void ServerConnection::NetworkReachabilityDidChange(bool isNetworkReachable) {
    Log::Info(Format("NetworkReachabilityDidChange isNetworkReachable:{0}  ConnectionState:{1}  "
                     "_disconnectedOnPause:{2}  _isNetworkReachable:{3}",
                     isNetworkReachable, ToString(GetConnectionState()), m_DisconnectedOnPause.load(),
                     m_IsNetworkReachable.load()),
              kTag);
    if (isNetworkReachable == m_IsNetworkReachable) return;
    m_IsNetworkReachable = isNetworkReachable;
    if (!isNetworkReachable && GetConnectionState() == ConnectionState::Connected) Disconnect(true);
}

void ServerConnection::HeartbeatStateDidChange(HeartbeatState heartbeatState) {
    if (m_Host.IsQuitting()) return;
    Log::Info(Format("HeartbeatStateDidChange heartbeatState:{0}  ConnectionState:{1}  _disconnectedOnPause:{2}",
                     ToString(heartbeatState), ToString(GetConnectionState()), m_DisconnectedOnPause.load()),
              kTag);
    NetworkReachabilityDidChange(heartbeatState == HeartbeatState::Unstable ||
                                 heartbeatState == HeartbeatState::Stable);
}

void ServerConnection::OnUserDetailsUpdated() { Disconnect(false); }

void ServerConnection::Dispose() {
    m_Disposed = true;
    if (m_CheckConnectionTimer) m_CheckConnectionTimer->Stop();
    Disconnect(false);
}

std::optional<std::string> ServerConnection::RemoteIP() const {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (!m_Link) return std::nullopt;
    std::error_code error;
    const auto endpoint = m_Link->TlsStream->next_layer().remote_endpoint(error);
    if (error) return std::nullopt;
    return Format("{0}:{1}", endpoint.address().to_string(), endpoint.port());
}

void ServerConnection::CheckConnection() {
    if (m_Disposed) return;
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    switch (GetConnectionState()) {
        case ConnectionState::NotConnected:
        case ConnectionState::FailedToConnect:
            if (m_Host.HasPrivateToken()) Connect();
            break;
        case ConnectionState::Connecting:
            if (!m_ConnectPending) SetConnectionState(ConnectionState::FailedToConnect);
            break;
        case ConnectionState::Securing:
            if (!m_HandshakePending) SSLAuthenticate();
            break;
        case ConnectionState::Connected:
            if (m_RequestTimestamps.LastReceivedAge() > m_NetworkParameters.ServerTimeout) {
                LogAt(Verbosity::DEBUG, "LastNewsFromServer exceeds server timeout value, disconnecting...");
                Disconnect(false);
            } else {
                Post([this] { DisplayNetworkFeedback(); });
            }
            break;
    }
}

void ServerConnection::DisplayNetworkFeedback() {
    ILagFeedbackController* indicator =
        m_BackgroundPage ? m_BackgroundPage : (m_GameLagFeedbackProvider ? m_GameLagFeedbackProvider() : nullptr);
    if (indicator) m_NetworkFeedback = indicator;
    if (!m_NetworkFeedback) return;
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

void ServerConnection::Receive() {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (GetConnectionState() != ConnectionState::Connected || !m_Link) return;
    auto link = m_Link;
    auto buffer = std::make_shared<std::vector<std::uint8_t>>(256);
    m_ReadPending = true;
    link->TlsStream->async_read_some(asio::buffer(*buffer), [this, link, buffer](const std::error_code& e, std::size_t n) {
        ReceiveCallback(link, buffer, e, n);
    });
}

void ServerConnection::ReceiveCallback(const std::shared_ptr<Link>& link,
                                       const std::shared_ptr<std::vector<std::uint8_t>>& buffer,
                                       const std::error_code& error, std::size_t count) {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (link != m_Link || GetConnectionState() != ConnectionState::Connected) return;
    m_ReadPending = false;
    if (error || count == 0) {
        if (!error || IsEndOfStream(error)) {
            Log::Warning("End of stream", kTag);
        } else {
            ReportError("ReceiveCallback", "IOException", error.message(), true);
        }
        Disconnect(true);
        return;
    }
    m_ReceivedBufferPacket.Append(buffer->data(), count);
    for (;;) {
        Packet packet;
        std::string problem;
        const auto result = m_ReceivedBufferPacket.Next(packet, problem);
        if (result == BufferPacket::CutResult::NeedMore) break;
        if (result == BufferPacket::CutResult::ProtocolError) {
            ReportError("ReceiveCallback", "ProtocolViolationException", problem, true);
            LogAt(Verbosity::DEBUG, m_ReceivedBufferPacket.LogAllBytes());
            LogAt(Verbosity::DEBUG, m_ReceivedBufferPacket.LogPacket());
            Disconnect(true);
            return;
        }
        if (IsPacketError(packet)) LogMessage(Verbosity::ERROR, true, packet.payload());
        m_RequestTimestamps.AddAnswered(packet.id());
        DispatchMessage(packet.payload(), packet.id());
        MarkPacketAsAnswered(packet);
        if (link != m_Link) return;
    }
    Receive();
}

void ServerConnection::DispatchMessage(const Message& message, std::int64_t packetId) {
    auto shared = std::make_shared<const Message>(message);
    const int number = message.request_number();
    auto it = m_TypedEvents.find(number);
    if (it != m_TypedEvents.end()) {
        if (number == 505) {
            if (const auto* request = online::protocol::RequestAs<com::quillory::async::ErrorRequest>(message)) {
                HandleErrorRequest(*request);
            }
        }
        auto* event = &it->second;
        Post([event, shared, packetId] { event->Raise(*shared, packetId); });
    } else {
        Log::Warning(Format("Unknown Message Received (request_number:{0})", number), kTag);
    }
    Post([this, shared, packetId] { DidReceiveRequest.Raise(*shared, packetId); });
}

void ServerConnection::HandleErrorRequest(const com::quillory::async::ErrorRequest& request) {
    if (request.code() == ErrorCode::DUPLICATE_SESSION) {
        Post([this] { m_Host.LogOut(); });
    }
}

void ServerConnection::LogMessage(Verbosity verbosity, bool received, const Message& message,
                                  std::set<std::string> excludedFields) {
    excludedFields.insert({"pass", "password", "partner_token", "data"});
    const auto* request = ScalableServerHelper::GetRequestByMessage(message);
    std::string typeName = "null";
    std::string print;
    if (request) {
        typeName = request->GetDescriptor()->name();
        print = ScalableServerHelper::PrettyPrintFromMessage(*request, excludedFields);
    }
    LogAt(verbosity, Format("{0} #{1} {2}\n{3}", received ? "  <-" : "->  ", message.request_number(), typeName, print));
}

// ---- Send queue ----

Packet ServerConnection::GeneratePacketWithRequestNumber(std::int32_t requestNumber) {
    Packet packet;
    packet.set_id(0);
    packet.mutable_payload()->set_request_number(requestNumber);
    return packet;
}

bool ServerConnection::IsPacketSignificant(const Packet& packet) {
    const int n = packet.payload().request_number();
    return n == 501 || n == 566;
}

bool ServerConnection::IsPacketAnswerable(const Packet& packet) {
    switch (packet.payload().request_number()) {
        case 401: case 527: case 528: case 532: case 533: case 534: return false;
        default: return true;
    }
}

bool ServerConnection::IsPacketError(const Packet& packet) {
    const int n = packet.payload().request_number();
    return n == 407 || n == 505;
}

std::int64_t ServerConnection::EnqueuePacketToBeSentToServer(const Packet* packet, SentAction sent,
                                                             DroppedAction dropped) {
    if (!packet) {
        Log::Error("Trying to send a null packet", kTag);
        return -1;
    }
    QueuedPacket entry{*packet, std::move(sent), std::move(dropped)};
    {
        std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
        if (entry.packet.id() == 0) {
            entry.packet.set_id(++m_SentPacketsCount);
        } else {
            Log::Info(Format("Reenqueue packet #{0}", entry.packet.id()), kTag);
        }
        if (entry.packet.payload().has_ping_request()) {
            m_PendingPingPacketToBeSentToServer = entry;
        } else {
            m_PendingPacketsToBeSentToServer.push_back(entry);
        }
    }
    const std::int64_t id = entry.packet.id();
    auto message = std::make_shared<const Message>(entry.packet.payload());
    Post([this, message, id] { WillSendRequest.Raise(*message, id); });
    SendNextPacketToServer();
    return id;
}

std::optional<ServerConnection::QueuedPacket> ServerConnection::GetNextPendingPacketToBeSent() const {
    if (m_PendingPingPacketToBeSentToServer) return m_PendingPingPacketToBeSentToServer;
    if (m_PendingPacketsToBeSentToServer.empty()) return std::nullopt;
    if (!m_SignificantPacketWaitingForAnswer) return m_PendingPacketsToBeSentToServer.front();
    for (const auto& entry : m_PendingPacketsToBeSentToServer) {
        if (!IsPacketSignificant(entry.packet)) return entry;
    }
    return std::nullopt;
}

void ServerConnection::SendNextPacketToServer() {
    if (!OnSocketThread()) {
        asio::post(m_Io->Context, [this] { SendNextPacketToServer(); });
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (m_WritePending || !m_Link || !m_Link->Socket().is_open() || !m_Link->Authenticated) return;
    std::optional<QueuedPacket> next;
    {
        std::lock_guard<std::mutex> queueLock(m_PacketsQueueLock);
        next = GetNextPendingPacketToBeSent();
    }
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
    auto frame = std::make_shared<std::string>(ScalableServerHelper::BuildFrame(online::protocol::EncodePacket(next->packet)));
    auto link = m_Link;
    m_WritePending = true;
    asio::async_write(*link->TlsStream, asio::buffer(*frame),
                      [this, link, frame, entry = *next](const std::error_code& e, std::size_t) {
                          SendCallback(link, entry, e);
                      });
}

void ServerConnection::SendCallback(const std::shared_ptr<Link>& link, const QueuedPacket& entry,
                                    const std::error_code& error) {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock);
    if (GetConnectionState() != ConnectionState::Connected || link != m_Link) return;
    m_WritePending = false;
    if (error) {
        ReportError("SendCallback", "IOException", error.message(), true);
        if (GetConnectionState() == ConnectionState::Connected) Disconnect(true);
        SendNextPacketToServer();
        return;
    }
    const std::int64_t id = entry.packet.id();
    auto message = std::make_shared<const Message>(entry.packet.payload());
    Post([this, message, id] { DidSendRequest.Raise(*message, id); });
    if (IsPacketAnswerable(entry.packet)) m_RequestTimestamps.AddSent(id);
    MarkPacketAsSent(entry.packet);
    m_PacketBeingSent.reset();
    if (entry.sent) entry.sent();
    if (GetConnectionState() < ConnectionState::Connected) return;
    if (!m_ReadyToReceive) {
        m_ReadyToReceive = true;
        Receive();
    }
    SendNextPacketToServer();
}

void ServerConnection::MarkPacketAsSent(const Packet& packet) {
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    if (m_PendingPingPacketToBeSentToServer && m_PendingPingPacketToBeSentToServer->packet.id() == packet.id()) {
        m_PendingPingPacketToBeSentToServer.reset();
        return;
    }
    for (auto it = m_PendingPacketsToBeSentToServer.begin(); it != m_PendingPacketsToBeSentToServer.end(); ++it) {
        if (it->packet.id() != packet.id()) continue;
        if (IsPacketSignificant(it->packet)) m_SignificantPacketWaitingForAnswer = *it;
        if (it->packet.payload().request_number() == 534) {
            m_SignificantPacketGameId = it->packet.payload().switched_to_game_request().game_id();
            m_SignificantPacketTurnIndex.reset();
        }
        m_PendingPacketsToBeSentToServer.erase(it);
        return;
    }
}

void ServerConnection::MarkPacketAsAnswered(const Packet& packet) {
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    if (m_SignificantPacketWaitingForAnswer && m_SignificantPacketWaitingForAnswer->packet.id() == packet.id()) {
        m_SignificantPacketWaitingForAnswer.reset();
    }
    const Message& message = packet.payload();
    switch (message.request_number()) {
        case 500: case 504: case 505: case 565: {
            const auto* request = ScalableServerHelper::GetRequestByMessage(message);
            if (!request) break;
            const auto* descriptor = request->GetDescriptor();
            const auto* reflection = request->GetReflection();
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
                if (!m_SignificantPacketTurnIndex || *m_SignificantPacketTurnIndex != report.turn_index()) {
                    m_SignificantPacketTurnIndex = report.turn_index();
                    CheckActivePlayer(report);
                }
                break;
            }
            break;
        }
        default: break;
    }
}

void ServerConnection::CheckActivePlayer(const StatusReport& report) {
    // On the main thread, one frame after the report came.
    auto shared = std::make_shared<const StatusReport>(report);
    Post([this, shared] { Post([shared] { ApplyReportedActivePlayer(*shared); }); });
}

void ServerConnection::ReceivedGameStatusReportToResync(const StatusReport& report) {
    std::vector<QueuedPacket> requeued;
    std::vector<QueuedPacket> dropped;
    {
        std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
        if (!m_SignificantPacketWaitingForAnswer || !m_SignificantPacketGameId ||
            *m_SignificantPacketGameId != report.game_id()) {
            return;
        }
        if (m_SignificantPacketTurnIndex && *m_SignificantPacketTurnIndex == report.turn_index()) {
            std::list<QueuedPacket> before = std::move(m_PendingPacketsToBeSentToServer);
            m_PendingPacketsToBeSentToServer.clear();
            m_PendingPacketsToBeSentToServer.push_back(*m_SignificantPacketWaitingForAnswer);
            requeued.push_back(*m_SignificantPacketWaitingForAnswer);
            m_SignificantPacketWaitingForAnswer.reset();
            for (auto& entry : before) {
                if (IsPacketSignificant(entry.packet)) {
                    m_PendingPacketsToBeSentToServer.push_back(entry);
                    requeued.push_back(entry);
                } else {
                    dropped.push_back(std::move(entry));
                }
            }
        } else {
            m_SignificantPacketWaitingForAnswer.reset();
            m_SignificantPacketTurnIndex = report.turn_index();
        }
    }
    for (const auto& entry : requeued) {
        Log::Info(Format("Reenqueue packet #{0}", entry.packet.id()), kTag);
        auto message = std::make_shared<const Message>(entry.packet.payload());
        const std::int64_t id = entry.packet.id();
        Post([this, message, id] { WillSendRequest.Raise(*message, id); });
    }
    ReportDropped(std::move(dropped), ErrorCode::WRONG_STATE);
    SendNextPacketToServer();
}

void ServerConnection::ReportDropped(std::vector<QueuedPacket> dropped, ErrorCode code) {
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

void ServerConnection::ResetOutgoingPacketState() {
    if (GetConnectionState() > ConnectionState::Securing) return;
    std::vector<QueuedPacket> dropped;
    {
        std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
        m_PendingPingPacketToBeSentToServer.reset();
        for (auto& entry : m_PendingPacketsToBeSentToServer) dropped.push_back(std::move(entry));
        m_PendingPacketsToBeSentToServer.clear();
        if (m_SignificantPacketWaitingForAnswer) dropped.push_back(std::move(*m_SignificantPacketWaitingForAnswer));
        m_SignificantPacketWaitingForAnswer.reset();
        m_SignificantPacketTurnIndex.reset();
        m_SignificantPacketGameId.reset();
    }
    ReportDropped(std::move(dropped), ErrorCode::WRONG_STATE);
}

std::optional<std::int32_t> ServerConnection::TurnIndex() const {
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    return m_SignificantPacketTurnIndex;
}

std::vector<Packet> ServerConnection::PendingPackets() const {
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    std::vector<Packet> packets;
    if (m_PendingPingPacketToBeSentToServer) packets.push_back(m_PendingPingPacketToBeSentToServer->packet);
    for (const auto& entry : m_PendingPacketsToBeSentToServer) packets.push_back(entry.packet);
    return packets;
}

std::optional<Packet> ServerConnection::SignificantPacketWaitingForAnswer() const {
    std::lock_guard<std::mutex> lock(m_PacketsQueueLock);
    if (!m_SignificantPacketWaitingForAnswer) return std::nullopt;
    return m_SignificantPacketWaitingForAnswer->packet;
}

}  // namespace CorvaneNet::Network::ScalableServer
