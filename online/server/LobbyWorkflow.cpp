#include "online/server/LobbyWorkflow.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/protocol/PackedList.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::GeneralWorkflow;
}

LobbyWorkflow::LobbyWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication)
    : m_Connection(connection), m_Authentication(authentication), m_Calls(connection) {
    auto keep = [this](auto token, auto tag) {
        using T = typename decltype(tag)::type;
        m_Unsubscribe.push_back([this, token] { m_Connection.Unsubscribe<T>(token); });
    };
    keep(m_Connection.Subscribe<async::LobbyGameListRequest>(
             [this](const async::LobbyGameListRequest& list, std::int64_t) { OnGameList(list); }),
         std::type_identity<async::LobbyGameListRequest>{});
    keep(m_Connection.Subscribe<async::LobbyPlayerListRequest>(
             [this](const async::LobbyPlayerListRequest& list, std::int64_t) { OnPlayerList(list); }),
         std::type_identity<async::LobbyPlayerListRequest>{});
    keep(m_Connection.Subscribe<async::LobbyNewPlayerRequest>([this](const async::LobbyNewPlayerRequest& push, std::int64_t) {
             if (!NewPlayer.Empty()) NewPlayer.Raise(push);
         }),
         std::type_identity<async::LobbyNewPlayerRequest>{});
    keep(m_Connection.Subscribe<async::LobbyPlayerLeftGameRequest>(
             [this](const async::LobbyPlayerLeftGameRequest& push, std::int64_t) {
                 if (!PlayerLeftGame.Empty()) PlayerLeftGame.Raise(push);
             }),
         std::type_identity<async::LobbyPlayerLeftGameRequest>{});
    const engine::EventToken deauthenticated =
        m_Authentication.DeAuthenticated.Subscribe([this] { SetLobbyState(LobbyState::NotInLobby); });
    m_Unsubscribe.push_back([this, deauthenticated] { m_Authentication.DeAuthenticated.Unsubscribe(deauthenticated); });
}

LobbyWorkflow::~LobbyWorkflow() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

void LobbyWorkflow::SetLobbyState(LobbyState state) {
    if (state == m_State) return;
    const bool wasIn = m_State == LobbyState::InLobby || m_State == LobbyState::ExitingLobby;
    m_State = state;
    m_Players.clear();
    if (!LobbyPlayersUpdated.Empty()) LobbyPlayersUpdated.Raise(m_Players);
    if (!LobbyStateDidChange.Empty()) LobbyStateDidChange.Raise(state);
    if (state == LobbyState::InLobby && !EnteredLobby.Empty()) EnteredLobby.Raise();
    if (state == LobbyState::NotInLobby && wasIn && !ExitedLobby.Empty()) ExitedLobby.Raise();
}

void LobbyWorkflow::OnPlayerList(const async::LobbyPlayerListRequest& list) {
    auto players = online::protocol::GetObjectFromDeflateData<async::LobbyPlayerListRequest::PlayerList>(
        std::string_view(list.player_list()));
    if (!players) return;
    m_Players.clear();
    for (const auto& small : players->players()) {
        com::quillory::Player player;
        player.set_w_w_w_id(small.w_w_w_id());
        player.set_name(small.name());
        player.set_karma(small.karma());
        player.set_rank_score(small.rank_score());
        player.set_rank(small.rank());
        player.set_nb_games(small.nb_games());
        player.set_language(small.language());
        if (small.has_avatar()) *player.mutable_avatar() = small.avatar();
        m_Players.push_back(std::move(player));
    }
    if (!LobbyPlayersUpdated.Empty()) LobbyPlayersUpdated.Raise(m_Players);
}

bool LobbyWorkflow::CanCall(const char* call) const {
    if (m_Authentication.GetAuthenticationState() == AuthenticationState::Authenticated) return true;
    Orvo::Log::Error(Orvo::Format("{0}: not authenticated on the game server", call), kTag);
    return false;
}

void LobbyWorkflow::OnGameList(const async::LobbyGameListRequest& list) {
    auto games = online::protocol::GetObjectFromDeflateData<async::GameList>(std::string_view(list.game_list()));
    if (!games) return;
    m_Games.assign(games->games().begin(), games->games().end());
    if (!GameListUpdated.Empty()) GameListUpdated.Raise();
}

void LobbyWorkflow::EnterLobby(std::function<void(Error)> done) {
    if (!CanCall("EnterLobby")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    SetLobbyState(LobbyState::EnteringLobby);
    m_Connection.SendEnterLobbyRequest();
    // The enter request carries no answer id of its own: the first entered notice settles it.
    auto settled = std::make_shared<bool>(false);
    auto subscription = std::make_shared<engine::EventToken>(0);
    *subscription = m_Connection.Subscribe<async::LobbyEnteredRequest>(
        [this, done, settled, subscription](const async::LobbyEnteredRequest&, std::int64_t) {
            if (*settled) return;
            *settled = true;
            SetLobbyState(LobbyState::InLobby);
            m_Connection.Unsubscribe<async::LobbyEnteredRequest>(*subscription);
            if (done) done(std::nullopt);
        });
}

void LobbyWorkflow::ExitLobby() {
    if (!CanCall("ExitLobby")) return;
    m_Connection.SendExitLobbyRequest();
    SetLobbyState(LobbyState::NotInLobby);
}

void LobbyWorkflow::CreateGame(const async::GameConfiguration& configuration, const std::string& password,
                               std::function<void(Error, const async::GameDetails*)> done) {
    if (!CanCall("CreateGame") || m_State != LobbyState::InLobby) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendLobbyCreateGameRequest(configuration, password),
        [done](const Message& message) {
            if (message.request_number() != 608) return false;
            if (done) done(std::nullopt, &message.lobby_game_created_request().game());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

void LobbyWorkflow::JoinGame(std::int64_t gameId, const std::string& password,
                             std::function<void(Error, std::optional<JoinError>, const async::GameDetails*)> done) {
    if (!CanCall("JoinGame") || m_State != LobbyState::InLobby) {
        if (done) done(ErrorCode::WRONG_STATE, std::nullopt, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendLobbyJoinGameRequest(gameId, password),
        [done](const Message& message) {
            if (message.request_number() == 612) {
                if (done) done(std::nullopt, message.lobby_join_denied_request().cause(), nullptr);
                return true;
            }
            if (message.request_number() != 611) return false;
            if (done) done(std::nullopt, std::nullopt, &message.lobby_new_player_request().game());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, std::nullopt, nullptr);
        });
}

void LobbyWorkflow::LeaveGame(std::int64_t gameId, std::function<void(Error)> done) {
    if (!CanCall("LeaveGame")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendLobbyLeaveGameRequest(gameId),
        [done](const Message& message) {
            if (message.request_number() != 614) return false;
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

void LobbyWorkflow::StartGame(std::int64_t gameId, std::function<void(Error)> done) {
    if (!CanCall("StartGame")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    m_Calls.Expect(
        m_Connection.SendLobbyStartGameRequest(gameId, false),
        [done](const Message& message) {
            if (message.request_number() == 616) {
                if (done) done(ErrorCode::WRONG_STATE);
                return true;
            }
            if (message.request_number() != 404) return false;
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

}  // namespace CorvaneNet::Network::ScalableServer
