// Claiming milestones and funding an award at a card's price: costs along the lists, limits, heat payment,
// AI choices with ties, and replay.
#include <gtest/gtest.h>

#include "actions/AwardPlayerAction.h"
#include "actions/FundAwardPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/ActionModelContext.h"
#include "model/AchievementHandler.h"
#include "model/QV_CardAction.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// The level is read on each call and is the same for every player, so a test can raise it in the
// middle of a game.
struct LevelSettings : TestSettings {
    EAILevel Level = EAILevel::Medium;
    EAILevel GetPlayerAILevel(int) const override { return Level; }
};

// Stands in for the award page and answers nothing by itself: it keeps the callback so that a test
// can look at the waiting state before it chooses. A Price of -1 means Push was not called.
struct RecordingFundPage : IFundAwardsPage {
    int Price = -1;
    int Pops = 0;
    std::function<void(EAwardType)> Chosen;
    void Push(int price, std::function<void(EAwardType)> onAwardChosen) override
    {
        Price = price;
        Chosen = std::move(onAwardChosen);
    }
    void Pop() override { ++Pops; }
};

// Three players with 30 money each. The game and context are pointers because they can be built
// only after SetUp has filled in the players; context is declared after game, so it is destroyed
// first.
struct Achievements : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    LevelSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TestGameContext> context;

    void SetUp() override
    {
        // Must come before the game is made, which takes its players from these settings.
        settings.Players = {1, 2, 3};
        game = std::make_unique<QV_GameData>(*data, settings);
        context = std::make_unique<TestGameContext>(game.get(), data.get(), true);
        context->Live = std::make_unique<QV_GameDataLiveState>(*game, &settings);
        context->HumanIsAI = false;
        for (int player : settings.Players) {
            Bank(*game, player).CloseBuiltInActions();
            Money(player).SetQuantityValue(30, false);
            game->GetPlayerBoardData(player)->PlayerDynamicValues->AwardMinimumGlobalParametersRequirement = 0.f;
        }
    }
    // Covers the fixture's own game. Tests that build further games release those banks
    // themselves.
    void TearDown() override
    {
        for (int player : settings.Players) Bank(*game, player).ReleaseAllActions();
    }
    // Static and given the game, so that tests with a second game can use it too.
    static PlayerActionBank& Bank(QV_GameData& in, int player)
    {
        return static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(player)->PlayerActionBank);
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *game->GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
    QV_PlayerProductionResourceData& Money(int player) { return Resource(player, EResourceType::MegaCredit); }
    // Each call adds one more action to the player's bank, even for a milestone or award that
    // already has one. Tests use this to read costs and values again after the game has changed,
    // without values an earlier action may have kept. It is bound to the fixture's context, so it
    // does not serve other games.
    template <typename T, typename... Args>
    T* Make(int player, Args... args)
    {
        auto* action = Orvo::PoolManager::Acquire<T>();
        action->Init({player, 0, context.get()}, args...);
        Bank(*game, player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    void Play(const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(context.get(), game.get());
        player.PlayAll(event, [] {});
    }
};

TEST_F(Achievements, MilestonesFillTheListFromItsEndUntilNoneIsLeft)
{
    // Terraformer needs a rating of 35; the board allows three claims at 8 each.
    for (int player : settings.Players) game->GetPlayerBoardData(player)->VovavedavuroRating = 35;
    auto* first = Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer);
    auto* mayor = Make<MilestonePlayerAction>(2, EMilestoneType::Mayor);
    EXPECT_EQ(first->MilestoneCost(), 8);
    EXPECT_FALSE(mayor->CanPlayAction(true));  // no cities
    ASSERT_TRUE(first->CanPlayAction(true));
    GameActionEventPtr event = first->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::Milestone));
    EXPECT_EQ(event->Achievement->AchievementCategory, static_cast<int>(EAchievementCategory::Milestone));
    std::vector<std::pair<EMilestoneType, int>> heard;
    // Subscribed before the claim is played. The handler refers to the local list, so it is
    // unsubscribed before the test ends.
    auto token =
        context->Events().OnMilestonePurchased.Subscribe([&](EMilestoneType m, int p) { heard.emplace_back(m, p); });
    Play(event);
    // 30 - 8 = 22.
    EXPECT_EQ(Money(1).Quantity(), 22);
    EXPECT_FALSE(Make<MilestonePlayerAction>(2, EMilestoneType::Terraformer)->CanPlayAction(true));  // claimed

    // Two more claims with types the fixture requires nothing of... made reachable by direct purchases.
    game->MilestonesData->PurchaseAchievement(EMilestoneType::Gardener, 2);
    game->MilestonesData->PurchaseAchievement(EMilestoneType::Builder, 3);
    // Places are filled from the back: the first claim, Terraformer, is at index 2, Gardener at 1
    // and Builder, the third, at 0. The optional is checked before it is read.
    ASSERT_TRUE(game->MilestonesData->Achievements[2].has_value());
    EXPECT_EQ(game->MilestonesData->Achievements[2]->Type, EMilestoneType::Terraformer);
    EXPECT_EQ(game->MilestonesData->Achievements[0]->Type, EMilestoneType::Builder);
    for (int player : settings.Players) {
        auto* late = Make<MilestonePlayerAction>(player, EMilestoneType::Mayor);
        EXPECT_FALSE(late->AreRequirementsMetForPlayer(player));
    }
    context->Events().OnMilestonePurchased.Unsubscribe(token);
    EXPECT_EQ(heard, (std::vector<std::pair<EMilestoneType, int>>{{EMilestoneType::Terraformer, 1}}));
}

