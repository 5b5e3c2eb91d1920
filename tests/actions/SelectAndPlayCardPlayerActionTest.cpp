// Playing a chosen card from the hand with a discount or requirement relief, and the Ondrel card choice whose
// cards are drawn when it is played.
#include <gtest/gtest.h>

#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/ReUseActionPlayerAction.h"
#include "actions/SelectAndPlayCardFromHandPlayerAction.h"
#include "actions/SelectAndPlayOndrelCardPlayerAction.h"
#include "model/QV_CardRequirement.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/actions/CardActionsTestUtil.h"
#include "tests/actions/CardPlayTestUtil.h"

namespace {

using cardplay::Foundry;
using cardplay::Opening;
constexpr int Carrier = 120;  // the card that carries the choice
constexpr int Warm = 121;     // Instant, cost 6, needs a temperature of -10 or more
constexpr int Ember = 3002;   // Ondrel: +2 heat
constexpr int Beacon = 3005;  // Ondrel, held before the choice
constexpr int Relay = 3006;   // Ondrel: plays a hand card
constexpr int Echo = 3007;    // Ondrel: plays a hand card

// Flattens a game into one string, so two games can be compared with a single EXPECT_EQ. Card ids
// are written in stored order, so two decks with the same cards in a different order count as
// different.
std::string Digest(cardplay::CardGame& in)
{
    std::string digest = ModelDigest(*in.game);
    // The name in front and the semicolon behind keep the lists apart: a card that moved from the
    // hand to the used cards changes the string even though the set of ids is the same.
    auto list = [&digest](const char* name, const std::vector<int>& ids) {
        digest += name;
        for (int id : ids) digest += " " + std::to_string(id);
        digest += ";";
    };
    list("deck", in.game->ActionCardsDeck);
    list("ondrel", in.game->OndrelCardsDeck);
    for (int player : in.settings.Players) {
        list("hand", in.Board(player).HandCards);
        list("ondrelhand", in.Board(player).HandOndrelCards);
        list("used", in.Board(player).UsedCards);
    }
    return digest;
}

// The banks are declared before the data, and members are destroyed in reverse order, so the banks
// outlive the data. Each test builds its games as locals, which are gone before either of them.
struct SelectAndPlay : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();

    void SetUp() override
    {
        RestoreLayerFactories();
        cardplay::AddCardPlayFixtures(*data);
        auto extra = std::make_shared<QV_ProjectCardDataSet>();
        // The order matters here: Warm sits at index 1, and the temperature requirement is
        // attached through that index below. Carrier costs 2 and has no requirement, so money is
        // the only thing that could hold it back.
        extra->Cards = {MakeCard(Carrier, ECardColor::Instant, {}, 2), MakeCard(Warm, ECardColor::Instant, {}, 6)};
        auto warmth = std::make_shared<GlobalParameterRequirement>();
        warmth->GlobalParameter = EGlobalParameter::TemperatureLevel;
        warmth->Value = -10;
        extra->Cards[1]->Requirements = {warmth};
        extra->RebuildCardsInfo();
        data->Cards.Add(extra);
        // One definition is shared by Relay and Echo. Both therefore depend on the hand: without a
        // playable hand card neither of them has anything to do.
        auto choice = std::make_shared<SelectAndPlayCardFromHandAction>();
        for (int id : {Ember, Beacon, Relay, Echo}) {
            data->OndrelPhaseCardDataSet->Cards.push_back(MakeCard(id, ECardColor::Ondrel, {}, 20));
            // Ember is the one Ondrel card here with a direct gain, so 2 heat in stock later
            // proves that its play really ran. Beacon gets no action at all.
            if (id == Ember)
                data->OndrelPhaseCardDataSet->Cards.back()->Actions = {cardplay::Gain(EResourceType::Heat, 2)};
            if (id == Relay || id == Echo) data->OndrelPhaseCardDataSet->Cards.back()->Actions = {choice};
        }
        data->OndrelPhaseCardDataSet->RebuildCardsInfo();
    }

