// The action contract, the bank's numbering and path ids, and the event player.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actions/GameActionEventPlayer.h"
#include "actions/LiveEvaluationScope.h"
#include "model/QV_CardRequirement.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Reads and changes its root's evaluation data, as the tile and card-draw actions do.
class EvaluationDataAction : public TestResourceAction {
public:
    std::shared_ptr<QV_GameData> Read() { return GetEvaluableGameData(); }
    std::shared_ptr<QV_GameData> Change() { return GetEvaluableGameDataToChange(); }
    // Set: the playability check reads the evaluation data (money left there), as the tile actions' checks do.
    int MoneyNeeded = -1;
    void Reset() override
    {
        TestResourceAction::Reset();
        MoneyNeeded = -1;
    }

protected:
    bool EvaluateCanPlayActionSpecific() override
    {
        if (MoneyNeeded < 0) return TestResourceAction::EvaluateCanPlayActionSpecific();
        const std::shared_ptr<QV_GameData> data = GetEvaluableGameData();
        return data &&
               data->GetPlayerBoardData(OwnerPlayerID())->ResourceBank->MegaCredits()->Quantity() >= MoneyNeeded;
    }
};

struct Actions : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};

    PlayerActionBank& Bank(int player)
    {
        return static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(player)->PlayerActionBank);
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type, QV_GameData* in = nullptr)
    {
        return *(in ? in : &game)->GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
    // A root paying 5 money with a mandatory child paying 3 money and an optional child gaining 2 plants.
    TestResourceAction* MakeTree(int player)
    {
        auto* root = MakeResourceAction(context, player, EResourceType::MegaCredit, -5);
        root->AddChildAction(MakeResourceAction(context, player, EResourceType::MegaCredit, -3));
        auto* optional = MakeResourceAction(context, player, EResourceType::Plant, 2);
        optional->IsMandatory = false;
        root->AddChildAction(optional);
        return root;
    }
    // Files the action among the player's passive-effect actions; as the effect that would own it, the fixture
    // gives it back to its pool at the end.
    void AddPassiveAction(int player, PlayerAction* action)
    {
        Bank(player).AddAction(action, PlayerActionBank::EPlayerActionCategory::PassiveEffectActions);
        effectActions.push_back(action);
    }
    void TearDown() override
    {
        for (int player : {1, 2}) Bank(player).ReleaseAllActions();
        for (PlayerAction* action : effectActions) Orvo::PoolManager::ReleaseAbstract(action);
    }
    std::vector<PlayerAction*> effectActions;
};

TEST_F(Actions, CostMapsAndAffordability)
{
    TestResourceAction* root = MakeTree(1);
    Bank(1).AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    const QV_ResourceData money{EResourceType::MegaCredit, false};
    const QV_ResourceData plants{EResourceType::Plant, false};
    EXPECT_EQ(root->GetResourcesModifiers(true), (ResourceMap{{money, -8}}));
    EXPECT_EQ(root->GetResourcesModifiers(false), (ResourceMap{{money, -8}, {plants, 2}}));
    EXPECT_EQ(root->GetResourcesIncome(true), ResourceMap{});
    EXPECT_EQ(root->GetResourcesIncome(false), (ResourceMap{{plants, 2}}));

    // Exactly enough leaves 0 to spend on top; one less is not affordable.
    Resource(1, EResourceType::MegaCredit).SetQuantity(8);
    EXPECT_TRUE(root->CanPlayAction(true));
    EXPECT_EQ(root->ExtraResourcesAllowedToSpend()->at(money), 0);
    Resource(1, EResourceType::MegaCredit).SetQuantity(7);
    EXPECT_FALSE(root->CanPlayAction(true));

    // Optional actions are always affordable and keep no map of what is left.
    TestResourceAction* optional = static_cast<TestResourceAction*>(root->ChildActions()[1]);
    optional->Amount = -100;
    EXPECT_TRUE(optional->EvaluateCanAffordActionCost());
    EXPECT_EQ(optional->ExtraResourcesAllowedToSpend(), nullptr);

    // Production may be paid down to the resource's minimum, not below.
    auto* production = MakeResourceAction(context, 1, EResourceType::MegaCredit, 0, true);
    Bank(1).AddAction(production, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    const int floor = Resource(1, EResourceType::MegaCredit).MinimumProduction;
    const int current = Resource(1, EResourceType::MegaCredit).ProductionQuantity;
    production->Amount = floor - current;
    EXPECT_TRUE(production->CanPlayAction(true));
    production->Amount = floor - current - 1;
    EXPECT_FALSE(production->CanPlayAction(true));
}

TEST_F(Actions, PlayabilityFollowsMandatoryChildrenOnly)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(50);
    TestResourceAction* root = MakeTree(1);
    Bank(1).AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    auto* mandatory = static_cast<TestResourceAction*>(root->ChildActions()[0]);
    auto* optional = static_cast<TestResourceAction*>(root->ChildActions()[1]);
    optional->Blocked = true;
    EXPECT_TRUE(root->CanPlayAction(true));
    mandatory->Blocked = true;
    EXPECT_FALSE(root->CanPlayAction(true));
    // A replay skips the root's own test but not the children's.
    mandatory->Blocked = false;
    root->Blocked = true;
    EXPECT_FALSE(root->CanPlayAction(true));
    EXPECT_TRUE(root->CanReplayAction());
    mandatory->Blocked = true;
    EXPECT_FALSE(root->CanReplayAction());
}

