/*
 * Keeps the seats of a table, whose turn it is and which user may act for that turn. Players sit
 * by position and each owns the agent that plays it; the game state beside them holds the order of
 * play. A local id means the seat position on an offline table and the server's player id on an
 * online one, so lookups branch on IsOnline. Status reports fill the table through LoadGame and
 * later refresh the replaced players. Changes to the current player go through
 * SetCurrentPlayerLocalId, which also recomputes who is allowed to play.
 */
#include "flow/GameInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/OnlineSynchronizationService.h"

namespace Fennick::CorvaneModule {

namespace {
// A plain pointer that is not owned here; it is null until SetInstance is called, so users of
// Instance() test it.
IServerConnectionHandler* s_Handler = nullptr;

// Points into the record the handler holds, so callers use it at once and do not keep it. Null
// when there is no handler or no connected player.
const quillory::Player* ConnectedRecord()
{
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    if (!handler || !handler->ConnectedPlayer()) return nullptr;
    return &*handler->ConnectedPlayer();
}

}  // namespace

IServerConnectionHandler* IServerConnectionHandler::Instance() { return s_Handler; }
void IServerConnectionHandler::SetInstance(IServerConnectionHandler* handler) { s_Handler = handler; }

// Player ------------------------------------------------------------------------------------------------------

Player::Player(std::optional<quillory::Player> record, EPresence presence, std::string name)
    : m_VyqPlayer(std::move(record)), m_Name(std::move(name))
{
    // An unknown presence leaves the member's default value standing and raises nothing.
    if (presence != EPresence::unknown) {
        m_Presence = presence;
        OnPresenceChanged.Raise();
    }
}

Player::~Player() = default;

// The previous agent is destroyed here, so pointers to it must not be kept. An AI agent puts the
// player in the game at once, since no connection will report its presence; a null agent fails the
// cast and leaves the presence as it was.
void Player::SetAgent(std::unique_ptr<BaseAgent> agent)
{
    m_Agent = std::move(agent);
    if (dynamic_cast<AiAgent*>(m_Agent.get()) != nullptr && m_Presence != EPresence::inGame) {
        m_Presence = EPresence::inGame;
        OnPresenceChanged.Raise();
    }
}

void Player::SetPresence(EPresence presence)
{
    if (presence == m_Presence) return;
    m_Presence = presence;
    OnPresenceChanged.Raise();
}

// The server record wins whenever there is one, even if it carries no name, in which case the
// result is empty. The name given at construction shows only while the seat has no record.
std::string Player::Name() const
{
    if (m_VyqPlayer) return m_VyqPlayer->name.value_or("");
    return m_Name;
}

// Decides whether this seat belongs to the user of this device. A player without a table counts as
// the user, and so does every seat of a purely local table, which is what pass-and-play needs.
// Online, the account ids are compared.
bool Player::IsMe() const
{
    if (!m_Table) return true;
    if (!m_Table->IsOnline) {
        // A table the game server plays runs its flow as a local one on every client, each seat in turn; the seat
        // of this device is the one the connection holds for the table.
        IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
        const GameInfo* served = handler ? handler->GameInfo() : nullptr;
        // m_Table is not null here, so a match also proves that the handler exists. A local id of
        // 0 or less means the seat is not known yet, and the table is then treated as local.
        if (served == m_Table && handler->MyLocalId() > 0)
            return m_Table->GetLocalIDWithPlayer(this) == handler->MyLocalId();
        return true;
    }
    const quillory::Player* me = ConnectedRecord();
    return m_VyqPlayer && me && m_VyqPlayer->w_w_w_id == me->w_w_w_id;
}

void Player::UpdateClock() { UpdateClock(engine::Time::GetUnscaledDeltaTime()); }

void Player::UpdateClock(float unscaledDeltaSeconds)
{
    if (!Clock) return;
    // The clock counts in milliseconds and each step is rounded to a whole one: a frame of 0.0166
    // s takes off 17. The result stops at 0 and never turns negative.
    const auto elapsed = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(unscaledDeltaSeconds) * 1000.0));
    Clock->remaining = std::max<std::int64_t>(0, Clock->remaining - elapsed);
}

