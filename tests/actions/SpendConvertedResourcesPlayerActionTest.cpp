// The built-in heat and plant conversions: the factory's creators, the amount spent, the temperature step and the
// greenery played as sub-events, the AI value, and a replay of the recorded event.
#include <gtest/gtest.h>

#include "actions/IncreaseGlobalParameterPlayerAction.h"
#include "actions/PlayerActionFactory.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/TilePlacementTestUtil.h"

namespace {

// Fixture that builds one live game and files conversion actions in it. The two play tests follow
// the same path: file an action, take its event, copy it, play it, then play the copy on a second
// game set up the same way and compare digests. The order of the members matters, because they are
// built top down and destroyed bottom up: the scoped banks and factories must exist before the
// game and outlast it, and the data set must be ready when the game is made from it.
struct Conversions : ::testing::Test {
    ScopedActionBanks banks;
    ScopedTileFactories factories;
    std::shared_ptr<QV_GameDataSet> data = [] {
        auto set = MakeLiveDataSet();
        // Both amounts are fixed here because the tests count on them: with a discount of 1 the
        // plant conversion costs 8 - 1 = 7, and the heat conversion without a discount costs 8.
        set->ConversionDataSet.PlantConversionQuantity = 8;
        set->ConversionDataSet.HeatConversionQuantity = 8;
        return set;
    }();
    std::unique_ptr<TileGame> world = std::make_unique<TileGame>(*data);
    // A shorthand for the game, declared after the pointer because it is bound by dereferencing
    // it.
    TileGame& w = *world;

    // T is the concrete class the caller expects from the factory, which only returns the base
    // type. The tile argument is left out, so the greenery starts without a fixed place.
    template <typename T>
    T* Conversion(TileGame& in, int player, EResourceType resource)
    {
        PlayerAction* made = PlayerActionFactory::CreateConversionPlayerAction({player, 0, in.context.get()}, resource);
        auto* typed = dynamic_cast<T*>(made);
        EXPECT_NE(typed, nullptr);
        return in.Add(typed, player);
    }
    // A replay needs the event as it was before the first play, so callers copy it before handing
    // the original to Play.
    static GameActionEventPtr Copy(const GameActionEventPtr& event)
    {
        return std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    }
};

TEST_F(Conversions, TheFactoryMakesBothBuiltIns)
{
    std::vector<PlayerAction*> made = PlayerActionFactory::CreateAllConversionPlayerAction({1, 0, w.context.get()});
    // Stops the test here on a wrong count, since the lines below index both entries and rely on
    // plants coming before heat.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->ClassName(), "PlantConversionPlayerAction");
    EXPECT_EQ(made[1]->ClassName(), "HeatConversionPlayerAction");
    ASSERT_EQ(made[0]->ChildActions().size(), 1u);
    EXPECT_EQ(made[0]->ChildActions()[0]->ClassName(), "PlaceGreeneryTilePlayerAction");
    ASSERT_EQ(made[1]->ChildActions().size(), 1u);
    auto* step = dynamic_cast<IncreaseGlobalParameterPlayerAction*>(made[1]->ChildActions()[0]);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetParameterType(), EGlobalParameter::TemperatureLevel);
    EXPECT_EQ(step->IncreaseTimes(), 1);
    // These actions were never added to a game, so the test itself must return them to the pool.
    // Only the parents are released by hand.
    for (PlayerAction* action : made) Orvo::PoolManager::ReleaseAbstract(action);

    // A chosen tile goes to the greenery (the final conversion's form).
    PlayerAction* onTile =
        PlayerActionFactory::CreateConversionPlayerAction({1, 0, w.context.get()}, EResourceType::Plant, 5);
    // The base placement class is enough here, because only the tile in the child's event is
    // examined.
    auto* greenery = dynamic_cast<PlaceTilePlayerAction*>(onTile->ChildActions().at(0));
    ASSERT_NE(greenery, nullptr);
    EXPECT_EQ(greenery->GetActionEvent()->TilePlacement->TileID, 5);
    Orvo::PoolManager::ReleaseAbstract(onTile);
}

