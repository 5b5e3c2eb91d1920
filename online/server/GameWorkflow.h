// The game requests of the game-server client and the server's pushes about games. Calls that wait for an answer
// complete once, with an error code when they failed (also when the user is not signed in, or when no answer
// comes in time). Main thread only.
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
    // Every list of the user's games, asked for or not.
    engine::Event<const com::quillory::async::GameStatusReportRequest&> StatusReportsReceived;

    // Requests with an answer.
    void CommitAction(const com::quillory::async::CommitActionRequest& commit,
                      std::function<void(Error, std::int32_t turnIndex)> done);
    void GetStartedGames(std::optional<std::int64_t> gameId, std::function<void(Error)> done);
    void GameForfeit(std::int64_t gameId, Done done);
    void GameOver(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& scores, Done done);
    void PlayerClocksStatus(std::int64_t gameId,
                            std::function<void(Error, const com::quillory::async::ClocksStatusRequest*)> done);
    // Requests without an answer.
    void MulticastData(std::int64_t gameId, const std::string& data, const std::vector<std::int32_t>& seats);
    void GameOutcomeConfirmation(std::int64_t gameId, std::int32_t seat);
    void SwitchToGame(std::optional<std::int64_t> gameId);

    void Update() { m_Calls.Update(); }
    PendingCalls& Calls() { return m_Calls; }

private:
    bool SignedIn(const char* call) const;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    PendingCalls m_Calls;
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