TEST_F(Achievements, HeatPaysPartOfAMilestoneForPlayersAllowedToUseIt)
{
    game->GetPlayerBoardData(1)->VovavedavuroRating = 40;
    // 5 money is short of the cost of 8, so the claim depends on the 4 heat being counted.
    Money(1).SetQuantityValue(5, false);
    Resource(1, EResourceType::Heat).SetQuantityValue(4, false);
    auto* claim = Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer);
    EXPECT_FALSE(claim->CanPlayAction(true));
    // The same action is asked again after the flag changes, and its answer changes with it.
    game->GetPlayerBoardData(1)->PassiveValues->CanPayWithHeat = true;
    ASSERT_TRUE(claim->CanPlayAction(true));
    GameActionEventPtr event = claim->GetActionEvent();
    // The heat to spend is written into the event before it is played; the rest of the cost is
    // taken in money.
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Heat), false, 3}};
    Play(event);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 1);
    // The 3 heat cover 3 times the rate and money pays what is left of 8. At a rate of 1 that is 8
    // - 3 = 5, which leaves 0.
    EXPECT_EQ(Money(1).Quantity(), 5 - (8 - 3 * data->ConversionDataSet.HeatToMegaCredit));
    EXPECT_TRUE(game->MilestonesData->IsAchievementPurchased(EMilestoneType::Terraformer));
}

TEST_F(Achievements, MilestoneAIValueWeighsUrgencyAndHardRivals)
{
    // Player 2 also reaches the rating of 35 and so competes for the same milestone, while player
    // 3 is left out.
    for (int player : {1, 2}) game->GetPlayerBoardData(player)->VovavedavuroRating = 35;
    AIPlayerDynamicValues& w = *game->GetPlayerBoardData(1)->PlayerDynamicValues;
    // Urgency is multiplied by the number of milestones already claimed, which is 0 at this point.
    const float base = w.VictoryPointValue * 5 + w.MilestonesPurchasedUrgency * 0;
    EXPECT_FLOAT_EQ(Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer)->GetAIValue(), base);
    // The same position is valued again with rivals at the hard level: the competition weight and
    // 1 are added for the rival who could claim it too.
    settings.Level = EAILevel::Hard;
    EXPECT_FLOAT_EQ(Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer)->GetAIValue(),
                    base + w.MilestoneCompetition + 1.f);
    // One claimed milestone brings the urgency weight in once; the competition part stays as it
    // was.
    game->MilestonesData->PurchaseAchievement(EMilestoneType::Gardener, 3);
    EXPECT_FLOAT_EQ(Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer)->GetAIValue(),
                    base + w.MilestonesPurchasedUrgency + w.MilestoneCompetition + 1.f);
    // The cost side is the value of one unit of money times the 8 to be paid.
    EXPECT_FLOAT_EQ(Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer)->GetAICost(),
                    w.GetResourceValueByType(EResourceType::MegaCredit, false) * 8);
}

