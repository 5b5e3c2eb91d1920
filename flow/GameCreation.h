// What the front end calls to take the user into a game and out of it: create, join, leave and forfeit, each
// completing once with a result. The local implementation builds a local or solo table at once; the game-server
// client implements the online branch. The settings of a new table and its seats are shared by both.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/OnlineRecords.h"
#include "model/QV_RulesTypes.h"
#include "saves/OnlineGameParameters.h"

class QV_GameDataSet;
class QV_GameInfo;

struct GameSetup {
    int Players = 2;
    EBoardType Map = EBoardType::Oskarel;
    EGameVariant Variant = EGameVariant::BaseGame;
    bool Ondrel = false;
    bool Drovia = false;
    bool Hestrel = false;
    bool Draft = false;
    int Seed = 1;
    // One level per AI seat, in seat order; the last one repeats.
    std::vector<EAILevel> Levels{EAILevel::Medium};
    // The seat a human plays on this device (0: none, every seat is played by the AI).
    int HumanSeat = 0;
    // Further seats played by humans on this device (pass-and-play).
    std::vector<int> HumanSeats;
    // Seat names in seat order; a seat without one is "Player N" or "AI N".
    std::vector<std::string> SeatNames;
    std::string Name;
    // The options as the creation pages edit them; when given they decide the variant's options, the map, the
    // decks and the draft instead of the flags above.
    std::optional<Fennick::SaveModule::OnlineGameParameters> Parameters;
    bool BeginnerCorporations = false;
    // The version of the program that creates the game.
    std::string Version;
    // Online only: a real-time game hands a missing player's seat to the server's robot.
    bool RealTime = true;
    bool Private = false;
    // Online only: a ranked game counts for the players' ranks; a player needs this karma and rank score to join.
    bool Ranked = false;
    std::int32_t MinKarma = 0;
    std::int32_t MinRank = 0;
    std::int32_t TurnTimeout = 0;
    // The order in which the seats play is shuffled with the game seed (the seats stay as they are), so the first
    // player of a local or online game is drawn with the seed; off, seat 1 plays first and the others follow.
    bool ShufflePlayers = false;
    // Online only: the accounts (their web ids) invited to the seats after the creator's; a private game with
    // invitees is engaged with them and starts once they all accepted.
    std::vector<std::int32_t> Invitees;
};

struct GameCreationResult {
    bool Ok = false;
    // Why it failed, for the user (empty on success).
    std::string Error;
    std::int64_t GameId = -1;
    std::optional<Fennick::CorvaneModule::GameConfigurationData> Configuration;
    // A private online game's own secret, for its creator to hand to the players it invites.
    std::string Password;
};

using GameCreationDone = std::function<void(const GameCreationResult&)>;

class IGameCreation {
public:
    virtual ~IGameCreation() = default;
    virtual void CreateGame(const GameSetup& setup, GameCreationDone done) = 0;
    virtual void JoinGame(std::int64_t gameId, const std::string& password, GameCreationDone done) = 0;
    virtual void LeaveGame(GameCreationDone done) = 0;
    virtual void ForfeitGame(std::int64_t gameId, GameCreationDone done) = 0;
};

namespace GameTables {
// The table's game settings from a set-up (variant, map, expansions, seed).
void ApplySetup(QV_GameInfo& table, const GameSetup& setup);
// Seats 1 to n: the human seat for a human, every other seat for the AI at its level; the next players are the
// starting order below.
void SeatPlayers(QV_GameInfo& table, const GameSetup& setup);
// The order in which seats 1 to `seats` play the first generation: in seat order, or shuffled with `seed` (the
// seeded list shuffle every client replays alike) when the set-up asks for it.
std::vector<int> StartingOrder(int seats, int seed, bool shuffle);
// The table of an online game: the settings of its record, one seat per server player; the local user's seat is
// played by its AI when `autoplay` is set, every other seat takes its moves from the server. False, with the
// table untouched, when the record's settings do not decode.
bool SeatOnlineTable(QV_GameInfo& table, const Fennick::CorvaneModule::GameConfigurationData& record,
                     const std::vector<quillory::Player>& players, int mySeat, EAILevel level, bool autoplay);
}  // namespace GameTables

// The offline branch: a local or solo game, built as the simulator builds one.
class LocalGameCreation : public IGameCreation {
public:
    explicit LocalGameCreation(const QV_GameDataSet* dataSet) : m_DataSet(dataSet) {}
    void CreateGame(const GameSetup& setup, GameCreationDone done) override;
    // Local games have nothing to join.
    void JoinGame(std::int64_t gameId, const std::string& password, GameCreationDone done) override;
    void LeaveGame(GameCreationDone done) override;
    // A local game is left without forfeiting anything.
    void ForfeitGame(std::int64_t gameId, GameCreationDone done) override;

    // The table of the last created game; none before or after leaving.
    QV_GameInfo* Table() const { return m_Table.get(); }
    // Hands the table of the last created game to the caller that plays it.
    std::unique_ptr<QV_GameInfo> TakeTable();

private:
    const QV_GameDataSet* m_DataSet;
    std::unique_ptr<QV_GameInfo> m_Table;
};
