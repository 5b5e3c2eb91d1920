// Playing a card from the hand: playability, payment, entering play and the events it raises.
#include <gtest/gtest.h>

#include "actions/ActionCostEvaluator.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/VictoryPointBank.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_TagDataBank.h"
#include "tests/actions/CardPlayTestUtil.h"

using namespace cardplay;

namespace {

// Supplies each test with a game in world and the card data in data. Tests that loop over cases
// replace world with a new game built on the same data, so nothing from one case is left for the
// next.
struct CardPlay : CardPlayWorld {};

// Plays one card by a mixed payment, then replays the recorded event in a second game that starts
// from the same stocks. Equal digests show that the record alone is enough to rebuild the state.
TEST_F(CardPlay, ACardInHandIsPaidEntersPlayAndReplaysToTheSameState)
{
    world->Give(1, EResourceType::MegaCredit, 12);
    world->Give(1, EResourceType::Steel, 2);
    CardPlayerAction* play = world->Hand(1, Foundry);
    ASSERT_NE(play, nullptr);
    EXPECT_GE(play->GetActionID(), 0);
    ASSERT_TRUE(play->CanPlayAction(true));
    GameActionEventPtr event = play->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::PlayCard));
    EXPECT_EQ(*event->Cards, (std::vector<int>{Foundry}));
    // The single sub-event belongs to the card's own effect, the plant production checked below.
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    // The human's page chose 2 steel: 10 - 2 x 2 = 6 money.
    event->ResourcesToSpend = Payment({{EResourceType::Steel, 2}});
    // The copy is taken before the event is played, so the replay starts from the payment as it
    // was chosen and shares nothing that playing may write into the event.
    const auto recorded = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    world->Play(event);

    // Of 12 money, 6 remain: the two steel cover 4 of the price of 10 and money covers the other
    // 6.
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 6);
    EXPECT_EQ(world->Stock(1, EResourceType::Steel), 0);
    EXPECT_EQ(world->Resource(1, EResourceType::Plant).ProductionQuantity, 2);
    EXPECT_FALSE(world->InHand(1, Foundry));
    EXPECT_TRUE(world->Played(1, Foundry));
    EXPECT_EQ(world->Board(1).TagBank->GetTagQuantity(ETagType::Building, false), 1);
    // A played action leaves the lookup of playable cards but is not released. The same object is
    // then found among the removed ones and in the history, so pointers to it stay valid after the
    // play.
    EXPECT_EQ(world->Bank(1).GetCardPlayerAction(Foundry), nullptr);
    EXPECT_EQ(world->Bank(1).GetRemovedCardPlayerAction(Foundry), play);
    ASSERT_EQ(world->Board(1).CardPlayerActionHistory.size(), 1u);
    EXPECT_EQ(world->Board(1).CardPlayerActionHistory[0], play);

    CardGame fresh(*data);
    // The flag has to be set before the record is played, because it tells the context that the
    // event is a replay and not a new decision.
    fresh.context->Reloading = true;
    fresh.Give(1, EResourceType::MegaCredit, 12);
    fresh.Give(1, EResourceType::Steel, 2);
    // The returned action is not needed here, but the card must be in the new game's hand for the
    // recorded event to find an action to play.
    fresh.Hand(1, Foundry);
    fresh.Play(recorded);
    EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world->game));
    // The used cards are compared separately from the digest.
    EXPECT_EQ(fresh.Board(1).UsedCards, world->Board(1).UsedCards);
}

