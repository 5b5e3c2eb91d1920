// Hestrel tiles: trade and build rules, trades with owners' bonuses, track moves, new tiles and fleets, replay.
#include <gtest/gtest.h>

#include "actions/GameActionEventPlayer.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelTilePlayerActions.h"
#include "actions/HestrelTradeCosts.h"
#include "actions/HestrelsUtils.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// The level is read at the time of the call and is the same for whichever seat is asked about, so
// a test can change Level halfway and the weighings after that follow it.
struct SeatsSettings : TestSettings {
    EAILevel Level = EAILevel::Medium;
    EAILevel GetPlayerAILevel(int) const override { return Level; }
};

// Turn state as plain fields: seat 1 is on turn with one action left until a test says otherwise.
// Setting ActionsLeft to 0 is how a test makes an unpaid trade fail without touching tiles, fleets
// or resources.
struct HestrelContext : TestGameContext {
    using TestGameContext::TestGameContext;
    int Current = 1;
    int ActionsLeft = 1;
    int GetCurrentPlayerLocalId() const override { return Current; }
    int GetCurrentPlayerActionsLeft() const override { return ActionsLeft; }
};

// Builds a new object on each call, so no two levels or tiles share one. That lets a test raise
// the incomes of a single tile in place and leave the others as they were.
std::shared_ptr<QV_CardAction> Change(EResourceType type, int value)
{
    auto change = std::make_shared<ModifyResourceQuantityAction>();
    change->Parameters = ResourceActionParameters(type, value, false);
    return change;
}

// Every test gets its own data set and a three-seat game with Velmorin, Harvek and Uvra in play.
// Tests put tiles and resources in the state they need, take the seat's trade action from its bank
// or add another with Make, fill in the event and run it with Play.
struct Hestrels : ::testing::Test {
    ScopedActionBanks banks;
    // Shared by each game that MakeGame builds in the test, so a change to a tile definition here
    // is also seen by games made later.
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    SeatsSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<HestrelContext> context;
    const std::vector<EHestrelType> inPlay{EHestrelType::Velmorin, EHestrelType::Harvek, EHestrelType::Uvra};

    void SetUp() override
    {
        // Registered before any game is made, because the tile incomes and bonuses below are all
        // resource changes that the banks need as player actions.
        ModifyResourceQuantityPlayerAction::RegisterFactories();
        settings.Players = {1, 2, 3};
        data->HestrelsTiles->Cards.push_back(std::make_shared<QV_HestrelsTileData>(EHestrelType::Harvek));
        data->HestrelsTiles->Cards.push_back(std::make_shared<QV_HestrelsTileData>(EHestrelType::Uvra));
        for (const auto& definition : data->HestrelsTiles->Cards) {
            // Level L trades for L + 1 money; each marker built gives a plant; owners get a heat and a steel.
            for (int level = 0; level <= QV_HestrelsTile::MAX_LEVEL; ++level)
                definition->m_TradeIncomesActions.push_back(Change(EResourceType::MegaCredit, level + 1));
            // Three plants, one for each marker a tile can take.
            for (int k = 0; k < 3; ++k) definition->m_HestrelCreationBonuses.push_back(Change(EResourceType::Plant, 1));
            definition->m_HestrelBonusesActions = {Change(EResourceType::Heat, 1), Change(EResourceType::Steel, 1)};
        }
        // Two ways to pay for a trade: 3 energy or 9 money. The tests' exact stocks, such as 3
        // energy or 8 money, are chosen around these two numbers.
        data->m_BaseTradeCosts = {{EResourceType::Energy, false, 3}, {EResourceType::MegaCredit, false, 9}};
        game = MakeGame(context);
    }
    // Actions come from the pool and are given back through the banks. This covers the fixture's
    // own game only: a test that calls MakeGame again has to call Release on that game itself.
    void TearDown() override { Release(*game); }

