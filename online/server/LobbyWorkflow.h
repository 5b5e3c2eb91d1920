// The lobby of the game server: entering and leaving it, the list of its open games, and creating, joining,
// leaving and starting a lobby game. Calls with an answer complete once, with an error code when they failed.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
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

    LobbyState GetLobbyState() const { return _lobbyState; }
    // The open games of the last list the server sent. The lists are the lobby's: read outside it, each logs an
    // error and is empty.
    const std::vector<com::quillory::async::GameDetails>& Games() const;
    // The players in the lobby, from the last list the server sent.
    const std::vector<com::quillory::Player>& LobbyPlayers() const;

    // Entering and leaving complete once the server's notice (or its error 10 or 17) settles the state, or the loss
    // of the sign-in does; a call of one while the other is under way fails at once unless forced. Entering while
    // already entering sends nothing more and waits with the first call.
    void EnterLobby(std::function<void(Error)> done = {}, bool forceSendingRequest = false);
    void ExitLobby(std::function<void(Error)> done = {}, bool forceSendingRequest = false);
    // After a lost sign-in taken in the lobby, the next sign-in enters it again (on by default).
    bool AutomaticallyEnterLobbyAgainAfterReAuthentication = true;
    void CreateGame(const com::quillory::async::GameConfiguration& configuration, const std::string& password,
                    std::function<void(Error, const com::quillory::async::GameDetails*)> done);
    // A refusal completes with its join error and no error code.
    void JoinGame(std::int64_t gameId, const std::string& password,
                  std::function<void(Error, std::optional<JoinError>, const com::quillory::async::GameDetails*)> done);
    void LeaveGame(std::int64_t gameId, std::function<void(Error)> done);
    // A refusal completes with its start error and no error code; the short form reports a refusal as WRONG_STATE.
    using StartError = com::quillory::async::LobbyStartGameDeniedRequest::StartError;
    void StartGame(std::int64_t gameId,
                   std::function<void(Error, std::optional<StartError>, const com::quillory::async::GameDetails*)> done,
                   bool fillWithRobots = false);
    void StartGame(std::int64_t gameId, std::function<void(Error)> done);
    // A lobby player's record (none when the server has none).
    void GetPlayerInformation(std::function<void(Error, const com::quillory::Player*)> done, std::int32_t playerId);
    // The lobby games this client created or joined and has neither left nor started; emptied at every state
    // change, which alone raises the event.
    const std::vector<std::int64_t>& LobbyJoinedGameIds() const;
    engine::Event<const std::vector<std::int64_t>&> LobbyJoinedGameIdsUpdated;

    // Observing games the user does not play in, from the lobby: the list of the games under way (sent while
    // subscribed), and starting or stopping to watch one, answered with the game's report.
    using ObserveStatus = com::quillory::async::GameObservedRequest::Status;
    // The list's event. Adding a handler while not subscribed to the list warns that nothing will come; removing
    // one while others stay and the list is subscribed reminds that the subscription is still on.
    class ObservableGamesEvent {
    public:
        using Handler = std::function<void(const std::vector<com::quillory::async::GameDetails>&)>;
        explicit ObservableGamesEvent(const LobbyWorkflow& owner) : m_Owner(owner) {}
        engine::EventToken Subscribe(Handler handler);
        void Unsubscribe(engine::EventToken token);
        bool Empty() const { return m_Event.Empty(); }

    private:
        friend class LobbyWorkflow;
        const LobbyWorkflow& m_Owner;
        engine::Event<const std::vector<com::quillory::async::GameDetails>&> m_Event;
    };
    ObservableGamesEvent ObservableGamesUpdated{*this};
    // Read outside the lobby it logs an error and is empty; read unsubscribed it warns.
    const std::vector<com::quillory::async::GameDetails>& ObservableGames() const;
    bool IsSubscribedToObservableGames() const { return _subscribedToObservableGames; }
    // Completes with whether the server's subscription is the one asked for.
    void SubscribeToObservableGames(std::function<void(Error, bool)> done, bool subscribe = true);
    void UnSubscribeToObservableGames(std::function<void(Error, bool)> done)
    {
        SubscribeToObservableGames(std::move(done), false);
    }
    void StartObserveGame(
        std::function<void(Error, std::optional<ObserveStatus>, const com::quillory::async::StatusReport*)> done,
        std::int64_t gameId, bool observe = true);
    void StopObserveGame(std::function<void(Error, std::optional<ObserveStatus>)> done, std::int64_t gameId);

private:
    bool CanCall(const char* call) const;
    // Signed in and in the lobby; otherwise the operation's refusal is logged.
    bool InLobbyFor(const char* operation) const;
    void ForgetJoined(std::int64_t gameId);
    void SetLobbyState(LobbyState state);
    void OnGameList(const com::quillory::async::LobbyGameListRequest& list);
    void OnPlayerList(const com::quillory::async::LobbyPlayerListRequest& list);
    static void CallAll(std::deque<std::function<void(Error)>>& queue, Error result, const char* what);
    bool ListsReadable(const char* what) const;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    PendingCalls m_Calls;
    LobbyState _lobbyState = LobbyState::NotInLobby;
    std::vector<com::quillory::async::GameDetails> _lobbyGames;
    std::vector<com::quillory::Player> _lobbyPlayers;
    std::deque<std::function<void(Error)>> _enterLobbyCompletionHandlers, _exitLobbyCompletionHandlers;
    std::vector<com::quillory::async::GameDetails> _observableGames;
    std::vector<std::int64_t> _lobbyJoinedGameIds;
    bool _subscribedToObservableGames = false;
    bool _deAuthenticatedWhileInLobby = false;
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
