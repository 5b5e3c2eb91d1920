// Funding awards: running and forced prices, the AI threshold, heat payment, AI standings and replay.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "actions/AwardPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Reports every seat as Easy; used to rebuild the live state in the test of the funder's weights.
struct EasySettings : TestSettings {
    EAILevel GetPlayerAILevel(int) const override { return EAILevel::Easy; }
};

// The member order matters: the banks factory is in place before the game is built, and the
// context comes last because it takes the game and the data set by address. Destruction runs the
// other way round.
struct AwardFunding : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};

    void SetUp() override
    {
        // Seat 1 becomes a human and seat 2 stays an AI. Both start with 50 credits, which the
        // amounts expected in the tests build on.
        context.HumanIsAI = false;
        Money(1).SetQuantityValue(50, false);
        Money(2).SetQuantityValue(50, false);
        Bank(game, 1).CloseBuiltInActions();
        Bank(game, 2).CloseBuiltInActions();
    }
    void TearDown() override
    {
        // Done while the game and the context still exist, since the filed actions point to the
        // context.
        Bank(game, 1).ReleaseAllActions();
        Bank(game, 2).ReleaseAllActions();
    }
    static PlayerActionBank& Bank(QV_GameData& in, int player)
    {
        // The cast holds because ScopedActionBanks made the factory create PlayerActionBank
        // objects; with another factory it would be undefined.
        return static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(player)->PlayerActionBank);
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type, QV_GameData* in = nullptr)
    {
        return *(in ? in : &game)->GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
    QV_PlayerProductionResourceData& Money(int player) { return Resource(player, EResourceType::MegaCredit); }
    // Filed in the owner's bank of the context's game, where recorded events find it.
    AwardPlayerAction* Make(int player, EAwardType award, int forced = -1, TestGameContext* ctx = nullptr)
    {
        // One context supplies both the action's Init and the game whose bank receives it, so the
        // two cannot be mixed up. A forced price of -1 leaves the running price in force; the
        // tests pass 3 and 7 to replace it.
        TestGameContext& in = ctx ? *ctx : context;
        auto* action = Orvo::PoolManager::Acquire<AwardPlayerAction>();
        action->Init({player, 0, &in}, award, forced);
        Bank(*in.Data, player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    void Fund(AwardPlayerAction& action)
    {
        GameActionEventPlayer player(&context, &game);
        // Plays the event as a recorded one would be, through the event player, with nothing to do
        // at the end.
        player.PlayAll(action.GetActionEvent(), [] {});
    }
};

TEST_F(AwardFunding, PriceRunsWithFundingsOfAnyPlayerUntilNoneLeft)
{
    // All four actions exist before the first funding, so the later checks show that the price
    // follows the game and is not fixed when the action is made. The prices are 8, 14 and 20: seat
    // 1 goes from 50 to 42 and then 22, seat 2 from 50 to 36.
    auto* banker = Make(1, EAwardType::Banker);
    auto* miner = Make(2, EAwardType::Miner);
    auto* scientist = Make(1, EAwardType::Scientist);
    auto* thermalist = Make(1, EAwardType::Thermalist);
    EXPECT_EQ(banker->GetAwardCost(), 8);
    std::vector<std::pair<EAwardType, int>> heard;
    auto token = context.Events().OnAwardPurchased.Subscribe([&](EAwardType a, int p) { heard.emplace_back(a, p); });

    ASSERT_TRUE(banker->CanPlayAction(true));
    GameActionEventPtr event = banker->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::Award));
    ASSERT_TRUE(event->Achievement.has_value());
    EXPECT_EQ(event->Achievement->AchievementCategory, 1);
    EXPECT_EQ(event->Achievement->AchievementType, static_cast<int>(EAwardType::Banker));
    Fund(*banker);
    EXPECT_EQ(Money(1).Quantity(), 42);
    EXPECT_TRUE(game.AwardsData->IsAchievementPurchased(EAwardType::Banker));
    EXPECT_FALSE(banker->CanPlayAction(true));  // already funded

    EXPECT_EQ(miner->GetAwardCost(), 14);  // the second price, whoever funded the first
    // For this funding seat 2 counts as the human and seat 1 as an AI, so the value is put back
    // before seat 1 plays again.
    context.LocalPlayer = 2;
    Fund(*miner);
    EXPECT_EQ(Money(2).Quantity(), 36);
    context.LocalPlayer = 1;
    EXPECT_EQ(scientist->GetAwardCost(), 20);
    Fund(*scientist);
    EXPECT_EQ(Money(1).Quantity(), 22);
    EXPECT_FALSE(thermalist->CanPlayAction(true));  // all three prices used
    // With no price left the cost reads 0, which does not mean free: the line before shows that
    // the award cannot be played.
    EXPECT_EQ(thermalist->GetAwardCost(), 0);

    // The handler writes to a local vector while the context belongs to the fixture, so it has to
    // be removed before the test ends.
    context.Events().OnAwardPurchased.Unsubscribe(token);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], std::make_pair(EAwardType::Miner, 2));
}

