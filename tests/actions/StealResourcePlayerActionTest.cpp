// Thefts of stock and production made from their card definitions and played through the event player.
#include <gtest/gtest.h>

#include <mutex>

#include "actions/GameActionEventPlayer.h"
#include "actions/StealResourcePlayerAction.h"
#include "engine/core/Debug.h"
#include "model/QV_TagDataBank.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Lets a test decide whether the game counts as solo. Set Solo before an action is made, because
// the victim list is already filled in when Make returns.
class SoloContext : public TestGameContext {
public:
    using TestGameContext::TestGameContext;
    bool Solo = false;
    bool IsSoloGame() const override { return Solo; }
};

// One complete game with its own settings and context, so that a test can hold two side by side,
// as a replay needs. The members stand in order of dependence: the game is built from the settings
// and the context takes a raw pointer to the game, so destruction in reverse order drops the
// context first.
struct StealGame {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<SoloContext> context;
    StealGame(QV_GameDataSet& data, std::vector<int> players)
    {
        // The player list has to be in the settings before the game is built from them. The
        // destructor walks the same list.
        settings.Players = std::move(players);
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<SoloContext>(game.get(), &data, true);
    }
    ~StealGame()
    {
        // A destructor body runs before the members are destroyed, so the boards and their banks
        // still exist while the actions are released.
        for (int player : settings.Players)
            static_cast<PlayerActionBank&>(*game->GetPlayerBoardData(player)->PlayerActionBank).ReleaseAllActions();
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *game->GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
};

// Gives each test a three-player game in which player 1 is the thief and players 2 and 3 are the
// opponents. The data set is declared before the world because the world is built from it.
struct StealResource : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<StealGame> world = std::make_unique<StealGame>(*data, std::vector<int>{1, 2, 3});
    // Keeps each definition alive while the actions made from it are in use. Being declared last,
    // this list is destroyed first, which is why TearDown drops the world by hand before that
    // happens.
    std::vector<std::shared_ptr<StealResourceAction>> definitions;

    void SetUp() override { StealResourcePlayerAction::RegisterFactories(); }
    void TearDown() override { world.reset(); }