    // Builds the choice as if Carrier had brought it, which is why Carrier itself is left out of
    // the candidates. The action comes from the pool, is initialised before it enters the bank,
    // and is returned as a plain pointer for the test to question.
    SelectAndPlayCardFromHandPlayerAction* Choice(cardplay::CardGame& in, int player, int discount,
                                                  ECardRequirementIgnoring ignoring = ECardRequirementIgnoring::None)
    {
        auto* action = Orvo::PoolManager::Acquire<SelectAndPlayCardFromHandPlayerAction>();
        action->Init({player, Carrier, in.context.get()}, discount, ignoring);
        in.Bank(player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    // The count is the number of cards offered, taken from the back of the Ondrel deck. The card
    // id is 0 because no card carries this action.
    SelectAndPlayOndrelCardPlayerAction* Ondrel(cardplay::CardGame& in, int player, int count)
    {
        auto* action = Orvo::PoolManager::Acquire<SelectAndPlayOndrelCardPlayerAction>();
        action->Init({player, 0, in.context.get()}, count);
        in.Bank(player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
};

// Foundry costs 10 and the player holds 7, so a discount of 3 closes the gap exactly and leaves a
// stock of 0. An ignored discount would block the play, and one applied twice would leave money
// over.
TEST_F(SelectAndPlay, TheDiscountMakesAHandCardPlayableAndTheReplayPaysTheSame)
{
    auto setUp = [](cardplay::CardGame& in) {
        in.Hand(2, Carrier);
        in.Hand(2, Foundry);
        in.Give(2, EResourceType::MegaCredit, 7);
    };
    cardplay::CardGame world(*data);
    setUp(world);
    // Without a discount 7 does not reach 10, so this shows that the next choice is playable
    // because of its discount alone.
    EXPECT_FALSE(Choice(world, 2, 0)->CanPlayAction(true));
    auto* choice = Choice(world, 2, 3);
    ASSERT_TRUE(choice->CanPlayAction(true));
    EXPECT_EQ(world.Board(2).PassiveValues->TemporaryCardDiscount, 0) << "the check leaves no discount behind";
    GameActionEventPtr event = choice->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::SelectAndPlayCardFromHand));
    EXPECT_EQ(event->Quantity, 3);
    EXPECT_TRUE(choice->RequireInputToCompleteAction(*event));
    world.Play(event);
    EXPECT_TRUE(world.Played(2, Foundry));
    // Carrier only brings the choice; the card that leaves the hand is the chosen one.
    EXPECT_TRUE(world.InHand(2, Carrier));
    EXPECT_EQ(world.Stock(2, EResourceType::MegaCredit), 0);
    EXPECT_EQ(world.Board(2).PassiveValues->TemporaryCardDiscount, 0);
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    // For a hand card the target is an action ID that the player's bank can resolve. The Ondrel
    // choice uses the same field differently, as an index into its own list of child actions.
    EXPECT_EQ(event->TargetChildActionID, world.Bank(2).GetPlayerActionByID(event->TargetChildActionID)->GetActionID());

    cardplay::CardGame fresh(*data);
    fresh.context->Reloading = true;
    setUp(fresh);
    // The undiscounted choice is created again although it is not played, so that the fresh bank
    // is filled in the same order as the first one before the recorded event is looked up in it.
    Choice(fresh, 2, 0);
    Choice(fresh, 2, 3);
    fresh.Play(ThroughTheLog(*event));
    EXPECT_EQ(Digest(fresh), Digest(world));
}

TEST_F(SelectAndPlay, OnlyTheCarryingCardOrNothingPlayableGivesNothing)
{
    cardplay::CardGame world(*data);
    world.Hand(2, Carrier);
    // With 50 in stock Carrier, which costs 2, is easily affordable, so a refusal can only come
    // from its being the card that carries the choice.
    world.Give(2, EResourceType::MegaCredit, 50);
    auto* alone = Choice(world, 2, 5);
    EXPECT_FALSE(alone->CanPlayAction(true));
    EXPECT_FLOAT_EQ(alone->GetAIValue(), 0.f);
    world.Hand(2, cardplay::Colonnade);
    EXPECT_FALSE(alone->CanPlayAction(true)) << "a requirement that never holds still blocks";
}

// Warm costs 6 and the player has 20, so the temperature of -10 is the only obstacle. The same
// hand is refused without relief and accepted with it.
TEST_F(SelectAndPlay, RequirementReliefLetsAGlobalParameterGoButNotOtherRequirements)
{
    cardplay::CardGame world(*data);
    world.Hand(2, Warm);
    world.Give(2, EResourceType::MegaCredit, 20);
    const auto ignoring = ECardRequirementIgnoring::OceanLevel | ECardRequirementIgnoring::OxygenLevel |
                          ECardRequirementIgnoring::TemperatureLevel;
    EXPECT_FALSE(Choice(world, 2, 0)->CanPlayAction(true));
    auto* relieved = Choice(world, 2, 0, ignoring);
    EXPECT_TRUE(relieved->CanPlayAction(true));
    world.Play(relieved->GetActionEvent());
    EXPECT_TRUE(world.Played(2, Warm));
    // The relief is held on the player's passive values while the card is played, and has to be
    // cleared afterwards; left in place, it would loosen the requirements of later cards too.
    EXPECT_EQ(world.Board(2).PassiveValues->TemporaryIgnoringGlobalParameterRequirements,
              ECardRequirementIgnoring::None);
}

TEST_F(SelectAndPlay, AHumanPicksTheCardOnTheViewAfterConfirming)
{
    cardplay::CardGame world(*data);
    InstalledViews views(*world.context);
    world.context->HumanIsAI = false;
    world.Hand(1, Carrier);
    world.Hand(1, Foundry);
    world.Give(1, EResourceType::MegaCredit, 7);
    // The view answers from these two lists in turn. The first pick of Foundry is refused at the
    // confirmation, so the card is asked for again and the second pick is accepted; that is why
    // Foundry is listed twice and two confirmations are counted below.
    views.Views.CardsToPlay = {Foundry, Foundry};
    views.Views.Confirmations = {false, true};
    auto* choice = Choice(world, 1, 3);
    ASSERT_TRUE(choice->CanPlayAction(true));
    world.Play(choice->GetActionEvent());
    EXPECT_TRUE(world.Played(1, Foundry));
    // The refused attempt must cost nothing: 7 in stock plus the discount of 3 pays the price of
    // 10 exactly once.
    EXPECT_EQ(world.Stock(1, EResourceType::MegaCredit), 0);
    EXPECT_EQ(views.Views.Calls.back(), "close pages");
    EXPECT_EQ(std::count(views.Views.Calls.begin(), views.Views.Calls.end(), std::string("confirm 101")), 2);
}

// Cards come off the back of the deck: from Beacon, Ember, Opening a draw of 2 offers Opening,
// then Ember, and leaves Beacon. The offer is known beforehand, but the deck shrinks only when the
// event is played.
TEST_F(SelectAndPlay, OndrelCardsAreDrawnOnlyWhenTheChoiceIsPlayedAndReplayAlike)
{
    auto setUp = [](cardplay::CardGame& in) { in.game->OndrelCardsDeck = {Beacon, Ember, Opening}; };
    cardplay::CardGame world(*data);
    setUp(world);
    auto* ondrel = Ondrel(world, 2, 2);
    ASSERT_TRUE(ondrel->CanPlayAction(true));
    GameActionEventPtr event = ondrel->GetActionEvent();
    // The valuation writes the AI's pick into the event fetched just before, so ChosenCards can be
    // read from that same object without fetching it again.
    ondrel->GetAIValue();
    EXPECT_EQ(world.game->OndrelCardsDeck.size(), 3u) << "evaluation and playability draw nothing";
    EXPECT_EQ(event->Cards, (std::vector<int>{Opening, Ember}));
    ASSERT_EQ(event->ChosenCards->size(), 1u);
    const int chosen = event->ChosenCards->front();
    // The log copy is taken before the play, so the replay has to work from the offer and the
    // choice alone, without anything the play adds to the event.
    GameActionEventPtr logged = ThroughTheLog(*event);
    world.Play(event);
    EXPECT_EQ(world.game->OndrelCardsDeck, std::vector<int>{Beacon});
    EXPECT_TRUE(world.Played(2, chosen));
    EXPECT_TRUE(world.Board(2).HandOndrelCards.empty());
    // Here TargetChildActionID is a position in PlayerActions(), so it is used as an index. The
    // child action of the played card must have been removed from the bank.
    EXPECT_EQ(
        world.Bank(2).RemovedActions.count(ondrel->PlayerActions()[static_cast<size_t>(event->TargetChildActionID)]),
        1u);

    cardplay::CardGame fresh(*data);
    fresh.context->Reloading = true;
    setUp(fresh);
    Ondrel(fresh, 2, 2);
    fresh.Play(logged);
    EXPECT_EQ(Digest(fresh), Digest(world));
}

// The draw offers Opening, then Ember, so picking Ember gives the child index 1. Beacon was in the
// hand before the draw and must still be there afterwards, so the cleanup may drop only the drawn
// cards that were not chosen, not empty the whole Ondrel hand.
TEST_F(SelectAndPlay, OnlyTheUnchosenOndrelCardsLeaveTheHandBeforeTheChosenOnePlays)
{
    cardplay::CardGame world(*data);
    InstalledViews views(*world.context);
    world.context->HumanIsAI = false;
    world.game->OndrelCardsDeck = {Ember, Opening};
    world.Board(1).HandOndrelCards = {Beacon};
    views.Views.CardsToPlay = {Ember};
    auto* ondrel = Ondrel(world, 1, 2);
    ASSERT_TRUE(ondrel->CanPlayAction(true));
    GameActionEventPtr event = ondrel->GetActionEvent();
    world.Play(event);
    EXPECT_EQ(event->ChosenCards, std::vector<int>{Ember});
    EXPECT_EQ(event->TargetChildActionID, 1);
    // The chosen card was in the hand for its play, so the play went through.
    EXPECT_TRUE(world.Played(1, Ember));
    EXPECT_EQ(world.Stock(1, EResourceType::Heat), 2);
    EXPECT_EQ(world.Board(1).HandOndrelCards, std::vector<int>{Beacon});
    EXPECT_TRUE(world.game->OndrelCardsDeck.empty());
}

// Echo and Relay each need a hand card to play and this player's hand is empty, so neither offered
// card can be played and the choice is refused. The deck still holds both cards, since the check
// looks at them without drawing.
TEST_F(SelectAndPlay, OndrelCardsThatCannotPlayMakeTheChoiceUnplayable)
{
    cardplay::CardGame world(*data);
    world.game->OndrelCardsDeck = {Echo, Relay};
    auto* ondrel = Ondrel(world, 2, 2);
    EXPECT_FALSE(ondrel->CanPlayAction(true));
    EXPECT_EQ(world.game->OndrelCardsDeck.size(), 2u);
}

// Workshop has to be played first, because its blue action is fetched from the bank only after
// that. The reuse needs a blue action already used in this generation, so it is refused before the
// first use and accepted after it.
TEST_F(SelectAndPlay, ReuseReplaysAUsedBlueActionOncePerGeneration)
{
    cardplay::CardGame world(*data);
    world.Give(2, EResourceType::MegaCredit, 5);
    CardPlayerAction* workshop = world.Hand(2, cardplay::Workshop);
    ASSERT_NE(workshop, nullptr);
    world.Play(workshop->GetActionEvent());
    ASSERT_TRUE(world.Played(2, cardplay::Workshop));
    auto* reuse = Orvo::PoolManager::Acquire<ReUseActionPlayerAction>();
    reuse->Init({2, 0, world.context.get()}, true);
    world.Bank(2).AddAction(reuse, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_FALSE(reuse->CanPlayAction(true)) << "nothing used yet this generation";

    BlueCardPlayerAction* blue = world.Bank(2).GetBlueCardPlayerAction(cardplay::Workshop);
    ASSERT_NE(blue, nullptr);
    ASSERT_TRUE(blue->CanPlayAction(true));
    world.Play(blue->GetActionEvent());
    // The stock is read after the first use, so the gain of 1 checked at the end belongs to the
    // reuse alone.
    const int money = world.Stock(2, EResourceType::MegaCredit);
    // The blue action is spent for this generation and cannot be played again directly; the reuse
    // is what gets a second run out of it.
    EXPECT_FALSE(blue->CanPlayAction(true));

    // Playability was already asked before the blue action was used, so the cached values are
    // dropped before the question is put again.
    reuse->ResetAllCachedValues(true);
    ASSERT_TRUE(reuse->CanPlayAction(true));
    GameActionEventPtr event = reuse->GetActionEvent();
    EXPECT_FLOAT_EQ(reuse->GetAIValue(), world.Board(2).PlayerDynamicValues->ReUseAction);
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::ReUseActionCard));
    EXPECT_EQ(event->ChosenCards, std::vector<int>{cardplay::Workshop});
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    // The mark belongs on the sub event only. If that event were shared with the blue action, the
    // action would stay marked as a reuse beyond this play.
    EXPECT_TRUE((*event->SubActionEvents)[0]->IsReuse);
    EXPECT_FALSE(blue->GetActionEvent()->IsReuse) << "the blue action's own event is left unmarked";
    world.Play(event);
    EXPECT_EQ(world.Stock(2, EResourceType::MegaCredit), money + 1);
    reuse->ResetAllCachedValues(true);
    EXPECT_FALSE(reuse->CanPlayAction(true)) << "once per generation";
    EXPECT_FALSE(reuse->IsReplayable());
}

}  // namespace