TEST_F(Actions, AIValueLeavesTheSharedGeneratorWhereItWas)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(50);
    auto* root = MakeResourceAction(context, 1, EResourceType::Plant, 6);
    root->AddChildAction(MakeResourceAction(context, 1, EResourceType::Heat, 3));
    root->AddChildAction(MakeResourceAction(context, 1, EResourceType::MegaCredit, -20));
    Bank(1).AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);

    RandomGeneratorService before(context.Random);
    EXPECT_FLOAT_EQ(root->GetAIValue(), 6.0f + 3.0f + 0.0f);  // a negative child value is floored at 0
    EXPECT_EQ(context.Random.SynchronizedRandom.Next(), before.SynchronizedRandom.Next());
    EXPECT_EQ(context.Random.StashDepth(), 0u);
    EXPECT_FLOAT_EQ(root->GetAICost(), 0.5f + 0.5f + 20.0f);
    EXPECT_FLOAT_EQ(root->GetAIPoints(), 9.0f / 21.0f);

    // Points divide by at least 1: value 6 at cost 0.5.
    auto* cheap = MakeResourceAction(context, 1, EResourceType::Plant, 6);
    Bank(1).AddAction(cheap, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_FLOAT_EQ(cheap->GetAIPoints(), 6.0f);

    // Without a running game the generators are not stashed at all.
    context.Running = false;
    cheap->ResetAIValues(false);
    RandomGeneratorService unstashed(context.Random);
    cheap->GetAIValue();
    EXPECT_NE(context.Random.SynchronizedRandom.Next(), unstashed.SynchronizedRandom.Next());
}

