// The passive effects of tiles, placement bonuses, Hestrels, global parameters, resources and standard projects.
#include <gtest/gtest.h>

#include "actions/BoardPassiveEffects.h"
#include "actions/PlayerActionFactories.h"
#include "actions/StandardProjectPlayerAction.h"
#include "actions/TriggeredPassivesRecorder.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "tests/actions/PassiveEffectTestUtil.h"

namespace {

// Checks how often passive effects trigger when tiles, Hestrels, resources, global parameters or
// standard projects change. A test gives an effect to a player, changes the model or raises the
// matching event, then compares the effect's TriggerCount. The count adds up within a test, so a
// later expectation includes the earlier triggers until a recorder run resets them.
// TriggeredPassivesRecorder turns waiting triggers into reaction events on a GameActionEvent, and
// GameActionEventPlayer can then play such a reaction.
struct BoardPassives : PassiveEffectWorld {
    // Places a tile as the placement action does: the slot changes, then the event with the slot as it was.
    void Place(int tileId, EGridTileType type, int owner, QV_GameData* on = nullptr)
    {
        QV_GridSlotTileData* slot = (on ? on : &game)->BoardData->GetGridElementByID(tileId);
        // A failed ASSERT leaves only Place, not the calling test; the slot then stays as it is
        // and no event is raised.
        ASSERT_NE(slot, nullptr);
        // The copy must be taken before PlaceTile, as it is the only record of what the slot held.
        // The event borrows it as a raw pointer, valid only until Place returns.
        std::unique_ptr<BaseData> before = slot->Copy();
        slot->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
        context.Events().OnSlotTilePlaced.Raise(slot, static_cast<QV_GridSlotTileData*>(before.get()));
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *game.GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
    // Runs the recorder on a new event of the given type and counts the reactions it lists. This
    // is more than a query: the run can reset waiting triggers, so a second call need not give the
    // same number.
    int Listed(EActionType type)
    {
        GameActionEvent event(1, 1, static_cast<int>(type));
        TriggeredPassivesRecorder(&context).HandleAllPlayersTriggeredPassives(event, false);
        return static_cast<int>(event.PassiveEffectsTriggered->size());
    }
};

TEST_F(BoardPassives, TilePlacementsCountByTypeOwnerTargetAndMap)
{
    // Builds a configuring function for one target. The target is captured by value because the
    // inner lambda outlives this call's parameter.
    auto ocean = [](ECardTarget target) {
        return [target](OnTilePlacedEffect& d) {
            d.TileType = EGridTileType::Ocean;
            d.Target = target;
            d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 2)};
        };
    };
    PlayerPassiveEffect* everyone = Give<OnTilePlacedEffect>(1, ocean(ECardTarget::Everyone));
    PlayerPassiveEffect* own = Give<OnTilePlacedEffect>(1, ocean(ECardTarget::Self));
    PlayerPassiveEffect* city = Give<OnTilePlacedEffect>(1, [](OnTilePlacedEffect& d) {
        d.TileType = EGridTileType::City;
        d.KethraOnly = true;
    });
    Place(1, EGridTileType::Ocean, 2);  // an opponent's ocean
    EXPECT_EQ(everyone->TriggerCount, 1);
    EXPECT_EQ(own->TriggerCount, 0);
    // Raises both ocean counts: own goes from 0 to 1 and everyone from 1 to 2, the total that the
    // last expectation relies on.
    Place(2, EGridTileType::Ocean, 1);
    EXPECT_EQ(own->TriggerCount, 1);
    // A capital is a city; an off-map city is not on the planet.
    Place(5, EGridTileType::Capital, 1);
    // The id just past the map's slots. GetGridElementByID must still find a slot for it, or the
    // ASSERT in Place fails.
    const int offMap = static_cast<int>(game.BoardData->AllTileSlots().size());
    Place(offMap, EGridTileType::City, 1);
    // The capital gives the one trigger; the off-map city adds none because the effect is
    // KethraOnly.
    EXPECT_EQ(city->TriggerCount, 1);
    // A placement on an evaluation copy is not counted.
    std::unique_ptr<BaseData> copy = game.Copy();
    // The event goes through the same context as before, but its slot belongs to the copied game.
    // If it counted, everyone would reach 3.
    Place(6, EGridTileType::Ocean, 1, static_cast<QV_GameData*>(copy.get()));
    EXPECT_EQ(everyone->TriggerCount, 2);
}