TEST_F(Achievements, AwardPricesRunAlongTheListAndACardsPriceIsFixed)
{
    // A price of -1 makes the award take its cost from the list: 8 while none is funded, 14 once
    // one is.
    auto* banker = Make<AwardPlayerAction>(1, EAwardType::Banker, -1);
    EXPECT_EQ(banker->GetAwardCost(), 8);
    Play(banker->GetActionEvent());
    EXPECT_EQ(Make<AwardPlayerAction>(1, EAwardType::Miner, -1)->GetAwardCost(), 14);

    // With no money at all, a playable action below can owe that to its price of 0 alone.
    Money(2).SetQuantityValue(0, false);
    auto* fund = Make<FundAwardPlayerAction>(2, 0);
    ASSERT_EQ(fund->ChildActions().size(), 6u);  // the map's six, the expansion's included
    EXPECT_NE(fund->GetAwardAction(EAwardType::Droviaphile), nullptr);
    EXPECT_EQ(fund->GetAwardAction(EAwardType::Celebrity), nullptr);  // another map's: logged
    // The children carry the card's price of 0, although the list already stands at 14.
    for (PlayerAction* child : fund->ChildActions()) {
        EXPECT_FALSE(child->IsMandatory);
        EXPECT_EQ(static_cast<AwardPlayerAction*>(child)->GetAwardCost(), 0);
    }
    EXPECT_TRUE(fund->CanPlayAction(true));  // price 0, no money needed
    GameActionEventPtr event = fund->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::FundAward));
    // Six awards and no choice yet, so the event is not complete.
    EXPECT_TRUE(fund->RequireInputToCompleteAction(*event));

    // With Banker funded above, these two make three and use up the places. The new action cannot
    // be played even at price 0.
    game->AwardsData->PurchaseAchievement(EAwardType::Miner, 3);
    game->AwardsData->PurchaseAchievement(EAwardType::Scientist, 3);
    EXPECT_FALSE(Make<FundAwardPlayerAction>(2, 0)->CanPlayAction(true));  // none left
}

TEST_F(Achievements, HumanChoosesTheAwardOnThePage)
{
    RecordingFundPage page;
    // The context keeps a plain pointer to a local object, so it is set back to null before the
    // test ends; the context lives on until the fixture is torn down.
    context->Views().FundAwardsPage = &page;
    auto* fund = Make<FundAwardPlayerAction>(1, 5);
    GameActionEventPlayer player(context.get(), game.get());
    bool done = false;
    player.PlayAll(fund->GetActionEvent(), [&] { done = true; });
    // PlayAll has returned but its callback has not run: the event waits for the page, and the
    // player object must stay alive until the choice arrives.
    EXPECT_FALSE(done);
    EXPECT_EQ(page.Price, 5);
    ASSERT_TRUE(page.Chosen);
    EXPECT_TRUE(fund->GetActionEvent()->SubActionEvents->empty());
    // The choice resumes the play within this call, so the callback has run, the page is closed
    // and the money is paid by the next line.
    page.Chosen(EAwardType::Thermalist);
    EXPECT_TRUE(done);
    EXPECT_EQ(page.Pops, 1);
    // 30 - 5 = 25.
    EXPECT_EQ(Money(1).Quantity(), 25);
    EXPECT_TRUE(game->AwardsData->IsAchievementPurchased(EAwardType::Thermalist));
    // The event records the child by its action ID, not by the award type.
    EXPECT_EQ(fund->GetActionEvent()->TargetChildActionID, fund->GetAwardAction(EAwardType::Thermalist)->GetActionID());
    context->Views().FundAwardsPage = nullptr;
}