// Inside a live evaluation scope the evaluation data is the live data until an evaluation changes it; when the
// scope closes, the roots still reading the live data keep what it was then, as their own copies would have.
TEST_F(Actions, LiveEvaluationCopiesOnlyToChangeAndKeepsTheStateItRead)
{
    auto make = [this] {
        auto* action = Orvo::PoolManager::Acquire<EvaluationDataAction>();
        action->Init({1, 0, &context});
        Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    };
    auto money = [](QV_GameData& in) { return in.GetPlayerBoardData(1)->ResourceBank->MegaCredits()->Quantity(); };
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);

    EvaluationDataAction* outside = make();
    EXPECT_NE(outside->Read().get(), &game);
    EXPECT_EQ(outside->Read()->CopyCount, 1);

    EvaluationDataAction* changing = make();
    auto* child = Orvo::PoolManager::Acquire<EvaluationDataAction>();
    child->Init({1, 0, &context});
    changing->AddChildAction(child);
    EvaluationDataAction* reading = make();
    EvaluationDataAction* alsoReading = make();
    auto* released = Orvo::PoolManager::Acquire<EvaluationDataAction>();
    released->Init({1, 0, &context});
    {
        const LiveEvaluationScope scope(&context);
        EXPECT_EQ(child->Read().get(), &game);
        const std::shared_ptr<QV_GameData> own = child->Change();
        EXPECT_NE(own.get(), &game);
        EXPECT_EQ(own->CopyCount, 1);
        EXPECT_EQ(changing->Read(), own);  // one root, one evaluation data
        Resource(1, EResourceType::MegaCredit, own.get()).SetQuantity(99);
        EXPECT_EQ(money(game), 10);

        EXPECT_EQ(reading->Read().get(), &game);
        EXPECT_EQ(alsoReading->Read().get(), &game);
        EXPECT_EQ(released->Read().get(), &game);
        Orvo::PoolManager::Release(released);
    }
    ASSERT_NE(reading->Read().get(), &game);
    EXPECT_EQ(reading->Read(), alsoReading->Read());
    EXPECT_EQ(reading->Read()->CopyCount, 1);
    Resource(1, EResourceType::MegaCredit).SetQuantity(3);
    EXPECT_EQ(money(*reading->Read()), 10);
    EXPECT_EQ(money(*changing->Read()), 99);

    // Changing data another root shares gives a copy of its own, counted as a copy of the live data.
    const std::shared_ptr<QV_GameData> split = alsoReading->Change();
    EXPECT_NE(split, reading->Read());
    EXPECT_EQ(split->CopyCount, 1);
    Resource(1, EResourceType::MegaCredit, split.get()).SetQuantity(50);
    EXPECT_EQ(money(*reading->Read()), 10);

    // A reset root reads a new copy of the live data.
    reading->ResetEvaluableGameData();
    EXPECT_EQ(money(*reading->Read()), 3);

    // Another game's scope leaves this game's evaluations on copies of their own.
    ServicePlayerActionUT otherGame;
    {
        const LiveEvaluationScope elsewhere(&otherGame);
        EXPECT_TRUE(LiveEvaluationScope::IsOpen(&otherGame));
        EXPECT_FALSE(LiveEvaluationScope::IsOpen(&context));
        reading->ResetEvaluableGameData();
        EXPECT_NE(reading->Read().get(), &game);
    }
}

// A scope that drops on close (the AI's weighing, the event player's check) makes no copy when it closes; the
// roots that read the live data, and those that changed a copy of it inside, read a copy of it as it is at their
// next read.
TEST_F(Actions, LiveEvaluationDroppedOnCloseCopiesNothing)
{
    auto money = [](QV_GameData& in) { return in.GetPlayerBoardData(1)->ResourceBank->MegaCredits()->Quantity(); };
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);
    auto* reading = Orvo::PoolManager::Acquire<EvaluationDataAction>();
    reading->Init({1, 0, &context});
    auto* changing = Orvo::PoolManager::Acquire<EvaluationDataAction>();
    changing->Init({1, 0, &context});
    Bank(1).AddAction(reading, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    Bank(1).AddAction(changing, PlayerActionBank::EPlayerActionCategory::AvailableActions);

    long long copies = 0;
    {
        const LiveEvaluationScope outer(&context, LiveEvaluationScope::OnClose::Drop);
        {
            const LiveEvaluationScope inner(&context);  // the outermost scope says what closing does
            EXPECT_EQ(reading->Read().get(), &game);
        }
        EXPECT_EQ(reading->Read().get(), &game);
        Resource(1, EResourceType::MegaCredit, changing->Change().get()).SetQuantity(99);
        copies = QV_GameData::SharedCopiesMade();
    }
    EXPECT_EQ(QV_GameData::SharedCopiesMade(), copies);
    Resource(1, EResourceType::MegaCredit).SetQuantity(3);
    ASSERT_NE(reading->Read().get(), &game);
    EXPECT_EQ(money(*reading->Read()), 3);
    ASSERT_NE(changing->Read().get(), &game);
    EXPECT_EQ(money(*changing->Read()), 3);
}