TEST_F(BoardPassives, MarkerEffectsAndPlacementBonuses)
{
    PlayerPassiveEffect* marker = Give<OnTilePlacedEffect>(1, [](OnTilePlacedEffect& d) {
        d.TileType = EGridTileType::City;
        d.IsOrdaluneSpecialEffect = true;
    });
    game.GetPlayerBoardData(1)->SetCorporationType(ECorporationType::Ordalune);
    Place(7, EGridTileType::ReservedForOrdalune, 1);
    EXPECT_EQ(marker->TriggerCount, 0);    // the marker itself is no replacement
    // By the time the event is raised the slot already holds the greenery, so the marker can be
    // recognised only from the earlier copy. The new tile is neither a city nor player 1's, and
    // the effect still triggers.
    Place(7, EGridTileType::Greenery, 2);  // whoever covers the marker
    EXPECT_EQ(marker->TriggerCount, 1);

    PlayerPassiveEffect* bonus = Give<TilePlacementBonusEffect>(1, [](TilePlacementBonusEffect& d) {
        d.PlacementBonuses = {EBonusType::Steel, EBonusType::Titanium};
        d.GainedActions = {GainDefinition(EResourceType::Steel, 1)};
    });
    Place(12, EGridTileType::Greenery, 1);  // two steel bonuses: one trigger
    EXPECT_EQ(bonus->TriggerCount, 1);
    // A reservation by the effect's owner and a city of player 2 both leave the count at the 1
    // earned on slot 12.
    Place(13, EGridTileType::ReservedForPlayer, 1);
    Place(4, EGridTileType::City, 2);
    EXPECT_EQ(bonus->TriggerCount, 1);
    // With Solar set, even the owner's own city on slot 13 adds nothing.
    context.Solar = true;
    Place(13, EGridTileType::City, 1);
    EXPECT_EQ(bonus->TriggerCount, 1);
}

TEST_F(BoardPassives, HestrelsBuiltCountByTargetAndType)
{
    // Expected is the total over the three events raised for each case. Self counts player 1's
    // build, Opponents player 2's, Everyone both, and Everyone limited to Draskel only the second.
    struct Case {
        ECardTarget Target;
        EHestrelType Type;
        int Expected;
    };
    // Built in turn: player 1 on Velmorin, player 2 on Draskel.
    for (const Case& c :
         {Case{ECardTarget::Self, EHestrelType::Any, 1}, Case{ECardTarget::Opponents, EHestrelType::Any, 1},
          Case{ECardTarget::Everyone, EHestrelType::Any, 2}, Case{ECardTarget::Everyone, EHestrelType::Draskel, 1}}) {
        PlayerPassiveEffect* effect = Give<OnHestrelPlacedEffect>(1, [&](OnHestrelPlacedEffect& d) {
            d.Target = c.Target;
            d.m_TargetHestrelType = c.Type;
        });
        // The list holds the tile's marker owners in building order, so its last entry is the
        // builder: {2, 1} is a build by player 1 and {1, 2} one by player 2.
        context.Events().OnNewHestrelBuilt.Raise(EHestrelType::Velmorin, {2, 1});
        context.Events().OnNewHestrelBuilt.Raise(EHestrelType::Draskel, {1, 2});
        // With no owners there is no builder, and nobody's effect counts it: Everyone stays at 2
        // rather than 3.
        context.Events().OnNewHestrelBuilt.Raise(EHestrelType::Draskel, {});
        EXPECT_EQ(effect->TriggerCount, c.Expected) << static_cast<int>(c.Target) << " " << static_cast<int>(c.Type);
        // Empties the bank so that the next case starts alone. The effect has to be read before
        // this call, not after it.
        PassiveBank(game, 1).ReleaseAllPassive();
    }
}