// Splits the time into units, drops the leading zero ones and prints the highest that remain. For
// 93,784,000 ms, which is 1 day, 2 hours, 3 minutes and 4 seconds, DayHourMinSecThreeHighest gives
// "01D:02H:03M", WeekDayHourSecTwoHighest gives "01D02H" and DayHourMinSecHighest gives "1D". No
// clock gives an empty string.
std::string Player::GetClockString(const std::optional<GameClock>& clock, EClockStringType type)
{
    if (!clock) return "";
    // Part seconds are cut off, so 59,999 ms counts as 59 seconds.
    const std::int64_t totalSeconds = std::max<std::int64_t>(0, clock->remaining) / 1000;
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = (totalSeconds / 3600) % 24;
    const std::int64_t minutes = (totalSeconds / 60) % 60;
    const std::int64_t seconds = totalSeconds % 60;

    struct Part {
        std::int64_t Value;
        char Unit;
    };
    std::vector<Part> parts;
    const bool withWeeks =
        type == EClockStringType::WeekDayHourMinSecThreeHighest || type == EClockStringType::WeekDayHourSecTwoHighest;
    if (withWeeks) {
        parts = {{days / 7, 'W'}, {days % 7, 'D'}, {hours, 'H'}, {minutes, 'M'}, {seconds, 'S'}};
    } else if (type == EClockStringType::HourMinSec) {
        parts = {{hours, 'H'}, {minutes, 'M'}, {seconds, 'S'}};
    } else {
        parts = {{days, 'D'}, {hours, 'H'}, {minutes, 'M'}, {seconds, 'S'}};
    }
    // The last unit is kept even when it is zero, so an expired clock shows "00S" and shown is
    // never empty, which the call of front() below relies on.
    std::size_t first = 0;
    while (first + 1 < parts.size() && parts[first].Value == 0) ++first;
    std::vector<Part> shown(parts.begin() + static_cast<std::ptrdiff_t>(first), parts.end());

    // Pads to at least two digits but does not cut longer values: 120 days stay "120D".
    auto twoDigits = [](const Part& p) { return Orvo::Format("{0:D2}", p.Value) + p.Unit; };
    std::string text;
    switch (type) {
    case EClockStringType::WeekDayHourMinSecThreeHighest:
    case EClockStringType::DayHourMinSecThreeHighest:
        for (std::size_t i = 0; i < shown.size() && i < 3; ++i) {
            if (i > 0) text += ":";
            text += twoDigits(shown[i]);
        }
        break;
    case EClockStringType::WeekDayHourSecTwoHighest:
        for (std::size_t i = 0; i < shown.size() && i < 2; ++i) text += twoDigits(shown[i]);
        break;
    case EClockStringType::HourMinSec:
        for (const Part& p : shown) text += twoDigits(p) + " ";
        break;
    case EClockStringType::DayHourMinSecHighest: text = std::to_string(shown.front().Value) + shown.front().Unit; break;
    }
    return text;
}

// GameInfo ----------------------------------------------------------------------------------------------------

GameInfo::GameInfo() : GameState(std::make_unique<::GameState>()) {}

// The pointers are borrowed from the table and end with a removal, a replacement of the seat or a
// Reset.
std::vector<Player*> GameInfo::Players() const
{
    std::vector<Player*> list;
    list.reserve(_Players.size());
    for (const auto& [position, player] : _Players) list.push_back(player.get());
    return list;
}

// The allowed user is recomputed even when the id stays the same, because the set of replaced
// players may have changed meanwhile. It is done before the event, so listeners see both values up
// to date; they receive null when no seat has the id.
void GameInfo::SetCurrentPlayerLocalId(int id)
{
    const int previous = m_CurrentPlayerLocalId;
    m_CurrentPlayerLocalId = id;
    UpdateUserAllowedToPlay();
    if (id != previous) OnCurrentPlayerChanged.Raise(GetPlayerWithLocalId(id));
}

void GameInfo::Reset()
{
    IsRanked = false;
    ReloadingGame = false;
    IsOnline = false;
    IsServerGame = false;
    _Players.clear();
    m_PlayersToReplace.clear();
    m_ResumingSynchronousPlayers.clear();
    GameID = 0;
    m_GameConfiguration.reset();
    GameState = CreateGameState();
    SetCurrentPlayerLocalId(FORBIDDEN_PLAYER_ID);
}