TEST_F(Achievements, AIPicksTheBestAwardAndTiesNeverTakeTheLast)
{
    // Only money production and science tags lead here.
    Resource(1, EResourceType::MegaCredit).SetProductionQuantityValue(6, false);
    game->GetPlayerBoardData(1)->TagBank->SetTagQuantity(ETagType::Science, 6);
    AIPlayerDynamicValues& w = *game->GetPlayerBoardData(1)->PlayerDynamicValues;
    // Adds the difference between the two values, so a science tag becomes worth as much as a step
    // of money production. If these were 5 and 2, 3 would be added. With 6 of each, Banker and
    // Scientist then tie.
    w.IncrementTagBonusValue(ETagType::Science, w.GetResourceValueByType(EResourceType::MegaCredit, true) -
                                                    w.GetBonusByTagType(ETagType::Science));
    context->Running = false;  // index 0 of the tie
    auto* fund = Make<FundAwardPlayerAction>(1, 3);
    const float banker = fund->GetAwardAction(EAwardType::Banker)->GetAIValue();
    // The rest of the test has no meaning without a tie, so it stops here if the two differ.
    ASSERT_FLOAT_EQ(banker, fund->GetAwardAction(EAwardType::Scientist)->GetAIValue());
    // The action is worth its best child plus the fixed addition for an extra action.
    EXPECT_FLOAT_EQ(fund->GetAIValue(), banker + w.AdditionalActionValue);
    GameActionEventPtr event = fund->GetActionEvent();
    EXPECT_EQ(event->Achievement->AchievementType, static_cast<int>(EAwardType::Banker));
    ASSERT_EQ(event->SubActionEvents->size(), 1u);

    context->Running = true;  // a running game draws below count - 1: with two tied, always the first
    // Repeated because the pick is drawn at random: one round could give the first award by luck.
    for (int i = 0; i < 5; ++i) {
        auto* again = Make<FundAwardPlayerAction>(1, 3);
        // The value is computed before the event is read, as with the first action above, and its
        // result is not needed.
        again->GetAIValue();
        EXPECT_EQ(again->GetActionEvent()->Achievement->AchievementType, static_cast<int>(EAwardType::Banker));
    }
    Play(event);
    // 30 - 3 = 27. The five later actions were valued but not played, so they cost nothing.
    EXPECT_EQ(Money(1).Quantity(), 27);
    EXPECT_TRUE(game->AwardsData->IsAchievementPurchased(EAwardType::Banker));
}

TEST_F(Achievements, RecordedClaimAndFundingReplayOnAFreshGame)
{
    game->GetPlayerBoardData(1)->VovavedavuroRating = 35;
    auto* claim = Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer);
    GameActionEventPtr claimEvent = claim->GetActionEvent();
    Play(claimEvent);
    FundAwardAction definition;
    definition.m_AwardCost = 4;
    // Needed before the definition can make its action on the next line.
    FundAwardPlayerAction::RegisterFactories();
    // The 9 is used again for the fresh game's action, so that both carry the same identity and
    // the recorded event fits either.
    auto* fund = static_cast<FundAwardPlayerAction*>(definition.CreatePlayerAction({2, 9, context.get()}));
    Bank(*game, 2).AddAction(fund, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    // The choice is made directly on the action, without a page, before its event is read and
    // played.
    fund->OnAwardChosen(EAwardType::Miner);
    GameActionEventPtr fundEvent = fund->GetActionEvent();
    Play(fundEvent);

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    // SetUp prepared the fixture's game and not this one, so the closed banks, the 30 money and
    // the rating are set up again by hand.
    for (int player : settings.Players) {
        Bank(fresh, player).CloseBuiltInActions();
        fresh.GetPlayerBoardData(player)
            ->ResourceBank->GetResourceByType(EResourceType::MegaCredit)
            ->SetQuantityValue(30, false);
    }
    fresh.GetPlayerBoardData(1)->VovavedavuroRating = 35;
    // Built step by step because Make would tie the action to the fixture's game.
    auto* freshClaim = Orvo::PoolManager::Acquire<MilestonePlayerAction>();
    freshClaim->Init({1, 0, &freshContext}, EMilestoneType::Terraformer);
    Bank(fresh, 1).AddAction(freshClaim, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    Bank(fresh, 2).AddAction(definition.CreatePlayerAction({2, 9, &freshContext}),
                             PlayerActionBank::EPlayerActionCategory::AvailableActions);
    GameActionEventPlayer replayer(&freshContext, &fresh);
    // Replayed in the order of the first game, the claim before the funding, each from a copy so
    // that the games share no event.
    replayer.PlayAll(std::static_pointer_cast<GameActionEvent>(claimEvent->CreateCopy()), [] {});
    replayer.PlayAll(std::static_pointer_cast<GameActionEvent>(fundEvent->CreateCopy()), [] {});
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(*game));
    EXPECT_EQ(fresh.MilestonesData->PurchasedAchievements, game->MilestonesData->PurchasedAchievements);
    EXPECT_EQ(fresh.AwardsData->PurchasedAchievements, game->AwardsData->PurchasedAchievements);
    // 30 less the definition's price of 4 is 26.
    EXPECT_EQ(fresh.GetPlayerBoardData(2)->ResourceBank->GetResourceByType(EResourceType::MegaCredit)->Quantity(), 26);
    for (int player : settings.Players) Bank(fresh, player).ReleaseAllActions();
}