    // Builds a complete second table as easily as the first. The context comes back through the
    // parameter because it points at the game and both must be kept by the caller while actions
    // are played.
    std::unique_ptr<QV_GameData> MakeGame(std::unique_ptr<HestrelContext>& ctx)
    {
        auto made = std::make_unique<QV_GameData>(*data, settings);
        ctx = std::make_unique<HestrelContext>(made.get(), data.get(), true);
        ctx->Live = std::make_unique<QV_GameDataLiveState>(*made, &settings);
        std::vector<const QV_HestrelsTileData*> definitions;
        for (EHestrelType type : inPlay) definitions.push_back(data->HestrelsTiles->GetCardByType(type));
        // The tiles have to exist before the loop ends and the registration below runs, since that
        // call fills the banks with actions for the tiles in play.
        made->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(definitions, data.get());
        for (int player : settings.Players) {
            WeighResourcesByMoneyRate(*made->GetPlayerBoardData(player)->PlayerDynamicValues);
            PlayerActionBank& bank = Bank(*made, player);
            // Leaves out the bank's built-in actions, so the bank starts with just the two added
            // here: the bonus handler as a sub action and the trade as an available one.
            bank.CloseBuiltInActions();
            auto* bonus = Orvo::PoolManager::Acquire<HandleHestrelBonusPlayerAction>();
            bonus->Init({player, 0, ctx.get()});
            bank.AddAction(bonus, PlayerActionBank::EPlayerActionCategory::SubActions);
            auto* trade = Orvo::PoolManager::Acquire<TradeWithHestrelPlayerAction>();
            trade->Init({player, 0, ctx.get()});
            bank.AddAction(trade, PlayerActionBank::EPlayerActionCategory::AvailableActions);
            // One fleet for each seat, so a seat can trade once before its fleet is away.
            made->GetPlayerBoardData(player)->AddTradeFleets(true);
        }
        // Comes last: it needs the context, the tiles and every seat's bank. It reads the
        // definitions as they are now, so a test that wants other bonuses changes them before
        // calling MakeGame.
        HestrelsUtils::RegisterHestrelsAndActions(inPlay, *ctx);
        return made;
    }
    static void Release(QV_GameData& in)
    {
        for (const auto& [id, board] : in.PlayerBoardData)
            static_cast<PlayerActionBank&>(*board->PlayerActionBank).ReleaseAllActions();
    }
    static PlayerActionBank& Bank(QV_GameData& in, int player)
    {
        return static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(player)->PlayerActionBank);
    }
    // With no game given, this and the two helpers below look in the fixture's game. Tests with a
    // second table must pass it each time, or they would read and change the first one.
    QV_HestrelsTile& Tile(EHestrelType type, QV_GameData* in = nullptr)
    {
        return *(*(in ? in : game.get())->HestrelsTiles)[type];
    }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type, QV_GameData* in = nullptr)
    {
        return *(in ? in : game.get())->GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type);
    }
    TradeWithHestrelPlayerAction* Trade(int player, QV_GameData* in = nullptr)
    {
        return Bank(in ? *in : *game, player).GetSpecificPlayerAction<TradeWithHestrelPlayerAction>();
    }
    // The event player lives only as long as this call, so the event has to run to its end inside
    // PlayAll. The checks that follow a Play rely on that too.
    void Play(HestrelContext& ctx, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(&ctx, ctx.Data);
        player.PlayAll(event, [] {});
    }
    template <typename T, typename... Args>
    T* Make(int player, Args... args)
    {
        auto* action = Orvo::PoolManager::Acquire<T>();
        action->Init({player, 0, context.get()}, args...);
        Bank(*game, player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
};

TEST_F(Hestrels, TradeNeedsAFreeTileAFleetAtHomeAndAPayment)
{
    QV_HestrelsTile& tile = Tile(EHestrelType::Velmorin);
    // Exactly the energy price, so payment is settled and the checks below turn on the tile, the
    // actions left and the fleet.
    Resource(1, EResourceType::Energy).SetQuantityValue(3, false);
    EXPECT_TRUE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 1, false));
    tile.SetTradingPlayer(2);
    EXPECT_FALSE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 1, false));
    tile.RemoveTradeFleet();  // fleets are back: -1
    EXPECT_TRUE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 1, false));
    context->ActionsLeft = 0;
    EXPECT_FALSE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 1, false));
    EXPECT_TRUE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 1, true));  // already paid
    context->ActionsLeft = 1;
    // The fleet is needed even for a trade that is already paid for: the flag lifts the payment
    // and the action count, not this.
    game->GetPlayerBoardData(1)->m_TradeFleetsAvailable = {false};
    EXPECT_FALSE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 1, true));
}

TEST_F(Hestrels, TradePaymentCountsDiscountsAndZiduzuHeat)
{
    Resource(1, EResourceType::Energy).SetQuantityValue(0, false);
    // One short of the 9 money price, with no energy for the other way to pay. A single discount
    // entry brings the price to 8 and the same stock is enough.
    Resource(1, EResourceType::MegaCredit).SetQuantityValue(8, false);
    EXPECT_FALSE(HestrelsUtils::CanPlayerPayForTrade(*context, 1));
    game->GetPlayerBoardData(1)->PassiveValues->GenericDiscountValues.push_back(
        std::make_shared<QV_TradeDiscountValue>(5));
    EXPECT_TRUE(HestrelsUtils::CanPlayerPayForTrade(*context, 1));  // one entry lowers by one, whatever its value
    Resource(1, EResourceType::MegaCredit).SetQuantityValue(4, false);
    // 4 money and 4 heat make the discounted 8, but the heat counts only once the corporation is
    // Ziduzu. The same stocks are checked before and after to show that nothing else made the
    // difference.
    Resource(1, EResourceType::Heat).SetQuantityValue(4, false);
    EXPECT_FALSE(HestrelsUtils::CanPlayerPayForTrade(*context, 1));
    game->GetPlayerBoardData(1)->Corporation = ECorporationType::Ziduzu;
    EXPECT_TRUE(HestrelsUtils::CanPlayerPayForTrade(*context, 1));
}

