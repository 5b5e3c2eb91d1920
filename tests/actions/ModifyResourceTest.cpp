// Resource and production changes created from their card definitions.
#include <gtest/gtest.h>

#include "actions/GameActionEventPlayer.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Builds resource actions from card definitions and checks what they report and what playing them
// does to a two-player game. Make turns a definition into an action filed for player 1, Play sends
// that action's event through the event player, and Resource reads or sets the stock the tests
// compare. Game, context and data are shared by the steps of a test, so later expectations build
// on what earlier plays left behind. The factories must be registered before Make, and the filed
// actions are released in TearDown while the game still exists.
struct ModifyResource : ::testing::Test {
    // Declared before the game, so it is constructed first and destroyed last and is in place for
    // the game's whole life.
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};
    // Keeps a share of each definition Make creates, so a definition outlives its action, which
    // TearDown releases before the members are destroyed.
    std::vector<std::shared_ptr<ModifyResourceQuantityAction>> definitions;

    void SetUp() override { ModifyResourceQuantityPlayerAction::RegisterFactories(); }
    void TearDown() override
    {
        // Make files into player 1's bank only, but both banks are emptied so that a test may file
        // for player 2 as well.
        for (int player : {1, 2})
            static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(player)->PlayerActionBank).ReleaseAllActions();
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *game.GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
    // A filed action made by the definition's factory, as a card play makes it.
    ModifyResourceQuantityPlayerAction* Make(EResourceType type, int value, bool production = false, int card = 0,
                                             std::function<void(ModifyResourceQuantityAction&)> adjust = nullptr)
    {
        auto definition = std::make_shared<ModifyResourceQuantityAction>();
        definition->Parameters = ResourceActionParameters(type, value, production);
        // The adjustment runs before the action is created, so the factory already sees the
        // changed flags.
        if (adjust) adjust(*definition);
        definitions.push_back(definition);
        // The owner is player 1 in every case; card is the source card, with 0 when a test needs
        // none.
        PlayerAction* action = definition->CreatePlayerAction({1, card, &context});
        auto* typed = dynamic_cast<ModifyResourceQuantityPlayerAction*>(action);
        EXPECT_NE(typed, nullptr);
        // Filing hands the action to the bank, which is how TearDown's release reaches it.
        static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(1)->PlayerActionBank)
            .AddAction(typed, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return typed;
    }
    // The completion callback is empty because the tests check results right after the call.
    // GetActionEvent answers the same event each time, so a test can edit it before Play and read
    // it afterwards.
    void Play(PlayerAction* action)
    {
        GameActionEventPlayer player(&context, &game);
        player.PlayAll(action->GetActionEvent(), [] {});
    }
};

TEST_F(ModifyResource, GainsAndLossesOfStockAndProduction)
{
    // Exactly the 5 the loss needs: a cost equal to the stock can still be paid.
    Resource(1, EResourceType::MegaCredit).SetQuantity(5);
    auto* loss = Make(EResourceType::MegaCredit, -5);
    EXPECT_TRUE(loss->CanPlayAction(true));
    // Keys pair the resource type with a production flag, and a cost keeps its negative sign.
    EXPECT_EQ(loss->GetResourcesCost(), (ResourceMap{{{EResourceType::MegaCredit, false}, -5}}));
    auto* gain = Make(EResourceType::Plant, 2, true);
    EXPECT_EQ(gain->GetResourcesCost(), ResourceMap{});
    EXPECT_EQ(gain->GetResourcesIncome(true), (ResourceMap{{{EResourceType::Plant, true}, 2}}));
    int raised = 0;
    // Losses are raised here too, with a negative amount: -5 money and +2 plant production add up
    // to -3. A call for another player would add 100 and spoil the sum.
    auto token = context.Events().OnIncreaseResourceAction.Subscribe(
        [&](int player, EResourceType, bool, int amount) { raised += player == 1 ? amount : 100; });
    Play(loss);
    Play(gain);
    // The lambda refers to a local variable, so it is unsubscribed before the test ends and before
    // the plays that follow.
    context.Events().OnIncreaseResourceAction.Unsubscribe(token);
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 0);
    EXPECT_EQ(Resource(1, EResourceType::Plant).ProductionQuantity, 2);
    EXPECT_EQ(raised, -3);
    // The stock is now 0, so the same loss of 5 that was playable before is refused.
    EXPECT_FALSE(loss->CanPlayAction(true));

    // Production can be lost down to its minimum; with lose-as-much-as-possible only that far.
    auto& money = Resource(1, EResourceType::MegaCredit);
    // One step above the minimum: a loss of 2 does not fit, while the greedy one takes the single
    // step there is.
    money.SetProductionQuantityValue(money.MinimumProduction + 1, false);
    EXPECT_FALSE(Make(EResourceType::MegaCredit, -2, true)->CanPlayAction(true));
    auto* greedy =
        Make(EResourceType::MegaCredit, -2, true, 0, [](auto& d) { d.Parameters.LoseAsMuchAsPossible = true; });
    EXPECT_TRUE(greedy->CanPlayAction(true));
    Play(greedy);
    EXPECT_EQ(money.ProductionQuantity, money.MinimumProduction);
}

