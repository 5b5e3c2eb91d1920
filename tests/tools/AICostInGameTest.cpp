// The AI's cost of the actions it chooses in a whole simulated game: each kind of action prices itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "flow/GameManager.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_GameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

struct Choice {
    std::string Kind;
    float Cost = 0;
    // For a standard project: the board's price less the seat's AI discount, when the seat cannot pay with heat.
    std::optional<float> ExpectedCost;
};

std::string KindOf(PlayerAction& action)
{
    if (dynamic_cast<CardPlayerAction*>(&action)) return "card play";
    if (dynamic_cast<StandardProjectPlayerAction*>(&action)) return "standard project";
    if (dynamic_cast<BlueCardPlayerAction*>(&action)) return "card action";
    if (dynamic_cast<SpendConvertedResourcesPlayerAction*>(&action)) return "conversion";
    return action.ClassName();
}

// Records, as each chosen action starts to play, the AI cost the seat weighed it with.
class ChoiceRecorder {
public:
    ChoiceRecorder() = default;
    ChoiceRecorder(const ChoiceRecorder&) = delete;
    ChoiceRecorder& operator=(const ChoiceRecorder&) = delete;
    // Listens to the game's event player from the game's start; the game ends before the recorder.
    void Listen(QV_Game& game)
    {
        game.ActionEventsOfGame().PlayingEventStarted.Subscribe(
            [this](GameActionEventPlayer*, const PlayingEventArgs& args) { Record(args.RootEvent); });
    }

    std::vector<Choice> Choices;

private:
    void Record(const GameActionEventPtr& root)
    {
        GameManager* manager = GameManager::Instance();
        QV_Game* game = manager ? manager->Game() : nullptr;
        if (!root || !game || !game->GameInfo || !game->GetGameData()) return;
        QV_Player* seat = game->GameInfo->GetPlayerWithLocalId(root->PlayerLocalID);
        QV_AIAgent* agent = seat ? seat->AIAgent() : nullptr;
        PlayerAction* chosen = agent ? agent->SelectedAction() : nullptr;
        // Only the seat's own choice, weighed by cost: forced actions and triggered plays are not.
        if (!chosen || !chosen->IsActionEventSet() || !chosen->IsAICostSet() || chosen->GetActionEvent() != root)
            return;
        Choice choice{KindOf(*chosen), chosen->GetAICost(), std::nullopt};
        const QV_PlayerBoardData* board = game->GetGameData()->GetPlayerBoardData(root->PlayerLocalID);
        if (auto* project = dynamic_cast<StandardProjectPlayerAction*>(chosen);
            project && project->StandardProjectData() && board && board->PlayerDynamicValues &&
            !(board->PassiveValues && board->PassiveValues->CanPayWithHeat)) {
            const float price = static_cast<float>(project->StandardProjectData()->Price);
            choice.ExpectedCost = std::max(
                0.f, static_cast<float>(static_cast<int>(price - board->PlayerDynamicValues->StandardProjectDiscount)));
        }
        Choices.push_back(choice);
    }
};

}  // namespace

TEST(AICostInGame, EachKindOfChosenActionCarriesItsOwnCost)
{
    SimOptions options;
    options.Players = 2;
    options.Map = EBoardType::Oskarel;
    options.Levels = {EAILevel::Hard};
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    ChoiceRecorder recorder;
    options.OnGameStarted = [&recorder](QV_Game& game) { recorder.Listen(game); };
    SimRunner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Load(error)) << error;

    std::string log;
    const SimGameResult result = runner.PlayOnly(3, log);
    ASSERT_TRUE(result.Finished) << result.Failure;
    ASSERT_TRUE(result.Failure.empty()) << result.Failure;

    // Each kind prices itself: a standard project at its price less the AI's discount, a card play at what the
    // card costs the seat (less the resources it spends on it), the end of a turn at nothing.
    std::map<std::string, std::vector<float>> costs;
    int priced = 0;
    for (const Choice& choice : recorder.Choices) {
        costs[choice.Kind].push_back(choice.Cost);
        if (choice.ExpectedCost) {
            ++priced;
            EXPECT_FLOAT_EQ(choice.Cost, *choice.ExpectedCost) << choice.Kind;
        }
    }
    std::string summary;
    for (const auto& [kind, list] : costs) {
        summary += kind + ":";
        for (float cost : list) summary += " " + std::to_string(cost);
        summary += "\n";
    }
    ASSERT_TRUE(costs.count("card play") && costs.count("standard project") && costs.count("EndTurnPlayerAction"))
        << summary;
    EXPECT_GT(priced, 0) << summary;
    for (float cost : costs["EndTurnPlayerAction"]) EXPECT_EQ(cost, 0.f) << summary;
    const std::vector<float>& projects = costs["standard project"];
    EXPECT_GT(*std::max_element(projects.begin(), projects.end()), 0.f) << summary;
    const std::vector<float>& plays = costs["card play"];
    EXPECT_GT(*std::max_element(plays.begin(), plays.end()), 0.f) << summary;
    EXPECT_GE(std::set<float>(plays.begin(), plays.end()).size(), 3u) << "card plays cost what their card costs\n"
                                                                      << summary;
}
