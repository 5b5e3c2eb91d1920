// Victory-point rules of every kind on a small board, the per-player bank and the printed-points action.
#include <gtest/gtest.h>

#include "actions/GameActionEventPlayer.h"
#include "actions/IncreaseVictoryPointPlayerAction.h"
#include "actions/VictoryPointBank.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_TagDataBank.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Reports Hard for every seat, whatever player number is asked for. A live state built on it
// therefore treats player 1 as a Hard owner, while the fixture's own settings leave that seat at
// Medium.
struct HardSettings : TestSettings {
    EAILevel GetPlayerAILevel(int) const override { return EAILevel::Hard; }
};

// Fills in just the kind, value and target. The tag, tile, resource and Hestrel fields keep the
// effect's defaults, so a test that needs them sets them through the returned pointer before
// scoring.
std::shared_ptr<IncreaseVictoryPointEffect> Rule(ECardVPEffect kind, int value = 0,
                                                 ECardTarget target = ECardTarget::Self)
{
    auto rule = std::make_shared<IncreaseVictoryPointEffect>();
    rule->VPEffect = kind;
    rule->Value = value;
    rule->VPEffectTarget = target;
    return rule;
}

// Member order matters here: game is built from *data and settings, and context holds pointers to
// game and data, so each must be declared after what it uses. Destruction runs the other way
// round, which lets context go before the game it points to.
struct VictoryPoints : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};

    void SetUp() override
    {
        IncreaseVictoryPointPlayerAction::RegisterFactories();
        // Only the fixture's own game is prepared here. A test that builds a second game has to
        // make this call for it too, as the replay test does.
        Bank(game, 1).CloseBuiltInActions();
    }
    // Runs before the fixture's members are destroyed, so the actions are released while the game,
    // data and context they were created with still exist.
    void TearDown() override { Bank(game, 1).ReleaseAllActions(); }
    static PlayerActionBank& Bank(QV_GameData& in, int player)
    {
        // The cast is unchecked: it relies on the board data holding a bank of exactly this kind,
        // and a different type there would be undefined behaviour rather than a failed test.
        return static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(player)->PlayerActionBank);
    }
    static VictoryPointBank& Points(QV_GameData& in, int player)
    {
        return static_cast<VictoryPointBank&>(*in.GetPlayerBoardData(player)->VictoryPointBank);
    }
    // The slot's grid element takes ownership of the new tile. Tiles that belong to nobody, such
    // as ocean and flooding, are placed with owner -1.
    void Place(int slot, EGridTileType type, int owner)
    {
        game.BoardData->GetGridElementByID(slot)->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
    }
    // Goes straight to the calculator, so no effect has to be stored in a bank first. The default
    // card 5 matters to the card-resource rules, because that is the card the animals are put on.
    int Score(const IncreaseVictoryPointEffect& rule, int cardId = 5, int player = 1)
    {
        return VictoryPointCalculator::CalculateVictoryPoints(game, player, cardId, rule, *data);
    }
};