TEST_F(Hestrels, TradeCostsTakeOneOffPerDiscountAndNeverGoBelowZero)
{
    data->m_BaseTradeCosts = {
        {EResourceType::MegaCredit, false, 9}, {EResourceType::Energy, false, 3}, {EResourceType::Titanium, false, 3}};
    QV_PlayerBoardData* board = game->GetPlayerBoardData(1);
    // Asks for the costs anew on every call, so each check sees the discounts added since the last
    // one. The result keeps the order of the base costs.
    auto quantities = [&] {
        std::vector<int> out;
        for (const QV_ResourceConfig& cost : HestrelTradeCosts::For(*data, board)) out.push_back(cost.Quantity);
        return out;
    };
    EXPECT_EQ(quantities(), (std::vector<int>{9, 3, 3}));
    board->PassiveValues->GenericDiscountValues.push_back(std::make_shared<QV_TradeDiscountValue>(1));
    EXPECT_EQ(quantities(), (std::vector<int>{8, 2, 2}));
    // Nine more entries make ten in all: 9 - 10 would be -1 for money and 3 - 10 would be -7 for
    // the others, and all of them stop at 0.
    for (int i = 0; i < 9; ++i)
        board->PassiveValues->GenericDiscountValues.push_back(std::make_shared<QV_TradeDiscountValue>(1));
    EXPECT_EQ(quantities(), (std::vector<int>{0, 0, 0}));
    // A cost of 0 is affordable with nothing; heat stands in for money only where it may.
    Resource(1, EResourceType::Titanium).SetQuantityValue(0, false);
    EXPECT_TRUE(HestrelTradeCosts::CanAfford(*board, HestrelTradeCosts::For(*data, board)[2], false));
    Resource(1, EResourceType::MegaCredit).SetQuantityValue(5, false);
    Resource(1, EResourceType::Heat).SetQuantityValue(4, false);
    // A price written out by hand, free of the ten discounts above: 5 money fall short of 9, while
    // 5 money and 4 heat meet it exactly.
    const QV_ResourceConfig nine{EResourceType::MegaCredit, false, 9};
    EXPECT_FALSE(HestrelTradeCosts::CanAfford(*board, nine, false));
    EXPECT_TRUE(HestrelTradeCosts::CanAfford(*board, nine, true));
}

TEST_F(Hestrels, RewardsOnCardsNeedACardThatHoldsThem)
{
    QV_HestrelsTileData& velmorin = *data->HestrelsTiles->GetCardByType(EHestrelType::Velmorin);
    velmorin.m_TradeIncomesActions[1] = Change(EResourceType::Animal, 1);  // the tile is at level 1
    QV_HestrelsTile& tile = Tile(EHestrelType::Velmorin);
    EXPECT_FALSE(HestrelsUtils::CanAnyoneReceiveTradeReward(*context, tile));
    // An amount of 0 makes the card a place for animals without putting one there, which is enough
    // for the reward to count as receivable.
    game->GetPlayerBoardData(3)->AddResourceToCard(5, EResourceType::Animal, 0);  // card 5 holds animals
    EXPECT_TRUE(HestrelsUtils::CanAnyoneReceiveTradeReward(*context, tile));
    // Player 3's card does not help player 1. The two questions differ: one is about any seat at
    // the table, the other about the seat named.
    EXPECT_FALSE(HestrelsUtils::CanPlayerReceiveTradeReward(*context, tile, 1));
}

TEST_F(Hestrels, BuildLimitsAndTrackLookups)
{
    QV_HestrelsTile& tile = Tile(EHestrelType::Uvra);
    tile.BuildHestrel(1);
    tile.BuildHestrel(2);
    // Player 1 already has a marker here, and the last argument says whether a second one on the
    // same tile is allowed. Player 3 has none and needs no such leave.
    EXPECT_FALSE(HestrelsUtils::CanPlayerBuildHestrel(*context, tile, 1, false));
    EXPECT_TRUE(HestrelsUtils::CanPlayerBuildHestrel(*context, tile, 1, true));
    EXPECT_TRUE(HestrelsUtils::CanPlayerBuildHestrel(*context, tile, 3, false));
    tile.BuildHestrel(3);
    // With three markers the tile is full, and leave to build twice does not open a fourth place.
    EXPECT_FALSE(HestrelsUtils::CanPlayerBuildHestrel(*context, tile, 1, true));
    // Any stands for no particular tile, so it can't be built on even with no markers and the flag
    // set.
    QV_HestrelsTile any(EHestrelType::Any, 0);
    EXPECT_FALSE(HestrelsUtils::CanPlayerBuildHestrel(*context, any, 1, true));

    auto income = [&](int level, int modifier) {
        Tile(EHestrelType::Velmorin).SetLevel(level);
        auto* action = dynamic_cast<ModifyResourceQuantityAction*>(
            HestrelsUtils::GetTradeActionOfHestrel(*context, EHestrelType::Velmorin, modifier));
        // Level L pays L + 1, so taking 1 off the value gives the level back. A lookup that finds
        // no such action gives -1, which no level can equal.
        return action ? action->Parameters.Value - 1 : -1;  // the level it pays for
    };
    // 5 + 3 = 8 is held at 6, the top of the track, and 1 - 2 = -1 is held at 0. The third case,
    // with no modifier, is the plain lookup.
    EXPECT_EQ(income(5, 3), 6);
    EXPECT_EQ(income(1, -2), 0);
    EXPECT_EQ(income(3, 0), 3);
}

