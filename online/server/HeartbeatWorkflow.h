// Keeps a ping going while the user is authenticated and rates the link stable or unstable from the round trips.
// The tick runs on a pool thread; every state change and its event happen on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "app/EventManager.h"
#include "engine/core/Event.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/ServerClientSettings.h"
#include "online/services/PoolTimer.h"
#include "online/server/ServerConnection.h"
#include "online/server/TimestampedRequestList.h"

namespace CorvaneNet::Network::ScalableServer {

enum class HeartbeatState : std::int32_t { Failure = -1, Disabled = 0, Unstable = 1, Stable = 2 };
const char* ToString(HeartbeatState state);

class HeartbeatWorkflow {
public:
    static constexpr std::chrono::milliseconds kTickPeriod = kHeartbeatTickPeriod;

    HeartbeatWorkflow(ServerConnection& serverConnection, AuthenticationWorkflow& authenticationWorkflow,
                      CorvaneNet::Foundation::EventManager& eventManager,
                      std::chrono::milliseconds tickPeriod = kTickPeriod);
    ~HeartbeatWorkflow();
    HeartbeatWorkflow(const HeartbeatWorkflow&) = delete;
    HeartbeatWorkflow& operator=(const HeartbeatWorkflow&) = delete;
    void Dispose();

    engine::Event<HeartbeatState> HeartbeatStateDidChange;
    HeartbeatState GetHeartbeatState() const { return _heartbeatState.load(); }

    // Seconds.
    double RequestRoundTripTime() { return _serverConnection.AverageRoundTripTime(); }
    double LastPingRoundTripTime() const { return _sentPings.GetLatestRoundTripTime(); }
    double LastNewsFromServer() const { return _serverConnection.LastNewsFromServer(); }

private:
    // Signed in: the pings start afresh and the link counts as stable; signed out: the heartbeat is off.
    void AuthenticationWorkflowDidAuthenticate();
    void AuthenticationWorkflowDidDeAuthenticate();
    void CheckHeartbeat();
    void SendPing();
    void ReceivePingResponse(std::int64_t packetId);
    void MarkUnstableIfStillLate();
    void SetHeartbeatState(HeartbeatState state);

    ServerConnection& _serverConnection;
    AuthenticationWorkflow& _authenticationWorkflow;
    CorvaneNet::Foundation::EventManager& _eventManager;
    TimestampedRequestList _sentPings;
    std::atomic<HeartbeatState> _heartbeatState{HeartbeatState::Disabled};
    std::mutex _lock;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    engine::EventToken _pingToken = 0, _authToken = 0, _deauthToken = 0;
    bool _disposed = false;
    std::unique_ptr<Utils::PoolTimer> _heartbeatInternalTimer;
};

}  // namespace CorvaneNet::Network::ScalableServer
