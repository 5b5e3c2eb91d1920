// The table of one game session: the seats, the current player, who may act on this device, the stored event
// log, and the online bookkeeping of seats that left or came back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "flow/BaseAgent.h"
#include "flow/OnlineRecords.h"
#include "model/GameState.h"
#include "model/QV_RulesTypes.h"
#include "model/ServerPlayerRecords.h"

namespace Fennick::CorvaneModule {

enum class EPresence : std::int32_t { unknown = 0, absent = 1, present = 2, inGame = 3 };

enum class EClockStringType : std::int32_t {
    WeekDayHourMinSecThreeHighest = 0,
    DayHourMinSecThreeHighest = 1,
    WeekDayHourSecTwoHighest = 2,
    HourMinSec = 3,
    DayHourMinSecHighest = 4,
};

// One seat of the table.
class GameInfo;

class Player {
public:
    Player(std::optional<quillory::Player> record, EPresence presence, std::string name);
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    engine::Event<> OnPresenceChanged;
    std::optional<GameClock> Clock;

    BaseAgent* Agent() const { return m_Agent.get(); }
    // The seat owns its agent. An AI agent puts the seat in game.
    void SetAgent(std::unique_ptr<BaseAgent> agent);
    const std::optional<quillory::Player>& VyqPlayer() const { return m_VyqPlayer; }
    void SetVyqPlayer(std::optional<quillory::Player> record) { m_VyqPlayer = std::move(record); }
    EPresence Presence() const { return m_Presence; }
    void SetPresence(EPresence presence);
    // The server record's name when there is one, else the local name.
    std::string Name() const;
    void SetName(std::string name) { m_Name = std::move(name); }
    void ChangeName(std::string name) { m_Name = std::move(name); }
    // Offline always; online (and at a table the game server plays) when the seat is the connected user's.
    bool IsMe() const;
    // Counts the clock down by the frame's unscaled duration.
    void UpdateClock();
    void UpdateClock(float unscaledDeltaSeconds);
    std::string GetClockString(EClockStringType type) const { return GetClockString(Clock, type); }
    static std::string GetClockString(const std::optional<GameClock>& clock, EClockStringType type);
    // The table the seat sits at; none before it is seated.
    GameInfo* Table() const { return m_Table; }

private:
    friend class GameInfo;
    GameInfo* m_Table = nullptr;
    std::unique_ptr<BaseAgent> m_Agent;
    std::optional<quillory::Player> m_VyqPlayer;
    EPresence m_Presence = EPresence::unknown;
    std::string m_Name;
};

class GameInfo {
public:
    static constexpr int FORBIDDEN_PLAYER_ID = -1;
    static constexpr int m_terraformRatingToReach = 63;

    GameInfo();
    virtual ~GameInfo() = default;
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;
    // Expires when the table is destroyed: one that keeps the table without owning it watches this.
    std::weak_ptr<const void> Lifetime() const { return m_Alive; }

    engine::Event<Player*> OnCurrentPlayerChanged;
    // Position (from 1) to seat.
    std::map<int, std::unique_ptr<Player>> _Players;
    int m_MaxPlayerCount = 5;
    std::int64_t GameID = 0;
    std::optional<Fennick::CorvaneModule::GameConfiguration> m_GameConfiguration;
    std::shared_ptr<::GameState> GameState;
    bool ReloadingGame = false;
    bool IsOnline = false;
    // The game server holds this game: an online table, whose moves go through the server. Its flow may still play
    // every seat in order here (IsOnline off), the server's log bringing the other seats' decisions.
    bool IsServerGame = false;
    bool IsRanked = false;
    std::set<int> m_PlayersToReplace;
    std::set<int> m_ResumingSynchronousPlayers;
    int UserAllowedToPlayLocalID = FORBIDDEN_PLAYER_ID;

    // The seats in position order.
    std::vector<Player*> Players() const;

    virtual int CurrentPlayerLocalId() const { return m_CurrentPlayerLocalId; }
    virtual void SetCurrentPlayerLocalId(int id);
    virtual void Reset();
    virtual void PopulateDataOnStatusReport(const StatusReport& report);
    Player* CreatePlayer(std::optional<quillory::Player> record, EAgentType agentType, EPresence presence,
                         std::string name);
    // None when the position is outside 1 to the table's size.
    virtual Player* CreatePlayer(std::optional<quillory::Player> record, int position, EAgentType agentType,
                                 EPresence presence, std::string name);
    virtual Player* CreateAIPlayer(std::optional<quillory::Player> record, int position, ::EAILevel aiLevel,
                                   EPresence presence, std::string name);
    Player* AddPlayer(std::unique_ptr<Player> player, EAgentType agentType);
    // Replaces any seat at the position; a position outside 1 to the table's size is refused (none, logged).
    virtual Player* AddPlayer(std::unique_ptr<Player> player, int position, EAgentType agentType);
    void RemovePlayer(int position);
    void RemovePlayer(const quillory::Player& record);
    void RemovePlayer(const Player* player);
    virtual std::optional<std::string> GetGameInfoByteData() const;
    virtual std::unique_ptr<::GameState> CreateGameState();