// Each row starts from 4 money and adds one other resource. Foundry costs 10 and steel is worth 2,
// so 3 steel give 4 + 6 = 10, just enough, while 2 steel give 8 and fall short. Greenhouse costs
// 8, so 2 microbes worth 2 each or 4 heat worth 1 each close the gap exactly.
TEST_F(CardPlay, AffordabilityCountsEachResourceOnlyForItsTag)
{
    struct Case {
        const char* Name;
        int Card;
        EResourceType Resource;  // stock, or card resources on its card
        int Amount;
        // Becomes the player's CanPayWithHeat value, which decides whether heat counts towards the
        // price at all.
        bool PayWithHeat;
        bool Playable;
    };
    const Case cases[] = {
        {"steel pays a building card", Foundry, EResourceType::Steel, 3, false, true},
        {"steel short of the price", Foundry, EResourceType::Steel, 2, false, false},
        {"steel never pays a card without the building tag", Greenhouse, EResourceType::Steel, 10, false, false},
        {"titanium pays a space card", Strike, EResourceType::Titanium, 3, false, true},
        {"titanium never pays a building card", Foundry, EResourceType::Titanium, 10, false, false},
        {"microbes pay a plant card", Greenhouse, EResourceType::Microbe, 2, false, true},
        {"floaters pay a drovia card", Skyport, EResourceType::Floater, 2, false, true},
        {"floaters never pay a plant card", Greenhouse, EResourceType::Floater, 10, false, false},
        {"heat pays only when allowed", Greenhouse, EResourceType::Heat, 4, true, true},
        {"heat not allowed", Greenhouse, EResourceType::Heat, 10, false, false},
        {"a free card needs nothing", Freebie, EResourceType::None, 0, false, true},
    };
    for (const Case& c : cases) {
        // The old game is destroyed first. Assigning directly would build the new game while the
        // old one still existed.
        world.reset();
        world = std::make_unique<CardGame>(*data);
        world->Give(1, EResourceType::MegaCredit, 4);
        // Give sets the stock instead of adding to it, so this leaves the player with 0 money and
        // the free card is tried with nothing to pay with.
        if (c.Card == Freebie) world->Give(1, EResourceType::MegaCredit, 0);
        // Microbes and floaters lie on a card in play, so the case puts that card down with its
        // resources. The other resources go into the player's stock.
        if (c.Resource == EResourceType::Microbe) {
            world->InPlay(1, Microbes, EResourceType::Microbe, c.Amount);
        } else if (c.Resource == EResourceType::Floater) {
            world->InPlay(1, Floaters, EResourceType::Floater, c.Amount);
        } else if (c.Resource != EResourceType::None) {
            world->Give(1, c.Resource, c.Amount);
        }
        // Set before the card is asked whether it can be played, since the answer depends on it.
        world->Board(1).PassiveValues->CanPayWithHeat = c.PayWithHeat;
        CardPlayerAction* play = world->Hand(1, c.Card);
        ASSERT_NE(play, nullptr) << c.Name;
        EXPECT_EQ(play->CanPlayAction(true), c.Playable) << c.Name;
    }
}

TEST_F(CardPlay, AnUnmetRequirementOrAnUnknownCardIsNotPlayable)
{
    // With 50 money the price is not what stops Colonnade; its requirement is.
    world->Give(1, EResourceType::MegaCredit, 50);
    EXPECT_FALSE(world->Hand(1, Colonnade)->CanPlayAction(true));
    auto* unknown = Orvo::PoolManager::Acquire<CardPlayerAction>();
    // No card has the id 9999, so the action has no card data to work with and must answer that it
    // is not playable instead of failing.
    unknown->Init({1, 9999, world->context.get()}, false);
    EXPECT_FALSE(unknown->CanPlayAction(true));
    // This action was never filed in a player's bank, so no bank will give it back and the test
    // has to return it to the pool itself.
    Orvo::PoolManager::ReleaseAbstract(unknown);
}

// A payment that cannot be met in full must change nothing: stocks, production, hand and the
// action's place in the bank stay as they were. The second half repeats this for resources held on
// the wrong card.
TEST_F(CardPlay, PaymentIsAllOrNothingAndARefusedCardStaysInHandWithoutItsEffects)
{
    // The record claims 5 steel, the player has 2: nothing is paid and the card's production is not given.
    world->Give(1, EResourceType::MegaCredit, 20);
    world->Give(1, EResourceType::Steel, 2);
    // A generation other than the starting one makes the recorded refusal recognisable: the action
    // must store this 3.
    world->game->GenerationLevel = 3;
    CardPlayerAction* play = world->Hand(1, Foundry);
    // A value of -1 means that the card has not been refused in any generation.
    EXPECT_EQ(play->RefusedInGeneration(), -1);
    GameActionEventPtr event = play->GetActionEvent();
    // Five steel would be worth 10, the whole price, but the player holds 2. Money is not used to
    // fill the gap even though 20 would be enough, because the record states how the card is paid.
    event->ResourcesToSpend = Payment({{EResourceType::Steel, 5}});
    world->Play(event);
    EXPECT_EQ(play->RefusedInGeneration(), 3) << "the AI does not choose it again this generation";
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 20);
    EXPECT_EQ(world->Stock(1, EResourceType::Steel), 2);
    EXPECT_EQ(world->Resource(1, EResourceType::Plant).ProductionQuantity, 0);
    EXPECT_TRUE(world->InHand(1, Foundry));
    EXPECT_FALSE(world->Played(1, Foundry));
    // The action is still offered under its card, so the card can be played later with a payment
    // that the player can meet.
    EXPECT_EQ(world->Bank(1).GetCardPlayerAction(Foundry), play);

    // Microbes are counted only on the card they pay from, whatever another card holds.
    world->InPlay(1, Cellar, EResourceType::Microbe, 5);
    // Replaces the 20 money with 0, so from here on only microbes could pay for Greenhouse.
    world->Give(1, EResourceType::MegaCredit, 0);
    CardPlayerAction* greenhouse = world->Hand(1, Greenhouse);
    EXPECT_FALSE(greenhouse->CanPlayAction(true));
    GameActionEventPtr claim = greenhouse->GetActionEvent();
    // Four microbes would be worth the full price of 8, and Cellar holds 5, but Cellar is not the
    // card that microbes are paid from. The claim is refused and the 5 stay where they are.
    claim->ResourcesToSpend = Payment({{EResourceType::Microbe, 4}});
    world->Play(claim);
    EXPECT_TRUE(world->InHand(1, Greenhouse));
    EXPECT_EQ(world->Board(1).CountResourceOnCard(Cellar, EResourceType::Microbe), 5);
}

