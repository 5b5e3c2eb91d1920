// Gains chosen late: any resource and the lowest production, recorded in the event and replayed from it.
#include <gtest/gtest.h>

#include "actions/GameActionEventPlayer.h"
#include "actions/IncreaseResourcePlayerActions.h"
#include "model/QV_CardEffect.h"
#include "tests/actions/ActionTestUtil.h"
#include "tests/foundation/LogLines.h"

namespace {

// Each test works with player 1 of one game. Members are built in declaration order, so data and
// settings exist before game refers to them, and game before context points at it; reordering them
// would hand out references to unbuilt objects.
struct IncreaseResource : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};
    IncreaseLowestProductionAction lowestDefinition;
    IncreaseAnyResourceAction anyDefinition;

    void SetUp() override
    {
        // Registered ahead of the test body, because the tests make their actions through the
        // CreatePlayerAction of a definition.
        ModifyResourceQuantityPlayerAction::RegisterFactories();
        RegisterIncreaseResourceFactories();
        Bank().CloseBuiltInActions();
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the actions are
    // released while the game and context they were made with still exist.
    void TearDown() override { Bank().ReleaseAllActions(); }
    PlayerActionBank& Bank() { return static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(1)->PlayerActionBank); }
    QV_PlayerProductionResourceData& Resource(EResourceType type, QV_GameData* in = nullptr)
    {
        return *(in ? in : &game)->GetPlayerBoardData(1)->ResourceBank->GetResourceByType(type);
    }
    // Values follow the order of ProductionResources(), in which steel is index 1 and titanium
    // index 2. The loop runs over the types and reads values[i] unchecked, so a caller passes one
    // value per type, six here. The parameter data hides the fixture's member of that name.
    void SetProductions(QV_GameData& data, std::vector<int> values)
    {
        const auto& types = ResourcesHelperMethods::ProductionResources();
        for (std::size_t i = 0; i < types.size(); ++i)
            data.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(types[i])->SetProductionQuantityValue(values[i],
                                                                                                              false);
    }
    // Makes the action for player 1 through its definition and puts it in the available actions,
    // whose bank then releases it. The context and the bank must belong to the same game. A
    // factory that makes another type gives null from the cast and fails the expectation.
    template <typename T>
    T* File(IPlayerActionCreator& definition, IActionContext& ctx, PlayerActionBank& bank)
    {
        auto* action = dynamic_cast<T*>(definition.CreatePlayerAction({1, 0, &ctx}));
        EXPECT_NE(action, nullptr);
        bank.AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
};

TEST_F(IncreaseResource, LowestProductionOffersOnlyTheTiedLowestAndReplays)
{
    // The minimum is 0, held by index 1 and index 2, so two of the six children tie.
    SetProductions(game, {1, 0, 0, 2, 1, 1});
    auto* action = File<IncreaseLowestProductionPlayerAction>(lowestDefinition, context, Bank());
    ASSERT_EQ(action->ChildActions().size(), 6u);
    EXPECT_TRUE(action->CanPlayAction(true));
    // This pointer is kept on purpose: the choice below is written into the same event object,
    // which is how the later checks can see it.
    GameActionEventPtr event = action->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::IncreaseLowestProduction));
    EXPECT_EQ(event->TargetChildActionID, -1);
    EXPECT_TRUE(action->RequireInputToCompleteAction(*event));

    // The offered list has to be filled before a choice is made, since OnActionChosen takes an
    // index into that list and not into the six children.
    action->UpdateChildActionsWithLowestProduction(game.GetPlayerBoardData(1)->ResourceBank->GetLowestProductions());
    ASSERT_EQ(action->ChildActionsWithLowestProduction.size(), 2u);
    action->OnActionChosen(1);  // titanium among the offered ones: the child at index 2
    EXPECT_EQ(event->TargetChildActionID, 2);
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    // The recorded path ends in the same 2 as TargetChildActionID, so the sub event names the
    // titanium child itself.
    EXPECT_EQ((*event->SubActionEvents)[0]->GameActionID, "120.2");

    GameActionEventPlayer player(&context, &game);
    player.PlayAll(event, [] {});
    EXPECT_EQ(Resource(EResourceType::Titanium).ProductionQuantity, 1);
    // Steel was tied and offered but not chosen, so it keeps its 0.
    EXPECT_EQ(Resource(EResourceType::Steel).ProductionQuantity, 0);

    // A fresh game replays the recorded choice.
    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    // Starting productions are set directly and are not part of the event, so they are repeated
    // here; otherwise the digests could not match.
    SetProductions(fresh, {1, 0, 0, 2, 1, 1});
    auto& freshBank = static_cast<PlayerActionBank&>(*fresh.GetPlayerBoardData(1)->PlayerActionBank);
    freshBank.CloseBuiltInActions();
    // The fresh game needs its own action in its own bank for the recorded event to act on; the
    // first game's action is tied to the other context.
    File<IncreaseLowestProductionPlayerAction>(lowestDefinition, freshContext, freshBank);
    GameActionEventPlayer replayer(&freshContext, &fresh);
    // Replaying a copy keeps the two games from sharing one event object.
    replayer.PlayAll(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()), [] {});
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    // TearDown releases the fixture's bank and knows nothing of this one, so it is emptied before
    // fresh goes out of scope.
    freshBank.ReleaseAllActions();
}

