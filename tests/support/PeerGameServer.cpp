/*
 * Plays a game server in memory: accounts, sessions, the lobby, games with their turns, robot
 * seats, chat and observers. OnPacket, OnDisconnect and Tick change this state and write nothing
 * themselves; they return pairs of connection and packet, in sending order. OnPacket handles
 * echoes and sign-ins directly and passes the rest to Handle with a copy of the session. Sessions
 * are keyed by connection and games by id, and ConnectionOf links a seat's account to its current
 * connection. Seats count from 1, with 0 for no seat. Nothing here takes a lock, so calls must not
 * overlap.
 */
#include "support/PeerGameServer.h"

#include <algorithm>
#include <chrono>

#include "async.pb.h"
#include "game.pb.h"
#include "online/protocol/Envelope.h"
#include "support/ZlibPack.h"

namespace SolwendTest {

namespace async = com::quillory::async;
using online::protocol::MakePacket;

namespace {
std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// Sets the number of refusals still to come rather than adding to it. Commit counts it down: with
// 2, two commits that pass its seat checks are refused and the third is judged normally.
void PeerGameServer::RefuseNextCommits(int count, async::ErrorCode code)
{
    m_RefusedCommits = count;
    m_RefusalCode = code;
}

// Authenticate keeps one session per account, so the first match is the only one. An account that
// is not signed in gives none, and callers then skip it.
std::optional<int> PeerGameServer::ConnectionOf(std::int32_t wwwId) const
{
    for (const auto& [connection, session] : m_Sessions)
        if (session.WwwId == wwwId) return connection;
    return std::nullopt;
}

std::int32_t PeerGameServer::WwwIdOf(const std::string& login) const
{
    auto it = m_Accounts.find(login);
    return it == m_Accounts.end() ? 0 : it->second;
}

// Avatar and record are keyed by the account's name, not its id, so the name has to be found
// first. An unknown id gives a player with an empty name and neither of the two.
com::quillory::Player PeerGameServer::AccountPlayer(std::int32_t wwwId) const
{
    com::quillory::Player player;
    auto it = m_Names.find(wwwId);
    player.set_name(it == m_Names.end() ? std::string() : it->second);
    player.set_w_w_w_id(wwwId);
    player.set_karma(40);
    if (it != m_Names.end())
        if (auto avatar = m_Avatars.find(it->second); avatar != m_Avatars.end())
            *player.mutable_avatar() = avatar->second;
    if (it != m_Names.end())
        if (auto record = m_Records.find(it->second); record != m_Records.end()) {
            player.set_nb_games(record->second.first);
            player.set_rank(record->second.second);
        }
    return player;
}

// Takes an index from 0, while the player id it sets is the seat number from 1: index 0 becomes
// player 1. Callers that hold a seat number subtract one.
com::quillory::Player PeerGameServer::PlayerOf(const Game& game, std::size_t seatIndex) const
{
    com::quillory::Player player = AccountPlayer(game.Seats[seatIndex].WwwId);
    player.set_id(static_cast<std::int32_t>(seatIndex + 1));
    return player;
}

async::GameDetails PeerGameServer::DetailsOf(const Game& game) const
{
    async::GameDetails details;
    details.set_game_id(game.Id);
    for (std::size_t i = 0; i < game.Seats.size(); ++i) *details.add_players() = PlayerOf(game, i);
    *details.mutable_configuration() = game.Configuration;
    return details;
}

// Builds the full state of a game as a client sees it. It is computed afresh on each call, so its
// clocks are right only for that moment; status reports, clock requests and new observers are
// served from it.
async::StatusReport PeerGameServer::ReportOf(const Game& game) const
{
    async::StatusReport report;
    report.set_game_id(game.Id);
    report.set_status(game.Status);
    report.set_data(game.Log);
    report.set_summary_data(game.Summary);
    report.set_turn_id(game.Active);
    report.set_active_player(game.Active);
    report.set_turn_index(game.TurnIndex);
    for (std::int32_t id : game.NextPlayers) report.add_next_player_ids(id);
    for (std::size_t i = 0; i < game.Seats.size(); ++i) *report.add_players() = PlayerOf(game, i);
    for (std::int32_t id : game.Forfeiters) report.add_forfeiters(id);
    *report.mutable_configuration() = game.Configuration;
    if (game.Invitation) *report.mutable_invitation() = *game.Invitation;
    report.set_game_created_at(game.CreatedAt);
    for (std::int32_t seat : game.TimedOut) report.add_timed_out_players(seat);
    // The seats that have not confirmed the outcome yet.
    if (game.Status == async::OUTCOME)
        for (std::size_t i = 0; i < game.Seats.size(); ++i)
            if (!game.Confirmed.count(static_cast<std::int32_t>(i + 1)))
                report.add_outcome_not_seen(static_cast<std::int32_t>(i + 1));
    // Read once, so that the clocks of all seats in one report refer to the same instant.
    const std::int64_t now = NowMs();
    for (std::size_t i = 0; i < game.Seats.size(); ++i) {
        const auto seat = static_cast<std::int32_t>(i + 1);
        auto* entry = report.add_clock();
        entry->set_player_id(seat);
        async::GameClock* clock = entry->mutable_clock();
        clock->set_timestamp(now);
        // Without a move time the clocks stand still: both values are the configured timeout times
        // 1000, so a timeout of 60 gives 60000.
        if (m_MoveTime.count() <= 0) {
            clock->set_remaining(std::int64_t(game.Configuration.timeout()) * 1000);
            clock->set_duration(std::int64_t(game.Configuration.timeout()) * 1000);
            continue;
        }
        // Each move has the same time; only the seat to move spends it.
        const std::int64_t move = m_MoveTime.count();
        // Only one clock can run, that of the active seat in a running game, and not when that
        // seat has gone to the robot.
        const bool running = game.Status == async::IN_PROGRESS && seat == game.Active && !game.TimedOut.count(seat);
        clock->set_duration(move);
        clock->set_armed(running);
        clock->set_started_at(running ? game.TurnStartedMs : 0);
        // With a move time of 30000 and a turn begun 12000 ms ago, 18000 remain. After 31000 ms
        // the result is held at 0 instead of going negative, while waiting seats show the full
        // 30000.
        clock->set_remaining(running ? std::max<std::int64_t>(0, move - (now - game.TurnStartedMs)) : move);
    }
    return report;
}

// Gives the seat number from 1, or 0 when the account has no seat, so the result also serves as a
// test of membership.
std::int32_t PeerGameServer::SeatOf(const Game& game, std::int32_t wwwId) const
{
    for (std::size_t i = 0; i < game.Seats.size(); ++i)
        if (game.Seats[i].WwwId == wwwId) return static_cast<std::int32_t>(i + 1);
    return 0;
}

// The id is that of the packet being answered, which lets the client match the error to its
// request. The turn index and seat tell it where the server stands.
PeerGameServer::Packet PeerGameServer::ErrorAnswer(std::int64_t id, std::int64_t gameId, async::ErrorCode code,
                                                   const std::string& text, std::int32_t turnIndex,
                                                   std::int32_t playerId) const
{
    async::ErrorRequest error;
    error.set_game_id(gameId);
    error.set_code(code);
    error.set_msg(text);
    error.set_turn_index(turnIndex);
    error.set_player_id(playerId);
    return MakePacket(std::move(error), id);
}

// Seats whose account is not signed in are skipped; nothing is kept for them, and they catch up
// through a status report. The excepted account is usually the sender, who already has its own
// answer.
void PeerGameServer::ToSeats(const Game& game, const Packet& packet, std::vector<Outgoing>& out,
                             std::int32_t exceptWwwId) const
{
    for (const Seat& seat : game.Seats) {
        if (seat.WwwId == exceptWwwId) continue;
        if (auto connection = ConnectionOf(seat.WwwId)) out.push_back({*connection, packet});
    }
}

void PeerGameServer::ToLobby(const Packet& packet, std::vector<Outgoing>& out) const
{
    for (const auto& [connection, session] : m_Sessions)
        if (session.InLobby) out.push_back({connection, packet});
}

// Observers can still hold a connection whose session a newer sign-in has replaced, so the session
// is looked up before anything is sent.
void PeerGameServer::ToObservers(const Game& game, const Packet& packet, std::vector<Outgoing>& out) const
{
    // A seated player watching after its seat went to the robot has the seats' pushes already.
    for (int connection : game.Observers)
        if (auto session = m_Sessions.find(connection);
            session != m_Sessions.end() && !SeatOf(game, session->second.WwwId))
            out.push_back({connection, packet});
}

// Sorts the seats by what their players look at. With seat 1 on this game, seat 2 signed in but
// elsewhere and seat 3 offline, the lists are in game 1, present 2 and absent 3, and only seat 1
// gets the push.
void PeerGameServer::PresencePush(const Game& game, std::vector<Outgoing>& out) const
{
    async::PlayerPresenceUpdateRequest update;
    update.set_game_id(game.Id);
    for (std::size_t i = 0; i < game.Seats.size(); ++i) {
        const auto seat = static_cast<std::int32_t>(i + 1);
        const auto connection = ConnectionOf(game.Seats[i].WwwId);
        if (!connection) update.add_absent(seat);
        else if (m_Sessions.at(*connection).LookingAt == game.Id) update.add_in_game(seat);
        else update.add_present(seat);
    }
    const Packet push = MakePacket(std::move(update));
    for (const Seat& seat : game.Seats)
        if (auto connection = ConnectionOf(seat.WwwId); connection && m_Sessions.at(*connection).LookingAt == game.Id)
            out.push_back({*connection, push});
}

// With only at 0 the list goes to all subscribed sessions, otherwise to that one connection if it
// is subscribed. It holds the running games, so it is pushed again when a game begins or reaches
// its outcome.
void PeerGameServer::ObservableListPush(std::vector<Outgoing>& out, int only) const
{
    async::GameList list;
    for (const auto& [id, game] : m_Games)
        if (game.Status == async::IN_PROGRESS) *list.add_games() = DetailsOf(game);
    async::ObservableGameListRequest push;
    push.set_game_list(ZlibPack(list.SerializeAsString()));
    const Packet packet = MakePacket(std::move(push));
    for (const auto& [connection, session] : m_Sessions)
        if (session.ObservableSubscribed && (only == 0 || only == connection)) out.push_back({connection, packet});
}

// Serves the subscription to the list (620) and the start (650) and stop (651) of watching. The
// refusals are tested in order, so a session outside the lobby hears that first, even for an
// unknown game.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Observe(int connection, const Session& session,
                                                              const Packet& packet)
{
    const auto& message = packet.payload();
    std::vector<Outgoing> out;
    if (message.request_number() == 620) {
        const bool subscribe = message.subscribe_to_observable_game_list_request().subscribe();
        m_Sessions[connection].ObservableSubscribed = subscribe;
        async::SubscribedToObservableGameListRequest subscribed;
        subscribed.set_subscribed(subscribe);
        out.push_back({connection, MakePacket(std::move(subscribed), packet.id())});
        // A new subscriber gets the current list at once, after the confirmation; without it the
        // list would stay empty until some game changed.
        if (subscribe) ObservableListPush(out, connection);
        return out;
    }
    const bool start = message.request_number() == 650;
    const std::int64_t id =
        start ? message.start_observe_game_request().game_id() : message.stop_observe_game_request().game_id();
    // The same message answers start and stop. The seat and status tests apply to start alone, so
    // a stop succeeds for any known game, even one that has ended or was not being watched.
    async::GameObservedRequest observed;
    observed.set_game_id(id);
    auto it = m_Games.find(id);
    if (!session.InLobby) observed.set_status(async::GameObservedRequest::NOT_IN_LOBBY);
    else if (it == m_Games.end()) observed.set_status(async::GameObservedRequest::NO_SUCH_GAME_ERROR);
    else if (start && SeatOf(it->second, session.WwwId) &&
             !it->second.TimedOut.count(SeatOf(it->second, session.WwwId)))
        observed.set_status(async::GameObservedRequest::IN_GAME_ERROR);
    else if (start && it->second.Status == async::NOT_STARTED)
        observed.set_status(async::GameObservedRequest::GAME_NOT_STARTED);
    else if (start && it->second.Status != async::IN_PROGRESS)
        observed.set_status(async::GameObservedRequest::GAME_OVER);
    else {
        observed.set_status(async::GameObservedRequest::OK);
        if (start) {
            it->second.Observers.insert(connection);
            *observed.mutable_game_status() = ReportOf(it->second);
        } else {
            it->second.Observers.erase(connection);
        }
    }
    out.push_back({connection, MakePacket(std::move(observed), packet.id())});
    return out;
}

// Lists the games still waiting for players. Callers build it after changing the game, so a game
// that has begun or been removed is no longer in it.
PeerGameServer::Packet PeerGameServer::GameListPush() const
{
    async::GameList list;
    for (const auto& [id, game] : m_Games)
        if (game.Status == async::NOT_STARTED) *list.add_games() = DetailsOf(game);
    async::LobbyGameListRequest push;
    push.set_game_list(ZlibPack(list.SerializeAsString()));
    return MakePacket(std::move(push));
}

// Asks a client to move, giving it the state to move from. A null state means the game's own log;
// Commit passes the log it pushed to the seats, so that both messages agree.
PeerGameServer::Packet PeerGameServer::ActionRequired(const Game& game, const std::string* state) const
{
    async::ActionRequiredRequest required;
    required.set_game_id(game.Id);
    required.set_state(state ? *state : game.Log);
    for (std::size_t i = 0; i < game.Seats.size(); ++i) *required.add_players() = PlayerOf(game, i);
    for (std::int32_t id : game.NextPlayers) required.add_next_player_ids(id);
    required.set_turn_index(game.TurnIndex);
    return MakePacket(std::move(required));
}

// Finds who has to act for a seat. If seat 2 has gone to the robot and seat 3 plays it, this is
// the link of seat 3's account; a robot seat with no player assigned gives none.
std::optional<int> PeerGameServer::ConnectionOfSeat(const Game& game, std::int32_t seat) const
{
    if (seat < 1 || seat > std::int32_t(game.Seats.size())) return std::nullopt;
    if (game.TimedOut.count(seat)) {
        auto by = game.PlayedBy.find(seat);
        if (by == game.PlayedBy.end()) return std::nullopt;
        seat = by->second;
    }
    return ConnectionOf(game.Seats[std::size_t(seat - 1)].WwwId);
}

// Hands a seat to the robot, whose moves are made by the client of another seated player. Used for
// an expired move time and for a forfeit, with status telling the two apart.
void PeerGameServer::Replace(Game& game, std::int32_t seat, async::PlayerTimeoutRequest::PlayerStatus status,
                             std::vector<Outgoing>& out)
{
    game.TimedOut.insert(seat);
    const auto count = static_cast<std::int32_t>(game.Seats.size());
    std::int32_t by = 0;
    // Searches onward from the seat, wrapping round, for one that is still played by its owner and
    // signed in. In a game of three, seat 3 tries 1 and then 2; k stops before count, so the seat
    // does not find itself.
    for (std::int32_t k = 1; k < count && !by; ++k) {
        const std::int32_t next = (seat - 1 + k) % count + 1;
        if (!game.TimedOut.count(next) && ConnectionOf(game.Seats[std::size_t(next - 1)].WwwId)) by = next;
    }
    async::PlayerReplacedRequest replaced;
    replaced.set_game_id(game.Id);
    replaced.set_player_id(seat);
    replaced.set_become_robot(true);
    replaced.set_status(status);
    ToSeats(game, MakePacket(std::move(replaced)), out);
    if (!by) return;  // nobody is left to play it: the game waits
    game.PlayedBy[seat] = by;
    // The replaced player may have been playing other robot seats. If 2 played seat 1 and is now
    // replaced by 3, seat 1 moves to 3 as well.
    for (auto& [robot, player] : game.PlayedBy)
        if (player == seat) player = by;
    async::PlayerTimeoutRequest timeout;
    timeout.set_game_id(game.Id);
    timeout.set_state(game.Log);
    timeout.set_offender_id(seat);
    for (std::size_t i = 0; i < game.Seats.size(); ++i) *timeout.add_players() = PlayerOf(game, i);
    for (std::int32_t id : game.NextPlayers) timeout.add_next_player_ids(id);
    timeout.set_status(status);
    timeout.set_turn_index(game.TurnIndex);
    timeout.set_game_status(game.Status);
    // All seats learn of the replacement, but only the client that takes over gets this message,
    // with the log and turn order it needs to play on.
    if (auto c = ConnectionOf(game.Seats[std::size_t(by - 1)].WwwId))
        out.push_back({*c, MakePacket(std::move(timeout))});
    if (seat == game.Active) game.TurnStartedMs = NowMs();
}

// Replaces active seats whose move time has run out. The argument must come from the system clock,
// as turn starts are stored in its milliseconds. A move time of 0 or less turns the check off.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Tick(std::chrono::system_clock::time_point now)
{
    std::vector<Outgoing> out;
    if (m_MoveTime.count() <= 0) return out;
    const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    for (auto& [id, game] : m_Games) {
        // A seat already given to the robot is passed over; otherwise each further tick would
        // replace it again.
        if (game.Status != async::IN_PROGRESS || game.TimedOut.count(game.Active)) continue;
        // The active seat comes from the configuration or from a client's commit, so it is checked
        // before it is used as an index.
        if (game.Active < 1 || game.Active > std::int32_t(game.Seats.size())) continue;
        // Reaching the limit is enough: with a move time of 30000, a turn is over at exactly 30000
        // ms.
        if (nowMs - game.TurnStartedMs < m_MoveTime.count()) continue;
        Replace(game, game.Active, async::PlayerTimeoutRequest::TIMEOUT, out);
    }
    return out;
}

// Also used for a sign-out. A connection without a session returns nothing, so the late close of a
// link whose account has signed in elsewhere does not disturb the newer session.
std::vector<PeerGameServer::Outgoing> PeerGameServer::OnDisconnect(int connection)
{
    auto it = m_Sessions.find(connection);
    if (it == m_Sessions.end()) return {};
    // Copied before the erase, which would leave a reference dangling. The session must go first,
    // so that the pushes below count the player as absent and are not addressed to it.
    const Session gone = it->second;
    m_Sessions.erase(it);
    std::vector<Outgoing> out;
    if (!ConnectionOf(gone.WwwId)) PresenceChanged(gone.WwwId, false, out);
    if (gone.InLobby) ToLobby(LobbyPlayersPush(), out);
    for (auto& [id, game] : m_Games) {
        game.Observers.erase(connection);
        if (game.Status == async::IN_PROGRESS && SeatOf(game, gone.WwwId)) PresencePush(game, out);
    }
    return out;
}

std::vector<PeerGameServer::Outgoing> PeerGameServer::OnPacket(int connection, const Packet& packet)
{
    const int number = packet.payload().request_number();
    // Echoed whole, with its id, before the session is looked up, so it works on a link that has
    // not signed in.
    if (number == 777) {
        Packet reply = packet;
        return {{connection, reply}};
    }
    if (number == 400) return Authenticate(connection, packet);
    auto it = m_Sessions.find(connection);
    if (it == m_Sessions.end()) {
        return {{connection, ErrorAnswer(packet.id(), 0, async::WRONG_STATE, "not signed in")}};
    }
    // A copy on purpose: handlers erase or change entries of m_Sessions while still reading this
    // one. Changes must therefore go to m_Sessions[connection], since this copy is dropped
    // afterwards.
    const Session session = it->second;
    return Handle(connection, session, packet);
}

// The login doubles as the player's name. Repeated calls with one login give the same id, so an
// account can be prepared before its player signs in and keeps its buddies and games.
std::int32_t PeerGameServer::EnsureAccount(const std::string& login)
{
    auto account = m_Accounts.find(login);
    if (account == m_Accounts.end()) {
        account = m_Accounts.emplace(login, m_NextWwwId++).first;
        m_Names[account->second] = login;
    }
    return account->second;
}

// Enters the friendship on both sides and creates accounts that do not exist yet. Two equal logins
// do nothing, so an account is not its own buddy.
void PeerGameServer::MakeBuddies(const std::string& first, const std::string& second)
{
    const std::int32_t a = EnsureAccount(first), b = EnsureAccount(second);
    if (a == b) return;
    m_Buddies[a].insert(b);
    m_Buddies[b].insert(a);
}

// Any non-empty name signs in and creates its account if needed; an empty one is refused. The
// older link of the same account loses its session but is not closed here.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Authenticate(int connection, const Packet& packet)
{
    const std::string login = packet.payload().async_auth_request().name();
    if (login.empty()) {
        async::AsyncConnectionErrorRequest refusal;
        refusal.set_code(async::AsyncConnectionErrorRequest::ConnectionError(1));
        return {{connection, MakePacket(std::move(refusal), packet.id())}};
    }
    const std::int32_t account = EnsureAccount(login);
    // One session per account: a newer sign-in replaces the older one.
    const bool wasPresent = ConnectionOf(account).has_value();
    bool inLobby = false;
    for (auto s = m_Sessions.begin(); s != m_Sessions.end();) {
        if (s->second.WwwId == account && s->first != connection) {
            inLobby = inLobby || s->second.InLobby;
            s = m_Sessions.erase(s);
        } else {
            ++s;
        }
    }
    // A newer sign-in of the account takes up its session where it was, in the lobby or not.
    Session& session = m_Sessions[connection];
    // Only the lobby flag is carried over from a replaced session; the game looked at and the list
    // subscription go back to their defaults, so the client has to send them again.
    session = Session();
    session.InLobby = inLobby;
    session.WwwId = account;
    session.Id = ++m_NextSession;
    async::AsyncConnectedRequest connected;
    connected.mutable_session()->set_id(session.Id);
    *connected.mutable_player() = AccountPlayer(session.WwwId);
    std::vector<Outgoing> out{{connection, MakePacket(std::move(connected), packet.id())}};
    // A take-over is not reported as an arrival, because the account was present all along. The
    // test was made before the old session was erased; afterwards it would fail.
    if (!wasPresent) PresenceChanged(session.WwwId, true, out);
    return out;
}

// Routes a signed-in packet by its request number. Short requests are answered here, longer ones
// by a method of their own. Where a case breaks without adding to out, the client gets no answer.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Handle(int connection, const Session& session,
                                                             const Packet& packet)
{
    const auto& message = packet.payload();
    std::vector<Outgoing> out;
    switch (message.request_number()) {
    case 401: return OnDisconnect(connection);
    case 600: {
        if (session.InLobby) {
            out.push_back(
                {connection, ErrorAnswer(packet.id(), 0, async::PLAYER_ALREADY_IN_LOBBY, "already in the lobby")});
            break;
        }
        // The flag is set before the pushes, so the newcomer is among those who get the new player
        // list. Its own answer comes first, then the games.
        m_Sessions[connection].InLobby = true;
        out.push_back({connection, MakePacket(async::LobbyEnteredRequest(), packet.id())});
        out.push_back({connection, GameListPush()});
        ToLobby(LobbyPlayersPush(), out);
        break;
    }
    case 602:
        if (!session.InLobby) {
            out.push_back({connection, ErrorAnswer(packet.id(), 0, async::PLAYER_NOT_IN_LOBBY, "not in the lobby")});
            break;
        }
        // Cleared before the push, so the list no longer names the leaver and is not sent to it.
        m_Sessions[connection].InLobby = false;
        out.push_back({connection, MakePacket(async::LobbyExitedRequest(), packet.id())});
        ToLobby(LobbyPlayersPush(), out);
        break;
    case 605: {
        // A lobby player's record: the account of that id, or none.
        const std::int32_t asked = message.ask_player_info_request().player_id();
        async::LobbyPlayerInfoRequest info;
        if (auto name = m_Names.find(asked); name != m_Names.end()) {
            info.mutable_player()->set_w_w_w_id(asked);
            info.mutable_player()->set_name(name->second);
        }
        out.push_back({connection, MakePacket(std::move(info), packet.id())});
        break;
    }
    case 607: return CreateLobbyGame(connection, session, packet);
    case 610: return JoinLobbyGame(connection, session, packet);
    case 613: return LeaveLobbyGame(connection, session, packet);
    case 615: return StartLobbyGame(connection, session, packet);
    case 501: return Commit(connection, session, packet);
    case 513: return Forfeit(connection, session, packet);
    case 507: return GameOver(connection, session, packet);
    case 524: return Chat(connection, session, packet);
    case 511: {
        const auto& ask = message.whats_new_pussycat_request();
        async::GameStatusReportRequest reports;
        for (const auto& [id, game] : m_Games) {
            // Only started games in which the user has a seat are reported. A game id of 0 asks
            // for all of them, another id for that one; if nothing fits, the answer is an empty
            // report.
            if (game.Status == async::NOT_STARTED || !SeatOf(game, session.WwwId)) continue;
            if (ask.game_id() != 0 && ask.game_id() != id) continue;
            *reports.add_reports() = ReportOf(game);
        }
        out.push_back({connection, MakePacket(std::move(reports), packet.id())});
        break;
    }
    case 502: {
        const auto& multicast = message.multicast_data_request();
        auto game = m_Games.find(multicast.game_id());
        if (game == m_Games.end() || !SeatOf(game->second, session.WwwId)) {
            out.push_back({connection, ErrorAnswer(packet.id(), multicast.game_id(), async::UNKNOWN_GAME, "no game")});
            break;
        }
        async::ClientDataRequest data;
        data.set_game_id(multicast.game_id());
        data.set_data(multicast.data());
        *data.mutable_sender() = PlayerOf(game->second, std::size_t(SeatOf(game->second, session.WwwId) - 1));
        // The sender is answered with the message it sent, under its packet id.
        out.push_back({connection, MakePacket(data, packet.id())});
        // The sender's answer above copies data, and this last use may move it. The push carries
        // no request id, as the recipients did not ask for it.
        const Packet push = MakePacket(std::move(data));
        // Recipients are seat numbers here, unlike in Chat, where they are account ids. Numbers
        // out of range and players who are offline are skipped.
        for (std::int32_t seat : multicast.recipient_ids()) {
            if (seat < 1 || seat > std::int32_t(game->second.Seats.size())) continue;
            if (auto c = ConnectionOf(game->second.Seats[std::size_t(seat - 1)].WwwId)) out.push_back({*c, push});
        }
        break;
    }
    case 546: {
        auto game = m_Games.find(message.get_clocks_request().game_id());
        async::ClocksStatusRequest clocks;
        clocks.set_game_id(message.get_clocks_request().game_id());
        // An unknown game is answered with an empty clock list instead of an error.
        if (game != m_Games.end()) {
            const async::StatusReport report = ReportOf(game->second);  // kept: the loop reads into it
            for (const auto& clock : report.clock()) *clocks.add_clock() = clock;
        }
        out.push_back({connection, MakePacket(std::move(clocks), packet.id())});
        break;
    }
    case 535: {
        const std::int64_t gameId = message.get_chat_history_request().game_id();
        async::ClientChatHistoryRequest history;
        history.set_game_id(gameId);
        const auto* lines = &m_LobbyChat;
        auto game = m_Games.find(gameId);
        // Game id 0 means the lobby's history. For a game, the user must have a seat in it;
        // otherwise the request stays unanswered.
        if (gameId != 0) {
            if (game == m_Games.end() || !SeatOf(game->second, session.WwwId)) break;
            lines = &game->second.Chat;
        }
        for (const auto& [line, timestamp] : *lines) {
            auto* entry = history.add_entry();
            entry->set_from(line.sender().name());
            entry->set_text(line.text());
            entry->set_player_id(line.sender().w_w_w_id());
            entry->set_code(line.code());
            entry->set_timestamp(timestamp);
        }
        out.push_back({connection, MakePacket(std::move(history), packet.id())});
        break;
    }
    case 522: {
        const auto& confirmation = message.game_outcome_confirmation_request();
        auto game = m_Games.find(confirmation.game_id());
        // Only the signed-in user's own seat can be confirmed.
        if (game == m_Games.end() || SeatOf(game->second, session.WwwId) != confirmation.player_id()) break;
        game->second.Confirmed.insert(confirmation.player_id());
        // Confirmed is a set, so a repeated confirmation does not count twice. With two seats the
        // first confirmation leaves the status as it is, and the second ends the game.
        if (game->second.Confirmed.size() >= game->second.Seats.size()) game->second.Status = async::OVER;
        break;
    }
    case 515:
    case 518:
    case 560:
    case 562:
    case 527:
    case 528:
    case 532:
    case 533:
    case 630: return Social(connection, session, packet);
    case 405: return EngageWithFriends(connection, session, packet);
    case 620:
    case 650:
    case 651: return Observe(connection, session, packet);
    case 540: return AnswerInvitation(connection, session, packet);
    case 531: {
        const auto& confirmation = message.game_aborted_confirmation_request();
        auto game = m_Games.find(confirmation.game_id());
        if (game == m_Games.end() || SeatOf(game->second, session.WwwId) != confirmation.player_id()) break;
        game->second.Confirmed.insert(confirmation.player_id());
        // Aborted once every seat that did not abort it confirmed.
        bool everyone = true;
        for (std::size_t i = 0; i < game->second.Seats.size(); ++i) {
            const auto s = static_cast<std::int32_t>(i + 1);
            // If seat 1 of three forfeited, seats 2 and 3 both have to confirm. After seat 2 alone
            // the game is still ABORTING; seat 3 makes it ABORTED.
            if (!game->second.Forfeiters.count(s) && !game->second.Confirmed.count(s)) everyone = false;
        }
        if (game->second.Status == async::ABORTING && everyone) game->second.Status = async::ABORTED;
        break;
    }
    case 534: {
        const auto& switched = message.switched_to_game_request();
        const std::int64_t before = session.LookingAt;
        // Updated before the pushes, which read it. Both games are told: in the one left behind
        // the player turns from in game to present, in the new one the other way round.
        m_Sessions[connection].LookingAt = switched.game_id();
        for (std::int64_t id : {before, switched.game_id()})
            if (auto game = m_Games.find(id); id != 0 && game != m_Games.end()) PresencePush(game->second, out);
        break;
    }
    // Accepted without an answer; without these cases they would get the BAD_REQUEST below.
    case 538:
    case 539: break;
    default:
        out.push_back({connection, ErrorAnswer(packet.id(), 0, async::BAD_REQUEST, "not served by this peer")});
        break;
    }
    return out;
}

