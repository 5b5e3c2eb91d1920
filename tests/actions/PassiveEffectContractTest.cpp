// The passive-effect contract and bank, and how the event player turns counted triggers into reactions.
#include <gtest/gtest.h>

#include "actions/BoardPassiveEffects.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerActionFactories.h"
#include "actions/TriggeredPassivesRecorder.h"
#include "foundation/PoolManager.h"
#include "tests/actions/PassiveEffectTestUtil.h"

namespace {

// Offers one money gain per trigger at its priority; counts the stock changes it hears.
class TestPassiveEffect : public PlayerPassiveEffect {
public:
    // Copied onto the action when the effect is activated, so it has to be set before Initialize;
    // a later change does not reach the action.
    int Priority = 0;
    int Heard = 0;
    // Returned unchanged for any action, which lets a test decide what the bank has to merge.
    ResourceMap Estimate;

    std::string ClassName() const override { return "TestPassiveEffect"; }
    // A fixed share that the points test expects on top of the created action's own points.
    float GetPassiveEffectCustomValue() override { return 0.5f; }
    void ActivatePassiveEffect() override
    {
        TestResourceAction* gain = MakeResourceAction(*m_Service, PlayerID, EResourceType::MegaCredit, 1);
        gain->ActionPriority = Priority;
        // Registers the action with the effect, where CreatedPlayerActions lists it, and in the
        // owner's bank among the passive-effect actions.
        AddPlayerAction(gain);
    }
    void AttachStaticListeners() override
    {
        // The lambda keeps a pointer to this effect, so the subscription has to end before the
        // pooled object serves anyone else.
        ListenModel(&ModelEvents::OnResourceChanged, [this](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++Heard; });
    }
    ResourceMap GetResourcesForAction(PlayerAction*, bool) override { return Estimate; }
    // Effects come from a pool and are used again, so values left from one test would show up in
    // the next. The base class then resets its own part.
    void Reset() override
    {
        Priority = 0;
        Heard = 0;
        Estimate.clear();
        PlayerPassiveEffect::Reset();
    }
};

// Gains its amount of a resource; its AI evaluation gains plants on the evaluation copy.
class EvaluatingGainAction : public TestResourceAction {
protected:
    float EvaluateAIValueSpecific() override
    {
        // The change below goes to a copy. Its production raise of 3 is what the any-production
        // effect would count if evaluations reached the live triggers.
        std::shared_ptr<QV_GameData> copy = GetEvaluableGameData();
        // A copy's production record reports through the live board.
        copy->GetPlayerBoardData(OwnerPlayerID())
            ->ResourceBank->GetResourceByType(EResourceType::Plant)
            ->IncrementProductionQuantityValue(3);
        return 1.0f;
    }
};

// Adds short helpers for the effect class above. Its Give hides the base's template Give, so
// within this fixture a plain call takes a player and a priority.
struct PassiveContract : PassiveEffectWorld {
    TestPassiveEffect* Give(int player, int priority)
    {
        auto* effect = Orvo::PoolManager::Acquire<TestPassiveEffect>();
        // Player and context must be set first, because activation uses both to make the action.
        effect->Init({player, 0, &context});
        effect->Priority = priority;
        // The effect joins the bank before it is initialized. Triggers on an effect that is not in
        // its owner's bank are ignored.
        PassiveBank(game, player).AddPassiveEffect(effect);
        effect->Initialize();
        return effect;
    }
    // Reads the stock, not the production, from the live game unless another one is passed.
    int Money(int player, QV_GameData* in = nullptr)
    {
        return (in ? in : &game)
            ->GetPlayerBoardData(player)
            ->ResourceBank->GetResourceByType(EResourceType::MegaCredit)
            ->Quantity();
    }
};

TEST_F(PassiveContract, ReactionsFollowTheGenerationOrderThenPriorityAndRepeatPerTrigger)
{
    TestPassiveEffect* low = Give(1, 5);
    TestPassiveEffect* high = Give(1, 10);
    TestPassiveEffect* other = Give(2, 0);
    // Triggered in a different order from the one expected below, so the listing cannot simply
    // follow the calls.
    low->TriggerEffect(3);
    high->TriggerEffect(1);
    other->TriggerEffect(1);
    // Zero and negative counts add nothing and take nothing away: the effect keeps its 1 trigger.
    high->TriggerEffect(0);
    high->TriggerEffect(-2);
    // Player 2 comes first, so the order of play decides before any priority is compared.
    context.Order = {2, 1};

    // Listed effects created their actions in the owner's bank as passive-effect actions.
    ASSERT_EQ(low->CreatedPlayerActions().size(), 1u);
    // One action for each of player 1's two effects; player 2's action is in the other bank.
    EXPECT_EQ(ActionBank(game, 1).PassiveEffectActions.size(), 2u);

    GameActionEvent event(1, 1, static_cast<int>(EActionType::IncreaseResource));
    TriggeredPassivesRecorder recorder(&context);
    // With false the counted triggers are turned into reactions on the event and then used up.
    recorder.HandleAllPlayersTriggeredPassives(event, false);

    ASSERT_TRUE(event.PassiveEffectsTriggered);
    std::vector<std::string> listed;
    for (const auto& reaction : *event.PassiveEffectsTriggered)
        listed.push_back(std::to_string(reaction->PlayerLocalID) + ":" + reaction->GameActionID.value_or("?"));
    const std::string lowPath = low->CreatedPlayerActions()[0]->CreateGameActionIDString();
    const std::string highPath = high->CreatedPlayerActions()[0]->CreateGameActionIDString();
    const std::string otherPath = other->CreatedPlayerActions()[0]->CreateGameActionIDString();
    // Player 2's single reaction leads despite its priority of 0. Then come player 1's reactions,
    // priority 10 once and priority 5 three times, since that effect was triggered 3 times.
    EXPECT_EQ(listed, (std::vector<std::string>{"2:" + otherPath, "1:" + highPath, "1:" + lowPath, "1:" + lowPath,
                                                "1:" + lowPath}));
    // Each listing is its own copy.
    EXPECT_NE((*event.PassiveEffectsTriggered)[2], (*event.PassiveEffectsTriggered)[3]);
    // Listing consumes the triggers, so a second pass cannot list the same reactions again.
    for (TestPassiveEffect* effect : {low, high, other}) EXPECT_EQ(effect->TriggerCount, 0);
    EXPECT_TRUE(low->GetActivatedPlayerActionsForMultipleTriggers().empty());

    // A bank without triggers adds nothing.
    GameActionEvent quiet(1, 1, static_cast<int>(EActionType::IncreaseResource));
    recorder.HandleAllPlayersTriggeredPassives(quiet, false);
    // The list itself is created even when there is nothing to put in it.
    EXPECT_TRUE(quiet.PassiveEffectsTriggered->empty());
}

TEST_F(PassiveContract, OnlyEffectsInTheirOwnersBankAreTriggeredAndKnownReactionsOnlyDiscardTriggers)
{
    auto* loose = Orvo::PoolManager::Acquire<TestPassiveEffect>();
    loose->Init({1, 0, &context});
    // Never added to a bank, so these 2 triggers are dropped and HasBeenTriggered stays false.
    loose->TriggerEffect(2);
    EXPECT_FALSE(loose->HasBeenAddedToPassiveBank());
    EXPECT_FALSE(loose->HasBeenTriggered());
    // No bank lists this effect, so TearDown would not reach it and the test returns it to the
    // pool itself.
    Orvo::PoolManager::ReleaseAbstract(loose);

    TestPassiveEffect* effect = Give(1, 0);
    effect->TriggerEffect(2);
    EXPECT_TRUE(effect->HasBeenTriggered());
    GameActionEvent replayed(1, 1, static_cast<int>(EActionType::IncreaseResource));
    // True says the event's reactions are already known. The 2 triggers are cleared without being
    // listed, otherwise they would be added a second time or linger until the next event.
    TriggeredPassivesRecorder(&context).HandleAllPlayersTriggeredPassives(replayed, true);
    EXPECT_EQ(effect->TriggerCount, 0);
    EXPECT_TRUE(replayed.PassiveEffectsTriggered->empty());
}

TEST_F(PassiveContract, BankMergesEstimatesPerKeyAndPointsAddTheCreatedActions)
{
    const QV_ResourceData money{EResourceType::MegaCredit, false};
    const QV_ResourceData moneyProduction{EResourceType::MegaCredit, true};
    // Both effects name the same money key, so the bank adds 2 + 3 = 5. Production has a key of
    // its own and stays a separate entry of 1.
    Give(1, 0)->Estimate = {{money, 2}};
    Give(1, 0)->Estimate = {{money, 3}, {moneyProduction, 1}};
    // Passing null works here because the test effect ignores the action it is given.
    const ResourceMap merged = PassiveBank(game, 1).GetResourcesForAction(nullptr);
    EXPECT_EQ(merged, (ResourceMap{{money, 5}, {moneyProduction, 1}}));
    // The estimates are income and do not turn up as cost.
    EXPECT_TRUE(PassiveBank(game, 1).GetResourcesCostForAction(nullptr).empty());

    TestPassiveEffect* effect = PassiveBank(game, 1).GetPassiveEffectsOfType<TestPassiveEffect>()[0];
    const float actionPoints = effect->CreatedPlayerActions()[0]->GetAIPoints();
    EXPECT_FLOAT_EQ(effect->GetPassiveEffectPointsValue(), actionPoints + 0.5f);
}

TEST_F(PassiveContract, CopiesShareTheEffectsAndCountOnlyLiveEventsUntilReleased)
{
    TestPassiveEffect* effect = Give(1, 0);
    // Taken after Give, so this count already includes the effect's own listener.
    const std::size_t listeners = game.Events()->OnResourceChanged.Count();
    effect->Initialize();  // static listeners stay subscribed once
    EXPECT_EQ(game.Events()->OnResourceChanged.Count(), listeners);

    std::unique_ptr<BaseData> copy = game.Copy();
    auto& copied = static_cast<QV_GameData&>(*copy);
    ASSERT_EQ(PassiveBank(copied, 1).PassiveEffects().size(), 1u);
    // The copy lists the very same effect object, not a duplicate.
    EXPECT_EQ(PassiveBank(copied, 1).PassiveEffects()[0].get(), effect);

    auto* plantsLive = game.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(EResourceType::Plant);
    plantsLive->IncrementQuantityValue(1);
    EXPECT_EQ(effect->Heard, 1);

    // The effect outlives the live bank's release while a copy still lists it.
    auto& pool = Orvo::Pool<TestResourceAction>::Instance();
    const int freeActions = pool.FreeCount();
    // The live bank lets go, but the copy still lists the effect, so its listener stays until the
    // copy is gone.
    PassiveBank(game, 1).ReleaseAllPassive();
    EXPECT_EQ(game.Events()->OnResourceChanged.Count(), listeners);
    copy.reset();
    // With the last bank gone the effect leaves the event, one listener fewer than before, and its
    // action returns to the pool.
    EXPECT_EQ(game.Events()->OnResourceChanged.Count(), listeners - 1);
    EXPECT_EQ(pool.FreeCount(), freeActions + 1);
    // The action is already back in its pool, so the bank must stop listing it before TearDown
    // releases what the bank holds.
    ActionBank(game, 1).PassiveEffectActions.clear();
    ActionBank(game, 1).ResetActionBank();
}

// A shared copy given back to the copy pool keeps none of the game's effects: once the live bank lets them go
// (the game is over) they leave the class-wide events, so the next game in the process never reaches them.
TEST_F(PassiveContract, ACopyBackInThePoolHoldsNoEffectPastItsLiveBank)
{
    // Taken before Give, unlike in the test above, so a full release has to come back to exactly
    // this number.
    const std::size_t listeners = game.Events()->OnResourceChanged.Count();
    Give(1, 0);
    std::shared_ptr<QV_GameData> copy = QV_GameData::SharedCopyOf(game);
    ASSERT_EQ(PassiveBank(*copy, 1).PassiveEffects().size(), 1u);
    // Kept only to compare addresses later; it is not read through.
    const QV_GameData* storage = copy.get();
    // Dropping the last share puts the copy back in its pool. It must give up its effects at this
    // moment, or the live bank's release below would not be the last one.
    copy.reset();

    auto& pool = Orvo::Pool<TestResourceAction>::Instance();
    const int freeActions = pool.FreeCount();
    PassiveBank(game, 1).ReleaseAllPassive();
    EXPECT_EQ(game.Events()->OnResourceChanged.Count(), listeners) << "the effect still listens";
    EXPECT_EQ(pool.FreeCount(), freeActions + 1) << "the effect's action was not given back";
    ActionBank(game, 1).PassiveEffectActions.clear();
    ActionBank(game, 1).ResetActionBank();

    // The pooled storage serves the next copy, whose banks list the live effects of that moment.
    TestPassiveEffect* next = Give(2, 0);
    copy = QV_GameData::SharedCopyOf(game);
    // The same address shows that the pooled storage was used again, so the empty bank below tests
    // its cleaning and not a new object.
    EXPECT_EQ(copy.get(), storage);
    // Player 1's effect was released before this copy was made, so nothing of it may remain.
    EXPECT_TRUE(PassiveBank(*copy, 1).PassiveEffects().empty());
    ASSERT_EQ(PassiveBank(*copy, 2).PassiveEffects().size(), 1u);
    EXPECT_EQ(PassiveBank(*copy, 2).PassiveEffects()[0].get(), next);
}

// Player 1 gains 1 money for every 2 plants gained, and again any production raise as stock; player 2 gains
// 1 money for each plant.
struct PassiveSequence : PassiveContract {
    // Held by the fixture, so the definitions outlive the effects made from them in both games.
    std::shared_ptr<OnIncreaseResourceEffect> everyTwo = std::make_shared<OnIncreaseResourceEffect>();
    std::shared_ptr<OnIncreaseResourceEffect> everyOne = std::make_shared<OnIncreaseResourceEffect>();
    std::shared_ptr<OnIncreaseResourceEffect> anyProduction = std::make_shared<OnIncreaseResourceEffect>();

