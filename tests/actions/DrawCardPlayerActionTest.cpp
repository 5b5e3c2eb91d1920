// Card draws for the owner, the opponents or everyone, fixed or by tag count, and their card definition.
#include <gtest/gtest.h>

#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/DrawCardPlayerAction.h"
#include "model/QV_CardAction.h"
#include "tests/actions/CardActionsTestUtil.h"

namespace {

// Checks how many cards a draw gives, to whom and in which order, and which kind of action a card
// definition creates. Most tests put an action from the pool into a CardGame, take its event and
// play it, then read the hands and piles. Plain covers fixed amounts, while the tag test calls the
// longer Init itself. The definition test creates actions without filing them in a world, so it
// gives them back to the pool by hand.
struct DrawCard : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::vector<std::shared_ptr<DrawCardAction>> definitions;

    void SetUp() override { RestoreLayerFactories(); }

    DrawCardPlayerAction* Plain(CardGame& in, int player, int amount, ECardTarget target)
    {
        // Takes the action straight from the pool and sets it up without a card definition; Init
        // comes first so that File receives a ready action.
        auto* draw = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
        draw->Init({player, 0, in.context.get()}, amount, target);
        return in.File(draw, player);
    }
};

TEST_F(DrawCard, ADeckTooShortIsRebuiltUnderItsLastCardWhichComesFirst)
{
    CardGame world(*data, {7});
    world.game->DiscardedCards = {1, 2, 3, 4, 5};
    auto* draw = Plain(world, 1, 2, ECardTarget::Self);
    ASSERT_TRUE(draw->CanPlayAction(true));
    GameActionEventPtr event = draw->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::DrawCard));
    EXPECT_EQ(event->Quantity, 2);
    // The logged copy is taken before Play, so the replay starts from the event as it was built.
    GameActionEventPtr logged = ThroughTheLog(*event);
    world.Play(event);
    ASSERT_EQ(world.Board(1).HandCards.size(), 2u);
    // Only the first card is fixed: 7 was the last of the old deck. The second comes from the
    // rebuilt pile, so the test checks just the count.
    EXPECT_EQ(world.Board(1).HandCards[0], 7);
    EXPECT_TRUE(world.game->DiscardedCards.empty());
    // One deck card and five discards make six; two are drawn and four remain.
    EXPECT_EQ(world.game->ActionCardsDeck.size(), 4u);

    CardGame fresh(*data, {7});
    fresh.game->DiscardedCards = {1, 2, 3, 4, 5};
    fresh.context->Reloading = true;
    Plain(fresh, 1, 2, ECardTarget::Self);
    fresh.Play(logged);
    // The replay rebuilds its deck too and must still end in the same state.
    EXPECT_EQ(fresh.Digest(), world.Digest());
}

TEST_F(DrawCard, EveryoneDrawsActingPlayerFirstThenTheGenerationOrder)
{
    CardGame world(*data, {1, 2, 3, 4, 5, 6}, {1, 2, 3});
    world.context->Order = {3, 1, 2};
    world.Play(Plain(world, 2, 1, ECardTarget::Everyone)->GetActionEvent());
    // Cards leave from the back of the deck: acting player 2 takes 6, then the order {3, 1, 2}
    // gives 5 to player 3 and 4 to player 1.
    EXPECT_EQ(world.Board(2).HandCards, std::vector<int>{6});
    EXPECT_EQ(world.Board(3).HandCards, std::vector<int>{5});
    EXPECT_EQ(world.Board(1).HandCards, std::vector<int>{4});

    // Continues on the same world with {1, 2, 3} left. Player 2 is skipped, so player 3 draws 3
    // and player 1 draws 2.
    world.Play(Plain(world, 2, 1, ECardTarget::Opponents)->GetActionEvent());
    EXPECT_EQ(world.Board(2).HandCards.size(), 1u);
    EXPECT_EQ(world.Board(3).HandCards, (std::vector<int>{5, 3}));
    EXPECT_EQ(world.Board(1).HandCards, (std::vector<int>{4, 2}));
}