TEST_F(Actions, TypedQueriesOverTheTree)
{
    TestResourceAction* root = MakeTree(1);
    root->ChildActions()[0]->AddChildAction(MakeResourceAction(context, 1, EResourceType::Heat, 1));
    std::vector<TestResourceAction*> all;
    root->GetAllChildActions(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], root->ChildActions()[0]->ChildActions()[0]);  // depth first
    std::vector<TestResourceAction*> none;
    const std::vector<std::type_index> skipped{typeid(TestResourceAction)};
    root->GetAllChildActionsAndSkipSpecified(none, &skipped);
    EXPECT_TRUE(none.empty());
    std::vector<TestResourceAction*> mandatory;
    root->GetChildActions(mandatory, true);
    EXPECT_EQ(mandatory.size(), 1u);
    EXPECT_TRUE(all[0]->IsDirectParentOfType<TestResourceAction>());
    root->SetChildOfTyeNonMandatory<TestResourceAction>();
    EXPECT_FALSE(root->ChildActions()[0]->IsMandatory);

    // Removing a child keeps its siblings' ids; the next one added takes the count minus one.
    PlayerAction* second = root->ChildActions()[1];
    root->RemoveChildAction<TestResourceAction>();
    EXPECT_EQ(second->GetActionID(), 1);
    auto* added = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    root->AddChildAction(added);
    EXPECT_EQ(added->GetActionID(), 1);
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID(root, {1}), second);  // the first match in list order
    Orvo::PoolManager::ReleaseAbstract(all[0]);
    Orvo::PoolManager::ReleaseAbstract(root);
}

TEST_F(Actions, OverridingRequirementsMustAllHold)
{
    auto* action = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_FALSE(action->HasAndValidateOverridingRequirements());  // none at all
    auto science = std::make_shared<TagRequirement>();
    science->TagType = ETagType::Science;
    science->Value = 2;
    action->OverridingRequirements.push_back(science);
    EXPECT_FALSE(action->HasAndValidateOverridingRequirements());
    game.GetPlayerBoardData(1)->TagBank->SetTagQuantity(ETagType::Science, 2);
    EXPECT_TRUE(action->HasAndValidateOverridingRequirements());
}

TEST_F(Actions, NonFiniteCostIsReturnedUnchanged)
{
    auto* action = MakeResourceAction(context, 1, EResourceType::MegaCredit, -5);
    Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    game.GetPlayerBoardData(1)->PassiveValues->CanPayWithHeat = true;
    Resource(1, EResourceType::Heat).SetQuantity(40);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(action->EvaluateAIZiduzuHeatConversion(inf), inf);
    EXPECT_TRUE(std::isnan(action->EvaluateAIZiduzuHeatConversion(std::nanf(""))));
    EXPECT_FALSE(action->GetActionEvent()->ResourcesToSpend.has_value() &&
                 !action->GetActionEvent()->ResourcesToSpend->empty());
}