void GameInfo::PopulateDataOnStatusReport(const StatusReport& report)
{
    std::string ids;
    for (int id : report.nextPlayerIds) ids += std::to_string(id) + " ";
    Orvo::Log::DebugLazy([&] { return "PopulateDataOnStatusReport : " + ids; });
    SetNextPlayers(report.nextPlayerIds);
}

Player* GameInfo::CreatePlayer(std::optional<quillory::Player> record, EAgentType agentType, EPresence presence,
                               std::string name)
{
    // On a full table the free position is -1, which AddPlayer refuses, so the result is null.
    return CreatePlayer(std::move(record), GetNextFreePlayerPos(), agentType, presence, std::move(name));
}

Player* GameInfo::CreatePlayer(std::optional<quillory::Player> record, int position, EAgentType agentType,
                               EPresence presence, std::string name)
{
    return AddPlayer(NewPlayer(std::move(record), presence, std::move(name)), position, agentType);
}

Player* GameInfo::CreateAIPlayer(std::optional<quillory::Player> record, int position, ::EAILevel aiLevel,
                                 EPresence presence, std::string name)
{
    Player* player = AddPlayer(NewPlayer(std::move(record), presence, std::move(name)), position, EAgentType::AI);
    // The player is null when the position was refused, so there may be no agent to set a level
    // on.
    if (player) SetAILevelOnAgent(player->Agent(), aiLevel);
    return player;
}

Player* GameInfo::AddPlayer(std::unique_ptr<Player> player, EAgentType agentType)
{
    return AddPlayer(std::move(player), GetNextFreePlayerPos(), agentType);
}

// Takes ownership in every case: a refused player is destroyed on return. A position that is
// already taken is overwritten and its former player destroyed, so callers wanting a free seat ask
// GetNextFreePlayerPos first.
Player* GameInfo::AddPlayer(std::unique_ptr<Player> player, int position, EAgentType agentType)
{
    if (!player) return nullptr;
    if (position < 1 || position > m_MaxPlayerCount) {
        Orvo::Log::Error(
            Orvo::Format("No seat at position {0}: a table holds at most {1} players.", position, m_MaxPlayerCount),
            Orvo::GameLogTags::GameWorkflow);
        return nullptr;
    }
    // Set before the agent is made, so that the agent's constructor can already reach the table
    // through its player.
    player->m_Table = this;
    player->SetAgent(CreateAgent(player.get(), agentType));
    Player* raw = player.get();
    _Players[position] = std::move(player);
    return raw;
}

std::unique_ptr<BaseAgent> GameInfo::CreateAgent(Player* player, EAgentType agentType)
{
    switch (agentType) {
    case EAgentType::Human: return std::make_unique<HumanAgent>(player);
    case EAgentType::AI: return std::make_unique<AiAgent>(player);
    // Other agent types leave the seat without an agent, so code that reads Agent() has to allow
    // for null.
    default: return nullptr;
    }
}

std::unique_ptr<Player> GameInfo::NewPlayer(std::optional<quillory::Player> record, EPresence presence,
                                            std::string name)
{
    return std::make_unique<Player>(std::move(record), presence, std::move(name));
}

void GameInfo::RemovePlayer(int position) { _Players.erase(position); }

void GameInfo::RemovePlayer(const quillory::Player& record)
{
    const int position = GetPlayerPosWithWwwId(record.w_w_w_id);
    if (position != -1) _Players.erase(position);
}

// Works through the server record, so a player who has none is left in the seat; such seats are
// removed by position.
void GameInfo::RemovePlayer(const Player* player)
{
    if (player && player->VyqPlayer()) RemovePlayer(*player->VyqPlayer());
}

// Without an override there are no settings to encode, and the configuration record then carries
// an empty string.
std::optional<std::string> GameInfo::GetGameInfoByteData() const { return std::nullopt; }

std::unique_ptr<::GameState> GameInfo::CreateGameState() { return std::make_unique<::GameState>(); }