// Two cards hold microbes, but the payment may take them from one of them only. Each payment here
// covers its price without money, so the single money in stock must survive both plays.
TEST_F(CardPlay, MicrobesAndFloatersArePaidFromTheirOwnCards)
{
    world->Give(1, EResourceType::MegaCredit, 1);
    world->InPlay(1, Microbes, EResourceType::Microbe, 5);
    world->InPlay(1, Cellar, EResourceType::Microbe, 5);
    world->InPlay(1, Floaters, EResourceType::Floater, 4);
    CardPlayerAction* greenhouse = world->Hand(1, Greenhouse);
    GameActionEventPtr event = greenhouse->GetActionEvent();
    event->ResourcesToSpend = Payment({{EResourceType::Microbe, 4}});  // 8 money
    world->Play(event);
    EXPECT_TRUE(world->Played(1, Greenhouse));
    // The payment takes 4 of the 5 microbes from the paying card and leaves the 5 on Cellar alone,
    // so the amount is neither split nor taken from whichever card comes first.
    EXPECT_EQ(world->Board(1).CountResourceOnCard(Microbes, EResourceType::Microbe), 1);
    EXPECT_EQ(world->Board(1).CountResourceOnCard(Cellar, EResourceType::Microbe), 5);
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 1);

    CardPlayerAction* skyport = world->Hand(1, Skyport);
    GameActionEventPtr drovia = skyport->GetActionEvent();
    drovia->ResourcesToSpend = Payment({{EResourceType::Floater, 3}});  // 9 money
    world->Play(drovia);
    EXPECT_TRUE(world->Played(1, Skyport));
    // Three of the four floaters are spent, leaving 1.
    EXPECT_EQ(world->Board(1).CountResourceOnCard(Floaters, EResourceType::Floater), 1);
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 1);
}

// Player 2 is played by the AI, so no payment is entered by the test: the event must already carry
// the amounts that the AI worked out. Spaceyard takes both metals.
TEST_F(CardPlay, TheAISpendsTitaniumBeforeSteelAndRecordsItsPayment)
{
    world->Give(2, EResourceType::MegaCredit, 10);
    world->Give(2, EResourceType::Steel, 5);
    world->Give(2, EResourceType::Titanium, 2);
    CardPlayerAction* play = world->Hand(2, Spaceyard);
    ASSERT_TRUE(play->CanPlayAction(true));
    // 14: titanium 2 x 3 = 6, then steel 8 / 2 = 4; nothing left in money.
    EXPECT_FLOAT_EQ(play->GetAICost(), 0.0f);
    GameActionEventPtr event = play->GetActionEvent();
    EXPECT_EQ(GameActionEventExtension::GetResourceToSpend(*event, static_cast<int>(EResourceType::Titanium), false),
              2);
    // Steel is limited by what titanium left unpaid, not by the stock: 4 of the 5 are recorded and
    // 1 stays.
    EXPECT_EQ(GameActionEventExtension::GetResourceToSpend(*event, static_cast<int>(EResourceType::Steel), false), 4);
    world->Play(event);
    // The money is untouched because the two metals add up to 6 + 8 = 14, the exact price.
    EXPECT_EQ(world->Stock(2, EResourceType::MegaCredit), 10);
    EXPECT_EQ(world->Stock(2, EResourceType::Steel), 1);
    EXPECT_EQ(world->Stock(2, EResourceType::Titanium), 0);
}

