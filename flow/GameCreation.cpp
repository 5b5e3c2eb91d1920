/*
 * Turns a set-up or an online record into a seated table ready for the flow. A local game goes
 * through ApplySetup, then SeatPlayers, and LocalGameCreation keeps the table until the caller
 * takes it or leaves. An online table goes through SeatOnlineTable, which gives each server player
 * a seat and decides who supplies its moves. Outcomes reach the front end through the done
 * callback, which runs before the call returns.
 */
#include "flow/GameCreation.h"

#include <algorithm>

#include "saves/OnlineGameParameters.h"
#include "flow/QV_GameInfo.h"
#include "flow/RemoteSeatAgent.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"
#include "model/GameState.h"

using namespace Fennick::CorvaneModule;

namespace GameTables {

namespace {

// The index is the seat number less one, held to the last entry: with two levels, seat 2 reads
// entry 1 and seat 4 reads min(3, 1) = 1. The empty list is answered first, because size() - 1
// would wrap around.
EAILevel LevelOf(const GameSetup& setup, int seat)
{
    if (setup.Levels.empty()) return EAILevel::Medium;
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(seat - 1), setup.Levels.size() - 1);
    return setup.Levels[index];
}

// SetNextPlayers writes through GameState without testing it, so the state must exist before the
// order is set.
void EnsureLog(QV_GameInfo& table)
{
    if (!table.GameState) table.GameState = table.CreateGameState();
}

}  // namespace

void ApplySetup(QV_GameInfo& table, const GameSetup& setup)
{
    // A single player forces solo mode, whatever variant the set-up names.
    if (setup.Variant == EGameVariant::SoloMode || setup.Players == 1) {
        table.SetGameAsSoloModeGame();
    } else {
        table.SetGameVariant(setup.Variant);
    }
    if (setup.Parameters) {
        table.SetExtensionParameters(*setup.Parameters);
    } else {
        Fennick::SaveModule::OnlineGameParameters parameters;
        parameters.BoardType = setup.Map;
        parameters.UseOndrelPhase = setup.Ondrel ? 1 : 0;
        parameters.UseDrovia = setup.Drovia ? 1 : 0;
        parameters.UseDroviaSolarPhase = setup.Drovia ? 1 : 0;
        parameters.UseHestrels = setup.Hestrel ? 1 : 0;
        parameters.IsDraftUsed = setup.Draft ? 1 : 0;
        // An expansion brings its project cards and, as its switch on the creation page does, its corporations.
        if (setup.Drovia) parameters.SetActionCardsInUse(ECardDeckId::Drovia, 1);
        if (setup.Drovia) parameters.SetCorporationCardsInUse(ECorporationDeckId::Drovia, 1);
        if (setup.Ondrel) parameters.SetActionCardsInUse(ECardDeckId::Ondrel, 1);
        if (setup.Hestrel) parameters.SetActionCardsInUse(ECardDeckId::Hestrels, 1);
        if (setup.Hestrel) parameters.SetCorporationCardsInUse(ECorporationDeckId::Hestrels, 1);
        table.SetExtensionParameters(parameters);
    }
    table.UseBeginnerCorporation = setup.BeginnerCorporations;
    table.GameVersionCreated = setup.Version;
    // Must come before SeatPlayers, which reads the table's GameSeed to shuffle the starting
    // order.
    table.ForceGameSeed(setup.Seed);
    table.GameName = setup.Name;
}

void SeatPlayers(QV_GameInfo& table, const GameSetup& setup)
{
    for (int seat = 1; seat <= setup.Players; ++seat) {
        // Seats count from 1, so a HumanSeat of 0 matches none of them.
        const bool human = seat == setup.HumanSeat ||
                           std::find(setup.HumanSeats.begin(), setup.HumanSeats.end(), seat) != setup.HumanSeats.end();
        const std::size_t index = static_cast<std::size_t>(seat - 1);
        std::string name = index < setup.SeatNames.size() ? setup.SeatNames[index] : std::string();
        // A missing name and an empty one are treated alike: an unnamed AI in seat 3 becomes "AI
        // 3".
        if (name.empty()) name = (human ? "Player " : "AI ") + std::to_string(seat);
        if (human) {
            table.CreatePlayer(std::nullopt, seat, EAgentType::Human, EPresence::inGame, name);
        } else {
            table.CreateAIPlayer(std::nullopt, seat, LevelOf(setup, seat), EPresence::inGame, name);
        }
    }
    EnsureLog(table);
    // Only the order of play is shuffled; the players created above keep their seat numbers.
    table.SetNextPlayers(StartingOrder(setup.Players, table.GameSeed, setup.ShufflePlayers));
}