// Online, the id is matched against the server records and seats without a record are passed over;
// offline, it is simply the position.
Player* GameInfo::GetPlayerWithLocalId(int id) const
{
    if (IsOnline) {
        for (const auto& [position, player] : _Players) {
            if (player->VyqPlayer() && player->VyqPlayer()->id == id) return player.get();
        }
        return nullptr;
    }
    auto it = _Players.find(id);
    return it == _Players.end() ? nullptr : it->second.get();
}

// The inverse of GetPlayerWithLocalId. It compares addresses, so a copy of a player is not found;
// -1 stands for a stranger or, online, for a seat without a record.
int GameInfo::GetLocalIDWithPlayer(const Player* player) const
{
    for (const auto& [position, seat] : _Players) {
        if (seat.get() != player) continue;
        if (IsOnline) return seat->VyqPlayer() ? seat->VyqPlayer()->id : -1;
        return position;
    }
    return -1;
}

// Offline, the user is whoever has the turn, so the answer moves from seat to seat as the game
// goes on.
int GameInfo::GetMyPlayerLocalId() const
{
    if (!IsOnline) return CurrentPlayerLocalId();
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    return handler ? handler->MyLocalId() : -1;
}

Player* GameInfo::GetMyPlayer() const
{
    const quillory::Player* me = ConnectedRecord();
    return me ? GetPlayerWithWwwId(me->w_w_w_id) : nullptr;
}

Player* GameInfo::GetPlayerWithWwwId(int wwwId) const { return GetPlayerWithWwwId(Players(), wwwId); }

Player* GameInfo::GetPlayerWithWwwId(const std::vector<Player*>& players, int wwwId)
{
    for (Player* player : players) {
        if (player && player->VyqPlayer() && player->VyqPlayer()->w_w_w_id == wwwId) return player;
    }
    return nullptr;
}

int GameInfo::GetPlayerPosWithWwwId(int wwwId) const
{
    for (const auto& [position, player] : _Players) {
        if (player->VyqPlayer() && player->VyqPlayer()->w_w_w_id == wwwId) return position;
    }
    return -1;
}

// Finds the lowest gap, not the end of the table: with seats 1, 2 and 4 taken it returns 3.
int GameInfo::GetNextFreePlayerPos() const
{
    for (int position = 1; position <= m_MaxPlayerCount; ++position) {
        if (_Players.find(position) == _Players.end()) return position;
    }
    return -1;
}

// Reads the first entry of the next players, which is the first player of the game only as long as
// that list still holds the starting order.
int GameInfo::GetFirstPlayerLocalId() const
{
    const auto& base = GameState ? GameState->Base() : nullptr;
    if (!base || !base->NextPlayers || base->NextPlayers->empty()) return FORBIDDEN_PLAYER_ID;
    return base->NextPlayers->front();
}

bool GameInfo::IsPlayerAgentType(int position, const std::type_info& type) const
{
    auto it = _Players.find(position);
    if (it == _Players.end() || it->second->Agent() == nullptr) return false;
    const BaseAgent& agent = *it->second->Agent();
    // Compares the exact type, so an agent class derived from the given one does not match, unlike
    // with a dynamic_cast.
    return typeid(agent) == type;
}

void GameInfo::SetGameInfo(std::optional<GameConfiguration> configuration, std::int64_t gameId)
{
    m_GameConfiguration = std::move(configuration);
    GameID = gameId;
}

// An empty list is stored too, but then the current player stays as it was. The base is created
// when missing, so this works on a fresh state; GameState itself must exist.
void GameInfo::SetNextPlayers(const std::vector<int>& ids)
{
    auto base = GameState->Base();
    if (!base) {
        base = std::make_shared<GameStateBase>();
        GameState->SetBase(base);
    }
    base->NextPlayers = std::vector<std::int32_t>(ids.begin(), ids.end());
    Orvo::Log::Info("Setting next players.", Orvo::GameLogTags::GameWorkflow);
    if (!ids.empty()) SetCurrentPlayerLocalId(ids.front());
}

// Online session ----------------------------------------------------------------------------------------------