std::vector<PeerGameServer::Outgoing> PeerGameServer::CreateLobbyGame(int connection, const Session& session,
                                                                      const Packet& packet)
{
    const auto& create = packet.payload().lobby_create_game_request();
    Game game;
    game.Id = m_NextGameId++;
    game.Configuration = create.configuration();
    game.Password = create.password();
    // The private flag follows from the password and overrides what the client sent in its
    // configuration.
    game.Configuration.set_private_(!game.Password.empty());
    game.Creator = session.WwwId;
    game.CreatedAt =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The creator takes seat 1. The game is then moved into the map, so from there on only stored
    // may be used.
    game.Seats.push_back({session.WwwId, m_Names[session.WwwId]});
    auto& stored = m_Games[game.Id] = std::move(game);
    async::LobbyGameCreatedRequest created;
    *created.mutable_game() = DetailsOf(stored);
    std::vector<Outgoing> out{{connection, MakePacket(std::move(created), packet.id())}};
    ToLobby(GameListPush(), out);
    return out;
}

std::vector<PeerGameServer::Outgoing> PeerGameServer::JoinLobbyGame(int connection, const Session& session,
                                                                    const Packet& packet)
{
    const auto& join = packet.payload().lobby_join_game_request();
    auto deny = [&](async::LobbyJoinDeniedRequest::JoinError cause) {
        async::LobbyJoinDeniedRequest denied;
        denied.set_game_id(join.game_id());
        denied.set_cause(cause);
        return std::vector<Outgoing>{{connection, MakePacket(std::move(denied), packet.id())}};
    };
    auto it = m_Games.find(join.game_id());
    // The order decides which cause a client sees: a player already seated is told so even if the
    // game is full, and a full game is reported before a wrong password.
    if (it == m_Games.end() || it->second.Status != async::NOT_STARTED)
        return deny(async::LobbyJoinDeniedRequest::UNKNOWN_GAME);
    Game& game = it->second;
    if (SeatOf(game, session.WwwId)) return deny(async::LobbyJoinDeniedRequest::PLAYER_DUPLICATE);
    if (std::int32_t(game.Seats.size()) >= game.Configuration.max_players())
        return deny(async::LobbyJoinDeniedRequest::GAME_FULL);
    if (game.Password != join.password()) return deny(async::LobbyJoinDeniedRequest::PASSWORD_MISMATCH);
    game.Seats.push_back({session.WwwId, m_Names[session.WwwId]});
    async::LobbyNewPlayerRequest joined;
    *joined.mutable_game() = DetailsOf(game);
    joined.set_joining_player(session.WwwId);
    std::vector<Outgoing> out{{connection, MakePacket(joined, packet.id())}};
    // The other seats get the same message as the answer, without the packet id; the joining
    // player is left out, since it has its answer.
    ToSeats(game, MakePacket(joined), out, session.WwwId);
    // With room for two, the creator is the first and this join fills the game, so it begins at
    // once. Requester -1 matches no connection, so no GameCreated carries a request id. It must
    // come before the list push, which then leaves the game out.
    if (m_AutoStart && std::int32_t(game.Seats.size()) >= game.Configuration.max_players()) Begin(game, -1, 0, out);
    ToLobby(GameListPush(), out);
    return out;
}