TEST_F(BoardPassives, GlobalParameterRaisesGiveTheCurrentPlayerRatingAndCardRulesCountEveryone)
{
    // Added before any other effect, so the base rule sits at index 0 of both banks, where the
    // lookups below expect it.
    for (int player : {1, 2}) AddBaseVovavedavuroRatingRule(context, player);
    auto* baseRule =
        static_cast<OnGlobalParameterIncreasePassiveEffect*>(PassiveBank(game, 1).PassiveEffects()[0].get());
    EXPECT_EQ(baseRule->CardID, -1);
    EXPECT_EQ(baseRule->GetGlobalParameterType(), -1);
    auto* oxygenRule =
        static_cast<OnGlobalParameterIncreasePassiveEffect*>(Give<OnGlobalParameterIncreaseEffect>(2, [](auto& d) {
            d.m_GlobalParameterType = EGlobalParameter::OxygenLevel;
            d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
        }));
    EXPECT_EQ(oxygenRule->GetGlobalParameterType(), static_cast<int>(EGlobalParameter::OxygenLevel));
    PlayerPassiveEffect* otherBase = PassiveBank(game, 2).PassiveEffects()[0].get();

    // Has to be set before the raises: the base rule counts for the current player only, whereas
    // player 2's oxygen rule also counts raises made in player 1's turn.
    context.CurrentPlayer = 1;
    game.TemperatureLevel->IncreaseValue(2, true);  // +4: two steps
    game.OxygenLevel->IncreaseValue(1, true);
    game.OxygenLevel->SetValue(0, true);       // a fall counts nothing
    game.OceanLevel->IncreaseValue(1, false);  // a change that asks for no passive effects
    // Two temperature steps and one oxygen step make 3; the fall and the silent ocean raise add 0.
    EXPECT_EQ(baseRule->TriggerCount, 3);
    EXPECT_EQ(otherBase->TriggerCount, 0);
    EXPECT_EQ(oxygenRule->TriggerCount, 1);

    // Reactions follow only a raise event; after any other event the triggers are dropped.
    EXPECT_EQ(Listed(EActionType::IncreaseResource), 0);
    EXPECT_EQ(oxygenRule->TriggerCount, 0);
    EXPECT_EQ(baseRule->TriggerCount, 0);
    game.OxygenLevel->IncreaseValue(2, true);
    // Both rules have two triggers from the oxygen raise. The oxygen rule has one gain and so
    // lists 2 reactions; the base rule lists 2 for each action it created.
    EXPECT_EQ(Listed(EActionType::IncreaseGlobalParameter),
              2 + static_cast<int>(baseRule->CreatedPlayerActions().size()) * 2);
}