TEST_F(AwardFunding, AIThresholdIsTheOwnersAndAForcedPriceLiftsIt)
{
    // The device's player is a human; the AI seat 2 is held back by its own threshold.
    game.GetPlayerBoardData(2)->PlayerDynamicValues->AwardMinimumGlobalParametersRequirement = 0.5f;
    // Both seats get the same threshold, so only being an AI can explain why seat 2 is refused and
    // seat 1 is not.
    game.GetPlayerBoardData(1)->PlayerDynamicValues->AwardMinimumGlobalParametersRequirement = 0.5f;
    // A precondition: at 0.5 or more the threshold would hold nobody back and the next check would
    // mean nothing.
    ASSERT_LT(context.Live->GetGlobalParameterCompletionPercentage(), 0.5f);
    EXPECT_FALSE(Make(2, EAwardType::Banker)->CanPlayAction(true));
    EXPECT_TRUE(Make(1, EAwardType::Banker)->CanPlayAction(true));
    auto* forced = Make(2, EAwardType::Banker, 3);
    EXPECT_TRUE(forced->CanPlayAction(true));
    EXPECT_EQ(forced->GetAwardCost(), 3);
    game.GetPlayerBoardData(2)->PlayerDynamicValues->AwardMinimumGlobalParametersRequirement = 0.f;
    EXPECT_TRUE(Make(2, EAwardType::Banker)->CanPlayAction(true));
}

TEST_F(AwardFunding, UnaffordablePriceIsNotPlayable)
{
    Money(1).SetQuantityValue(7, false);
    EXPECT_FALSE(Make(1, EAwardType::Banker)->CanPlayAction(true));
    // Holding exactly the price is enough: 7 credits pay a forced 7 but not the running 8.
    EXPECT_TRUE(Make(1, EAwardType::Banker, 7)->CanPlayAction(true));
}

