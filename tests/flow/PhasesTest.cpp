/*
 * Runs phases of the game flow by hand, calling Begin, Update and End on a small live game, and
 * compares board data, resources and presenter calls with expected values. End conditions are
 * begun on the same game and polled between the steps, so a test sees both when a phase holds back
 * and when it lets go. Where timing matters, a DeferringPresenter keeps the callbacks until the
 * test releases them with RunPending or RunAll. Phases that are found through the game need Root
 * or Deepest set before they begin.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/FlowConditions.h"
#include "flow/InitializationPhase.h"
#include "flow/ProductionPhases.h"
#include "flow/SolarPhases.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_TagDataBank.h"
#include "actions/GameActionEventPlayer.h"
#include "tests/flow/FlowTestGraph.h"
#include "tests/flow/FlowTestLiveGame.h"

namespace {

// Returns the id and type of the occupied slots in the order AllTileSlots gives them, so two
// results compare equal only if tiles and order both match. A tile with an owner other than -1
// fails the test but is still listed, because EXPECT_EQ does not stop the function.
std::vector<std::pair<int, EGridTileType>> NeutralTiles(QV_GameData& data)
{
    std::vector<std::pair<int, EGridTileType>> tiles;
    for (QV_GridSlotTileData* slot : data.BoardData->AllTileSlots())
        if (slot->PlacedTile()) {
            EXPECT_EQ(slot->PlacedTile()->OwnerID, -1);
            tiles.push_back({slot->TileID(), slot->PlacedTile()->TileType});
        }
    return tiles;
}

TEST(InitializationPhaseTest, SoloGameStartsAt14WithTwoNeutralCitiesEachBesideANeutralGreenery)
{
    FlowLiveGame live({1}, EGameVariant::SoloMode);
    InitializationPhase phase;
    phase.Begin(&live.game);
    EXPECT_EQ(live.Board(1).VovavedavuroRating, 14);
    auto tiles = NeutralTiles(*live.data);
    // Stops here on a wrong count, since the split below relies on it: 4 tiles with 2 cities leave
    // exactly 2 for the other list.
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<int> cities, greeneries;
    // Whatever is not a City goes to greeneries, so the tile type decides between the two lists
    // and no tile is dropped.
    for (auto [id, type] : tiles) (type == EGridTileType::City ? cities : greeneries).push_back(id);
    ASSERT_EQ(cities.size(), 2u);
    for (int city : cities) {
        EXPECT_NE(city, 19);  // Veyric City
        EXPECT_NE(city, 12);  // a slot with a cost
    }
    for (int greenery : greeneries) {
        EXPECT_NE(greenery, 19);
        EXPECT_NE(greenery, 12);
        // Collected over both cities with |=, so one neighbouring city is enough; the slot may
        // touch either of them.
        bool besideACity = false;
        for (int city : cities)
            for (QV_GridSlotTileData* near : live.data->BoardData->GetTileSlotsInRange(city, 1, false))
                besideACity |= near->TileID() == greenery;
        EXPECT_TRUE(besideACity) << greenery;
    }
    phase.End();
}

TEST(InitializationPhaseTest, NeutralTilesComeFromTheSynchronizedGeneratorSoAReloadRebuildsTheSameBoard)
{
    // Equal boards collapse into one entry of the set. Five games are played and seed 3 occurs
    // twice, so a repeatable board gives at most 4 entries.
    std::set<std::vector<std::pair<int, EGridTileType>>> boards;
    for (int seed : {3, 3, 11, 12, 13}) {
        FlowLiveGame live({1}, EGameVariant::SoloMode, seed);
        // This draw itself moves the generator on before the phase starts. Both games of seed 3
        // make it, so they still enter the phase in the same state.
        const auto before = live.game.m_RandomService->SynchronizedRandom.INext();
        InitializationPhase phase;
        phase.Begin(&live.game);
        EXPECT_NE(live.game.m_RandomService->SynchronizedRandom.INext(), before);  // the draws were shared ones
        boards.insert(NeutralTiles(*live.data));
        phase.End();
    }
    // The two games of seed 3 gave one board; the other seeds are free to differ.
    EXPECT_LE(boards.size(), 4u);
    // Both games are alive together and both phases begin before either board is read, so draws
    // leaking from one game into the other could show up as a difference.
    FlowLiveGame a({1}, EGameVariant::SoloMode, 5), b({1}, EGameVariant::SoloMode, 5);
    InitializationPhase pa, pb;
    pa.Begin(&a.game);
    pb.Begin(&b.game);
    EXPECT_EQ(NeutralTiles(*a.data), NeutralTiles(*b.data));
}

TEST(InitializationPhaseTest, MultiSeatGameStartsAt20WithoutNeutralTilesAndEverySeatHasOneAction)
{
    // Records the calls the phase makes on the game instead of carrying them out. The board data
    // and the model are borrowed from the live game, which therefore has to outlive this one.
    struct Game : FlowTestGame {
        std::vector<std::pair<int, int>> Actions;
        std::vector<int> Banks;
        void SetNbActionsLeft(int p, int n) override { Actions.push_back({p, n}); }
        void InitializeActionBank(int p) override { Banks.push_back(p); }
    };
    FlowLiveGame live({1, 2, 3});
    Game game;
    game.Data = live.data.get();
    game.ModelContext = &live.model;
    // Differs from Players on purpose of the checks below: the recorded sequences show which of
    // the two lists each loop of the phase follows.
    game.Order = {2, 3, 1};
    game.Players = {1, 2, 3};
    InitializationPhase phase;
    phase.Begin(&game);
    for (int p : {1, 2, 3}) EXPECT_EQ(live.Board(p).VovavedavuroRating, 20);
    EXPECT_TRUE(NeutralTiles(*live.data).empty());
    EXPECT_EQ(game.Banks, (std::vector<int>{2, 3, 1}));  // in generation order
    // The action counts arrive in the order of Players, unlike the banks, and every seat gets 1.
    EXPECT_EQ(game.Actions, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));
    phase.End();
}

TEST(InitializationPhaseTest, CustomSetUpAppliesToTheSeatsItNamesAndWaitsForTheCardsInPlay)
{
    FlowLiveGame live({1, 2});
    QV_CustomSetupData setup;
    setup.OxygenLevel = 4;
    setup.TemperatureLevel = -10;
    setup.GenerationLevel = 6;
    // The entry carries no seat number; the checks below find its values on seat 1, the first seat
    // of the game.
    QV_CustomPlayer custom;
    custom.VovavedavuroRating = 27;
    custom.NumSteel = 3;
    // A negative production is legal in a custom set-up and must arrive as -1 instead of being cut
    // off at 0.
    custom.NumHeatProduction = -1;
    custom.TagQuantities = {{ETagType::Science, 2}};
    custom.PlayedCardIDs = {5};
    setup.CustomPlayers = {custom};  // seat 2 has no entry
    live.game.CustomSetup = &setup;

    // The card in play is played through the event player; its play waits for the test.
    std::function<void()> pendingPlay;
    // Hands InitializeActionBank over to a callback, so the test can put a card action into the
    // bank at the very moment the phase sets the bank up.
    struct Game : FlowTestGame {
        std::function<void(int)> OnInitBank;
        void InitializeActionBank(int p) override { OnInitBank(p); }
    };
    Game game;
    game.Data = live.data.get();
    game.ModelContext = &live.model;
    game.CustomSetup = &setup;
    game.InitComplete = true;
    GameActionEventPlayer player(live.actions.get(), live.data.get());
    game.EventPlayer = &player;
    game.OnInitBank = [&](int p) {
        // Seat 2 gets no card action, so the phase has a single play to wait for.
        if (p != 1) return;
        auto* card = Orvo::PoolManager::Acquire<TestResourceAction>();
        // Player 1 and card 5, the same id that PlayedCardIDs names for this seat.
        card->Init({1, 5, live.actions.get()});
        card->Type = EResourceType::Plant;
        card->Amount = 2;
        // With Deferred set, the action leaves its play in pendingPlay instead of finishing it,
        // which keeps the phase waiting until the test calls it.
        card->Deferred = &pendingPlay;
        static_cast<PlayerActionBank&>(*live.Board(1).PlayerActionBank)
            .AddAction(card, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    };
    auto root = std::make_shared<SimpleStateMachine>();
    auto phase = std::make_shared<InitializationPhase>();
    root->States = {phase};
    // A plain pointer: the shared_ptr root has to stay alive until the condition and the machine
    // have ended.
    game.Root = root.get();
    EndInitializationPhaseCondition end;
    end.Begin(&game);
    root->Begin(&game);

    // The custom values are in place as soon as Begin returns, before the card has been played.
    EXPECT_EQ(live.data->OxygenLevel->Value, 4);
    EXPECT_EQ(live.data->TemperatureLevel->Value, -10);
    EXPECT_EQ(live.data->GenerationLevel, 6);
    EXPECT_EQ(live.Board(1).VovavedavuroRating, 27);
    // Without an entry of its own, seat 2 keeps the normal multi-seat start of 20 and, further
    // down, no steel and no tags.
    EXPECT_EQ(live.Board(2).VovavedavuroRating, 20);
    EXPECT_EQ(live.Resource(1, EResourceType::Steel).Quantity(), 3);
    EXPECT_EQ(live.Resource(1, EResourceType::Heat).ProductionQuantity, -1);  // forced below 0
    EXPECT_EQ(live.Resource(2, EResourceType::Steel).Quantity(), 0);
    EXPECT_EQ(live.Board(1).TagBank->GetTagQuantity(ETagType::Science, false), 2);
    EXPECT_EQ(live.Board(2).TagBank->GetTagQuantity(ETagType::Science, false), 0);

    // The set-up is done but the card's play is still open, so neither the flag nor the end
    // condition may report completion.
    EXPECT_FALSE(phase->HasFinishedPlayingCardActions);
    EXPECT_FALSE(end.IsSatisfied());
    ASSERT_TRUE(pendingPlay);
    // Running the stored play adds the 2 plants and, through the event player, lets the phase
    // finish without another update.
    pendingPlay();
    EXPECT_TRUE(phase->HasFinishedPlayingCardActions);
    EXPECT_TRUE(end.IsSatisfied());
    EXPECT_EQ(live.Resource(1, EResourceType::Plant).Quantity(), 2);
    end.End();
    root->End();
    // Ending the phase resets the flag, so a later Begin does not start out as finished.
    EXPECT_FALSE(phase->HasFinishedPlayingCardActions);
}

TEST(ProductionPhaseTest, EverySeatProducesInGenerationOrderAndIsCountedAFrameLater)
{
    FlowLiveGame live({1, 2});
    // Reversed against the seat numbers, so producing in seat order would fail the first checks.
    live.game.Order = {2, 1};
    // Energy turns into heat before new production is added: 3 energy and 1 heat give 4 heat and 0
    // energy.
    live.Resource(1, EResourceType::Energy).SetQuantityValue(3, false);
    live.Resource(1, EResourceType::Heat).SetQuantityValue(1, false);
    live.Board(1).SetVovavedavuroRating(20);
    live.Resource(1, EResourceType::MegaCredit).SetQuantityValue(5, false);
    // Negative credit production is subtracted from the income: 5 in stock + 20 for the rating - 2
    // = 23.
    live.Resource(1, EResourceType::MegaCredit).ProductionQuantity = -2;
    live.Resource(1, EResourceType::Plant).ProductionQuantity = 3;
    live.Board(2).SetVovavedavuroRating(0);
    live.Resource(2, EResourceType::Steel).ProductionQuantity = 1;

    ProductionPhase phase;
    // No root machine is used in this test; the game is told directly which phase is running.
    live.game.Deepest = &phase;
    EndProductionPhaseCondition end;
    end.Begin(&live.game);
    phase.Begin(&live.game);
    EXPECT_FALSE(end.IsSatisfied());
    // Each seat takes two updates, one to produce and one to be counted, so two seats need four
    // before the end condition holds.
    phase.Update();  // seat 2 produces
    EXPECT_EQ(live.Resource(2, EResourceType::Steel).Quantity(), 1);
    EXPECT_EQ(live.Resource(2, EResourceType::MegaCredit).Quantity(), 0);  // rating 0: no income
    EXPECT_EQ(live.Resource(1, EResourceType::Plant).Quantity(), 0);
    EXPECT_EQ(phase.PlayerReadyCount, 0);
    phase.Update();  // seat 2 counted
    EXPECT_EQ(phase.PlayerReadyCount, 1);
    phase.Update();  // seat 1 produces
    EXPECT_EQ(live.Resource(1, EResourceType::Heat).Quantity(), 4);
    EXPECT_EQ(live.Resource(1, EResourceType::Energy).Quantity(), 0);
    EXPECT_EQ(live.Resource(1, EResourceType::MegaCredit).Quantity(), 5 + 20 - 2);
    EXPECT_EQ(live.Resource(1, EResourceType::Plant).Quantity(), 3);
    EXPECT_FALSE(end.IsSatisfied());
    phase.Update();
    EXPECT_TRUE(end.IsSatisfied());
    // A fifth update after the last seat must not start the round again, or seat 1 would have 6
    // plants.
    phase.Update();  // nothing more
    EXPECT_EQ(live.Resource(1, EResourceType::Plant).Quantity(), 3);
    end.End();
    phase.End();
    EXPECT_EQ(phase.PlayerReadyCount, 0);
}

TEST(ProductionPhaseTest, WithAnimationsThePhaseWaitsForItsPauseAndEachSeatsAnimation)
{
    FlowLiveGame live({1, 2});
    DeferringPresenter presenter;
    live.game.Presenter = &presenter;
    // Waits go through the presenter only while animations are not skipped; the presenter then
    // holds their callbacks until RunPending.
    live.game.SkipAnimation = false;
    live.Board(1).SetVovavedavuroRating(10);
    ProductionPhase phase;
    phase.Begin(&live.game);
    phase.Update();
    EXPECT_EQ(live.Resource(1, EResourceType::MegaCredit).Quantity(), 0);  // still in the opening pause
    presenter.RunPending();
    // The pause is over, so seat 1 produces its rating as credits: 0 + 10 = 10.
    phase.Update();
    EXPECT_EQ(live.Resource(1, EResourceType::MegaCredit).Quantity(), 10);
    // Two more updates make no progress, because the seat is counted after its animation has
    // called back and that call is still pending.
    phase.Update();
    phase.Update();
    EXPECT_EQ(phase.PlayerReadyCount, 0);  // seat 1's animation runs
    presenter.RunPending();
    phase.Update();
    EXPECT_EQ(phase.PlayerReadyCount, 1);
    // Ends the phase halfway, with seat 2 not yet counted. The next Begin has to start over from
    // 0, or the count of 2 below would not come out.
    phase.End();
    // While reloading nothing waits.
    live.game.Reloading = true;
    // Drops callbacks left from the first run, so none of them can reach the second.
    presenter.Pending.clear();
    phase.Begin(&live.game);
    // Four updates at two per seat, with no RunPending in between: the count reaches 2 although
    // SkipAnimation is still false.
    for (int i = 0; i < 4; ++i) phase.Update();
    EXPECT_EQ(phase.PlayerReadyCount, 2);
    phase.End();
}

TEST(PlayerOrderPhaseTest, TheGenerationChangesAndThePhaseBecomesReadyAfterItsSequence)
{
    FlowLiveGame live({1, 2});
    DeferringPresenter presenter;
    live.game.Presenter = &presenter;
    live.game.SkipAnimation = false;
    live.data->GenerationLevel = 3;
    // The leftovers of the old generation are spread over both seats, so a reset that reached just
    // one of them would be noticed.
    live.Board(1).PassiveValues->TemporaryCardDiscount = 4;
    live.Board(2).PassiveValues->TemporaryGlobalParameterDiscount = 2;
    live.Board(1).ResourceRemovedThisGeneration.push_back({});
    PlayerOrderPhase phase;
    phase.Begin(&live.game);
    EXPECT_EQ(live.data->GenerationLevel, 3);
    presenter.RunPending();  // the opening wait
    presenter.RunPending();  // the counter's wait, then the change
    EXPECT_EQ(live.data->GenerationLevel, 4);
    EXPECT_EQ(live.Board(1).PassiveValues->TemporaryCardDiscount, 0);
    EXPECT_EQ(live.Board(2).PassiveValues->TemporaryGlobalParameterDiscount, 0);
    EXPECT_TRUE(live.Board(1).ResourceRemovedThisGeneration.empty());
    // The generation is already 4, but the phase reports ready only after its remaining waits.
    EXPECT_FALSE(phase.ReadyForPlayerChangeEvent());
    presenter.RunAll();
    EXPECT_TRUE(phase.ReadyForPlayerChangeEvent());
    // The first two delays were released one by one above, the last two by RunAll.
    EXPECT_EQ(presenter.Calls, (std::vector<std::string>{"delay 1.5", "delay 1.0", "delay 1.0", "delay 1.5"}));
    phase.End();
    // Reloading: every wait is 0.
    presenter.Calls.clear();
    live.game.Reloading = true;
    phase.Begin(&live.game);
    // The zero waits still pass through the presenter, so the sequence has to be run here as well;
    // the level goes from 4 to 5.
    presenter.RunAll();
    EXPECT_EQ(live.data->GenerationLevel, 5);
    EXPECT_EQ(presenter.Calls, (std::vector<std::string>{"delay 0.0", "delay 0.0", "delay 0.0", "delay 0.0"}));
    phase.End();
}

TEST(PlayerOrderPhaseTest, EndsWhenTheFirstSeatDiffersFromTheOneAtThePhaseStart)
{
    FlowLiveGame live({1, 2, 3});
    live.game.Order = {1, 2, 3};
    EndPlayerOrderPhaseCondition end;
    // The snapshot now has seat 1 in front. The order {3, 1, 2} then satisfies the condition,
    // because 3 is not 1.
    end.Begin(&live.game);
    PlayerOrderPhase phase;
    live.game.Order = {3, 1, 2};
    EXPECT_TRUE(end.IsSatisfied());  // against the snapshot taken at Begin
    phase.Begin(&live.game);         // its start retakes the snapshot
    EXPECT_FALSE(end.IsSatisfied());
    // The retaken snapshot has seat 3 in front, so going back to seat 1 counts as a change again.
    live.game.Order = {1, 2, 3};
    EXPECT_TRUE(end.IsSatisfied());
    phase.End();
    end.End();
}

TEST(SolarPhaseTest, RegisteredStepsDecideTheEnd)
{
    // The three game switches and the steps they should register, listed in the order in which
    // SolarSteps is iterated. Drovia without DroviaSolar is a case of its own and registers
    // nothing.
    struct Case {
        bool drovia, droviaSolar, hestrels;
        std::vector<EGameExtension> steps;
    };
    for (const Case& c : std::vector<Case>{{false, false, false, {}},
                                           {true, false, false, {}},
                                           {true, true, false, {EGameExtension::Drovia}},
                                           {true, true, true, {EGameExtension::Drovia, EGameExtension::Hestrels}}}) {
        FlowLiveGame live;
        live.game.Drovia = c.drovia;
        live.game.DroviaSolar = c.droviaSolar;
        live.game.Hestrels = c.hestrels;
        EndSolarPhaseCondition end;
        end.Begin(&live.game);
        SolarPhase phase;
        phase.Begin(&live.game);
        std::vector<EGameExtension> registered;
        for (auto [extension, done] : live.game.SolarSteps) {
            registered.push_back(extension);
            EXPECT_FALSE(done);
        }
        EXPECT_EQ(registered, c.steps);
        // With no step registered there is nothing to wait for and the condition holds at once;
        // otherwise the open steps keep it false.
        EXPECT_EQ(end.IsSatisfied(), c.steps.empty());
        // No inner state runs here to finish the steps, so the test reports them itself.
        for (auto extension : c.steps) live.game.CompleteSolarPhaseStep(extension, true);
        EXPECT_TRUE(end.IsSatisfied());
        phase.End();
        end.End();
    }
}

TEST(SolarPhaseTest, HestrelsStepRaisesEveryTileAndClearsTradesAfterTheAnimation)
{
    FlowLiveGame live;
    live.game.Hestrels = true;
    // Plain pointers to cards that stay owned by dataSet.
    std::vector<const QV_HestrelsTileData*> definitions;
    for (const auto& tile : live.dataSet->HestrelsTiles->Cards) definitions.push_back(tile.get());
    live.data->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(definitions, live.dataSet.get());
    // The std::size_t picks the tile by position; a bare 0 is not clearly an index, because tiles
    // can also be looked up by type.
    const int level = (*live.data->HestrelsTiles)[std::size_t(0)]->CurrentLevel();
    DeferringPresenter presenter;
    live.game.Presenter = &presenter;
    live.game.SkipAnimation = false;
    // SolarPhase is not begun in this test, so the open step is entered by hand.
    live.game.SolarSteps[EGameExtension::Hestrels] = false;
    HestrelsSolarPhase phase;
    phase.Begin(&live.game);
    EXPECT_FALSE(live.game.SolarSteps[EGameExtension::Hestrels]);
    presenter.RunPending();
    EXPECT_TRUE(live.game.SolarSteps[EGameExtension::Hestrels]);
    EXPECT_EQ((*live.data->HestrelsTiles)[std::size_t(0)]->CurrentLevel(), level + 1);
    phase.End();

    // Without tiles the step reports an error and never completes.
    live.data->HestrelsTiles.reset();
    // The first run left the step at true, so it is reopened to show that this run does not
    // complete it.
    live.game.SolarSteps[EGameExtension::Hestrels] = false;
    // Has to exist before Begin, which is where the error is logged.
    LogCapture log;
    phase.Begin(&live.game);
    EXPECT_TRUE(log.Contains("No Hestrels Tile found in Update"));
    EXPECT_FALSE(live.game.SolarSteps[EGameExtension::Hestrels]);
    phase.End();
}

TEST(EndGamePhaseTest, ResultsFollowTheZoomAndTheFinalCallout)
{
    // With a camera the sequence opens with the zoom, without one it goes straight to the callout;
    // both ways must finish with the results.
    for (bool camera : {false, true}) {
        FlowLiveGame live;
        DeferringPresenter presenter;
        presenter.Camera = camera;
        live.game.Presenter = &presenter;
        auto root = std::make_shared<SimpleStateMachine>();
        auto phase = std::make_shared<EndGamePhase>();
        root->States = {phase};
        live.game.Root = root.get();
        EndEndGamePhaseCondition end;
        end.Begin(&live.game);
        root->Begin(&live.game);
        EXPECT_EQ(presenter.Calls.front(), camera ? "zoom" : "callout EndGame/CalloutFinal");
        EXPECT_FALSE(end.IsSatisfied());
        // Runs the chain of callbacks to its end. The condition becomes true with that, not when
        // the phase begins.
        presenter.RunAll();
        EXPECT_EQ(presenter.Calls.back(), "results");
        EXPECT_TRUE(end.IsSatisfied());
        end.End();
        root->End();
    }
}

}  // namespace