TEST_F(BoardPassives, ResourceGainsCountPerThresholdAndCardTargets)
{
    PlayerPassiveEffect* plants = Give<OnIncreaseResourceEffect>(1, [](OnIncreaseResourceEffect& d) {
        d.ResourceToCheck = EResourceType::Plant;
        d.AmountToTrigger = 2;
    });
    // With a threshold of 2, a gain of 5 triggers twice and the leftover 1 is not carried over.
    // The next gain of 1 therefore adds nothing; a running total of 6 would have given 3.
    Resource(1, EResourceType::Plant).IncrementQuantityValue(5);
    Resource(1, EResourceType::Plant).IncrementQuantityValue(1);
    Resource(1, EResourceType::Plant).IncrementProductionQuantityValue(4);  // production is not stock
    // Player 2's plants do not count for player 1's effect.
    Resource(2, EResourceType::Plant).IncrementQuantityValue(4);
    EXPECT_EQ(plants->TriggerCount, 2);

    struct Case {
        ECardResourceTarget Target;
        int Expected;  // over: own card 70 (the effect's), own card 80, opponent's card 80
    };
    for (const Case& c :
         {Case{ECardResourceTarget::ThisCard, 1}, Case{ECardResourceTarget::AnyOfYourCard, 2},
          Case{ECardResourceTarget::AnyOpponentCard, 1}, Case{ECardResourceTarget::AnyCard, 3},
          Case{ECardResourceTarget::AnotherOfYourCard, 1}, Case{ECardResourceTarget::AnyCardExceptThisCard, 2}}) {
        // The last argument, 70, is the card the effect belongs to, which is what ThisCard and its
        // opposites are measured against.
        PlayerPassiveEffect* effect = Give<OnIncreaseResourceEffect>(
            1,
            [&](OnIncreaseResourceEffect& d) {
                d.ResourceToCheck = EResourceType::Microbe;
                d.AmountToTrigger = 1;
                d.CardResourceTarget = c.Target;
            },
            70);
        AddCardResource(&context, *game.GetPlayerBoardData(1), 70, EResourceType::Microbe, 1);
        AddCardResource(&context, *game.GetPlayerBoardData(1), 80, EResourceType::Microbe, 1);
        AddCardResource(&context, *game.GetPlayerBoardData(2), 80, EResourceType::Microbe, 1);
        // Adds nothing in any case, as the effect checks microbes and not animals.
        AddCardResource(&context, *game.GetPlayerBoardData(1), 80, EResourceType::Animal, 1);
        EXPECT_EQ(effect->TriggerCount, c.Expected) << static_cast<int>(c.Target);
        // Matching by address removes only this case's effect; the plant effect from the first
        // half stays in the bank.
        PassiveBank(game, 1).RemovePassiveEffects([effect](const PlayerPassiveEffect& e) { return &e == effect; });
    }
}

TEST_F(BoardPassives, StandardProjectsOtherThanSellingGiveThreeMoney)
{
    // The definition is left at its defaults, so the three money come from the effect itself.
    PlayerPassiveEffect* effect = Give<GainOnStandardProjectEffect>(1, [](auto&) {});
    // Neither of the first two purchases counts: selling patents is excluded even for the owner,
    // and the power plant is bought by player 2.
    StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(&context, EStandardProject::SellPatents, 1);
    StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(&context, EStandardProject::PowerPlant, 2);
    EXPECT_EQ(effect->TriggerCount, 0);
    StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(&context, EStandardProject::PowerPlant, 1);
    EXPECT_EQ(effect->TriggerCount, 1);

    // This action is only a probe for the estimate. It joins no bank, so it has to be given back
    // to the pool by hand.
    auto* project = Orvo::PoolManager::Acquire<StandardProjectPlayerAction>();
    project->Init({1, 0, &context}, EStandardProject::PowerPlant);
    const ResourceMap estimate = PassiveBank(game, 1).GetResourcesForAction(project);
    EXPECT_EQ(estimate, (ResourceMap{{QV_ResourceData{EResourceType::MegaCredit, false}, 3}}));
    // The effect's own reaction earns no further money, so an estimate does not feed on itself.
    EXPECT_TRUE(PassiveBank(game, 1).GetResourcesForAction(effect->CreatedPlayerActions()[0]).empty());
    Orvo::PoolManager::ReleaseAbstract(project);

    const int before = Resource(1, EResourceType::MegaCredit).Quantity();
    GameActionEvent event(1, 1, static_cast<int>(EActionType::StandardProject));
    // Picks up the single trigger left by player 1's purchase above, hence exactly one reaction.
    TriggeredPassivesRecorder(&context).HandleAllPlayersTriggeredPassives(event, false);
    ASSERT_EQ(event.PassiveEffectsTriggered->size(), 1u);
    GameActionEventPlayer(&context, &game).PlayAll((*event.PassiveEffectsTriggered)[0], [] {});
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), before + 3);
}

}  // namespace
