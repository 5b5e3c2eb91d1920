// The game requests of the game-server client and the server's pushes about games. Calls that wait for an answer
// complete once, with an error code when they failed (also when the user is not signed in, or when the link they
// went out on is lost); a call whose answer never comes on a living link waits for it. A call made while the link is
// rebuilt or its sign-in is under way waits for the sign-in and then goes out; it fails once when no sign-in comes
// within SignInWait. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "async.pb.h"
#include "engine/core/Event.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/PendingCalls.h"

namespace CorvaneNet::Network::ScalableServer {

class GameWorkflow {
public:
    using Error = std::optional<ErrorCode>;
    using Done = std::function<void(Error)>;

    GameWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication);
    ~GameWorkflow();
    GameWorkflow(const GameWorkflow&) = delete;
    GameWorkflow& operator=(const GameWorkflow&) = delete;

    // Pushes.
    engine::Event<const com::quillory::async::GameCreatedRequest&> GameCreated;
    engine::Event<const com::quillory::async::ActionRequiredRequest&> ActionRequired;
    engine::Event<const com::quillory::async::GameStateUpdatedRequest&> GameStateUpdated;
    engine::Event<const com::quillory::async::ClientDataRequest&> ClientData;
    engine::Event<const com::quillory::async::GameForfeitedRequest&> GameForfeited;
    engine::Event<const com::quillory::async::GameAbortedRequest&> GameAborted;
    engine::Event<const com::quillory::async::PlayerReplacedRequest&> PlayerReplaced;
    engine::Event<const com::quillory::async::GameOutcomeRequest&> GameOutcome;
    engine::Event<const com::quillory::async::PlayerTimeoutRequest&> PlayerTimedOut;
    engine::Event<const com::quillory::async::UserDataUpdateRequiredRequest&> UserDataUpdateRequired;
    engine::Event<const com::quillory::async::GameUserDataUpdatedRequest&> GameUserDataUpdated;
    engine::Event<const com::quillory::async::PlayerIdleProgressRequest&> PlayerIdleProgress;
    engine::Event<const com::quillory::async::ClockPausedRequest&> ClockPaused;
    engine::Event<const com::quillory::async::ClockResumedRequest&> ClockResumed;

    // The in-game presence of the players of the game the user looks at, by seat.
    enum class Presence : std::int32_t { unknown = 0, absent = 1, present = 2, inGame = 3 };
    // The presences a server update changed (a seat's first presence is recorded, not reported).
    engine::Event<const std::map<std::int32_t, Presence>&> PresenceDidChange;
    // A seat's presence in the current game; unknown without a current game or before the server named it.
    Presence PlayerInGamePresence(std::int32_t playerId) const;
    std::optional<std::int64_t> CurrentGameId() const { return m_CurrentGameId; }
    // Every list of all the user's games, asked for or not.
    engine::Event<const com::quillory::async::GameStatusReportRequest&> StatusReportsReceived;
    // The answer to a poll of one game: that game's report only, not the list.
    engine::Event<const com::quillory::async::GameStatusReportRequest&> GameReportReceived;

    // The current game's fresh report after the link was lost and rebuilt; a commit in flight listens to it.
    engine::Event<const com::quillory::async::StatusReport&> StatusReportToResyncReceived;

    // How a commit ended. Taken: its answer came, or a resynchronisation report showed the game past the commit's
    // turn (its answer was lost with the link). Refused: the error, and whether the server itself answered it.
    struct CommitResult {
        Error error;
        bool refusedByServer = false;
        // The game's turn index after the commit.
        std::int32_t turnIndex = 0;
        bool settledByResync = false;
        // The seat the settling report names as the one to act now.
        std::int32_t activePlayer = -1;
    };
    // Requests with an answer.
    void CommitAction(const com::quillory::async::CommitActionRequest& commit,
                      std::function<void(const CommitResult&)> done);
    void GetStartedGames(std::optional<std::int64_t> gameId, std::function<void(Error)> done);
    // A one-game poll another workflow sent: its answer is that game's news (GameReportReceived), not the list.
    void ExpectOneGameAnswer(std::int64_t packetId) { m_OneGamePolls.insert(packetId); }
    // The forfeit's answer tells whether the game was aborted by it (none on an error).
    using ForfeitDone = std::function<void(Error, std::optional<bool> aborted)>;
    void GameForfeit(std::int64_t gameId, ForfeitDone done);
    void GameForfeit(std::int64_t gameId, Done done);
    // The outcome carries the ranking and karma updates (null on an error).
    using OutcomeDone = std::function<void(Error, const com::quillory::async::GameOutcomeRequest* outcome)>;
    void GameOver(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& scores, OutcomeDone done);
    void GameOver(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& scores, Done done);
    void PlayerClocksStatus(std::int64_t gameId,
                            std::function<void(Error, const com::quillory::async::ClocksStatusRequest*)> done);
    // A game message to the seats' clients that are present; settled by the server's echo of it with the packet id.
    void MulticastData(std::int64_t gameId, const std::string& data, const std::vector<std::int32_t>& seats, Done done);
    // Requests without an answer.
    void GameOutcomeConfirmation(std::int64_t gameId, std::int32_t seat);
    void GameAbortedConfirmation(std::int64_t gameId, std::int32_t seat);
    // The seat's user data of a game; settled by the server's user-data notice with the request's packet id.
    void UpdateUserData(std::int64_t gameId, const std::string& userData, std::int32_t seat, bool expectMoreData,
                        bool broadcast, Done done);
    // The game the user looks at: the server then sends its players' presences. Leaving the current game tells
    // the server the user looks at none; leaving another game changes nothing.
    void SwitchToGame(std::int64_t gameId);
    void LeaveGame(std::int64_t gameId);

    // How long a call made while signed out waits for the sign-in.
    static constexpr std::chrono::seconds SignInWait{60};

    // Ends the calls whose sign-in did not come in time; the owner calls it every frame.
    void Update(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    // The calls waiting for the sign-in.
    std::size_t WaitingForSignIn() const { return m_WaitingForSignIn.size(); }
    PendingCalls& Calls() { return m_Calls; }

private:
    // True when signed in. Otherwise the call is held until the sign-in (then call runs again) when one is to come,
    // else it fails at once; either way false, and the failure runs at most once.
    bool SignedIn(const char* call, std::function<void()> again, std::function<void()> failure);
    void RunWaitingCalls();
    void OnPresenceUpdate(const com::quillory::async::PlayerPresenceUpdateRequest& update);

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    PendingCalls m_Calls;
    // The packet ids of the polls of one game whose answer has not come.
    std::set<std::int64_t> m_OneGamePolls;
    std::optional<std::int64_t> m_CurrentGameId;
    std::map<std::int32_t, Presence> m_Presences;
    engine::EventToken m_PresenceToken = 0;
    struct WaitingCall {
        std::string Name;
        std::function<void()> Again;
        std::function<void()> Failure;
        std::chrono::steady_clock::time_point Deadline;
    };
    std::vector<WaitingCall> m_WaitingForSignIn;
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