    // Goes through the definition's own CreatePlayerAction, as a card would, for player 1 and card
    // 7, and files the result among that player's available actions. A negative value is the
    // amount taken; keep decides whether the thief gains it.
    StealResourcePlayerAction* Make(StealGame& in, EResourceType type, int value, bool production, bool keep,
                                    ECardTarget target = ECardTarget::Opponents, bool loseAsMuch = false)
    {
        auto definition = std::make_shared<StealResourceAction>();
        definition->Target = target;
        definition->ResourceType = type;
        definition->Value = value;
        definition->IsResourceProduction = production;
        definition->KeepResource = keep;
        definition->LoseAsMuch = loseAsMuch;
        definitions.push_back(definition);
        auto* action =
            dynamic_cast<StealResourcePlayerAction*>(definition->CreatePlayerAction({1, 7, in.context.get()}));
        EXPECT_NE(action, nullptr);
        static_cast<PlayerActionBank&>(*in.game->GetPlayerBoardData(1)->PlayerActionBank)
            .AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    StealResourcePlayerAction* Make(EResourceType type, int value, bool production, bool keep,
                                    ECardTarget target = ECardTarget::Opponents, bool loseAsMuch = false)
    {
        return Make(*world, type, value, production, keep, target, loseAsMuch);
    }
    // The completion callback is empty because the tests read the outcome from the event and the
    // boards right after this returns, so the play has to be finished by then.
    static void Play(StealGame& in, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(in.context.get(), in.game.get());
        player.PlayAll(event, [] {});
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type) { return world->Resource(player, type); }
};

TEST_F(StealResource, TheAIRobsTheRichestAndAKeptTheftReplaysToTheSameState)
{
    // Player 3 is the richer victim: 5 plants less the 4 stolen leave 1, while player 2 keeps 3
    // and the thief goes from 0 to 4.
    Resource(2, EResourceType::Plant).SetQuantity(3);
    Resource(3, EResourceType::Plant).SetQuantity(5);
    auto* theft = Make(EResourceType::Plant, -4, false, true);
    // A theft of stock may be declined, unlike the production theft further down, which is
    // mandatory.
    EXPECT_FALSE(theft->IsMandatory);
    EXPECT_EQ(*theft->PossibleVictims, (std::vector<int>{2, 3}));
    EXPECT_TRUE(theft->CanPlayAction(true));
    // The false in the key marks stock, not production. The amount keeps its negative sign even
    // though the thief will gain it.
    EXPECT_EQ(theft->GetResourcesIncome(true), (ResourceMap{{{EResourceType::Plant, false}, -4}}));
    GameActionEventPtr event = theft->GetActionEvent();
    // The event names no victim yet, so it still needs a choice. Playing it makes the AI choose
    // and writes the victim into this same event, which is what makes it fit for a replay.
    EXPECT_TRUE(theft->RequireInputToCompleteAction(*event));
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::StealResource));
    EXPECT_TRUE(event->KeepStolenResource);
    Play(*world, event);
    EXPECT_EQ(event->TargetPlayerLocalID, 3);
    EXPECT_EQ(Resource(3, EResourceType::Plant).Quantity(), 1);
    EXPECT_EQ(Resource(2, EResourceType::Plant).Quantity(), 3);
    EXPECT_EQ(Resource(1, EResourceType::Plant).Quantity(), 4);
    // The loss is noted on the thief's board, not on the victim's.
    const auto& removed = world->game->GetPlayerBoardData(1)->ResourceRemovedThisGeneration;
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Resource, EResourceType::Plant);
    EXPECT_TRUE(removed[0].RemovedFromEnemy);

    // A fresh game set up alike replays the recorded event (with its victim) to the same state.
    StealGame fresh(*data, {1, 2, 3});
    fresh.context->Reloading = true;
    fresh.Resource(2, EResourceType::Plant).SetQuantity(3);
    fresh.Resource(3, EResourceType::Plant).SetQuantity(5);
    // Play hands over only the event and the game, so the fresh game must hold the same theft
    // before the event is played there. The returned pointer is not needed.
    Make(fresh, EResourceType::Plant, -4, false, true);
    // The copy is taken after the first play, so it already carries player 3 as the victim, and
    // the recorded event itself stays untouched.
    Play(fresh, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world->game));
}

TEST_F(StealResource, AKeptTheftGainsOnlyWhatTheVictimLost)
{
    // Lose-as-much-as-possible: the amount shrinks to the victim's 2.
    Resource(2, EResourceType::MegaCredit).SetQuantity(2);
    auto* greedy = Make(EResourceType::MegaCredit, -4, false, true, ECardTarget::Opponents, true);
    GameActionEventPtr event = greedy->GetActionEvent();
    Play(*world, event);
    EXPECT_EQ(event->TargetPlayerLocalID, 2);
    // The event is rewritten from -4 to -2, so it records what was really taken and not what the
    // card asked for.
    EXPECT_EQ(event->ResourceInfo->Quantity, -2);
    EXPECT_EQ(Resource(2, EResourceType::MegaCredit).Quantity(), 0);
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 2);

    // A recorded event asking more than the victim now holds: it loses all it has, and the thief gains that much.
    Resource(1, EResourceType::MegaCredit).SetQuantity(0);
    Resource(3, EResourceType::MegaCredit).SetQuantity(1);
    auto* theft = Make(EResourceType::MegaCredit, -3, false, true, ECardTarget::Opponents, true);
    GameActionEventPtr recorded = theft->GetActionEvent();
    // Filling in victim and amount by hand takes the place of the choice. Player 3 holds 1 of the
    // 3 asked, so it ends at 0 and the thief gains 1, not 3.
    recorded->TargetPlayerLocalID = 3;
    recorded->ResourceInfo = ResourceInformation(static_cast<int>(EResourceType::MegaCredit), false, -3);
    Play(*world, recorded);
    EXPECT_EQ(Resource(3, EResourceType::MegaCredit).Quantity(), 0);
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 1);

    // A production theft the victim cannot pay in full is refused: nothing is gained.
    auto& victim = Resource(2, EResourceType::Steel);
    // With the victim already at its minimum, even a loss of 1 would go below the floor. This
    // theft is made without loseAsMuch, so it cannot shrink to fit.
    victim.SetProductionQuantityValue(victim.MinimumProduction, false);
    auto* production = Make(EResourceType::Steel, -1, true, true);
    GameActionEventPtr forced = production->GetActionEvent();
    forced->TargetPlayerLocalID = 2;
    forced->ResourceInfo = ResourceInformation(static_cast<int>(EResourceType::Steel), true, -1);
    const int before = Resource(1, EResourceType::Steel).ProductionQuantity;
    Play(*world, forced);
    EXPECT_EQ(victim.ProductionQuantity, victim.MinimumProduction);
    EXPECT_EQ(Resource(1, EResourceType::Steel).ProductionQuantity, before);
}

