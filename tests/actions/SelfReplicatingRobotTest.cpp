// The robot's two card actions (putting a hand card on it, doubling a count) and the Vezezidevoruz change.
#include <gtest/gtest.h>

#include "actions/CardPlayerAction.h"
#include "actions/SelfReplicatingRobotPlayerActions.h"
#include "actions/VezezidevoruzPlayerAction.h"
#include "model/AIPlayerDynamicValues.h"
#include "tests/actions/CardPlayTestUtil.h"

namespace {

using namespace cardplay;

constexpr int Robot = QV_PlayerBoardData::SELFREPLICATINGROBOT_CARDID;

// Stands in for the page: it stores the callback and leaves the play waiting until the test calls
// Pending with the picked cards. Returning true reports that the page has taken over the choice.
struct RobotPage : ISelfReplicatingRobotPage {
    int Shown = 0;
    bool LastFromHand = false;
    Picked Pending;
    bool ShowCardPick(int, bool fromHand, Picked onPicked) override
    {
        ++Shown;
        LastFromHand = fromHand;
        Pending = std::move(onPicked);
        return true;
    }
};

struct SelfReplicatingRobot : CardPlayWorld {
    // Creates the action through its definition, so each test also covers that Definition builds
    // the player action type T; the cast yields null if it does not. The owner is player 1 and the
    // card is Robot in every case.
    template <typename T, typename Definition>
    T* Make(CardGame& in)
    {
        Definition definition;
        auto* action = dynamic_cast<T*>(definition.CreatePlayerAction({1, Robot, in.context.get()}));
        EXPECT_NE(action, nullptr);
        in.Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    ChooseSRRCardPlayerAction* Choose(CardGame& in) { return Make<ChooseSRRCardPlayerAction, ChooseSRRCardAction>(in); }
    AddSRRResourceToCardPlayerAction* Add(CardGame& in)
    {
        return Make<AddSRRResourceToCardPlayerAction, AddSRRResourceToCardAction>(in);
    }
    // Robot resources are counted under the id of the card lying on the robot, not under Robot
    // itself, so each hosted card has its own count.
    static int OnRobot(CardGame& in, int card) { return in.Board(1).CountResourceOnCard(card, EResourceType::SRR); }
};

TEST_F(SelfReplicatingRobot, HandCardsWithBuildingOrSpaceTagsAndNotOnTheRobotAreTheCandidates)
{
    ChooseSRRCardPlayerAction* choose = Choose(*world);
    AddSRRResourceToCardPlayerAction* add = Add(*world);
    world->Hand(1, Greenhouse);
    EXPECT_FALSE(choose->CanPlayAction(true)) << "a plant card cannot go on the robot";
    EXPECT_FALSE(add->CanPlayAction(true)) << "nothing is on the robot";
    // Strike is dealt like the others but then put on the robot. That takes it out of the
    // candidates for the first action and makes it the single candidate of the second; Foundry and
    // Spaceyard remain in hand order.
    for (int card : {Foundry, Strike, Spaceyard}) world->Hand(1, card);
    world->Board(1).AddSRRResourceToCard(Strike);
    EXPECT_EQ(choose->GetPossibleSRRCards(), (std::vector<int>{Foundry, Spaceyard}));
    EXPECT_TRUE(choose->CanPlayAction(true));
    EXPECT_EQ(add->GetRobotCards(), std::vector<int>{Strike});
    EXPECT_TRUE(add->CanPlayAction(true));
}

TEST_F(SelfReplicatingRobot, TheAIPutsItsBestCardOnTheRobotWithoutChangingTheBoardAndTheEventReplays)
{
    world->Give(1, EResourceType::MegaCredit, 12);
    // The high weight of plant production lifts Foundry above Spaceyard. Spaceyard is dealt first,
    // so a pick that merely took the first candidate would fail the test, and Greenhouse is no
    // candidate because of its tag.
    world->Board(1).PlayerDynamicValues->ResourcesProdValues[EResourceType::Plant] = 5.f;
    for (int card : {Spaceyard, Foundry, Greenhouse}) world->Hand(1, card);
    ChooseSRRCardPlayerAction* choose = Choose(*world);
    const auto before = world->Board(1).m_ResourcesOnCards;
    // A copy of the generators is taken before the valuation. If both then give the same next
    // number, the valuation has drawn nothing from the synchronized sequence, which a replay
    // relies on to stay in step.
    RandomGeneratorService generators(world->context->Random);
    choose->GetAIValue();
    EXPECT_EQ(world->context->Random.SynchronizedRandom.Next(), generators.SynchronizedRandom.Next());
    EXPECT_EQ(world->Board(1).m_ResourcesOnCards, before) << "the trial is undone";
    GameActionEventPtr event = choose->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::SelfReplicatingRobotSelectCard));
    ASSERT_TRUE(event->ChosenCards.has_value());
    // The production card (its production weighed high) gains more from a cheaper play than the card without effect.
    EXPECT_EQ(*event->ChosenCards, std::vector<std::int32_t>{Foundry});
    EXPECT_FALSE(choose->RequireInputToCompleteAction(*event));
    // Copied before the play, so that the replay starts from the recorded choice and not from
    // anything the play writes into the event.
    const auto recorded = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    world->Play(event);
    EXPECT_EQ(OnRobot(*world, Foundry), 2);
    EXPECT_FALSE(world->InHand(1, Foundry));
    EXPECT_NE(world->Bank(1).GetCardPlayerAction(Foundry), nullptr) << "the card can still be played from the robot";