std::vector<PeerGameServer::Outgoing> PeerGameServer::LeaveLobbyGame(int connection, const Session& session,
                                                                     const Packet& packet)
{
    const std::int64_t id = packet.payload().lobby_leave_game_request().game_id();
    auto it = m_Games.find(id);
    const std::int32_t seat = it == m_Games.end() ? 0 : SeatOf(it->second, session.WwwId);
    if (!seat || it->second.Status != async::NOT_STARTED) {
        return {{connection, ErrorAnswer(packet.id(), id, async::UNKNOWN_GAME, "not in that lobby game")}};
    }
    Game& game = it->second;
    async::LobbyPlayerLeftGameRequest left;
    *left.mutable_leaving_player() = PlayerOf(game, std::size_t(seat - 1));
    // The leaver's data is read before this line and the game's details after it. Later seats move
    // up, so seat 3 becomes seat 2, and ToSeats no longer reaches the leaver.
    game.Seats.erase(game.Seats.begin() + (seat - 1));
    *left.mutable_game() = DetailsOf(game);
    std::vector<Outgoing> out{{connection, MakePacket(left, packet.id())}};
    ToSeats(game, MakePacket(left), out);
    // Here game becomes a dangling reference, so it must not be used below. The list push follows,
    // so the empty game is not in it.
    if (game.Seats.empty()) m_Games.erase(it);
    ToLobby(GameListPush(), out);
    return out;
}

