// Card actions, choices, temporary discounts, the card price and the built-in actions of a bank.
#include <gtest/gtest.h>

#include <deque>
#include <typeinfo>

#include "actions/ActionChoicePlayerAction.h"
#include "actions/ActionCostEvaluator.h"
#include "actions/AddTemporaryDiscountPlayerAction.h"
#include "actions/AwardPlayerAction.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPagePresenter.h"
#include "actions/CardPlayerAction.h"
#include "actions/DiscardCardFromHandPlayerAction.h"
#include "actions/DiscardUnplayableOndrelCardPlayerAction.h"
#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/StandardProjectPlayerAction.h"
#include "actions/LastPlantConversionPlayerAction.h"
#include "actions/PlayerActionFactory.h"
#include "actions/ActionModelContext.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/SelectAndPlayOndrelCardPlayerAction.h"
#include "actions/MilestonePlayerAction.h"
#include "model/AchievementHandler.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/CardPlayTestUtil.h"
#include "tests/foundation/LogLines.h"

using namespace cardplay;

namespace {

// Each test here builds player actions, files them in a player's bank, plays their events through
// the game and then reads stock, board, bank or signals. The usual path is to acquire an action
// from the pool, call Init with player, card number and context, add it to the bank, then hand its
// event to world->Play. The two helpers shorten that path: one makes a plain resource action that
// is not yet filed, the other wraps finished alternatives in a choice and files only the choice.
// Several tests swap the fixture's world for a new CardGame, so pointers taken from the earlier
// world must not be used after that.
struct CardActions : CardPlayWorld {
    TestResourceAction* Alternative(int player, EResourceType type, int amount)
    {
        return MakeResourceAction(*world->context, player, type, amount);
    }
    ActionChoicePlayerAction* Choice(int player, std::vector<PlayerAction*> choices)
    {
        auto* choice = Orvo::PoolManager::Acquire<ActionChoicePlayerAction>();
        choice->Init({player, 0, world->context.get()}, choices);
        world->Bank(player).AddAction(choice, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return choice;
    }
};

// A page in a game's views that records what it was asked and answers when the test says so.
struct RecordingPages : ICardPagePresenter {
    int CardPages = 0;
    int ChoicePages = 0;
    // One callback per card page shown, in the order of showing. They are kept instead of called,
    // so the game stays halted at the page until a test calls one.
    std::vector<std::function<void()>> Closers;
    // Callback of the latest choice page only; a further page overwrites it. A test calls it with
    // the index of the alternative and an optional list of resources.
    ChoiceCallback Answer;
    IActionContext& Context;
    explicit RecordingPages(IActionContext& context) : Context(context) { Context.Views().CardPages = this; }
    ~RecordingPages() override { Context.Views().CardPages = nullptr; }
    void ShowOpponentCardPage(int, int, bool, const std::string&, std::function<void()> onClosed) override
    {
        ++CardPages;
        Closers.push_back(std::move(onClosed));
    }
    // The answer is still outstanding when this returns true: the choice goes on only when the
    // test calls the stored callback.
    bool ShowActionChoicePage(int, int, const std::vector<PlayerAction*>&, ChoiceCallback onChosen) override
    {
        ++ChoicePages;
        Answer = std::move(onChosen);
        return true;
    }
};

TEST_F(CardActions, ACardActionIsUsedOncePerGenerationAndRaisesItsSignalTwice)
{
    // Give sets the stock and does not add to it. The 5 are gone once the card is played, and each
    // use of its action gains 1: the stock reads 1 after the first use and 2 after the reuse.
    world->Give(2, EResourceType::MegaCredit, 5);
    world->Play(world->Hand(2, Workshop)->GetActionEvent());
    BlueCardPlayerAction* blue = world->Bank(2).GetBlueCardPlayerAction(Workshop);
    ASSERT_NE(blue, nullptr);
    ASSERT_EQ(blue->ChildActions().size(), 1u);  // only the repeatable component
    EXPECT_TRUE(blue->CanPlayAction(true));
    // Replaying needs an earlier use: it is refused here and allowed further down, exactly when
    // the normal play changes from allowed to refused.
    EXPECT_FALSE(blue->IsReplayable());

    int signals = 0;
    // The handler captures a local counter by reference, so it is unsubscribed through the token
    // before the test ends; otherwise a later signal would write to a dead variable.
    auto token = world->context->Events().OnBlueCardActionPlayed.Subscribe([&](int player, int card) {
        EXPECT_EQ(player, 2);
        EXPECT_EQ(card, Workshop);
        ++signals;
    });
    GameActionEventPtr event = blue->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::BlueCard));
    EXPECT_EQ(*event->Cards, (std::vector<int>{Workshop}));
    world->Play(event);
    // Two signals for one play: the next test shows that the first comes before the card page
    // closes and the second after it.
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(world->Stock(2, EResourceType::MegaCredit), 1);
    EXPECT_EQ(world->Board(2).BlueActionsTracker()->BlueCardActionsPlayedThisGen(), (std::vector<int>{Workshop}));
    EXPECT_FALSE(blue->CanPlayAction(true));
    EXPECT_TRUE(blue->IsReplayable());
    EXPECT_TRUE(blue->CanReplayAction());

    // A reuse plays it again without a second entry.
    blue->ResetActionEvent(true);
    // The reuse flag goes on the event before it is played. It lets the action run although the
    // tracker already lists the card, and the list keeps its single entry while the money rises
    // from 1 to 2.
    GameActionEventPtr reuse = blue->GetActionEvent();
    reuse->IsReuse = true;
    world->Play(reuse);
    world->context->Events().OnBlueCardActionPlayed.Unsubscribe(token);
    EXPECT_EQ(world->Stock(2, EResourceType::MegaCredit), 2);
    EXPECT_EQ(world->Board(2).BlueActionsTracker()->BlueCardActionsPlayedThisGen(), (std::vector<int>{Workshop}));
}