TEST_F(AwardFunding, HeatNamedInTheEventPaysPartOfThePriceOnlyWhenTheSeatHoldsItAndMayUseIt)
{
    // The expected amounts are worked out from the rate in the data set, so they follow a change
    // to it. At a rate of 1, 3 heat leave 5 credits to pay: the money ends at 45 and the heat at
    // 9.
    const int rate = data->ConversionDataSet.HeatToMegaCredit;
    struct Case {
        const char* name;
        bool mayPayWithHeat;
        int money, recordedHeat;
        bool funded;
        int moneyAfter, heatAfter;
    };
    // The price is 8; the seat holds 12 heat.
    const int needed = (8 + rate - 1) / rate;
    // Here needed is 8 / rate rounded up: 8 at a rate of 1, and (8 + 2) / 3 = 3 at a rate of 3. In
    // that second case 9 is covered for a price of 8, and max keeps the excess from being expected
    // back as credits. A refused case expects both stocks unchanged.
    const Case cases[] = {
        {"heat pays its share", true, 50, 3, true, 50 - (8 - 3 * rate), 9},
        {"heat beyond the price is not taken", true, 50, 12, true, 50 - std::max(0, 8 - needed * rate), 12 - needed},
        {"more heat than held", true, 50, 40, false, 50, 12},
        {"heat the seat may not pay with", false, 50, 3, false, 50, 12},
        {"a negative heat amount", true, 50, -40, false, 50, 12},
        {"credits short of the rest", true, 4, 3, false, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the funding of the case before, count and slots alike; otherwise Banker would
        // already be funded and the price no longer 8.
        game.AwardsData->PurchasedAchievements = 0;
        for (auto& slot : game.AwardsData->Achievements) slot.reset();
        Money(1).SetQuantityValue(c.money, false);
        Resource(1, EResourceType::Heat).SetQuantityValue(12, false);
        game.GetPlayerBoardData(1)->PassiveValues->CanPayWithHeat = c.mayPayWithHeat;
        std::vector<std::string> refusals;
        const auto token = context.Events().OnPaymentRefused.Subscribe(
            [&](int, const std::string& line) { refusals.push_back(line); });
        auto* action = Make(1, EAwardType::Banker);
        GameActionEventPtr event = action->GetActionEvent();
        // The map is optional and has to exist before heat can be entered in it.
        event->ResourcesToSpend.emplace();
        ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, EResourceType::Heat, false, c.recordedHeat);
        Fund(*action);
        context.Events().OnPaymentRefused.Unsubscribe(token);
        EXPECT_EQ(game.AwardsData->IsAchievementPurchased(EAwardType::Banker), c.funded);
        EXPECT_EQ(Money(1).Quantity(), c.moneyAfter);
        EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), c.heatAfter);
        // Asserted and not merely expected, because a refused case reads refusals[0] next.
        ASSERT_EQ(refusals.size(), c.funded ? 0u : 1u);
        if (!c.funded) {
            EXPECT_NE(refusals[0].find("the funding of award Banker"), std::string::npos) << refusals[0];
        }
        // The bank keeps what it removed and releases it with the rest at tear-down.
        Bank(game, 1).RemoveAction(action);
    }
}

