// The lobby and the lobby game the user sits in: entering and leaving the lobby, and the seats of a game that has
// not started as players join and leave it. The joining step seats a player at the next free human seat (or a
// new one, absent) and raises PlayerJoined; the leaving step frees the seat of that account, resets the table
// once no seat holds a player, and raises PlayerLeaved. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "async.pb.h"
#include "engine/core/Event.h"
#include "flow/GameInfo.h"
#include "online/server/LobbyWorkflow.h"

namespace CorvaneNet::Network::ScalableServer {

class AuthenticationWorkflow;
class ServerConnectionHandler;

class LobbySeating {
public:
    LobbySeating(AuthenticationWorkflow& authentication, ServerConnectionHandler& owner);
    ~LobbySeating();
    LobbySeating(const LobbySeating&) = delete;
    LobbySeating& operator=(const LobbySeating&) = delete;
    void Attach(LobbyWorkflow& lobby);

    // A player took a seat in, or left, the lobby game the user sits in (the user too when creating the game or
    // joining it; another player's leaving only, and every seat when the user leaves); the server refused a lobby
    // join the user asked.
    engine::Event<const com::quillory::Player&> PlayerJoined;
    engine::Event<const com::quillory::Player&> PlayerLeaved;
    engine::Event<LobbyWorkflow::JoinError> JoinGameDenied;
    // Whether the user sits in a lobby game that has not started (from its join or creation to its start or leave).
    bool HasJoinedLobby() const { return m_HasJoinedLobby; }
    void SetJoinedLobby(bool joined) { m_HasJoinedLobby = joined; }
    const Fennick::CorvaneModule::GameInfo& LobbyTable() const { return *m_LobbyTable; }
    Fennick::CorvaneModule::GameInfo& LobbyTable() { return *m_LobbyTable; }
    void TriggerPlayerJoinedEvent(const com::quillory::Player& player);
    void TriggerPlayerLeavedEvent(const com::quillory::Player& player);
    // The lobby game the user created or joined: the connected user, or each player the details list below the
    // game's seat count, goes through the joining step.
    void SeatCreatedLobbyGame(const com::quillory::async::GameDetails& details);
    void SeatJoinedLobbyGame(const com::quillory::async::GameDetails& details);
    // The user left the lobby game: every player of it goes through the leaving step. Its start or its end: the
    // lobby seats are dropped without a word (the game's own table seats the players).
    void LeftLobbyGame();
    void DropLobbyGame();

    // Entering asks the friend and ignore lists again.
    void EnterLobby();
    void ExitLobby();

private:
    void OnNewPlayer(const com::quillory::async::LobbyNewPlayerRequest& joined);
    void OnPlayerLeftGame(const com::quillory::async::LobbyPlayerLeftGameRequest& left);
    std::int32_t AuthenticatedWwwId() const;

    AuthenticationWorkflow& m_Authentication;
    ServerConnectionHandler& m_Owner;
    LobbyWorkflow* m_Lobby = nullptr;
    bool m_HasJoinedLobby = false;
    std::unique_ptr<Fennick::CorvaneModule::GameInfo> m_LobbyTable =
        std::make_unique<Fennick::CorvaneModule::GameInfo>();
    std::optional<com::quillory::async::GameDetails> m_LobbyGame;
    std::function<void()> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
