// The game-flow graph of assets/flow, loaded as the game loads it and run with seats that answer at once.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "flow/FlowContent.h"
#include "flow/QV_StateMachine.h"
#include "model/ContentDatabase.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

// Without the environment variable the assets are looked up relative to the working directory, so
// the tests then have to be started from the directory that contains `assets`.
std::filesystem::path AssetsRoot()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return std::filesystem::path(root ? root : ".") / "assets";
}

// Owns a complete copy of the graph. Flow content is registered before the directory is loaded,
// and a root that cannot be found leaves Root null, which the tests assert before using it.
struct LoadedGraph {
    LoadedGraph()
    {
        RegisterFlowContent();
        // Load problems are read from Diagnostics afterwards instead of being logged.
        Database.SetLogErrors(false);
        Database.LoadDirectory(AssetsRoot());
        Root = Database.Find<QV_StateMachine>("flow/GameFlow.json");
    }
    ContentDatabase Database;
    std::shared_ptr<QV_StateMachine> Root;
};

TEST(FlowGraphTest, TheGraphLoadsWithoutProblems)
{
    LoadedGraph graph;
    ASSERT_TRUE(graph.Root);
    // `rfind(prefix, 0)` looks at position 0 only, so it returns 0 exactly when the file lies
    // under `flow/`. Problems in other asset folders do not fail this test.
    for (const auto& problem : graph.Database.Diagnostics())
        EXPECT_NE(problem.File.rfind("flow/", 0), 0u) << problem.ToString();
}

// Seats that answer every request at once: the first corporation, no cards, a pass, no conversion.
void AnswerAtOnce(FlowStatesTestGame& game, FakeSeat& seat)
{
    EventProvider* provider = game.GetEventProvider();
    // Runs inside the seat's request call, so the answer is already in the event when the
    // requesting state gets control back. The captured pointers and references stay valid because
    // the game owns both the seat and the provider.
    seat.OnRequest = [provider, &game, &seat](const std::string& call) {
        // Read at the time of each request, since the provider moves on to a new event for each
        // step.
        auto event = provider->CurrentEvent;
        // Calls are recorded with their arguments, such as "SelectCorporation 2 1", so they are
        // recognised by prefix.
        if (call.rfind("SelectCorporation", 0) == 0) {
            if (auto corporation = std::dynamic_pointer_cast<StartingCorporationEvent>(event)) {
                const auto* offered = game.Board(seat.Id).AvailableCorporations.get();
                corporation->Corporation =
                    static_cast<int>(offered && !offered->empty() ? offered->front() : ECorporationType::Ferazil);
            }
        } else if (call.rfind("SelectCardsToPurchase", 0) == 0) {
            // An optional that holds an empty list is the answer "buy nothing"; one left unset
            // would not be an answer.
            if (auto research = std::dynamic_pointer_cast<SelectResearchCardsEvent>(event))
                research->SelectedCards.emplace();
        } else if (call.rfind("SelectOndrelCards", 0) == 0) {
            if (auto ondrel = std::dynamic_pointer_cast<SelectOndrelCardsEvent>(event))
                ondrel->SelectedOndrelCards.emplace();
        } else if (call.rfind("SelectAction", 0) == 0 || call.rfind("SelectOndrelAction", 0) == 0) {
            if (auto action = std::dynamic_pointer_cast<GameActionEvent>(event)) {
                action->ActionType = 1;
                // Both kinds of action request end in this branch and differ only here: 2 for the
                // Ondrel request, 0 for an ordinary turn.
                action->TurnEndType = call.rfind("SelectOndrelAction", 0) == 0 ? 2 : 0;
            }
        } else if (call.rfind("SelectDraftCard", 0) == 0) {
            // Picks the first offered card not selected yet. With {4, 5} offered and 4 already
            // selected it adds 5, so repeated requests on one event move through the offer. Both
            // lists must be set before the seat is asked, as they are dereferenced unchecked.
            if (auto draft = std::dynamic_pointer_cast<DraftCardEvent>(event))
                for (int card : *draft->AvailableCards)
                    if (!draft->SelectedCards->Contains(card)) {
                        draft->SelectedCards->Add(card);
                        // One request adds one card.
                        break;
                    }
        } else if (call.rfind("RequestLastPlantConversion", 0) == 0) {
            if (auto plants = std::dynamic_pointer_cast<FinalPlantConversionEvent>(event))
                plants->GreeneryTilePositions.emplace();
        }
    };
}

// Path names the nested states active when the run stopped, outermost first, and is what a failing
// test prints to show where the flow got stuck.
struct RunResult {
    bool Over = false;
    int Steps = 0;
    std::map<std::string, int> Events;
    std::string Path;
};

// Advances the graph one Update at a time until the game-over state is current. The step limit
// turns a flow that waits forever into a failed expectation instead of a hanging test.
RunResult RunGame(FlowStatesTestGame& game, LoadedGraph& graph, int maxSteps = 5000)
{
    // Set before Begin, because the game hands this pointer out as its root state machine.
    game.Root = graph.Root.get();
    for (auto& [id, seat] : game.Seats) AnswerAtOnce(game, *seat);
    // Adds 40 cards by cycling through ids 1 to 8: index 7 gives 8 and index 8 gives 1 again.
    // Duplicates are accepted, as the runs need enough cards rather than distinct ones.
    for (int i = 0; i < 40; ++i) game.Data->ActionCardsDeck.push_back(i % 8 + 1);
    for (int i = 0; i < 6; ++i) game.Data->Corporations.push_back(ECorporationType::Ferazil);
    RunResult result;
    graph.Root->Begin(&game);
    // The end is recognised by pointer, so the lookup has to return the very object the graph
    // refers to.
    auto over = graph.Database.Find<USerializableState>("flow/GameOver.json");
    for (; result.Steps < maxSteps && graph.Root->GetCurrentState() != over.get(); ++result.Steps) graph.Root->Update();
    result.Over = graph.Root->GetCurrentState() == over.get();
    // Descends from the root through each nested machine and stops at a plain state or at a
    // machine with no current state.
    for (IState* state = graph.Root->GetCurrentState(); state;) {
        result.Path += StateName(state) + " > ";
        auto* machine = dynamic_cast<SimpleStateMachine*>(state);
        state = machine ? machine->GetCurrentState() : nullptr;
    }
    if (game.State.Base() && game.State.Base()->Events)
        for (const auto& event : *game.State.Base()->Events) ++result.Events[event->TypeName()];
    graph.Root->End();
    return result;
}

