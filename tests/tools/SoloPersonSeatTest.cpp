// A solo game's seat played as a person plays it through the interface claims no milestone and funds no award:
// a person there has no buttons for them, while an AI in that seat may.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerAction.h"
#include "flow/QV_Game.h"
#include "model/GameActionEvent.h"
#include "model/QV_RulesTypes.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

struct Claims {
    int Milestones = 0;
    int Awards = 0;
};

Claims PlaySolo(int seed, bool asPerson)
{
    SimOptions options;
    options.Players = 1;
    options.Map = EBoardType::Vantis;
    options.Levels = {EAILevel::Hard};
    if (asPerson) options.PersonSeats = {1};
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    Claims claims;
    options.OnGameStarted = [&claims](QV_Game& game) {
        game.ActionEventsOfGame().PlayingEventStarted.Subscribe(
            [&claims](GameActionEventPlayer*, const PlayingEventArgs& args) {
                if (!args.RootEvent) return;
                claims.Milestones += args.RootEvent->ActionType == static_cast<std::int32_t>(EActionType::Milestone);
                claims.Awards += args.RootEvent->ActionType == static_cast<std::int32_t>(EActionType::Award);
            });
    };
    SimRunner runner(options);
    std::string error;
    EXPECT_TRUE(runner.Load(error)) << error;
    std::string log;
    const SimGameResult result = runner.PlayOnly(seed, log);
    EXPECT_TRUE(result.Finished && result.Failure.empty()) << result.Failure;
    return claims;
}

}  // namespace

TEST(SoloPersonSeat, ClaimsNoMilestoneWhereTheAIInItsSeatDoes)
{
    // Seed 2 on Vantis: the Hard AI claims milestones in its solo game.
    const Claims asAI = PlaySolo(2, false);
    EXPECT_GT(asAI.Milestones, 0);
    const Claims asPerson = PlaySolo(2, true);
    EXPECT_EQ(asPerson.Milestones, 0);
    EXPECT_EQ(asPerson.Awards, 0);
}
