// The AI weighs its actions on evaluation data of their own: over whole simulated games, weighing every action a
// seat can play afresh, as its agent does before it chooses, leaves the live game as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerAction.h"
#include "flow/GameManager.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "model/GameDataDigest.h"
#include "model/QV_GameData.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

// At each play a seat's AI chose, weighs again every other action the seat could play and compares the live
// game's digest before and after.
class EvaluationWatch {
public:
    // Nothing here has to be set up before Listen; the tally and the list of leaks start empty and
    // grow through one simulated game.
    EvaluationWatch() = default;
    // Copying is ruled out because the callback made in Listen holds this object's address: a copy
    // would get none of the calls.
    EvaluationWatch(const EvaluationWatch&) = delete;
    EvaluationWatch& operator=(const EvaluationWatch&) = delete;
    void Listen(QV_Game& game)
    {
        // The callback runs while the game is being played, so the watch has to outlive the game
        // it listens to.
        game.ActionEventsOfGame().PlayingEventStarted.Subscribe(
            [this](GameActionEventPlayer*, const PlayingEventArgs& args) { Weigh(args.RootEvent); });
    }

    // Actions weighed again, summed over the plays; the test uses it to show that the check had
    // something to check.
    int Weighed = 0;
    std::vector<std::string> Leaks;

private:
    // Acts only on a play that a seat's AI chose and returns early on any other. It takes the
    // digest, weighs the remaining actions again and takes the digest once more.
    void Weigh(const GameActionEventPtr& root)
    {
        GameManager* manager = GameManager::Instance();
        QV_Game* game = manager ? manager->Game() : nullptr;
        if (!root || !game || !game->GameInfo || !game->GetGameData()) return;
        QV_Player* seat = game->GameInfo->GetPlayerWithLocalId(root->PlayerLocalID);
        QV_AIAgent* agent = seat ? seat->AIAgent() : nullptr;
        PlayerAction* chosen = agent ? agent->SelectedAction() : nullptr;
        // The pointers must be the same: an event that merely resembles the chosen action's event
        // is not the play the agent decided on.
        if (!chosen || !chosen->IsActionEventSet() || chosen->GetActionEvent() != root) return;
        // Taken before the resets below, so a change they made to the live game would show up as
        // well.
        const std::uint64_t before = GameDataDigest::Of(*game->GetGameData());
        std::vector<PlayerAction*> candidates;
        for (PlayerAction* action : agent->GetActionsAllowedToPlay()) {
            // The chosen action is left alone because its event is the one starting to play.
            if (action == chosen) continue;
            // Both resets come before the weighing so that it starts afresh and does not lean on
            // what the agent's own weighing left in the action.
            action->ResetAIValues(true);
            action->ResetEvaluableGameData();
            candidates.push_back(action);
        }
        if (candidates.empty()) return;
        // The answer is dropped; only what the weighing does to the live game matters here.
        agent->GetMostOptimalPlayerAction(candidates, root->PlayerLocalID);
        Weighed += static_cast<int>(candidates.size());
        // A leak is stored as text and not raised here, so one game can report several, each with
        // its seat and the number of the action type about to be played.
        if (GameDataDigest::Of(*game->GetGameData()) != before)
            Leaks.push_back("seat " + std::to_string(root->PlayerLocalID) + " before " +
                            std::to_string(static_cast<int>(root->ActionType)));
    }
};

struct Table {
    int Players;
    EBoardType Map;
    std::vector<EAILevel> Levels;
    bool Expansions;
    int Seed;
};

}  // namespace

TEST(EvaluationLeavesLiveGame, WeighingEveryPlayableActionChangesNothingOfTheLiveGame)
{
    // The first case gives one level for four seats, and the last level given fills the seats that
    // remain, so all four play Hard. The second names a level for each of its three seats.
    const Table cases[] = {
        {4, EBoardType::Oskarel, {EAILevel::Hard}, false, 5},
        {3, EBoardType::Tolvane, {EAILevel::Hard, EAILevel::Medium, EAILevel::Hard}, true, 8},
    };
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    for (const Table& entry : cases) {
        SimOptions options;
        options.Players = entry.Players;
        options.Map = entry.Map;
        options.Levels = entry.Levels;
        options.Ondrel = options.Drovia = options.Hestrel = entry.Expansions;
        options.Assets = std::filesystem::path(root ? root : ".") / "assets";
        // Declared before the runner and so destroyed after it, since the start callback and the
        // subscription both refer to this watch.
        EvaluationWatch watch;
        options.OnGameStarted = [&watch](QV_Game& game) { watch.Listen(game); };
        SimRunner runner(options);
        std::string error;
        ASSERT_TRUE(runner.Load(error)) << error;
        std::string log;
        const SimGameResult result = runner.PlayOnly(entry.Seed, log);
        ASSERT_TRUE(result.Finished) << result.Failure;
        // An empty list of leaks proves nothing if no action was weighed, so the game must have
        // offered more than 100.
        EXPECT_GT(watch.Weighed, 100) << entry.Seed;
        for (const std::string& leak : watch.Leaks) ADD_FAILURE() << "seed " << entry.Seed << ": " << leak;
    }
}