TEST_F(DrawCard, TagMultipliedDrawCountsThePlayedCardOnlyWhenAsked)
{
    struct Case {
        bool IncludeThisCard;
        int TagsPerDraw;
        int Drawn;
    };
    // Five science tags on the board; card 1 carries one more.
    for (Case c : {Case{false, 2, 2}, Case{true, 2, 3}, Case{false, 0, 0}}) {
        CardGame world(*data, {1, 2, 3, 4, 5, 6, 7, 8});
        world.Board(1).TagBank->SetTagQuantity(ETagType::Science, 5);
        auto* draw = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
        draw->Init({1, 1, world.context.get()}, 1, ECardTarget::Self, ETagType::Science, c.IncludeThisCard,
                   c.TagsPerDraw, false);
        world.File(draw, 1);
        GameActionEventPtr event = draw->GetActionEvent();
        EXPECT_EQ(event->Quantity, c.Drawn);
        world.Play(event);
        EXPECT_EQ(static_cast<int>(world.Board(1).HandCards.size()), c.Drawn);
    }
    // A late amount reaches the event already built.
    CardGame world(*data, {1, 2, 3});
    auto* draw = Plain(world, 1, 1, ECardTarget::Self);
    GameActionEventPtr event = draw->GetActionEvent();
    draw->SetAmountToDraw(3);
    // Read through the pointer obtained before the change, so the action must update the event it
    // already handed out.
    EXPECT_EQ(event->Quantity, 3);
}

TEST_F(DrawCard, EmptyPilesMakeItUnplayable)
{
    CardGame world(*data, {});
    auto* draw = Plain(world, 1, 1, ECardTarget::Self);
    EXPECT_FALSE(draw->CanPlayAction(true));
    // The same action is asked again: a single discarded card is enough, even with an empty deck.
    world.game->DiscardedCards = {3};
    EXPECT_TRUE(draw->CanPlayAction(true));
    // One card for the owner is worth exactly one FreeCardValue.
    EXPECT_FLOAT_EQ(draw->GetAIValue(), world.Board(1).PlayerDynamicValues->FreeCardValue);
}

TEST_F(DrawCard, DefinitionMakesAPlainDrawOrADrawAndKeep)
{
    CardGame world(*data, {1, 2, 3});
    auto definition = std::make_shared<DrawCardAction>();
    definition->Value = 2;
    definition->Target = ECardTarget::Opponents;
    definition->ActionPriority = 4;
    PlayerAction* plain = definition->CreatePlayerAction({1, 0, world.context.get()});
    auto* draw = dynamic_cast<DrawCardPlayerAction*>(plain);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->AmountToDraw(), 2);
    EXPECT_EQ(draw->Target(), ECardTarget::Opponents);
    EXPECT_EQ(draw->ActionPriority, 4);
    EXPECT_EQ(definition->GetPlayerActionName(), "DrawCardPlayerAction");
    // No bank holds this action, so the test itself must return it to the pool.
    Orvo::PoolManager::ReleaseAbstract(plain);

    // Setting an amount to keep switches the same definition to a draw-and-select action: it draws
    // Value = 2 cards and keeps 1, free of charge.
    definition->AmountToKeep = 1;
    PlayerAction* keep = definition->CreatePlayerAction({1, 0, world.context.get()});
    auto* select = dynamic_cast<DrawAndSelectCardsPlayerAction*>(keep);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->NumCardsToDraw(), 2);
    EXPECT_EQ(select->NumCardsToKeep(), 1);
    EXPECT_TRUE(select->IsFree());
    EXPECT_TRUE(select->CanTakeCard());
    // The reported name must follow the switch, matching the type that CreatePlayerAction now
    // returns.
    EXPECT_EQ(definition->GetPlayerActionName(), "DrawAndSelectCardsPlayerAction");
    Orvo::PoolManager::ReleaseAbstract(keep);
}

}  // namespace