TEST_F(CardActions, AnOpponentsCardActionIsShownBeforeItEnds)
{
    // A context that does not skip animations, so that playing the opponent's card action really
    // stops at its page.
    struct Showing : CardGameContext {
        using CardGameContext::CardGameContext;
        bool SettingsSkipAnimation(int) const override { return false; }
    };
    // A second context over the same game, data and settings. The page recorder, the action and
    // the subscription must all use this one, because views and events belong to a context; a
    // handler on world->context would not hear the signal.
    Showing showing(world->game.get(), data.get(), &world->settings);
    RecordingPages pages(showing);
    auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
    blue->Init({2, Workshop, &showing});
    world->Bank(2).AddAction(blue, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    int signals = 0;
    auto token = showing.Events().OnBlueCardActionPlayed.Subscribe([&](int, int) { ++signals; });
    bool done = false;
    // PlayAction is called directly so that the test holds the completion callback. It returns
    // while the page is still open: one signal has been raised and done is still false. Closing
    // the page raises the second signal and then completes the action.
    blue->PlayAction(blue->GetActionEvent(), [&] { done = true; });
    EXPECT_EQ(pages.CardPages, 1);
    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(done);
    pages.Closers.front()();
    showing.Events().OnBlueCardActionPlayed.Unsubscribe(token);
    EXPECT_EQ(signals, 2);
    EXPECT_TRUE(done);
}

TEST_F(CardActions, ACorporationActionRecordsNoCard)
{
    // The children point at the definitions: the list lives as long as the action.
    const CardActionList gains{Gain(EResourceType::Heat, 2, false, true), Gain(EResourceType::Plant, 1)};
    auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
    // A corporation is passed as a card number by negating its enum value, so the action finds no
    // card data for it and its event lists no card.
    blue->Init({1, -static_cast<int>(ECorporationType::Ferazil), world->context.get()}, gains);
    world->Bank(1).AddAction(blue, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_EQ(blue->CardData(), nullptr);
    // Only the heat gain has its last flag set, which marks it as repeatable. The plant gain is
    // not part of the card action, so one child is made and playing it yields 2 heat.
    EXPECT_EQ(blue->ChildActions().size(), 1u);
    GameActionEventPtr event = blue->GetActionEvent();
    // value_or accepts both forms of "no card": a list that was not set and a list that is empty.
    EXPECT_TRUE(event->Cards.value_or(std::vector<int>{}).empty());
    // A search from the end limited to position 0 can only match at the start, so this checks that
    // the log string begins with the prefix.
    EXPECT_EQ(blue->GetPlayerLogString(*event).rfind("Log/CorporationAction - ", 0), 0u);
    world->Play(event);
    EXPECT_EQ(world->Stock(1, EResourceType::Heat), 2);
}

TEST_F(CardActions, TheAIChoosesTheBestPlayableAlternativeAndTheFirstOfEqualOnes)
{
    struct Case {
        std::vector<int> Amounts;   // money gained by the alternatives
        std::vector<bool> Blocked;  // alternatives that cannot be played
        int Chosen;                 // -1: the choice is not playable
    };
    // In order: the highest gain wins (5 at index 1); of two equal gains the first wins; a blocked
    // 9 loses to a playable 1; with both blocked the choice itself cannot be played.
    const Case cases[] = {
        {{2, 5, 3}, {false, false, false}, 1},
        {{4, 4}, {false, false}, 0},
        {{9, 1}, {true, false}, 1},
        {{9, 1}, {true, true}, -1},
    };
    for (const Case& c : cases) {
        std::vector<PlayerAction*> alternatives;
        for (size_t i = 0; i < c.Amounts.size(); ++i) {
            TestResourceAction* alternative = Alternative(2, EResourceType::MegaCredit, c.Amounts[i]);
            alternative->Blocked = c.Blocked[i];
            alternatives.push_back(alternative);
        }
        ActionChoicePlayerAction* choice = Choice(2, alternatives);
        // Being taken into a choice makes the alternatives optional, since playing one of them
        // must not leave the others due.
        for (PlayerAction* alternative : alternatives) EXPECT_FALSE(alternative->IsMandatory);
        EXPECT_EQ(choice->CanPlayAction(true), c.Chosen >= 0);
        // With nothing playable there is no event worth asking for, so the case ends here.
        if (c.Chosen < 0) continue;
        GameActionEventPtr event = choice->GetActionEvent();
        EXPECT_TRUE(choice->RequireInputToCompleteAction(*event));
        // The cases share one world and their gains add up (5, then 4, then 1), so each is
        // measured against the stock just before its play.
        const int before = world->Stock(2, EResourceType::MegaCredit);
        world->Play(event);
        EXPECT_EQ(event->TargetChildActionID, c.Chosen);
        // One sub-event means that just the chosen alternative was played, not the others as well.
        ASSERT_EQ(event->SubActionEvents->size(), 1u);
        EXPECT_EQ(world->Stock(2, EResourceType::MegaCredit), before + c.Amounts[static_cast<size_t>(c.Chosen)]);
    }
}

TEST_F(CardActions, AHumanWithOnePlayableAlternativeIsNotAskedWhenTheChoiceResolvesItself)
{
    RecordingPages pages(*world->context);
    // From here player 1 is treated as a human, so an open choice goes to the page instead of
    // being decided by the AI.
    world->context->HumanIsAI = false;
    // A deque's push_back leaves references to existing elements valid. A vector could move its
    // lists when it grows, and the actions made earlier would then point at freed definitions.
    std::deque<CardActionList> definitions;  // outlive the actions made from them
    auto make = [&](bool autoResolve, int loss) {
        auto* choice = Orvo::PoolManager::Acquire<ActionChoicePlayerAction>();
        // Alternative 0 gains 2 plants; alternative 1 changes the money by the given amount, so -5
        // is a cost that must be affordable.
        definitions.push_back({Gain(EResourceType::Plant, 2), Gain(EResourceType::MegaCredit, loss)});
        choice->Init({1, 0, world->context.get()}, definitions.back(), true, autoResolve);
        world->Bank(1).AddAction(choice, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return choice;
    };
    // The money loss cannot be paid: only the plants are playable.
    ActionChoicePlayerAction* resolving = make(true, -5);
    world->Play(resolving->GetActionEvent());
    EXPECT_EQ(pages.ChoicePages, 0);
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 2);

    // Two playable alternatives: the page asks, and choosing nothing plays nothing.
    world->Give(1, EResourceType::MegaCredit, 10);
    // Made with the same arguments as the first choice, so the money is the one difference: with
    // 10 in stock both alternatives are playable, and resolving itself no longer applies.
    ActionChoicePlayerAction* asking = make(true, -5);
    GameActionEventPtr event = asking->GetActionEvent();
    // The event player is used directly because play halts at the page: PlayAll returns with the
    // choice still open, and the test has to answer it before checking results.
    GameActionEventPlayer player(world->context.get(), world->game.get());
    player.PlayAll(event, [] {});
    ASSERT_EQ(pages.ChoicePages, 1);
    // An index of -1 stands for closing the page without a choice. The event records ChoseNothing,
    // and the stock stays at 2 plants from the first choice and 10 money.
    pages.Answer(-1, nullptr);
    EXPECT_EQ(event->TargetChildActionID, ActionChoicePlayerAction::ChoseNothing);
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 2);
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 10);
}