    void SetUp() override
    {
        // The base registers the factories that GiveEffect needs to make an effect from a
        // definition.
        PassiveContract::SetUp();
        everyTwo->ResourceToCheck = everyOne->ResourceToCheck = EResourceType::Plant;
        everyTwo->AmountToTrigger = 2;
        everyOne->AmountToTrigger = 1;
        everyTwo->GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
        everyOne->GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
        // No resource type and no gained actions are set: the effect answers with whatever
        // resource was raised, so 2 energy production gives 2 energy in stock.
        anyProduction->IncreaseResourceToCheck = true;
        anyProduction->IsProduction = true;
        anyProduction->AmountToTrigger = 1;
    }
    // The same filing on any game: the two action trees first, then the effects.
    std::vector<PlayerAction*> Prepare(QV_GameData& on, PassiveTestContext& in)
    {
        // Acquired by hand because the helper makes plain resource actions, and this one needs the
        // evaluating subclass.
        auto* first = Orvo::PoolManager::Acquire<EvaluatingGainAction>();
        first->Init({1, 0, &in});
        first->Type = EResourceType::Plant;
        first->Amount = 5;
        // The child has an event of its own below the parent's, so its 2 plants are counted apart
        // from the parent's 5.
        first->AddChildAction(MakeResourceAction(in, 1, EResourceType::Plant, 2));
        ActionBank(on, 1).AddAction(first, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        TestResourceAction* second = MakeResourceAction(in, 2, EResourceType::Plant, 3);
        ActionBank(on, 2).AddAction(second, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        TestResourceAction* third = MakeResourceAction(in, 1, EResourceType::Energy, 2, true);
        ActionBank(on, 1).AddAction(third, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        // The order matters to the tests: in player 1's bank the plant effect is at index 0 and
        // the production effect at index 1.
        GiveEffect(in, on, *everyTwo, 1);
        GiveEffect(in, on, *everyOne, 2);
        GiveEffect(in, on, *anyProduction, 1);
        return {first, second, third};
    }
    // An event without a reaction list counts as 0, the same as one with an empty list.
    int Count(const GameActionEventPtr& event) const
    {
        return event->PassiveEffectsTriggered ? static_cast<int>(event->PassiveEffectsTriggered->size()) : 0;
    }
};

TEST_F(PassiveSequence, TriggersCountedOnTheLiveDataBecomeReactionsAndAReplayOnlyPlaysThem)
{
    std::vector<PlayerAction*> actions = Prepare(game, context);
    PlayerPassiveEffect* productionEffect = PassiveBank(game, 1).PassiveEffects()[1].get();

    // Evaluations change copies only: nothing is counted, and the live data is untouched.
    actions[0]->GetAIValue();
    EXPECT_TRUE(actions[0]->CanPlayAction(true));
    std::unique_ptr<BaseData> scratch = game.Copy();
    static_cast<QV_GameData&>(*scratch)
        .GetPlayerBoardData(1)
        ->ResourceBank->GetResourceByType(EResourceType::Plant)
        ->IncrementProductionQuantityValue(4);
    // Neither the evaluation's raise of 3 nor the scratch copy's 4 has been counted.
    EXPECT_EQ(productionEffect->TriggerCount, 0);
    EXPECT_EQ(game.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(EResourceType::Plant)->ProductionQuantity, 0);

    GameActionEventPlayer player(&context, &game);
    std::vector<GameActionEventPtr> played;
    // All three events are created before the first is played.
    for (PlayerAction* action : actions) played.push_back(action->GetActionEvent());
    int done = 0;
    for (const GameActionEventPtr& event : played) player.PlayAll(event, [&] { ++done; });
    // Each callback has run by the time the loop ends, so the results can be read at once.
    EXPECT_EQ(done, 3);
    // 5 plants: 2 triggers; the child's 2 plants: 1 more, listed under the child; player 2's 3 plants: 3;
    // 2 energy production: one trigger that gains those 2 as stock.
    const GameActionEventPtr& child = (*played[0]->SubActionEvents)[0];
    EXPECT_EQ(Count(played[0]), 2);
    EXPECT_EQ(Count(child), 1);
    EXPECT_EQ(Count(played[1]), 3);
    EXPECT_EQ((*played[1]->PassiveEffectsTriggered)[0]->PlayerLocalID, 2);
    EXPECT_EQ(Count(played[2]), 1);
    // 2 reactions from the parent and 1 from the child, 1 money each.
    EXPECT_EQ(Money(1), 3);
    EXPECT_EQ(Money(2), 3);
    EXPECT_EQ(game.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(EResourceType::Energy)->Quantity(), 2);
    for (int id : {1, 2}) EXPECT_EQ(PassiveBank(game, id).PassiveEffects()[0]->TriggerCount, 0);

    // The recorded events replayed on a fresh game: their listed reactions are played, none is added.
    QV_GameData fresh{*data, settings};
    PassiveTestContext freshContext{&fresh, data.get(), true};
    // Marks the context as reloading, so the reactions come from the recorded events and the
    // triggers counted along the way are discarded.
    freshContext.Reloading = true;
    Prepare(fresh, freshContext);
    GameActionEventPlayer replayer(&freshContext, &fresh);
    std::vector<GameActionEventPtr> replayed;
    for (const GameActionEventPtr& event : played) {
        replayed.push_back(std::make_shared<GameActionEvent>(*event));
        replayer.PlayAll(replayed.back(), [] {});
    }
    EXPECT_EQ(Count(replayed[0]), 2);
    EXPECT_EQ(Count((*replayed[0]->SubActionEvents)[0]), 1);
    EXPECT_EQ(Count(replayed[1]), 3);
    EXPECT_EQ(Count(replayed[2]), 1);
    // Equal digests show that the replay reached the same model state, so no reaction was missed
    // or played twice.
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    for (int id : {1, 2}) EXPECT_EQ(PassiveBank(fresh, id).PassiveEffects()[0]->TriggerCount, 0);
    // TearDown releases only the fixture's game, so the banks of this local one are released here,
    // before it goes out of scope.
    ReleaseBanks(fresh);
}

}  // namespace