TEST_F(Hestrels, TradeRecordsTheCappedLevelPaysItAndResetsTheTrack)
{
    QV_HestrelsTile& tile = Tile(EHestrelType::Velmorin);
    tile.BuildHestrel(1);
    tile.BuildHestrel(1);
    // Set after the two builds, so the track stands at 4 whatever building did to it.
    tile.SetLevel(4);
    Resource(1, EResourceType::Energy).SetQuantityValue(5, false);
    TradeWithHestrelPlayerAction* trade = Trade(1);
    ASSERT_TRUE(trade->CanPlayAction(true));
    GameActionEventPtr event = trade->GetActionEvent();
    EXPECT_TRUE(trade->RequireInputToCompleteAction(*event));
    // 4 + 3 = 7 is recorded as 6. The second call, 4 + 2, starts again from the tile's level and
    // replaces what the first one set up: only two heat are paid below for the two markers.
    trade->SetupSubActionEvent(EHestrelType::Velmorin, 3);
    EXPECT_EQ(event->Quantity, 6);
    trade->SetupSubActionEvent(EHestrelType::Velmorin, 2);
    EXPECT_EQ(event->Quantity, 6);
    EXPECT_FALSE(trade->RequireInputToCompleteAction(*event));
    // Choosing the tile does not choose the payment. The event names what is spent, and the entry
    // of 0 money has no effect on the income check below.
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Energy), false, 3},
                                                               {static_cast<int>(EResourceType::MegaCredit), false, 0}};
    const int money = Resource(1, EResourceType::MegaCredit).Quantity();
    Play(*context, event);
    EXPECT_EQ(Resource(1, EResourceType::MegaCredit).Quantity(), money + 7);  // the level-6 income
    EXPECT_EQ(Resource(1, EResourceType::Energy).Quantity(), 2);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 2);  // two bonus chains
    EXPECT_EQ(Resource(1, EResourceType::Steel).Quantity(), 2);
    // The track drops back to the number of markers on the tile, here two, and not to 0.
    EXPECT_EQ(tile.CurrentLevel(), 2);
    EXPECT_EQ(tile.PlayerTrading(), 1);
    EXPECT_FALSE(game->GetPlayerBoardData(1)->HaveTradeFleetAvailable());
    game->GetPlayerBoardData(2)->PassiveValues->GenericDiscountValues.clear();
    // Player 2 could pay with energy, so payment is not what stops the trade: player 1's fleet is
    // still on the tile.
    Resource(2, EResourceType::Energy).SetQuantityValue(5, false);
    EXPECT_FALSE(HestrelsUtils::CanPlayerTradeWithHestrel(*context, tile, 2, false));
}

// The AI weighs every action after choosing its trade: weighing a card that gives every Hestrel bonus at once
// must not add the bonuses of the seat's other tiles to the trade it has chosen.
TEST_F(Hestrels, AChosenTradeKeepsOnlyItsTilesBonusesWhateverIsWeighedAfterIt)
{
    Tile(EHestrelType::Velmorin).BuildHestrel(1);
    Tile(EHestrelType::Uvra).BuildHestrel(1);
    Resource(1, EResourceType::Energy).SetQuantityValue(3, false);
    // Made before the trade is set up but weighed after it. The order of the next two calls is the
    // point of the test, since weighing first would leave nothing chosen that could be disturbed.
    auto* all = Make<GainAllHestrelsBonusesPlayerAction>(1);
    TradeWithHestrelPlayerAction* trade = Trade(1);
    trade->SetupSubActionEvent(EHestrelType::Velmorin, 0);
    all->GetAIValue();
    GameActionEventPtr event = trade->GetActionEvent();
    // The first sub event is the income and the second the bonus action, which holds one chain for
    // each marker of that seat. A chain gives both a heat and a steel.
    ASSERT_EQ(event->SubActionEvents->size(), 2u);
    EXPECT_EQ((*event->SubActionEvents)[1]->SubActionEvents->size(), 1u);  // one marker on the traded tile
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Energy), false, 3}};
    Play(*context, event);
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 1);
    EXPECT_EQ(Resource(1, EResourceType::Steel).Quantity(), 1);
    // The card weighed afterwards still offers both tiles' bonuses.
    all->UpdateGameActionEvent();
    // One marker on Velmorin and one on Uvra give two chains, so keeping the trade to its own tile
    // has not cut this card's own list short.
    EXPECT_EQ((*all->GetActionEvent()->SubActionEvents)[0]->SubActionEvents->size(), 2u);
}

