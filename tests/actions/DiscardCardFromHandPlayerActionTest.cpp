// Discarding cards from the hand, forced or free, with the actions a full discard buys.
#include <gtest/gtest.h>

#include "actions/DiscardCardFromHandPlayerAction.h"
#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "model/QV_CardAction.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Builds a small game around player 2's hand and checks what a discard action asks for, picks,
// records and changes. Each test sets a hand, has Make build and file an action, takes its event
// and then either plays it through the event player or hands it straight to the action. HandGame
// owns one game and its context. The fixture holds the card data and definitions that the worlds
// share, and a replay uses a second HandGame over the same data.
struct HandGame {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TestGameContext> context;
    HandGame(QV_GameDataSet& data, std::vector<int> hand)
    {
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<TestGameContext>(game.get(), &data, true);
        game->ActionCardsDeck = {1, 2};
        game->DiscardedCards.clear();
        game->GetPlayerBoardData(2)->HandCards = std::move(hand);
    }
    ~HandGame()
    {
        // Runs before the members are destroyed, so the boards and their banks still exist while
        // the filed actions are released.
        for (int player : settings.Players)
            static_cast<PlayerActionBank&>(*game->GetPlayerBoardData(player)->PlayerActionBank).ReleaseAllActions();
    }
    std::vector<int>& Hand() { return game->GetPlayerBoardData(2)->HandCards; }
};

struct DiscardFromHand : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<HandGame> world = std::make_unique<HandGame>(*data, std::vector<int>{7, 4, 5, 6});
    std::vector<std::shared_ptr<DiscardCardFromHandAction>> definitions;

    void SetUp() override
    {
        DiscardCardFromHandPlayerAction::RegisterFactories();
        // The look bought by a full discard is a DrawAndSelectCardsPlayerAction, so its factories
        // are registered beside those of the discard.
        DrawAndSelectCardsPlayerAction::RegisterFactories();
    }
    // Members die in reverse order, which would drop the definitions before the world; resetting
    // here releases the actions while definitions, data and banks are still alive.
    void TearDown() override { world.reset(); }

    // The action belongs to card 7 of player 2 (an AI seat); a full discard buys a free look at one card.
    DiscardCardFromHandPlayerAction* Make(HandGame& in, int amount, bool forced)
    {
        auto definition = std::make_shared<DiscardCardFromHandAction>();
        definition->NumCardsToDiscard = amount;
        definition->ForcedDiscard = forced;
        auto gained = std::make_shared<LookAtCardAction>();
        gained->Value = 1;
        gained->MaxPurchaseQuantity = 1;
        gained->IsFree = true;
        gained->CanTakeCard = true;
        definition->GainedActions.push_back(gained);
        definitions.push_back(definition);
        auto* action =
            dynamic_cast<DiscardCardFromHandPlayerAction*>(definition->CreatePlayerAction({2, 7, in.context.get()}));
        EXPECT_NE(action, nullptr);
        // Filing the action in player 2's bank also hands its release to the HandGame destructor.
        static_cast<PlayerActionBank&>(*in.game->GetPlayerBoardData(2)->PlayerActionBank)
            .AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    DiscardCardFromHandPlayerAction* Make(int amount, bool forced) { return Make(*world, amount, forced); }
    static void Play(HandGame& in, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(in.context.get(), in.game.get());
        player.PlayAll(event, [] {});
    }
};

// Card 7 cannot pay for its own action: {7, 4, 5} leaves two cards for a forced discard of two,
// {7, 4} leaves one and fails. A free discard of up to three needs just one other card, so {7, 4}
// is enough and {7} is not.
TEST_F(DiscardFromHand, AForcedDiscardNeedsEnoughCardsBesidesItsOwn)
{
    world->Hand() = {7, 4, 5};
    auto* discard = Make(2, true);
    EXPECT_EQ(discard->AmountToDiscard(), 2);
    ASSERT_EQ(discard->ChildActions().size(), 1u);
    EXPECT_NE(dynamic_cast<DrawAndSelectCardsPlayerAction*>(discard->ChildActions()[0]), nullptr);
    EXPECT_TRUE(discard->CanPlayAction(true));
    world->Hand() = {7, 4};
    EXPECT_FALSE(discard->CanPlayAction(true));
    EXPECT_TRUE(Make(3, false)->CanPlayAction(true));
    world->Hand() = {7};
    EXPECT_FALSE(Make(3, false)->CanPlayAction(true));
}

