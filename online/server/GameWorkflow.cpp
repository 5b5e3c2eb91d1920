/*
 * Sends a game's requests to the server, pairs each awaited one with its answer, and passes the
 * server's pushes on as events. A request first goes through SignedIn, which lets it proceed,
 * parks it until the sign-in arrives, or fails it. Once sent, its packet id is given to m_Calls
 * with one handler that recognises the answer and one for errors, and the caller's done runs from
 * there. Commits have a further way to end, through the resynchronisation reports. Presence is
 * kept for one current game at a time, between SwitchToGame and LeaveGame. Update has to be called
 * regularly, since it alone ends parked calls whose wait has run out.
 */
#include "online/server/GameWorkflow.h"

#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::GameWorkflow;

// Hexadecimal text of an id for the log: 255 gives "FF". The cast fits the format's unsigned
// argument, so -1 prints as sixteen F digits, well within the buffer.
std::string Hex(std::int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
    return text;
}
}  // namespace

GameWorkflow::GameWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication)
    : m_Connection(connection), m_Authentication(authentication), m_Calls(connection)
{
    // Subscribes to one message type and re-raises it on the matching event. The tag is an empty
    // object whose only use is to name the type T, as the lambda is called without template
    // arguments. The event is held by reference and the handler holds this, so every subscription
    // made here has its undo step in m_Unsubscribe.
    auto forward = [this](auto& event, auto tag) {
        using T = typename decltype(tag)::type;
        // A push reaches the listeners only while signed in: after the sign-out none does.
        const auto token = m_Connection.Subscribe<T>([this, &event](const T& request, std::int64_t packetId) {
            if (m_Authentication.GetAuthenticationState() != AuthenticationState::Authenticated) return;
            // The server's echo of this client's own game message answers it; it is no other client's message.
            if constexpr (std::is_same_v<T, async::ClientDataRequest>)
                if (packetId != 0) return;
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
    forward(PlayerTimedOut, std::type_identity<async::PlayerTimeoutRequest>{});
    forward(UserDataUpdateRequired, std::type_identity<async::UserDataUpdateRequiredRequest>{});
    forward(GameUserDataUpdated, std::type_identity<async::GameUserDataUpdatedRequest>{});
    forward(PlayerIdleProgress, std::type_identity<async::PlayerIdleProgressRequest>{});
    forward(ClockPaused, std::type_identity<async::ClockPausedRequest>{});
    forward(ClockResumed, std::type_identity<async::ClockResumedRequest>{});
    const auto reports = m_Connection.Subscribe<async::GameStatusReportRequest>(
        [this](const async::GameStatusReportRequest& reports, std::int64_t packetId) {
            // Whole-list and one-game reports arrive as the same message type; the packet id tells
            // them apart. Erasing returns 1 only for an id that GetStartedGames noted for a single
            // game, and it forgets the id in the same step, even when nobody listens to
            // GameReportReceived.
            if (m_OneGamePolls.erase(packetId)) {
                if (!GameReportReceived.Empty()) GameReportReceived.Raise(reports);
            } else if (!StatusReportsReceived.Empty()) {
                StatusReportsReceived.Raise(reports);
            }
        });
    m_Unsubscribe.push_back([this, reports] { m_Connection.Unsubscribe<async::GameStatusReportRequest>(reports); });
    // The sign-in is what releases the parked calls; without this subscription they would sit
    // until Update expires them.
    const auto signedIn = m_Authentication.Authenticated.Subscribe([this] { RunWaitingCalls(); });
    m_Unsubscribe.push_back([this, signedIn] { m_Authentication.Authenticated.Unsubscribe(signedIn); });
    // The connection hears the reports first, so an awaited commit the server did not take is queued again
    // before the commit's own entry looks at the same report.
    const auto resync = StatusReportToResyncReceived.Subscribe(
        [this](const async::StatusReport& report) { m_Connection.ReceivedGameStatusReportToResync(report); });
    m_Unsubscribe.push_back([this, resync] { StatusReportToResyncReceived.Unsubscribe(resync); });
}

GameWorkflow::~GameWorkflow()
{
    // The handlers capture this, so they must be gone before the members are. The presence
    // subscription is not in the list because it comes and goes with the current game; a set
    // m_CurrentGameId means its token is live.
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
    if (m_CurrentGameId) m_Connection.Unsubscribe<async::PlayerPresenceUpdateRequest>(m_PresenceToken);
}

// Gate in front of the requests. True means send now. False means the caller must return at once,
// because the call is already taken care of: either "again" is kept to repeat it from the start
// after the sign-in, or no sign-in is to come and "failure" has run before this returns.
bool GameWorkflow::SignedIn(const char* call, std::function<void()> again, std::function<void()> failure)
{
    if (m_Authentication.GetAuthenticationState() == AuthenticationState::Authenticated) return true;
    if (m_Authentication.SignInToCome()) {
        Orvo::Log::Info(Orvo::Format("{0}: waits for the sign-in to the game server", call), kTag);
        // The deadline is fixed when the call is parked. A call that is parked a second time gets
        // a new, full wait.
        m_WaitingForSignIn.push_back(
            {call, std::move(again), std::move(failure), std::chrono::steady_clock::now() + SignInWait});
        return false;
    }
    Orvo::Log::Error(Orvo::Format("{0}: not authenticated on the game server", call), kTag);
    if (failure) failure();
    return false;
}

void GameWorkflow::RunWaitingCalls()
{
    // Taken first: a call may find the session lost again and wait once more.
    std::vector<WaitingCall> waiting;
    // Swapping leaves the member empty, so a call that parks itself again goes into the new list
    // and not into the one being walked. The calls run in the order they were parked.
    waiting.swap(m_WaitingForSignIn);
    for (auto& call : waiting)
        if (call.Again) call.Again();
}

// Ends the parked calls whose deadline has come; a call is expired from the very moment now equals
// its deadline.
void GameWorkflow::Update(std::chrono::steady_clock::time_point now)
{
    // Expired calls are moved out first and their failures run after the loop. A failure may start
    // another request, which could append to m_WaitingForSignIn and invalidate the iterator if the
    // loop were still running.
    std::vector<WaitingCall> expired;
    for (auto it = m_WaitingForSignIn.begin(); it != m_WaitingForSignIn.end();) {
        if (now < it->Deadline) {
            ++it;
            continue;
        }
        expired.push_back(std::move(*it));
        it = m_WaitingForSignIn.erase(it);
    }
    for (auto& call : expired) {
        Orvo::Log::Error(Orvo::Format("{0}: no sign-in to the game server came within {1} s", call.Name,
                                      static_cast<int>(SignInWait.count())),
                         kTag);
        if (call.Failure) call.Failure();
    }
}

// Sends a move and waits for whichever comes first: the acknowledgement, the new state, a
// resynchronisation report showing the game at another turn, or an error. In the result, turnIndex
// is the turn the game is at afterwards, not the one committed. The commit is captured by value
// because it may be sent much later, after a sign-in.
void GameWorkflow::CommitAction(const async::CommitActionRequest& commit, std::function<void(const CommitResult&)> done)
{
    // refusedByServer separates a refusal by the server from a failure on this side; a commit that
    // never got past the sign-in gives WRONG_STATE with the flag false.
    auto failed = [done](ErrorCode code, bool fromServer) {
        CommitResult result;
        result.error = code;
        result.refusedByServer = fromServer;
        if (done) done(result);
    };
    if (!SignedIn(
            "CommitAction", [this, commit, done] { CommitAction(commit, done); },
            [failed] { failed(ErrorCode::WRONG_STATE, false); }))
        return;
    const std::vector<std::int32_t> next(commit.next_player_ids().begin(), commit.next_player_ids().end());
    const std::vector<std::int32_t> simultaneous(commit.simultaneous_players().begin(),
                                                 commit.simultaneous_players().end());
    const std::string summary = commit.next_summary_data();
    // An empty summary or an empty list of simultaneous players is passed as a null pointer, so
    // the request can tell "none given" from a value.
    const std::int64_t id = m_Connection.Requests().SendCommitActionRequest(
        commit.game_id(), commit.player_id(), commit.next_state(), next, summary.empty() ? nullptr : &summary,
        commit.turn_index(), commit.next_simultaneous(), simultaneous.empty() ? nullptr : &simultaneous,
        commit.broadcast(), 0, nullptr, 0, 0);
    // Plain copies for the handlers below, which run after this call has returned and need just
    // these values to check the answer.
    const std::int64_t gameId = commit.game_id();
    const std::int32_t turnIndex = commit.turn_index();
    const std::int32_t seat = commit.player_id();
    // The length alone is kept to compare with the state that comes back, which spares holding the
    // whole state in the handler.
    const std::size_t length = commit.next_state().size();
    // The commit's entry in the resynchronisation reports lives exactly as long as the commit waits.
    auto resync = std::make_shared<engine::EventToken>(0);
    // The token is shared because the handlers are built before the subscription exists; 0 means
    // there is none. The exchange sets it back to 0 before unsubscribing, so a second call does
    // nothing.
    auto stopListening = [this, resync] {
        if (*resync) StatusReportToResyncReceived.Unsubscribe(std::exchange(*resync, 0));
    };
    // Common end for both kinds of answer. The listener is dropped before done runs, so a report
    // raised from inside done cannot reach this commit's entry.
    auto taken = [done, stopListening](std::int32_t after) {
        stopListening();
        CommitResult result;
        result.turnIndex = after;
        if (done) done(result);
    };
    m_Calls.Expect(
        id,
        [taken, gameId, turnIndex, seat, length](const Message& message) {
            // The commit is settled by its acknowledgement or by the new state it made, both with its packet id.
            if (message.request_number() == 523) {
                const auto& committed = message.action_commited_request();
                if (committed.game_id() != gameId)
                    Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", committed.game_id(), gameId));
                // The acknowledgement names the turn after the commit: for a commit at turn 7 it
                // should say 8. A mismatch here or in the checks below is only logged; the commit
                // still counts as settled.
                if (committed.turn_index() != turnIndex + 1)
                    Orvo::Log::Error(
                        Orvo::Format("turnIndex {0} mismatch with request {1}", committed.turn_index(), turnIndex));
                taken(committed.turn_index());
                return true;
            }
            // False means this message is not the answer, and the commit goes on waiting.
            if (message.request_number() != 568) return false;
            const auto& updated = message.game_state_updated_request();
            if (updated.game_id() != gameId)
                Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", updated.game_id(), gameId));
            if (updated.player_id() != seat)
                Orvo::Log::Error(Orvo::Format("PlayerId {0} mismatch with request {1}", updated.player_id(), seat));
            // Unlike the acknowledgement, the state carries the committed turn itself, so 7 is
            // expected for a commit at turn 7. Adding 1 below makes both answers report 8.
            if (updated.turn_index() != turnIndex)
                Orvo::Log::Error(
                    Orvo::Format("TurnIndex {0} mismatch with request {1}", updated.turn_index(), turnIndex));
            if (updated.state().size() != length)
                Orvo::Log::Error(
                    Orvo::Format("State data length {0} mismatch with request {1}", updated.state().size(), length));
            // The state names the turn the commit answered; the game is now at the next one.
            taken(updated.turn_index() + 1);
            return true;
        },
        [failed, stopListening](ErrorCode code, bool fromServer) {
            // The error path must drop the listener too, or a later report would still reach the
            // entry of a commit that has already failed.
            stopListening();
            failed(code, fromServer);
        });
    // A negative id gets no entry in the resynchronisation reports, as there is no packet id to
    // settle by.
    if (id < 0) return;
    *resync = StatusReportToResyncReceived.Subscribe(
        [this, id, gameId, turnIndex, seat, done, stopListening](const async::StatusReport& report) {
            // A report of another game, or of the commit's own turn (the server has not taken it: the connection
            // writes it again under its id), leaves the commit waiting.
            if (report.game_id() != gameId || report.turn_index() == turnIndex) return;
            // Settle decides whether this report may end the commit. When it returns false, done
            // is not called from here, which keeps the caller from getting a second result.
            if (!m_Calls.Settle(id)) return;
            stopListening();
            Orvo::Log::Info(Orvo::Format("StatusReport recieved with turnIndex {0}, stop waiting for answer to commit "
                                         "#{1} with turnIndex {2} and player {3} commiting",
                                         report.turn_index(), id, turnIndex, seat),
                            kTag);
            // The turn is taken from the report and may be further on than the next one: a commit
            // at turn 7 can end with turnIndex 9 if the game has moved on. The flag tells the
            // caller that no direct answer was seen, and activePlayer is filled only on this path.
            CommitResult result;
            result.turnIndex = report.turn_index();
            result.settledByResync = true;
            result.activePlayer = report.active_player();
            if (done) done(result);
        });
}

// Asks for the status of one game, or of the whole list when no id is given. done only learns that
// the answer came; the reports themselves are delivered through GameReportReceived or
// StatusReportsReceived by the subscription made in the constructor.
void GameWorkflow::GetStartedGames(std::optional<std::int64_t> gameId, std::function<void(Error)> done)
{
    if (!SignedIn(
            "GetStartedGames", [this, gameId, done] { GetStartedGames(gameId, done); },
            [done] {
                if (done) done(ErrorCode::WRONG_STATE);
            }))
        return;
    const std::int64_t id = m_Connection.Requests().SendWhatsNewPussycatRequest(gameId, false);
    // The id is noted so that the constructor's subscription can tell this answer from a
    // whole-list report.
    if (gameId) m_OneGamePolls.insert(id);
    m_Calls.Expect(
        id,
        [done](const Message& message) {
            if (message.request_number() != 512) return false;
            if (done) done(std::nullopt);
            return true;
        },
        [this, done, id](ErrorCode code) {
            // No report will come to take the id out, so it is removed here; otherwise it would
            // stay in the set. For a whole-list request the erase finds nothing.
            m_OneGamePolls.erase(id);
            if (done) done(code);
        });
}

// done gets either an error and no flag, or no error and whether the forfeit aborted the game. An
// answer naming another game is logged but still ends the call, since it was matched by its
// packet.
void GameWorkflow::GameForfeit(std::int64_t gameId, ForfeitDone done)
{
    if (!SignedIn(
            "GameForfeit", [this, gameId, done] { GameForfeit(gameId, done); },
            [done] {
                if (done) done(ErrorCode::WRONG_STATE, std::nullopt);
            }))
        return;
    m_Calls.Expect(
        m_Connection.Requests().SendGameForfeitRequest(gameId),
        [done, gameId](const Message& message) {
            if (message.request_number() != 514) return false;
            const auto& forfeited = message.game_forfeited_request();
            if (forfeited.game_id() != gameId)
                Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", forfeited.game_id(), gameId),
                                 kTag);
            Orvo::Log::Info(Orvo::Format("Game {0} forfeited (aborted: {1})", forfeited.game_id(), forfeited.aborted()),
                            kTag);
            if (done) done(std::nullopt, forfeited.aborted());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, std::nullopt);
        });
}

void GameWorkflow::GameForfeit(std::int64_t gameId, Done done)
{
    // The two-argument lambda can only become a ForfeitDone, so this picks the overload above and
    // does not call itself. The aborted flag is dropped for callers that do not need it.
    GameForfeit(gameId, [done](Error error, std::optional<bool>) {
        if (done) done(error);
    });
}

// Reports the final scores and waits for the outcome. The scores are copied into the retry, so the
// caller's vector need not outlive the call.
void GameWorkflow::GameOver(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& scores, OutcomeDone done)
{
    if (!SignedIn(
            "GameOver", [this, gameId, scores, done] { GameOver(gameId, scores, done); },
            [done] {
                if (done) done(ErrorCode::WRONG_STATE, nullptr);
            }))
        return;
    m_Calls.Expect(
        m_Connection.Requests().SendGameOverRequest(gameId, scores),
        [done, gameId](const Message& message) {
            if (message.request_number() != 508) return false;
            const auto& outcome = message.game_outcome_request();
            if (outcome.game_id() != gameId)
                Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", outcome.game_id(), gameId), kTag);
            // The outcome points into the message being handled: done must copy what it wants to
            // keep. On failure the pointer is null.
            if (done) done(std::nullopt, &outcome);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

void GameWorkflow::GameOver(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& scores, Done done)
{
    // As with the forfeit, the number of lambda arguments selects the other overload.
    GameOver(gameId, scores, [done](Error error, const async::GameOutcomeRequest*) {
        if (done) done(error);
    });
}

// Fetches the clocks of a game. done receives a pointer into the answer, to be used only during
// the call, or null together with an error.
void GameWorkflow::PlayerClocksStatus(std::int64_t gameId,
                                      std::function<void(Error, const async::ClocksStatusRequest*)> done)
{
    if (!SignedIn(
            "PlayerClocksStatus", [this, gameId, done] { PlayerClocksStatus(gameId, done); },
            [done] {
                if (done) done(ErrorCode::WRONG_STATE, nullptr);
            }))
        return;
    m_Calls.Expect(
        m_Connection.Requests().SendGetClocksRequest(gameId),
        [done](const Message& message) {
            if (message.request_number() != 547) return false;
            if (done) done(std::nullopt, &message.clocks_status_request());
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// Sends data to the given seats. The server's echo of the message, under the same packet id,
// serves as the answer; the ClientData event skips that echo because its id is not 0, so a sender
// does not hear its own data there.
void GameWorkflow::MulticastData(std::int64_t gameId, const std::string& data, const std::vector<std::int32_t>& seats,
                                 Done done)
{
    if (!SignedIn(
            "MulticastData", [this, gameId, data, seats, done] { MulticastData(gameId, data, seats, done); },
            [done] {
                if (done) done(ErrorCode::WRONG_STATE);
            }))
        return;
    const std::size_t length = data.size();
    m_Calls.Expect(
        m_Connection.Requests().SendMulticastDataRequest(gameId, data, seats, true),
        [done, gameId, length](const Message& message) {
            if (message.request_number() != 503) return false;
            const auto& echoed = message.client_data_request();
            if (echoed.game_id() != gameId)
                Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", echoed.game_id(), gameId));
            // Only the size is compared, which is why the handler keeps the length and not a copy
            // of the data.
            if (echoed.data().size() != length)
                Orvo::Log::Error(
                    Orvo::Format("UserData length {0} mismatch with request {1}", echoed.data().size(), length));
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

// Sent without waiting for an answer. There is no failure handler either: if the sign-in does not
// come, the only trace is the log line from SignedIn or Update.
void GameWorkflow::GameOutcomeConfirmation(std::int64_t gameId, std::int32_t seat)
{
    if (SignedIn(
            "GameOutcomeConfirmation", [this, gameId, seat] { GameOutcomeConfirmation(gameId, seat); }, nullptr))
        m_Connection.Requests().SendGameOutcomeConfirmationRequest(gameId, seat);
}

// Parked and sent like the outcome confirmation, with nothing reported back to the caller.
void GameWorkflow::GameAbortedConfirmation(std::int64_t gameId, std::int32_t seat)
{
    if (SignedIn(
            "GameAbortedConfirmation", [this, gameId, seat] { GameAbortedConfirmation(gameId, seat); }, nullptr))
        m_Connection.Requests().SendGameAbortedConfirmationRequest(gameId, seat);
}

// Stores a seat's data for a game. Two kinds of message can answer it, and either one ends the
// call with success.
void GameWorkflow::UpdateUserData(std::int64_t gameId, const std::string& userData, std::int32_t seat,
                                  bool expectMoreData, bool broadcast, Done done)
{
    if (!SignedIn(
            "UpdateUserData",
            [this, gameId, userData, seat, expectMoreData, broadcast, done] {
                UpdateUserData(gameId, userData, seat, expectMoreData, broadcast, done);
            },
            [done] {
                if (done) done(ErrorCode::WRONG_STATE);
            }))
        return;
    const std::size_t length = userData.size();
    m_Calls.Expect(
        m_Connection.Requests().SendUpdateUserDataRequest(gameId, userData, seat, expectMoreData, broadcast),
        [done, gameId, seat, length](const Message& message) {
            // This answer carries the data back, so its length can be checked along with the game
            // and the seat.
            if (message.request_number() == 567) {
                Orvo::Log::Info("User Data Updated Request Received");
                const auto& updated = message.user_data_updated_request();
                if (updated.game_id() != gameId)
                    Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", updated.game_id(), gameId));
                if (updated.user_data().size() != length)
                    Orvo::Log::Error(Orvo::Format("UserData length {0} mismatch with request {1}",
                                                  updated.user_data().size(), length));
                if (updated.player_id() != seat)
                    Orvo::Log::Error(Orvo::Format("PlayerId {0} mismatch with request {1}", updated.player_id(), seat));
            } else if (message.request_number() == 569) {
                Orvo::Log::Info("Game User Data Updated Request Received");
                const auto& updated = message.game_user_data_updated_request();
                // For this answer only the game and the seat are compared.
                if (updated.game_id() != gameId)
                    Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", updated.game_id(), gameId));
                if (updated.player_id() != seat)
                    Orvo::Log::Error(Orvo::Format("PlayerId {0} mismatch with request {1}", updated.player_id(), seat));
            } else {
                return false;
            }
            if (done) done(std::nullopt);
            return true;
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

// Makes a game the current one and starts collecting presence for it. It may be called again
// without LeaveGame: going from game 5 to game 6 keeps the one subscription and only changes the
// id.
void GameWorkflow::SwitchToGame(std::int64_t gameId)
{
    // Subscribing only when there was no current game avoids a second handler, which would raise
    // each presence change twice and overwrite the token of the first.
    if (!m_CurrentGameId) {
        m_PresenceToken = m_Connection.Subscribe<async::PlayerPresenceUpdateRequest>(
            [this](const async::PlayerPresenceUpdateRequest& update, std::int64_t) { OnPresenceUpdate(update); });
    }
    m_CurrentGameId = gameId;
    // Presences are kept by player id without the game, so those of the previous game must not
    // answer for the new one.
    m_Presences.clear();
    m_Connection.Requests().SendSwitchedToGameRequest(gameId);
}

// Undoes SwitchToGame, but only for the game that is current. A late call for a game already
// replaced by another is logged and ignored, so it cannot end the presence of the new one.
void GameWorkflow::LeaveGame(std::int64_t gameId)
{
    if (!m_CurrentGameId) {
        Orvo::Log::Warning("LeaveGame can be called after SwitchToGame");
        return;
    }
    if (*m_CurrentGameId != gameId) {
        Orvo::Log::Warning(
            Orvo::Format("Try to LeaveGame #{0}, but _currentGameId is #{1}", Hex(gameId), Hex(*m_CurrentGameId)),
            kTag);
        return;
    }
    // The subscription and m_CurrentGameId have to end together: SwitchToGame and the destructor
    // read the id to know whether the token is live.
    m_Connection.Unsubscribe<async::PlayerPresenceUpdateRequest>(m_PresenceToken);
    m_CurrentGameId.reset();
    m_Presences.clear();
    // An empty id tells the server that the user now looks at no game.
    m_Connection.Requests().SendSwitchedToGameRequest(std::nullopt);
}

// Merges an update into the known presences and raises those of players known before. If the first
// update lists 1 and 2 as present, the event carries an empty map; a second one listing 2 as
// absent carries 2 alone.
void GameWorkflow::OnPresenceUpdate(const async::PlayerPresenceUpdateRequest& update)
{
    std::map<std::int32_t, Presence> changes;
    auto apply = [&](const auto& ids, Presence presence) {
        for (std::int32_t id : ids) {
            // Has to be read before the assignment, since indexing the map inserts the id.
            const bool known = m_Presences.count(id) != 0;
            m_Presences[id] = presence;
            // Being known is enough: a player repeated with the same presence is included as well.
            if (known) changes[id] = presence;
        }
    };
    apply(update.present(), Presence::present);
    apply(update.absent(), Presence::absent);
    // Applied last, so an id listed both as present and as in the game ends up inGame.
    apply(update.in_game(), Presence::inGame);
    if (!PresenceDidChange.Empty()) PresenceDidChange.Raise(changes);
}

// Gives unknown in two cases: no current game, logged as an error because the call came too early,
// and a player no update has named yet, which is only a warning.
GameWorkflow::Presence GameWorkflow::PlayerInGamePresence(std::int32_t playerId) const
{
    if (!m_CurrentGameId) {
        Orvo::Log::Error("Presence is available after having called SwitchToGame");
        return Presence::unknown;
    }
    auto it = m_Presences.find(playerId);
    if (it != m_Presences.end()) return it->second;
    Orvo::Log::Warning(Orvo::Format("Presence for {0} is not registered", playerId));
    return Presence::unknown;
}

}  // namespace CorvaneNet::Network::ScalableServer
