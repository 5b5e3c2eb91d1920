// Drawing the top project cards and keeping some of them, played through the event player.
#include <gtest/gtest.h>

#include <mutex>

#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "engine/core/Debug.h"
#include "model/QV_CardAction.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Runs draws from a known deck through the event player and checks where each card and each credit
// ends up. A test builds a DrawGame, has Make file an action with the wanted draw, keep, price and
// take settings, then plays the action's event, sometimes after overwriting the recorded cards to
// imitate a record that no longer fits the deck. Play changes both the game and the event, so
// tests read results from both. Card data is shared by the worlds of a test, while decks, hands
// and resources belong to each world.
struct DrawGame {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TestGameContext> context;
    DrawGame(QV_GameDataSet& data, std::vector<int> deck)
    {
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<TestGameContext>(game.get(), &data, true);
        game->ActionCardsDeck = std::move(deck);
        game->DiscardedCards.clear();
    }
    ~DrawGame()
    {
        // The boards must still exist here: the filed actions are released before the game member
        // is destroyed.
        for (int player : settings.Players)
            static_cast<PlayerActionBank&>(*game->GetPlayerBoardData(player)->PlayerActionBank).ReleaseAllActions();
    }
    QV_PlayerBoardData& Board(int player) { return *game->GetPlayerBoardData(player); }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        // Returns a reference into the player's bank, so SetQuantity on the result changes the
        // game itself.
        return *Board(player).ResourceBank->GetResourceByType(type);
    }
    // How many times the card sits in the deck, the discard pile and every hand.
    int Copies(int card)
    {
        // A result of 1 means the card was neither lost nor duplicated; tests use it to check that
        // a draw only moves cards between piles and hands.
        int count = static_cast<int>(std::count(game->ActionCardsDeck.begin(), game->ActionCardsDeck.end(), card) +
                                     std::count(game->DiscardedCards.begin(), game->DiscardedCards.end(), card));
        for (int player : settings.Players) {
            const auto& hand = Board(player).HandCards;
            count += static_cast<int>(std::count(hand.begin(), hand.end(), card));
        }
        return count;
    }
};

struct DrawAndSelect : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<DrawGame> world = std::make_unique<DrawGame>(*data, std::vector<int>{1, 2, 3, 4, 5, 6});
    std::vector<std::shared_ptr<LookAtCardAction>> definitions;

    void SetUp() override
    {
        DrawAndSelectCardsPlayerAction::RegisterFactories();
        // Fixes the price that the money checks rely on: two bought cards cost 6, one costs 3.
        data->CardPurchaseCost = 3;
    }
    // Releases the world and its actions before the definitions, which would otherwise be
    // destroyed first as the last declared member.
    void TearDown() override { world.reset(); }

    // Player 2 is an AI seat.
    DrawAndSelectCardsPlayerAction* Make(DrawGame& in, int draw, int keep, bool free, bool take, int player = 2)
    {
        auto definition = std::make_shared<LookAtCardAction>();
        definition->Value = draw;
        definition->MaxPurchaseQuantity = keep;
        definition->IsFree = free;
        definition->CanTakeCard = take;
        definitions.push_back(definition);
        auto* action = dynamic_cast<DrawAndSelectCardsPlayerAction*>(
            definition->CreatePlayerAction({player, 7, in.context.get()}));
        EXPECT_NE(action, nullptr);
        // The action goes into the bank of the player it was made for, and DrawGame's destructor
        // releases it from there.
        static_cast<PlayerActionBank&>(*in.game->GetPlayerBoardData(player)->PlayerActionBank)
            .AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    DrawAndSelectCardsPlayerAction* Make(int draw, int keep, bool free, bool take, int player = 2)
    {
        return Make(*world, draw, keep, free, take, player);
    }
    static void Play(DrawGame& in, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(in.context.get(), in.game.get());
        player.PlayAll(event, [] {});
    }
};

