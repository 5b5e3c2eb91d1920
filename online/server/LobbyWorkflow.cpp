/*
 * Tracks where the user stands in the server's lobby and runs the calls that are possible from
 * there. Requests move _lobbyState to EnteringLobby or ExitingLobby, while the server's notices,
 * two of its error codes or a lost sign-in settle it through SetLobbyState, which empties the
 * lists and calls the waiting completions. The game calls instead hand m_Calls a pair of handlers,
 * one that recognises the answer by its message number and one for failure. Lists sent by the
 * server replace the stored ones whole and raise their event.
 */
#include "online/server/LobbyWorkflow.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/protocol/PackedList.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::GeneralWorkflow;

void Debug(std::string_view text) { Orvo::Log::Message(Orvo::Log::Verbosity::DEBUG, text, &kTag, nullptr); }
}  // namespace

LobbyWorkflow::LobbyWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication)
    : m_Connection(connection), m_Authentication(authentication), m_Calls(connection)
{
    // Unsubscribing needs the message type as well as the token, so the tag argument carries the
    // type into the stored closure. Every subscription made on the connection here has to go
    // through this helper, or its handler would outlive the object it captures.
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
    keep(m_Connection.Subscribe<async::LobbyNewPlayerRequest>(
             [this](const async::LobbyNewPlayerRequest& push, std::int64_t) {
                 if (!NewPlayer.Empty()) NewPlayer.Raise(push);
             }),
         std::type_identity<async::LobbyNewPlayerRequest>{});
    keep(m_Connection.Subscribe<async::LobbyPlayerLeftGameRequest>(
             [this](const async::LobbyPlayerLeftGameRequest& push, std::int64_t) {
                 if (!PlayerLeftGame.Empty()) PlayerLeftGame.Raise(push);
             }),
         std::type_identity<async::LobbyPlayerLeftGameRequest>{});
    keep(m_Connection.Subscribe<async::ObservableGameListRequest>([this](const async::ObservableGameListRequest& list,
                                                                         std::int64_t) {
        auto games = online::protocol::GetObjectFromDeflateData<async::GameList>(std::string_view(list.game_list()));
        // A list that cannot be unpacked leaves the previous one in place and raises nothing.
        if (!games) return;
        _observableGames.assign(games->games().begin(), games->games().end());
        ObservableGamesUpdated.m_Event.Raise(_observableGames);
    }),
         std::type_identity<async::ObservableGameListRequest>{});
    // The server's notices settle the state whatever asked for them.
    keep(m_Connection.Subscribe<async::LobbyEnteredRequest>(
             [this](const async::LobbyEnteredRequest&, std::int64_t) { SetLobbyState(LobbyState::InLobby); }),
         std::type_identity<async::LobbyEnteredRequest>{});
    keep(m_Connection.Subscribe<async::LobbyExitedRequest>(
             [this](const async::LobbyExitedRequest&, std::int64_t) { SetLobbyState(LobbyState::NotInLobby); }),
         std::type_identity<async::LobbyExitedRequest>{});
    // These two errors tell where the user already is, so they settle the state just as a notice
    // would. An entry answered with PLAYER_ALREADY_IN_LOBBY therefore completes without an error.
    keep(m_Connection.Subscribe<async::ErrorRequest>([this](const async::ErrorRequest& error, std::int64_t) {
        if (error.code() == async::PLAYER_NOT_IN_LOBBY) {
            Orvo::Log::Warning("Player was not already in the lobby", kTag);
            SetLobbyState(LobbyState::NotInLobby);
        } else if (error.code() == async::PLAYER_ALREADY_IN_LOBBY) {
            Orvo::Log::Warning("Player was already in the lobby", kTag);
            SetLobbyState(LobbyState::InLobby);
        }
    }),
         std::type_identity<async::ErrorRequest>{});
    const engine::EventToken deauthenticated = m_Authentication.DeAuthenticated.Subscribe([this] {
        // Read before the next line overwrites the state. Being still on the way in counts as
        // being in the lobby, while a user who was exiting is not brought back.
        _deAuthenticatedWhileInLobby = _lobbyState == LobbyState::EnteringLobby || _lobbyState == LobbyState::InLobby;
        SetLobbyState(LobbyState::NotInLobby);
    });
    // The flag is worked out afresh at each loss of the sign-in, so a first sign-in, with the flag
    // still false, does not enter the lobby by itself.
    const engine::EventToken authenticated = m_Authentication.Authenticated.Subscribe([this] {
        if (_deAuthenticatedWhileInLobby && AutomaticallyEnterLobbyAgainAfterReAuthentication) EnterLobby({}, true);
    });
    m_Unsubscribe.push_back([this, deauthenticated, authenticated] {
        m_Authentication.DeAuthenticated.Unsubscribe(deauthenticated);
        m_Authentication.Authenticated.Unsubscribe(authenticated);
    });
}