// Each rule counts first and then divides, dropping the remainder. With 5 science tags for player
// 1 and 1 for player 2, Self per 2 gives 5 / 2 = 2, Opponents per 2 gives 1 / 2 = 0, and Everyone
// per 3 gives 6 / 3 = 2. Dividing per player would give 5 / 3 + 1 / 3 = 1, so the sum has to come
// first. A negative amount gives negative points (5 / -1 = -5), and an amount of 0 gives 0 instead
// of a division by zero.
TEST_F(VictoryPoints, TagAndTileRulesCountTheChosenPlayers)
{
    game.GetPlayerBoardData(1)->TagBank->SetTagQuantity(ETagType::Science, 5);
    game.GetPlayerBoardData(1)->TagBank->SetTagQuantity(ETagType::Wild, 3);  // never counted
    game.GetPlayerBoardData(2)->TagBank->SetTagQuantity(ETagType::Science, 1);
    Place(4, EGridTileType::Greenery, 1);
    Place(6, EGridTileType::Greenery, 2);
    Place(5, EGridTileType::Capital, 1);
    Place(9, EGridTileType::City, 1);
    Place(11, EGridTileType::City, 2);
    // Player 1 owns this reserved slot, yet the expected city count for Self stays at 2 (slots 5
    // and 9), so a reservation must not count as a city.
    Place(14, EGridTileType::ReservedForPlayer, 1);

    struct Case {
        ECardVPEffect kind;
        ECardTarget target;
        ETagType tag;
        EGridTileType tile;
        int amount;
        int points;
    };
    const std::vector<Case> cases{
        {ECardVPEffect::ByTag, ECardTarget::Self, ETagType::Science, {}, 2, 2},
        {ECardVPEffect::ByTag, ECardTarget::Opponents, ETagType::Science, {}, 2, 0},
        {ECardVPEffect::ByTag, ECardTarget::Everyone, ETagType::Science, {}, 3, 2},
        {ECardVPEffect::ByTag, ECardTarget::Self, ETagType::Science, {}, -1, -5},
        {ECardVPEffect::ByTag, ECardTarget::Self, ETagType::Science, {}, 0, 0},
        {ECardVPEffect::ByTileType, ECardTarget::Self, {}, EGridTileType::Greenery, 1, 1},
        {ECardVPEffect::ByTileType, ECardTarget::Everyone, {}, EGridTileType::Greenery, 1, 2},
        {ECardVPEffect::ByTileType, ECardTarget::Opponents, {}, EGridTileType::City, 1, 1},
        {ECardVPEffect::ByTileType, ECardTarget::Self, {}, EGridTileType::City, 1, 2},  // the capital is a city
        {ECardVPEffect::ByTileType, ECardTarget::Everyone, {}, EGridTileType::City, 2, 1},
    };
    for (const Case& c : cases) {
        auto rule = Rule(c.kind, 0, c.target);
        rule->TagType = c.tag;
        rule->TagAmount = c.amount;
        rule->TileType = c.tile;
        // The one amount goes into both divisors, since the rule's kind decides which of them is
        // read. The tag or tile a case leaves as {} is likewise the one its kind ignores.
        rule->TileAmount = c.amount;
        EXPECT_EQ(Score(*rule), c.points)
            << static_cast<int>(c.kind) << " target " << static_cast<int>(c.target) << " per " << c.amount;
    }
}

// The capital on 5 has five occupied neighbours (1, 2, 6, 9 and 10) but scores 2, so being
// occupied is not enough to count.
TEST_F(VictoryPoints, AdjacencyRulesCountNeighboursOfThePlacedCentres)
{
    Place(5, EGridTileType::Capital, 1);  // neighbours 1, 2, 4, 6, 9, 10
    Place(1, EGridTileType::Ocean, -1);
    Place(2, EGridTileType::Flooding, -1);
    Place(6, EGridTileType::Greenery, 1);
    Place(10, EGridTileType::CommercialDistrict, 2);  // neighbours 5, 6, 9, 11, 14, 15
    Place(9, EGridTileType::City, 2);
    Place(15, EGridTileType::City, 1);
    EXPECT_EQ(Score(*Rule(ECardVPEffect::ByCapital)), 2);
    // The three are the capital on 5 and the cities on 9 and 15, owned by different players. The
    // district itself belongs to player 2 while player 1 is scored, so neither the centre's owner
    // nor the neighbours' owners limit this rule.
    EXPECT_EQ(Score(*Rule(ECardVPEffect::ByCommercialDistrict)), 3);
    // One removal changes both rules: the capital rule loses its centre and drops to 0, and the
    // district loses one neighbour and goes from 3 to 2.
    game.BoardData->GetGridElementByID(5)->RemoveTile();
    EXPECT_EQ(Score(*Rule(ECardVPEffect::ByCapital)), 0);
    EXPECT_EQ(Score(*Rule(ECardVPEffect::ByCommercialDistrict)), 2);
}

TEST_F(VictoryPoints, CardResourceRules)
{
    QV_PlayerBoardData& board = *game.GetPlayerBoardData(1);
    // The points are Value times the whole groups of CardResourceAmount on the card. Two animals
    // in groups of 1 give 2 * 3 = 6; in groups of 3 they make no full group, so the result is 0.
    auto perResource = Rule(ECardVPEffect::ByCardResource, 3);
    perResource->CardResourceAmount = 1;
    EXPECT_EQ(Score(*perResource), 0);                     // no entry for the card: logged, nothing
    board.AddResourceToCard(5, EResourceType::Animal, 2);  // card 5 holds animals
    EXPECT_EQ(Score(*perResource), 6);
    perResource->CardResourceAmount = 3;
    EXPECT_EQ(Score(*perResource), 0);

    // This kind is a threshold, not a multiplier: reaching the amount pays Value once. Two animals
    // against 2 give 4, and against 3 they give 0.
    auto atLeast = Rule(ECardVPEffect::MustHaveAtLeastXResourcesOnCard, 4);
    atLeast->ResourceType = EResourceType::Animal;
    atLeast->CardResourceAmount = 2;
    EXPECT_EQ(Score(*atLeast), 4);
    atLeast->CardResourceAmount = 3;
    EXPECT_EQ(Score(*atLeast), 0);
    atLeast->ResourceType = EResourceType::Microbe;
    atLeast->CardResourceAmount = 0;
    EXPECT_EQ(Score(*atLeast), 4);  // no microbe entry counts as none, and none is enough
}

