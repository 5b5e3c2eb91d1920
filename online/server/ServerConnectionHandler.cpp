/*
 * Connects a table in play with the server's game messages: handlers subscribed in the constructor
 * turn pushes, reports and errors into changes on the table and on the current game's report.
 * Action requests, time-outs, replacements and pushed states change the table only for the game
 * last given to SetCurrentGame. Event logs from action requests and reports go through
 * MergeServerLog, and the longer ones join pushed logs in OnGameStateUpdated, which merges them
 * into the local log under m_MergeLock. CommitAction sends moves the other way and settles an
 * unanswered commit by comparing a fresh report with the bytes it sent. The rest converts wire
 * messages and the settings record to the game's own types.
 */
#include "online/server/ServerConnectionHandler.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "model/OnlineSynchronizationService.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/ByteConverter.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "online/server/OnlinePages.h"
#include "online/server/ScalableServerHelper.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using Fennick::CorvaneModule::CommitActionRequest;
using Fennick::CorvaneModule::CommitOutcome;
using Fennick::CorvaneModule::EGameMode;
using Fennick::CorvaneModule::GameConfiguration;
using Fennick::CorvaneModule::GameConfigurationData;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

// The game's settings record as it travels in a game configuration.
struct GameConfigurationRecord {
    // Names the game's own settings type, not this struct, which only mirrors its fields.
    static constexpr const char* SerializedTypeName = "Fennick.CorvaneModule.GameConfigurationData";
    std::int32_t FirstPlayer = 0;
    // Both optionals can be absent after decoding, with different results: a missing order becomes
    // an empty list, while a missing GameInfoData makes DecodeConfigurationRecord refuse the whole
    // record.
    std::optional<std::vector<std::int32_t>> PlayerOrder;
    std::optional<std::string> GameInfoData;
    bool IsRematch = false;
    bool hasBotSwawp = false;
    std::int32_t Priority = 0;
    bool IsInvitationGame = false;
    std::int32_t OnlineGameVersion = 0;

    // Pairs each field with its name. A new field has to be added here and in the two
    // field-by-field copies, EncodeGameConfigurationData and DecodeConfigurationRecord, or it
    // comes back with its default value after a round trip.
    template <typename L>
    static void DescribeLayout(L& layout)
    {
        layout.Member("FirstPlayer", &GameConfigurationRecord::FirstPlayer);
        layout.Member("PlayerOrder", &GameConfigurationRecord::PlayerOrder);
        layout.Member("GameInfoData", &GameConfigurationRecord::GameInfoData);
        layout.Member("IsRematch", &GameConfigurationRecord::IsRematch);
        layout.Member("hasBotSwawp", &GameConfigurationRecord::hasBotSwawp);
        layout.Member("Priority", &GameConfigurationRecord::Priority);
        layout.Member("IsInvitationGame", &GameConfigurationRecord::IsInvitationGame);
        layout.Member("OnlineGameVersion", &GameConfigurationRecord::OnlineGameVersion);
    }
};

// Two events are the same when seat and time agree; type and contents are not compared. Each
// client holds its own object for a shared move, so comparing addresses would not find the match.
// The merge and MergeServerLog both rest on this rule.
bool SameEvent(const IEvent& a, const IEvent& b)
{
    return a.GetPlayerLocalID() == b.GetPlayerLocalID() && a.GetTime() == b.GetTime();
}

void LogDebug(std::string_view text) { Orvo::Log::Message(Orvo::Log::Verbosity::DEBUG, text, &kTag, nullptr); }

std::string Describe(const IEvent& event)
{
    return Orvo::Format("{0} ProxyPlayerID: {1} Time: {2}", event.GetPlayerLocalID(), event.GetProxyPlayerLocalID(),
                        event.GetTime());
}

}  // namespace

