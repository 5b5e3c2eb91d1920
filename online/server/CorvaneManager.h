// The root of the game's online side: owns the bridge to the game server, sums up network reachability, the
// account sign-in and the game-server session in one authentication state recomputed every frame, signs in on
// request, and asks the server for the clocks after each move of an online game. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "flow/FlowEvents.h"
#include "flow/SimpleStateMachine.h"
#include "online/server/ScalableServerManager.h"
#include "online/server/ServerConnectionHandler.h"

class ContentDatabase;

namespace Fennick::CorvaneModule {

class CorvaneManager {
public:
    using ServerConnectionHandler = CorvaneNet::Network::ScalableServer::ServerConnectionHandler;

    enum class AuthenticationState : std::int32_t {
        Unknown = 0,
        NoNetwork = 1,
        Error = 2,
        NotAuthenticated = 3,
        AuthenticatingToRestAPI = 4,
        AuthenticatingToScalableServer = 5,
        Authenticated = 6,
    };
    static constexpr int NB_GAMES_FOR_RANKING = 20;
    static constexpr std::chrono::seconds kLoginTimeout{30};

    // What the manager reads of the account side; a missing source reads as reachable and not retrieving.
    struct Sources {
        std::function<bool()> IsNetworkReachable;
        std::function<bool()> IsRetrievingPrivateToken;
    };

    CorvaneManager(CorvaneNet::Network::ScalableServer::ScalableServerManager& server,
                   CorvaneNet::Network::ScalableServer::IScalableServerHost& host,
                   CorvaneNet::Network::ScalableServer::GameWorkflow& games, Sources sources = {});
    ~CorvaneManager();
    CorvaneManager(const CorvaneManager&) = delete;
    CorvaneManager& operator=(const CorvaneManager&) = delete;

    engine::Event<AuthenticationState> AuthenticationStateDidChange;

    AuthenticationState State();
    AuthenticationState StateCachedValue() const { return m_State; }
    bool IsAuthenticated() { return State() == AuthenticationState::Authenticated; }
    bool IsAuthenticatedCachedValue() const { return m_State == AuthenticationState::Authenticated; }
    bool StopNetworkUpdate = false;
    // Hears the moves sent in that game (its flow events) and in no other: the running game's, followed each
    // update while a game runs; none hears nothing.
    void ListenToGame(const std::shared_ptr<FlowEvents>& events);

    // Asks the running community hub for its game-server gate (the optional one, which asks for no sign-in, or
    // the required one); the hub answers each request once, with one of the two actions.
    using GameServerGate =
        std::function<void(bool optional, std::function<void()> onSuccess, std::function<void()> onFailure)>;
    // Set by the community hub when it starts on these services: the manager then signs in quietly with the
    // account's kept session (an optional Login). Unlinked as the hub stops; the sign-ins it had not answered fail.
    void LinkCommunityHub(GameServerGate gate);
    void UnlinkCommunityHub();
    bool IsLinkedToCommunityHub() const { return static_cast<bool>(m_GameServerGate); }

    // Signs in to the game server through the hub's game-server gate: with optional true no sign-in page is
    // shown and only a kept session is used; otherwise the account may be asked for. Ends once, with success, a
    // failure (at once without a running hub), or a failure after the time-out. A failed required sign-in while
    // the account held a session is an authentication error until a later Login succeeds; one that never had an
    // account to offer (signed out, the sign-in given up), and a failed quiet one, leave the menus offering the
    // sign-in again.
    void Login(bool optional, std::function<void()> onSuccess = {}, std::function<void()> onFailure = {});
    // The per-frame work: the state, the login in progress, the bridge's step.
    void Update();

    ServerConnectionHandler& GetServerConnectionHandler() { return *m_ServerConnectionHandler; }
    CorvaneNet::Network::ScalableServer::ServerConnection& GetServerConnection()
    {
        return *m_Server.GetServerConnection();
    }
    CorvaneNet::Network::ScalableServer::AuthenticationWorkflow* GetAuthenticationWorkflow() const
    {
        return m_Server.GetAuthenticationWorkflow();
    }

    // The live manager (the last one made and not yet destroyed); none before start-up.
    static CorvaneManager* Instance() { return s_Instance; }

    // The connection state machine: its graph is authored data ("ConnectionStateMachine.json" of the online
    // layer's content folder, whose conditions test this manager's state). It is begun when loaded, stepped
    // every frame after the bridge and ended with the manager. False, with no machine, when the graph does not
    // load.
    bool LoadConnectionStateMachine(const std::filesystem::path& onlineContentFolder);
    const SimpleStateMachine* ConnectionStateMachine() const { return m_ConnectionStateMachine.get(); }
    // The name of the machine's current state; empty without a machine.
    std::string ConnectionStateName() const;
    // Raised with the machine's new state name.
    engine::Event<const std::string&> ConnectionStateDidChange;

    // A new secret for one private lobby game, given only to its invitees (no secret is shared between games).
    static std::string NewPrivateLobbySecret();

private:
    struct PendingLogin {
        std::function<void()> OnSuccess, OnFailure;
        std::chrono::steady_clock::time_point Deadline;
        bool Optional = false;
        bool HadSession = false;
    };
    void ComputeAuthenticationState();
    void EndLogin(const std::shared_ptr<PendingLogin>& login, bool success);
    void OnActionInputSent(std::int32_t turnEndType);
    void OnResearchInputSent(std::int32_t playerLocalId);
    void OnFinalPlantConversion(std::int32_t playerLocalId);
    void ListenToRunningGame();
    bool LinkConnected() const;

    CorvaneNet::Network::ScalableServer::ScalableServerManager& m_Server;
    CorvaneNet::Network::ScalableServer::IScalableServerHost& m_Host;
    Sources m_Sources;
    std::unique_ptr<ServerConnectionHandler> m_ServerConnectionHandler;
    AuthenticationState m_State = AuthenticationState::Unknown;
    bool m_FailedToAuthenticate = false;
    GameServerGate m_GameServerGate;
    std::vector<std::shared_ptr<PendingLogin>> m_Logins;
    std::weak_ptr<FlowEvents> m_ListenedGame;
    std::vector<std::function<void()>> m_StopInputs;
    std::shared_ptr<ContentDatabase> m_ConnectionContent;
    std::shared_ptr<SimpleStateMachine> m_ConnectionStateMachine;
    engine::EventToken m_MachineChanged = 0;
    static inline CorvaneManager* s_Instance = nullptr;
};

const char* ToString(CorvaneManager::AuthenticationState state);

}  // namespace Fennick::CorvaneModule