// The same rule object is changed between checks, so each expectation depends on the fields set
// just before it as well as on the builds made earlier.
TEST_F(VictoryPoints, HestrelRulesAndGamesWithoutTiles)
{
    auto rule = Rule(ECardVPEffect::ByHestrel, 0, ECardTarget::Opponents);
    rule->HestrelAmount = 1;
    EXPECT_EQ(Score(*rule), 0);  // no tiles in this game: logged, nothing
    // These are plain pointers into the definitions that data owns. The fixture declares data
    // before game, so the definitions outlive the tiles built from them.
    std::vector<const QV_HestrelsTileData*> definitions;
    for (const auto& definition : data->HestrelsTiles->Cards) definitions.push_back(definition.get());
    game.HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(definitions, data.get());
    (*game.HestrelsTiles)[std::size_t{0}]->BuildHestrel(1);
    (*game.HestrelsTiles)[std::size_t{0}]->BuildHestrel(2);
    (*game.HestrelsTiles)[std::size_t{1}]->BuildHestrel(2);
    // Player 2 built on both tiles, so Opponents with 1 per point gives 2.
    EXPECT_EQ(Score(*rule), 2);
    rule->VPEffectTarget = ECardTarget::Self;
    // Three is the number of builds made above, one by player 1 and two by player 2. With 2 per
    // point, 3 / 2 is rounded down to 1.
    EXPECT_EQ(Score(*rule), 3);
    rule->HestrelAmount = 2;
    EXPECT_EQ(Score(*rule), 1);
    EXPECT_EQ(Score(*Rule(ECardVPEffect::Static, 4)), 4);
    // A kind the calculator has no rule for scores 0, even though Value is 4, rather than falling
    // back to the static points.
    EXPECT_EQ(Score(*Rule(static_cast<ECardVPEffect>(42), 4)), 0);
}

// The total is worked out from both maps on each call. At first it is 2 from the event card, 1
// from the corporation and 0 / 2 = 0 from science, so 3.
TEST_F(VictoryPoints, BankKeepsEventCardsApartReplacesAndFollowsTheBoard)
{
    VictoryPointBank& bank = Points(game, 1);
    bank.AddVictoryPointEffect(context, Rule(ECardVPEffect::Static, 2), 3);   // card 3 is an event card
    bank.AddVictoryPointEffect(context, Rule(ECardVPEffect::Static, 1), -1);  // a corporation
    auto science = Rule(ECardVPEffect::ByTag);
    science->TagType = ETagType::Science;
    science->TagAmount = 2;
    bank.AddVictoryPointEffect(context, science, 1);
    EXPECT_EQ(bank.RedVictoryPointEffects().size(), 1u);
    EXPECT_EQ(bank.VictoryPointEffects().size(), 2u);
    EXPECT_EQ(bank.CalculateVictoryPoints(game, *data), 3);
    // The bank is not told about this change. The next total still rises to 3 + 4 / 2 = 5, because
    // the tag rule reads the board when it is calculated.
    game.GetPlayerBoardData(1)->TagBank->SetTagQuantity(ETagType::Science, 4);
    EXPECT_EQ(bank.CalculateVictoryPoints(game, *data), 5);
    // Effects are keyed by card id, so this one takes the place of the science rule instead of
    // joining it: the size stays 2 and the total becomes 2 + 1 - 1 = 2.
    bank.AddVictoryPointEffect(context, Rule(ECardVPEffect::Static, -1), 1);  // the same card again
    EXPECT_EQ(bank.VictoryPointEffects().size(), 2u);
    EXPECT_EQ(bank.CalculateVictoryPoints(game, *data), 2);
}