// The callbacks capture this, so a subscription added here also needs its unsubscribe closure in
// m_Unsubscribe. The destructor still calls into the connection, the authentication and the games,
// which therefore have to outlive the handler.
ServerConnectionHandler::ServerConnectionHandler(ServerConnection& connection, AuthenticationWorkflow& authentication,
                                                 GameWorkflow& games)
    : m_Connection(connection), m_Authentication(authentication), m_Games(games)
{
    // A static counter of live handlers: the destructor takes one off again, so the two changes
    // have to stay paired.
    ++GameConfigurationData::OnlineBridges;
    const auto reports = m_Games.StatusReportsReceived.Subscribe(
        [this](const async::GameStatusReportRequest& list) { m_StartedGames.OnReports(list); });
    const auto single = m_Games.GameReportReceived.Subscribe(
        [this](const async::GameStatusReportRequest& answer) { m_StartedGames.OnGameReport(answer); });
    const auto required = m_Games.ActionRequired.Subscribe(
        [this](const async::ActionRequiredRequest& request) { OnActionRequired(request); });
    const auto updated = m_Games.GameStateUpdated.Subscribe([this](const async::GameStateUpdatedRequest& request) {
        m_TurnIndex = request.turn_index();
        OnGameStateUpdated(request.game_id(), request.player_id(), request.state());
    });
    // On sign-in the player record and the resync flag are set before the list is requested and
    // before listeners run, so code reacting to Authenticated finds both in place.
    const auto authenticated = m_Authentication.Authenticated.Subscribe([this] {
        if (const auto& player = m_Authentication.AuthenticatedPlayer()) {
            m_ConnectedPlayer = ToRecord(*player);
            m_Social.ConnectedSeatPlayer()->SetVyqPlayer(m_ConnectedPlayer);
        }
        // A sign-in on a new link: the first report of the current game decides the fate of a commit whose answer
        // the old link may have lost.
        m_ResyncOnNextReport = true;
        // Requested after the flag is set, so that the answer is already treated as the first
        // report after a reconnection.
        m_StartedGames.GetStartedGameList();
        if (!Authenticated.Empty()) Authenticated.Raise();
    });
    // A failed sign-in only forgets the player. The subscriptions stay, and a later success fills
    // the record again.
    const auto failed = m_Authentication.FailedToAuthenticate.Subscribe([this] { m_ConnectedPlayer.reset(); });
    const auto deauthenticated = m_Authentication.DeAuthenticated.Subscribe([this] { OnDeAuthenticated(); });
    const auto created = m_Games.GameCreated.Subscribe(
        [this](const async::GameCreatedRequest& push) { m_Lifecycle.OnGameCreated(push); });
    const auto forfeited = m_Games.GameForfeited.Subscribe(
        [this](const async::GameForfeitedRequest& push) { m_Lifecycle.OnPlayerForfeit(push); });
    const auto error = m_Connection.Subscribe<async::ErrorRequest>(
        [this](const async::ErrorRequest& request, std::int64_t) { OnError(request); });
    // Each closure copies the subscription tokens it needs, because a token is only useful
    // together with the event it came from. The destructor can then run them all without knowing
    // the sources.
    m_Unsubscribe.push_back([this, deauthenticated, created, forfeited, error] {
        m_Authentication.DeAuthenticated.Unsubscribe(deauthenticated);
        m_Games.GameCreated.Unsubscribe(created);
        m_Games.GameForfeited.Unsubscribe(forfeited);
        m_Connection.Unsubscribe<async::ErrorRequest>(error);
    });
    const auto timedOut =
        m_Games.PlayerTimedOut.Subscribe([this](const async::PlayerTimeoutRequest& push) { OnPlayerTimeout(push); });
    const auto replaced =
        m_Games.PlayerReplaced.Subscribe([this](const async::PlayerReplacedRequest& push) { OnPlayerReplaced(push); });
    const auto aborted = m_Games.GameAborted.Subscribe(
        [this](const async::GameAbortedRequest& push) { m_Lifecycle.OnGameAborted(push); });
    const auto presences = m_Games.PresenceDidChange.Subscribe(
        [this](const std::map<std::int32_t, GameWorkflow::Presence>& changes) { OnSeatPresences(changes); });
    const auto clientData =
        m_Games.ClientData.Subscribe([this](const async::ClientDataRequest& data) { OnClientData(data); });
    m_Unsubscribe.push_back([this, clientData] { m_Games.ClientData.Unsubscribe(clientData); });
    m_Unsubscribe.push_back([this, timedOut, replaced, aborted, presences] {
        m_Games.PlayerTimedOut.Unsubscribe(timedOut);
        m_Games.PlayerReplaced.Unsubscribe(replaced);
        m_Games.GameAborted.Unsubscribe(aborted);
        m_Games.PresenceDidChange.Unsubscribe(presences);
    });
    m_Unsubscribe.push_back([this, reports, single, required, updated, authenticated, failed] {
        m_Games.StatusReportsReceived.Unsubscribe(reports);
        m_Games.GameReportReceived.Unsubscribe(single);
        m_Games.ActionRequired.Unsubscribe(required);
        m_Games.GameStateUpdated.Unsubscribe(updated);
        m_Authentication.Authenticated.Unsubscribe(authenticated);
        m_Authentication.FailedToAuthenticate.Unsubscribe(failed);
    });
}

// Unsubscribing comes first, while the members the callbacks use still exist; a push arriving
// later finds no handler to call.
ServerConnectionHandler::~ServerConnectionHandler()
{
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
    --GameConfigurationData::OnlineBridges;
}

// Makes a table and game id the target of later pushes; an empty id makes the game-bound handlers
// ignore theirs. m_TakenUpGame works once: the next call uses it up whether or not the id matches.
// With 42 taken up, a call for 42 marks the table as reloading, and a second call for 42 does not.
void ServerConnectionHandler::SetCurrentGame(::QV_GameInfo* table, std::optional<std::int64_t> gameId)
{
    m_Table = table;
    m_CurrentGame = gameId;
    // The id is tested for a value first, because two empty optionals compare equal and would mark
    // a table without a game as reloading.
    if (table && gameId && m_TakenUpGame == gameId) table->ReloadingGame = true;
    m_TakenUpGame.reset();
    // The game looked at is never one to join: a list that came before it was set no longer offers it.
    m_StartedGames.RefillJoinable();
}