TEST_F(DrawAndSelect, AnAIBuysTwoCardsAndTheRecordReplaysToTheSameState)
{
    world->Resource(2, EResourceType::MegaCredit).SetQuantity(10);
    auto* draw = Make(4, 2, false, true);
    EXPECT_TRUE(draw->CanPlayAction(true));
    GameActionEventPtr event = draw->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::DrawAndSelectCards));
    EXPECT_TRUE(draw->RequireInputToCompleteAction(*event));
    // A paid draw carries a spending list from the start, before any card has been chosen.
    ASSERT_TRUE(event->ResourcesToSpend.has_value());
    EXPECT_FLOAT_EQ(draw->GetAICost(), draw->PlayerDynamicValues()->CardMinimumValue * 2);
    Play(*world, event);

    // The top of the deck is its back: 6, 5, 4, 3.
    EXPECT_EQ(event->Cards, (std::vector<int>{6, 5, 4, 3}));
    // Which two cards the AI keeps is left open; the test fixes their number and later compares
    // the hand with the event's own choice.
    ASSERT_EQ(event->ChosenCards->size(), 2u);
    ASSERT_EQ(event->ResourcesToSpend->size(), 1u);
    // Spending is recorded as a negative quantity: 2 cards at 3 each give -6, taking the 10
    // credits down to 4.
    EXPECT_EQ((*event->ResourcesToSpend)[0].Quantity, -6);
    EXPECT_EQ(world->Resource(2, EResourceType::MegaCredit).Quantity(), 4);
    EXPECT_EQ(world->Board(2).HandCards, *event->ChosenCards);
    EXPECT_EQ(world->game->DiscardedCards.size(), 2u);
    EXPECT_EQ(world->game->ActionCardsDeck, (std::vector<int>{1, 2}));
    for (int card = 1; card <= 6; ++card) EXPECT_EQ(world->Copies(card), 1) << card;

    DrawGame fresh(*data, {1, 2, 3, 4, 5, 6});
    fresh.context->Reloading = true;
    // The replay must start from the same 10 credits, or the recorded -6 would lead to a different
    // balance and digest.
    fresh.Resource(2, EResourceType::MegaCredit).SetQuantity(10);
    Make(fresh, 4, 2, false, true);
    Play(fresh, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world->game));
    EXPECT_EQ(fresh.Board(2).HandCards, world->Board(2).HandCards);
    EXPECT_EQ(fresh.game->DiscardedCards, world->game->DiscardedCards);
}

TEST_F(DrawAndSelect, FreeOrViewOnlyDrawsKeepOrDiscardEverything)
{
    struct Case {
        bool Take;
        size_t Kept;
    };
    // Four cards are drawn in both cases. With taking allowed one is kept and three are discarded;
    // without it all four are discarded.
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        world = std::make_unique<DrawGame>(*data, std::vector<int>{1, 2, 3, 4, 5, 6});
        auto* draw = Make(4, 1, true, c.Take);
        EXPECT_TRUE(draw->CanPlayAction(true));
        GameActionEventPtr event = draw->GetActionEvent();
        // A free draw may leave the spending list unset or empty, and both count as no payment.
        EXPECT_TRUE(event->ResourcesToSpend.value_or(std::vector<ResourceInformation>{}).empty());
        Play(*world, event);
        EXPECT_EQ(event->ChosenCards.value_or(std::vector<int>{}).size(), c.Kept);
        EXPECT_EQ(world->Board(2).HandCards.size(), c.Kept);
        EXPECT_EQ(world->game->DiscardedCards.size(), 4 - c.Kept);
        EXPECT_EQ(world->Resource(2, EResourceType::MegaCredit).Quantity(), 0);
    }
}

TEST_F(DrawAndSelect, PlayabilityNeedsEnoughCardsAndAnAIsMoney)
{
    world = std::make_unique<DrawGame>(*data, std::vector<int>{1, 2});
    // The discard pile counts towards the supply: two cards in the deck and one here make three,
    // so a draw of four is refused and a draw of three is allowed.
    world->game->DiscardedCards = {3};
    auto* tooMany = Make(4, 1, true, true);
    EXPECT_FALSE(tooMany->CanPlayAction(true));
    EXPECT_FLOAT_EQ(tooMany->GetAIValue(), 0.0f);
    EXPECT_TRUE(Make(3, 1, true, true)->CanPlayAction(true));

    // An AI needs one card's price; a human is not checked for money here.
    world->Resource(2, EResourceType::MegaCredit).SetQuantity(2);
    // The limit is inclusive: 2 credits fall short of the price of 3, and exactly 3 are enough.
    EXPECT_FALSE(Make(2, 1, false, true)->CanPlayAction(true));
    world->Resource(2, EResourceType::MegaCredit).SetQuantity(3);
    EXPECT_TRUE(Make(2, 1, false, true)->CanPlayAction(true));
    world->context->HumanIsAI = false;
    // Player 1 is given no money in this test, yet may play once HumanIsAI is off.
    EXPECT_TRUE(Make(2, 1, false, true, 1)->CanPlayAction(true));
}