LobbyWorkflow::~LobbyWorkflow()
{
    // The handlers capture this object, so they are removed before its members are destroyed.
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

namespace {
const char* LobbyStateName(LobbyState state)
{
    switch (state) {
    case LobbyState::NotInLobby: return "NotInLobby";
    case LobbyState::EnteringLobby: return "EnteringLobby";
    case LobbyState::ExitingLobby: return "ExitingLobby";
    case LobbyState::InLobby: return "InLobby";
    }
    return "?";
}
}  // namespace

// Whether the lobby's lists may be read; outside the lobby the reading is logged as an error.
bool LobbyWorkflow::ListsReadable(const char* what) const
{
    if (_lobbyState == LobbyState::InLobby) return true;
    Orvo::Log::Error(
        Orvo::Format("{0} are only available in the Lobby (LobbyState={1})", what, LobbyStateName(_lobbyState)), kTag);
    return false;
}

const std::vector<async::GameDetails>& LobbyWorkflow::Games() const
{
    // The getter returns a reference, so the empty result needs an object that outlives the call;
    // the three getters below do the same.
    static const std::vector<async::GameDetails> none;
    return ListsReadable("LobbyGames") ? _lobbyGames : none;
}

const std::vector<com::quillory::Player>& LobbyWorkflow::LobbyPlayers() const
{
    static const std::vector<com::quillory::Player> none;
    return ListsReadable("LobbyPlayers") ? _lobbyPlayers : none;
}

const std::vector<std::int64_t>& LobbyWorkflow::LobbyJoinedGameIds() const
{
    static const std::vector<std::int64_t> none;
    return ListsReadable("LobbyJoinedGames") ? _lobbyJoinedGameIds : none;
}

const std::vector<async::GameDetails>& LobbyWorkflow::ObservableGames() const
{
    static const std::vector<async::GameDetails> none;
    if (!ListsReadable("ObservableGames")) return none;
    // Only a warning: the stored list is still returned, and it is empty if nothing has arrived
    // since the last state change.
    if (!_subscribedToObservableGames) Orvo::Log::Warning("You should SubscribeToObservableGames", kTag);
    return _observableGames;
}

engine::EventToken LobbyWorkflow::ObservableGamesEvent::Subscribe(Handler handler)
{
    if (!m_Owner._subscribedToObservableGames) Orvo::Log::Warning("You should SubscribeToObservableGames", kTag);
    return m_Event.Subscribe(std::move(handler));
}

void LobbyWorkflow::ObservableGamesEvent::Unsubscribe(engine::EventToken token)
{
    m_Event.Unsubscribe(token);
    // Says nothing when the last handler goes, even if the server's subscription is still on. The
    // subscription itself is not touched here; UnSubscribeToObservableGames ends it.
    if (!m_Event.Empty() && m_Owner._subscribedToObservableGames)
        Orvo::Log::Warning("Don't forget to UnSubscribeToObservableGames", kTag);
}

// Empties a completion queue in the order the calls were made, giving each the same result. Each
// entry is taken off the queue before it is called, so a completion may itself call EnterLobby or
// ExitLobby and add to the queue. The count is taken at the start, so with 2 waiting and 1 added
// on the way the last log line reads 3 / 2.
void LobbyWorkflow::CallAll(std::deque<std::function<void(Error)>>& queue, Error result, const char* what)
{
    const std::size_t count = queue.size();
    // A completion queued while the queue empties is called in the same pass.
    for (std::size_t k = 1; !queue.empty(); ++k) {
        auto done = std::move(queue.front());
        queue.pop_front();
        Debug(Orvo::Format("Calling {0} Lobby Completion {1} / {2}", what, k, count));
        // Callers may pass no completion; the empty function is queued all the same and skipped
        // here.
        if (done) done(result);
    }
}

// The one place that changes _lobbyState. Its order is fixed: lists emptied and their events
// raised, then the new state stored and announced, then the waiting completions called, and last
// EnteredLobby or ExitedLobby. The two states in between leave both queues alone, so a completion
// queued just before EnteringLobby is set stays there until the state settles.
void LobbyWorkflow::SetLobbyState(LobbyState state)
{
    // A repeated notice stops here, so it neither empties the lists nor raises EnteredLobby or
    // ExitedLobby a second time.
    if (state == _lobbyState) return;
    // Every list belongs to the state it came in.
    _lobbyPlayers.clear();
    // This event and the three below are raised while _lobbyState still holds the old state, so a
    // handler that asks GetLobbyState gets the state being left.
    if (!LobbyPlayersUpdated.Empty()) LobbyPlayersUpdated.Raise(_lobbyPlayers);
    _lobbyGames.clear();
    if (!GameListUpdated.Empty()) GameListUpdated.Raise();
    _observableGames.clear();
    ObservableGamesUpdated.m_Event.Raise(_observableGames);
    _lobbyJoinedGameIds.clear();
    // The only place this event is raised, so its handlers are told of the emptying and not of
    // single games added or removed.
    if (!LobbyJoinedGameIdsUpdated.Empty()) LobbyJoinedGameIdsUpdated.Raise(_lobbyJoinedGameIds);
    _lobbyState = state;
    Orvo::Log::Info(Orvo::Format("LobbyState: {0}", LobbyStateName(state)), kTag);
    if (!LobbyStateDidChange.Empty()) LobbyStateDidChange.Raise(state);
    if (state == LobbyState::InLobby) {
        // Exits still waiting have lost, since the user turns out to be in the lobby; they fail
        // before the entries succeed. The state is already InLobby here, so an entry's completion
        // can go straight on to CreateGame or JoinGame.
        CallAll(_exitLobbyCompletionHandlers, ErrorCode::WRONG_STATE, "Exit");
        CallAll(_enterLobbyCompletionHandlers, std::nullopt, "Enter");
        if (!EnteredLobby.Empty()) EnteredLobby.Raise();
    } else if (state == LobbyState::NotInLobby) {
        // The mirror case: an entry still waiting when the sign-in is lost fails with WRONG_STATE,
        // while a waiting exit has got what it asked for and completes without an error.
        CallAll(_enterLobbyCompletionHandlers, ErrorCode::WRONG_STATE, "Enter");
        CallAll(_exitLobbyCompletionHandlers, std::nullopt, "Exit");
        if (!ExitedLobby.Empty()) ExitedLobby.Raise();
    }
}

// The server packs the lobby's players in a smaller record, which is widened here into the Player
// type used elsewhere. Fields not copied keep their defaults, so a field added to the small record
// has to be copied here as well to reach LobbyPlayers.
void LobbyWorkflow::OnPlayerList(const async::LobbyPlayerListRequest& list)
{
    auto players = online::protocol::GetObjectFromDeflateData<async::LobbyPlayerListRequest::PlayerList>(
        std::string_view(list.player_list()));
    if (!players) return;
    _lobbyPlayers.clear();
    for (const auto& small : players->players()) {
        com::quillory::Player player;
        player.set_w_w_w_id(small.w_w_w_id());
        player.set_name(small.name());
        player.set_karma(small.karma());
        player.set_rank_score(small.rank_score());
        player.set_rank(small.rank());
        player.set_nb_games(small.nb_games());
        player.set_language(small.language());
        // Copied only when present, because mutable_avatar would otherwise create an empty avatar
        // and has_avatar would become true.
        if (small.has_avatar()) *player.mutable_avatar() = small.avatar();
        _lobbyPlayers.push_back(std::move(player));
    }
    if (!LobbyPlayersUpdated.Empty()) LobbyPlayersUpdated.Raise(_lobbyPlayers);
}

bool LobbyWorkflow::CanCall(const char* call) const
{
    if (m_Authentication.GetAuthenticationState() == AuthenticationState::Authenticated) return true;
    Orvo::Log::Error(Orvo::Format("{0}: not authenticated on the game server", call), kTag);
    return false;
}

bool LobbyWorkflow::InLobbyFor(const char* operation) const
{
    // The sign-in is checked first, so a signed-out caller gets that reason in the log and not the
    // lobby state.
    if (!CanCall(operation)) return false;
    if (_lobbyState == LobbyState::InLobby) return true;
    Orvo::Log::Error(Orvo::Format("Trying to {0} without being in the Lobby (LobbyState={1})", operation,
                                  LobbyStateName(_lobbyState)),
                     kTag);
    return false;
}

void LobbyWorkflow::ForgetJoined(std::int64_t gameId)
{
    // The id may be gone already, since every state change empties the list while a leave or start
    // can still be waiting for its answer; then nothing happens.
    if (auto it = std::find(_lobbyJoinedGameIds.begin(), _lobbyJoinedGameIds.end(), gameId);
        it != _lobbyJoinedGameIds.end())
        _lobbyJoinedGameIds.erase(it);
}

void LobbyWorkflow::OnGameList(const async::LobbyGameListRequest& list)
{
    auto games = online::protocol::GetObjectFromDeflateData<async::GameList>(std::string_view(list.game_list()));
    if (!games) return;
    _lobbyGames.assign(games->games().begin(), games->games().end());
    // The event carries no list. Handlers read it through Games, which gives the new list only
    // while the state is InLobby.
    if (!GameListUpdated.Empty()) GameListUpdated.Raise();
}

// What happens depends on the state: NotInLobby sends the request, EnteringLobby joins the wait
// for the one already sent, InLobby completes at once, and ExitingLobby fails. Forcing sends the
// request from any of them, but never without a sign-in.
void LobbyWorkflow::EnterLobby(std::function<void(Error)> done, bool forceSendingRequest)
{
    if (m_Authentication.GetAuthenticationState() != AuthenticationState::Authenticated) {
        Orvo::Log::Error("Trying to enter the Lobby without being authenticated", kTag);
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    if (_lobbyState == LobbyState::ExitingLobby) {
        Orvo::Log::Warning("Trying to enter the Lobby while previous exit is still processing", kTag);
        if (!forceSendingRequest) {
            if (done) done(ErrorCode::WRONG_STATE);
            return;
        }
    }
    // Exits still waiting are dropped without being called, so a caller who forces an entry during
    // an exit gets no result for that exit.
    if (!_exitLobbyCompletionHandlers.empty()) {
        Orvo::Log::Warning("Previous Exit Lobby completion will be discarted", kTag);
        _exitLobbyCompletionHandlers.clear();
    }
    if (_lobbyState == LobbyState::NotInLobby || forceSendingRequest) {
        // Queued before the state changes and the request goes out, so the completion is in place
        // whenever the notice arrives.
        _enterLobbyCompletionHandlers.push_back(std::move(done));
        SetLobbyState(LobbyState::EnteringLobby);
        m_Connection.Requests().SendEnterLobbyRequest();
    } else if (_lobbyState == LobbyState::InLobby) {
        Debug("Already in the Lobby");
        // Called before EnterLobby returns, as are the refusals above, so callers must not count
        // on the completion coming later.
        if (done) done(std::nullopt);
    } else {
        Debug("Already entering the Lobby");
        _enterLobbyCompletionHandlers.push_back(std::move(done));
    }
}

// Follows the same scheme as EnterLobby with the states swapped: InLobby sends the request,
// NotInLobby completes at once without an error, and EnteringLobby fails unless forced.
void LobbyWorkflow::ExitLobby(std::function<void(Error)> done, bool forceSendingRequest)
{
    if (m_Authentication.GetAuthenticationState() != AuthenticationState::Authenticated) {
        Orvo::Log::Error("Trying to exit the Lobby without being authenticated", kTag);
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    if (_lobbyState == LobbyState::EnteringLobby) {
        Orvo::Log::Warning("Trying to exit the Lobby while previous entering is still processing", kTag);
        if (!forceSendingRequest) {
            if (done) done(ErrorCode::WRONG_STATE);
            return;
        }
    }
    if (!_exitLobbyCompletionHandlers.empty()) {
        Orvo::Log::Warning("Previous Exit Lobby completion will be discarted", kTag);
        _exitLobbyCompletionHandlers.clear();
    }
    if (_lobbyState == LobbyState::InLobby || forceSendingRequest) {
        _exitLobbyCompletionHandlers.push_back(std::move(done));
        // Leaving InLobby empties the lists already at this point, and from here the getters log
        // an error, although the server has not yet confirmed the exit.
        SetLobbyState(LobbyState::ExitingLobby);
        m_Connection.Requests().SendExitLobbyRequest();
    } else if (_lobbyState == LobbyState::NotInLobby) {
        Debug("Already not in the Lobby");
        if (done) done(std::nullopt);
    } else {
        Debug("Already exiting the Lobby");
        _exitLobbyCompletionHandlers.push_back(std::move(done));
    }
}

void LobbyWorkflow::CreateGame(const async::GameConfiguration& configuration, const std::string& password,
                               std::function<void(Error, const async::GameDetails*)> done)
{
    if (!InLobbyFor("CreateGame")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.Requests().SendLobbyCreateGameRequest(configuration, password),
        [this, done](const Message& message) {
            // Returning false turns down a message that is not this call's answer; true is
            // returned once the call has completed. The number is checked first because it tells
            // which of the message's fields may be read.
            if (message.request_number() != 608) return false;
            _lobbyJoinedGameIds.push_back(message.lobby_game_created_request().game().game_id());
            // The id is recorded before this call, so the completion finds the game in
            // LobbyJoinedGameIds. The pointer leads into the message, so a completion must copy
            // whatever it wants to keep.
            if (done) done(std::nullopt, &message.lobby_game_created_request().game());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// The completion tells three outcomes apart: an error code alone when the call failed, a join
// error alone when the server refused, and the game alone when the user is in. An empty error code
// is therefore not enough to conclude that the join worked.
void LobbyWorkflow::JoinGame(std::int64_t gameId, const std::string& password,
                             std::function<void(Error, std::optional<JoinError>, const async::GameDetails*)> done)
{
    if (!InLobbyFor("JoinGame")) {
        if (done) done(ErrorCode::WRONG_STATE, std::nullopt, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.Requests().SendLobbyJoinGameRequest(gameId, password),
        [this, done, gameId](const Message& message) {
            if (message.request_number() == 612) {
                if (done) done(std::nullopt, message.lobby_join_denied_request().cause(), nullptr);
                return true;
            }
            if (message.request_number() != 611) return false;
            const async::GameDetails& game = message.lobby_new_player_request().game();
            // A mismatch is only logged, and the server's id is the one kept: if game 12 was asked
            // for and the answer names 15, then 15 is recorded and handed on.
            if (game.game_id() != gameId)
                Orvo::Log::Error(
                    Orvo::Format("Joined game {0} mismatch with requested game {1})", game.game_id(), gameId), kTag);
            _lobbyJoinedGameIds.push_back(game.game_id());
            if (done) done(std::nullopt, std::nullopt, &game);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, std::nullopt, nullptr);
        });
}

void LobbyWorkflow::LeaveGame(std::int64_t gameId, std::function<void(Error)> done)
{
    if (!InLobbyFor("LeaveGame")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    m_Calls.Expect(
        m_Connection.Requests().SendLobbyLeaveGameRequest(gameId),
        [this, done](const Message& message) {
            if (message.request_number() != 614) return false;
            const auto& left = message.lobby_player_left_game_request();
            const auto& me = m_Authentication.AuthenticatedPlayer();
            // Without a signed-in player there is nothing to compare, so the check is skipped. A
            // mismatch is logged and the leave still completes.
            if (me && left.leaving_player().w_w_w_id() != me->w_w_w_id())
                Orvo::Log::Error(
                    Orvo::Format("Current player {0} ({1}) mismatch with leaving player {2} ({3})", me->name(),
                                 me->w_w_w_id(), left.leaving_player().name(), left.leaving_player().w_w_w_id()),
                    kTag);
            // Takes the id from the answer and not from the request, matching how CreateGame and
            // JoinGame recorded it.
            ForgetJoined(left.game().game_id());
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

void LobbyWorkflow::StartGame(std::int64_t gameId,
                              std::function<void(Error, std::optional<StartError>, const async::GameDetails*)> done,
                              bool fillWithRobots)
{
    if (!InLobbyFor("StartGame")) {
        if (done) done(ErrorCode::WRONG_STATE, std::nullopt, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.Requests().SendLobbyStartGameRequest(gameId, fillWithRobots),
        [this, done, gameId](const Message& message) {
            if (message.request_number() == 616) {
                if (done) done(std::nullopt, message.lobby_start_game_denied_request().cause(), nullptr);
                return true;
            }
            // Two messages end this call: 616 refuses the start and leaves the game in the joined
            // list, while 404 brings the details of the created game.
            if (message.request_number() != 404) return false;
            const async::GameDetails& details = message.game_created_request().details();
            if (details.game_id() != gameId)
                Orvo::Log::Error(
                    Orvo::Format("Created game {0} mismatch with start game request {1}", details.game_id(), gameId),
                    kTag);
            // A started game is no longer a lobby game, so it leaves the list before the
            // completion runs.
            ForgetJoined(details.game_id());
            if (done) done(std::nullopt, std::nullopt, &details);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, std::nullopt, nullptr);
        });
}

void LobbyWorkflow::StartGame(std::int64_t gameId, std::function<void(Error)> done)
{
    // The lambda's three parameters select the long overload, so this does not call itself. A
    // refusal arrives there with no error code and would look like success, hence it becomes
    // WRONG_STATE; failure codes pass through unchanged, and a started game gives no error.
    StartGame(gameId, [done](Error error, std::optional<StartError> refused, const async::GameDetails*) {
        if (done) done(refused ? Error(ErrorCode::WRONG_STATE) : error);
    });
}

void LobbyWorkflow::GetPlayerInformation(std::function<void(Error, const com::quillory::Player*)> done,
                                         std::int32_t playerId)
{
    if (!InLobbyFor("GetPlayerInformation")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    m_Calls.Expect(
        m_Connection.Requests().SendAskPlayerInfoRequest(playerId),
        [done, playerId](const Message& message) {
            if (message.request_number() != 606) return false;
            const auto& info = message.lobby_player_info_request();
            if (info.has_player() && info.player().w_w_w_id() != playerId)
                Orvo::Log::Error(Orvo::Format("Player information {0} mismatch with request {1}",
                                              info.player().w_w_w_id(), playerId),
                                 kTag);
            // No error together with a null player means that the server answered but has no
            // record for that id.
            if (done) done(std::nullopt, info.has_player() ? &info.player() : nullptr);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

void LobbyWorkflow::SubscribeToObservableGames(std::function<void(Error, bool)> done, bool subscribe)
{
    // The sign-in is not checked separately: losing it moves the state to NotInLobby, which is
    // refused here.
    if (_lobbyState != LobbyState::InLobby) {
        Orvo::Log::Error(
            Orvo::Format("Trying to SubscribeToObservableGames without being in the Lobby (LobbyState={0})",
                         LobbyStateName(_lobbyState)),
            kTag);
        if (done) done(ErrorCode::WRONG_STATE, false);
        return;
    }
    // Set as soon as the request is made, so handlers added before the answer arrives do not
    // trigger the warning about a missing subscription.
    _subscribedToObservableGames = subscribe;
    m_Calls.Expect(
        m_Connection.Requests().SendSubscribeToObservableGameListRequest(subscribe),
        [done, subscribe](const Message& message) {
            if (message.request_number() != 621) return false;
            const bool subscribed = message.subscribed_to_observable_game_list_request().subscribed();
            if (subscribed != subscribe)
                Orvo::Log::Error(
                    Orvo::Format("SubscribeToObservableGames {0} mismatch with request {1}", subscribed, subscribe),
                    kTag);
            // Asking to subscribe and being told subscribed = false gives no error but a false
            // second value, so callers need to look at both.
            if (done) done(std::nullopt, subscribed == subscribe);
            return true;
        },
        [this, done](ErrorCode code) {
            // A failed call counts as not subscribed, whichever way the request went.
            _subscribedToObservableGames = false;
            if (done) done(code, false);
        });
}

void LobbyWorkflow::StartObserveGame(
    std::function<void(Error, std::optional<ObserveStatus>, const async::StatusReport*)> done, std::int64_t gameId,
    bool observe)
{
    if (_lobbyState != LobbyState::InLobby) {
        Orvo::Log::Error(Orvo::Format("Trying to StartObserveGame without being in the Lobby (LobbyState={0})",
                                      LobbyStateName(_lobbyState)),
                         kTag);
        if (done) done(ErrorCode::WRONG_STATE, std::nullopt, nullptr);
        return;
    }
    // Starting and stopping differ only in the request sent; both wait for message 652, so they
    // share the handlers below.
    const std::int64_t id = observe ? m_Connection.Requests().SendStartObserveGameRequest(gameId)
                                    : m_Connection.Requests().SendStopObserveGameRequest(gameId);
    m_Calls.Expect(
        id,
        [done, gameId](const Message& message) {
            if (message.request_number() != 652) return false;
            const auto& observed = message.game_observed_request();
            // The ids are compared only for an OK status; any other status is passed on without
            // the check.
            if (observed.status() == async::GameObservedRequest::OK && observed.game_id() != gameId)
                Orvo::Log::Error(
                    Orvo::Format("Observed game {0} mismatch with request {1}", observed.game_id(), gameId), kTag);
            if (done)
                done(std::nullopt, observed.status(), observed.has_game_status() ? &observed.game_status() : nullptr);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, std::nullopt, nullptr);
        });
}

void LobbyWorkflow::StopObserveGame(std::function<void(Error, std::optional<ObserveStatus>)> done, std::int64_t gameId)
{
    // Reuses the start call with observe set to false and drops the report, leaving the caller the
    // error code and the status.
    StartObserveGame(
        [done](Error error, std::optional<ObserveStatus> status, const async::StatusReport*) {
            if (done) done(error, status);
        },
        gameId, false);
}

}  // namespace CorvaneNet::Network::ScalableServer