TEST_F(Hestrels, OtherOwnersBonusesJoinTheTradeExceptOnTheirOwnTurnTiles)
{
    for (EHestrelType type : {EHestrelType::Harvek, EHestrelType::Uvra}) {
        // Markers go down in the order 2, 3, 1, so the expected 1, 2, 3 can't simply be the order
        // of building.
        Tile(type).BuildHestrel(2);
        Tile(type).BuildHestrel(3);
        Tile(type).BuildHestrel(1);
    }
    TradeWithHestrelPlayerAction* trade = Trade(1);
    // Sets the trade up again for the given tile and keeps the seats of the bonus events only; the
    // income event is passed over by its type.
    auto bonusPlayers = [&](EHestrelType type) {
        trade->SetupSubActionEvent(type, 0);
        std::vector<int> players;
        for (const GameActionEventPtr& sub : *trade->GetActionEvent()->SubActionEvents)
            if (sub->ActionType == static_cast<int>(EActionType::HandleHestrelBonus))
                players.push_back(sub->PlayerLocalID);
        return players;
    };
    // On Harvek the other owners are left out of the trade although they have markers there. On
    // Uvra they join it, after the trader.
    EXPECT_EQ(bonusPlayers(EHestrelType::Harvek), (std::vector<int>{1}));
    EXPECT_EQ(bonusPlayers(EHestrelType::Uvra), (std::vector<int>{1, 2, 3}));
    const GameActionEventPtr& first = (*trade->GetActionEvent()->SubActionEvents)[0];
    EXPECT_EQ(first->ActionType, static_cast<int>(EActionType::IncreaseResource));

    // A trader without markers gets a bonus action with no chains.
    trade->SetupSubActionEvent(EHestrelType::Velmorin, 0);
    const auto& subs = *trade->GetActionEvent()->SubActionEvents;
    // Velmorin has no markers here. The event still holds the income and the trader's bonus
    // action, so code that reads the second entry finds one, with an empty list.
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_TRUE(subs[1]->SubActionEvents->empty());
}

TEST_F(Hestrels, AIPicksTheBestTradeAndTheCheapestPayment)
{
    Tile(EHestrelType::Harvek).SetLevel(5);
    Tile(EHestrelType::Uvra).SetLevel(6);
    Tile(EHestrelType::Uvra).SetTradingPlayer(2);  // taken, whatever its level
    // Both ways to pay are open, 3 energy or 9 money, so the choice between them rests on the
    // seat's weights alone.
    Resource(1, EResourceType::Energy).SetQuantityValue(3, false);
    Resource(1, EResourceType::MegaCredit).SetQuantityValue(20, false);
    TradeWithHestrelPlayerAction* trade = Trade(1);
    // Weighing also writes the chosen tile and the payment into the event, so it has to run before
    // the event is read.
    trade->GetAIValue();
    GameActionEventPtr event = trade->GetActionEvent();
    ASSERT_TRUE(event->ChosenCards.has_value());
    EXPECT_EQ(event->ChosenCards->front(), static_cast<int>(EHestrelType::Harvek));
    AIPlayerDynamicValues& w = *game->GetPlayerBoardData(1)->PlayerDynamicValues;
    const float energy = w.GetResourceValueByType(EResourceType::Energy, false) * 3;
    const float money = w.GetResourceValueByType(EResourceType::MegaCredit, false) * 9;
    // The expected cost is worked out from the same weights the AI uses, so the test holds
    // whichever payment turns out cheaper. On a tie it expects energy.
    EXPECT_FLOAT_EQ(trade->GetAICost(), std::min(energy, money));
    const EResourceType paid = energy <= money ? EResourceType::Energy : EResourceType::MegaCredit;
    EXPECT_EQ(GameActionEventExtension::GetResourceToSpend(*event, static_cast<int>(paid), false),
              paid == EResourceType::Energy ? 3 : 9);
}

