// The events a game's rules and live data raise reach the passive effects of that game only: two games of one
// process, each with the same effect for the same seat, and each kind of event raised on one of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actions/ActionEvents.h"
#include "actions/CardPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GridSlotTileData.h"
#include "tests/actions/PassiveEffectTestUtil.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// Keeps a second game beside the base fixture's one, built from the same data and settings but
// with its own context. Each case hands an equal effect to seat 1 of both games, raises its event
// on the second game, then on the first, and compares the two trigger counts after each raise. The
// effects live in the players' banks, so both games' banks are emptied after every case and again
// at the end.
struct TwoGames : PassiveEffectWorld {
    QV_GameData other{*data, settings};
    PassiveTestContext otherContext{&other, data.get(), true};
    std::shared_ptr<QV_ProjectCardData> science = MakeCard(950, ECardColor::Instant, {ETagType::Science});

    // The second game's banks are emptied first, while both games and their contexts still exist;
    // the base fixture then cleans up its own.
    void TearDown() override
    {
        ReleaseBanks(other);
        PassiveEffectWorld::TearDown();
    }
};

TEST_F(TwoGames, AnEventOfOneGameReachesTheEffectsOfThatGameOnly)
{
    // Both functions take the context and the game as arguments, so the same code runs for either
    // game and nothing in a case is tied to one of them.
    struct Case {
        std::string Name;
        // Defines the effect (the same for both games) and gives it to seat 1 of a game.
        std::function<PlayerPassiveEffect*(TwoGames&, IActionContext&, QV_GameData&)> Give;
        // Raises the event on a game.
        std::function<void(TwoGames&, IActionContext&, QV_GameData&)> Raise;
    };
    const std::vector<Case> cases{
        {"card played",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             // The card made for the fixture has one science tag, which just meets the required
             // count of 1, so one play gives one trigger.
             return GiveEffect(c, g, w.Define<GainOnTagEffect>([](GainOnTagEffect& d) {
                 d.RequiredTags = ETagType::Science;
                 d.Target = ECardTarget::Self;
                 d.TriggerOnCardPlayed = true;
                 d.RequiredTagCountForEffect = 1;
                 d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
             }),
                               1, 0);
         },
         [](TwoGames& w, IActionContext& c, QV_GameData&) {
             CardPlayerAction::TriggerOnCardPlayed({1, w.science.get()}, &c);
         }},
        {"standard project",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             return GiveEffect(c, g, w.Define<GainOnStandardProjectEffect>([](auto&) {}), 1, 0);
         },
         [](TwoGames&, IActionContext& c, QV_GameData&) {
             StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(&c, EStandardProject::PowerPlant, 1);
         }},
        {"card resource",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             // The effect is given with card id 70 and the raise adds its microbe to card 70, with
             // AnyCard as the target. It has no gained actions, since only the trigger count is
             // checked.
             return GiveEffect(c, g, w.Define<OnIncreaseResourceEffect>([](OnIncreaseResourceEffect& d) {
                 d.ResourceToCheck = EResourceType::Microbe;
                 d.AmountToTrigger = 1;
                 d.CardResourceTarget = ECardResourceTarget::AnyCard;
             }),
                               1, 70);
         },
         [](TwoGames&, IActionContext& c, QV_GameData& g) {
             AddCardResource(&c, *g.GetPlayerBoardData(1), 70, EResourceType::Microbe, 1);
         }},
        {"resource gained",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             // Watches heat but pays money, so the payout is not itself a gain of the watched
             // resource.
             return GiveEffect(c, g, w.Define<OnIncreaseResourceEffect>([](OnIncreaseResourceEffect& d) {
                 d.ResourceToCheck = EResourceType::Heat;
                 d.AmountToTrigger = 1;
                 d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
             }),
                               1, 0);
         },
         [](TwoGames&, IActionContext&, QV_GameData& g) {
             // No context is passed on here: the change is made on the bank of the game's own
             // board, so the event has to find its way from the live data to that game's effects.
             g.GetPlayerBoardData(1)->ResourceBank->Heat()->IncrementQuantityValue(1);
         }},
        {"global parameter raised",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             return GiveEffect(c, g, w.Define<OnGlobalParameterIncreaseEffect>([](OnGlobalParameterIncreaseEffect& d) {
                 d.m_GlobalParameterType = EGlobalParameter::OxygenLevel;
                 d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
             }),
                               1, 0);
         },
         [](TwoGames&, IActionContext&, QV_GameData& g) { g.OxygenLevel->IncreaseValue(1, true); }},
        {"Hestrel built",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             // The effect belongs to seat 1 while the event is raised with 2, and it names one
             // type where the effect accepts Any. Both filters are therefore as wide as they go.
             return GiveEffect(c, g, w.Define<OnHestrelPlacedEffect>([](OnHestrelPlacedEffect& d) {
                 d.Target = ECardTarget::Everyone;
                 d.m_TargetHestrelType = EHestrelType::Any;
             }),
                               1, 0);
         },
         [](TwoGames&, IActionContext& c, QV_GameData&) {
             c.Events().OnNewHestrelBuilt.Raise(EHestrelType::Velmorin, {2});
         }},
        {"tile placed",
         [](TwoGames& w, IActionContext& c, QV_GameData& g) {
             return GiveEffect(c, g, w.Define<OnTilePlacedEffect>([](OnTilePlacedEffect& d) {
                 d.TileType = EGridTileType::Ocean;
                 d.Target = ECardTarget::Everyone;
                 d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 2)};
             }),
                               1, 0);
         },
         [](TwoGames&, IActionContext& c, QV_GameData& g) {
             // As the placement does: the game's own slot changes, then the event with the slot as it was.
             QV_GridSlotTileData* slot = g.BoardData->GetGridElementByID(1);
             // The copy has to be taken before PlaceTile, or both slots in the event would show
             // the ocean. It is freed when this function returns, so the raw pointer passed to
             // Raise is valid only during the call.
             std::unique_ptr<BaseData> before = slot->Copy();
             slot->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Ocean, 2));
             c.Events().OnSlotTilePlaced.Raise(slot, static_cast<QV_GridSlotTileData*>(before.get()));
         }},
    };
    for (const Case& c : cases) {
        PlayerPassiveEffect* mine = c.Give(*this, context, game);
        PlayerPassiveEffect* theirs = c.Give(*this, otherContext, other);
        // A missing effect ends the test here, before its count is read through a null pointer.
        ASSERT_TRUE(mine && theirs) << c.Name;
        // The second game goes first: with a listener list shared by both games, mine would
        // already stand at 1 after this raise. The raise on the first game then has to move mine
        // from 0 to 1 and leave theirs at 1.
        c.Raise(*this, otherContext, other);
        EXPECT_EQ(mine->TriggerCount, 0) << c.Name;
        EXPECT_EQ(theirs->TriggerCount, 1) << c.Name;
        c.Raise(*this, context, game);
        EXPECT_EQ(mine->TriggerCount, 1) << c.Name;
        EXPECT_EQ(theirs->TriggerCount, 1) << c.Name;
        // Without this, effects from one case would still be in the banks and could answer the
        // events of the next.
        ReleaseBanks(game);
        ReleaseBanks(other);
    }
}

}  // namespace