// The AI pays no more titanium than the price, leaving a remainder below one unit to the money; without the money
// for that remainder it spends one more unit, so an affordable card is always paid.
TEST_F(CardPlay, TheAIsPaymentCoversAnAffordableCard)
{
    struct Case {
        int Money;
        int Titanium;
        int SpentTitanium;
        int MoneyLeft;
    };
    // At a price of 14 and 3 per titanium, four units pay 12 and leave 2. With 2 money that
    // remainder is paid and no money is left. With 0 or 1 money it cannot be paid, so a fifth unit
    // is spent; 15 covers the price and the money, 0 or 1, is not touched.
    for (const Case& c : {Case{2, 5, 4, 0}, Case{0, 5, 5, 0}, Case{1, 5, 5, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.Money << " money, " << c.Titanium << " titanium");
        world.reset();
        world = std::make_unique<CardGame>(*data);
        world->Give(2, EResourceType::MegaCredit, c.Money);
        world->Give(2, EResourceType::Titanium, c.Titanium);
        CardPlayerAction* play = world->Hand(2, Spaceyard);  // 14
        ASSERT_TRUE(play->CanPlayAction(true));
        // The cost is evaluated before the event is requested, in the same order as in the test
        // above. Only the payment in the event matters here, so the returned number is dropped.
        play->GetAICost();
        GameActionEventPtr event = play->GetActionEvent();
        EXPECT_EQ(
            GameActionEventExtension::GetResourceToSpend(*event, static_cast<int>(EResourceType::Titanium), false),
            c.SpentTitanium);
        world->Play(event);
        // The payment is also played, which shows that the amounts the AI recorded are accepted
        // and not refused as too small.
        EXPECT_TRUE(world->Played(2, Spaceyard));
        EXPECT_EQ(world->Stock(2, EResourceType::MegaCredit), c.MoneyLeft);
        EXPECT_EQ(world->Stock(2, EResourceType::Titanium), c.Titanium - c.SpentTitanium);
    }
}

TEST_F(CardPlay, AnEventCardRaisesTheEventCardSignalBeforeTheCardPlayed)
{
    // Both handlers write into one list, so the order of the two signals can be checked and not
    // just that each was raised.
    std::vector<std::string> heard;
    auto eventToken = world->context->Events().OnEventCardPlayed.Subscribe(
        [&](int player, int card) { heard.push_back("event " + std::to_string(player) + " " + std::to_string(card)); });
    auto playedToken =
        world->context->Events().OnCardPlayed.Subscribe([&](const CardPlayedArgs& args, IServicePlayerAction*) {
            heard.push_back("played " + std::to_string(args.PlayerID) + " " + std::to_string(args.CardData->CardId));
        });
    world->Give(1, EResourceType::MegaCredit, 30);
    // Strike, card 103, is an event card and raises both signals. Foundry, card 101, is not and
    // raises only the second, which gives three entries in total.
    world->Play(world->Hand(1, Strike)->GetActionEvent());
    world->Play(world->Hand(1, Foundry)->GetActionEvent());
    // The handlers hold a reference to the local list, while world lives on until the fixture is
    // destroyed. They have to be removed before the list goes out of scope.
    world->context->Events().OnEventCardPlayed.Unsubscribe(eventToken);
    world->context->Events().OnCardPlayed.Unsubscribe(playedToken);
    EXPECT_EQ(heard, (std::vector<std::string>{"event 1 103", "played 1 103", "played 1 101"}));
    EXPECT_EQ(world->Stock(1, EResourceType::Heat), 3);
}

TEST_F(CardPlay, AnOndrelCardIsPlayableAndFreeWithoutAnyTest)
{
    ActionModelContext model(world->context.get(), world->game.get());
    // The hand must be filled first, because the next call makes one action for each card it finds
    // there. Without that call the bank lookup below would find nothing.
    world->Board(1).SetOndrelCardsToHand({Opening}, false, model);
    world->Board(1).CreateActionsFromOndrelCardsInHand(model);
    CardPlayerAction* play = world->Bank(1).GetCardPlayerAction(Opening);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsOndrelCardPlay());
    EXPECT_TRUE(play->CanPlayAction(true));
    EXPECT_FLOAT_EQ(play->GetAICost(), 0.0f);
    world->Play(play->GetActionEvent());
    EXPECT_TRUE(world->Board(1).HandOndrelCards.empty());
    // The player was never given money, so a stock of 0 after a successful play confirms that no
    // price was asked.
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 0);
    EXPECT_EQ(world->Stock(1, EResourceType::Titanium), 1);
}

