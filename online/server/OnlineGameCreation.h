// The online branch of the front end's game creation: a lobby game created (a private one with a secret of its
// own), joined (a started game of the user's list is taken up as it is), left or forfeited through the game
// server, each completing once with a result. When the server starts the lobby game the user sits in, the lobby is
// left and the handler's GameStartEvent is raised with the game's record. The current online game is kept in the
// holder. Main thread only.
#pragma once

#include <optional>

#include "flow/GameCreation.h"
#include "online/server/GameWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/Persistence.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

class OnlineGameCreation : public IGameCreation {
public:
    OnlineGameCreation(LobbyWorkflow& lobby, GameWorkflow& games, ServerConnectionHandler& handler,
                       const QV_GameDataSet* dataSet);
    ~OnlineGameCreation() override;
    OnlineGameCreation(const OnlineGameCreation&) = delete;
    OnlineGameCreation& operator=(const OnlineGameCreation&) = delete;

    void CreateGame(const GameSetup& setup, GameCreationDone done) override;
    void JoinGame(std::int64_t gameId, const std::string& password, GameCreationDone done) override;
    // Leaves the lobby game the user sits in; a started game is only put aside (it goes on on the server).
    void LeaveGame(GameCreationDone done) override;
    // A forfeit the server did not take is reported and the game kept.
    void ForfeitGame(std::int64_t gameId, GameCreationDone done) override;

    const CorvaneDigital::Pavlune::Plugin::Manager::Persistence& GetPersistence() const { return m_Persistence; }

    // The last lobby game the server started with the user in it: its details and the user's seat.
    struct StartedLobbyGame {
        com::quillory::async::GameDetails Details;
        std::int32_t Seat = 0;
    };
    const std::optional<StartedLobbyGame>& LastStarted() const { return m_Started; }

    // The configuration the server carries for a set-up.
    com::quillory::async::GameConfiguration ConfigurationFor(const GameSetup& setup) const;

private:
    GameCreationResult Result(const com::quillory::async::GameDetails& details) const;
    static GameCreationResult Failure(std::string error);
    void OnGameCreated(const com::quillory::async::GameCreatedRequest& created);
    void EnterLobbyAgain();

    LobbyWorkflow& m_Lobby;
    GameWorkflow& m_Games;
    ServerConnectionHandler& m_Handler;
    const QV_GameDataSet* m_DataSet;
    CorvaneDigital::Pavlune::Plugin::Manager::Persistence m_Persistence;
    bool m_InLobbyGame = false;
    std::optional<StartedLobbyGame> m_Started;
    engine::EventToken m_CreatedToken = 0, m_AbortedToken = 0;
};

}  // namespace CorvaneNet::Network::ScalableServer
