// Placing tiles through the event player: the model change, the ocean money and the printed bonuses, the
// special placements, the AI's slot choice, and replays of the recorded events.
#include <gtest/gtest.h>

#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/StealResourcePlayerAction.h"
#include "tests/actions/TilePlacementTestUtil.h"

namespace {

using T = EGridTileType;
using R = ETilePlacementRules;

// Each test prepares the slots of a small board, makes a placement action for a player, names a
// slot in the action's event or lets the AI choose one, and plays the event. The results are read
// from the slots, the stocks and the global parameters. Replay tests play a copy of the recorded
// event in a second world prepared the same way and compare the digests of both. Members are built
// in the order written, so the banks and factories exist before the world and outlast it.
struct Placement : ::testing::Test {
    ScopedActionBanks banks;
    ScopedTileFactories factories;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<TileGame> world = std::make_unique<TileGame>(*data);
    // This refers to the object that world owns, so it must be declared after world, and world
    // must not be reset or replaced while a test still uses w.
    TileGame& w = *world;

    // Oceans on both water slots: slot 5 touches two of them, slot 4 one.
    void Oceans(TileGame& in)
    {
        // The last argument is the owner. Oceans belong to nobody and are placed with -1.
        in.Place(1, T::Ocean, -1);
        in.Place(2, T::Ocean, -1);
    }
    // Slot 3 prints a card, two plants, a temperature step and an ocean.
    void RichSlot(TileGame& in)
    {
        in.Slot(3).Infos->Bonuses = {EBonusType::Card, EBonusType::Plant, EBonusType::Plant, EBonusType::Temperature,
                                     EBonusType::WaterTile};
        // Cards are drawn from the back: with this deck the first card drawn is 6, not 5.
        in.game->ActionCardsDeck = {5, 6};
    }
    static GameActionEventPtr OnSlot(PlaceTilePlayerAction* action, int id)
    {
        // The event comes from the action itself, so its tile type and sub-events are already
        // filled in. Only the slot is set by hand, in place of a player's choice.
        GameActionEventPtr event = action->GetActionEvent();
        event->TilePlacement->TileID = id;
        return event;
    }
    static GameActionEventPtr Copy(const GameActionEventPtr& event)
    {
        // A replay gets its own copy, so handling it in the second world cannot alter the event
        // recorded in the first.
        return std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    }
};

TEST_F(Placement, AnAIGreeneryTakesTheBestSlotEarnsOceanMoneyAndReplays)
{
    Oceans(w);
    auto* greenery = w.Make<PlaceGreeneryTilePlayerAction>(2);
    ASSERT_TRUE(greenery->CanPlayAction(true));
    // The oxygen weight is set before the value is asked for, because it makes up the second part
    // of the expected sum.
    w.Board(2).PlayerDynamicValues->GlobalParametersValues[EGlobalParameter::OxygenLevel] = 1.f;
    // Two adjacent oceans at one money weight each, plus the oxygen step's weight.
    EXPECT_FLOAT_EQ(greenery->GetAIValue(), 2.f + w.Board(2).PlayerDynamicValues->GetGenLeftMultiplier(*w.context));
    // The evaluation above chose the slot, and the event only carries that choice. Slot 5 wins
    // because it touches both oceans while slot 4 touches one. Asking for the event without an
    // evaluation would leave the slot at -1.
    GameActionEventPtr event = greenery->GetActionEvent();
    EXPECT_EQ(event->TilePlacement->TileID, 5);
    EXPECT_EQ(event->TilePlacement->TileType, static_cast<int>(T::Greenery));
    // The evaluation took the slot in its copy only.
    EXPECT_FALSE(w.Slot(5).HasPlacedTile());
    int placedEvents = 0;
    // The listener is attached only after the evaluation, so it counts the real placement alone.
    // It holds a reference to a local variable and must be removed before the test ends.
    const engine::EventToken token = w.context->Events().OnSlotTilePlaced.Subscribe(
        [&](QV_GridSlotTileData*, QV_GridSlotTileData*) { ++placedEvents; });
    w.Play(event);
    w.context->Events().OnSlotTilePlaced.Unsubscribe(token);
    EXPECT_EQ(placedEvents, 1);
    EXPECT_TRUE(w.Slot(5).IsPlacementOfType(T::Greenery));
    EXPECT_EQ(w.Slot(5).PlacedTile()->OwnerID, 2);
    // The seat starts with 20, and each of the two adjacent oceans pays 2: 20 + 2 * 2 = 24.
    EXPECT_EQ(w.Stock(2, EResourceType::MegaCredit), 24);
    EXPECT_EQ(w.game->OxygenLevel->Value, 1);

    TileGame fresh(*data);
    // The second world is marked as reloading before the action is made and the event played. It
    // needs the same oceans and an action of the same kind for the copied event to be handled
    // alike.
    fresh.context->Reloading = true;
    Oceans(fresh);
    fresh.Make<PlaceGreeneryTilePlayerAction>(2);
    fresh.Play(Copy(event));
    // The digests are compared as a whole, so a difference in any part of the state they cover
    // fails the replay, not just one in the slot.
    EXPECT_EQ(fresh.Digest(), w.Digest());
}

TEST_F(Placement, PrintedBonusesAndTheBonusOceanAreQueuedAndReplayed)
{
    RichSlot(w);
    auto* city = w.Make<PlaceCityTilePlayerAction>(2);
    GameActionEventPtr event = OnSlot(city, 3);
    // One event carries everything: the city, its printed bonuses and the ocean that one of these
    // bonuses adds while the event is being played.
    w.Play(event);
    EXPECT_EQ(w.Board(2).HandCards, (std::vector<int>{6}));
    EXPECT_EQ(w.Stock(2, EResourceType::Plant), 2);
    EXPECT_EQ(w.game->TemperatureLevel->Value, -28);
    EXPECT_EQ(w.Board(2).VovavedavuroRating, 1);
    // The ocean was queued right behind the city, recorded under it and placed by the AI on the first of the two
    // equal water slots.
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    EXPECT_EQ((*event->SubActionEvents)[0]->ActionType, static_cast<int>(EActionType::PlaceTile));
    EXPECT_TRUE(w.Slot(1).IsPlacementOfType(T::Ocean));
    EXPECT_EQ(w.game->OceanLevel->Value, 1);
    // The city pays no ocean money: it was placed while both water slots were still empty, and the
    // ocean that followed on slot 1 brought its owner none either. The stock stays at 20.
    EXPECT_EQ(w.Stock(2, EResourceType::MegaCredit), 20);

    TileGame fresh(*data);
    fresh.context->Reloading = true;
    RichSlot(fresh);
    // Only the city is made by hand here. The ocean has to come out of the replay itself, from the
    // slot's bonuses and the sub-event recorded under the city.
    fresh.Make<PlaceCityTilePlayerAction>(2);
    fresh.Play(Copy(event));
    EXPECT_EQ(fresh.Digest(), w.Digest());
}

TEST_F(Placement, MaxedParametersGiveNoTemperatureRatingOrOcean)
{
    RichSlot(w);
    // 8 and 9 are the upper ends of temperature and oceans. At these values the two bonuses are
    // dropped whole, so no step, rating or tile comes from them.
    w.game->TemperatureLevel->Value = 8;
    w.game->OceanLevel->Value = 9;
    w.game->ActionCardsDeck.clear();
    auto* city = w.Make<PlaceCityTilePlayerAction>(2);
    GameActionEventPtr event = OnSlot(city, 3);
    w.Play(event);
    EXPECT_EQ(w.game->TemperatureLevel->Value, 8);
    EXPECT_EQ(w.Board(2).VovavedavuroRating, 0);
    EXPECT_TRUE(w.Board(2).HandCards.empty());  // an empty deck and discard pile draw nothing
    // Bonuses are judged one by one: the two plants still arrive although the card, the
    // temperature step and the ocean give nothing.
    EXPECT_EQ(w.Stock(2, EResourceType::Plant), 2);
    // Both a missing list and an empty one count as having no sub-events, so the optional is
    // tested before it is dereferenced.
    EXPECT_FALSE(event->SubActionEvents && !event->SubActionEvents->empty());
    EXPECT_FALSE(w.Slot(2).HasPlacedTile());
}

TEST_F(Placement, NoCardInTheFinalPlantConversionAndTheBonusOceanIsMadeAgainOnReplay)
{
    // The deck still holds two cards, so the empty hand below comes from this flag and not from a
    // lack of cards. The plants on the same slot are still paid.
    w.context->FinalPlantConversion = true;
    RichSlot(w);
    auto* greenery = w.Make<PlaceGreeneryTilePlayerAction>(2);
    w.Play(OnSlot(greenery, 3));
    EXPECT_TRUE(w.Board(2).HandCards.empty());
    EXPECT_EQ(w.Stock(2, EResourceType::Plant), 2);
    // The ocean the bonus added is dropped by the triggered-children reset, and only that child.
    ASSERT_EQ(greenery->ChildActions().size(), 2u);
    greenery->ResetTriggeredChildActions(true);
    ASSERT_EQ(greenery->ChildActions().size(), 1u);
    EXPECT_EQ(dynamic_cast<PlaceOceanTilePlayerAction*>(greenery->ChildActions()[0]), nullptr);
}

// Slot 12 has a price, and the event may say how it is paid. A payment that the seat does not
// hold, may not use or that falls short stops the whole placement, so the slot's steel stays out
// and no part of the price is taken.
TEST_F(Placement, SlotCostIsTakenFromTheRecordedPaymentOnlyWhenTheSeatHoldsIt)
{
    const auto spend = [](EResourceType type, int quantity) {
        return ResourceInformation(static_cast<int>(type), false, quantity);
    };
    struct Case {
        const char* name;
        std::vector<ResourceInformation> spend;
        bool mayPayWithHeat;
        bool placed;
        int money;
        int heat;
    };
    // Slot 12 costs 6; the seat holds 20 credits and 5 heat, and the slot gives 2 steel.
    const std::vector<Case> cases{
        {"credits by default", {}, true, true, 14, 5},
        {"credits and heat as recorded",
         {spend(EResourceType::MegaCredit, 3), spend(EResourceType::Heat, 3)},
         true,
         true,
         17,
         2},
        {"heat never held", {spend(EResourceType::MegaCredit, 0), spend(EResourceType::Heat, 40)}, true, false, 20, 5},
        {"credits never held", {spend(EResourceType::MegaCredit, 100)}, true, false, 20, 5},
        {"heat the seat may not pay with",
         {spend(EResourceType::MegaCredit, 3), spend(EResourceType::Heat, 3)},
         false,
         false,
         20,
         5},
        {"less than the price", {spend(EResourceType::MegaCredit, 1)}, true, false, 20, 5},
        {"a negative amount",
         {spend(EResourceType::MegaCredit, 6), spend(EResourceType::Heat, -9)},
         true,
         false,
         20,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, so a payment or a tile from one case cannot change
        // the stock that the next one starts from.
        TileGame in(*data);
        in.Board(1).ResourceBank->Heat()->SetQuantityValue(5, false);
        in.Board(1).PassiveValues->CanPayWithHeat = c.mayPayWithHeat;
        auto* tile = in.MakeFromAsset(1, T::NaturalPreserve, R::AnywhereButWater);
        GameActionEventPtr event = OnSlot(tile, 12);
        event->ResourcesToSpend = c.spend;
        in.Play(event);
        // The steel printed on the slot serves as proof of the placement: it is 2 when the tile
        // went down and 0 when it was refused.
        EXPECT_EQ(in.Stock(1, EResourceType::Steel), c.placed ? 2 : 0);
        EXPECT_EQ(in.Stock(1, EResourceType::MegaCredit), c.money);
        EXPECT_EQ(in.Stock(1, EResourceType::Heat), c.heat);
    }
}

TEST_F(Placement, AMarkerEarnsNothingButIsPlacedAndAnnounced)
{
    Oceans(w);
    // Slot 5 touches two oceans and now prints a plant, so an ordinary tile would earn both money
    // and a plant here. The marker must leave both stocks as they were.
    w.Slot(5).Infos->Bonuses = {EBonusType::Plant};
    std::vector<std::pair<int, T>> announced;
    const engine::EventToken token = w.context->Events().OnTilePlaced.Subscribe([&](int player, T type) {
        announced.push_back({player, type});
    });
    auto* marker = w.MakeFromAsset(1, T::ReservedForPlayer, R::AnywhereButWater);
    w.Play(OnSlot(marker, 5));
    w.context->Events().OnTilePlaced.Unsubscribe(token);
    EXPECT_TRUE(w.Slot(5).IsReservedForPlayer(1));
    EXPECT_EQ(w.Stock(1, EResourceType::MegaCredit), 20);
    EXPECT_EQ(w.Stock(1, EResourceType::Plant), 0);
    // Comparing the whole list shows that the announcement came exactly once, with the right
    // player and the marker's own type.
    EXPECT_EQ(announced, (std::vector<std::pair<int, T>>{{1, T::ReservedForPlayer}}));
    EXPECT_EQ(marker->TileID(), -1);
}

TEST_F(Placement, TheSlotIdIsClearedAfterEveryHandling)
{
    Oceans(w);
    // A fixed slot: its bonuses are children made at set-up; handling pays only the ocean money.
    auto* fixed = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>();
    // The third argument fixes the slot at set-up. The bonuses and the price of slot 12 are
    // therefore known at once and can become children before any event exists.
    fixed->Init({1, 0, w.context.get()}, 12);
    w.Add(fixed, 1);
    EXPECT_EQ(fixed->TileID(), 12);
    EXPECT_EQ(fixed->TilePlacementRules(), R::GreeneryRules);
    std::vector<ModifyResourceQuantityPlayerAction*> changes;
    fixed->GetChildActions<ModifyResourceQuantityPlayerAction>(changes, false);
    ASSERT_EQ(changes.size(), 2u);  // two steel, then the cost of 6
    EXPECT_EQ(changes[0]->Quantity(), 2);
    EXPECT_EQ(changes[1]->Quantity(), -6);
    GameActionEventPtr event = fixed->GetActionEvent();
    EXPECT_EQ(event->TilePlacement->TileID, 12);
    // Handling is called directly on the action and not through the event player, so the children
    // are not run. That is why the 2 steel are not gained and the 6 credits are not taken, and 20
    // remains.
    fixed->HandleGameActionEvent(event, [] {});
    EXPECT_EQ(fixed->TileID(), -1);  // no tile-placed listener is attached
    EXPECT_EQ(w.Stock(1, EResourceType::Steel), 0);
    EXPECT_EQ(w.Stock(1, EResourceType::MegaCredit), 20);

    // An event without a slot: nothing placed, the callback still runs.
    auto* city = w.Make<PlaceCityTilePlayerAction>(1);
    int calls = 0;
    // No slot was chosen and none is fixed, so the event carries -1. The callback has to run even
    // then, because whoever plays the events waits for it before going on.
    city->HandleGameActionEvent(city->GetActionEvent(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(city->TileID(), -1);
    EXPECT_EQ(w.Digest().find("=2/"), std::string::npos);
}

TEST_F(Placement, SlotCostRequirementOfParents)
{
    // The mining rules now offer only the costly slot 12.
    w.Slot(4).Infos->Bonuses.clear();
    w.Slot(13).Infos->Bonuses.clear();
    auto* mining = w.MakeFromAsset(1, T::MiningArea, R::MiningAreaRules);
    w.Board(1).ResourceBank->MegaCredits()->SetQuantityValue(10, false);
    // The list holds the price of the one slot that is left to choose from.
    EXPECT_EQ(mining->GetTileCost(), (std::vector<int>{6}));
    // The boundary is inclusive. For 5 and 10 the difference is 5, which is below the price of 6,
    // so 6 is demanded. For 5 and 11 the difference is exactly 6, and nothing more is required.
    EXPECT_EQ(mining->TileSlotCostRequirement(5, 10), 6);
    EXPECT_EQ(mining->TileSlotCostRequirement(5, 11), 0);
    auto* parent = MakeResourceAction(*w.context, 1, EResourceType::Plant, 1);
    parent->AddChildAction(w.MakeChildFromAsset(1, T::MiningArea, R::MiningAreaRules));
    w.Add(parent, 1);
    // The parent itself has no slot. Its requirement is gathered from the tile action among its
    // children, with the same numbers and the same result as for a single action.
    EXPECT_EQ(ComputeChildTileSlotCosts(*parent, 5, 10), 6);
    w.Slot(4).Infos->Bonuses = {EBonusType::Steel};
    // The costs were already asked for above, so the cached answer must be dropped before the
    // changed slot can be seen.
    mining->ResetAllCachedValues(true);
    // One free slot is enough to lift the requirement, although the costly slot 12 is still on
    // offer: the player is not forced to take it.
    EXPECT_TRUE(mining->GetTileCost().empty());
    EXPECT_EQ(mining->TileSlotCostRequirement(5, 10), 0);
}

// An event needs a choice when it names neither a slot nor a place that settles the matter. For
// Veyric City the answer also depends on the board.
TEST_F(Placement, WhichEventsStillNeedASlot)
{
    auto* city = w.Make<PlaceCityTilePlayerAction>(1);
    using N = EGridTileLocationName;
    struct Case {
        int tile;
        int location;
        bool needsInput;
    };
    const std::vector<Case> cases{
        {7, 0, false},
        {-1, 16, true},
        {-1, static_cast<int>(N::Didazedivav), false},
        {-1, static_cast<int>(N::FerrathSpaceHaven), false},
        {-1, static_cast<int>(N::VeyricCity), true},  // the board has a Veyric slot
        {-1, static_cast<int>(N::None), true},
        {-1, static_cast<int>(N::ZarkunMons), true},
    };
    for (const Case& c : cases) {
        // The events are filled by hand so that tile and location can be combined freely. The
        // action itself stays the same for all cases.
        GameActionEvent event;
        event.TilePlacement = TilePlacementInfo(c.tile, static_cast<int>(T::City));
        event.TilePlacement->TileLocationName = c.location;
        EXPECT_EQ(city->RequireInputToCompleteAction(event), c.needsInput) << c.tile << " " << c.location;
    }
    // Slot 19 is the one with the Veyric name. Once the name is gone, the same kind of event that
    // needed a choice above needs none, because there is no such slot left to choose.
    w.Slot(19).Infos->LocationName = N::None;
    GameActionEvent veyric;
    veyric.TilePlacement = TilePlacementInfo(-1, static_cast<int>(T::City));
    veyric.TilePlacement->TileLocationName = static_cast<int>(N::VeyricCity);
    EXPECT_FALSE(city->RequireInputToCompleteAction(veyric));
}

TEST_F(Placement, AnOceanOnMaxedOceansOrATakenSlot)
{
    auto* ocean = w.Make<PlaceOceanTilePlayerAction>(2);
    ASSERT_EQ(ocean->ChildActions().size(), 1u);
    EXPECT_EQ(ocean->TilePlacementRules(), R::OceanRules);
    // The event is made while slot 2 is still free, so the tile placed next makes an already
    // recorded choice out of date.
    GameActionEventPtr event = OnSlot(ocean, 2);
    // The slot was taken meanwhile: a new choice is needed.
    w.Place(2, T::Ocean, -1);
    EXPECT_TRUE(ocean->RequireInputToCompleteAction(*event));
    w.Slot(2).RemoveTile();
    EXPECT_FALSE(ocean->RequireInputToCompleteAction(*event));
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    // Maxed: no input, the ocean step dropped, nothing placed and the callback called.
    w.game->OceanLevel->Value = 9;
    // The query also changes the event: on maxed oceans it removes the ocean step from the
    // sub-events. The size of 1 is checked before it and the empty list after it, so the order of
    // these lines matters.
    EXPECT_FALSE(ocean->RequireInputToCompleteAction(*event));
    EXPECT_TRUE(event->SubActionEvents->empty());
    int calls = 0;
    ocean->HandleGameActionEvent(event, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.Slot(2).HasPlacedTile());
    // The AI sees nothing to gain and chooses no slot.
    auto* late = w.Make<PlaceOceanTilePlayerAction>(2);
    EXPECT_EQ(late->GetAIValue(), 0.f);
    // With nothing to gain the evaluation settles on no slot, which the event shows as -1. The
    // event can still be handled, as the callback check above shows.
    EXPECT_EQ(late->GetActionEvent()->TilePlacement->TileID, -1);
    // An asset may give an ocean another rule; it keeps its ocean step.
    auto* anywhere = w.MakeFromAsset(2, T::Ocean, R::AnywhereButWater);
    EXPECT_NE(dynamic_cast<PlaceOceanTilePlayerAction*>(anywhere), nullptr);
    EXPECT_EQ(anywhere->TilePlacementRules(), R::AnywhereButWater);
    // The ocean step comes with the class and not with the rule, so choosing another rule in the
    // asset does not lose it.
    EXPECT_EQ(anywhere->ChildActions().size(), 1u);
}

TEST_F(Placement, FloodingOffersTheNeighboursOwnersAsVictims)
{
    TileGame three(*data, {1, 2, 3});
    three.Place(10, T::City, 2);
    three.Place(14, T::Greenery, 3);
    three.Place(2, T::Ocean, -1);
    three.Place(15, T::ReservedForPlayer, 1);
    // Both slots are made water slots because the flooding tile follows the ocean rules. Slot 9 is
    // used for the first choice and slot 5 for the later one.
    three.Slot(9).Infos->TileType = T::Ocean;
    three.Slot(5).Infos->TileType = T::Ocean;
    auto* flooding = three.MakeFromAsset(1, T::Flooding, R::OceanRules);
    ASSERT_NE(flooding, nullptr);
    auto* typed = dynamic_cast<PlaceFloodingTilePlayerAction*>(flooding);
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(typed->StealAction(), nullptr);
    // The player may decline to steal, so the action must not block the rest of the move when it
    // is left out.
    EXPECT_FALSE(typed->StealAction()->IsMandatory);
    // Only owners of real tiles appear: neither the ocean's -1 nor player 1, who has just a marker
    // on the board, is in the list.
    EXPECT_EQ(typed->GetVictimsFromTilePlacement(9), (std::vector<int>{2, 3}));
    EXPECT_TRUE(typed->GetVictimsFromTilePlacement(1).empty());
    GameActionEventPtr event = typed->GetActionEvent();
    ASSERT_TRUE(event->FloodingVictimsPlayerIDs.has_value());
    // The list is present but empty as long as no slot is chosen. An absent value would not tell
    // the two states apart.
    EXPECT_TRUE(event->FloodingVictimsPlayerIDs->empty());
    // Choosing the slot updates two places at once, the event that is recorded and the steal
    // action that offers the victims. Both must hold the same list.
    typed->UpdateActionEvent(*event, three.Slot(9));
    EXPECT_EQ(*event->FloodingVictimsPlayerIDs, (std::vector<int>{2, 3}));
    EXPECT_EQ(*typed->StealAction()->PossibleVictims, (std::vector<int>{2, 3}));
    // The placing player's own neighbouring tile makes it a possible victim too.
    three.Place(4, T::City, 1);
    EXPECT_EQ(typed->GetVictimsFromTilePlacement(5), (std::vector<int>{1, 2}));
}

TEST_F(Placement, AMiningTileGivesOneProductionOfItsSlotsMetal)
{
    auto* mining = w.MakeFromAsset(2, T::MiningArea, R::MiningAreaRules);
    std::vector<IncreaseResourceByTileBonusPlayerAction*> children;
    mining->GetChildActions<IncreaseResourceByTileBonusPlayerAction>(children, false);
    // There is one child for each metal, with steel first and titanium second. The slot decides
    // which of them gets a quantity.
    ASSERT_EQ(children.size(), 2u);
    w.Play(OnSlot(mining, 12));
    // The slot prints two steel, yet production rises by one only: the kind of the bonus counts
    // here and not its number. The two printed steel go to the stock as usual, and the slot's
    // price leaves 20 - 6 = 14 credits.
    EXPECT_EQ(w.Production(2, EResourceType::Steel), 1);
    EXPECT_EQ(w.Production(2, EResourceType::Titanium), 0);
    EXPECT_EQ(w.Stock(2, EResourceType::Steel), 2);
    EXPECT_EQ(w.Stock(2, EResourceType::MegaCredit), 14);

    // The AI's choice reaches the production children.
    w.Board(2).PlayerDynamicValues->ResourcesValues[EResourceType::Titanium] = 5.f;
    w.Slot(13).Infos->Bonuses = {EBonusType::Titanium};
    auto* next = w.MakeFromAsset(2, T::MiningArea, R::MiningAreaRules);
    // The evaluation must run before the event and the children are read, since it is what picks
    // the slot and passes it on. Titanium has the higher weight, which draws the choice to slot
    // 13.
    next->GetAIValue();
    EXPECT_EQ(next->GetActionEvent()->TilePlacement->TileID, 13);
    std::vector<IncreaseResourceByTileBonusPlayerAction*> nextChildren;
    next->GetChildActions<IncreaseResourceByTileBonusPlayerAction>(nextChildren, false);
    // Nothing has been played yet. The children already show the result of the choice: 0 steel,
    // because slot 13 prints none, and 1 titanium.
    EXPECT_EQ(nextChildren[0]->Quantity(), 0);
    EXPECT_EQ(nextChildren[1]->Quantity(), 1);
}

TEST_F(Placement, AISlotScores)
{
    AIPlayerDynamicValues& weights = *w.Board(2).PlayerDynamicValues;
    // A round weight of 10 makes the position scores below easy to read: one victory point gained
    // is 10, two are 20.
    weights.VictoryPointValue = 10.f;
    weights.ResourcesValues[EResourceType::Steel] = 3.f;
    // Ties go to the earlier slot: every free land slot scores 0 but the steel ones.
    weights.ResourcesValues[EResourceType::Steel] = 0.f;
    auto* tie = w.MakeFromAsset(2, T::NaturalPreserve, R::AnywhereButWater);
    tie->GetAIValue();
    EXPECT_EQ(tie->GetActionEvent()->TilePlacement->TileID, 3);
    // A cost of 6 weighs 6 money below the same slot without it.
    weights.ResourcesValues[EResourceType::Steel] = 3.f;
    auto* costly = w.MakeFromAsset(2, T::NaturalPreserve, R::MiningAreaRules);
    auto values = costly->EvaluateTileBonusesForPlayer({&w.Slot(4), &w.Slot(12)});
    // Slot 4 prints one steel, worth 3. Slot 12 prints two, worth 6, but its price of 6 takes that
    // away again and leaves 0.
    EXPECT_EQ(values[0].second, 3.f);
    EXPECT_EQ(values[1].second, 3.f + 3.f - 6.f);
    // A city between two greeneries gains two victory points' weight.
    w.Place(6, T::Greenery, 1);
    w.Place(16, T::Greenery, 1);
    auto* city = w.Make<PlaceCityTilePlayerAction>(2);
    // The list starts at 0 and is updated in place, so what it holds afterwards is the effect of
    // the position alone, without bonuses or prices.
    PlaceTilePlayerAction::TileValues cityValues{{&w.Slot(11), 0.f}, {&w.Slot(3), 0.f}};
    city->UpdateTilePositionValues(cityValues, *w.game->BoardData);
    // Slot 11 lies between both greeneries and scores 2 * 10. The owner of a greenery does not
    // matter to a city, as both belong to player 1 while player 2 places the city.
    EXPECT_EQ(cityValues[0].second, 20.f);
    EXPECT_EQ(cityValues[1].second, 10.f);
    // A greenery between its owner's city and an opponent's gains nothing from cities.
    w.Place(9, T::City, 2);
    w.Place(15, T::City, 1);
    auto* greenery = w.Make<PlaceGreeneryTilePlayerAction>(2);
    PlaceTilePlayerAction::TileValues greenValues{{&w.Slot(10), 0.f}, {&w.Slot(5), 0.f}};
    greenery->UpdateTilePositionValues(greenValues, *w.game->BoardData);
    // The point for the own city and the point given to the opponent cancel out on slot 10: 10 -
    // 10 = 0. Slot 5 has no opposing city to set against its gain and keeps 10.
    EXPECT_EQ(greenValues[0].second, 0.f);
    EXPECT_EQ(greenValues[1].second, 10.f);
}

TEST_F(Placement, TwoGreeneriesOfOneMoveTakeTwoSlotsWithoutTouchingTheLiveGame)
{
    Oceans(w);
    auto* parent = MakeResourceAction(*w.context, 2, EResourceType::Plant, -1);
    auto* first = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>();
    first->Init({2, 0, w.context.get()});
    auto* second = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>();
    second->Init({2, 0, w.context.get()});
    parent->AddChildAction(first);
    parent->AddChildAction(second);
    w.Add(parent, 2);
    // The parent costs one plant, so the seat gets exactly one. Without it the move could not be
    // played and the evaluation would not be reached.
    w.Board(2).ResourceBank->Plant()->SetQuantityValue(1, false);
    int raised = 0;
    // Both listeners feed one counter, which must stay at 0: trying out tiles and oxygen steps in
    // a copy must not announce anything in the live game.
    const engine::EventToken tiles =
        w.context->Events().OnSlotTilePlaced.Subscribe([&](QV_GridSlotTileData*, QV_GridSlotTileData*) { ++raised; });
    const engine::EventToken parameters =
        w.game->Events()->OnGlobalParameterChanged.Subscribe([&](int, QV_GlobalParameterGameData*) { ++raised; });
    // The digest is taken after all set-up and just before the first query, so it covers
    // CanPlayAction as well as the evaluation.
    const std::string before = w.Digest();
    ASSERT_TRUE(parent->CanPlayAction(true));
    parent->GetAIValue();
    w.context->Events().OnSlotTilePlaced.Unsubscribe(tiles);
    w.game->Events()->OnGlobalParameterChanged.Unsubscribe(parameters);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(w.Digest(), before);
    EXPECT_EQ(first->GetActionEvent()->TilePlacement->TileID, 5);
    // Next to the first greenery (the greenery rule in the copy), the first of the two slots touching an ocean.
    EXPECT_EQ(second->GetActionEvent()->TilePlacement->TileID, 4);
}

}  // namespace