TEST_F(StealResource, ProductionTheftsNeedAVictimAboveTheFloor)
{
    // Both opponents are put at the floor, so nobody can pay and the theft cannot be played.
    for (int player : {2, 3}) {
        auto& record = Resource(player, EResourceType::Energy);
        record.SetProductionQuantityValue(record.MinimumProduction, false);
    }
    auto* theft = Make(EResourceType::Energy, -1, true, true);
    EXPECT_TRUE(theft->IsMandatory);
    EXPECT_FALSE(theft->CanPlayAction(true));
    // The same theft with loseAsMuch may be played even now, since taking less than the full
    // amount is allowed.
    EXPECT_TRUE(Make(EResourceType::Energy, -1, true, true, ECardTarget::Opponents, true)->CanPlayAction(true));
    // The existing action turns playable without being made again, so the check reads the current
    // production. Player 3 now stands 2 above the floor, and losing 1 leaves it 1 above.
    Resource(3, EResourceType::Energy).IncrementProductionQuantityValue(2);
    EXPECT_TRUE(theft->CanPlayAction(true));
    GameActionEventPtr event = theft->GetActionEvent();
    Play(*world, event);
    EXPECT_EQ(event->TargetPlayerLocalID, 3);
    EXPECT_EQ(Resource(3, EResourceType::Energy).ProductionQuantity,
              Resource(3, EResourceType::Energy).MinimumProduction + 1);
    EXPECT_EQ(Resource(1, EResourceType::Energy).ProductionQuantity, 1);
}

TEST_F(StealResource, VictimListsByTargetTagAndProtection)
{
    world->game->GetPlayerBoardData(3)->TagBank->SetTagQuantity(ETagType::Jovian, 1);
    auto* tagged = Make(EResourceType::Plant, -1, false, false);
    tagged->TagRequirement = ETagType::Jovian;
    // The tag requirement is set after the action was made, when the list already held both
    // opponents. It has to be rebuilt for the requirement to count.
    tagged->ResetPossibleVictims();
    EXPECT_EQ(*tagged->PossibleVictims, (std::vector<int>{3}));
    EXPECT_EQ(*Make(EResourceType::Plant, -1, false, false, ECardTarget::Everyone)->PossibleVictims,
              (std::vector<int>{1, 2, 3}));

    // Protected plants are passed over; robbing oneself is recorded as no enemy's loss.
    Resource(1, EResourceType::Plant).SetQuantity(6);
    Resource(2, EResourceType::Plant).SetQuantity(9);
    // The false protects the stock of plants. Player 2 has the most, 9, and would otherwise be the
    // AI's choice.
    world->game->GetPlayerBoardData(2)->PassiveValues->ProtectedResources.push_back({EResourceType::Plant, false});
    auto* self = Make(EResourceType::Plant, -2, false, false, ECardTarget::Everyone);
    EXPECT_EQ(self->GetAIVictim(), StealResourcePlayerAction::NO_STEAL_PLAYER_ID);  // stock is never taken from oneself
    GameActionEventPtr event = self->GetActionEvent();
    // Naming the thief as victim by hand gets past the AI's refusal: 6 plants less 2 leave 4, and
    // nothing comes back because keep is false.
    event->TargetPlayerLocalID = 1;
    event->ResourceInfo = ResourceInformation(static_cast<int>(EResourceType::Plant), false, -2);
    Play(*world, event);
    EXPECT_EQ(Resource(1, EResourceType::Plant).Quantity(), 4);
    ASSERT_EQ(world->game->GetPlayerBoardData(1)->ResourceRemovedThisGeneration.size(), 1u);
    EXPECT_FALSE(world->game->GetPlayerBoardData(1)->ResourceRemovedThisGeneration[0].RemovedFromEnemy);

    // Nobody worth robbing (2 protected, 3 empty): the play goes on and nothing changes.
    auto* nobody = Make(EResourceType::Plant, -2, false, true, ECardTarget::Opponents, true);
    EXPECT_TRUE(nobody->CanPlayAction(true));
    GameActionEventPtr none = nobody->GetActionEvent();
    // Taken after the action is filed and its event made, so that only the play itself could
    // change the digest.
    const std::string before = ModelDigest(*world->game);
    Play(*world, none);
    EXPECT_EQ(none->TargetPlayerLocalID, StealResourcePlayerAction::NO_STEAL_PLAYER_ID);
    EXPECT_EQ(ModelDigest(*world->game), before);
    // The event must count as handled even without a victim, or the play would not move on.
    EXPECT_TRUE(none->ActionHasBeenHandled);
}