std::vector<PeerGameServer::Outgoing> PeerGameServer::StartLobbyGame(int connection, const Session& session,
                                                                     const Packet& packet)
{
    const std::int64_t id = packet.payload().lobby_start_game_request().game_id();
    auto deny = [&](async::LobbyStartGameDeniedRequest::StartError cause) {
        async::LobbyStartGameDeniedRequest denied;
        denied.set_game_id(id);
        denied.set_cause(cause);
        return std::vector<Outgoing>{{connection, MakePacket(std::move(denied), packet.id())}};
    };
    auto it = m_Games.find(id);
    if (it == m_Games.end() || it->second.Status != async::NOT_STARTED)
        return deny(async::LobbyStartGameDeniedRequest::UNKNOWN_GAME);
    Game& game = it->second;
    if (game.Creator != session.WwwId) return deny(async::LobbyStartGameDeniedRequest::ACCESS_DENIED);
    // At least two players are needed whatever the configuration says: a minimum of 0 or 1 counts
    // as 2, while a minimum of 3 stays 3.
    if (std::int32_t(game.Seats.size()) < std::max(2, game.Configuration.min_players()))
        return deny(async::LobbyStartGameDeniedRequest::NOT_ENOUGH_PLAYER);
    std::vector<Outgoing> out;
    Begin(game, connection, packet.id(), out);
    ToLobby(GameListPush(), out);
    return out;
}