TEST_F(DiscardFromHand, TheAIDiscardsAndTheRecordReplaysToTheSameState)
{
    auto* discard = Make(2, true);
    GameActionEventPtr event = discard->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::DiscardCardFromHand));
    EXPECT_TRUE(discard->RequireInputToCompleteAction(*event));
    // Its own value (half a drawn card per discard) plus that of the look it buys.
    EXPECT_FLOAT_EQ(discard->GetAIValue(),
                    discard->PlayerDynamicValues()->CardDrawn * 2 * 0.5f + discard->ChildActions()[0]->GetAIValue());
    // GetAIValue has also made the choice on this same event, which needed input before that call
    // and needs none after it. The valuation therefore has to come before these checks and before
    // Play.
    EXPECT_EQ(event->Quantity, 1);
    ASSERT_TRUE(event->ChosenCards.has_value());
    EXPECT_EQ(event->ChosenCards->size(), 2u);
    EXPECT_FALSE(discard->RequireInputToCompleteAction(*event));
    const std::vector<int> chosen = *event->ChosenCards;
    Play(*world, event);
    EXPECT_EQ(world->game->DiscardedCards, chosen);
    // Two cards left, one came from the gained look at the deck's top.
    EXPECT_EQ(world->Hand().size(), 3u);
    // The deck is {1, 2} and its top is the back, so the look brings in card 2.
    EXPECT_EQ(world->Hand().back(), 2);
    for (int card : chosen) EXPECT_EQ(std::count(world->Hand().begin(), world->Hand().end(), card), 0);
    EXPECT_EQ(std::count(world->Hand().begin(), world->Hand().end(), 7), 1);

    HandGame fresh(*data, {7, 4, 5, 6});
    fresh.context->Reloading = true;
    Make(fresh, 2, true);
    // The replay gets a copy, so the two runs share no event object.
    Play(fresh, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(fresh.Hand(), world->Hand());
    EXPECT_EQ(fresh.game->DiscardedCards, world->game->DiscardedCards);
    EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world->game));
}

// With a free discard of three, picking {4} or nothing leaves the gained look out, while {4, 5, 6}
// adds one sub-event for it.
TEST_F(DiscardFromHand, OnlyAFullPickCarriesOutTheGainedActions)
{
    struct Case {
        std::vector<int> Pick;
        size_t SubEvents;
    };
    for (const Case& c : {Case{{4}, 0}, Case{{4, 5, 6}, 1}, Case{{}, 0}}) {
        world = std::make_unique<HandGame>(*data, std::vector<int>{7, 4, 5, 6});
        auto* discard = Make(3, false);
        // Supplies the pick directly, in place of the AI's choice, before the event is requested.
        discard->OnCardsSelected(c.Pick);
        GameActionEventPtr event = discard->GetActionEvent();
        EXPECT_EQ(event->Quantity, 1);
        EXPECT_FALSE(discard->RequireInputToCompleteAction(*event));
        ASSERT_TRUE(event->SubActionEvents.has_value());
        EXPECT_EQ(event->SubActionEvents->size(), c.SubEvents);
        discard->HandleGameActionEvent(event, [] {});
        EXPECT_EQ(world->game->DiscardedCards, c.Pick);
        // Handling the event directly does not play its sub-events: the full pick leaves 4 - 3 = 1
        // card, with no card from the look added.
        EXPECT_EQ(world->Hand().size(), 4 - c.Pick.size());
    }
}

TEST_F(DiscardFromHand, AnEmptyHandIsCompleteAndDiscardsNothing)
{
    world->Hand().clear();
    auto* discard = Make(1, false);
    // With nothing to discard the action's own part is -1, and the gained look's value is still
    // added.
    EXPECT_FLOAT_EQ(discard->GetAIValue(), -1.0f + discard->ChildActions()[0]->GetAIValue());
    GameActionEventPtr event = discard->GetActionEvent();
    EXPECT_EQ(event->Quantity, 1);
    bool called = false;
    discard->HandleGameActionEvent(event, [&] { called = true; });
    // The completion callback must run even when no card moves, and before HandleGameActionEvent
    // returns, as the flag is read right after.
    EXPECT_TRUE(called);
    EXPECT_TRUE(world->game->DiscardedCards.empty());
}

}  // namespace
