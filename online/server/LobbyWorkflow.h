// The lobby of the game server: entering and leaving it, the list of its open games, and creating, joining,
// leaving and starting a lobby game. Calls with an answer complete once, with an error code when they failed.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async.pb.h"
#include "engine/core/Event.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/PendingCalls.h"

namespace CorvaneNet::Network::ScalableServer {

enum class LobbyState : std::int32_t { NotInLobby = 0, EnteringLobby = 1, ExitingLobby = 2, InLobby = 3 };

class LobbyWorkflow {
public:
    using Error = std::optional<ErrorCode>;
    using JoinError = com::quillory::async::LobbyJoinDeniedRequest::JoinError;

    LobbyWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication);
    ~LobbyWorkflow();
    LobbyWorkflow(const LobbyWorkflow&) = delete;
    LobbyWorkflow& operator=(const LobbyWorkflow&) = delete;

    engine::Event<LobbyState> LobbyStateDidChange;
    engine::Event<> EnteredLobby;
    engine::Event<> ExitedLobby;
    engine::Event<> GameListUpdated;
    // The new player list: when the server sends one, and empty at every state change.
    engine::Event<const std::vector<com::quillory::Player>&> LobbyPlayersUpdated;
    engine::Event<const com::quillory::async::LobbyNewPlayerRequest&> NewPlayer;
    engine::Event<const com::quillory::async::LobbyPlayerLeftGameRequest&> PlayerLeftGame;

    LobbyState GetLobbyState() const { return m_State; }
    // The open games of the last list the server sent.
    const std::vector<com::quillory::async::GameDetails>& Games() const { return m_Games; }
    // The players in the lobby, from the last list the server sent; empty outside the lobby.
    const std::vector<com::quillory::Player>& LobbyPlayers() const { return m_Players; }

    void EnterLobby(std::function<void(Error)> done = {});
    void ExitLobby();
    void CreateGame(const com::quillory::async::GameConfiguration& configuration, const std::string& password,
                    std::function<void(Error, const com::quillory::async::GameDetails*)> done);
    // A refusal completes with its join error and no error code.
    void JoinGame(std::int64_t gameId, const std::string& password,
                  std::function<void(Error, std::optional<JoinError>, const com::quillory::async::GameDetails*)> done);
    void LeaveGame(std::int64_t gameId, std::function<void(Error)> done);
    void StartGame(std::int64_t gameId, std::function<void(Error)> done);

    void Update() { m_Calls.Update(); }

private:
    bool CanCall(const char* call) const;
    void SetLobbyState(LobbyState state);
    void OnGameList(const com::quillory::async::LobbyGameListRequest& list);
    void OnPlayerList(const com::quillory::async::LobbyPlayerListRequest& list);

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    PendingCalls m_Calls;
    LobbyState m_State = LobbyState::NotInLobby;
    std::vector<com::quillory::async::GameDetails> m_Games;
    std::vector<com::quillory::Player> m_Players;
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
