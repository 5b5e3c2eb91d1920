// A human's slot choice (touches, the lone remote slot, the heat payment, tutorial slots) and the slot previews.
#include <gtest/gtest.h>

#include <set>

#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "tests/actions/TilePlacementTestUtil.h"

namespace {

using T = EGridTileType;
using R = ETilePlacementRules;

// A board view that records what it is asked and plays sequences at once.
struct FakeBoardView : ITileBoardView {
    // The set tells what is lit now, while HighlightCalls keeps the order and survives
    // UnhighlightAllTiles.
    std::set<int> Highlighted;
    std::vector<int> HighlightCalls;
    std::vector<HexVector3> CameraMoves;
    std::vector<TileResourcePaymentRequest> Payments;
    // Holds the payment page's callback, so that a test decides when and how the player pays.
    std::function<void(int, int)> PaymentAnswer;
    std::map<int, bool> Tooltips;
    // Slot positions have zero in their last two coordinates, so this start value cannot be
    // mistaken for a flight to a slot.
    HexVector3 Camera{1, 1, -2};

    bool HasTileView(int tileId) const override { return tileId > 0; }
    void HighlightTile(int tileId) override
    {
        Highlighted.insert(tileId);
        HighlightCalls.push_back(tileId);
    }
    bool IsHighlighted(int tileId) const override { return Highlighted.count(tileId) > 0; }
    void UnhighlightAllTiles() override { Highlighted.clear(); }
    void ClearLocationName(int) override {}
    void SetAsOceanTile(int) override {}
    void SetAsTileType(int, EGridTileType, EPlayerColor, int) override {}
    void SetTileTooltip(int tileId, PlaceTilePlayerAction*, bool, bool tooltip) override { Tooltips[tileId] = tooltip; }
    HexVector3 GetCameraTarget() const override { return Camera; }
    // The id becomes the first coordinate, so a recorded camera move names its slot: {22, 0, 0} is
    // slot 22.
    HexVector3 GetTileViewPosition(int tileId) const override { return {static_cast<float>(tileId), 0, 0}; }
    void MoveCameraTo(const HexVector3& target, float) override
    {
        CameraMoves.push_back(target);
        // The move takes effect at once, so a later GetCameraTarget returns the new target and not
        // the one before the flight.
        Camera = target;
    }
    void PlaySequence(TileAnimationSequence sequence) override
    {
        // Runs the steps in order without waiting, so everything a sequence triggers has happened
        // when this returns. Steps without an action are skipped.
        for (TileSequenceStep& step : sequence.Steps)
            if (step.Action) step.Action();
    }
    void ShowMessage(const std::string&) override {}
    void PushResourcePayment(const TileResourcePaymentRequest& request, std::function<void(int, int)> onPaid) override
    {
        // Only records the request. The placement stays open until the test calls PaymentAnswer
        // with the megacredits and the heat paid.
        Payments.push_back(request);
        PaymentAnswer = std::move(onPaid);
    }
};

struct FakeTutorial : ITilePlacementGame {
    bool Active = true;
    std::vector<int> Forced;
    bool IsTutorialActive() const override { return Active; }
    bool GetForcedTilePositions(std::vector<int>& ids) const override
    {
        ids = Forced;
        // An empty list reports that no slot is forced, even while the tutorial is active.
        return !Forced.empty();
    }
};

struct SlotChoice : ::testing::Test {
    // The order of these members counts: banks, factories and data come before the world built on
    // them, and so outlive it.
    ScopedActionBanks banks;
    ScopedTileFactories factories;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<TileGame> world = std::make_unique<TileGame>(*data);
    TileGame& w = *world;
    int begun = 0, ended = 0, completions = 0;
    engine::EventToken beginToken = 0, endToken = 0;
    std::unique_ptr<GameActionEventPlayer> player;