    CardGame fresh(*data);
    fresh.context->Reloading = true;
    // Money, weight and order of dealing repeat the first game, because the hands are compared as
    // ordered lists.
    fresh.Give(1, EResourceType::MegaCredit, 12);
    fresh.Board(1).PlayerDynamicValues->ResourcesProdValues[EResourceType::Plant] = 5.f;
    for (int card : {Spaceyard, Foundry, Greenhouse}) fresh.Hand(1, card);
    Choose(fresh);
    fresh.Play(recorded);
    EXPECT_EQ(fresh.Board(1).HandCards, world->Board(1).HandCards);
    EXPECT_EQ(fresh.Board(1).m_ResourcesOnCards, world->Board(1).m_ResourcesOnCards);
    EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world->game));
}

TEST_F(SelfReplicatingRobot, DoublingACountSkipsCardsThatAlreadyCostNothingAndTheTrialIsUndone)
{
    world->Give(1, EResourceType::MegaCredit, 12);
    // Dealing the card first gives the bank its play action; clearing the hand afterwards leaves
    // the card on the robot only. Freebie already costs nothing, so more resources on it cannot
    // lower its price and Foundry is the pick.
    for (int card : {Freebie, Foundry}) {
        world->Hand(1, card);
        world->Board(1).AddSRRResourceToCard(card);
        world->Board(1).HandCards.clear();
    }
    AddSRRResourceToCardPlayerAction* add = Add(*world);
    ASSERT_TRUE(add->CanPlayAction(true));
    // An odd count makes the undo exact to check: 3 doubles to 6 and halves back to 3, whereas
    // halving before doubling would give 2 in whole numbers.
    world->Board(1).m_ResourcesOnCards[Foundry][EResourceType::SRR] = 3;
    add->GetAIValue();
    EXPECT_EQ(OnRobot(*world, Foundry), 3) << "the trial doubling of 3 to 6 is halved back";
    GameActionEventPtr event = add->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::SelfReplicatingRobotSelectCard));
    EXPECT_EQ(*event->ChosenCards, std::vector<std::int32_t>{Foundry});

    // Doubling 2 gives 4, then 8; a card that is not on the robot gains no entry.
    world->Board(1).m_ResourcesOnCards[Foundry][EResourceType::SRR] = 2;
    for (int expected : {4, 8}) {
        // Each round needs a new event, since the previous one has been played. The card is
        // written in by hand, so the doubling is tested without the AI's pick.
        add->ResetActionEvent(true);
        add->GetActionEvent()->ChosenCards = std::vector<std::int32_t>{Foundry};
        world->Play(add->GetActionEvent());
        EXPECT_EQ(OnRobot(*world, Foundry), expected);
    }
    add->ResetActionEvent(true);
    add->GetActionEvent()->ChosenCards = std::vector<std::int32_t>{Spaceyard};
    world->Play(add->GetActionEvent());
    // Looked up with count, because operator[] on the map would itself create the entry whose
    // absence is being checked.
    EXPECT_EQ(world->Board(1).m_ResourcesOnCards.count(Spaceyard), 0u);

    // Only a free card on the robot: the AI chooses nothing.
    CardGame other(*data);
    other.Hand(1, Freebie);
    other.Board(1).AddSRRResourceToCard(Freebie);
    AddSRRResourceToCardPlayerAction* lone = Add(other);
    EXPECT_FLOAT_EQ(lone->GetAIValue(), 0.0f);
    // Choosing nothing is recorded as an empty list, not as a missing one, so the event still
    // states that a choice was made.
    EXPECT_TRUE(lone->GetActionEvent()->ChosenCards->empty());
}