    Player* CurrentPlayer() const { return GetPlayerWithLocalId(CurrentPlayerLocalId()); }
    Player* GetPlayerWithLocalId(int id) const;
    int GetLocalIDWithPlayer(const Player* player) const;
    int GetMyPlayerLocalId() const;
    Player* GetMyPlayer() const;
    Player* GetPlayerWithWwwId(int wwwId) const;
    static Player* GetPlayerWithWwwId(const std::vector<Player*>& players, int wwwId);
    int GetPlayerPosWithWwwId(int wwwId) const;
    int GetPlayerCount() const { return static_cast<int>(_Players.size()); }
    int GetMaxPlayer() const { return m_MaxPlayerCount; }
    int GetNextFreePlayerPos() const;
    int GetFirstPlayerLocalId() const;
    template <typename T>
    bool IsPlayerAgentType(int position) const
    {
        auto it = _Players.find(position);
        return it != _Players.end() && dynamic_cast<const T*>(it->second->Agent()) != nullptr;
    }
    bool IsPlayerAgentType(int position, const std::type_info& type) const;
    void SetGameInfo(std::optional<Fennick::CorvaneModule::GameConfiguration> configuration, std::int64_t gameId);
    void SetNextPlayers(const std::vector<int>& ids);

    // Online session.
    void LoadGame(const StatusReport& report, IServerConnectionHandler& handler);
    void OnPlayerOnlineJoin(const std::optional<quillory::Player>& record);
    void OnPlayerOnlineLeave(const quillory::Player& record);
    bool IsGameEmpty() const;
    bool IsAsynchronousGame() const;
    void UpdateCurrentPlayerClock();

    // Who may act.
    void UpdateUserAllowedToPlay();
    int GetOnlineProxyForCurrentPlayer() const;
    void ForbidLocalPlayerToPlay() { UserAllowedToPlayLocalID = FORBIDDEN_PLAYER_ID; }
    bool AmIAllowedToPlay() const;
    bool IsPlayerReplaced(int id) const { return m_PlayersToReplace.count(id) > 0; }
    void ReplacePlayerByAI(int id);
    void OnPlayerReplaced(int id, bool becomesRobot);
    void AddResumingSynchronousPlayer(int id);
    void RemoveResumingSynchronousPlayer(int id);
    void RemoveFromToReplace(int id) { m_PlayersToReplace.erase(id); }
    bool IsPlayerResumingSynchronousGame(int id) const { return m_ResumingSynchronousPlayers.count(id) > 0; }
    void ClearResumingSynchronousPlayers();
    void RefreshReplacedPlayers(const StatusReport& report);

protected:
    // Makes the agent of a new seat; none for UnitTest and unknown kinds.
    virtual std::unique_ptr<BaseAgent> CreateAgent(Player* player, EAgentType agentType);
    // A new seat object of the table's kind.
    virtual std::unique_ptr<Player> NewPlayer(std::optional<quillory::Player> record, EPresence presence,
                                              std::string name);
    // The running game's commit flags, for AmIAllowedToPlay online.
    virtual bool NeedsCommit() const;
    // The base table's AI agent has no level; the game's sets it.
    virtual void SetAILevelOnAgent(BaseAgent*, ::EAILevel) {}

private:
    int m_CurrentPlayerLocalId = FORBIDDEN_PLAYER_ID;
    std::shared_ptr<const int> m_Alive = std::make_shared<const int>(0);
};

// A table kept by one that does not own it (the server connection, the offline connection): it reads as none
// once the table is destroyed, so a keeper that outlives the table never reaches freed memory.
template <class T>
class HeldGameInfo {
public:
    HeldGameInfo& operator=(T* table)
    {
        m_Table = table;
        m_Alive = table ? table->Lifetime() : std::weak_ptr<const void>();
        return *this;
    }
    T* get() const { return m_Table && !m_Alive.expired() ? m_Table : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_Table = nullptr;
    std::weak_ptr<const void> m_Alive;
};
}  // namespace Fennick::CorvaneModule