// Starts the game and tells the players. Creation goes out before the request to move, so the
// first player's client knows the game by then. The observable list comes last, now with this game
// in it.
void PeerGameServer::Begin(Game& game, int requester, std::int64_t packetId, std::vector<Outgoing>& out) const
{
    game.Status = async::IN_PROGRESS;
    game.TurnStartedMs = NowMs();
    // A first player of 0 or less falls back to seat 1. The order then runs round the table from
    // there: three seats with first player 2 give 2, 3, 1.
    game.Active = std::max(1, game.Configuration.first_player());
    for (std::size_t i = 0; i < game.Seats.size(); ++i)
        game.NextPlayers.push_back(
            static_cast<std::int32_t>((std::size_t(game.Active - 1) + i) % game.Seats.size() + 1));
    for (std::size_t i = 0; i < game.Seats.size(); ++i) {
        auto c = ConnectionOf(game.Seats[i].WwwId);
        if (!c) continue;
        async::GameCreatedRequest created;
        // Each seat needs a message of its own, since it tells the client which player it is. Only
        // the requester's copy carries the packet id and so answers the start request; the others
        // are pushes.
        created.set_local_player_id(static_cast<std::int32_t>(i + 1));
        created.set_invited_by(0);
        *created.mutable_details() = DetailsOf(game);
        out.push_back({*c, MakePacket(std::move(created), *c == requester ? packetId : 0)});
    }
    if (auto c = ConnectionOfSeat(game, game.Active)) out.push_back({*c, ActionRequired(game)});
    ObservableListPush(out);
}