TEST_F(Actions, EventTreeFollowsPriorityAndNamesNodesByPath)
{
    TestResourceAction* root = MakeTree(1);
    auto* late = MakeResourceAction(context, 1, EResourceType::Heat, 1);
    late->ActionPriority = 5;
    root->AddChildAction(late);
    late->AddChildAction(MakeResourceAction(context, 1, EResourceType::Energy, 1));
    Bank(1).CloseBuiltInActions();
    Bank(1).AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_EQ(root->GetActionID(), 120);

    GameActionEventPtr event = root->GetActionEvent();
    ASSERT_EQ(event->SubActionEvents->size(), 3u);
    EXPECT_EQ(event->GameActionID, "120");
    EXPECT_EQ((*event->SubActionEvents)[0]->GameActionID, "120.2");  // higher priority first, id kept
    EXPECT_EQ((*event->SubActionEvents)[1]->GameActionID, "120.0");
    EXPECT_EQ((*event->SubActionEvents)[2]->GameActionID, "120.1");
    EXPECT_EQ((*(*event->SubActionEvents)[0]->SubActionEvents)[0]->GameActionID, "120.2.0");
    EXPECT_EQ(event->ProxyPlayerLocalID, 1);
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::IncreaseResource));

    EXPECT_EQ(PlayerAction::ParsePathId("130.2.0"), (std::vector<int>{130, 2, 0}));
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("120.2.0", 1, &game), late->ChildActions()[0]);
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("120.1", 1, &game), root->ChildActions()[2]);
    // Unknown numbers and malformed paths name no action; nothing aborts.
    for (const char* path : {"121", "120.7", "120.2.0.0", "", "120..1", "1x", "120.", "99999999999"})
        EXPECT_EQ(PlayerAction::GetPlayerActionByPathID(path, 1, &game), nullptr) << path;
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("120", 2, &game), nullptr);

    EXPECT_EQ(root->PlayerActionName(), "(120) TestResourceAction");
    EXPECT_EQ(late->ToString(), "(120.2) TestResourceAction\n|   (120.2.0) TestResourceAction\n");
}

TEST_F(Actions, BankNumbersBuiltInsFromZeroAndLaterActionsFrom120)
{
    PlayerActionBank& bank = Bank(1);
    auto* first = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    auto* second = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    bank.AddAction(first, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    AddPassiveAction(1, second);
    EXPECT_EQ(first->GetActionID(), 0);
    EXPECT_EQ(second->GetActionID(), 1);
    bank.CloseBuiltInActions();
    auto* later = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    int raised = 0;
    bank.OnAddAction.Subscribe([&](PlayerAction* action) { raised += action == later; });
    bank.AddAction(later, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_EQ(later->GetActionID(), 120);
    EXPECT_EQ(raised, 1);

    // A removed action is still found by its number; removing one that is not available answers false.
    EXPECT_TRUE(bank.RemoveAction(first));
    EXPECT_FALSE(bank.RemoveAction(second));
    EXPECT_EQ(bank.RemovedActions.count(first), 1u);
    EXPECT_EQ(bank.GetPlayerActionByID(0), first);

    // A copy of the game data shares the filed actions, so a path resolves there to the same object.
    std::unique_ptr<BaseData> copy = game.Copy();
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("120", 1, static_cast<QV_GameData*>(copy.get())), later);
}

TEST_F(Actions, ResolvingAForcedActionTakesItOffTheBoardsList)
{
    auto* forced = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    game.GetPlayerBoardData(1)->AddForcedCorporationAction(forced);
    auto& list = game.GetPlayerBoardData(1)->ForcedCorporationActions;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("0", 1, &game), forced);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("0", 1, &game), forced);
}

TEST_F(Actions, ResetGivesTheWholeTreeBackToThePool)
{
    TestResourceAction* root = MakeTree(1);
    const int freeBefore = Orvo::Pool<TestResourceAction>::Instance().FreeCount();
    Orvo::PoolManager::ReleaseAbstract(root);
    EXPECT_EQ(Orvo::Pool<TestResourceAction>::Instance().FreeCount(), freeBefore + 3);
    auto* again = Orvo::PoolManager::Acquire<TestResourceAction>();
    EXPECT_TRUE(again->ChildActions().empty());
    EXPECT_EQ(again->ParentAction(), nullptr);
    EXPECT_TRUE(again->IsMandatory);
    EXPECT_EQ(again->OwnerPlayerID(), 0);
    EXPECT_EQ(again->ServicePlayerAction(), nullptr);
    Orvo::PoolManager::ReleaseAbstract(again);
}

// Files the same tree in a bank of the given game: what every client does before it replays.
TestResourceAction* FileReplayTree(IActionContext& context, PlayerActionBank& bank)
{
    bank.CloseBuiltInActions();
    auto* root = MakeResourceAction(context, 1, EResourceType::MegaCredit, -4);
    root->AddChildAction(MakeResourceAction(context, 1, EResourceType::Plant, 3, true));
    auto* choice = MakeResourceAction(context, 1, EResourceType::Heat, 0);
    choice->AsksAmount = true;
    root->AddChildAction(choice);
    bank.AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    return root;
}