TEST_F(ModifyResource, RulesExceptions)
{
    // The exception flag alone is not enough; the rule also looks at the board, first at the
    // corporation and later at the used cards.
    auto& board = *game.GetPlayerBoardData(1);
    board.Corporation = ECorporationType::Zivizoza;
    auto zivizoza = [](auto& d) { d.Parameters.RulesException = ERulesException::Zivizoza; };
    // The gain of 2 is doubled, so the heat goes from 0 to 4.
    Play(Make(EResourceType::Heat, 2, false, 0, zivizoza));
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 4);
    // The same exception on a loss leaves the stock as it was: 4 before and 4 after.
    Play(Make(EResourceType::Heat, -2, false, 0, zivizoza));
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 4);

    auto viral = [](auto& d) { d.Parameters.RulesException = ERulesException::ViralEnhancers; };
    // The card has not been used yet, so the plant gain stays at 1.
    Play(Make(EResourceType::Plant, 1, false, 0, viral));
    EXPECT_EQ(Resource(1, EResourceType::Plant).Quantity(), 1);
    board.UsedCards.push_back(QV_PlayerBoardData::VIRALENHANCERS_CARDID);
    // With the card used, the plant gain of 1 counts as 2 and the stock goes from 1 to 3. The heat
    // gain is not doubled: 4 becomes 5.
    Play(Make(EResourceType::Plant, 1, false, 0, viral));
    Play(Make(EResourceType::Heat, 1, false, 0, viral));
    EXPECT_EQ(Resource(1, EResourceType::Plant).Quantity(), 3);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 5);
}

TEST_F(ModifyResource, HeatPaysMoneyAndTheRecordedPaymentStaysAsRecorded)
{
    auto& board = *game.GetPlayerBoardData(1);
    board.PassiveValues->CanPayWithHeat = true;
    board.PassiveValues->ConversionDiscounts[EResourceType::Heat] = 1;
    Resource(1, EResourceType::MegaCredit).SetQuantity(1);
    Resource(1, EResourceType::Heat).SetQuantity(3);
    auto* loss = Make(EResourceType::MegaCredit, -3);
    const int heatRate = board.GetPlayerResourceToMegaCreditRate(EResourceType::Heat, *data);
    // The cover of 3 money rests on each heat being worth at least 1, so the test stops here if
    // the rate is lower.
    ASSERT_GE(heatRate, 1);
    EXPECT_TRUE(loss->CanPlayAction(true));  // 1 money and the worth of 3 heat cover 3
    GameActionEventPtr event = loss->GetActionEvent();
    // The payment must be on the event before Play, since it is read while the event is played.
    // The fields are type, production flag and amount.
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Heat), false, 3}};
    Play(loss);
    // The discount lowers the heat taken (3 - 1); the event still says 3, so a replay pays the same.
    EXPECT_EQ((*event->ResourcesToSpend)[0].Quantity, 3);
    // 3 in stock less the 2 taken leaves 1.
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 1);
}

TEST_F(ModifyResource, ARefusedPaymentIsNotCountedAsPaid)
{
    auto& board = *game.GetPlayerBoardData(1);
    board.PassiveValues->CanPayWithHeat = true;
    // Enough money for the whole loss, so the refused heat shows clearly: all 4 money go and the 1
    // heat stays. Had the claim counted as paid, money would be left over.
    Resource(1, EResourceType::MegaCredit).SetQuantity(4);
    Resource(1, EResourceType::Heat).SetQuantity(1);
    auto* loss = Make(EResourceType::MegaCredit, -4);
    GameActionEventPtr event = loss->GetActionEvent();
    // A log that claims 4 heat the player does not have: the bank refuses, the money is still due.
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Heat), false, 4}};
    Play(loss);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 1);
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 0);
}