// Takes a move and passes the turn on. All refusals are returned before the game is changed, so a
// refused client can commit again against the same state and turn index.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Commit(int connection, const Session& session,
                                                             const Packet& packet)
{
    const auto& commit = packet.payload().commit_action_request();
    auto it = m_Games.find(commit.game_id());
    if (it == m_Games.end())
        return {{connection, ErrorAnswer(packet.id(), commit.game_id(), async::UNKNOWN_GAME, "no game")}};
    Game& game = it->second;
    const std::int32_t own = SeatOf(game, session.WwwId);
    if (!own) return {{connection, ErrorAnswer(packet.id(), game.Id, async::UNKNOWN_PLAYER, "no seat")}};
    if (game.Status != async::IN_PROGRESS)
        return {{connection, ErrorAnswer(packet.id(), game.Id, async::WRONG_STATE, "not running")}};
    // A client commits as its own seat, or as a robot seat it was asked to play; a seat the robot plays is no
    // longer its player's.
    std::int32_t seat = own;
    // A player id of 0 means the sender's own seat. Once the robot has that seat, its owner can no
    // longer move for it, but may still commit for another robot seat assigned to it.
    if (game.TimedOut.count(own) && (commit.player_id() == 0 || commit.player_id() == own))
        return {{connection, ErrorAnswer(packet.id(), game.Id, async::YOU_RAN_OUT_OF_TIME, "the robot plays this seat",
                                         game.TurnIndex, own)}};
    if (commit.player_id() != 0 && commit.player_id() != own) {
        auto by = game.PlayedBy.find(commit.player_id());
        // Playing another seat takes both: the seat has gone to the robot, and this player was
        // chosen for it by Replace.
        if (!game.TimedOut.count(commit.player_id()) || by == game.PlayedBy.end() || by->second != own)
            return {{connection,
                     ErrorAnswer(packet.id(), game.Id, async::NOT_YOUR_TURN, "not your seat", game.TurnIndex, own)}};
        seat = commit.player_id();
    }
    if (m_RefusedCommits > 0) {
        // The scripted refusal comes before the turn and index checks, so it also uses up a commit
        // that those would have turned down.
        --m_RefusedCommits;
        ++m_CommitsRefused;
        return {{connection, ErrorAnswer(packet.id(), game.Id, m_RefusalCode, "refused", game.TurnIndex, seat)}};
    }
    if (seat != game.Active) {
        return {{connection,
                 ErrorAnswer(packet.id(), game.Id, async::NOT_YOUR_TURN, "not your turn", game.TurnIndex, seat)}};
    }
    // The commit names the turn it was made on. At index 5 a commit with 5 is taken and the game
    // goes to 6; sending it again fails here if the seat is still to move, and as not its turn
    // otherwise.
    if (commit.turn_index() != game.TurnIndex) {
        return {
            {connection, ErrorAnswer(packet.id(), game.Id, async::INDEX_CONFLICT, "turn index", game.TurnIndex, seat)}};
    }
    // Kept for the rewriting hook below, which is given the log from before the move along with
    // the updated game.
    const std::string before = game.Log;
    game.Log = commit.next_state();
    game.Summary = commit.next_summary_data();
    ++game.TurnIndex;
    ++game.Commits;
    game.NextPlayers.assign(commit.next_player_ids().begin(), commit.next_player_ids().end());
    // An empty list of next players leaves the active seat unchanged.
    if (!game.NextPlayers.empty()) game.Active = game.NextPlayers.front();
    game.TurnStartedMs = NowMs();
    std::vector<Outgoing> out;
    async::GameStateUpdatedRequest updated;
    updated.set_game_id(game.Id);
    updated.set_player_id(seat);
    updated.set_turn_index(game.TurnIndex);
    updated.set_state(game.Log);
    // The move stands and the pushes still go out; only the sender's answer is lost. The client
    // can find out by asking for a status report.
    if (m_LostCommitAnswers > 0) {
        --m_LostCommitAnswers;
    } else if (m_AnswerWithState) {
        // As the answer it names the turn the commit answered.
        async::GameStateUpdatedRequest answer = updated;
        answer.set_turn_index(commit.turn_index());
        out.push_back({connection, MakePacket(std::move(answer), packet.id())});
    } else {
        // This answer names the new turn: for a commit on turn 5 it says 6, where the state answer
        // above says 5.
        async::ActionCommitedRequest committed;
        committed.set_game_id(game.Id);
        committed.set_turn_index(game.TurnIndex);
        out.push_back({connection, MakePacket(std::move(committed), packet.id())});
    }
    // The state pushed to the other seats is the game's own, unless a fault rewrites it; the server's copy stays.
    std::string pushed = game.Log;
    if (m_RewritePushedLog)
        if (std::string rewritten = m_RewritePushedLog(game, seat, before); !rewritten.empty()) pushed = rewritten;
    // Seats get the state that may have been rewritten, while observers below get the true log.
    // The committing account is left out even when it moved for a robot seat, as it has its own
    // answer.
    async::GameStateUpdatedRequest toSeats = updated;
    toSeats.set_state(pushed);
    ToSeats(game, MakePacket(std::move(toSeats)), out, session.WwwId);
    ToObservers(game, MakePacket(std::move(updated)), out);
    // If the same seat is to move again, no request is sent. Otherwise it goes to whoever plays
    // the next seat, which may be the sender's own link when that is a robot seat it was given.
    if (game.Active != seat) {
        if (auto c = ConnectionOfSeat(game, game.Active)) out.push_back({*c, ActionRequired(game, &pushed)});
    }
    return out;
}

