// What the order of play gives each seat in real games: the first player moves one seat on every generation,
// whatever the seat count and the phases the expansions add, and the milestone and award counts follow the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "actions/PlayerAction.h"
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
};

SimGameResult PlayOne(const Table& table, std::string& log)
{
    SimOptions options;
    options.Players = table.Players;
    options.Map = table.Map;
    options.Levels = {EAILevel::Hard};
    options.Ondrel = options.Drovia = options.Hestrel = options.Draft = table.Expansions;
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    SimRunner runner(options);
    std::string error;
    EXPECT_TRUE(runner.Load(error)) << error;
    return runner.PlayOnly(table.Seed, log);
}

}  // namespace

TEST(SeatOrderWatch, TheFirstPlayerMovesOneSeatEachGenerationAndTheClaimsFollowTheLog)
{
    for (const Table& table : {Table{4, EBoardType::Oskarel, false, 2}, Table{2, EBoardType::Vantis, false, 3},
                               Table{3, EBoardType::Tolvane, true, 4}, Table{5, EBoardType::Vantis, true, 5}}) {
        SCOPED_TRACE(testing::Message() << table.Players << " seats, expansions " << table.Expansions);
        std::string log;
        const SimGameResult result = PlayOne(table, log);
        ASSERT_TRUE(result.Failure.empty()) << result.Failure;
        ASSERT_EQ(result.Seats.size(), static_cast<std::size_t>(table.Players));
        ASSERT_GT(result.Generations, table.Players);

        // Generation g opens with seat (g - 1) mod N + 1, in the generation order the table started with.
        std::map<int, int> expected;
        for (int generation = 1; generation <= result.Generations; ++generation)
            ++expected[(generation - 1) % table.Players + 1];
        int firstPlacements = 0;
        std::map<int, int> milestones, awards;
        for (const SimSeatRecord& seat : result.Seats) {
            EXPECT_EQ(seat.Opened, expected[seat.Seat]) << "seat " << seat.Seat;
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