TEST_F(Conversions, PlantsAreSpentLessTheDiscountAndTheGreeneryIsPlaced)
{
    // The discount brings the cost to 7, stored as -7 because spending is a negative change. A
    // stock of 6 is therefore one short, while 9 is enough and leaves 2.
    w.Board(2).PassiveValues->ConversionDiscounts[EResourceType::Plant] = 1;
    w.Board(2).ResourceBank->GetResourceByType(EResourceType::Plant)->SetQuantityValue(6, false);
    auto* plants = Conversion<PlantConversionPlayerAction>(w, 2, EResourceType::Plant);
    EXPECT_EQ(plants->Quantity(), -7);
    EXPECT_FALSE(plants->CanPlayAction(true));
    // The same action object is asked again, so its answer has to follow the new stock and not the
    // earlier refusal.
    w.Board(2).ResourceBank->GetResourceByType(EResourceType::Plant)->SetQuantityValue(9, false);
    ASSERT_TRUE(plants->CanPlayAction(true));
    EXPECT_EQ(plants->GetResourcesCost(), (ResourceMap{{{EResourceType::Plant, false}, -7}}));

    EXPECT_FLOAT_EQ(plants->EvaluateOwnAIValue(), w.Board(2).PlayerDynamicValues->PlantConvertionBaseValue);
    // The result is dropped. The call comes before the event is taken, so that the greenery's
    // sub-event already names a tile, which the check for an ID above 0 depends on.
    plants->GetAIValue();  // the AI's slot for the greenery

    GameActionEventPtr event = plants->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::Conversion));
    EXPECT_EQ(event->ResourceInfo->Quantity, -7);
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    const int tile = event->SubActionEvents->front()->TilePlacement->TileID;
    ASSERT_GT(tile, 0);

    // Comparing the whole list with {2} proves both that the right player was reported and that it
    // happened exactly once.
    std::vector<int> done;
    const engine::EventToken token =
        w.context->Events().OnPlantConversionDone.Subscribe([&](int id) { done.push_back(id); });
    const GameActionEventPtr recorded = Copy(event);
    w.Play(event);
    // The handler writes to a local list, while the game belongs to the fixture and lives longer,
    // so the subscription must end inside the test.
    w.context->Events().OnPlantConversionDone.Unsubscribe(token);
    EXPECT_EQ(done, std::vector<int>{2});
    EXPECT_EQ(w.Stock(2, EResourceType::Plant), 2);
    EXPECT_TRUE(w.Slot(tile).IsPlacementOfType(EGridTileType::Greenery));
    EXPECT_EQ(w.game->OxygenLevel->Value, 1);

    // The second game shares only the data set. Discount, stock and filed action have to be
    // repeated for player 2, or the digests would differ before the event is even played.
    TileGame fresh(*data);
    fresh.context->Reloading = true;
    fresh.Board(2).PassiveValues->ConversionDiscounts[EResourceType::Plant] = 1;
    fresh.Board(2).ResourceBank->GetResourceByType(EResourceType::Plant)->SetQuantityValue(9, false);
    Conversion<PlantConversionPlayerAction>(fresh, 2, EResourceType::Plant);
    fresh.Play(recorded);
    EXPECT_EQ(fresh.Digest(), w.Digest());
}

TEST_F(Conversions, HeatRaisesTheTemperatureAndIsWorthNothingAtItsMaximum)
{
    w.Board(1).ResourceBank->GetResourceByType(EResourceType::Heat)->SetQuantityValue(10, false);
    auto* heat = Conversion<HeatConversionPlayerAction>(w, 1, EResourceType::Heat);
    ASSERT_TRUE(heat->CanPlayAction(true));
    EXPECT_FLOAT_EQ(heat->EvaluateOwnAIValue(), w.Board(1).PlayerDynamicValues->HeatConvertionBaseValue);
    // Read before playing, because the expected level is relative: one step adds
    // IncreaseMultiplier, not 1.
    const int temperature = w.game->TemperatureLevel->Value;
    std::vector<int> done;
    const engine::EventToken token =
        w.context->Events().OnHeatConversionDone.Subscribe([&](int id) { done.push_back(id); });
    GameActionEventPtr event = heat->GetActionEvent();
    const GameActionEventPtr recorded = Copy(event);
    w.Play(event);
    w.context->Events().OnHeatConversionDone.Unsubscribe(token);
    EXPECT_EQ(done, std::vector<int>{1});
    EXPECT_EQ(w.Stock(1, EResourceType::Heat), 2);
    EXPECT_EQ(w.game->TemperatureLevel->Value, temperature + w.game->TemperatureLevel->IncreaseMultiplier);
    EXPECT_FALSE(heat->CanPlayAction(true));  // 2 heat left

    TileGame fresh(*data);
    fresh.context->Reloading = true;
    fresh.Board(1).ResourceBank->GetResourceByType(EResourceType::Heat)->SetQuantityValue(10, false);
    Conversion<HeatConversionPlayerAction>(fresh, 1, EResourceType::Heat);
    fresh.Play(recorded);
    EXPECT_EQ(fresh.Digest(), w.Digest());

    w.game->TemperatureLevel->Value = w.game->TemperatureLevel->MaxValue;
    // 40 heat covers the cost of 8 several times over, so a low value can only come from the
    // temperature being at its maximum.
    w.Board(1).ResourceBank->GetResourceByType(EResourceType::Heat)->SetQuantityValue(40, false);
    // This action has already been evaluated at the lower temperature, so its caches are cleared
    // before asking again.
    heat->ResetAllCachedValues(true);
    // The action's own value is -1 here, yet the value callers get from GetAIValue is 0 and not
    // negative.
    EXPECT_FLOAT_EQ(heat->EvaluateOwnAIValue(), -1.f);
    EXPECT_FLOAT_EQ(heat->GetAIValue(), 0.f);
}

}  // namespace