TEST_F(Actions, RecordedTreeReplayedOnAFreshGameGivesTheSameState)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);
    TestResourceAction* root = FileReplayTree(context, Bank(1));
    GameActionEventPlayer player(&context, &game);
    GameActionEventPtr recorded = root->GetActionEvent();
    int done = 0;
    player.PlayAll(recorded, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 6);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 2);  // the AI's choice, written into the event
    EXPECT_EQ((*recorded->SubActionEvents)[1]->Quantity, 2);
    EXPECT_TRUE(recorded->ActionHasBeenHandled);

    // A fresh game, set up alike, replays the recorded events (with their choices) to the same state.
    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    Resource(1, EResourceType::MegaCredit, &fresh).SetQuantity(10);
    FileReplayTree(freshContext, static_cast<PlayerActionBank&>(*fresh.GetPlayerBoardData(1)->PlayerActionBank));
    GameActionEventPlayer replayer(&freshContext, &fresh);
    std::shared_ptr<IEvent> copy = recorded->CreateCopy();
    auto replayed = std::static_pointer_cast<GameActionEvent>(copy);
    replayer.PlayAll(replayed, [] {});
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    static_cast<PlayerActionBank&>(*fresh.GetPlayerBoardData(1)->PlayerActionBank).ReleaseAllActions();
}

// The event player checks an event's action on the live data: no whole-state copy for a play or a skip, and the
// evaluation data read then is not kept past the check (the play changes the live data).
TEST_F(Actions, PlayedEventsAreCheckedOnTheLiveDataWithoutACopy)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);
    auto* action = Orvo::PoolManager::Acquire<EvaluationDataAction>();
    action->Init({1, 0, &context});
    action->Amount = -4;
    action->MoneyNeeded = 4;
    Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    GameActionEventPtr event = action->GetActionEvent();
    GameActionEventPlayer player(&context, &game);

    const long long before = QV_GameData::SharedCopiesMade();
    player.PlayAll(event, [] {});
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 6);
    EXPECT_EQ(QV_GameData::SharedCopiesMade(), before);
    EXPECT_FALSE(LiveEvaluationScope::IsOpen(&context));

    // Too little money left in the live data: the same event is skipped, still without a copy.
    action->MoneyNeeded = 7;
    player.PlayAll(action->GetActionEvent(), [] {});
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 6);
    EXPECT_EQ(QV_GameData::SharedCopiesMade(), before);

    // Outside the check the action reads a copy of the live data as it is now.
    const std::shared_ptr<QV_GameData> after = action->Read();
    ASSERT_NE(after.get(), &game);
    EXPECT_EQ(after->GetPlayerBoardData(1)->ResourceBank->MegaCredits()->Quantity(), 6);
}

TEST_F(Actions, EventsAppliedOnThisDeviceAreSkippedUnlessReloading)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);
    TestResourceAction* root = FileReplayTree(context, Bank(1));
    static_cast<TestResourceAction*>(root->ChildActions()[1])->AsksAmount = false;
    GameActionEventPlayer player(&context, &game);
    GameActionEventPtr event = root->GetActionEvent();
    player.PlayAll(event, [] {});
    const std::string after = ModelDigest(game);
    player.PlayAll(event, [] {});  // comes back through the flow: already applied here
    EXPECT_EQ(ModelDigest(game), after);
    context.Reloading = true;
    player.PlayAll(event, [] {});
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 2);
}

TEST_F(Actions, UnplayableOrMissingActionsAreSkippedWithTheirSubEvents)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(3);
    TestResourceAction* root = FileReplayTree(context, Bank(1));
    GameActionEventPtr event = root->GetActionEvent();
    GameActionEventPlayer player(&context, &game);
    const std::string before = ModelDigest(game);
    int done = 0;
    player.PlayAll(event, [&] { ++done; });  // 3 money cannot pay 4
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ModelDigest(game), before);

    auto received = std::make_shared<GameActionEvent>(1, 2, 11);
    received->GameActionID = "12..x";
    context.Reloading = true;
    player.PlayAll(received, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(context.LoadingErrors, 1);
}

