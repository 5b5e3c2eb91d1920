// Owner of the game-server client: builds the connection and its workflows in a fixed order, passes application
// pause on to the connection and disposes everything at quit.
#pragma once

#include <chrono>
#include <memory>

#include "app/EventManager.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/HeartbeatWorkflow.h"
#include "online/server/ScalableServerLog.h"
#include "online/server/ServerClientSettings.h"
#include "online/server/ServerConnection.h"

namespace CorvaneNet::Network::ScalableServer {

class ScalableServerManager {
public:
    ScalableServerManager() = default;
    ~ScalableServerManager();
    ScalableServerManager(const ScalableServerManager&) = delete;
    ScalableServerManager& operator=(const ScalableServerManager&) = delete;

    // Runs once at start-up. The heartbeat's tick period is a parameter so that tests can shorten it.
    void Initialize(NetworkParameters& networkParameters, IScalableServerHost& host,
                    CorvaneNet::Foundation::EventManager& eventManager, const DebugToolsParameters* debugTools,
                    std::chrono::milliseconds heartbeatTick = HeartbeatWorkflow::kTickPeriod);
    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

    ServerConnection* GetServerConnection() const { return m_ServerConnection.get(); }
    AuthenticationWorkflow* GetAuthenticationWorkflow() const { return m_AuthenticationWorkflow.get(); }
    HeartbeatWorkflow* GetHeartbeatWorkflow() const { return m_HeartbeatWorkflow.get(); }
    ScalableServerLog* GetScalableServerLog() const { return m_ScalableServerLog.get(); }
    NetworkParameters* GetNetworkParameters() const { return _networkParameters; }
    bool IsApplicationPaused() const { return m_IsApplicationPaused; }

private:
    NetworkParameters* _networkParameters = nullptr;
    std::unique_ptr<ServerConnection> m_ServerConnection;
    std::unique_ptr<AuthenticationWorkflow> m_AuthenticationWorkflow;
    std::unique_ptr<HeartbeatWorkflow> m_HeartbeatWorkflow;
    std::unique_ptr<ScalableServerLog> m_ScalableServerLog;
    engine::EventToken m_HeartbeatToken = 0;
    bool m_IsApplicationPaused = false;
};

}  // namespace CorvaneNet::Network::ScalableServer