// Gives up the sender's seat. The answer and the notice to the other seats go out in any state of
// the game, but only the first forfeit in a running game has further consequences.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Forfeit(int connection, const Session& session,
                                                              const Packet& packet)
{
    const std::int64_t id = packet.payload().game_forfeit_request().game_id();
    auto it = m_Games.find(id);
    const std::int32_t seat = it == m_Games.end() ? 0 : SeatOf(it->second, session.WwwId);
    if (!seat) return {{connection, ErrorAnswer(packet.id(), id, async::UNKNOWN_GAME, "no game")}};
    Game& game = it->second;
    // Tested before the seat is added to the forfeiters; afterwards it would always be false. A
    // repeated forfeit therefore neither aborts the game nor replaces the seat again.
    const bool running = game.Status == async::IN_PROGRESS && !game.Forfeiters.count(seat);
    game.Forfeiters.insert(seat);
    // Fewer than two players left: the game is aborted; otherwise the robot plays the seat on.
    int left = 0;
    for (std::size_t i = 0; i < game.Seats.size(); ++i) {
        const auto s = static_cast<std::int32_t>(i + 1);
        if (!game.Forfeiters.count(s) && !game.TimedOut.count(s)) ++left;
    }
    // Robot seats do not count as players. With two seats a forfeit leaves 1 and aborts the game;
    // with three and no robot it leaves 2, and Replace hands over the seat.
    const bool aborted = running && left < 2;
    async::GameForfeitedRequest forfeited;
    forfeited.set_game_id(id);
    forfeited.set_player_id(seat);
    forfeited.set_aborted(aborted);
    std::vector<Outgoing> out{{connection, MakePacket(forfeited, packet.id())}};
    ToSeats(game, MakePacket(forfeited), out, session.WwwId);
    if (aborted) {
        // The game stays in this state until the remaining seats have confirmed; request 531 then
        // sets it to ABORTED.
        game.Status = async::ABORTING;
        async::GameAbortedRequest abort;
        abort.set_game_id(id);
        abort.add_aborting_player_ids(seat);
        ToSeats(game, MakePacket(std::move(abort)), out, session.WwwId);
    } else if (running) {
        Replace(game, seat, async::PlayerTimeoutRequest::FORFEIT, out);
    }
    return out;
}