TEST_F(CardActions, ResourcesChosenOnThePageGoToTheFirstChildOfTheAlternative)
{
    RecordingPages pages(*world->context);
    world->context->HumanIsAI = false;
    TestResourceAction* inner = Alternative(1, EResourceType::Plant, 1);
    TestResourceAction* alternative = Alternative(1, EResourceType::Heat, 1);
    // The alternative gets a child of its own, so the test can tell whether the resources land on
    // the alternative or one level below it.
    alternative->AddChildAction(inner);
    ActionChoicePlayerAction* choice = Choice(1, {Alternative(1, EResourceType::MegaCredit, 1), alternative});
    GameActionEventPtr event = choice->GetActionEvent();
    GameActionEventPlayer player(world->context.get(), world->game.get());
    player.PlayAll(event, [] {});
    ASSERT_EQ(pages.ChoicePages, 1);
    const auto money = Payment({{EResourceType::MegaCredit, 2}});
    // Index 1 picks the heat alternative. The list is passed by pointer, so it is kept in a named
    // local that lives through the call.
    pages.Answer(1, &money);
    EXPECT_EQ(event->TargetChildActionID, 1);
    // The payment is found on the child's event and not on the alternative's own.
    EXPECT_EQ(inner->GetActionEvent()->ResourcesToSpend->size(), 1u);
    EXPECT_FALSE(alternative->GetActionEvent()->ResourcesToSpend.value_or(std::vector<ResourceInformation>{}).size() ==
                 1);
    // Parent and child both ran, giving 1 heat and 1 plant. Money stays at 0 because alternative 0
    // was not played.
    EXPECT_EQ(world->Stock(1, EResourceType::Heat), 1);
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 1);
    EXPECT_EQ(world->Stock(1, EResourceType::MegaCredit), 0);
}

TEST_F(CardActions, CardPriceAfterDiscountsAndSpentResources)
{
    QV_PlayerBoardData& board = world->Board(1);
    // Reads the board anew on each call, so every change made below shows in the next price
    // without any reset.
    auto cost = [&](int card) { return ActionCostEvaluator::GetCardCost(*world->context, 1, card); };
    EXPECT_EQ(ActionCostEvaluator::GetCardBaseCost(*world->context, Foundry), 10);
    // Corporations, passed as negative numbers, and numbers that match no card both have a base
    // cost of 0 instead of raising an error.
    EXPECT_EQ(ActionCostEvaluator::GetCardBaseCost(*world->context, -static_cast<int>(ECorporationType::Ferazil)), 0);
    EXPECT_EQ(ActionCostEvaluator::GetCardBaseCost(*world->context, 9999), 0);
    EXPECT_EQ(cost(Opening), 20);  // found among the Ondrel cards

    // A corporation's printed discount counts once per tag, only while nothing else changed the price.
    auto corporation = std::make_shared<QV_CorporationData>(ECorporationType::Vudiv);
    auto printed = std::make_shared<DiscountEffect>();
    printed->DiscountType = EDiscountType::CardPrice;
    printed->TagDiscounted = ETagType::Building;
    printed->DiscountAmount = 2;
    corporation->Effects = {printed};
    data->CorporationDataSet->Cards.push_back(corporation);
    board.Corporation = ECorporationType::Vudiv;
    // Foundry has a base cost of 10 and one discounted tag: 10 - 2 = 8.
    EXPECT_EQ(cost(Foundry), 8);
    EXPECT_EQ(cost(Spaceyard), 12);
    EXPECT_EQ(cost(Strike), 12);
    board.PassiveValues->TemporaryCardDiscount = 1;
    // A temporary discount of 1 switches the printed one off: 10 - 1 = 9, not 10 - 1 - 2 = 7.
    EXPECT_EQ(cost(Foundry), 9);
    board.PassiveValues->TemporaryCardDiscount = 0;
    board.PassiveValues->CardCostDiscountValues.push_back(std::make_shared<QV_CardDiscountValue>(4));
    // A trade discount lies in the same list but does not count for cards. Foundry therefore costs
    // 10 - 4 = 6, and the printed discount stays out again.
    board.PassiveValues->CardCostDiscountValues.push_back(std::make_shared<QV_TradeDiscountValue>(5));
    EXPECT_EQ(cost(Foundry), 6);
    // Together with the 4 still in the list, 30 exceeds the base cost of 10; the price stops at 0
    // and does not turn negative.
    board.PassiveValues->TemporaryCardDiscount = 30;
    EXPECT_EQ(cost(Foundry), 0);
    // Both kinds of discount are cleared so that the payments below start from Strike's full price
    // of 12.
    board.PassiveValues->TemporaryCardDiscount = 0;
    board.PassiveValues->CardCostDiscountValues.clear();

    // Steel is worth its rate plus the player's bonus; heat its rate alone; overpaying gives 0.
    auto paying = [&](int steel, int titanium, int heat, int microbes, int floaters, int robots) {
        return ActionCostEvaluator::GetCardCost(*world->context, 1, Strike, steel, titanium, heat, microbes, floaters,
                                                robots);
    };
    // One steel is worth 2 here, rate and bonus together: 12 - 2 = 10.
    EXPECT_EQ(paying(1, 0, 0, 0, 0, 0), 10);
    // One titanium pays 3, two heat pay 1 each, one microbe 2, one floater 3 and one robot 1,
    // which leaves 1 of the 12.
    EXPECT_EQ(paying(0, 1, 2, 1, 1, 1), 12 - 3 - 2 - 2 - 3 - 1);
    // Nine titanium are worth 27 against a price of 12; the excess is lost and the result is 0.
    EXPECT_EQ(paying(0, 9, 0, 0, 0, 0), 0);
    // A negative count is treated as none. Without that rule, -4 steel would raise the price from
    // 12 to 20.
    EXPECT_EQ(paying(-4, 0, 0, 0, 0, 0), 12);
}

