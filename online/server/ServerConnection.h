// The session with the game server: the connection state machine with its periodic check, the dispatcher of what
// arrives, the lag indicator, and the writing of the send queue in its order. The socket, TLS and framing are the
// transport's (ServerTransport), the queue's numbering and tracking are OutgoingPacketQueue's, and the send
// operations of the requests are the catalogue's (ServerRequestCatalogue), which queues its packets here. Socket
// completions and the check timer run on pool threads; every event reaches its handlers through the main-thread
// call queue.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "async.pb.h"
#include "common.pb.h"
#include "engine/core/Event.h"
#include "foundation/Log.h"
#include "online/protocol/Envelope.h"
#include "online/server/LagFeedbackController.h"
#include "online/server/OutgoingPacketQueue.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ScalableServerHost.h"
#include "online/server/ServerRequestCatalogue.h"
#include "online/server/ServerTransport.h"
#include "online/server/TimestampedRequestList.h"
#include "online/services/NetworkParameters.h"
#include "online/services/PoolTimer.h"
#include "push.pb.h"

namespace CorvaneNet::Network::ScalableServer {

enum class ConnectionState : std::int32_t {
    FailedToConnect = -1,
    NotConnected = 0,
    Connecting = 1,
    Securing = 2,
    Connected = 3
};
const char* ToString(ConnectionState state);

enum class HeartbeatState : std::int32_t;

using ServerError = Orvo::Log::ExceptionInfo;

class ServerConnection : private ServerTransport::IListener {
public:
    using SentAction = ServerRequestCatalogue::SentAction;
    using DroppedAction = ServerRequestCatalogue::DroppedAction;

    ServerConnection(NetworkParameters& networkParameters, IScalableServerHost& host,
                     CorvaneNet::Foundation::EventManager& eventManager);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // State events (main thread; on the changing thread while the application is paused).
    engine::Event<> ConnectedToServer;
    engine::Event<> DisconnectedFromServer;
    engine::Event<> FailedToConnectToServer;
    engine::Event<const ServerError&> DidDetectError;
    // Request events with the message and its packet id (main thread).
    engine::Event<const Message&, std::int64_t> WillSendRequest;
    engine::Event<const Message&, std::int64_t> StartSendingRequest;
    engine::Event<const Message&, std::int64_t> DidSendRequest;
    engine::Event<const Message&, std::int64_t> DidReceiveRequest;
    // A queued request discarded by a resynchronization or a reset, with the error its caller completes with.
    engine::Event<const Message&, std::int64_t, ErrorCode> DidDropRequest;

    // Typed receive events, one per dispatched request number; handlers get the request and the packet id on the
    // main thread. Zero when T is not dispatched.
    template <class T>
    engine::EventToken Subscribe(std::function<void(const T&, std::int64_t)> handler)
    {
        auto it = m_TypedEvents.find(online::protocol::RequestNumberOf<T>());
        if (it == m_TypedEvents.end() || !handler) return 0;
        return it->second.Subscribe([h = std::move(handler)](const Message& message, std::int64_t id) {
            if (const T* request = online::protocol::RequestAs<T>(message)) h(*request, id);
        });
    }
    template <class T>
    void Unsubscribe(engine::EventToken token)
    {
        auto it = m_TypedEvents.find(online::protocol::RequestNumberOf<T>());
        if (it != m_TypedEvents.end()) it->second.Unsubscribe(token);
    }
    static const std::vector<int>& DispatchedRequestNumbers();

    // Lifecycle.
    void Connect();
    void Disconnect(bool disconnectedOnNetworkLoss);
    void PreventFromDelayedDisconnection();
    void OnApplicationPause(bool isPaused);
    void SetApplicationPaused(bool isPaused) { m_ApplicationPaused = isPaused; }
    void NetworkReachabilityDidChange(bool isNetworkReachable);
    void HeartbeatStateDidChange(HeartbeatState heartbeatState);
    void OnUserDetailsUpdated();
    void Dispose();

    ConnectionState GetConnectionState() const { return m_ConnectionState.load(); }
    bool DisconnectedOnPause() const { return m_DisconnectedOnPause.load(); }
    std::optional<std::string> RemoteIP() const;
    NetworkParameters& GetNetworkParameters() const { return m_NetworkParameters; }
    double AverageRoundTripTime() { return m_RequestTimestamps.GetAverageRoundtripTime(); }