// The price is 10 less the 3 resources on the card, so 7 is paid and 20 falls to 13. The hand is
// empty at that point, so the play has to find the card on the robot.
TEST_F(SelfReplicatingRobot, TheAIPlaysACardFromTheRobotAtThePriceLessItsRobotResources)
{
    world->Give(1, EResourceType::MegaCredit, 20);
    world->Hand(1, Foundry);
    world->Board(1).AddSRRResourceToCard(Foundry);
    world->Board(1).HandCards.clear();
    world->Board(1).m_ResourcesOnCards[Foundry][EResourceType::SRR] = 3;
    auto* play = world->Bank(1).GetCardPlayerAction(Foundry);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->CanPlayAction());
    play->GetAIPoints();
    world->Play(play->GetActionEvent());
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 13) << "10 less the 3 robot resources, as the card page pays";
    // Playing the card also takes it off the robot; left there, it would still count as hosted and
    // could be doubled again.
    EXPECT_FALSE(world->Board(1).SelfReplicatingRobotContainCard(Foundry));
}

TEST_F(SelfReplicatingRobot, AHumanPicksOnThePageAndOnlyOutsideReplays)
{
    RobotPage page;
    world->context->Views().RobotPage = &page;
    world->context->HumanIsAI = false;
    world->Give(1, EResourceType::MegaCredit, 12);
    world->Hand(1, Spaceyard);
    ChooseSRRCardPlayerAction* choose = Choose(*world);
    // The event player is a local of the test because the play is still waiting when PlayAll
    // returns; it has to be alive when Pending resumes the play further down.
    GameActionEventPlayer player(world->context.get(), world->game.get());
    player.PlayAll(choose->GetActionEvent(), [] {});
    ASSERT_EQ(page.Shown, 1);
    EXPECT_TRUE(page.LastFromHand);
    EXPECT_TRUE(world->InHand(1, Spaceyard)) << "nothing happens before the pick";
    page.Pending({Spaceyard});
    EXPECT_EQ(OnRobot(*world, Spaceyard), 2);
    EXPECT_EQ(*choose->GetActionEvent()->ChosenCards, std::vector<std::int32_t>{Spaceyard});

    // During a reload the page stays closed: the AI's pick stands in.
    world->context->Reloading = true;
    AddSRRResourceToCardPlayerAction* add = Add(*world);
    world->Play(add->GetActionEvent());
    EXPECT_EQ(page.Shown, 1);
    EXPECT_EQ(OnRobot(*world, Spaceyard), 4);
}