bool ServerConnectionHandler::IsAuthenticated() const
{
    return m_Authentication.GetAuthenticationState() == AuthenticationState::Authenticated;
}

// Empty both when no game is current and when the current game is not in the started list, so a
// caller cannot tell the two apart.
std::optional<GameConfiguration> ServerConnectionHandler::CurrentGameConfiguration() const
{
    if (!m_CurrentGame) return std::nullopt;
    for (const FlowReport& report : m_StartedGames.m_Started)
        if (report.gameId == *m_CurrentGame) return report.configuration;
    return std::nullopt;
}

// Runs the periodic work. The player clock, the loading wait and the invitation checks come before
// the sign-in test, so they go on while the user is signed out; only the list poll needs
// authentication.
void ServerConnectionHandler::Update(std::chrono::steady_clock::time_point now)
{
    if (m_Table) m_Table->UpdateCurrentPlayerClock();
    m_StartedGames.UpdateLoadingWait();
    if (m_General) {
        m_Invitations.CheckPendingGameInvite();
        m_Invitations.CheckStartedInviteGame();
    }
    // No new poll while a list is marked as asked or while the poll stamp is newer than the list
    // stamp. With a poll at 10 s and a list at 9 s it returns here; with a list at 11 s it goes on
    // and asks once now reaches 10 s plus the delay, counted from the poll and not from the list.
    if (!IsAuthenticated() || m_StartedGames.m_ListAsked || m_StartedGames.m_LastPoll > m_StartedGames.m_LastList)
        return;
    if (now < m_StartedGames.m_LastPoll + kWhatsNewPussycatDelay) return;
    m_StartedGames.GetStartedGameList();
}

// Picks the current game out of a batch of reports and brings commit, log and listeners up to
// date, in that order. A batch without the current game leaves the flag set, so a later batch can
// still do the resync.
void ServerConnectionHandler::ResyncCurrentGame(const async::GameStatusReportRequest& reports)
{
    // Without a current game there is no commit to settle. Keeping the flag would make an ordinary
    // report of a game opened later look like the first one after a reconnection.
    if (!m_CurrentGame) m_ResyncOnNextReport = false;
    for (const auto& report : reports.reports()) {
        if (!m_CurrentGame || report.game_id() != *m_CurrentGame) continue;
        // Only after a reconnection: on a healthy link an ordinary poll answered while a commit waits names the
        // commit's own turn, and re-sending it then would write the same move twice.
        const bool afterReconnection = m_ResyncOnNextReport;
        // Cleared before the events below are raised, so a report handled from inside a listener
        // is not taken for a second resync.
        m_ResyncOnNextReport = false;
        // A commit whose answer the link lost is sent again by the connection when the server has not taken it, and
        // ends when the report shows the game past its turn.
        if (afterReconnection) m_Games.StatusReportToResyncReceived.Raise(report);
        // The server's log may hold moves whose push this client missed (not yet in the game, or offline).
        MergeServerLog(report.game_id(), report.data());
        // Looked up and raised after the merge, so listeners get the game's own record of the
        // report once the log has been brought up to date.
        if (const FlowReport* current = m_StartedGames.FindStartedGame(report.game_id());
            current && afterReconnection && !StatusReportToResyncReceived.Empty())
            StatusReportToResyncReceived.Raise(*current);
    }
}

// Asks for the clocks of the current game. The answer comes later through the callback; an error
// or a missing answer leaves the clocks as they were.
void ServerConnectionHandler::RequestPlayerClocks()
{
    if (!m_CurrentGame || !IsAuthenticated()) return;
    const std::int64_t gameId = *m_CurrentGame;
    m_Games.PlayerClocksStatus(
        gameId, [this, gameId](GameWorkflow::Error error, const async::ClocksStatusRequest* clocks) {
            if (error || !clocks) return;
            if (clocks->game_id() != gameId)
                Orvo::Log::Error(Orvo::Format("GameId {0} mismatch with request {1}", clocks->game_id(), gameId), kTag);
            // Checked again with the id that was asked for, since the user may have moved to
            // another game while the answer was under way, and its clocks would land on the wrong
            // seats.
            if (m_CurrentGame && *m_CurrentGame == gameId) OnClockReceived(*clocks);
        });
}

// Seats are matched by local id alone. The message's game is not looked at here, so the caller has
// to make sure it belongs to the open table, as RequestPlayerClocks does.
void ServerConnectionHandler::OnClockReceived(const async::ClocksStatusRequest& clocks)
{
    if (!m_Table) return;
    for (const auto& entry : clocks.clock()) {
        // A clock of a seat the table does not have changes nothing.
        if (Fennick::CorvaneModule::Player* seat = m_Table->GetPlayerWithLocalId(entry.player_id()))
            seat->Clock = ToRecord(entry.clock());
    }
}

Fennick::CorvaneModule::GameClock ServerConnectionHandler::ToRecord(const async::GameClock& clock)
{
    return {clock.remaining(), clock.duration(), clock.timestamp()};
}