    void SetUp() override
    {
        // Without this the seat would count as an AI and no touch would be awaited.
        w.context->HumanIsAI = false;  // player 1 is this device's human
        beginToken =
            w.context->Events().OnBeginAskForTilePlacement.Subscribe([this](PlaceTilePlayerAction*) { ++begun; });
        endToken = w.context->Events().OnEndAskForTilePlacement.Subscribe([this](PlaceTilePlayerAction*) { ++ended; });
    }
    void TearDown() override
    {
        // The events belong to the context inside the world, so the subscriptions end first. Then
        // the event player goes, as it holds raw pointers to the context and the game, and the
        // world goes last. The reference w must not be used after that.
        w.context->Events().OnBeginAskForTilePlacement.Unsubscribe(beginToken);
        w.context->Events().OnEndAskForTilePlacement.Unsubscribe(endToken);
        player.reset();
        world.reset();
    }
    void Start(PlaceTilePlayerAction* action)
    {
        // Kept as a member because the event is still open when PlayAll returns and a later touch
        // completes it. A second Start replaces the player, but the counters keep adding up.
        player = std::make_unique<GameActionEventPlayer>(w.context.get(), w.game.get());
        player->PlayAll(action->GetActionEvent(), [this] { ++completions; });
    }
    static void Touch(int id, bool overInterface = false, bool startedOver = false, bool drag = false)
    {
        // The trigger is reached statically and not through the fixture, so whichever action is
        // listening hears the touch.
        TilePlacementServices::OnTouchUpTrigger().Raise(TileTouchData{overInterface, startedOver, drag, id});
    }
};

TEST_F(SlotChoice, OnlyACleanTouchOnALegalSlotChoosesIt)
{
    auto* city = w.Make<PlaceCityTilePlayerAction>(1);
    Start(city);
    EXPECT_EQ(begun, 1);
    EXPECT_TRUE(city->IsWaitingForTouch());
    EXPECT_TRUE(city->IsCheckPlacingTile());
    Touch(3, true);
    Touch(3, false, true);         // started on a button
    Touch(3, false, false, true);  // a camera drag
    Touch(1);                      // a water slot: not legal for a city
    // An id of -1 stands for a touch that hit no slot.
    Touch(-1);
    EXPECT_TRUE(city->IsWaitingForTouch());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(w.Slot(3).HasPlacedTile());
    Touch(3);
    EXPECT_FALSE(city->IsWaitingForTouch());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(w.Slot(3).IsPlacementOfType(T::City));
    EXPECT_EQ(city->GetActionEvent()->TilePlacement->TileID, 3);
    EXPECT_FALSE(city->IsCheckPlacingTile());
    // Slot 4 does not border the new city on 3, so the adjacency rule is not what keeps it empty.
    Touch(4);  // nobody listens any more
    EXPECT_FALSE(w.Slot(4).HasPlacedTile());
    EXPECT_EQ(completions, 1);
}

TEST_F(SlotChoice, ALoneRemoteSlotIsConfirmedWithoutATouch)
{
    // Headless: at once.
    auto* remote = w.MakeFromAsset(1, T::City, R::DidazedivavRule);
    // No board view is set in this world, so there is no camera to wait for and the event
    // completes inside Start.
    Start(remote);
    EXPECT_TRUE(w.Slot(22).IsPlacementOfType(T::City));
    EXPECT_EQ(completions, 1);

    // With a board: the camera flies there first (and back after the placement), unless the user skips
    // animations; never to Veyric City, where only the return to the saved target is made.
    struct Case {
        R rule;
        int slot;
        bool skip;
        std::size_t moves;
    };
    for (const Case& c : {Case{R::DidazedivavRule, 22, false, 2}, Case{R::DuduzavIzurRule, 23, true, 1},
                          Case{R::VeyricCityRule, 19, false, 1}}) {
        // Each case gets its own game and view, so the count of camera moves starts at zero.
        TileGame in(*data);
        in.context->HumanIsAI = false;
        in.context->SkipAnimations = c.skip;
        FakeBoardView view;
        in.context->Views().TileBoard = &view;
        auto* action = in.MakeFromAsset(1, T::City, c.rule);
        GameActionEventPlayer eventPlayer(in.context.get(), in.game.get());
        int done = 0;
        eventPlayer.PlayAll(action->GetActionEvent(), [&] { ++done; });
        EXPECT_EQ(done, 1) << c.slot;
        EXPECT_TRUE(in.Slot(c.slot).IsPlacementOfType(T::City)) << c.slot;
        // Two moves are the flight out and the return; one move is the return alone, which happens
        // even when animations are skipped.
        ASSERT_EQ(view.CameraMoves.size(), c.moves) << c.slot;
        if (c.moves == 2) {
            EXPECT_EQ(view.CameraMoves.front(), (HexVector3{22, 0, 0}));
        }
        EXPECT_EQ(view.CameraMoves.back(), (HexVector3{1, 1, -2}));
        // The return also clears the zoom flag, so it does not stay set after the placement.
        EXPECT_FALSE(action->HasAutoZoomed());
    }
}

TEST_F(SlotChoice, ACostlySlotMayBePaidPartlyWithHeat)
{
    FakeBoardView view;
    w.context->Views().TileBoard = &view;
    w.Board(1).PassiveValues->CanPayWithHeat = true;
    w.Board(1).ResourceBank->Heat()->SetQuantityValue(4, false);
    auto* tile = w.MakeFromAsset(1, T::NaturalPreserve, R::MiningAreaRules);
    Start(tile);
    // Slots 4 and 12 print steel and 13 prints titanium. Slot 12 also costs 6, which the 20
    // megacredits cover.
    EXPECT_EQ(view.Highlighted, (std::set<int>{4, 12, 13}));
    Touch(12);
    ASSERT_EQ(view.Payments.size(), 1u);
    EXPECT_EQ(view.Payments[0].BaseCost, 6);
    EXPECT_EQ(view.Payments[0].KeyDescriptionPopup, "Popup/heatPayment");
    // The touch already ends the highlighting, although nothing is placed before the payment is
    // answered.
    EXPECT_TRUE(view.Highlighted.empty());
    EXPECT_EQ(completions, 0);
    // Pays the cost of 6 as 3 megacredits and 3 heat: 20 - 3 = 17 and 4 - 3 = 1 remain. The steel
    // printed on the slot arrives with the placement.
    view.PaymentAnswer(3, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(w.Stock(1, EResourceType::MegaCredit), 17);
    EXPECT_EQ(w.Stock(1, EResourceType::Heat), 1);
    EXPECT_EQ(w.Stock(1, EResourceType::Steel), 2);

    // Without heat the page is not shown.
    w.Board(1).ResourceBank->Heat()->SetQuantityValue(0, false);
    // Frees slot 12, which would otherwise not be legal a second time.
    w.Slot(12).RemoveTile();
    auto* again = w.MakeFromAsset(1, T::NaturalPreserve, R::MiningAreaRules);
    Start(again);
    Touch(12);
    // Still the one request from before: with no heat to offer, the full 6 is taken directly, 17 -
    // 6 = 11.
    EXPECT_EQ(view.Payments.size(), 1u);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(w.Stock(1, EResourceType::MegaCredit), 11);
}

TEST_F(SlotChoice, ATutorialStepForcesItsSlotsWithoutPreviews)
{
    FakeBoardView view;
    FakeTutorial tutorial;
    w.context->Views().TileBoard = &view;
    w.context->Views().TilePlacementGame = &tutorial;
    tutorial.Forced = {8, 4};
    auto* city = w.Make<PlaceCityTilePlayerAction>(1);
    Start(city);
    // The forced slots are highlighted in the order the tutorial lists them, not sorted by id.
    EXPECT_EQ(view.HighlightCalls, (std::vector<int>{8, 4}));
    EXPECT_FALSE(city->IsCheckPlacingTile());
    EXPECT_TRUE(w.Slot(4).BonusTileToolTip->Lines.empty());
    // Slot 3 is normally legal for a city, as the first test shows, but it is not on the forced
    // list, so the touch is ignored.
    Touch(3);
    EXPECT_FALSE(w.Slot(3).HasPlacedTile());
    Touch(8);
    EXPECT_TRUE(w.Slot(8).IsPlacementOfType(T::City));
}

// ---- Previews ----

using Line = BonusTileToolTip::Line;
constexpr int VP = static_cast<int>(EAllResourceType::VictoryPoint);
constexpr int MC = static_cast<int>(EAllResourceType::MegaCredit);
constexpr int PLANT = static_cast<int>(EAllResourceType::Plant);

std::vector<std::tuple<int, int, int, bool, bool>> LinesOf(const QV_GridSlotTileData& slot)
{
    // Flattens each line to type, value, player, production flag and placement point flag, the
    // order in which the expected tuples below are written.
    std::vector<std::tuple<int, int, int, bool, bool>> lines;
    for (const Line& line : slot.BonusTileToolTip->Lines)
        lines.emplace_back(line.Type, line.Value, line.PlayerID, line.IsProduction, line.IsPlacementVictoryPoint);
    return lines;
}

TEST_F(SlotChoice, PreviewsOfPrintedBonusesOceanMoneyAndPoints)
{
    FakeBoardView view;
    w.context->Views().TileBoard = &view;
    w.Slot(12).Infos->Bonuses = {EBonusType::Plant, EBonusType::Plant, EBonusType::Cost};
    PlaceTilePlayerAction::CheckTileBonus(w.context.get(), T::NaturalPreserve, 1, w.Slot(12), nullptr);
    // Equal bonuses are merged, so two plants make one line of 2. The cost is shown as negative
    // megacredits.
    EXPECT_EQ(LinesOf(w.Slot(12)), (std::vector<std::tuple<int, int, int, bool, bool>>{{PLANT, 2, 1, false, false},
                                                                                       {MC, -6, 1, false, false}}));
    EXPECT_TRUE(view.Tooltips[12]);

    // A greenery next to two oceans and player 2's city: money, the owner's point and player 2's point.
    w.Place(1, T::Ocean, -1);
    w.Place(2, T::Ocean, -1);
    w.Place(9, T::City, 2);
    PlaceTilePlayerAction::CheckTileBonus(w.context.get(), T::Greenery, 1, w.Slot(5), nullptr);
    // Two oceans give 2 * 2 = 4 megacredits. The point for player 2 comes from the city on 9, so a
    // preview can hold lines for seats other than the one placing.
    EXPECT_EQ(LinesOf(w.Slot(5)), (std::vector<std::tuple<int, int, int, bool, bool>>{
                                      {MC, 4, 1, false, false}, {VP, 1, 1, false, true}, {VP, 1, 2, false, true}}));

    // A capital next to an ocean and a greenery; an ocean next to player 1's capital.
    w.Place(6, T::Greenery, 2);
    PlaceTilePlayerAction::CheckTileBonus(w.context.get(), T::Capital, 1, w.Slot(3), nullptr);
    // The point without the placement flag comes from the ocean on 2, the flagged one from the
    // greenery on 6. Both go to the capital's owner, although the greenery is player 2's.
    EXPECT_EQ(LinesOf(w.Slot(3)), (std::vector<std::tuple<int, int, int, bool, bool>>{
                                      {MC, 2, 1, false, false}, {VP, 1, 1, false, false}, {VP, 1, 1, false, true}}));
    // The ocean has to leave slot 2 before an ocean can be previewed there; the one on 1 stays and
    // pays the 2 megacredits.
    w.Slot(2).RemoveTile();
    w.Place(3, T::Capital, 1);
    PlaceTilePlayerAction::CheckTileBonus(w.context.get(), T::Ocean, 2, w.Slot(2), nullptr);
    EXPECT_EQ(LinesOf(w.Slot(2)),
              (std::vector<std::tuple<int, int, int, bool, bool>>{{MC, 2, 2, false, false}, {VP, 1, 1, false, false}}));

    // Mining: the last metal printed, as production.
    w.Slot(4).Infos->Bonuses = {EBonusType::Titanium, EBonusType::Steel};
    PlaceTilePlayerAction::CheckTileBonus(w.context.get(), T::MiningArea, 1, w.Slot(4), nullptr);
    // Steel is printed after titanium, so steel wins. Only the last line is compared, which leaves
    // other previews on this slot out of the check.
    EXPECT_EQ(LinesOf(w.Slot(4)).back(), std::make_tuple(static_cast<int>(EAllResourceType::Steel), 1, 1, true, false));
}

// Grants its estimate for every action it is asked about, as an effect rewarding a placement does.
class GrantingEffect : public PlayerPassiveEffect {
public:
    ResourceMap Estimate;
    std::vector<std::pair<int, PlayerAction*>>* Asked = nullptr;
    std::string ClassName() const override { return "GrantingEffect"; }
    float GetPassiveEffectCustomValue() override { return 0.f; }
    ResourceMap GetResourcesForAction(PlayerAction* action, bool) override
    {
        if (Asked) Asked->push_back({PlayerID, action});
        // The estimate is returned whatever the action is, even for a null one.
        return Estimate;
    }
    void Reset() override
    {
        // Pooled effects can be used again, so the estimate and the pointer to the test's local
        // vector must not carry over.
        Estimate.clear();
        Asked = nullptr;
        PlayerPassiveEffect::Reset();
    }
};

TEST_F(SlotChoice, MarkerPreviewsShowOnlyThePassiveEffectsLines)
{
    std::vector<std::pair<int, PlayerAction*>> asked;
    for (int player : {1, 2}) {
        auto* effect = Orvo::PoolManager::Acquire<GrantingEffect>();
        effect->Init({player, 0, w.context.get()});
        effect->Asked = &asked;
        // Only player 2's effect grants something; player 1's is asked too, but its empty estimate
        // adds no line.
        if (player == 2) effect->Estimate = {{QV_ResourceData{EResourceType::MegaCredit, false}, 3}};
        static_cast<PlayerPassiveEffectBank&>(*w.Board(player).PassiveEffectBank).AddPassiveEffect(effect);
    }
    w.Place(1, T::Ocean, -1);
    w.Slot(4).Infos->Bonuses = {EBonusType::Steel};
    PlaceTilePlayerAction::CheckTileBonus(w.context.get(), T::ReservedForPlayer, 1, w.Slot(4), nullptr);
    // Neither the ocean on 1, a neighbour of slot 4, nor the printed steel shows up, because a
    // marker earns no placement bonus.
    EXPECT_EQ(LinesOf(w.Slot(4)), (std::vector<std::tuple<int, int, int, bool, bool>>{{MC, 3, 2, false, false}}));
    // Both seats' effects are asked once, in seat order, and get the null action that was passed
    // to CheckTileBonus.
    EXPECT_EQ(asked, (std::vector<std::pair<int, PlayerAction*>>{{1, nullptr}, {2, nullptr}}));
    // The human's confirmation clears the previews of every available slot.
    auto* city = w.Make<PlaceCityTilePlayerAction>(1);
    // The city is never started here; the reset works on the available slots, not only on previews
    // this action made.
    city->ResetBonusTileToolTip();
    EXPECT_TRUE(w.Slot(4).BonusTileToolTip->Lines.empty());
    EXPECT_FALSE(w.Slot(4).BonusTileToolTip->needDisplay);
    // The destructor of TileGame releases only the action banks, so the passive effects are
    // released by hand while the world still exists.
    for (int player : {1, 2})
        static_cast<PlayerPassiveEffectBank&>(*w.Board(player).PassiveEffectBank).ReleaseAllPassive();
}

}  // namespace