void GameInfo::LoadGame(const StatusReport& report, IServerConnectionHandler& /*handler*/)
{
    // Clears the old seats and state first, so nothing of an earlier game mixes with the report.
    // Data that does not decode is logged and the load goes on with the fresh state.
    Reset();
    if (!report.data.empty()) {
        std::string error;
        auto base = CorvaneNetSerializer::DeserializeGameStateBase(report.data, &error);
        if (base) {
            GameState->SetBase(std::move(base));
        } else {
            Orvo::Log::Error("LoadGame: the game's event log does not decode: " + error,
                             Orvo::GameLogTags::GameWorkflow);
        }
    }
    if (!report.summaryData.empty()) {
        SolwendProto::StateSummary summary;
        if (summary.ParseFromString(report.summaryData)) {
            GameState->StateSummary = summary;
        } else {
            Orvo::Log::Error("LoadGame: the game's summary does not decode.", Orvo::GameLogTags::GameWorkflow);
        }
    }
    for (const quillory::Player& record : report.players) {
        // Account ids below 1 mark robots: they get an AI agent and are in the game at once, while
        // people start as absent until their presence is reported.
        const bool robot = record.w_w_w_id < 1;
        CreatePlayer(record, robot ? EAgentType::AI : EAgentType::Human, robot ? EPresence::inGame : EPresence::absent,
                     "");
    }
    // Done after the seats exist, because the change of current player looks up the seat to hand
    // to its listeners.
    SetNextPlayers(report.nextPlayerIds);
}

void GameInfo::OnPlayerOnlineJoin(const std::optional<quillory::Player>& record)
{
    // The newcomer takes the first human seat found without a record, such as one left earlier,
    // and otherwise gets a new seat. Without a record there is nothing to place in an existing
    // seat, so a new one is made.
    if (record) {
        for (const auto& [position, player] : _Players) {
            if (!player->VyqPlayer() && dynamic_cast<HumanAgent*>(player->Agent()) != nullptr) {
                player->SetVyqPlayer(record);
                return;
            }
        }
    }
    CreatePlayer(record, EAgentType::Human, EPresence::absent, "");
}

// The seat and its agent stay and only the record goes, so that a later join can fill it. When the
// last record is gone the whole table is reset.
void GameInfo::OnPlayerOnlineLeave(const quillory::Player& record)
{
    if (Player* player = GetPlayerWithWwwId(record.w_w_w_id)) player->SetVyqPlayer(std::nullopt);
    if (IsGameEmpty()) Reset();
}

// Empty means that no seat has a server record; seated players without one do not count.
bool GameInfo::IsGameEmpty() const
{
    for (const auto& [position, player] : _Players) {
        if (player->VyqPlayer()) return false;
    }
    return true;
}

bool GameInfo::IsAsynchronousGame() const
{
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    if (!handler) return false;
    auto configuration = handler->CurrentGameConfiguration();
    return configuration && configuration->gameMode == EGameMode::Asynchronous;
}

void GameInfo::UpdateCurrentPlayerClock()
{
    if (Player* player = CurrentPlayer()) player->UpdateClock();
}

// Who may act -------------------------------------------------------------------------------------------------

void GameInfo::UpdateUserAllowedToPlay()
{
    if (IsOnline && IsPlayerReplaced(CurrentPlayerLocalId())) {
        UserAllowedToPlayLocalID = GetOnlineProxyForCurrentPlayer();
    } else {
        UserAllowedToPlayLocalID = CurrentPlayerLocalId();
    }
    Orvo::Log::InfoLazy(
        [&] {
            return Orvo::Format(
                "The player allowed to play has changed: CurrentPlayerLocalId: {0} "
                "UserAllowedToPlayLocalID: {1}",
                CurrentPlayerLocalId(), UserAllowedToPlayLocalID);
        },
        Orvo::GameLogTags::GameWorkflow);
}

int GameInfo::GetOnlineProxyForCurrentPlayer() const
{
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    if (handler) {
        for (const StatusReport& report : handler->StartedGamesList()) {
            if (report.gameId == GameID) return report.activePlayer;
        }
    }
    Orvo::Log::Error("GetOnlineProxyForCurrentPlayer: this game is not in the started games list.",
                     Orvo::GameLogTags::GameWorkflow);
    return FORBIDDEN_PLAYER_ID;
}

