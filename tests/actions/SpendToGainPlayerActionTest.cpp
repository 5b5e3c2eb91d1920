// Spending then gaining through the children of one action, the rating-rise condition of its corporation form.
#include <gtest/gtest.h>

#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/SpendToGainPlayerAction.h"
#include "tests/actions/CardPlayTestUtil.h"

namespace {

using namespace cardplay;

// Builds a definition that spends 1 steel and gives 5 money and 1 heat; spending is written as a
// gain of -1. It lists four parts, but one is flagged to create nothing, so the action made from
// it has three children.
std::shared_ptr<SpendToGainAction> SteelForMoney(bool isVOTRA)
{
    auto definition = std::make_shared<SpendToGainAction>();
    auto nothing = Gain(EResourceType::Plant, 1);
    // The flagged part stands first in the spending list, so leaving it out moves steel to child
    // index 0, money to 1 and heat to 2.
    nothing->DoNotCreatePlayerAction = true;
    auto steel = Gain(EResourceType::Steel, -1);
    steel->Parameters.AlternativePaymentResource = EResourceType::Titanium;
    definition->SpendingActions = {nothing, steel};
    auto money = Gain(EResourceType::MegaCredit, 5);
    definition->ResultingActions = {money, Gain(EResourceType::Heat, 1)};
    definition->IsVOTRA = isVOTRA;
    return definition;
}

// Fixture for actions made from definitions. The definitions are held in a list declared before
// the game, so they are destroyed after it and outlive the actions filed there.
struct SpendToGain : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::vector<std::shared_ptr<SpendToGainAction>> definitions;
    std::unique_ptr<CardGame> world = std::make_unique<CardGame>(*data);

    // Makes an action for player 1 and files it in the bank of the given game, so the same helper
    // serves the first game and the replay. The definition is stored in the fixture, since the
    // local pointer ends with this call. Calling it twice on one game files two independent
    // actions.
    SpendToGainPlayerAction* Make(CardGame& in, bool isVOTRA)
    {
        auto definition = SteelForMoney(isVOTRA);
        definitions.push_back(definition);
        auto* action =
            dynamic_cast<SpendToGainPlayerAction*>(definition->CreatePlayerAction({1, 13, in.context.get()}));
        EXPECT_NE(action, nullptr);
        in.Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
};

TEST_F(SpendToGain, ChildrenAreTheSpendingThenTheResultingActionsAndPayBeforeGaining)
{
    SpendToGainPlayerAction* action = Make(*world, false);
    // The definition that creates nothing is left out; the others keep their order.
    ASSERT_EQ(action->ChildActions().size(), 3u);
    // The checked cast and the null test come first because the steel child is used again further
    // down.
    auto* steel = dynamic_cast<ModifyResourceQuantityPlayerAction*>(action->ChildActions()[0]);
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(steel->ResourceType(), EResourceType::Steel);
    EXPECT_TRUE(steel->IsMandatory);
    EXPECT_EQ(static_cast<ModifyResourceQuantityPlayerAction*>(action->ChildActions()[1])->ResourceType(),
              EResourceType::MegaCredit);
    EXPECT_EQ(static_cast<ModifyResourceQuantityPlayerAction*>(action->ChildActions()[2])->ResourceType(),
              EResourceType::Heat);
    // The spending child may be paid with the definition's alternative resource, because its parent spends to gain.
    EXPECT_EQ(steel->GetCostReductionResources(world->Board(1)), std::vector<EResourceType>{EResourceType::Titanium});

    EXPECT_FALSE(action->CanPlayAction(true)) << "no steel to spend";
    // Exactly the 1 steel needed, so the action turns playable and the stock must end at 0.
    world->Give(1, EResourceType::Steel, 1);
    ASSERT_TRUE(action->CanPlayAction(true));
    GameActionEventPtr event = action->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::SpendToGain));
    EXPECT_FALSE(action->RequireInputToCompleteAction(*event));
    ASSERT_TRUE(event->SubActionEvents.has_value());
    // One sub-event for each child, so playing the parent's event carries out the spending and
    // both gains.
    EXPECT_EQ(event->SubActionEvents->size(), 3u);
    world->Play(event);
    EXPECT_EQ(world->Stock(1, EResourceType::Steel), 0);
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 5);
    EXPECT_EQ(world->Stock(1, EResourceType::Heat), 1);

    // The recorded event on a fresh game gives the same state.
    CardGame fresh(*data);
    // The replay game gets the same single steel and the same filed action. Unlike the stock, the
    // event is not rebuilt: it is copied from the one already played.
    fresh.context->Reloading = true;
    fresh.Give(1, EResourceType::Steel, 1);
    Make(fresh, false);
    fresh.Play(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world->game));
}

// Two actions with the same costs and gains stand side by side, one in each form, so a difference
// in their answers can only come from the corporation condition.
TEST_F(SpendToGain, TheCorporationFormWaitsForARatingRiseInTheCurrentGeneration)
{
    // 5 steel covers the cost of 1 throughout the loop, so a refusal there is not about resources.
    world->Give(1, EResourceType::Steel, 5);
    SpendToGainPlayerAction* plain = Make(*world, false);
    SpendToGainPlayerAction* votra = Make(*world, true);
    EXPECT_TRUE(votra->IsVOTRA());
    // The last rise has to equal the current generation: 3 and 3 is playable, 3 and 4 is one
    // generation too late, and 0 in generation 1 means no rise to count.
    struct Case {
        int LastRise;
        int Generation;
        bool Playable;
    };
    // Both fields are written directly on the same game, and both actions are asked again each
    // round. The plain form must stay playable in all three cases.
    for (const Case& c : {Case{3, 3, true}, Case{3, 4, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(c.Generation);
        world->Board(1).LastVovavedavuroRatingGenerationIncrease = c.LastRise;
        world->game->GenerationLevel = c.Generation;
        EXPECT_EQ(votra->CanPlayAction(true), c.Playable);
        EXPECT_TRUE(plain->CanPlayAction(true));
    }
    // Its spending children still decide: without steel neither form is playable.
    world->Board(1).LastVovavedavuroRatingGenerationIncrease = 4;
    // Give has to set the stock and not add to it: the player held 5 steel, and after a Give of 0
    // the plain form must refuse for lack of it.
    world->Give(1, EResourceType::Steel, 0);
    EXPECT_FALSE(votra->CanPlayAction(true));
    EXPECT_FALSE(plain->CanPlayAction(true));
    EXPECT_FLOAT_EQ(votra->EvaluateOwnAIValue(), 0.0f);
}

}  // namespace