// Several clients may report the end of the same game. The first scores received are kept, and the
// status changes once, but each report is answered and the outcome is pushed to the other seats.
std::vector<PeerGameServer::Outgoing> PeerGameServer::GameOver(int connection, const Session& session,
                                                               const Packet& packet)
{
    const auto& over = packet.payload().game_over_request();
    auto it = m_Games.find(over.game_id());
    if (it == m_Games.end() || !SeatOf(it->second, session.WwwId)) {
        return {{connection, ErrorAnswer(packet.id(), over.game_id(), async::UNKNOWN_GAME, "no game")}};
    }
    Game& game = it->second;
    std::vector<Outgoing> out;
    if (game.FinalScores.empty()) game.FinalScores.assign(over.finalscores().begin(), over.finalscores().end());
    if (game.Status == async::IN_PROGRESS) {
        game.Status = async::OUTCOME;
        // The game has just left the running ones, so subscribers get a list without it.
        ObservableListPush(out);
    }
    async::GameOutcomeRequest outcome;
    outcome.set_game_id(game.Id);
    out.push_back({connection, MakePacket(outcome, packet.id())});
    ToSeats(game, MakePacket(outcome), out, session.WwwId);
    return out;
}

// Game id 0 is the lobby. For a game the sender must have a seat, and this is checked first, so it
// holds for whispers too. The sender gets its line back as a push, not as an answer to its packet
// id.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Chat(int connection, const Session& session, const Packet& packet)
{
    const auto& chat = packet.payload().multicast_chat_request();
    async::ClientChatRequest line;
    line.set_game_id(chat.game_id());
    line.set_text(chat.text());
    line.set_code(chat.code());
    *line.mutable_sender() = AccountPlayer(session.WwwId);
    for (std::int32_t id : chat.recipient_ids()) line.add_recipient_ids(id);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::vector<Outgoing> out;
    const Packet push = MakePacket(line);
    Game* game = nullptr;
    if (chat.game_id() != 0) {
        auto it = m_Games.find(chat.game_id());
        if (it == m_Games.end() || !SeatOf(it->second, session.WwwId)) {
            return {{connection, ErrorAnswer(packet.id(), chat.game_id(), async::UNKNOWN_GAME, "no game")}};
        }
        game = &it->second;
    }
    if (chat.recipient_ids_size() > 0) {
        // A whisper goes to its recipients and back to its sender only, and stays out of the history.
        out.push_back({connection, push});
        for (std::int32_t id : chat.recipient_ids())
            if (auto c = ConnectionOf(id); c && *c != connection) out.push_back({*c, push});
        return out;
    }
    if (!game) {
        // The time is kept only for the history; the pushed line does not contain it.
        m_LobbyChat.push_back({line, now});
        ToLobby(push, out);
        return out;
    }
    game->Chat.push_back({line, now});
    // No account is excepted, so the sender's own line comes back with everyone else's.
    ToSeats(*game, push, out);
    return out;
}

}  // namespace SolwendTest
