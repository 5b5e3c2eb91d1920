/*
 * Creates, connects and takes down the parts of the game-server client: the connection, the
 * authentication, the heartbeat and, when the debug tools ask for it, the traffic log. Initialize
 * builds them in the order of their dependencies, and the heartbeat then feeds its state and
 * round-trip time to the connection. OnApplicationQuit undoes this in an order that keeps each
 * part alive while another still uses it.
 */
#include "online/server/ScalableServerManager.h"

#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"

namespace CorvaneNet::Network::ScalableServer {

// After an explicit quit the pointers are null and the teardown does nothing a second time.
ScalableServerManager::~ScalableServerManager() { OnApplicationQuit(); }

void ScalableServerManager::Initialize(NetworkParameters& networkParameters, IScalableServerHost& host,
                                       CorvaneNet::Foundation::EventManager& eventManager,
                                       const DebugToolsParameters* debugTools, std::chrono::milliseconds heartbeatTick)
{
    // A second call is ignored until OnApplicationQuit has reset the connection.
    if (m_ServerConnection) return;
    _networkParameters = &networkParameters;
    m_ServerConnection = std::make_unique<ServerConnection>(networkParameters, host, eventManager);
    m_AuthenticationWorkflow = std::make_unique<AuthenticationWorkflow>(*m_ServerConnection, host);
    m_HeartbeatWorkflow = std::make_unique<HeartbeatWorkflow>(*m_ServerConnection, *m_AuthenticationWorkflow,
                                                              eventManager, heartbeatTick);
    // The captured raw pointer is valid until OnApplicationQuit resets the heartbeat, which
    // happens after the connection's Dispose.
    m_ServerConnection->SetPingRoundTripSource(
        [heartbeat = m_HeartbeatWorkflow.get()] { return heartbeat->LastPingRoundTripTime(); });
    // The heartbeat's state is what the connection takes as network reachability.
    m_HeartbeatToken = m_HeartbeatWorkflow->HeartbeatStateDidChange.Subscribe(
        [connection = m_ServerConnection.get()](HeartbeatState state) { connection->HeartbeatStateDidChange(state); });
    if (debugTools && debugTools->enableScalableServerLog) {
        m_ScalableServerLog = std::make_unique<ScalableServerLog>(debugTools->scalableServerLogSize);
        m_ScalableServerLog->StartListening(*m_ServerConnection, *m_AuthenticationWorkflow);
        // Copied so the reaction does not depend on debugTools later; host is captured by
        // reference and must outlive the log.
        const bool showPage = debugTools->showScalableServerLogOnError;
        m_ScalableServerLog->SetErrorReaction([showPage, &host] {
            if (showPage) host.ShowScalableServerLog();
            // A game being rebuilt from the server's log cannot finish loading without the server.
            QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
            if (game && game->GetGameFlow() && game->GetGameFlow()->IsReloadingGame()) {
                game->QuitGameIfHasAnErrorAtLoad(true, false, Orvo::GameLogTags::ScalableServer,
                                                 "Connection lost while loading the Game");
            }
        });
    }
}

void ScalableServerManager::OnApplicationPause(bool isPaused)
{
    m_IsApplicationPaused = isPaused;
    if (!m_ServerConnection) return;
    m_ServerConnection->SetApplicationPaused(isPaused);
    m_ServerConnection->OnApplicationPause(isPaused);
}

void ScalableServerManager::OnApplicationQuit()
{
    // First, because StopListening still uses the connection and the authentication.
    if (m_ScalableServerLog) m_ScalableServerLog->StopListening();
    if (m_HeartbeatWorkflow) m_HeartbeatWorkflow->HeartbeatStateDidChange.Unsubscribe(m_HeartbeatToken);
    if (m_ServerConnection) m_ServerConnection->Dispose();
    if (m_AuthenticationWorkflow) m_AuthenticationWorkflow->Dispose();
    if (m_HeartbeatWorkflow) m_HeartbeatWorkflow->Dispose();
    // Reset only after all three were disposed, dependents first: the heartbeat was built on the
    // other two, the authentication on the connection.
    m_HeartbeatWorkflow.reset();
    m_AuthenticationWorkflow.reset();
    m_ServerConnection.reset();
    m_ScalableServerLog.reset();
}

}  // namespace CorvaneNet::Network::ScalableServer