TEST_F(StealResource, SoloThiefRobsTheNeutralOpponentWithoutAPage)
{
    StealGame solo(*data, {1});
    solo.context->Solo = true;
    // The human is not played by the AI here, so nothing would choose for them. The neutral
    // opponent is the sole entry in the list, and the theft completes without asking.
    solo.context->HumanIsAI = false;
    auto* theft = Make(solo, EResourceType::Plant, -3, true, true);
    EXPECT_EQ(*theft->PossibleVictims, (std::vector<int>{StealResourcePlayerAction::NEUTRAL_PLAYER_ID}));
    EXPECT_TRUE(theft->CanPlayAction(true));
    GameActionEventPtr event = theft->GetActionEvent();
    const int before = solo.Resource(1, EResourceType::Plant).ProductionQuantity;
    Play(solo, event);
    EXPECT_EQ(event->TargetPlayerLocalID, StealResourcePlayerAction::NEUTRAL_PLAYER_ID);
    // The neutral opponent pays in full, so the thief's production rises by all 3.
    EXPECT_EQ(solo.Resource(1, EResourceType::Plant).ProductionQuantity, before + 3);
}

TEST_F(StealResource, APositiveAmountIsMadeNegativeAndLogged)
{
    std::mutex lock;
    bool logged = false;
    // The subscription has to stand before Make, because the sign is corrected and the message
    // logged while the action is being made. The handler may be called from another thread, hence
    // the lock around the flag.
    auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            std::lock_guard<std::mutex> guard(lock);
            // Both the message and the card id must match, so other log lines cannot set the flag.
            if (text.find("Quantity of stealed resource should be negative") != std::string::npos &&
                text.find("card id 7") != std::string::npos)
                logged = true;
        });
    auto* theft = Make(EResourceType::Plant, 3, false, false);
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    EXPECT_EQ(theft->Quantity(), -3);
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_TRUE(logged);
}

TEST_F(StealResource, ACopyRepeatsTheSourceTheft)
{
    auto* source = Make(EResourceType::Titanium, -2, true, true);
    // Differs from the source in type, amount, production, keeping and target, so each check below
    // can pass only if that value was really copied.
    auto* copy = Make(EResourceType::Plant, -1, false, false, ECardTarget::Everyone);
    copy->CopyFromStealResource(*source);
    EXPECT_EQ(copy->ResourceType(), EResourceType::Titanium);
    EXPECT_TRUE(copy->IsProduction());
    EXPECT_EQ(copy->Quantity(), -2);
    EXPECT_TRUE(copy->IsKeepResource);
    // Had the copy kept its own target of Everyone, player 1 would be in this list too.
    EXPECT_EQ(*copy->PossibleVictims, (std::vector<int>{2, 3}));
    EXPECT_EQ(copy->GetActionEvent()->ResourceInfo->ResourceType, static_cast<int>(EResourceType::Titanium));
    EXPECT_FALSE(copy->IsMandatory);  // the mandatory flag stays as it was
}

}  // namespace