TEST_F(IncreaseResource, ASingleLowestProductionIsChosenWithoutAPage)
{
    // Index 2 alone holds the minimum of 0, so there is nothing to choose between.
    SetProductions(game, {1, 1, 0, 2, 1, 1});
    context.HumanIsAI = false;
    auto* action = File<IncreaseLowestProductionPlayerAction>(lowestDefinition, context, Bank());
    GameActionEventPtr event = action->GetActionEvent();
    GameActionEventPlayer player(&context, &game);
    player.PlayAll(event, [] {});
    // The test makes no choice and sets no page: playing filled in child 2 on the event fetched
    // beforehand.
    EXPECT_EQ(event->TargetChildActionID, 2);
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    EXPECT_EQ(Resource(EResourceType::Titanium).ProductionQuantity, 1);
}

TEST_F(IncreaseResource, AIPicksTheBestResourceAndTheChoiceIsRecorded)
{
    // The amount is set before the action is made, because a made action keeps the amount it was
    // given.
    anyDefinition.Value = 2;
    auto* action = File<IncreaseAnyResourcePlayerAction>(anyDefinition, context, Bank());
    ASSERT_EQ(action->ChildActions().size(), 6u);
    GameActionEventPtr event = action->GetActionEvent();
    // The any-resource action shares its event type with the lowest-production one.
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::IncreaseLowestProduction));
    // A copy taken before playing. One draw from each generator at the end shows whether the
    // evaluation moved the shared one.
    RandomGeneratorService before(context.Random);
    GameActionEventPlayer player(&context, &game);
    player.PlayAll(event, [] {});
    // An assertion that stops the test, since the value is used as an index into the children
    // below and -1 would read out of bounds.
    ASSERT_NE(event->TargetChildActionID, -1);
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    auto* chosen = static_cast<ModifyResourceQuantityPlayerAction*>(action->ChildActions()[event->TargetChildActionID]);
    EXPECT_EQ(Resource(chosen->ResourceType()).Quantity(), 2);
    int total = 0;
    for (EResourceType type : ResourcesHelperMethods::ProductionResources()) total += Resource(type).Quantity();
    // The chosen resource holds 2 and the sum over all six is 2 as well, so nothing was paid out
    // to another one.
    EXPECT_EQ(total, 2);
    // The evaluation's draws are forgotten: the shared generator is where it was.
    EXPECT_EQ(context.Random.SynchronizedRandom.Next(), before.SynchronizedRandom.Next());
}

// Every game of the expansion with the trade levels makes these actions again and again: an action made
// earlier still plays its own choices after later ones were made, even from a changed definition.
TEST_F(IncreaseResource, EarlierActionsKeepTheirChoicesWhenLaterOnesAreMade)
{
    auto gained = [&] {
        int total = 0;
        for (EResourceType type : ResourcesHelperMethods::ProductionResources()) total += Resource(type).Quantity();
        return total;
    };
    anyDefinition.Value = 2;
    auto* first = File<IncreaseAnyResourcePlayerAction>(anyDefinition, context, Bank());
    auto* second = File<IncreaseAnyResourcePlayerAction>(anyDefinition, context, Bank());
    // Changed after two actions were made. If they read the definition when played, the first
    // would gain 3 and not 2.
    anyDefinition.Value = 3;
    auto* third = File<IncreaseAnyResourcePlayerAction>(anyDefinition, context, Bank());
    GameActionEventPlayer player(&context, &game);
    // Totals run on from play to play: 2, then 2 + 2 = 4, then 4 + 3 = 7. The first action is
    // played after the third was made, which is the case under test.
    for (auto [action, expected] : {std::pair{first, 2}, std::pair{second, 4}, std::pair{third, 7}}) {
        // Playing the event without a choice lets the AI evaluate the children, which read their definitions.
        player.PlayAll(action->GetActionEvent(), [] {});
        EXPECT_EQ(gained(), expected);
    }
}

// The AI values gains of every kind without asking a money rate of resources that have none.
TEST_F(IncreaseResource, ValuingAnyGainAsksNoMoneyRateOfResourcesWithoutOne)
{
    // Declared before the loop so that it is listening while the values are computed.
    LogLines log;
    for (EResourceType type : {EResourceType::MegaCredit, EResourceType::Energy, EResourceType::Plant,
                               EResourceType::Heat, EResourceType::Animal}) {
        for (bool production : {false, true}) {
            auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
            action->Init({1, 0, &context}, ResourceActionParameters(type, 2, production));
            Bank().AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
            // The points themselves are not checked; the call is made for the log lines it might
            // write.
            action->GetAIPoints();
        }
    }
    EXPECT_EQ(log.Count("not allowed for conversion"), 0);
}