TEST_F(CardActions, AnotherTemporaryDiscountReplacesTheFirstAndTheAIValuesItByTheTurnLeft)
{
    // Captures by reference and reads world at each call, so the same lambda goes on working after
    // the world is replaced below.
    auto make = [&](ETemporaryDiscountType type, int amount) {
        auto* discount = Orvo::PoolManager::Acquire<AddTemporaryDiscountPlayerAction>();
        discount->Init({2, 0, world->context.get()}, type, amount);
        world->Bank(2).AddAction(discount, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return discount;
    };
    world->Play(make(ETemporaryDiscountType::Card, 3)->GetActionEvent());
    GameActionEventPtr second = make(ETemporaryDiscountType::Card, 2)->GetActionEvent();
    EXPECT_EQ(second->ActionType, static_cast<int>(EActionType::AddTemporaryDiscount));
    EXPECT_EQ(second->Quantity, 2);
    world->Play(second);
    // The second discount of 2 replaces the 3; added up they would give 5.
    EXPECT_EQ(world->Board(2).PassiveValues->TemporaryCardDiscount, 2);
    world->Play(make(ETemporaryDiscountType::GlobalParameter, 4)->GetActionEvent());
    EXPECT_EQ(world->Board(2).PassiveValues->TemporaryGlobalParameterDiscount, 4);
    // Card and global parameter discounts are kept apart, so setting one leaves the other as it
    // was.
    EXPECT_EQ(world->Board(2).PassiveValues->TemporaryCardDiscount, 2);

    // The card allowance is worth the best own value of the other available actions, times the actions left.
    world = std::make_unique<CardGame>(*data);
    Choice(2, {Alternative(2, EResourceType::MegaCredit, 1)});
    world->Bank(2).AddAction(Alternative(2, EResourceType::Plant, 6),
                             PlayerActionBank::EPlayerActionCategory::AvailableActions);
    AddTemporaryDiscountPlayerAction* card = make(ETemporaryDiscountType::Card, 3);
    world->context->ActionsLeft = 2;
    // The plant action is worth 6 and beats the choice, whose alternative gains 1. With two
    // actions left that makes 6 * 2 = 12.
    EXPECT_FLOAT_EQ(card->GetAIValue(), 12.0f);
    // Valuing the discount looks at the other actions in the bank but must not leave them marked
    // as evaluated, or their next valuation would rely on a passing result.
    for (PlayerAction* action : world->Bank(2).AvailableActions) EXPECT_FALSE(action->AIEvaluated);
    // Clears the value of 12 computed above, so that the next call works it out again with no
    // actions left: 6 * 0 = 0.
    card->ResetAIValues(true);
    world->context->ActionsLeft = 0;
    EXPECT_FLOAT_EQ(card->GetAIValue(), 0.0f);
    // No card in hand has a requirement the softening would meet.
    world->context->ActionsLeft = 2;
    world->Hand(2, Foundry);
    EXPECT_FLOAT_EQ(make(ETemporaryDiscountType::GlobalParameter, 4)->GetAIValue(), 0.0f);
}

// Fake built-ins of the other layers, recording what was made.
struct BuiltInCreators {
    std::vector<std::string> Made;
    // Kept for release in the destructor; the other fakes belong to whoever receives them from the
    // factory.
    std::vector<PlayerAction*> Ratings;
    CardGameContext* Context;
    explicit BuiltInCreators(CardGameContext* context) : Context(context)
    {
        PlayerActionFactory::SetMilestoneCreator([this](const PlayerActionCreationArgs& args, int type) {
            return Make(args, "milestone " + std::to_string(type));
        });
        // The resource is captured by value, since each stored lambda outlives the loop variable.
        for (EResourceType resource : {EResourceType::Plant, EResourceType::Heat})
            PlayerActionFactory::SetConversionCreator(
                resource, [this, resource](const PlayerActionCreationArgs& args, int tile) {
                    return Make(
                        args, "conversion " + std::to_string(static_cast<int>(resource)) + " " + std::to_string(tile));
                });
        // Unlike the creators above, this rule returns nothing and files its action in the bank
        // itself.
        PlayerActionFactory::SetRatingRule([this](PlayerActionBank& bank, IActionContext&) {
            PlayerAction* rating = Make({bank.PlayerID(), -1, Context}, "rating");
            Ratings.push_back(rating);
            bank.AddAction(rating, PlayerActionBank::EPlayerActionCategory::PassiveEffectActions);
        });
    }
    ~BuiltInCreators()
    {
        // A bank leaves the actions of passive effects to their effects; these have none.
        for (PlayerAction* rating : Ratings) Orvo::PoolManager::ReleaseAbstract(rating);
        PlayerActionFactory::SetMilestoneCreator(nullptr);
        PlayerActionFactory::SetConversionCreator(EResourceType::Plant, nullptr);
        PlayerActionFactory::SetConversionCreator(EResourceType::Heat, nullptr);
        PlayerActionFactory::SetRatingRule(nullptr);
    }
    // Records the kind, then returns an action that gains 0 money and so changes nothing if
    // played. The order of Made is the order in which the factory asked.
    PlayerAction* Make(const PlayerActionCreationArgs& args, const std::string& kind)
    {
        Made.push_back(kind);
        return MakeResourceAction(*Context, args.PlayerId, EResourceType::MegaCredit, 0);
    }
};

TEST_F(CardActions, TheBuiltInActionsAreNumberedFromZeroAndLaterOnesFrom120)
{
    world = std::make_unique<CardGame>(*data, false);
    // Must come before Initialize, which calls the installed hooks. As a local it is also
    // destroyed before the fixture's world, so the rating action is released while the game still
    // exists.
    BuiltInCreators creators(world->context.get());
    PlayerActionBank& bank = world->Bank(1);
    bank.Initialize(world->context.get());

    ActionModelContext model(world->context.get(), world->game.get());
    // Awards and milestones are asked for with the same context and board as the bank uses, so the
    // expected numbers follow the map and are not fixed here.
    const auto awards = AchievementUtility::GetEnabledAwardType(model, world->game->BoardData->BoardType);
    const auto milestones = AchievementUtility::GetEnabledMilestoneType(model, world->game->BoardData->BoardType);
    std::vector<std::string> expected;
    for (EMilestoneType milestone : milestones)
        expected.push_back("milestone " + std::to_string(static_cast<int>(milestone)));
    // The first number is the enum value of the resource; -1 is the tile passed when the
    // conversion is not tied to one.
    expected.insert(expected.end(), {"conversion 8 -1", "conversion 32 -1", "rating"});
    EXPECT_EQ(creators.Made, expected);

    // Projects, awards, milestones, conversions, the end of turn, then the rating rule.
    const size_t projects = 6, endTurn = 6 + awards.size() + milestones.size() + 2;
    ASSERT_EQ(bank.AllActions.size(), endTurn + 2);
    for (size_t i = 0; i < bank.AllActions.size(); ++i) {
        // For every other built-in action the number equals its index in AllActions; the end of
        // turn is left out of that comparison.
        if (i != endTurn) {
            EXPECT_EQ(bank.AllActions[i]->GetActionID(), static_cast<int>(i)) << i;
        }
    }
    for (size_t i = 0; i < projects; ++i) {
        auto* project = dynamic_cast<StandardProjectPlayerAction*>(bank.AllActions[i]);
        ASSERT_NE(project, nullptr);
        // The enum values of the projects start at 1, the indexes at 0.
        EXPECT_EQ(project->StandardProjectType(), static_cast<EStandardProject>(i + 1));
    }
    for (size_t i = 0; i < awards.size(); ++i) {
        auto* award = dynamic_cast<AwardPlayerAction*>(bank.AllActions[projects + i]);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->AwardType(), awards[i]);
    }
    EXPECT_NE(dynamic_cast<EndTurnPlayerAction*>(bank.AllActions[endTurn]), nullptr);
    EXPECT_EQ(bank.PassiveEffectActions.size(), 1u);
    // The counter jumps past the unused numbers after the built-in actions, so later actions get
    // the same numbers however many built-ins the map has. The first card added to the hand takes
    // the first of them.
    EXPECT_EQ(bank.NextAvailableActionID, PlayerActionBank::FirstLaterActionID);
    EXPECT_EQ(world->Hand(1, Foundry)->GetActionID(), PlayerActionBank::FirstLaterActionID);
}

