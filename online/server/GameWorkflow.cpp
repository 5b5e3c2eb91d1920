#include "online/server/GameWorkflow.h"

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::GameWorkflow;
}

GameWorkflow::GameWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication)
    : m_Connection(connection), m_Authentication(authentication), m_Calls(connection) {
    auto forward = [this](auto& event, auto tag) {
        using T = typename decltype(tag)::type;
        const auto token = m_Connection.Subscribe<T>([&event](const T& request, std::int64_t) {
            if (!event.Empty()) event.Raise(request);
        });
        m_Unsubscribe.push_back([this, token] { m_Connection.Unsubscribe<T>(token); });
    };
    forward(GameCreated, std::type_identity<async::GameCreatedRequest>{});
    forward(ActionRequired, std::type_identity<async::ActionRequiredRequest>{});
    forward(GameStateUpdated, std::type_identity<async::GameStateUpdatedRequest>{});
    forward(ClientData, std::type_identity<async::ClientDataRequest>{});
    forward(GameForfeited, std::type_identity<async::GameForfeitedRequest>{});
    forward(GameAborted, std::type_identity<async::GameAbortedRequest>{});
    forward(PlayerReplaced, std::type_identity<async::PlayerReplacedRequest>{});
    forward(GameOutcome, std::type_identity<async::GameOutcomeRequest>{});
    forward(StatusReportsReceived, std::type_identity<async::GameStatusReportRequest>{});
}

GameWorkflow::~GameWorkflow() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

bool GameWorkflow::SignedIn(const char* call) const {
    if (m_Authentication.GetAuthenticationState() == AuthenticationState::Authenticated) return true;
    Orvo::Log::Error(Orvo::Format("{0}: not authenticated on the game server", call), kTag);
    return false;
}

void GameWorkflow::CommitAction(const async::CommitActionRequest& commit,
                                std::function<void(Error, std::int32_t)> done) {
    if (!SignedIn("CommitAction")) {
        if (done) done(ErrorCode::WRONG_STATE, 0);
        return;
    }
    const std::vector<std::int32_t> next(commit.next_player_ids().begin(), commit.next_player_ids().end());
    const std::vector<std::int32_t> simultaneous(commit.simultaneous_players().begin(),
                                                 commit.simultaneous_players().end());
    const std::string summary = commit.next_summary_data();
    const std::int64_t id = m_Connection.SendCommitActionRequest(
        commit.game_id(), commit.player_id(), commit.next_state(), next, summary.empty() ? nullptr : &summary,
        commit.turn_index(), commit.next_simultaneous(), simultaneous.empty() ? nullptr : &simultaneous,
        commit.broadcast(), 0, nullptr, 0, 0);
    m_Calls.Expect(
        id,
        [done](const Message& message) {
            if (message.request_number() != 523) return false;
            if (done) done(std::nullopt, message.action_commited_request().turn_index());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, 0);
        });
}

void GameWorkflow::GetStartedGames(std::optional<std::int64_t> gameId, std::function<void(Error)> done) {
    if (!SignedIn("GetStartedGames")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    const std::int64_t id = m_Connection.SendWhatsNewPussycatRequest(gameId, false);
    m_Calls.Expect(
        id,
        [done](const Message& message) {
            if (message.request_number() != 512) return false;
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

void GameWorkflow::GameForfeit(std::int64_t gameId, Done done) {
    if (!SignedIn("GameForfeit")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendGameForfeitRequest(gameId),
        [done](const Message& message) {
            if (message.request_number() != 514) return false;
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

void GameWorkflow::GameOver(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& scores, Done done) {
    if (!SignedIn("GameOver")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendGameOverRequest(gameId, scores),
        [done](const Message& message) {
            if (message.request_number() != 508) return false;
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

void GameWorkflow::PlayerClocksStatus(std::int64_t gameId,
                                      std::function<void(Error, const async::ClocksStatusRequest*)> done) {
    if (!SignedIn("PlayerClocksStatus")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendGetClocksRequest(gameId),
        [done](const Message& message) {
            if (message.request_number() != 547) return false;
            if (done) done(std::nullopt, &message.clocks_status_request());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

void GameWorkflow::MulticastData(std::int64_t gameId, const std::string& data, const std::vector<std::int32_t>& seats) {
    if (SignedIn("MulticastData")) m_Connection.SendMulticastDataRequest(gameId, data, seats, true);
}

void GameWorkflow::GameOutcomeConfirmation(std::int64_t gameId, std::int32_t seat) {
    if (SignedIn("GameOutcomeConfirmation")) m_Connection.SendGameOutcomeConfirmationRequest(gameId, seat);
}

void GameWorkflow::SwitchToGame(std::optional<std::int64_t> gameId) {
    if (SignedIn("SwitchToGame")) m_Connection.SendSwitchedToGameRequest(gameId);
}

}  // namespace CorvaneNet::Network::ScalableServer