TEST_F(AwardFunding, LeadIsOverTheClosestRivalInAnySeatOrder)
{
    auto* action = Make(1, EAwardType::Banker);
    // The lead is the owner's standing minus the highest rival's: 3 against 4 and 9 gives -6. An
    // owner alone in the list gives 0, and a list without the owner gives -1.
    struct Case {
        std::vector<std::pair<int, int>> standings;
        int lead;
    };
    const std::vector<Case> cases{
        {{{1, 4}, {2, 4}}, 0},
        {{{1, 6}, {2, 1}, {3, 5}}, 1},
        {{{1, 6}, {2, 5}, {3, 1}}, 1},
        {{{1, 6}, {2, 6}, {3, 1}}, 0},
        {{{1, 3}, {2, 5}, {3, -10}}, -2},
        {{{1, 3}, {2, 4}, {3, 9}}, -6},
        {{{1, 3}}, 0},
        {{{2, 3}}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(action->CalculatePlayerLeadAmount(c.standings), c.lead);

    // Seat 2 leads seat 3 by one and the others by more: every order of the seats reads the same lead.
    auto* second = Make(2, EAwardType::Banker);
    // next_permutation ends when it wraps round to sorted order, so the list must start sorted, as
    // it does by seat number, for all 24 orders to be tried.
    std::vector<std::pair<int, int>> standings{{1, 5}, {2, 7}, {3, 6}, {4, 2}};
    do {
        EXPECT_EQ(second->CalculatePlayerLeadAmount(standings), 1);
    } while (std::next_permutation(standings.begin(), standings.end()));
}

TEST_F(AwardFunding, AIValuesOnlyALead)
{
    // A requirement of 0 keeps the threshold from deciding the value.
    game.GetPlayerBoardData(1)->PlayerDynamicValues->AwardMinimumGlobalParametersRequirement = 0.f;
    Resource(1, EResourceType::MegaCredit).SetProductionQuantityValue(2, false);
    Resource(2, EResourceType::MegaCredit).SetProductionQuantityValue(2, false);
    auto* tied = Make(1, EAwardType::Banker);
    EXPECT_EQ(tied->GetAIValue(), 0.f);

    // Production of 5 against 2 makes a lead of 3, the factor of the last term in the expected
    // value. The cost is the price of 8 weighed at the value of a credit in stock.
    Resource(1, EResourceType::MegaCredit).SetProductionQuantityValue(5, false);
    auto* leading = Make(1, EAwardType::Banker);
    AIPlayerDynamicValues& w = *game.GetPlayerBoardData(1)->PlayerDynamicValues;
    const float expected = w.VictoryPointValue * 5 + w.AwardsPurchasedUrgency * 0 +
                           w.GetResourceValueByType(EResourceType::MegaCredit, true) * 3;
    EXPECT_FLOAT_EQ(leading->GetAIValue(), expected);
    EXPECT_FLOAT_EQ(leading->GetAICost(), w.GetResourceValueByType(EResourceType::MegaCredit, false) * 8);
}

TEST_F(AwardFunding, FundingShiftsTheFundersWeightsUnlessEasy)
{
    // A reference to the live weights, so the change made by the funding is read through it
    // without fetching them again.
    AIPlayerDynamicValues& w = *game.GetPlayerBoardData(1)->PlayerDynamicValues;
    const float science = w.GetBonusByTagType(ETagType::Science);
    Fund(*Make(1, EAwardType::Scientist));
    EXPECT_FLOAT_EQ(w.GetBonusByTagType(ETagType::Science), science + 2.f);

    EasySettings easy;
    // Replaces the live state so that the second funding runs with Easy seats. The award is still
    // bought; only the weight must stay as it was.
    context.Live = std::make_unique<QV_GameDataLiveState>(game, &easy);
    const float card = w.CardDrawn;
    Fund(*Make(1, EAwardType::Magnate));
    EXPECT_FLOAT_EQ(w.CardDrawn, card);
    EXPECT_TRUE(game.AwardsData->IsAchievementPurchased(EAwardType::Magnate));
}

TEST_F(AwardFunding, RecordedFundingReplaysOnAFreshGame)
{
    auto* action = Make(1, EAwardType::Thermalist);
    GameActionEventPtr event = action->GetActionEvent();
    Fund(*action);

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    freshContext.HumanIsAI = false;
    // The same start as in SetUp: the digest contains the stocks, so another amount here would
    // make the two games differ.
    Resource(1, EResourceType::MegaCredit, &fresh).SetQuantityValue(50, false);
    Resource(2, EResourceType::MegaCredit, &fresh).SetQuantityValue(50, false);
    Bank(fresh, 1).CloseBuiltInActions();
    // The replayed event needs an action in the fresh game's bank to land on, with the same player
    // and award.
    Make(1, EAwardType::Thermalist, -1, &freshContext);
    GameActionEventPlayer replayer(&freshContext, &fresh);
    // Plays a copy, so the replay shares no event object with the first game.
    replayer.PlayAll(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()), [] {});
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    // Compared on its own because ModelDigest does not cover awards.
    EXPECT_EQ(fresh.AwardsData->PurchasedAchievements, game.AwardsData->PurchasedAchievements);
    // TearDown releases only the banks of the fixture's game, so this one is emptied here, before
    // the fresh context goes away.
    Bank(fresh, 1).ReleaseAllActions();
}

}  // namespace