// The card has three kinds of content: a one-shot component, a repeatable action and a passive
// effect. They are prepared with the play action, but the last two must have no effect on the
// board until the card is played.
TEST_F(CardPlay, AnActionCardFilesItsRepeatableActionAndItsPassiveEffectsWhenPlayed)
{
    world->Give(1, EResourceType::MegaCredit, 5);
    CardPlayerAction* play = world->Hand(1, Workshop);
    ASSERT_EQ(play->BluePlayerActions().size(), 1u);
    // Only the one-shot component is a child of the play.
    ASSERT_EQ(play->ChildActions().size(), 1u);
    ASSERT_EQ(play->PassiveEffects().size(), 1u);
    BlueCardPlayerAction* blue = nullptr;
    // The repeatable action already exists inside the play action, but the bank must not offer it
    // before the card is in play.
    EXPECT_FALSE(world->Bank(1).TryGetBlueCardPlayerAction(Workshop, blue));
    EXPECT_FALSE(world->Board(1).PassiveValues->CanPayWithHeat);
    world->Play(play->GetActionEvent());
    // The card's passive effect entered the passive-effect bank and took effect.
    EXPECT_TRUE(world->Board(1).PassiveValues->CanPayWithHeat);
    ASSERT_TRUE(world->Bank(1).TryGetBlueCardPlayerAction(Workshop, blue));
    // Playing files the prepared object itself and not a second one made from the card.
    EXPECT_EQ(blue, play->BluePlayerActions()[0]);
    EXPECT_EQ(world->Stock(1, EResourceType::Heat), 1);
    // Actions filed during the game are numbered from this constant on, which keeps their ids
    // apart from those given out earlier.
    EXPECT_GE(blue->GetActionID(), PlayerActionBank::FirstLaterActionID);
}

TEST_F(CardPlay, ATemporaryDiscountLastsUntilTheNextCardWhateverThatCardIs)
{
    world->Give(1, EResourceType::MegaCredit, 30);
    world->Play(world->Hand(1, Coupon)->GetActionEvent());
    // Coupon costs 3, so 30 money become 27, and playing it stores a discount of 3. Foundry is
    // then quoted at 10 - 3 = 7. The discount must not be cleared by the very play that grants it.
    EXPECT_EQ(world->Board(1).PassiveValues->TemporaryCardDiscount, 3);
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 27);
    EXPECT_EQ(ActionCostEvaluator::GetCardCost(*world->context, 1, Foundry), 7);
    // The next card did not need it and still clears it.
    world->Play(world->Hand(1, Freebie)->GetActionEvent());
    // Freebie has no price to reduce, yet the discount ends with it, so the quote for Foundry goes
    // back to 10.
    EXPECT_EQ(world->Board(1).PassiveValues->TemporaryCardDiscount, 0);
    EXPECT_EQ(ActionCostEvaluator::GetCardCost(*world->context, 1, Foundry), 10);
}

TEST_F(CardPlay, AIValueCountsEachTagBonus)
{
    auto& values = *world->Board(2).PlayerDynamicValues;
    // Spaceyard carries both tags, so its value is 2 + 3 = 5. The check is exact, so nothing else
    // may add to the value in this setup.
    values.TagBonuses[ETagType::Building] = 2.0f;
    values.TagBonuses[ETagType::Space] = 3.0f;
    world->Give(2, EResourceType::MegaCredit, 20);
    EXPECT_FLOAT_EQ(world->Hand(2, Spaceyard)->GetAIValue(), 5.0f);
}

TEST_F(CardPlay, APrintedVictoryPointCardAddsItsPointsActionAndRecordsItsRule)
{
    world->Give(1, EResourceType::MegaCredit, 5);
    CardPlayerAction* play = world->Hand(1, Monument);
    ASSERT_EQ(play->ChildActions().size(), 1u);
    // The printed points are given by a child action when the card is played, and not by a victory
    // point effect of the card, which is why the effect list stays empty.
    EXPECT_EQ(play->ChildActions()[0]->ClassName(), "IncreaseVictoryPointPlayerAction");
    EXPECT_TRUE(play->VPEffects().empty());
    world->Play(play->GetActionEvent());
    // The board exposes the bank through a more general type, so it is cast to reach the recorded
    // effects.
    auto& points = static_cast<VictoryPointBank&>(*world->Board(1).VictoryPointBank);
    // After the play the bank holds the rule once under the card's id, which ties the points to
    // the card they came from.
    EXPECT_EQ(points.VictoryPointEffects().count(Monument), 1u);
}

}  // namespace