TEST_F(ModifyResource, CardResources)
{
    auto& board = *game.GetPlayerBoardData(1);
    board.AddResourceToCard(5, EResourceType::Animal, 1);
    // The source card is 5, so the gain lands on that card: 1 + 2 = 3.
    auto* onCard = Make(EResourceType::Animal, 2, false, 5);
    Play(onCard);
    EXPECT_EQ(board.CountResourceOnCard(5, EResourceType::Animal), 3);
    // Only 3 animals are there, so a loss of 4 is refused; the greedy one takes the 3 and ends at
    // 0.
    auto* tooMany = Make(EResourceType::Animal, -4, false, 5);
    EXPECT_FALSE(tooMany->CanPlayAction(true));
    auto* greedy = Make(EResourceType::Animal, -4, false, 5, [](auto& d) { d.Parameters.LoseAsMuchAsPossible = true; });
    EXPECT_TRUE(greedy->CanPlayAction(true));
    Play(greedy);
    EXPECT_EQ(board.CountResourceOnCard(5, EResourceType::Animal), 0);

    // Any of the player's cards: the only card holding the resource is taken and the event names it.
    board.AddResourceToCard(5, EResourceType::Animal, 2);
    // The source is card 1, which holds no animals, so the animal has to come from card 5.
    auto* any = Make(EResourceType::Animal, -1, false, 1,
                     [](auto& d) { d.Parameters.CardResourceTarget = ECardResourceTarget::AnyOfYourCard; });
    // With one card to take from there is nothing to choose, so no input is asked for.
    EXPECT_FALSE(any->RequireInputToCompleteAction(*any->GetActionEvent()));
    Play(any);
    EXPECT_EQ(board.CountResourceOnCard(5, EResourceType::Animal), 1);
    EXPECT_EQ(any->GetActionEvent()->Cards, (std::vector<std::int32_t>{5}));
}

TEST_F(ModifyResource, TagConditionReplacesTheQuantity)
{
    auto* action = Make(EResourceType::Plant, 1, false, 0, [](auto& d) {
        // From 1 Science tag on, the quantity becomes 4 in place of 1; it is not added to give 5.
        d.ConditionalQuantityChange = {EConditionType::TagAmount, 1, ETagType::Science, 4};
    });
    EXPECT_EQ(action->Quantity(), 1);
    game.GetPlayerBoardData(1)->TagBank->SetTagQuantity(ETagType::Science, 1);
    // The same action answers differently once the tag is there, so the condition is looked up on
    // each call.
    EXPECT_EQ(action->Quantity(), 4);
}

TEST_F(ModifyResource, MultipliersScaleTheQuantity)
{
    auto& board = *game.GetPlayerBoardData(1);
    board.AddResourceToCard(5, EResourceType::Animal, 7);
    // 7 animals on this card, 2 per multiplier: 3 steps.
    auto* onCard = Make(EResourceType::MegaCredit, 2, false, 5, [](auto& d) {
        d.Parameters.MultiplierParameter = MultiplierParameter();
        d.Parameters.MultiplierParameter->m_SourceType = EMultiplierSourceType::ResourceOnCard;
        d.Parameters.MultiplierParameter->m_TargetResource = EResourceType::Animal;
        d.Parameters.MultiplierParameter->m_QuantityPerMultiplier = 2;
    });
    // 7 / 2 rounds down to 3 steps, and each step is worth the action's value of 2, which makes 6.
    EXPECT_EQ(onCard->Quantity(), 6);
    Play(onCard);
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), 6);

    // Tags of everyone, capped; a second divisor ignores the cap.
    board.TagBank->SetTagQuantity(ETagType::Science, 3);
    game.GetPlayerBoardData(2)->TagBank->SetTagQuantity(ETagType::Science, 2);
    MultiplierParameter tags;
    tags.m_SourceType = EMultiplierSourceType::Tag;
    tags.m_TargetTag = ETagType::Science;
    tags.m_MultiplierTarget = ECardTarget::Everyone;
    // 3 tags of player 1 and 2 of player 2 make 5.
    EXPECT_EQ(PlayerActionQuantityCalculator::GetMultiplier(tags, 1, context, 0), 5);
    tags.m_MaxMultiplier = 4;
    EXPECT_EQ(PlayerActionQuantityCalculator::GetMultiplier(tags, 1, context, 0), 4);
    // 5 tags in sets of 2 give 2, with the odd one dropped.
    tags.m_RequiredTagCountForEffect = 2;
    EXPECT_EQ(PlayerActionQuantityCalculator::GetMultiplier(tags, 1, context, 0), 2);

    // Faults answer neutral values.
    MultiplierParameter fixed;
    fixed.m_SourceType = EMultiplierSourceType::SimpleFixedMultiplier;
    fixed.m_QuantityPerMultiplier = 0;
    EXPECT_EQ(PlayerActionQuantityCalculator::GetMultiplier(fixed, 1, context, 0), 0);
    // A zero divisor gives 0 rather than a division by zero.
    tags.m_QuantityPerMultiplier = 0;
    EXPECT_EQ(PlayerActionQuantityCalculator::GetMultiplier(tags, 1, context, 0), 0);
    MultiplierParameter resource(1, ECardTarget::Self, EResourceType::Plant, 0);
    Resource(1, EResourceType::Plant).SetQuantity(4);
    EXPECT_EQ(PlayerActionQuantityCalculator::GetMultiplier(resource, 1, context, 0), 4);
}

}  // namespace
