// The game server's records as the game flow reads them, and the game's bridge to the game-server client.
// The client fills these records from its messages and implements the bridge; offline nothing is installed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "model/IMessage.h"
#include "model/ServerPlayerRecords.h"

class GameStateBase;
class QV_GameInfo;

namespace Fennick::CorvaneModule {

enum class EGameMode : std::int32_t { DefaultMode = 0, Synchronous = 1, Asynchronous = 2 };

// The server's player status of a replacement notice.
enum class EPlayerStatus : std::int32_t { Reserved = 0, Timeout = 1, Forfeit = 2, Left = 3, Robot = 4, Idle = 5 };

// The server's error codes.
enum class ErrorCode : std::int32_t {
    NoError = 0,
    NotYourTurn = 1,
    UnknownPlayer = 2,
    UnknownGame = 3,
    MaintenanceMode = 4,
    TooManyOffers = 5,
    UnknownDeviceToken = 6,
    YouForfeited = 7,
    YouRanOutOfTime = 8,
    YouLeft = 9,
    PlayerAlreadyInLobby = 10,
    NotYourInvitation = 11,
    InvitationDenied = 13,
    BadRequest = 14,
    WrongState = 15,
    DuplicateSession = 16,
    PlayerNotInLobby = 17,
    IndexConflict = 18,
};

enum class EHeartbeatState : std::int32_t { Failure = -1, Disabled = 0, Unstable = 1, Stable = 2 };

// A seat's clock as the server sends it: the time it has left, its full length and when `remaining` held, all in
// milliseconds (the timestamp since 1970).
struct GameClock {
    std::int64_t remaining = 0;
    std::int64_t duration = 0;
    std::int64_t timestamp = 0;

    // The clock tab warns once a quarter of the clock is left, and more strongly below a sixth.
    bool IsFirstWarning() const { return duration > 0 && remaining < duration / 4 && remaining >= duration / 6; }
    bool IsSecondWarning() const { return duration > 0 && remaining < duration / 6; }
};

// The server-side settings of one online game.
struct GameConfiguration {
    std::string data;  // the bytes of the game configuration data
    EGameMode gameMode = EGameMode::DefaultMode;
    std::int32_t minKarma = 0;
    bool rated = false;
    std::int32_t timeout = 0;
    std::int32_t firstPlayer = 0;
    std::int32_t maxPlayers = 0;
    std::string name;
};

// The configuration data stored with an online game.
struct GameConfigurationData {
    std::int32_t FirstPlayer = 0;
    std::vector<std::int32_t> PlayerOrder;
    std::string GameInfoData;  // the bytes of the settings record
    bool IsRematch = false;
    bool hasBotSwawp = false;
    // Random in 1 to 99 999 when drawn; 0 for a game not made by quick matchmaking.
    std::int32_t Priority = 0;
    bool IsInvitationGame = false;
    // The online version number of the program that created the game.
    std::int32_t OnlineGameVersion = 0;

    // The record of a local game: the table's settings and a drawn priority. Made only while the online manager
    // exists (see OnlineBridges); otherwise an empty record, with an error logged.
    static GameConfigurationData ForLocalGame(const QV_GameInfo& table);
    // The record of an online game being created: its first seat, the table's settings, whether it is a rematch
    // or has invitees, the seats' order and the creating program's online version. The same guard.
    static GameConfigurationData ForCreation(std::int32_t firstPlayer, const QV_GameInfo& table, bool isRematch,
                                             bool isInvitationGame, std::vector<std::int32_t> playerOrder,
                                             std::int32_t onlineGameVersion);
    // The game-server bridges alive (the online manager owns one): the records of a game are made by a running
    // program with its online layer, never by a tool that has none.
    static inline int OnlineBridges = 0;
};

// One game's status as the server reports it.
struct StatusReport {
    std::int64_t gameId = 0;
    std::int32_t status = 0;
    std::string data;  // the bytes of the game's event log
    std::int32_t turnId = 0;
    std::int32_t activePlayer = 0;
    std::vector<std::int32_t> nextPlayerIds;
    std::vector<quillory::Player> players;
    std::vector<std::int32_t> forfeiters;
    std::vector<std::int32_t> timedOutPlayers;
    std::vector<std::int32_t> leftPlayers;
    std::optional<GameConfiguration> configuration;
    std::string summaryData;
    // Each seat's remaining time, by the seat's player id.
    struct PlayerClock {
        std::int32_t playerId = 0;
        GameClock clock;
    };
    std::vector<PlayerClock> clocks;
    // A game created with invited players: who invited them and who has accepted.
    struct Invitation {
        std::int32_t invitedBy = 0;
        std::vector<std::int32_t> accepted;
    };
    std::optional<Invitation> invitation;
    std::int64_t gameCreatedAt = 0;  // milliseconds since 1970-01-01 UTC