TEST_F(Hestrels, AFreeTradeSpendsNothing)
{
    TradeWithHestrelAction definition;
    definition.AlreadyPaidFor = true;
    TradeWithHestrelPlayerAction::RegisterFactories();
    // The bank already holds the fixture's trade, which has to be paid for, so the test keeps this
    // pointer instead of asking for the trade through Trade.
    auto* trade = static_cast<TradeWithHestrelPlayerAction*>(definition.CreatePlayerAction({1, 0, context.get()}));
    Bank(*game, 1).AddAction(trade, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    // Enough for the energy price, so a trade that charged by mistake would show up as a stock of
    // 0 at the end.
    Resource(1, EResourceType::Energy).SetQuantityValue(3, false);
    EXPECT_TRUE(trade->GetActionEvent()->IsCardFree);
    EXPECT_FLOAT_EQ(trade->GetAICost(), 0.f);
    trade->GetAIValue();
    Play(*context, trade->GetActionEvent());
    EXPECT_EQ(Resource(1, EResourceType::Energy).Quantity(), 3);
}

TEST_F(Hestrels, TrackMovesStayOnTheTrackAndSkipThisGamesLastMovedTile)
{
    QV_HestrelsTile& velmorin = Tile(EHestrelType::Velmorin);
    // The arguments after the player are the step and whether the tile moved last is to be
    // skipped.
    auto* up = Make<ModifyHestrelTradeLevelPlayerAction>(1, 1, true);
    // With every tile at the top there is nowhere to go up, so the action can't be played at all.
    for (EHestrelType type : inPlay) Tile(type).SetLevel(6);
    EXPECT_FALSE(up->CanPlayAction(true));
    velmorin.BuildHestrel(2);
    // Level 1 with one marker is as low as this tile goes. With the other two at 0, no tile can
    // move down.
    velmorin.SetLevel(1);
    auto* down = Make<ModifyHestrelTradeLevelPlayerAction>(1, -1, false);
    Tile(EHestrelType::Harvek).SetLevel(0);
    Tile(EHestrelType::Uvra).SetLevel(0);
    EXPECT_FALSE(down->CanPlayAction(true));  // level equals the markers on it
    ASSERT_TRUE(up->CanPlayAction(true));

    up->GetAIValue();
    GameActionEventPtr event = up->GetActionEvent();
    ASSERT_EQ(event->ChosenCards->size(), 1u);
    // Replaces the AI's pick with Velmorin, so the rest of the test does not depend on which tile
    // the AI likes best.
    event->ChosenCards = std::vector<std::int32_t>{static_cast<int>(EHestrelType::Velmorin)};
    Play(*context, event);
    EXPECT_EQ(velmorin.CurrentLevel(), 2);
    EXPECT_EQ(up->LastAffectedHestrel(), EHestrelType::Velmorin);
    for (EHestrelType type : {EHestrelType::Harvek, EHestrelType::Uvra}) Tile(type).SetLevel(6);
    // Only Velmorin, now at 2, has room to rise, and it was moved last. A new action of another
    // seat still skips it, so the last tile belongs to the game and not to the action or the
    // player.
    EXPECT_FALSE(Make<ModifyHestrelTradeLevelPlayerAction>(2, 1, true)->CanPlayAction(true));
    EXPECT_TRUE(Make<ModifyHestrelTradeLevelPlayerAction>(2, 1, false)->CanPlayAction(true));

    // Another game of the same run keeps its own last tile.
    std::unique_ptr<HestrelContext> otherContext;
    std::unique_ptr<QV_GameData> other = MakeGame(otherContext);
    EXPECT_EQ(other->HestrelsTiles->LastAffectedHestrel, EHestrelType::Any);
    Release(*other);
}

TEST_F(Hestrels, NewTilesByHandOrByAILevelAndTheirActions)
{
    // Quelith trades for more than Draskel.
    for (auto& change : data->HestrelsTiles->GetCardByType(EHestrelType::Quelith)->m_TradeIncomesActions)
        static_cast<ModifyResourceQuantityAction&>(*change).Parameters.Value += 10;
    // Two of the tiles in the data set are not in play, Draskel and Quelith, and those are what
    // the draw can offer.
    auto* draw = Make<DrawHestrelTilePlayerAction>(1, 2);
    EXPECT_TRUE(draw->RequireInputToCompleteAction(*draw->GetActionEvent()));
    EXPECT_EQ(draw->GetActionEvent()->Time, 0);
    EXPECT_EQ(draw->GetActionEvent()->Quantity, 2);
    // The AI keeps one tile, the better one, though the event's quantity is 2.
    draw->GetAIValue();
    EXPECT_EQ(*draw->GetActionEvent()->ChosenCards,
              (std::vector<std::int32_t>{static_cast<int>(EHestrelType::Quelith)}));

    settings.Level = EAILevel::Easy;
    auto* easy = Make<DrawHestrelTilePlayerAction>(1, 2);
    easy->GetAIValue();
    // At the easy level only the number of tiles is checked, not which one was picked.
    ASSERT_EQ(easy->GetActionEvent()->ChosenCards->size(), 1u);

    draw->GetActionEvent()->ChosenCards =
        std::vector<std::int32_t>{static_cast<int>(EHestrelType::Draskel), static_cast<int>(EHestrelType::Quelith)};
    Play(*context, draw->GetActionEvent());
    // Three tiles from the start and the two just drawn.
    EXPECT_EQ(game->HestrelsTiles->Count(), 5);
    EXPECT_EQ(Tile(EHestrelType::Draskel).CurrentLevel(), data->HestrelsBaseLevel());
    for (int player : settings.Players) {
        // Player 1 drew the tiles, but every seat must be able to trade with them and get their
        // bonuses, so all three banks are checked.
        EXPECT_NE(Bank(*game, player).GetTradeIncomeAction(EHestrelType::Draskel, 0), nullptr);
        ASSERT_NE(Bank(*game, player).GetBonuses(EHestrelType::Quelith), nullptr);
        EXPECT_EQ(Bank(*game, player).GetBonuses(EHestrelType::Quelith)->size(), 3u);
    }
    auto* none = Make<DrawHestrelTilePlayerAction>(1, 1);
    none->GetAIValue();
    EXPECT_TRUE(none->GetActionEvent()->ChosenCards->empty());  // every tile is in play
    // A person is not shown a pick with nothing on it: the draw ends with no tile, as the AI's does.
    struct Board : IHestrelsBoardPage {
        // Counts the one page the draw could open. The other overrides do nothing and are there to
        // make the type complete.
        int Picks = 0;
        void ShowTradeSelection(int, bool, int, Selection, bool) override {}
        void ShowTradePayment(const GameActionEventPtr&, std::function<void()>) override {}
        void ShowNewHestrelsSelection(int, const std::vector<EHestrelType>&, int, Selection) override { ++Picks; }
        void ShowTradeLevelSelection(int, int, EHestrelType, Selection) override {}
        void ShowTradeAnimation(int, EHestrelType, std::function<void()>) override {}
        void ShowAnimationOnly(int, std::function<void()>) override {}
        void AddNewHestrel(EHestrelType) override {}
        void StartTradeLevelIncrease(EHestrelType, int, int) override {}
        void ShowNewTradeFleet(int, int, std::function<void()>) override {}
        void PopZoomedHestrels() override {}
        void PopHestrelsBoard() override {}
    } board;
    context->Views().HestrelsBoardPage = &board;
    EXPECT_FALSE(none->AskUserForInput([] {}));
    EXPECT_EQ(board.Picks, 0);
    // The board is a local of this test and the context outlives it, so the pointer is cleared
    // before the board goes away.
    context->Views().HestrelsBoardPage = nullptr;
}

TEST_F(Hestrels, FleetsAndAllBonusesAtOnce)
{
    // With a reload under way the fleet action runs its callback before PlayAction returns, which
    // is why done can be checked on the next line.
    context->Reloading = true;
    auto* fleet = Make<GainTradeFleetPlayerAction>(1);
    EXPECT_EQ(fleet->GetActionEvent()->Quantity, 1);
    bool done = false;
    fleet->PlayAction(fleet->GetActionEvent(), [&] { done = true; });
    EXPECT_TRUE(done);
    // The fleet from MakeGame and the new one, both at home.
    EXPECT_EQ(game->GetPlayerBoardData(1)->m_TradeFleetsAvailable, (std::vector<bool>{true, true}));

    auto* all = Make<GainAllHestrelsBonusesPlayerAction>(1);
    EXPECT_FALSE(all->CanPlayAction(true));
    Tile(EHestrelType::Velmorin).BuildHestrel(1);
    Tile(EHestrelType::Uvra).BuildHestrel(1);
    Tile(EHestrelType::Uvra).BuildHestrel(1);
    ASSERT_TRUE(all->CanPlayAction(true));
    EXPECT_TRUE(all->RequireInputToCompleteAction(*all->GetActionEvent()));
    // Fills the event with the chains of the markers built just above: one on Velmorin and two on
    // Uvra, hence three heat and three steel.
    all->UpdateGameActionEvent();
    Play(*context, all->GetActionEvent());
    EXPECT_EQ(Resource(1, EResourceType::Heat).Quantity(), 3);
    EXPECT_EQ(Resource(1, EResourceType::Steel).Quantity(), 3);
}

TEST_F(Hestrels, OnlyThisDevicesHumanTradesReachTheAchievementsWithTheTradedLevel)
{
    std::vector<std::pair<EHestrelType, int>> seen;
    // Every call is recorded, so an empty list after the three cases below means that none of them
    // got through.
    context->Views().HestrelAchievements = [&](EHestrelType tile, int level, bool) { seen.emplace_back(tile, level); };
    QV_HestrelsTile& uvra = Tile(EHestrelType::Uvra);
    HestrelsUtils::ManageAchievements(uvra, *context, 1, true);  // an AI seat
    context->HumanIsAI = false;
    HestrelsUtils::ManageAchievements(uvra, *context, 2, true);  // another device's seat
    context->Reloading = true;
    HestrelsUtils::ManageAchievements(uvra, *context, 1, true);
    EXPECT_TRUE(seen.empty());
    context->Reloading = false;

    Resource(1, EResourceType::Energy).SetQuantityValue(3, false);
    TradeWithHestrelPlayerAction* trade = Trade(1);
    // Uvra starts at level 1, so a modifier of 2 makes this a trade at level 3, and 3 is what must
    // be reported. With no markers on it, the tile then falls to 0.
    trade->SetupSubActionEvent(EHestrelType::Uvra, 2);
    trade->GetActionEvent()->ResourcesToSpend =
        std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Energy), false, 3}};
    Play(*context, trade->GetActionEvent());
    EXPECT_EQ(seen,
              (std::vector<std::pair<EHestrelType, int>>{{EHestrelType::Uvra, 3}}));  // before the track drops back
    EXPECT_EQ(uvra.CurrentLevel(), 0);
}

