// What a program chooses of the game-server client when it builds it: the traffic log's settings and the
// heartbeat's tick. Apart from the client's classes, so the places that only carry these settings do not read the
// whole client and its message schema.
#pragma once

#include <chrono>

namespace CorvaneNet::Network::ScalableServer {

struct DebugToolsParameters {
    bool enableScalableServerLog = false;
    int scalableServerLogSize = 1000;
    // An error entry of the traffic log opens its page.
    bool showScalableServerLogOnError = false;
};

// How often the heartbeat pings while the user is authenticated.
inline constexpr std::chrono::milliseconds kHeartbeatTickPeriod{500};

}  // namespace CorvaneNet::Network::ScalableServer