TEST_F(DrawAndSelect, ARefusedPurchaseGivesBackWhatItTookAndDiscardsEverything)
{
    // Two cards cost 6, so 4 credits cannot cover the choice forced onto the event below.
    world->Resource(2, EResourceType::MegaCredit).SetQuantity(4);
    world->Resource(2, EResourceType::Steel).SetQuantity(2);
    auto* draw = Make(3, 2, false, true);
    EXPECT_TRUE(draw->CanPlayAction(true));
    GameActionEventPtr event = draw->GetActionEvent();
    event->Cards = std::vector<int>{6, 5, 4};
    event->ChosenCards = std::vector<int>{6, 5};
    // Steel is applied first, then the money (-6 of 4) is refused.
    event->ResourcesToSpend->push_back(ResourceInformation(static_cast<int>(EResourceType::Steel), false, -1));
    Play(*world, event);
    // The steel went from 2 to 1 before the money was refused, so reading 2 again shows the first
    // payment was undone and not just skipped.
    EXPECT_EQ(world->Resource(2, EResourceType::Steel).Quantity(), 2);
    EXPECT_EQ(world->Resource(2, EResourceType::MegaCredit).Quantity(), 4);
    // The refusal is written back to the event, so the record no longer claims any kept card.
    EXPECT_TRUE(event->ChosenCards.value_or(std::vector<int>{}).empty());
    EXPECT_TRUE(world->Board(2).HandCards.empty());
    // The drawn cards do not return to the deck; all three go to the discard pile in the order
    // they were drawn.
    EXPECT_EQ(world->game->DiscardedCards, (std::vector<int>{6, 5, 4}));
}

TEST_F(DrawAndSelect, ACorrectedDrawKeepsTheDrawnCardAndDuplicatesNone)
{
    auto* draw = Make(2, 1, true, true);
    EXPECT_TRUE(draw->CanPlayAction(true));
    GameActionEventPtr event = draw->GetActionEvent();
    event->Cards = std::vector<int>{6, 5};
    event->ChosenCards = std::vector<int>{5};
    // The deck moved on since the record: 5 went to the discard pile, so 4 comes up in its place.
    world->game->ActionCardsDeck = {1, 2, 3, 4, 6};
    // The recorded card 5 lies here, which explains why the deck yields 6 and 4 where the event
    // says 6 and 5.
    world->game->DiscardedCards = {5};
    Play(*world, event);
    EXPECT_EQ(event->Cards, (std::vector<int>{6, 4}));
    // The replacement must reach the choice as well as the draw. If 5 stayed chosen, it would be
    // in the hand and the discard pile at once.
    EXPECT_EQ(event->ChosenCards, (std::vector<int>{4}));
    EXPECT_EQ(world->Board(2).HandCards, (std::vector<int>{4}));
    for (int card = 1; card <= 6; ++card) EXPECT_EQ(world->Copies(card), 1) << card;
}

TEST_F(DrawAndSelect, AnUnexplainedMismatchIsLoggedAndTheRecordKept)
{
    std::mutex lock;
    std::vector<std::string> lines;
    auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            // The lock guards the list in case messages arrive from another thread.
            std::lock_guard<std::mutex> guard(lock);
            lines.push_back(text);
        });
    auto* draw = Make(1, 1, true, true);
    EXPECT_TRUE(draw->CanPlayAction(true));
    GameActionEventPtr event = draw->GetActionEvent();
    // 2 already sits in a hand: neither pile explains the difference.
    world->Board(1).HandCards = {2};
    // The top card is now 6 while the event expects 2, and 2 is in neither the deck nor the
    // discard pile.
    world->game->ActionCardsDeck = {1, 3, 4, 5, 6};
    event->Cards = std::vector<int>{2};
    event->ChosenCards = std::vector<int>{2};
    Play(*world, event);
    // Unsubscribing comes before the list is read without the lock, and before the locals captured
    // by reference go out of scope.
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    // With no pile to explain the difference, the event keeps its recorded card and is not
    // rewritten to 6.
    EXPECT_EQ(event->Cards, (std::vector<int>{2}));
    bool logged = false;
    // Both fragments must appear in the same message; other log lines are allowed around it.
    for (const std::string& line : lines)
        logged =
            logged || (line.find("Card mismatch in Draw and Select:\n- Drawn Card: 6\n- Expected Card: 2\n") !=
                           std::string::npos &&
                       line.find("- Deck contains expected card: False\n- Discard contains expected card: False") !=
                           std::string::npos);
    EXPECT_TRUE(logged);
}

TEST(DrawAndSelectParts, DiscardedCardsRemoveEachKeptCardOnce)
{
    // Removal goes by copies, not by value: keeping one 2 and the 3 out of {1, 2, 2, 3} leaves {1,
    // 2}, where dropping every match would leave only {1}.
    EXPECT_EQ(DrawAndSelectCardsPlayerAction::GetDiscardedCards({1, 2, 2, 3}, {2, 3}), (std::vector<int>{1, 2}));
    EXPECT_EQ(DrawAndSelectCardsPlayerAction::GetDiscardedCards({1, 2}, {}), (std::vector<int>{1, 2}));
}

}  // namespace