TEST_F(Achievements, EveryBankHoldsTheMapsMilestonesAndAClaimThroughThemReplays)
{
    // Two games whose banks are built the way a game starts them.
    auto start = [&](QV_GameData& in, TestGameContext& ctx) {
        for (int player : settings.Players) {
            Bank(in, player).Initialize(&ctx);
            in.GetPlayerBoardData(player)
                ->ResourceBank->GetResourceByType(EResourceType::MegaCredit)
                ->SetQuantityValue(30, false);
        }
        in.GetPlayerBoardData(2)->VovavedavuroRating = 35;
    };
    // The content's list: the scale's milestone needs its expansion, which this game does not use.
    data->m_MilestoneDataSet.m_Achievements = {
        {EMilestoneType::Terraformer, EGameExtension::None}, {EMilestoneType::Mayor, EGameExtension::None},
        {EMilestoneType::Gardener, EGameExtension::None},    {EMilestoneType::Builder, EGameExtension::None},
        {EMilestoneType::Planner, EGameExtension::None},     {EMilestoneType::Duvarudav, EGameExtension::Drovia}};
    // Made after the milestone list is replaced, and started below, so the banks are filled from
    // the new list.
    QV_GameData live{*data, settings};
    TestGameContext liveContext{&live, data.get(), true};
    start(live, liveContext);

    ActionModelContext model(&liveContext, &live);
    ASSERT_EQ(live.BoardData->BoardType, EBoardType::Oskarel);
    // The order is that of the list above, with the entry that needs the extension left out; the
    // comparisons below check order as well as content.
    const std::vector<EMilestoneType> enabled{EMilestoneType::Terraformer, EMilestoneType::Mayor,
                                              EMilestoneType::Gardener, EMilestoneType::Builder,
                                              EMilestoneType::Planner};
    EXPECT_EQ(AchievementUtility::GetEnabledMilestoneType(model, live.BoardData->BoardType), enabled);
    for (int player : settings.Players) {
        std::vector<EMilestoneType> banked;
        // The bank holds other kinds of actions too; the cast gives null for those and they are
        // passed over.
        for (PlayerAction* action : Bank(live, player).AvailableActions)
            if (auto* milestone = dynamic_cast<MilestonePlayerAction*>(action)) {
                banked.push_back(milestone->MilestoneType());
                EXPECT_EQ(milestone->OwnerPlayerID(), player);
                EXPECT_EQ(milestone->MilestoneCost(), 8);
            }
        EXPECT_EQ(banked, enabled) << player;
    }

    MilestonePlayerAction* claim = nullptr;
    for (PlayerAction* action : Bank(live, 2).AvailableActions)
        if (auto* milestone = dynamic_cast<MilestonePlayerAction*>(action);
            milestone && milestone->MilestoneType() == EMilestoneType::Terraformer)
            claim = milestone;
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->CanPlayAction(true));
    EXPECT_GT(claim->GetAIValue(), 0.f);
    GameActionEventPtr event = claim->GetActionEvent();
    // The path ID in the event leads back to the very action that made it. Replay depends on this,
    // as the event carries the ID and not a pointer.
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID(event->GameActionID.value_or(""), 2, &live), claim);
    GameActionEventPlayer(&liveContext, &live).PlayAll(event, [] {});
    // Index 2 is the last of the three places and is filled by the first claim.
    EXPECT_EQ(live.MilestonesData->Achievements[2]->PlayerID, 2);
    EXPECT_FALSE(claim->CanPlayAction(true));

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    start(fresh, freshContext);
    GameActionEventPlayer(&freshContext, &fresh)
        .PlayAll(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()), [] {});
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(live));
    // After a single claim the combined value equals that of the one claimed type.
    EXPECT_EQ(fresh.MilestonesData->PurchasedAchievements, static_cast<int>(EMilestoneType::Terraformer));
    EXPECT_EQ(fresh.MilestonesData->Achievements[2]->PlayerID, 2);
    // Both games are local to this test and TearDown does not reach them, so their banks are
    // emptied while the games still exist.
    for (QV_GameData* in : {&live, &fresh})
        for (int player : settings.Players) Bank(*in, player).ReleaseAllActions();
}

}  // namespace