bool GameInfo::NeedsCommit() const
{
    GameManager* manager = GameManager::Instance();
    QV_Game* game = manager ? manager->Game() : nullptr;
    OnlineSynchronizationService* sync = game ? game->GetOnlineSynchronization() : nullptr;
    // A commit owed for the opponent counts as well as one's own. Without a manager, a game or a
    // synchronization service the answer is false.
    return sync && (sync->needCommit || sync->needCommitForOpponent);
}

// Passes when the user is the one allowed, or when the allowed player is itself replaced. Offline
// that is enough; online there must also be something to commit, so holding the turn alone does
// not suffice.
bool GameInfo::AmIAllowedToPlay() const
{
    const int mine = GetMyPlayerLocalId();
    const int allowed = UserAllowedToPlayLocalID;
    if (mine != allowed && !IsPlayerReplaced(allowed)) return false;
    if (!IsOnline) return true;
    return NeedsCommit();
}

void GameInfo::ReplacePlayerByAI(int id)
{
    m_PlayersToReplace.insert(id);
    if (id == UserAllowedToPlayLocalID) {
        // Here the one being replaced was acting for the current player. If the current player was
        // only marked as resuming, that mark and its replacement are dropped first, so that the
        // recomputation can give the turn back to them.
        if (id != CurrentPlayerLocalId()) RemoveResumingSynchronousPlayer(CurrentPlayerLocalId());
        UpdateUserAllowedToPlay();
    }
}

void GameInfo::OnPlayerReplaced(int id, bool becomesRobot)
{
    if (becomesRobot) {
        ReplacePlayerByAI(id);
        return;
    }
    // A player who returns during their own turn is marked as resuming, so the turn in progress is
    // not handed straight back. The erase has to follow, because AddResumingSynchronousPlayer puts
    // the id among the replaced players again.
    if (id == CurrentPlayerLocalId()) AddResumingSynchronousPlayer(id);
    m_PlayersToReplace.erase(id);
}

void GameInfo::AddResumingSynchronousPlayer(int id)
{
    ReplacePlayerByAI(id);
    m_ResumingSynchronousPlayers.insert(id);
}

void GameInfo::RemoveResumingSynchronousPlayer(int id)
{
    // An id that is not resuming is left alone, so a player replaced for another reason, such as a
    // forfeit, stays replaced.
    if (!IsPlayerResumingSynchronousGame(id)) return;
    m_ResumingSynchronousPlayers.erase(id);
    m_PlayersToReplace.erase(id);
}

void GameInfo::ClearResumingSynchronousPlayers()
{
    // Each call erases from the set being read, so the loop takes the first element afresh every
    // time instead of iterating.
    while (!m_ResumingSynchronousPlayers.empty())
        RemoveResumingSynchronousPlayer(*m_ResumingSynchronousPlayers.begin());
}

// Rebuilds the replaced players from the report instead of adding to them, so those the server no
// longer lists drop out. The resuming set is kept.
void GameInfo::RefreshReplacedPlayers(const StatusReport& report)
{
    m_PlayersToReplace.clear();
    SetCurrentPlayerLocalId(report.turnId);
    m_PlayersToReplace.insert(report.forfeiters.begin(), report.forfeiters.end());
    m_PlayersToReplace.insert(report.timedOutPlayers.begin(), report.timedOutPlayers.end());
    // Having left the table counts as being replaced only in a synchronous game; in other modes a
    // player may be away between turns.
    if (report.configuration && report.configuration->gameMode == EGameMode::Synchronous) {
        m_PlayersToReplace.insert(report.leftPlayers.begin(), report.leftPlayers.end());
        const int mine = GetMyPlayerLocalId();
        // The rebuild above dropped the mark of a local player who is still resuming on their own
        // turn, so it is put back.
        if (mine == CurrentPlayerLocalId() && IsPlayerResumingSynchronousGame(mine)) ReplacePlayerByAI(mine);
    }
    // SetCurrentPlayerLocalId ran while the set was still empty, so the allowed user has to be
    // worked out again from the full set.
    UpdateUserAllowedToPlay();
}

}  // namespace Fennick::CorvaneModule
