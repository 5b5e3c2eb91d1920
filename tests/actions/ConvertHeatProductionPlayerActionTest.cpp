// Heat production turned into another production, chosen or by the AI, through the event player.
#include <gtest/gtest.h>

#include "actions/ConvertHeatProductionPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// The same arrangement as for the other conversions, with the context declared after the game it
// points to and the actions released in TearDown before either is destroyed.
struct ConvertHeatProduction : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};

    // Sets the amount of heat that makes one temperature step. The AI's choices below all follow
    // from this 8.
    void SetUp() override { data->ConversionDataSet.HeatConversionQuantity = 8; }
    void TearDown() override
    {
        for (int player : {1, 2})
            static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(player)->PlayerActionBank).ReleaseAllActions();
    }
    // Takes the action straight from the pool and names the received resource in Init, so no
    // definition or factory is involved. Filing it in player 1's bank lets events find it and lets
    // the bank release it later.
    static ConvertHeatProductionPlayerAction* Make(QV_GameData& in, IActionContext& with, EResourceType received)
    {
        auto* action = Orvo::PoolManager::Acquire<ConvertHeatProductionPlayerAction>();
        action->Init({1, 5, &with}, received);
        static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(1)->PlayerActionBank)
            .AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    static QV_PlayerProductionResourceData& Resource(QV_GameData& in, EResourceType type)
    {
        return *in.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(type);
    }
    static void Play(IActionContext& with, QV_GameData& in, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(&with, &in);
        player.PlayAll(event, [] {});
    }
};

// The AI converts only what lies above one step of 8: from 10 heat production it moves 2, leaving
// 8 and gaining 2 energy production. The played event is then repeated in a second game.
TEST_F(ConvertHeatProduction, TheAIKeepsOneTemperatureStepOfHeatAndTheReplayMatches)
{
    Resource(game, EResourceType::Heat).SetProductionQuantityValue(10, false);
    auto* conversion = Make(game, context, EResourceType::Energy);
    ASSERT_EQ(conversion->ChildActions().size(), 2u);
    // The decrease comes first among the two children, so the heat production is lowered before
    // the other one is raised.
    EXPECT_EQ(conversion->ChildActions()[0], conversion->DecreaseResourceAction());
    EXPECT_TRUE(conversion->CanPlayAction(true));
    GameActionEventPtr event = conversion->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::ConvertAnyHeatProduction));
    EXPECT_TRUE(conversion->RequireInputToCompleteAction(*event));
    Play(context, game, event);
    EXPECT_EQ(event->ResourceInfo->Quantity, 2);
    EXPECT_EQ(Resource(game, EResourceType::Heat).ProductionQuantity, 8);
    EXPECT_EQ(Resource(game, EResourceType::Energy).ProductionQuantity, 2);

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    Resource(fresh, EResourceType::Heat).SetProductionQuantityValue(10, false);
    Make(fresh, freshContext, EResourceType::Energy);
    // The event was filled in by the first play, so its copy carries the amount of 2 and the
    // replay does not evaluate the AI again.
    Play(freshContext, fresh, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    // This local game is outside TearDown's reach, so its actions are released while it still
    // exists.
    static_cast<PlayerActionBank&>(*fresh.GetPlayerBoardData(1)->PlayerActionBank).ReleaseAllActions();
}

TEST_F(ConvertHeatProduction, ChosenAmountsAndTheAIsRefusals)
{
    auto& heat = Resource(game, EResourceType::Heat);
    // Without heat production there is nothing to convert, whatever the target is.
    heat.SetProductionQuantityValue(0, false);
    auto* conversion = Make(game, context, EResourceType::MegaCredit);
    EXPECT_FALSE(conversion->CanPlayAction(true));

    // Three is enough for the conversion to be playable, though the AI would not use it: what a
    // player may do and what the AI wants are answered separately.
    heat.SetProductionQuantityValue(3, false);
    EXPECT_TRUE(conversion->CanPlayAction(true));
    // Not above one temperature step of heat: the AI chooses no amount (its value is clamped at 0).
    EXPECT_EQ(conversion->GetAIValue(), 0.0f);
    EXPECT_EQ(conversion->GetActionEvent()->ResourceInfo->Quantity, 0);
    // Clears the AI's amount of 0, so the choice made below is the one that goes into the event.
    conversion->ResetAllCachedValues(true);
    // Read beforehand so that the check measures the gain of 2 and does not assume that money
    // production starts at 0.
    const int money = Resource(game, EResourceType::MegaCredit).ProductionQuantity;
    conversion->OnConversionChosen(2);
    Play(context, game, conversion->GetActionEvent());
    EXPECT_EQ(heat.ProductionQuantity, 1);
    EXPECT_EQ(Resource(game, EResourceType::MegaCredit).ProductionQuantity, money + 2);

    // With the temperature at its maximum the AI has no use for heat either way.
    heat.SetProductionQuantityValue(12, false);
    // At the maximum temperature heat has no further use here, and the AI offers no amount even
    // though 12 is above the step of 8.
    game.TemperatureLevel->Value = game.TemperatureLevel->MaxValue;
    auto* late = Make(game, context, EResourceType::Energy);
    EXPECT_EQ(late->GetAIValue(), 0.0f);
    EXPECT_EQ(late->GetActionEvent()->ResourceInfo->Quantity, 0);
    // Below the maximum the usual rule applies again: 12 - 8 = 4. The cached result has to be
    // reset first, or the earlier 0 would be returned.
    game.TemperatureLevel->Value = game.TemperatureLevel->MaxValue - 2;
    late->ResetAllCachedValues(true);
    // The AI's amount is worked out during this evaluation, so it runs before the event is
    // requested.
    late->GetAIValue();
    EXPECT_EQ(late->GetActionEvent()->ResourceInfo->Quantity, 4);
}

TEST_F(ConvertHeatProduction, ABoardWithoutResourceRecordsHasNoProductionToConvert)
{
    auto* conversion = Make(game, context, EResourceType::Energy);
    auto* board = game.GetPlayerBoardData(1);
    auto bank = std::move(board->ResourceBank);  // given back before the board goes, which still listens to it
    EXPECT_FALSE(conversion->CanPlayAction(true));
    EXPECT_EQ(conversion->GetAIValue(), 0.0f);
    // The board gets its bank back before TearDown, since it still listens to the bank and must
    // not outlive it.
    board->ResourceBank = std::move(bank);
}

}  // namespace