TEST_F(CardActions, TheStandardProjectsFollowTheGameSettings)
{
    struct Case {
        EGameVariant Variant;
        bool TR63, Drovia, Hestrels;
        std::vector<int> Extra;
    };
    // Project 7 needs both solo mode and TR63: neither alone adds it. Projects 8 and 9 appear with
    // Drovia and Hestrels switched on, in either variant.
    const Case cases[] = {
        {EGameVariant::BaseGame, false, false, false, {}},     {EGameVariant::SoloMode, false, false, false, {}},
        {EGameVariant::SoloMode, true, false, false, {7}},     {EGameVariant::BaseGame, true, true, true, {8, 9}},
        {EGameVariant::SoloMode, true, true, true, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        // The context reads this settings object when the factory runs, so one world serves all
        // cases.
        world->settings.Variant = c.Variant;
        world->settings.TR63 = c.TR63;
        world->settings.Drovia = c.Drovia;
        world->settings.Hestrels = c.Hestrels;
        std::vector<int> made;
        for (PlayerAction* action :
             PlayerActionFactory::CreateAllStandardProjectPlayerAction({1, 0, world->context.get()})) {
            made.push_back(static_cast<int>(static_cast<StandardProjectPlayerAction*>(action)->StandardProjectType()));
            // These actions are not filed in a bank, so nobody else returns them to the pool.
            Orvo::PoolManager::ReleaseAbstract(action);
        }
        std::vector<int> expected{1, 2, 3, 4, 5, 6};
        expected.insert(expected.end(), c.Extra.begin(), c.Extra.end());
        EXPECT_EQ(made, expected);
    }
    BuiltInCreators creators(world->context.get());
    auto conversions = PlayerActionFactory::CreateAllConversionPlayerAction({1, 0, world->context.get()});
    EXPECT_EQ(creators.Made, (std::vector<std::string>{"conversion 8 -1", "conversion 32 -1"}));
    for (PlayerAction* action : conversions) Orvo::PoolManager::ReleaseAbstract(action);
    // No creator is registered for steel, so the factory returns null. A caller has to expect that
    // for resources that do not convert.
    EXPECT_EQ(PlayerActionFactory::CreateConversionPlayerAction({1, 0, world->context.get()}, EResourceType::Steel),
              nullptr);
    // The factory makes no action for a city tile here, while an ocean tile gets its real class.
    EXPECT_EQ(PlayerActionFactory::CreatePlaceTilePlayerAction({1, -1, world->context.get()}, EGridTileType::City),
              nullptr);
    PlayerAction* ocean =
        PlayerActionFactory::CreatePlaceTilePlayerAction({1, -1, world->context.get()}, EGridTileType::Ocean);
    EXPECT_NE(dynamic_cast<PlaceOceanTilePlayerAction*>(ocean), nullptr);
    Orvo::PoolManager::ReleaseAbstract(ocean);
}

TEST_F(CardActions, TheOndrelExpansionAddsTheDiscardOfUnplayableOndrelCards)
{
    struct OndrelSettings : TestSettings {
        bool IsExtensionUsed(EGameExtension extension) const override { return extension == EGameExtension::Ondrel; }
    } ondrel;
    world = std::make_unique<CardGame>(*data, false);
    // Must be set before the bank is initialised, since the extensions in use decide which
    // built-in actions are made.
    world->context->Settings = &ondrel;
    world->Bank(1).Initialize(world->context.get());
    PlayerAction* discard = world->Board(1).GetDiscardOndrelAction();
    ASSERT_NE(dynamic_cast<DiscardUnplayableOndrelCardPlayerAction*>(discard), nullptr);
    // A number below the first later one shows that the discard was made among the built-in
    // actions.
    EXPECT_LT(discard->GetActionID(), PlayerActionBank::FirstLaterActionID);

    ActionModelContext model(world->context.get(), world->game.get());
    world->Board(1).SetOndrelCardsToHand({Opening, 3002, 3003}, false, model);
    // Putting the cards in the hand does not give them actions. This second step does, and without
    // it the last check would pass with nothing removed.
    world->Board(1).CreateActionsFromOndrelCardsInHand(model);
    GameActionEventPtr event = discard->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::DiscardUnplayableOndrelCard));
    world->Play(event);
    // One play empties the whole Ondrel hand, and the card's action leaves the bank with it.
    EXPECT_TRUE(world->Board(1).HandOndrelCards.empty());
    EXPECT_EQ(world->Bank(1).GetCardPlayerAction(Opening), nullptr);
}