// Starts from 1, 2, ..., seats, so three seats without shuffling give {1, 2, 3}. The same seed and
// seat count lead to the same order, which lets clients work it out separately.
std::vector<int> StartingOrder(int seats, int seed, bool shuffle)
{
    std::vector<int> order;
    for (int seat = 1; seat <= seats; ++seat) order.push_back(seat);
    if (shuffle) QVD::ListExtension::Shuffle(order, seed);
    return order;
}

bool SeatOnlineTable(QV_GameInfo& table, const GameConfigurationData& record,
                     const std::vector<quillory::Player>& players, int mySeat, EAILevel level, bool autoplay)
{
    // Checked before the first change to the table, so a refusal leaves nothing half built.
    if (!QV_GameInfo::GetGameInfoData(record)) return false;
    EnsureLog(table);
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The seat follows from the place in the list, not from an id in the record: the first
        // entry sits at 1. The list order therefore has to agree with mySeat.
        const int seat = static_cast<int>(i + 1);
        const quillory::Player& player = players[i];
        const std::string name = player.name.value_or("");
        if (seat != mySeat) {
            // Seats decided elsewhere wait for their moves, which the server's event log brings.
            Player* remote = table.CreatePlayer(player, seat, EAgentType::Human, EPresence::present, name);
            // Swaps the human agent just created for one that waits. The pointer is null when the
            // table refused the seat.
            if (remote) remote->SetAgent(std::make_unique<RemoteSeatAgent>(remote));
        } else if (autoplay) {
            table.CreateAIPlayer(player, seat, level, EPresence::inGame, name);
        } else {
            table.CreatePlayer(player, seat, EAgentType::Human, EPresence::inGame, name);
        }
    }
    table.SetGameInfoByData(record);
    // The flow plays the seats in their order on every client alike; the game-server client carries the moves.
    table.IsOnline = false;
    // With IsOnline off, a seat's local id is its position, and Player::IsMe finds this device's
    // seat through the server connection.
    table.IsServerGame = true;
    return true;
}

}  // namespace GameTables

// Both refusals come before a table is built, so a failed request leaves an earlier table in
// place. A successful one destroys the earlier table, and pointers got from Table() go with it.
void LocalGameCreation::CreateGame(const GameSetup& setup, GameCreationDone done)
{
    GameCreationResult result;
    if (!m_DataSet) {
        result.Error = "no game data";
    } else if (setup.Players < 1 || setup.Players > 5) {
        result.Error = "a game has 1 to 5 players";
    } else {
        Orvo::Log::Info("Create offline game", Orvo::LogTags::Multiplayer);
        m_Table = std::make_unique<QV_GameInfo>(m_DataSet);
        GameTables::ApplySetup(*m_Table, setup);
        GameTables::SeatPlayers(*m_Table, setup);
        GameConfigurationData configuration = GameConfigurationData::ForLocalGame(*m_Table);
        const auto& next = m_Table->GameState->Base()->NextPlayers;
        if (next) configuration.PlayerOrder.assign(next->begin(), next->end());
        // Taken from the order just copied: {3, 1, 2} makes seat 3 the first player, and an empty
        // order falls back to seat 1.
        configuration.FirstPlayer = configuration.PlayerOrder.empty() ? 1 : configuration.PlayerOrder.front();
        result.Ok = true;
        result.Configuration = std::move(configuration);
    }
    if (done) done(result);
}

// Afterwards Table() is null, and a second call returns null until another game is created.
std::unique_ptr<QV_GameInfo> LocalGameCreation::TakeTable() { return std::move(m_Table); }

void LocalGameCreation::JoinGame(std::int64_t, const std::string&, GameCreationDone done)
{
    GameCreationResult result;
    result.Error = "local games cannot be joined";
    if (done) done(result);
}

// Succeeds even when there is no table. A table already handed out by TakeTable belongs to its
// taker and is not affected.
void LocalGameCreation::LeaveGame(GameCreationDone done)
{
    m_Table.reset();
    GameCreationResult result;
    result.Ok = true;
    if (done) done(result);
}

void LocalGameCreation::ForfeitGame(std::int64_t, GameCreationDone done) { LeaveGame(std::move(done)); }