    // Lag indicator: the menu background's when set, else the one the provider gives (a running game that is not
    // online, with a HUD); the last one found stays in use. Set and read on the main thread; the owner clears the
    // background page before it goes, and a page cleared is never shown feedback again.
    ILagFeedbackController* BackgroundPage() const { return m_BackgroundPage; }
    void SetBackgroundPage(ILagFeedbackController* page)
    {
        if (m_BackgroundPage && m_NetworkFeedback == m_BackgroundPage && page != m_BackgroundPage)
            m_NetworkFeedback = nullptr;
        m_BackgroundPage = page;
    }
    void SetGameLagFeedbackProvider(std::function<ILagFeedbackController*()> provider)
    {
        m_GameLagFeedbackProvider = std::move(provider);
    }
    // The round-trip measure the indicator reads: the heartbeat's latest ping round trip, in seconds.
    void SetPingRoundTripSource(std::function<double()> source) { m_PingRoundTripSource = std::move(source); }
    double LastNewsFromServer() const { return m_RequestTimestamps.LastReceivedAge(); }
    std::optional<std::int32_t> TurnIndex() const;

    // Send queue.
    static Packet GeneratePacketWithRequestNumber(std::int32_t requestNumber);
    std::int64_t EnqueuePacketToBeSentToServer(const Packet* packet, SentAction sent = {}, DroppedAction dropped = {});
    std::int64_t EnqueuePacketToBeSentToServer(const Packet& packet, SentAction sent = {}, DroppedAction dropped = {})
    {
        return EnqueuePacketToBeSentToServer(&packet, std::move(sent), std::move(dropped));
    }
    // A fresh report of a game after the link was lost and rebuilt decides whether the awaited significant packet
    // goes again (the server did not take it) or is let go; heard only while subscribed (see Connect).
    void ReceivedGameStatusReportToResync(const StatusReport& report);
    void ResetOutgoingPacketState();
    static bool IsPacketSignificant(const Packet& packet);
    static bool IsPacketAnswerable(const Packet& packet);
    static bool IsPacketError(const Packet& packet);
    // Packets waiting to be written (the ping slot first), and the significant one awaiting its answer.
    std::vector<Packet> PendingPackets() const;
    std::optional<Packet> SignificantPacketWaitingForAnswer() const;

    // Diagnostics: "{0} #{1} {2}\n{3}" with credentials and secrets left out.
    static void LogMessage(Orvo::Log::Verbosity verbosity, bool received, const Message& message,
                           std::set<std::string> excludedFields = {});

    // The request catalogue: one send operation per request.
    ServerRequestCatalogue& Requests() { return m_Requests; }

private:
    using QueuedPacket = OutgoingPacket;

    void SetConnectionState(ConnectionState state);
    void Post(std::function<void()> call);
    void ReportError(const char* method, const std::string& type, const std::string& message, bool logNow);
    void SSLAuthenticate();
    void CloseConnection();
    void HandleDisconnectedFromServer();
    void CheckConnection();
    void DisplayNetworkFeedback();

    // The transport's completions.
    void LinkConnected(const std::string& error) override;
    void LinkSecured(const std::string& error) override;
    void LinkReadEnded(bool endOfStream, const std::string& error) override;
    void LinkFrameBroken(const std::string& problem) override;
    void LinkReceived(const Packet& packet) override;
    void LinkReadDone() override;

    void Receive();
    void DispatchMessage(const Message& message, std::int64_t packetId);
    void HandleErrorRequest(const com::quillory::async::ErrorRequest& request);

    void SendNextPacketToServer();
    void SendCallback(const QueuedPacket& entry, const std::string& error);
    // The tracked game's turn moved on: the running game's commit flags follow the report's active player.
    void CheckActivePlayer(const StatusReport& report);
    void ReportDropped(std::vector<QueuedPacket> dropped, ErrorCode code);

    NetworkParameters& m_NetworkParameters;
    IScalableServerHost& m_Host;
    CorvaneNet::Foundation::EventManager& m_EventManager;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
    std::map<int, engine::Event<const Message&, std::int64_t>> m_TypedEvents;

    TimestampedRequestList m_RequestTimestamps;
    std::atomic<ConnectionState> m_ConnectionState{ConnectionState::NotConnected};
    std::atomic<bool> m_DisconnectedOnPause{false};
    std::atomic<bool> m_IsNetworkReachable{true};
    std::atomic<bool> m_ApplicationPaused{false};
    // Whether reports to resynchronise on are heard: from each Connect until the next Disconnect of a connected
    // link, so that only a report of the game the new link signed in to can send an awaited packet again.
    std::atomic<bool> m_ResyncSubscribed{false};
    std::atomic<bool> m_Disposed{false};
    std::unique_ptr<Utils::PoolTimer> m_CheckConnectionTimer;
    ILagFeedbackController* m_BackgroundPage = nullptr;
    ILagFeedbackController* m_NetworkFeedback = nullptr;
    std::function<ILagFeedbackController*()> m_GameLagFeedbackProvider;
    std::function<double()> m_PingRoundTripSource;

    OutgoingPacketQueue m_Queue;
    ServerTransport m_Transport{m_NetworkParameters, *this};
    bool m_ReadyToReceive = false;
    std::optional<Packet> m_PacketBeingSent;
    ServerRequestCatalogue m_Requests{*this, m_Host};
};

}  // namespace CorvaneNet::Network::ScalableServer
