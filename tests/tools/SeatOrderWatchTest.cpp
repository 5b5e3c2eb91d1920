// What the order of play gives each seat in real games: the first player moves one seat on every generation,
// whatever the seat count and the phases the expansions add, and the milestone and award counts follow the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "actions/PlayerAction.h"
#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

struct Table {
    int Players;
    EBoardType Map;
    bool Expansions;  // every expansion and the draft
    int Seed;
    bool Shuffle = false;  // the order of play drawn with the seed
};

SimGameResult PlayOne(const Table& table, std::string& log)
{
    SimOptions options;
    options.Players = table.Players;
    options.Map = table.Map;
    options.Levels = {EAILevel::Hard};
    options.Ondrel = options.Drovia = options.Hestrel = options.Draft = table.Expansions;
    options.ShuffleSeats = table.Shuffle;
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    SimRunner runner(options);
    std::string error;
    EXPECT_TRUE(runner.Load(error)) << error;
    SimGameResult result = runner.PlayOnly(table.Seed, log);
    if (table.Shuffle) {
        // The drawn order is part of the game: its log reloads to the same final state.
        const SimGameResult replay = runner.ReplayLog(table.Seed, log);
        EXPECT_TRUE(replay.Failure.empty()) << replay.Failure;
        EXPECT_EQ(replay.Digest, result.Digest);
    }
    return result;
}

}  // namespace

TEST(SeatOrderWatch, TheFirstPlayerMovesOneSeatEachGenerationAndTheClaimsFollowTheLog)
{
    // A seed whose drawn order does not start with seat 1.
    int drawn = 6;
    while (drawn < 100 && GameTables::StartingOrder(4, drawn, true).front() == 1) ++drawn;
    ASSERT_NE(GameTables::StartingOrder(4, drawn, true).front(), 1) << "no seed draws another first player";
    for (const Table& table : {Table{4, EBoardType::Oskarel, false, 2}, Table{2, EBoardType::Vantis, false, 3},
                               Table{3, EBoardType::Tolvane, true, 4}, Table{5, EBoardType::Vantis, true, 6},
                               Table{4, EBoardType::Tolvane, false, drawn, true}}) {
        SCOPED_TRACE(testing::Message() << table.Players << " seats, expansions " << table.Expansions << ", shuffled "
                                        << table.Shuffle);
        const std::vector<int> order = GameTables::StartingOrder(table.Players, table.Seed, table.Shuffle);
        std::string log;
        const SimGameResult result = PlayOne(table, log);
        ASSERT_TRUE(result.Failure.empty()) << result.Failure;
        ASSERT_EQ(result.Seats.size(), static_cast<std::size_t>(table.Players));
        ASSERT_GT(result.Generations, table.Players);

        // Generation g opens with the ((g - 1) mod N + 1)th seat of the order the table started with.
        std::map<int, int> expected;
        for (int generation = 1; generation <= result.Generations; ++generation)
            ++expected[order[static_cast<std::size_t>((generation - 1) % table.Players)]];
        int firstPlacements = 0;
        std::map<int, int> milestones, awards;
        for (const SimSeatRecord& seat : result.Seats) {
            EXPECT_EQ(seat.Opened, expected[seat.Seat]) << "seat " << seat.Seat;
            EXPECT_EQ(order[static_cast<std::size_t>(seat.Position - 1)], seat.Seat);
            firstPlacements += seat.FirstPlacement ? 1 : 0;
            milestones[seat.Seat] = seat.Milestones;
            awards[seat.Seat] = seat.Awards;
        }
        EXPECT_EQ(firstPlacements, 1);

        std::string error;
        auto base = CorvaneNetSerializer::DeserializeGameStateBase(log, &error);
        ASSERT_TRUE(base && base->Events) << error;
        std::map<int, int> loggedMilestones, loggedAwards;
        for (const auto& event : *base->Events) {
            auto action = std::dynamic_pointer_cast<GameActionEvent>(event);
            if (!action) continue;
            if (action->ActionType == static_cast<int>(EActionType::Milestone))
                ++loggedMilestones[action->PlayerLocalID];
            if (action->ActionType == static_cast<int>(EActionType::Award)) ++loggedAwards[action->PlayerLocalID];
        }
        for (const auto& [seat, count] : loggedMilestones) EXPECT_EQ(milestones[seat], count) << "seat " << seat;
        for (const auto& [seat, count] : loggedAwards) EXPECT_EQ(awards[seat], count) << "seat " << seat;
    }
}
