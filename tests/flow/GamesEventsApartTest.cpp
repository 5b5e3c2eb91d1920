// Two running games of one process: whatever the flow or the live data of one tells (phases, replays, reloads,
// turns, the solar phase, requests, handled events, take-backs, resources, parameters, generations) reaches the
// listeners of that game and never those of the other.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowStateContext.h"
#include "flow/GameFlow.h"
#include "flow/QV_StateMachine.h"
#include "flow/RequestInputState.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "model/StashGameDataService.h"
#include "tests/flow/RunningGameFixture.h"

namespace {

using Heard = std::map<std::string, int>;

// Counts, by name, every flow and model event of one game.
void Listen(QV_Game& game, Heard& heard)
{
    FlowEvents& flow = game.GameFlowEvents();
    // The handler takes any number and type of arguments, so one lambda fits events of every
    // signature used here. A name enters the map only when its event is raised, which is why an
    // empty map means that nothing at all was heard.
    auto count = [&heard](const char* name) { return [&heard, name](auto&&...) { ++heard[name]; }; };
    flow.PhaseStart.Subscribe(count("phase start"));
    flow.PhaseEnd.Subscribe(count("phase end"));
    flow.GameReplayStatusChanged.Subscribe(count("replay"));
    flow.GameReloadingDone.Subscribe(count("reload done"));
    flow.EndTurn.Subscribe(count("end turn"));
    flow.OnSolarPhaseComplete.Subscribe(count("solar phase"));
    flow.StateChanged.Subscribe(count("state changed"));
    flow.StashedGameDataApplied.Subscribe(count("stash applied"));
    // The templated events are looked up by event type, so only requests, inputs and handled
    // events of GameActionEvent are counted.
    flow.InputRequested<GameActionEvent>().Subscribe(count("input requested"));
    flow.PlayerInputSent<GameActionEvent>().Subscribe(count("input sent"));
    flow.GameStateEventHandled<GameActionEvent>().Subscribe(count("event handled"));
    ModelEvents& model = game.ModelEventsOfGame();
    model.OnGenerationLevelChanged.Subscribe(count("generation"));
    model.OnResourceChanged.Subscribe(count("resource"));
    model.OnResourceProductionChanged.Subscribe(count("production"));
    model.OnGlobalParameterChanged.Subscribe(count("parameter"));
}

TEST(GamesEventsApart, WhatOneGameTellsReachesItsOwnListenersOnly)
{
    struct Case {
        // The name is also the key looked up among the heard events, so it has to match a string
        // used in Listen or be translated by heardAs.
        std::string Name;
        std::function<void(FlowRunningGame&)> Raise;
    };
    const std::vector<Case> cases{
        {"phase start",
         [](FlowRunningGame& g) {
             // Only the phase start is looked up for the game that raised it. The phase end is
             // counted too, so either one reaching the other game leaves an entry in that game's
             // map and fails the case.
             QV_Phase phase;
             phase.Begin(&g.Game);
             phase.End();
         }},
        {"replay", [](FlowRunningGame& g) { g.Game.GetGameFlow()->SetIsReplay(!g.Game.GetGameFlow()->IsReplay()); }},
        {"reload done",
         [](FlowRunningGame& g) {
             // The flag is put up first so that taking it down is a real change from true to
             // false.
             g.Game.GetGameFlow()->SetIsReloadingGame(true);
             g.Game.GetGameFlow()->SetIsReloadingGame(false);
         }},
        {"end turn", [](FlowRunningGame& g) { QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{g.Seat(1)}); }},
        {"solar phase",
         [](FlowRunningGame& g) {
             g.Game.CompleteSolarPhaseStep(EGameExtension::Drovia, false);
             g.Game.CompleteSolarPhaseStep(EGameExtension::Drovia, true);
         }},
        {"generation", [](FlowRunningGame& g) { g.Game.GetGameData()->IncrementGenerationLevel(1); }},
        {"resource", [](FlowRunningGame& g) { g.Board(1)->ResourceBank->Heat()->IncrementQuantityValue(2); }},
        {"production",
         [](FlowRunningGame& g) { g.Board(2)->ResourceBank->Steel()->IncrementProductionQuantityValue(1); }},
        {"parameter", [](FlowRunningGame& g) { g.Game.GetGameData()->OxygenLevel->IncreaseValue(1, true); }},
        // A take-back puts a copy's parameters and boards in the live data: they raise on the game's events.
        {"parameter after a take-back",
         [](FlowRunningGame& g) {
             std::unique_ptr<BaseData> stash = g.Game.GetGameData()->Copy();
             // The increase that follows goes through GetGameData() and not through the stash, so
             // it tests what the live data raises after the set.
             g.Game.ForceSetGameData(static_cast<QV_GameData&>(*stash));
             g.Game.GetGameData()->TemperatureLevel->IncreaseValue(1, true);
         }},
        // The flow's states reach their game, and its own events, through its flow context.
        {"solar phase through the states' context",
         [](FlowRunningGame& g) {
             IFlowStateContext* context = IFlowStateContext::Of(&g.Game);
             // A failed ASSERT returns from this lambda only, not from the test. The case still
             // fails afterwards, because the expected event was not heard.
             ASSERT_NE(context, nullptr);
             context->FlowGame().CompleteSolarPhaseStep(EGameExtension::Drovia, false);
             context->FlowGame().CompleteSolarPhaseStep(EGameExtension::Drovia, true);
         }},
        {"input requested through the states' context",
         [](FlowRunningGame& g) {
             FlowEvents& events = IFlowStateContext::Of(&g.Game)->FlowGame().GameFlowEvents();
             events.InputRequested<GameActionEvent>().Raise(InputRequestedArgs{1});
         }},
    };
    // The event heard, where it is not the case's name.
    const std::map<std::string, std::string> heardAs{
        {"parameter after a take-back", "parameter"},
        {"solar phase through the states' context", "solar phase"},
        {"input requested through the states' context", "input requested"},
    };
    // Each case gets two fresh games, so nothing an earlier case changed, such as a raised oxygen
    // level or a replay flag, carries over into the next.
    for (const Case& c : cases) {
        FlowRunningGame a(std::vector<SeatSpec>(2));
        FlowRunningGame b(std::vector<SeatSpec>(2));
        a.Start();
        b.Start();
        Heard heardA, heardB;
        // Listening begins only after both games have started, so the events of starting up are
        // not counted and both maps are empty when the case is raised.
        Listen(a.Game, heardA);
        Listen(b.Game, heardB);
        c.Raise(a);
        // For "parameter after a take-back" this finds "parameter"; a case such as "resource" has
        // no entry and is looked up under its own name.
        const auto renamed = heardAs.find(c.Name);
        const std::string told = renamed == heardAs.end() ? c.Name : renamed->second;
        // At least one is asked for, not exactly one, since a case may raise its event more than
        // once.
        EXPECT_GE(heardA[told], 1) << c.Name;
        // The streamed message is evaluated only when the expectation fails, that is when the map
        // has an entry, so begin() is not dereferenced on an empty map.
        EXPECT_TRUE(heardB.empty()) << c.Name << ": the other game heard " << heardB.begin()->first;
        // And the other way round.
        heardA.clear();
        // The first map is cleared because it holds what game a told in the first half. The second
        // needs no clearing, having just been expected empty.
        c.Raise(b);
        EXPECT_GE(heardB[told], 1) << c.Name;
        EXPECT_TRUE(heardA.empty()) << c.Name << ": the other game heard " << heardA.begin()->first;
    }
}

// An evaluation copy of a game's data changes without telling anyone.
TEST(GamesEventsApart, ACopyOfTheLiveDataTellsNoOne)
{
    FlowRunningGame game(std::vector<SeatSpec>(2));
    game.Start();
    Heard heard;
    Listen(game.Game, heard);
    std::unique_ptr<BaseData> copied = game.Game.GetGameData()->Copy();
    auto& copy = static_cast<QV_GameData&>(*copied);
    // These are the same kinds of change that listeners do hear when made on live data in the
    // cases above, so the silence here comes from working on a copy.
    copy.IncrementGenerationLevel(1);
    copy.OxygenLevel->IncreaseValue(1, true);
    copy.GetPlayerBoardData(1)->ResourceBank->Heat()->IncrementQuantityValue(3);
    EXPECT_TRUE(heard.empty()) << heard.begin()->first;
}

}  // namespace