// A plant conversion whose greenery child raises the oxygen.
struct RaisingConversion : TestResourceAction {
    std::string ClassName() const override { return "PlantConversionPlayerAction"; }
};
struct Greenery : TestResourceAction {
    std::string ClassName() const override { return "PlaceGreeneryTilePlayerAction"; }
};
struct Oxygen : TestResourceAction {
    std::string ClassName() const override { return "IncreaseGlobalParameterPlayerAction"; }
};

TEST_F(CardActions, TheFinalPlantConversionRaisesNoOxygenAndWaitsForItsPhase)
{
    std::vector<int> tiles;
    PlayerActionFactory::SetConversionCreator(EResourceType::Plant,
                                              [&](const PlayerActionCreationArgs& args, int tile) {
                                                  tiles.push_back(tile);
                                                  auto* conversion = Orvo::PoolManager::Acquire<RaisingConversion>();
                                                  conversion->Init(args);
                                                  conversion->Type = EResourceType::Plant;
                                                  // Each conversion costs 8 plants.
                                                  conversion->Amount = -8;
                                                  auto* greenery = Orvo::PoolManager::Acquire<Greenery>();
                                                  greenery->Init(args);
                                                  auto* oxygen = Orvo::PoolManager::Acquire<Oxygen>();
                                                  oxygen->Init(args);
                                                  oxygen->Type = EResourceType::Heat;
                                                  oxygen->Amount = 1;
                                                  // The oxygen step sits two levels below the
                                                  // conversion, so removing it takes a search through
                                                  // the whole tree and not just the direct children.
                                                  greenery->AddChildAction(oxygen);
                                                  conversion->AddChildAction(greenery);
                                                  return conversion;
                                              });
    auto* last = Orvo::PoolManager::Acquire<LastPlantConversionPlayerAction>();
    last->Init({1, 0, world->context.get()}, {4, 9});
    // The creator is needed only while Init runs. It is reset at once because it captures a local
    // list by reference.
    PlayerActionFactory::SetConversionCreator(EResourceType::Plant, nullptr);
    world->Bank(1).AddAction(last, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_EQ(tiles, (std::vector<int>{4, 9}));
    // One conversion is made per tile, in the order given.
    ASSERT_EQ(last->ChildActions().size(), 2u);
    EXPECT_FALSE(last->ExistsPlayerActionRecursive(
        [](PlayerAction& node) { return node.ClassName() == "IncreaseGlobalParameterPlayerAction"; }));

    // Exactly enough for both conversions, 2 * 8. The refusal that follows is therefore due to the
    // phase and not to a lack of plants.
    world->Give(1, EResourceType::Plant, 16);
    EXPECT_FALSE(last->CanPlayAction(true));
    world->context->FinalPlantConversion = true;
    EXPECT_TRUE(last->CanPlayAction(true));
    // Sets the stock to 15: enough for one conversion but not for two, and the action is refused
    // as a whole.
    world->Give(1, EResourceType::Plant, 15);
    EXPECT_FALSE(last->CanPlayAction(true));
    world->Give(1, EResourceType::Plant, 16);
    GameActionEventPtr event = last->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::ConvertResource));
    world->Play(event);
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 0);
    // No heat was gained, so the oxygen step was really gone from both conversions: 16 - 8 - 8
    // plants leaves 0.
    EXPECT_EQ(world->Stock(1, EResourceType::Heat), 0);
}

