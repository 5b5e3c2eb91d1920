/*
 * Sends pings while the user is signed in and turns their round trips into a heartbeat state that
 * listeners can follow. A pool timer drives CheckHeartbeat, which sends the next ping or, when the
 * last one stays unanswered too long, queues a switch to Unstable; a quick answer in
 * ReceivePingResponse switches back to Stable. Ticks and answers share the list of sent pings and
 * take _lock around it.
 */
#include "online/server/HeartbeatWorkflow.h"

#include "foundation/Format.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;
}

const char* ToString(HeartbeatState state)
{
    switch (state) {
    case HeartbeatState::Failure: return "Failure";
    case HeartbeatState::Disabled: return "Disabled";
    case HeartbeatState::Unstable: return "Unstable";
    case HeartbeatState::Stable: return "Stable";
    }
    return "?";
}

HeartbeatWorkflow::HeartbeatWorkflow(ServerConnection& serverConnection, AuthenticationWorkflow& authenticationWorkflow,
                                     CorvaneNet::Foundation::EventManager& eventManager,
                                     std::chrono::milliseconds tickPeriod)
    : _serverConnection(serverConnection), _authenticationWorkflow(authenticationWorkflow), _eventManager(eventManager)
{
    _pingToken = _serverConnection.Subscribe<com::quillory::mm::PingRequest>(
        [this](const com::quillory::mm::PingRequest&, std::int64_t id) { ReceivePingResponse(id); });
    _authToken = _authenticationWorkflow.Authenticated.Subscribe([this] { AuthenticationWorkflowDidAuthenticate(); });
    _deauthToken =
        _authenticationWorkflow.DeAuthenticated.Subscribe([this] { AuthenticationWorkflowDidDeAuthenticate(); });
    _heartbeatInternalTimer = std::make_unique<Utils::PoolTimer>(tickPeriod, [this] { CheckHeartbeat(); });
    // The timer runs from construction on; ticks before sign-in return at once because the state
    // starts as Disabled.
    _heartbeatInternalTimer->Start();
}

void HeartbeatWorkflow::AuthenticationWorkflowDidAuthenticate()
{
    SetHeartbeatState(HeartbeatState::Stable);
    std::lock_guard<std::mutex> lock(_lock);
    _sentPings.Reset();
}

void HeartbeatWorkflow::AuthenticationWorkflowDidDeAuthenticate() { SetHeartbeatState(HeartbeatState::Disabled); }

HeartbeatWorkflow::~HeartbeatWorkflow()
{
    // The tick captures a bare `this`, unlike the queued event, so the timer goes before anything
    // else is torn down.
    _heartbeatInternalTimer.reset();
    Dispose();
}

void HeartbeatWorkflow::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _serverConnection.Unsubscribe<com::quillory::mm::PingRequest>(_pingToken);
    _authenticationWorkflow.Authenticated.Unsubscribe(_authToken);
    _authenticationWorkflow.DeAuthenticated.Unsubscribe(_deauthToken);
    // Listeners still get this last change. Disabled also turns any later tick into a no-op, as
    // the timer itself is not stopped here.
    SetHeartbeatState(HeartbeatState::Disabled);
}

void HeartbeatWorkflow::CheckHeartbeat()
{
    std::lock_guard<std::mutex> lock(_lock);
    if (_heartbeatState == HeartbeatState::Disabled) return;
    if (_sentPings.IsEmpty()) {
        SendPing();
    } else if (_sentPings.IsAnswered(_sentPings.LastSent())) {
        // An answered ping is followed by the next one only once it is PingDelay old, counted from
        // its sending. The return keeps the lateness check below for pings still without an
        // answer.
        if (_sentPings.GetAge(_sentPings.LastSent()) >= _serverConnection.GetNetworkParameters().PingDelay) SendPing();
        return;
    }
    if (_sentPings.GetLatestRoundTripTime() >= _serverConnection.GetNetworkParameters().UnstablePing) {
        // The state changes on the main thread, where the answers are handled; the check is made again there.
        std::weak_ptr<int> life = _life;
        _eventManager.QueueEvent([this, life] {
            if (life.lock()) MarkUnstableIfStillLate();
        });
    }
}

void HeartbeatWorkflow::MarkUnstableIfStillLate()
{
    {
        std::lock_guard<std::mutex> lock(_lock);
        // Sign-out, Dispose or an answer may have come between queueing and now; each makes the
        // queued verdict void.
        if (_heartbeatState == HeartbeatState::Disabled || _sentPings.IsEmpty()) return;
        if (_sentPings.IsAnswered(_sentPings.LastSent())) return;
        if (_sentPings.GetLatestRoundTripTime() < _serverConnection.GetNetworkParameters().UnstablePing) return;
    }
    // Raised outside the block above, so listeners run without _lock, which a thread cannot take
    // twice.
    SetHeartbeatState(HeartbeatState::Unstable);
}

void HeartbeatWorkflow::SendPing()
{
    const std::int64_t id = _serverConnection.Requests().SendPingRequest();
    // A send that gives no positive id is not recorded, so the next tick finds the list unchanged
    // and tries again.
    if (id > 0) _sentPings.AddSent(id);
}

void HeartbeatWorkflow::ReceivePingResponse(std::int64_t packetId)
{
    bool stable = false;
    double latest = 0;
    {
        std::lock_guard<std::mutex> lock(_lock);
        _sentPings.AddAnswered(packetId);
        // Only a known ping answered under UnstablePing restores Stable; a slow answer leaves the
        // state as it is.
        stable = _sentPings.IsSent(packetId) &&
                 _sentPings.GetRoundtripTime(packetId) < _serverConnection.GetNetworkParameters().UnstablePing;
        latest = _sentPings.GetLatestRoundTripTime();
    }
    if (stable) SetHeartbeatState(HeartbeatState::Stable);
    Orvo::Log::Message(Orvo::Log::Verbosity::DEBUG, Orvo::Format("Ping roundtrip time: {0:F0}ms", latest * 1000.0),
                       &kTag, nullptr);
}

void HeartbeatWorkflow::SetHeartbeatState(HeartbeatState state)
{
    // The exchange yields the old state in one step, so a run of quick answers raises Stable once,
    // not per ping.
    const HeartbeatState previous = _heartbeatState.exchange(state);
    if (previous == state) return;
    Orvo::Log::Info(Orvo::Format("HeartbeatState: {0} -> {1}", ToString(previous), ToString(state)), kTag);
    HeartbeatStateDidChange.Raise(state);
}

}  // namespace CorvaneNet::Network::ScalableServer
