// An online game's life as the bridge to the game server drives it: a game created (the user's private game, an
// invitation), a started game joined through the game creation, a real-time game resumed, the game left or
// forfeited, the server's forfeits and aborts, and the game over with each seat's place. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "async.pb.h"
#include "engine/core/Event.h"
#include "flow/OnlineRecords.h"
#include "online/protocol/FinalScores.h"

class IGameCreation;

namespace CorvaneNet::Network::ScalableServer {

class AuthenticationWorkflow;
class GameWorkflow;
class ServerConnection;
class ServerConnectionHandler;

class GameLifecycle {
public:
    // The bridge that owns it and keeps the current game, and the workflows the bridge is built with.
    GameLifecycle(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games,
                  ServerConnectionHandler& owner);
    GameLifecycle(const GameLifecycle&) = delete;
    GameLifecycle& operator=(const GameLifecycle&) = delete;

    // The server reported a forfeit: game id, the forfeiting seat's player id, whether the game was aborted.
    // Not raised for the user's own seat.
    engine::Event<std::int64_t, std::int32_t, bool> PlayerForfeited;

    // The current game was aborted by the server; the table is reset and the lobby entered again.
    engine::Event<std::int64_t> GameAborted;

    // The end of the current game in the results' order (best first: points, then credits): the server gets each
    // seat's place, and once it answered, the outcome is confirmed for the user's seat and done runs.
    void GameOver(const std::vector<online::protocol::SeatResult>& ordered, std::function<void()> done);

    // A game this user created with invited friends now exists on the server.
    engine::Event<const com::quillory::async::GameDetails&> PrivateGameCreated;

    // A started online game was joined through the bridge (an invited game that started, a notified game): the
    // game's id and record, for the listener that loads the game scene.
    engine::Event<std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&> GameStartEvent;

    // The game creation that joins started games (the online branch of the front end's).
    void SetGameCreation(IGameCreation* creation) { m_Creation = creation; }

    // Joins a started game of the user's list and raises GameStartEvent; false when the join was refused at once.
    // A game still in the lobby answers later: true then, and GameStartEvent follows when the lobby accepts.
    bool JoinStartedGame(std::int64_t gameId);

    // Not while the online creation page, the loading page or a message pop-up is up, nor while a game runs.
    bool IsAllowedToJoinLobby() const;

    // A real-time game of the user's list taken up again: the server is told before the user looks at it.
    void ResumeSynchronousGame(std::int64_t gameId);

    // The user's forfeit of a game of the list (-1: the current game), and the user leaving the current game
    // (the lobby entered again when asked).
    void ForfeitGame(std::int64_t gameId);
    void LeaveGame(bool enterLobby);

private:
    friend class ServerConnectionHandler;
    friend class StartedGames;
    friend class GameInvitations;

    void OnPlayerForfeit(const com::quillory::async::GameForfeitedRequest& forfeited);
    void OnGameAborted(const com::quillory::async::GameAbortedRequest& aborted);
    void OnGameCreated(const com::quillory::async::GameCreatedRequest& created);
    IGameCreation* m_Creation = nullptr;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    GameWorkflow& m_Games;
    ServerConnectionHandler& m_Owner;
};

}  // namespace CorvaneNet::Network::ScalableServer