TEST_F(CardActions, AnAIDrawKeepsTheCardsWithTheHighestPlayValue)
{
    auto& values = *world->Board(2).PlayerDynamicValues;
    // The bonuses decide how the AI ranks the cards, so changing one can change which cards are
    // kept.
    values.TagBonuses[ETagType::Plant] = 1.0f;
    values.TagBonuses[ETagType::Building] = 1.0f;
    values.TagBonuses[ETagType::Space] = 4.0f;
    values.TagBonuses[ETagType::Drovia] = 2.0f;
    values.TagBonuses[ETagType::Science] = 0.0f;
    world->game->ActionCardsDeck = {Greenhouse, Skyport, Spaceyard, Freebie};
    // With an empty discard pile the draw can yield just the four cards set above.
    world->game->DiscardedCards.clear();
    auto look = std::make_shared<LookAtCardAction>();
    // Look at four cards and keep up to two, without paying for them.
    look->Value = 4;
    look->MaxPurchaseQuantity = 2;
    look->IsFree = true;
    look->CanTakeCard = true;
    auto* draw = dynamic_cast<DrawAndSelectCardsPlayerAction*>(look->CreatePlayerAction({2, 0, world->context.get()}));
    ASSERT_NE(draw, nullptr);
    world->Bank(2).AddAction(draw, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    world->Play(draw->GetActionEvent());
    // The hand follows the value and not the deck, where Skyport lay before Spaceyard.
    EXPECT_EQ(world->Board(2).HandCards, (std::vector<int>{Spaceyard, Skyport}));
    // Valuing the cards sets this flag for a while and adds trial children to the action. Both
    // must be undone, or the next valuation would take itself for a nested one.
    EXPECT_FALSE(world->context->Evaluating);
    EXPECT_TRUE(draw->ChildActions().empty());

    // Inside another evaluation nothing is simulated and the event is left alone.
    world->game->ActionCardsDeck = {Greenhouse, Skyport, Spaceyard, Freebie};
    draw->ResetAllCachedValues(true);
    world->context->Evaluating = true;
    // A nested valuation uses a flat estimate: four cards drawn plus two kept for free, whichever
    // cards lie in the deck.
    EXPECT_FLOAT_EQ(draw->GetAIValue(), values.CardDrawn * 4 + values.FreeCardValue * 2);
    EXPECT_TRUE(draw->GetActionEvent()->ChosenCards.value_or(std::vector<int>{}).empty());
}

TEST_F(CardActions, AnAIDiscardsTheCardsItValuesLeast)
{
    auto& values = *world->Board(2).PlayerDynamicValues;
    values.TagBonuses[ETagType::Plant] = 1.0f;
    values.TagBonuses[ETagType::Building] = 1.0f;
    values.TagBonuses[ETagType::Space] = 4.0f;
    values.TagBonuses[ETagType::Drovia] = 2.0f;
    // Science counts 3 here and 0 in the draw test. Freebie, left behind there, stays in the hand
    // here, while Skyport is discarded.
    values.TagBonuses[ETagType::Science] = 3.0f;
    for (int card : {Spaceyard, Greenhouse, Skyport, Freebie}) world->Hand(2, card);
    auto definition = std::make_shared<DiscardCardFromHandAction>();
    definition->NumCardsToDiscard = 2;
    // A forced discard of exactly two, so two of the four cards have to go.
    definition->ForcedDiscard = true;
    auto* discard =
        dynamic_cast<DiscardCardFromHandPlayerAction*>(definition->CreatePlayerAction({2, 0, world->context.get()}));
    ASSERT_NE(discard, nullptr);
    world->Bank(2).AddAction(discard, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    world->Play(discard->GetActionEvent());
    // The cards that stay keep their order in the hand.
    EXPECT_EQ(world->Board(2).HandCards, (std::vector<int>{Spaceyard, Freebie}));
    EXPECT_FALSE(world->context->Evaluating);
}

TEST_F(CardActions, TheBankFindsItsActionsByKind)
{
    world = std::make_unique<CardGame>(*data, false);
    // Set before Initialize, so that the Hestrel trade is among the built-in actions; the pop-up
    // check below relies on it.
    world->settings.Hestrels = true;
    PlayerActionBank& bank = world->Bank(1);
    bank.Initialize(world->context.get());

    for (int project = 1; project <= 6; ++project) {
        StandardProjectPlayerAction* found =
            bank.GetStandardProjectPlayerAction(static_cast<EStandardProject>(project));
        ASSERT_NE(found, nullptr) << project;
        EXPECT_EQ(static_cast<int>(found->StandardProjectType()), project);
    }
    EXPECT_EQ(bank.GetStandardProjectPlayerAction(EStandardProject::NONE), nullptr);

    // The two conversions themselves, never a class derived from them; no other resource converts.
    PlayerAction* plants = bank.GetConversionPlayerAction(EResourceType::Plant);
    PlayerAction* heat = bank.GetConversionPlayerAction(EResourceType::Heat);
    ASSERT_NE(plants, nullptr);
    ASSERT_NE(heat, nullptr);
    // typeid on the dereferenced pointer gives the exact dynamic type; a dynamic_cast would also
    // accept a derived class.
    EXPECT_EQ(typeid(*plants), typeid(PlantConversionPlayerAction));
    EXPECT_EQ(typeid(*heat), typeid(HeatConversionPlayerAction));
    EXPECT_EQ(bank.GetConversionPlayerAction(EResourceType::Steel), nullptr);
    struct DerivedConversion : PlantConversionPlayerAction {};
    DerivedConversion derived;
    // Placed at the front so that a search by dynamic_cast would find it first and return it
    // instead of the real conversion.
    bank.AllActions.insert(bank.AllActions.begin(), &derived);
    EXPECT_EQ(bank.GetConversionPlayerAction(EResourceType::Plant), plants);
    // The object lives on the stack and not in the pool, so it has to leave the list before the
    // bank deals with its actions again.
    bank.AllActions.erase(bank.AllActions.begin());

    // A milestone and an award filed beside the map's own.
    auto* terraformer = Orvo::PoolManager::Acquire<MilestonePlayerAction>();
    terraformer->Init({1, 0, world->context.get()}, EMilestoneType::Terraformer);
    bank.AddAction(terraformer, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    auto* banker = Orvo::PoolManager::Acquire<AwardPlayerAction>();
    banker->Init({1, 0, world->context.get()}, EAwardType::Banker, -1);
    bank.AddAction(banker, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    auto* milestone = dynamic_cast<MilestonePlayerAction*>(bank.GetAchievementPlayerAction(
        EAchievementCategory::Milestone, static_cast<int>(EMilestoneType::Terraformer)));
    ASSERT_NE(milestone, nullptr);
    EXPECT_EQ(milestone->MilestoneType(), EMilestoneType::Terraformer);
    auto* award = dynamic_cast<AwardPlayerAction*>(
        bank.GetAchievementPlayerAction(EAchievementCategory::Award, static_cast<int>(EAwardType::Banker)));
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->AwardType(), EAwardType::Banker);
    // The category decides the kind: no award answers as a milestone, no category answers at all.
    EXPECT_EQ(bank.GetAchievementPlayerAction(EAchievementCategory::Milestone, static_cast<int>(EAwardType::Banker)) ==
                  banker,
              false);
    EXPECT_EQ(bank.GetAchievementPlayerAction(static_cast<EAchievementCategory>(0),
                                              static_cast<int>(EMilestoneType::Terraformer)),
              nullptr);

    // The action pop-up offers the card actions and the Hestrel trade, in filing order.
    auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
    blue->Init({1, Workshop, world->context.get()});
    bank.AddAction(blue, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    const std::vector<PlayerAction*> popup = bank.GetAllActionPopupPlayerActions();
    ASSERT_EQ(popup.size(), 2u);
    // The trade was filed by Initialize and the card action afterwards, hence this order.
    EXPECT_NE(dynamic_cast<TradeWithHestrelPlayerAction*>(popup[0]), nullptr);
    EXPECT_EQ(popup[1], blue);

    // A kind the bank does not hold is named in the error by its class name.
    LogLines log;
    LastPlantConversionPlayerAction* last = nullptr;
    // The type of the pointer passed in selects the class to look for. On failure the pointer is
    // null and one line is logged.
    EXPECT_FALSE(bank.TryGetSpecificPlayerAction(last));
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(log.Count("Player 1 was unable to find LastPlantConversionPlayerAction in AllActions."), 1);
}

TEST_F(CardActions, ARemovedHestrelTileKeepsItsActionsFiled)
{
    PlayerActionBank& bank = world->Bank(1);
    TestResourceAction* trade = Alternative(1, EResourceType::MegaCredit, 1);
    // The first of the three lists holds the trade income actions, which the lookup by index 0
    // confirms. The call also files the action in the bank, as the helper leaves it unfiled.
    bank.AddNewHestrelActions(EHestrelType::Velmorin, HestrelPlayerActions{{trade}, {}, {}});
    ASSERT_TRUE(bank.HasHestrelActions(EHestrelType::Velmorin));
    ASSERT_EQ(bank.GetTradeIncomeAction(EHestrelType::Velmorin, 0), trade);
    // Noted before the removal, because afterwards the number is the way left to reach the action.
    const int number = trade->GetActionID();
    bank.RemoveHestrelActions(EHestrelType::Velmorin);
    EXPECT_FALSE(bank.HasHestrelActions(EHestrelType::Velmorin));
    EXPECT_EQ(bank.GetTradeIncomeAction(EHestrelType::Velmorin, 0), nullptr);
    // Removal ends the lookup by Hestrel but not the one by number, so an event that names the
    // action by its number can still be resolved.
    EXPECT_EQ(bank.GetPlayerActionByID(number), trade);
}

TEST_F(CardActions, AnOndrelCardIsForcedOnlyWhenItsChoiceIsForcedAndTheBoardOffersIt)
{
    auto* choice = Orvo::PoolManager::Acquire<SelectAndPlayOndrelCardPlayerAction>();
    choice->Init({1, 0, world->context.get()});
    TestResourceAction* head = Alternative(1, EResourceType::MegaCredit, 1);
    TestResourceAction* other = Alternative(1, EResourceType::MegaCredit, 1);
    // Filing gives each action its number, and the list of offered cards below is built from those
    // numbers.
    for (PlayerAction* action : std::initializer_list<PlayerAction*>{choice, head, other})
        world->Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    ASSERT_NE(head->GetActionID(), other->GetActionID());
    QV_PlayerBoardData& board = world->Board(1);
    // The head's number is offered. The other entry is shifted by 1000 so that it does not match,
    // which leaves the other action not offered.
    board.SetAvailableOndrelCards(
        std::make_unique<std::vector<int>>(std::vector<int>{other->GetActionID() + 1000, head->GetActionID()}));
    const struct {
        std::vector<PlayerAction*> Forced;
        PlayerAction* Head;
        bool Expected;
    } cases[] = {
        {{other, choice}, head, true}, {{other}, head, false}, {{choice}, other, false}, {{}, head, false},
        {{choice}, nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerAction::IsOndrelForced(c.Forced, c.Head, board), c.Expected);
    // With no list at all on the board nothing is offered, so the answer is false even though the
    // choice is forced.
    board.SetAvailableOndrelCards(nullptr);
    EXPECT_FALSE(PlayerAction::IsOndrelForced({choice}, head, board));
}

}  // namespace