    // The account's seat id in this game; -1 when it has none.
    std::int32_t LocalIdOf(std::int32_t wwwId) const
    {
        for (const auto& player : players)
            if (wwwId != 0 && player.w_w_w_id == wwwId) return player.id;
        return -1;
    }
    // Whether the account is to act in this game.
    bool IsActive(std::int32_t wwwId) const
    {
        const std::int32_t id = LocalIdOf(wwwId);
        return id >= 0 && activePlayer == id;
    }
    // The first clock the report holds for the seat; none when it holds none.
    const GameClock* ClockOf(std::int32_t playerId) const
    {
        for (const auto& entry : clocks)
            if (entry.playerId == playerId) return &entry.clock;
        return nullptr;
    }
};

// How a commit ended: accepted, refused with an error code, or cut short by a resynchronisation report.
struct CommitOutcome {
    enum class EKind { Committed, Failed, Superseded };
    EKind Kind = EKind::Committed;
    std::int32_t ErrorCode = 0;
};

struct CommitActionRequest {
    std::int64_t GameId = 0;
    std::int32_t LocalPlayerId = -1;
    std::vector<std::uint8_t> NextState;
    std::vector<std::int32_t> NextPlayerIds;
    std::vector<std::uint8_t> Summary;
    std::optional<std::int32_t> TurnIndex;
    bool NextTurnSimultaneous = false;
    std::vector<std::int32_t> SimultaneousPlayers;
    bool Broadcast = true;
    float InterruptionWindowDuration = 0;
    std::vector<std::int32_t> InterruptionPlayers;
    float PauseTime = 0;
    float IdleTime = 0;
};

// What the game asks of the game-server client and hears from it. All of it on the main thread.
class IServerConnectionHandler {
public:
    virtual ~IServerConnectionHandler() = default;

    // The installed client, or none (offline builds and most tests).
    static IServerConnectionHandler* Instance();
    static void SetInstance(IServerConnectionHandler* handler);

    // The application's one settings object.
    virtual ::QV_GameInfo* GameInfo() = 0;
    // The signed-in player's server id, -1 when nobody is signed in.
    virtual std::int32_t MyLocalId() const = 0;
    // The connected user's server record (the persistence's connected player).
    virtual const std::optional<quillory::Player>& ConnectedPlayer() const = 0;
    virtual void SetConnectedPlayer(const quillory::Player& player) = 0;
    // The configuration of the current game's details, none when there are no details.
    virtual std::optional<GameConfiguration> CurrentGameConfiguration() const = 0;
    // Whether a current online game is set (the user is in it).
    virtual bool IsInGame() const { return CurrentGameConfiguration().has_value(); }
    virtual bool IsAuthenticated() const = 0;
    virtual const std::vector<StatusReport>& StartedGamesList() const = 0;
    // Asks the server for the started games; the answer raises StartedGameListReceived.
    virtual void GetStartedGameList() = 0;
    virtual void ForfeitGame(std::int64_t gameId) = 0;
    virtual void LeaveGame(bool enterLobby) = 0;
    virtual void ResetOutgoingPacketState() = 0;
    // Decodes the configuration data bytes; none when they do not decode.
    virtual std::optional<GameConfigurationData> DecodeGameConfigurationData(const std::string& bytes) const = 0;
    // The report of one of this user's started games, as last received; none when there is none.
    virtual StatusReport* FindStartedGame(std::int64_t gameId) = 0;
    // The turn index last received from the server.
    virtual std::optional<std::int32_t> TurnIndex() const = 0;
    virtual std::vector<std::uint8_t> SerializeEventLog(const GameStateBase& log) = 0;
    // Sends the commit; the completion runs once.
    virtual void CommitAction(const CommitActionRequest& request,
                              std::function<void(const CommitOutcome&)> completion) = 0;
    // The clock of a seat of the current online table as the server last sent it, counted down since; none when
    // the seat has no clock (offline, or before the server's first answer).
    const GameClock* GetPlayerClock(std::int32_t seat);

    engine::Event<> StartedGameListReceived;
    engine::Event<std::int64_t, std::int32_t, EPlayerStatus> PlayerReplaced;
    // A seat of the current game is ready in a simultaneous phase (another client's notice, or offline the
    // user's own).
    engine::Event<const Pavlune::PlayerReadyMessage&> PlayerReadyMessageReceived;
    // The workflows' events.
    engine::Event<EHeartbeatState> HeartbeatStateDidChange;
    engine::Event<> Authenticated;
    engine::Event<const StatusReport&> StatusReportToResyncReceived;
};

}  // namespace Fennick::CorvaneModule