TEST_F(SelfReplicatingRobot, VezezidevoruzGainsOnItsOwnCardWithACompleteEventAndItsOwnWeights)
{
    VezezidevoruzAction definition;
    definition.m_SpendResource = EResourceType::Microbe;
    definition.m_GainResource = EResourceType::Plant;
    definition.m_TagRequirement = ETagType::Plant;
    definition.m_GainQuantity = 1;
    definition.m_ResourceTypeBonusValue = 1.5f;
    definition.m_TagRequirementBonusValue = 1.0f;
    AIPlayerDynamicValues& weights = *world->Board(1).PlayerDynamicValues;
    // Both weights are read before the action is created, because creating it from the definition
    // already adds the bonuses of 1.5 and 1.0 to the player's weights.
    const float microbe = weights.GetResourceValueByType(EResourceType::Microbe, false);
    const float plantTag = weights.GetBonusByTagType(ETagType::Plant);
    auto* action =
        dynamic_cast<VezezidevoruzPlayerAction*>(definition.CreatePlayerAction({1, Microbes, world->context.get()}));
    ASSERT_NE(action, nullptr);
    world->Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_FLOAT_EQ(weights.GetResourceValueByType(EResourceType::Microbe, false), microbe + 1.5f);
    EXPECT_FLOAT_EQ(weights.GetBonusByTagType(ETagType::Plant), plantTag + 1.0f);
    EXPECT_TRUE(action->IsMandatory);

    // The same change without its weights is valued lower by the discount weight times the plant bonus.
    auto* plain = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    plain->Init({1, Microbes, world->context.get()}, action->Parameters());
    // Both actions share the same parameters and the same raised weights, so the difference is
    // exactly what this action adds on its own. The plant bonus counts as at least 1, so a small
    // or negative bonus cannot shrink the discount weight.
    EXPECT_FLOAT_EQ(action->EvaluateOwnAIValue() - plain->EvaluateOwnAIValue(),
                    weights.ConditionalDiscountAllCards * std::max(1.0f, weights.GetBonusByTagType(ETagType::Plant)));
    // This action was not put into a bank, so the test returns it to the pool itself.
    Orvo::PoolManager::ReleaseAbstract(plain);

    // Played by a human without the AI, the event already names the resource, the card and the owner.
    world->context->HumanIsAI = false;
    // The card starts with 0 microbes, so the single microbe counted after the play comes from
    // this event.
    world->InPlay(1, Microbes, EResourceType::Microbe, 0);
    GameActionEventPtr event = action->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::Vezezidevoruz));
    EXPECT_FALSE(action->RequireInputToCompleteAction(*event));
    ASSERT_TRUE(event->ResourceInfo.has_value());
    // The resource placed on the card is the one set as m_SpendResource, in the amount of
    // m_GainQuantity; the plant set as m_GainResource is not what the event names.
    EXPECT_EQ(event->ResourceInfo->ResourceType, static_cast<int>(EResourceType::Microbe));
    EXPECT_EQ(event->ResourceInfo->Quantity, 1);
    EXPECT_EQ(*event->Cards, std::vector<std::int32_t>{Microbes});
    const auto recorded = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    world->Play(event);
    EXPECT_EQ(world->Board(1).CountResourceOnCard(Microbes, EResourceType::Microbe), 1);

    CardGame fresh(*data);
    fresh.context->Reloading = true;
    fresh.InPlay(1, Microbes, EResourceType::Microbe, 0);
    // The fresh game builds its action from the same definition but with its own context, so the
    // recorded event meets an equivalent action there.
    fresh.Bank(1).AddAction(definition.CreatePlayerAction({1, Microbes, fresh.context.get()}),
                            PlayerActionBank::EPlayerActionCategory::AvailableActions);
    fresh.Play(recorded);
    EXPECT_EQ(fresh.Board(1).CountResourceOnCard(Microbes, EResourceType::Microbe), 1);
}

}  // namespace