// The server says whose turn it is. Only the first id counts for the report: ids 3 and 1 give
// active player 3, and an empty list falls back to m_MySeat. The clocks are asked for first, but
// their answer arrives on its own.
void ServerConnectionHandler::OnActionRequired(const async::ActionRequiredRequest& required)
{
    if (!m_CurrentGame || required.game_id() != *m_CurrentGame) return;
    RequestPlayerClocks();
    LogDebug(Orvo::Format("Received Start turn for player {0}",
                          required.next_player_ids_size() ? required.next_player_ids(0) : -1));
    m_TurnIndex = required.turn_index();
    if (FlowReport* report = m_StartedGames.FindStartedGame(required.game_id())) {
        // The seat asked is this user's own, or a seat this client plays for a player who ran out of time.
        report->activePlayer = required.next_player_ids_size() ? required.next_player_ids(0) : m_MySeat;
        report->turnId = report->activePlayer;
    }
    // Merged last, so listeners of ServerLogMerged already see the new turn index and active
    // player.
    MergeServerLog(required.game_id(), required.state());
}

// Hands the seat of a player who ran out of time to the AI and makes it the active one in the
// report. The table may be absent: report, turn index and event are still updated.
void ServerConnectionHandler::OnPlayerTimeout(const async::PlayerTimeoutRequest& timeout)
{
    if (!m_CurrentGame || timeout.game_id() != *m_CurrentGame) return;
    std::string next;
    // Used only for the log text: next seats 1 and 3 give "1,3", and a missing table, log or list
    // gives an empty text.
    const auto& base = m_Table && m_Table->GameState ? m_Table->GameState->Base() : nullptr;
    if (base && base->NextPlayers)
        for (int id : *base->NextPlayers) next += (next.empty() ? "" : ",") + std::to_string(id);
    LogDebug(Orvo::Format("Received OnPlayerTimeoutRequest of player {0}", timeout.offender_id()));
    LogDebug("NextPlayers ==" + next);
    // This client commits the AI's moves for that seat from now on.
    if (m_Table) m_Table->ReplacePlayerByAI(timeout.offender_id());
    if (FlowReport* report = m_StartedGames.FindStartedGame(timeout.game_id())) {
        report->activePlayer = timeout.offender_id();
        // A repeated time-out of the same seat must not list it twice.
        if (std::find(report->timedOutPlayers.begin(), report->timedOutPlayers.end(), timeout.offender_id()) ==
            report->timedOutPlayers.end())
            report->timedOutPlayers.push_back(timeout.offender_id());
    }
    m_TurnIndex = timeout.turn_index();
    // Raised at the end, so listeners find the AI in the seat and the report and turn index
    // already changed.
    if (!SeatTakenOver.Empty()) SeatTakenOver.Raise(timeout.offender_id());
}

// Replaces the player of a seat, by a robot or otherwise. The early returns also skip the
// PlayerReplaced event, so listeners hear nothing when no table is open or the seat has completed
// its final plant conversion.
void ServerConnectionHandler::OnPlayerReplaced(const async::PlayerReplacedRequest& replaced)
{
    if (!m_CurrentGame || replaced.game_id() != *m_CurrentGame || !m_Table) return;
    // A seat done with its final plant conversion has nothing left to play: it stays as it is.
    if (const auto* seat = dynamic_cast<const QV_Player*>(m_Table->GetPlayerWithLocalId(replaced.player_id()));
        seat && seat->FinalPlantConversionCompleted())
        return;
    if (replaced.become_robot()) m_Table->ReplacePlayerByAI(replaced.player_id());
    else m_Table->OnPlayerReplaced(replaced.player_id(), false);
    const auto status = static_cast<Fennick::CorvaneModule::EPlayerStatus>(replaced.status());
    Orvo::Log::Info(Orvo::Format("Seat {0} of game {1} replaced (robot: {2}, status {3})", replaced.player_id(),
                                 replaced.game_id(), replaced.become_robot(), static_cast<int>(status)),
                    kTag);
    if (!PlayerReplaced.Empty()) PlayerReplaced.Raise(replaced.game_id(), replaced.player_id(), status);
    const FlowReport* report = m_StartedGames.FindStartedGame(replaced.game_id());
    const std::int32_t me = AuthenticatedWwwId();
    // What follows is for the signed-in user alone: the notice appears only for status Timeout and
    // only when the report places that user in the replaced seat. Without a report the seat cannot
    // be matched, and nothing is shown.
    if (status != Fennick::CorvaneModule::EPlayerStatus::Timeout || !report ||
        report->LocalIdOf(me) != replaced.player_id())
        return;
    if (IOnlinePages* pages = IOnlinePages::Instance())
        pages->ShowPopup(OnlinePopupButtons::YesOnly, Localized("ErrorMessage/YOU_RAN_OUT_OF_TIME"));
    else Orvo::Log::Warning("You ran out of time (no page to say it)", kTag);
}