// Leaves the Drovia scale alone, since the last-turn condition does not wait for it. The values
// are written directly, without playing any action.
void MaxOutPlanet(FlowStatesTestGame& game)
{
    for (EGlobalParameter p :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::OceanLevel}) {
        auto* parameter = game.Data->GetGlobalParameterData(p);
        parameter->Value = parameter->MaxValue;
    }
}

struct GameCase {
    int Seats;
    EGameVariant Variant;
    std::vector<EGameExtension> Extensions;
    bool DroviaSolar = false;
    bool Draft = false;
    bool Redere = false;
    int Generations = 1;  // generations before the planet is terraformed (multiplayer)
};

// Every variant, the expansion mixes and 1 to 5 seats reach the end of the game, through the phases they use.
TEST(FlowGraphTest, GamesRunFromSetUpToTheEnd)
{
    using E = EGameExtension;
    const std::vector<GameCase> cases = {
        {1, EGameVariant::SoloMode, {}},
        {2, EGameVariant::BaseGame, {}},
        {3, EGameVariant::CorporateEra, {}, false, false, false, 3},
        {4, EGameVariant::Tutorial, {}},
        {5, EGameVariant::BaseGame, {}, false, false, false, 2},
        {2, EGameVariant::CorporateEra, {E::Ondrel}},
        {3, EGameVariant::BaseGame, {E::Drovia}, true},
        {2, EGameVariant::BaseGame, {E::Hestrels}},
        {1, EGameVariant::SoloMode, {E::Hestrels, E::Drovia, E::Ondrel}, true},
        {4, EGameVariant::CorporateEra, {E::Ondrel, E::Drovia, E::Hestrels}, true, true, true, 3},
        {3, EGameVariant::BaseGame, {}, false, true, false, 3},
        {2, EGameVariant::BaseGame, {}, false, false, true},
    };
    // A new graph and game for each case keep run state from leaking between them. The graph is
    // declared first and therefore destroyed last, so the game's raw root pointer never outlives
    // it.
    for (const GameCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Seats << " seats, variant " << static_cast<int>(c.Variant) << ", draft "
                                          << c.Draft << ", redere " << c.Redere);
        std::vector<int> players;
        for (int i = 1; i <= c.Seats; ++i) players.push_back(i);
        LoadedGraph graph;
        ASSERT_TRUE(graph.Root);
        FlowStatesTestGame game(players);
        game.VariantType = c.Variant;
        game.Extensions = c.Extensions;
        game.DroviaSolar = c.DroviaSolar;
        game.Draft = c.Draft;
        game.Variant.AmountOfStartingCards = 2;
        game.Variant.AmountOfCardsPerGeneration = 2;
        // Multiplayer Hestrels cases run with a single Velmorin tile in place of the set the
        // fixture built.
        if (game.UseHestrels() && c.Variant != EGameVariant::SoloMode) {
            game.Data->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(
                std::vector<const QV_HestrelsTileData*>{
                    game.DataSet->HestrelsTiles->GetCardByType(EHestrelType::Velmorin)},
                game.DataSet.get());
        }
        // Added before RunGame appends its six Ferazil entries, so Redere stands ahead of them in
        // the list.
        if (c.Redere) game.Data->Corporations.push_back(ECorporationType::Redere);
        int generations = 0;
        auto token = game.GameFlowEvents().PhaseStart.Subscribe([&](QV_Phase* phase) {
            // The counter moves only for action phases of multiplayer games. With Generations = 3
            // the first two action phases raise it to 1 and 2, and the third fills the planet's
            // parameters, which makes that generation the last.
            if (phase->PhaseID() == EPhase::Action && c.Variant != EGameVariant::SoloMode &&
                ++generations >= c.Generations)
                MaxOutPlanet(game);
        });
        RunResult result = RunGame(game, graph);
        // The callback refers to locals of this loop pass, so it is removed before they go out of
        // scope.
        game.GameFlowEvents().PhaseStart.Unsubscribe(token);
        EXPECT_TRUE(result.Over) << "stopped after " << result.Steps << " steps in " << result.Path;
        // Indexing the map yields 0 for a type that never occurred, so a skipped phase shows up as
        // a count mismatch.
        EXPECT_EQ(result.Events["StartingCardEvent"], c.Seats);
        EXPECT_EQ(result.Events["FinalPlantConversionEvent"], c.Seats);
        if (c.DroviaSolar) {
            EXPECT_GE(result.Events["SolarPhaseEvent"], 1);
        }
        if (c.Draft) {
            EXPECT_GE(result.Events["DraftCardEvent"], c.Seats);
        }
        if (c.Redere) {
            EXPECT_GE(result.Events["GameActionEvent"], c.Seats);
        }
        // Solo games end at their generation limit and never get the planet filled by the
        // callback, so Generations says nothing about them.
        if (c.Variant != EGameVariant::SoloMode) {
            EXPECT_EQ(game.Data->GenerationLevel, c.Generations);
        }
    }
}

}  // namespace