// A trade whose tile is picked on the board (no AI weighing it first): an owner's bonus that puts a resource on the
// owner's only card that holds it reaches that card.
TEST_F(Hestrels, APickedTradesBonusOnTheOwnersOnlyCardOfItsResourceReachesIt)
{
    auto floater = std::make_shared<ModifyResourceQuantityAction>();
    floater->Parameters = ResourceActionParameters(EResourceType::Floater, 1, false);
    floater->Parameters.CardResourceTarget = ECardResourceTarget::AnyOfYourCard;
    // Changed before MakeGame, so that the new game's banks are filled with the floater bonus. The
    // fixture's own game was built earlier and is not used here.
    data->HestrelsTiles->GetCardByType(EHestrelType::Uvra)->m_HestrelBonusesActions = {floater};
    std::unique_ptr<HestrelContext> ctx;
    std::unique_ptr<QV_GameData> table = MakeGame(ctx);
    ctx->HumanIsAI = false;
    Tile(EHestrelType::Uvra, table.get()).BuildHestrel(1);
    Tile(EHestrelType::Uvra, table.get()).BuildHestrel(2);
    for (int player : {1, 2})
        table->GetPlayerBoardData(player)->AddResourceToCard(10 + player, EResourceType::Floater, 0);
    Resource(1, EResourceType::Energy, table.get()).SetQuantityValue(3, false);

    TradeWithHestrelPlayerAction* trade = Trade(1, table.get());
    // Takes the path of a tile picked on the board. No weighing comes first that could have
    // settled the target card.
    trade->OnHestrelSelected({EHestrelType::Uvra}, 0);
    GameActionEventPtr event = trade->GetActionEvent();
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Energy), false, 3}};
    Play(*ctx, event);
    EXPECT_EQ(table->GetPlayerBoardData(1)->CountResourceOnCard(11, EResourceType::Floater), 1);
    EXPECT_EQ(table->GetPlayerBoardData(2)->CountResourceOnCard(12, EResourceType::Floater), 1);
    EXPECT_EQ(Resource(1, EResourceType::Energy, table.get()).Quantity(), 0);
    Release(*table);
}