TEST_F(Actions, HumanInputAndDeferredPlaysResumeTheQueue)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);
    context.HumanIsAI = false;
    TestResourceAction* root = FileReplayTree(context, Bank(1));
    auto* choice = static_cast<TestResourceAction*>(root->ChildActions()[1]);
    choice->ChosenAmount = 7;
    std::function<void()> waiting;
    root->Deferred = &waiting;
    GameActionEventPlayer player(&context, &game);
    int done = 0;
    player.PlayAll(root->GetActionEvent(), [&] { ++done; });
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 0);
    ASSERT_TRUE(waiting);
    waiting();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 7);
}

TEST_F(Actions, ALongQueueIsPlayedWithoutDeepeningTheStack)
{
    auto* root = MakeResourceAction(context, 1, EResourceType::Plant, 1);
    Bank(1).AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    auto event = root->GetActionEvent();
    const int count = 20000;
    event->SubActionEvents->clear();
    const auto leaf = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    for (int i = 0; i < count; ++i)
        event->SubActionEvents->push_back(std::static_pointer_cast<GameActionEvent>(leaf->CreateCopy()));
    GameActionEventPlayer player(&context, &game);
    context.Reloading = true;
    player.PlayAll(event, [] {});
    EXPECT_EQ(Resource(1, EResourceType::Plant).Quantity(), count + 1);
}

// Records a reaction for player 2 after every event of player 1, once.
struct OneReaction : ITriggeredPassivesRecorder {
    std::vector<GameActionEventPtr> Reactions;
    void HandleAllPlayersTriggeredPassives(GameActionEvent& event, bool wasAlreadyHandled) override
    {
        if (wasAlreadyHandled || event.PlayerLocalID != 1 || Reactions.empty()) return;
        if (!event.PassiveEffectsTriggered) event.PassiveEffectsTriggered.emplace();
        for (auto& reaction : Reactions) event.PassiveEffectsTriggered->push_back(reaction);
        Reactions.clear();
    }
};

TEST_F(Actions, ReactionsWithoutInputPlayFirstThoseWithInputLast)
{
    Resource(1, EResourceType::MegaCredit).SetQuantity(10);
    auto* root = MakeResourceAction(context, 1, EResourceType::MegaCredit, -1);
    root->AddChildAction(MakeResourceAction(context, 1, EResourceType::Energy, 1));
    Bank(1).AddAction(root, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    auto* quiet = MakeResourceAction(context, 2, EResourceType::Plant, 1);
    auto* asking = MakeResourceAction(context, 2, EResourceType::Heat, 0);
    asking->AsksAmount = true;
    AddPassiveAction(2, quiet);
    AddPassiveAction(2, asking);

    OneReaction recorder;
    recorder.Reactions = {asking->GetActionEvent(), quiet->GetActionEvent()};
    std::vector<std::string> order;
    GameActionEventPlayer player(&context, &game);
    player.SetPassivesRecorder(&recorder);
    auto token = game.Events()->OnResourceChanged.Subscribe([&](QV_PlayerBoardData* board, QV_PlayerResourceData* r) {
        order.push_back(std::to_string(board->PlayerLocalID) + ":" + std::to_string(static_cast<int>(r->ResourceType)));
    });
    GameActionEventPtr event = root->GetActionEvent();
    player.PlayAll(event, [] {});
    game.Events()->OnResourceChanged.Unsubscribe(token);
    // The root pays, the quiet reaction plays before the root's child, the asking one after everything.
    EXPECT_EQ(order, (std::vector<std::string>{"1:1", "2:8", "1:16", "2:32"}));
    EXPECT_EQ(event->PassiveEffectsTriggered->size(), 2u);
}

}  // namespace