TEST_F(VictoryPoints, CounterRaisesTheCardTotalOnlyOnChangeAndCopiesShareListeners)
{
    VictoryPointBank& bank = Points(game, 1);
    bank.AddVictoryPointEffect(context, Rule(ECardVPEffect::Static, 3), 2);
    std::vector<std::pair<int, int>> heard;
    // Subscribed after the first effect is stored, so the list holds nothing from that step.
    bank.OnVictoryPointsChanged().Subscribe([&](int a, int b) { heard.emplace_back(a, b); });
    bank.IncreaseVictoryPoints(0, &game, data.get());
    EXPECT_TRUE(heard.empty());
    bank.IncreaseVictoryPoints(2, &game, data.get());
    // Listeners get the card total, here the static 3, and not the counter, which is 2 by now. In
    // this test both arguments carry the same number.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 3}}));
    EXPECT_EQ(bank.VictoryPointsGained, 2);

    std::unique_ptr<BaseData> copied = bank.Copy();
    auto& copy = static_cast<VictoryPointBank&>(*copied);
    EXPECT_EQ(copy.VictoryPointsGained, 2);
    EXPECT_EQ(copy.PlayerID(), 1);
    copy.AddVictoryPointEffect(context, Rule(ECardVPEffect::Static, 5), 4);
    EXPECT_EQ(bank.VictoryPointEffects().size(), 1u);  // maps are the copy's own
    copy.IncreaseVictoryPoints(1, &game, data.get());
    // The second entry comes from the copy's counter, so the copy kept the original's listeners.
    // Storing the 5-point effect in the copy raised nothing, or there would be three entries. The
    // total 8 is 3 + 5, read from the copy's own map.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), std::make_pair(8, 8));
}

// The weight is expected to grow by DynamicBonusMultiplier when the effect is added. Ending at
// exactly before + 1.5 also shows that the first add, made for a Medium seat, left nothing behind.
TEST_F(VictoryPoints, HardOwnersLearnTheRuleWeight)
{
    auto rule = Rule(ECardVPEffect::ByTag);
    rule->TagType = ETagType::Jovian;
    rule->TagAmount = 1;
    rule->DynamicBonusMultiplier = 1.5f;
    AIPlayerDynamicValues& w = *game.GetPlayerBoardData(1)->PlayerDynamicValues;
    const float before = w.GetBonusByTagType(ETagType::Jovian);
    Points(game, 1).AddVictoryPointEffect(context, rule, 1);
    EXPECT_FLOAT_EQ(w.GetBonusByTagType(ETagType::Jovian), before);  // a Medium seat
    HardSettings hard;
    // The live state is rebuilt over the same game, so w still refers to the same player's values
    // and can be compared with the earlier reading.
    context.Live = std::make_unique<QV_GameDataLiveState>(game, &hard);
    Points(game, 1).AddVictoryPointEffect(context, rule, 2);
    EXPECT_FLOAT_EQ(w.GetBonusByTagType(ETagType::Jovian), before + 1.5f);
}

TEST_F(VictoryPoints, PrintedPointsActionCountsTheStoredAmountAndReplays)
{
    IncreaseVictoryPointEffect definition;
    definition.Value = 2;
    auto* action = dynamic_cast<IncreaseVictoryPointPlayerAction*>(definition.CreatePlayerAction({1, 4, &context}));
    // A failed cast has to stop the test here, because the following lines dereference the action.
    ASSERT_NE(action, nullptr);
    Bank(game, 1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    EXPECT_TRUE(action->CanPlayAction(true));
    // The AI value is the player's current worth of one point times the 2 points stored in the
    // definition.
    EXPECT_FLOAT_EQ(action->GetAIValue(), game.GetPlayerBoardData(1)->PlayerDynamicValues->VictoryPointValue * 2);
    GameActionEventPtr event = action->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::IncreaseVictoryPoints));
    EXPECT_EQ(event->Quantity, 2);
    GameActionEventPlayer player(&context, &game);
    player.PlayAll(event, [] {});
    EXPECT_EQ(Points(game, 1).VictoryPointsGained, 2);

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    // Set before the action is created and the event played, so that the whole second run happens
    // as a reload.
    freshContext.Reloading = true;
    Bank(fresh, 1).CloseBuiltInActions();
    Bank(fresh, 1).AddAction(definition.CreatePlayerAction({1, 4, &freshContext}),
                             PlayerActionBank::EPlayerActionCategory::AvailableActions);
    // Working on a copy leaves the first run's event at quantity 2. The replay then adds 2 and not
    // 9, because the amount comes from the action.
    auto recorded = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    recorded->Quantity = 9;  // the action's own amount counts
    GameActionEventPlayer replayer(&freshContext, &fresh);
    replayer.PlayAll(recorded, [] {});
    EXPECT_EQ(Points(fresh, 1).VictoryPointsGained, 2);
    // The digests can match only if the second game went through the same steps, which is why it
    // closes its built-in actions and adds the same action first.
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    // TearDown covers just the fixture's game. This action was created with freshContext, a local,
    // so it is released before the locals go out of scope.
    Bank(fresh, 1).ReleaseAllActions();
}

}  // namespace