TEST_F(Hestrels, RecordedTradeReplaysOnAFreshGame)
{
    // The marker belongs to player 2, so the replay has to bring back another seat's bonus as well
    // as the trader's income.
    Tile(EHestrelType::Uvra).BuildHestrel(2);
    Tile(EHestrelType::Uvra).SetLevel(3);
    Resource(1, EResourceType::Energy).SetQuantityValue(4, false);
    TradeWithHestrelPlayerAction* trade = Trade(1);
    trade->SetupSubActionEvent(EHestrelType::Uvra, 1);
    GameActionEventPtr event = trade->GetActionEvent();
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Energy), false, 3}};
    Play(*context, event);

    std::unique_ptr<HestrelContext> freshContext;
    std::unique_ptr<QV_GameData> fresh = MakeGame(freshContext);
    freshContext->Reloading = true;
    // The fresh game must stand exactly where the first stood before the trade: same marker, level
    // and energy. The event holds the move, not the state it was made from.
    Tile(EHestrelType::Uvra, fresh.get()).BuildHestrel(2);
    Tile(EHestrelType::Uvra, fresh.get()).SetLevel(3);
    Resource(1, EResourceType::Energy, fresh.get()).SetQuantityValue(4, false);
    // Plays a copy, so the replay works on its own event and leaves the recorded one alone.
    Play(*freshContext, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(ModelDigest(*fresh), ModelDigest(*game));
    EXPECT_EQ(Tile(EHestrelType::Uvra, fresh.get()).CurrentLevel(), Tile(EHestrelType::Uvra).CurrentLevel());
    // Checked by itself because equal digests would also come out if both games had missed the
    // owner's bonus.
    EXPECT_EQ(Resource(2, EResourceType::Heat, fresh.get()).Quantity(), 1);
    Release(*fresh);
}

}  // namespace