// Listeners are told of each change even when no table is open or the seat is not at it; only the
// update of the player object depends on the table.
void ServerConnectionHandler::OnSeatPresences(const std::map<std::int32_t, GameWorkflow::Presence>& changes)
{
    using Fennick::CorvaneModule::EPresence;
    for (const auto& [seat, presence] : changes) {
        // Whatever is neither inGame nor present is shown as absent, which would include a value
        // added to the workflow's enum later.
        const EPresence shown = presence == GameWorkflow::Presence::inGame    ? EPresence::inGame
                                : presence == GameWorkflow::Presence::present ? EPresence::present
                                                                              : EPresence::absent;
        if (Fennick::CorvaneModule::Player* player = m_Table ? m_Table->GetPlayerWithLocalId(seat) : nullptr)
            player->SetPresence(shown);
        if (!SeatPresenceChanged.Empty()) SeatPresenceChanged.Raise(seat, shown);
    }
}

// Returns the encoded log as bytes. An empty result means that encoding failed, with the reason
// written to the log.
std::vector<std::uint8_t> ServerConnectionHandler::SerializeEventLog(const GameStateBase& log)
{
    std::string bytes;
    std::string error;
    if (!CorvaneNetSerializer::Serialize(bytes, log, &error)) {
        Orvo::Log::Error("The event log does not encode: " + error, kTag);
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

// Sends a move and reports one of three outcomes. An accepted commit is Committed; a refusal by
// the server, or a local failure other than a lost answer, is Failed with its code; a lost answer
// is Committed or Superseded, depending on what the server holds. The completion may be empty, so
// each call to it is guarded.
void ServerConnectionHandler::CommitAction(const CommitActionRequest& request,
                                           std::function<void(const CommitOutcome&)> completion)
{
    async::CommitActionRequest commit;
    commit.set_game_id(request.GameId);
    commit.set_player_id(request.LocalPlayerId);
    commit.set_next_state(std::string(request.NextState.begin(), request.NextState.end()));
    for (std::int32_t id : request.NextPlayerIds) commit.add_next_player_ids(id);
    commit.set_next_summary_data(std::string(request.Summary.begin(), request.Summary.end()));
    // A request without a turn index goes out with 0.
    commit.set_turn_index(request.TurnIndex.value_or(0));
    commit.set_broadcast(request.Broadcast);
    // Copied into the callbacks, because the request no longer exists when an answer arrives and a
    // lost answer is settled by comparing these bytes.
    const std::string sent = commit.next_state();
    const std::int64_t gameId = request.GameId;
    m_Games.CommitAction(commit, [this, completion, sent, gameId](const GameWorkflow::CommitResult& result) {
        if (!result.error) {
            m_TurnIndex = result.turnIndex;
            if (completion) completion({CommitOutcome::EKind::Committed, 0});
            // The commit's answer was lost with the link and the server has moved on; when it still waits for
            // this seat, the move is committed again.
            if (result.settledByResync && result.activePlayer == MyLocalId()) {
                // Each step may be missing when no game is running, and then nothing is marked for
                // a new commit. The completion has already been told Committed by this point.
                GameManager* games = GameManager::IsInstanced() ? GameManager::Instance() : nullptr;
                QV_Game* game = games ? games->Game() : nullptr;
                if (OnlineSynchronizationService* sync = game ? game->GetOnlineSynchronization() : nullptr)
                    sync->needCommit = true;
            }
            return;
        }
        const ErrorCode code = *result.error;
        // The server's own refusal keeps its code, whatever it is; so does a failure the client made other than a
        // lost answer.
        if (result.refusedByServer || (code != kRequestTimedOut && code != ErrorCode::WRONG_STATE)) {
            if (completion) completion({CommitOutcome::EKind::Failed, static_cast<std::int32_t>(code)});
            return;
        }
        // No answer: the commit counts only when the server's report holds the committed log.
        m_StartedGames.m_ListAsked = false;
        // The callback brings only an error, so the report is read from the started games. The
        // comparison is byte for byte: a report holding the sent log plus one later move is
        // Superseded, as is a failed request or a game no longer listed.
        m_Games.GetStartedGames(gameId, [this, completion, sent, gameId](GameWorkflow::Error listError) {
            const FlowReport* report = listError ? nullptr : m_StartedGames.FindStartedGame(gameId);
            const bool held = report && report->data == sent;
            if (completion) completion({held ? CommitOutcome::EKind::Committed : CommitOutcome::EKind::Superseded, 0});
        });
    });
}

// Compares a server log with the local one. With 5 local events, a log of 7 goes to the merge; a
// log of 4 that matches the first 4 here raises ServerLogMerged with 4, telling listeners how much
// the server holds; a log of 4 that differs somewhere is dropped without an event.
void ServerConnectionHandler::MergeServerLog(std::int64_t gameId, const std::string& state)
{
    if (state.empty() || !m_Table || !m_Table->GameState) return;
    std::string error;
    auto received = CorvaneNetSerializer::DeserializeGameStateBase(state, &error);
    const int local = m_Table->GameState->EventsCount();
    if (!received || !received->Events) return;
    const auto& held = *received->Events;
    // Only a log longer than the local one brings anything; nothing is answered to a report.
    if (static_cast<int>(held.size()) > local) {
        // Sender 0 stands for the server. SendLogTo refuses seats of 0 and below, so a difference
        // found in the merge sends no log back.
        OnGameStateUpdated(gameId, 0, state);
        return;
    }
    // The moves may have reached this client another way (another client's message, whose push to this client a
    // broken link lost): the server holds them all the same, and a seat that took them for its own unsent moves
    // would commit them again and hand the turn on wrongly.
    if (!m_CurrentGame || *m_CurrentGame != gameId || !m_Table->GameState->Base() ||
        !m_Table->GameState->Base()->Events)
        return;
    const auto& mine = *m_Table->GameState->Base()->Events;
    // Equal counts alone prove nothing, so each held event is compared in its place; a null entry
    // or the first difference ends it without telling listeners.
    for (std::size_t i = 0; i < held.size(); ++i)
        if (!mine[i] || !held[i] || !SameEvent(*mine[i], *held[i])) return;
    if (!ServerLogMerged.Empty()) ServerLogMerged.Raise(static_cast<int>(held.size()));
}

// Merges a received log into the local one. Events before the cursor have been played and stay
// untouched; only the tail is rebuilt. True means that the local log was sent back to the sender.
// False covers an ordinary merge as well as an ignored or unreadable log, so it is no sign of
// failure.
bool ServerConnectionHandler::OnGameStateUpdated(std::int64_t gameId, std::int32_t playerId, const std::string& state)
{
    LogDebug("Entering GameStateUpdate before if");
    if (state.empty() || !m_CurrentGame || *m_CurrentGame != gameId || !m_Table || !m_Table->GameState) return false;
    LogDebug("Entering GameStateUpdate after if, before mutex");
    // Held until the function returns, also while ServerLogMerged is raised and the log is sent
    // back. The mutex is not recursive, so a listener must not lead back into this function on the
    // same thread.
    std::lock_guard<std::mutex> lock(m_MergeLock);
    LogDebug("Entering GameStateUpdate after mutex");
    std::string error;
    auto received = CorvaneNetSerializer::DeserializeGameStateBase(state, &error);
    if (!received) {
        Orvo::Log::Error("The pushed event log does not decode: " + error, kTag);
        return false;
    }
    ::GameState& local = *m_Table->GameState;
    // A table without a log gets an empty one, so the first received log can fill it.
    if (!local.Base()) local.SetBase(std::make_shared<GameStateBase>());
    auto& mine = local.Base()->Events;
    if (!mine) mine.emplace();
    const std::vector<std::shared_ptr<IEvent>> theirs =
        received->Events ? *received->Events : std::vector<std::shared_ptr<IEvent>>{};
    const int L = static_cast<int>(mine->size());
    const int R = static_cast<int>(theirs.size());
    // A cursor outside the log would put the iterators below out of range: with 5 events, 9
    // becomes 5 and -1 becomes 0.
    const int C = std::clamp(local.CurrentEventIndex, 0, L);
    Orvo::Log::Info(Orvo::Format("GameStateUpdate sent by {0}", playerId), kTag);
    Orvo::Log::Info(Orvo::Format("Previous Event Size {0}", L), kTag);
    Orvo::Log::Info(Orvo::Format("Receiving Event Size {0}", R), kTag);
    Orvo::Log::Info(Orvo::Format("Local currentIndex {0}", C), kTag);
    bool mismatch = false;
    if (L >= 1 && C >= 2) {
        // Compares the played events except the latest: with C at 5, indices 0 to 3 are checked
        // and 4 is not. A difference does not stop the merge; it only causes the local log to be
        // sent back at the end.
        for (int i = 0; i <= C - 2 && i < R; ++i) {
            if (!SameEvent(*(*mine)[std::size_t(i)], *theirs[std::size_t(i)])) {
                Orvo::Log::Error("Somethig went wrong, one of our registered events in the wrong order", kTag);
                if (!mismatch) {
                    const IEvent& here = *(*mine)[std::size_t(i)];
                    const IEvent& there = *theirs[std::size_t(i)];
                    Orvo::Log::Error(
                        Orvo::Format("Event {0} of {1}: here {2} ({3}), received {4} ({5})", i, C, Describe(here),
                                     typeid(here).name(), Describe(there), typeid(there).name()),
                        kTag);
                }
                mismatch = true;
            }
        }
    }
    // The sender is behind, so nothing is taken from its log, not even an event unknown here; it
    // gets the local log instead. With 5 events here and 4 received, the merge ends at this point.
    // Past it, R is at least L.
    if (R < L) {
        Orvo::Log::Error("Somethig went wrong, the sender did not receive some of my previous events", kTag);
        return SendLogTo(playerId);
    }
    // The tail from the cursor: each received event once, by identity, in the received order, leaving out the
    // events already played here (a log whose earlier events another client ordered otherwise puts none of them
    // twice and loses none); a local event the sender did not have keeps its place before or after the received
    // one by seat.
    using Identity = std::pair<std::int32_t, std::int64_t>;
    // The same rule as SameEvent, as a pair that a set can order.
    auto identity = [](const IEvent& event) { return Identity{event.GetPlayerLocalID(), event.GetTime()}; };
    std::set<Identity> played, sent;
    for (int i = 0; i < C; ++i) played.insert(identity(*(*mine)[std::size_t(i)]));
    for (const auto& event : theirs) sent.insert(identity(*event));
    // A received event in the place of one played here that the sender does not hold at all is that event as the
    // sender made it (each client made its own of it): it is not played a second time.
    for (int i = 0; i < C && i < R; ++i)
        if (!sent.count(identity(*(*mine)[std::size_t(i)]))) played.insert(identity(*theirs[std::size_t(i)]));
    // Example with two played events, seat 1 at time 10 and seat 2 at time 20, against received
    // 1/10, 2/21 and 3/30. The sender lacks 2/20, so 2/21 in its place counts as played, and only
    // 3/30 is left as incoming.
    std::vector<std::shared_ptr<IEvent>> incomingList;
    for (const auto& event : theirs)
        if (!played.count(identity(*event))) incomingList.push_back(event);
    std::vector<std::shared_ptr<IEvent>> tail;
    // Looks through the tail built so far, so that put stores an identity once even if a list
    // holds it twice.
    auto holds = [&tail](const IEvent& event) {
        return std::any_of(tail.begin(), tail.end(), [&event](const auto& kept) { return SameEvent(*kept, event); });
    };
    auto put = [&](const std::shared_ptr<IEvent>& event) {
        if (!holds(*event)) tail.push_back(event);
    };
    // Copied before the resize below cuts these events from the log; the copies also keep the
    // objects alive.
    const std::vector<std::shared_ptr<IEvent>> localTail(mine->begin() + C, mine->end());
    // Compares addresses, not identity: a received twin of a local event has the same seat and
    // time, yet only the local object counts as local here.
    auto holdsLocal = [&localTail](const IEvent& event) {
        return std::any_of(localTail.begin(), localTail.end(),
                           [&event](const auto& kept) { return kept.get() == &event; });
    };
    auto inReceived = [&](const IEvent& event) {
        return std::any_of(incomingList.begin(), incomingList.end(),
                           [&event](const auto& e) { return SameEvent(*e, event); });
    };
    // Walks both tails side by side. When the local event is unknown to the sender, the lower seat
    // goes first: local seat 1 against incoming seat 3 gives 1, 3, and local seat 4 gives 3, 4.
    // With equal seats the received event goes first.
    for (std::size_t j = 0; j < incomingList.size(); ++j) {
        const auto& incoming = incomingList[j];
        if (j < localTail.size()) {
            const auto& kept = localTail[j];
            if (SameEvent(*kept, *incoming)) {
                // Keeps the local object instead of its received twin, so the played-state reset
                // below leaves it alone.
                put(kept);
            } else if (inReceived(*kept)) {
                put(incoming);  // the local event comes later in the received order
            } else if (kept->GetPlayerLocalID() < incoming->GetPlayerLocalID()) {
                LogDebug("Local Event kept before : PlayerLocalID: " + Describe(*kept));
                LogDebug("NEW EVENT ordering after me : PlayerLocalID: " + Describe(*incoming));
                put(kept);
                put(incoming);
            } else {
                LogDebug("NEW EVENT ordering before me : PlayerLocalID: " + Describe(*incoming));
                LogDebug("Local Event kept after : PlayerLocalID: " + Describe(*kept));
                put(incoming);
                put(kept);
            }
        } else {
            LogDebug("NEW EVENT : PlayerLocalID: " + Describe(*incoming));
            put(incoming);
        }
    }
    // Local events past the received ones stay, after them.
    for (std::size_t j = incomingList.size(); j < localTail.size(); ++j) put(localTail[j]);
    // Cuts the log at the cursor, so CurrentEventIndex still points at the first event not yet
    // played once the new tail is added.
    mine->resize(std::size_t(C));
    for (const auto& event : tail) {
        // A move from another client is played here as it was played there: fresh, not as a replayed record.
        if (auto* action = dynamic_cast<GameActionEvent*>(event.get()); action && !holdsLocal(*event))
            GameActionEventExtension::ResetHasPlayedAction(*action);
    }
    mine->insert(mine->end(), tail.begin(), tail.end());
    // Passes the size of the received log, not of the merged one. If 4 events are shared, one more
    // is only here and two more are received, the log ends with 7 events but listeners are told 6,
    // which is what the sender holds.
    if (!ServerLogMerged.Empty()) ServerLogMerged.Raise(R);
    if (!mismatch) return false;
    return SendLogTo(playerId);
}

// True means that the message was handed to SendMessage, not that the seat received it.
bool ServerConnectionHandler::SendLogTo(std::int32_t seat)
{
    // The local log goes back to that seat as a game-state message; an observer (who holds no seat here) sends
    // nothing: its log is only ever the players' own.
    if (!m_CurrentGame || seat <= 0 || m_MySeat <= 0) return false;
    SendMessage(Pavlune::MessageType::GameStateChanged, {seat});
    return true;
}

// Copies the settings into the mirror struct and encodes that. A failed encoding comes back as an
// empty string, without a log entry here.
std::string ServerConnectionHandler::EncodeGameConfigurationData(const GameConfigurationData& record)
{
    GameConfigurationRecord stored;
    stored.FirstPlayer = record.FirstPlayer;
    stored.PlayerOrder = record.PlayerOrder;
    stored.GameInfoData = record.GameInfoData;
    stored.IsRematch = record.IsRematch;
    stored.hasBotSwawp = record.hasBotSwawp;
    stored.Priority = record.Priority;
    stored.IsInvitationGame = record.IsInvitationGame;
    stored.OnlineGameVersion = record.OnlineGameVersion;
    return ByteConverter::ObjectToByteArray(&stored).value_or(std::string());
}

std::optional<GameConfigurationData> ServerConnectionHandler::DecodeGameConfigurationData(
    const std::string& bytes) const
{
    return DecodeConfigurationRecord(bytes);
}

// The inner GameInfoData is decoded only as a test and its result dropped; the record keeps the
// encoded text. A configuration with unreadable settings is thus refused here, not when the game
// is opened.
std::optional<GameConfigurationData> ServerConnectionHandler::DecodeConfigurationRecord(const std::string& bytes)
{
    // Only the configuration record, and inside it only the settings record, are ever built from these bytes.
    auto stored = ByteConverter::ByteArrayToObject<GameConfigurationRecord>(bytes);
    if (!stored || !stored->GameInfoData || !QV_GameInfo::DecodeGameInfoData(*stored->GameInfoData)) {
        Orvo::Log::Error("The game configuration record is unreadable", kTag);
        return std::nullopt;
    }
    GameConfigurationData record;
    record.FirstPlayer = stored->FirstPlayer;
    record.PlayerOrder = stored->PlayerOrder.value_or(std::vector<std::int32_t>{});
    record.GameInfoData = *stored->GameInfoData;
    record.IsRematch = stored->IsRematch;
    record.hasBotSwawp = stored->hasBotSwawp;
    record.Priority = stored->Priority;
    record.IsInvitationGame = stored->IsInvitationGame;
    record.OnlineGameVersion = stored->OnlineGameVersion;
    return record;
}

quillory::Player ServerConnectionHandler::ToRecord(const com::quillory::Player& player)
{
    quillory::Player record;
    record.name = player.name();
    record.id = player.id();
    record.karma = player.karma();
    record.rank_score = player.rank_score();
    record.w_w_w_id = player.w_w_w_id();
    record.rank = player.rank();
    record.nb_games = player.nb_games();
    record.banned = player.banned();
    record.blocked = player.blocked();
    // A player without an avatar keeps the record's default, so a missing one is not turned into
    // an avatar with empty fields.
    if (player.has_avatar())
        record.avatar = quillory::Avatar{player.avatar().id(), player.avatar().location(), player.avatar().image(), {}};
    return record;
}

GameConfiguration ServerConnectionHandler::ToRecord(const async::GameConfiguration& configuration)
{
    GameConfiguration record;
    record.data = configuration.data();
    record.gameMode = static_cast<EGameMode>(configuration.game_mode());
    record.minKarma = configuration.min_karma();
    record.rated = configuration.rated();
    record.timeout = configuration.timeout();
    record.firstPlayer = configuration.first_player();
    record.maxPlayers = configuration.max_players();
    record.name = configuration.name();
    return record;
}

// Copies a report into the game's own type, so the result no longer depends on the message.
// Configuration and invitation are optional on the wire; when absent, the record keeps its
// defaults.
FlowReport ServerConnectionHandler::ToRecord(const async::StatusReport& report)
{
    FlowReport record;
    record.gameId = report.game_id();
    record.status = report.status();
    record.data = report.data();
    record.turnId = report.turn_id();
    record.activePlayer = report.active_player();
    record.nextPlayerIds.assign(report.next_player_ids().begin(), report.next_player_ids().end());
    for (const auto& player : report.players()) record.players.push_back(ToRecord(player));
    record.forfeiters.assign(report.forfeiters().begin(), report.forfeiters().end());
    record.timedOutPlayers.assign(report.timed_out_players().begin(), report.timed_out_players().end());
    record.leftPlayers.assign(report.left_players().begin(), report.left_players().end());
    if (report.has_configuration()) record.configuration = ToRecord(report.configuration());
    record.summaryData = report.summary_data();
    for (const auto& clock : report.clock()) record.clocks.push_back({clock.player_id(), ToRecord(clock.clock())});
    if (report.has_invitation()) {
        FlowReport::Invitation invitation;
        // Only the seats that accepted are kept: confirmations of player 1 with yes and player 2
        // with no leave just 1 in the list. A refusal and a missing answer therefore look the same
        // afterwards.
        invitation.invitedBy = report.invitation().invited_by();
        for (const auto& confirmation : report.invitation().confirmation())
            if (confirmation.accepted()) invitation.accepted.push_back(confirmation.player_id());
        record.invitation = std::move(invitation);
    }
    record.gameCreatedAt = report.game_created_at();
    return record;
}

}  // namespace CorvaneNet::Network::ScalableServer