TEST_F(IncreaseResource, CachedValuesOfBankedActionsGoStaleWithTheGamesCacheVersion)
{
    SetProductions(game, {1, 0, 0, 2, 1, 1});
    auto* banked = File<IncreaseLowestProductionPlayerAction>(lowestDefinition, context, Bank());
    PlayerAction* child = banked->ChildActions().front();
    // Never added to a bank, so no bank releases it and the test does so itself at the end.
    auto* loose = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    loose->Init({1, 0, &context}, ResourceActionParameters(EResourceType::Plant, 2, false));
    // Holding the old events keeps their memory in use, so a rebuilt event cannot land on the same
    // address and the pointer comparisons below stay meaningful.
    const GameActionEventPtr bankedEvent = banked->GetActionEvent();
    const GameActionEventPtr childEvent = child->GetActionEvent();
    const GameActionEventPtr looseEvent = loose->GetActionEvent();
    EXPECT_EQ(banked->GetActionEvent(), bankedEvent);

    // A new input: the banked action and its child compute theirs again when read; an action no bank holds keeps
    // what it has, as it did when each banked action was reset at once.
    ++context.ContextState().ActionCacheVersion;
    EXPECT_NE(child->GetActionEvent(), childEvent);
    EXPECT_NE(banked->GetActionEvent(), bankedEvent);
    EXPECT_EQ(loose->GetActionEvent(), looseEvent);
    EXPECT_TRUE(banked->CanPlayAction());

    // A value set after the change is kept: the staleness is dropped before it is written.
    ++context.ContextState().ActionCacheVersion;
    auto recorded = std::make_shared<GameActionEvent>();
    // Were the staleness still pending after this write, the next read would throw the recorded
    // event away and build a new one.
    banked->RecursiveForceSetActionEvent(recorded);
    EXPECT_EQ(banked->GetActionEvent(), recorded);
    Orvo::PoolManager::Release(loose);
}

TEST_F(IncreaseResource, RegainTakesItsResourceAndAmountFromTheTrigger)
{
    OnIncreaseResourceEffect definition;
    definition.IncreaseResourceToCheck = true;
    auto* action = File<OnIncreaseResourcePlayerAction>(definition, context, Bank());
    EXPECT_EQ(action->Quantity(), 0);
    action->SetResourceQuantityAndType(3, EResourceType::Plant);
    // The trigger's type is kept apart from the action's own, which stays None even though plants
    // will be gained.
    EXPECT_EQ(action->ResourceType(), EResourceType::None);
    // A request resets every cached value before the reaction is played: the trigger survives the rebuilt event.
    Bank().ResetAllActionCachedValues();
    GameActionEventPlayer player(&context, &game);
    // The event is fetched after the reset, so it is a rebuilt one and has to take the 3 plants
    // from the stored trigger.
    player.PlayAll(action->GetActionEvent(), [] {});
    EXPECT_EQ(Resource(EResourceType::Plant).Quantity(), 3);
}

}  // namespace

namespace {

TEST_F(IncreaseResource, ATileWithPlacementBonusesRaisesThatProductionByOneStep)
{
    // Amount 1 and production true: one step of production, if the tile carries a bonus of that
    // type.
    auto make = [&](EResourceType type) {
        auto* action = Orvo::PoolManager::Acquire<IncreaseResourceByTileBonusPlayerAction>();
        action->Init({1, 0, &context}, ResourceActionParameters(type, 1, true));
        Bank().AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    };
    auto* steel = make(EResourceType::Steel);
    auto* titanium = make(EResourceType::Titanium);
    EXPECT_EQ(steel->Quantity(), 0);  // no tile yet
    EXPECT_EQ(steel->GetActionEvent()->TilePlacement->TileID, -1);
    steel->SetTileID(12);  // two steel bonuses
    titanium->SetTileID(12);
    // The event was already read once without a tile, so this also shows that SetTileID makes it
    // be computed again. Two bonuses still give one step, and titanium, with none on this tile,
    // gives 0.
    EXPECT_EQ(steel->GetActionEvent()->ResourceInfo->Quantity, 1);
    EXPECT_EQ(titanium->GetActionEvent()->ResourceInfo->Quantity, 0);
    GameActionEventPlayer player(&context, &game);
    player.PlayAll(steel->GetActionEvent(), [] {});
    // Playing an event with quantity 0 is allowed and changes nothing.
    player.PlayAll(titanium->GetActionEvent(), [] {});
    EXPECT_EQ(Resource(EResourceType::Steel).ProductionQuantity, 1);
    EXPECT_EQ(Resource(EResourceType::Titanium).ProductionQuantity, 0);
}

}  // namespace
