// Raising global parameters with their mark bonuses, and terraform-rating changes: clamping, change events,
// HUD refresh, evaluation copies and replay.
#include <gtest/gtest.h>

#include "actions/BonusPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/IScoreActionView.h"
#include "actions/IncreaseGlobalParameterPlayerAction.h"
#include "actions/IncreaseVovavedavuroRatingPlayerAction.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Plays parameter raises and rating changes through the event player on a live game and checks the
// model, its change events and the HUD calls. This view writes each call down as text, so a test
// can compare the whole sequence in order. The fixture puts it in the context and collects every
// parameter change the game reports. Make files an action in a player's bank, and Play then runs
// an event against that game. Some tests build a second game or a copy, with a context of its own,
// to show what stays apart or comes out equal.
struct RecordingView : IScoreActionView {
    std::vector<std::string> Calls;
    bool HasHud = true;
    std::function<void()> PendingRating;
    void SetGlobalParameterValue(EGlobalParameter parameter, int value, bool animate) override
    {
        Calls.push_back("bar " + std::to_string(static_cast<int>(parameter)) + "=" + std::to_string(value) +
                        (animate ? " animated" : ""));
    }
    void PlaySound(const std::string& id) override { Calls.push_back(id); }
    // Without a HUD it returns false and keeps neither a record nor the callback, so the caller
    // has to finish the play itself. Otherwise the callback waits in PendingRating until the test
    // calls it, which stands for the end of the animation.
    bool AnimateVovavedavuroRating(int playerId, int rating, std::function<void()> done) override
    {
        if (!HasHud) return false;
        Calls.push_back("tr " + std::to_string(playerId) + "=" + std::to_string(rating));
        PendingRating = std::move(done);
        return true;
    }
    void ShowResourceChange(int playerId, EResourceType type, int amount) override
    {
        Calls.push_back("stock " + std::to_string(playerId) + " " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(amount));
    }
    // Finishes at once, so a sequence does not hold up a play the way a rating animation does.
    void PlaySequence(const std::vector<HudSequenceStep>&, std::function<void()> done) override
    {
        Calls.push_back("sequence");
        if (done) done();
    }
};

// Answers false unless Skip is set, which leaves the animated path open to the tests.
struct AnimatingContext : TestGameContext {
    using TestGameContext::TestGameContext;
    bool Skip = false;
    bool SettingsSkipAnimation(int) const override { return Skip; }
};

// The context is declared after the game it points to, so it is destroyed first.
struct ParameterAndRating : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<AnimatingContext> context;
    RecordingView view;
    std::vector<std::pair<int, EGlobalParameter>> changes;
    engine::EventToken token{};

    // The factories and the oxygen marks have to be in place before the game is built. The marks
    // test calls this again for each case, so the marks are assigned rather than appended and do
    // not pile up in the shared data set.
    void SetUp() override
    {
        IncreaseGlobalParameterPlayerAction::RegisterFactories();
        IncreaseVovavedavuroRatingPlayerAction::RegisterFactories();
        auto& oxygen = data->GlobalParameterResourceDatas[EGlobalParameter::OxygenLevel];
        oxygen.Bonuses = {{8, EBonusType::Temperature}, {10, EBonusType::Heat}};
        game = std::make_unique<QV_GameData>(*data, settings);
        context = std::make_unique<AnimatingContext>(game.get(), data.get(), true);
        Bank(*game, 1).CloseBuiltInActions();
        Bank(*game, 2).CloseBuiltInActions();
        context->Views().ScoreView = &view;
        token = game->Events()->OnGlobalParameterChanged.Subscribe(
            [this](int delta, QV_GlobalParameterGameData* p) { changes.emplace_back(delta, p->GlobalParameterType); });
    }
    // Actions were initialised with a pointer to the context, so they go back before a further
    // SetUp replaces the game and the context.
    void TearDown() override
    {
        game->Events()->OnGlobalParameterChanged.Unsubscribe(token);
        Bank(*game, 1).ReleaseAllActions();
        Bank(*game, 2).ReleaseAllActions();
    }
    static PlayerActionBank& Bank(QV_GameData& in, int player)
    {
        return static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(player)->PlayerActionBank);
    }
    // The action goes into the bank of the context's own game, so the same helper serves the live
    // game, a copy or a fresh one. The bank gives it back in ReleaseAllActions; a caller that
    // releases it by hand must take it out of the bank first.
    template <typename T, typename... Args>
    T* Make(TestGameContext& in, int player, Args... args)
    {
        auto* action = Orvo::PoolManager::Acquire<T>();
        action->Init({player, 0, &in}, args...);
        Bank(*in.Data, player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    // The event player lives only for this call, so the play must end within it. A rating change
    // on the live context would wait in the view, so tests that play one this way set HasHud to
    // false.
    void Play(TestGameContext& in, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(&in, in.Data);
        player.PlayAll(event, [] {});
    }
    // Reads production, not stock, because that is what the heat mark raises.
    int Heat(QV_GameData& in)
    {
        return in.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(EResourceType::Heat)->ProductionQuantity;
    }
};

// Steps are turned into units and cut at the maximum, and one event reports what was really
// gained. Temperature at 6 with 2 steps asks for 4 units, reaches 8 and reports 2; at 8 nothing is
// reported. Three ocean steps give a single delta of 3, not three of 1. Oxygen starts at 13, above
// both marks, so no bonus raise adds a delta of its own.
TEST_F(ParameterAndRating, RaiseIsClampedAndNotifiesTheUnitsActuallyGained)
{
    struct Case {
        EGlobalParameter parameter;
        int start;
        int steps;
        int end;
        std::vector<int> deltas;
    };
    // Temperature and the scale move 2 a step, oxygen and oceans 1; maxima 8, 14, 9, 12.
    const std::vector<Case> cases{
        {EGlobalParameter::OxygenLevel, 13, 2, 14, {1}},   {EGlobalParameter::TemperatureLevel, 6, 2, 8, {2}},
        {EGlobalParameter::TemperatureLevel, 8, 1, 8, {}}, {EGlobalParameter::OceanLevel, 2, 3, 5, {3}},
        {EGlobalParameter::DroviaScale, 0, 2, 4, {4}},
    };
    for (const Case& c : cases) {
        game->GetGlobalParameterData(c.parameter)->Value = c.start;
        // Cleared after the start value is set, so the list holds only what the play reports.
        changes.clear();
        auto* raise = Make<IncreaseGlobalParameterPlayerAction>(*context, 1, c.parameter, c.steps);
        EXPECT_FALSE(raise->IsMandatory);
        EXPECT_TRUE(raise->CanPlayAction(true));  // also at the maximum
        GameActionEventPtr event = raise->GetActionEvent();
        EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::IncreaseGlobalParameter));
        // The event records the steps asked for, even when the maximum cuts the gain: oxygen from
        // 13 records 2 and gains 1.
        EXPECT_EQ(event->Quantity, c.steps);
        EXPECT_EQ(event->GlobalParameterType, static_cast<int>(c.parameter));
        Play(*context, event);
        EXPECT_EQ(game->GetGlobalParameterData(c.parameter)->Value, c.end);
        std::vector<int> deltas;
        for (const auto& change : changes) deltas.push_back(change.first);
        EXPECT_EQ(deltas, c.deltas) << static_cast<int>(c.parameter) << " from " << c.start;
    }
}

TEST_F(ParameterAndRating, HudIsRefreshedEvenAtTheMaximumAndAnimatesOnlyWhenAllowed)
{
    game->TemperatureLevel->Value = 8;
    Play(*context, Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::TemperatureLevel, 1)
                       ->GetActionEvent());
    // The number after "bar" is the parameter's enum value, 0 for temperature and 2 for oceans in
    // these expectations.
    EXPECT_EQ(view.Calls, (std::vector<std::string>{"bar 0=8 animated", "SFX_INGAME_GPINCREASE"}));

    view.Calls.clear();
    // While reloading, the bar is still set to the new value, but with no animation and no sound.
    context->Reloading = true;
    Play(*context,
         Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::OceanLevel, 1)->GetActionEvent());
    EXPECT_EQ(view.Calls, (std::vector<std::string>{"bar 2=1"}));

    view.Calls.clear();
    // With the context not running the view hears nothing, yet the model moves on from 1 to 2.
    context->Running = false;
    Play(*context,
         Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::OceanLevel, 1)->GetActionEvent());
    EXPECT_TRUE(view.Calls.empty());
    EXPECT_EQ(game->OceanLevel->Value, 2);
}

// A mark counts when it lies above the start and not above the end. From 7 by 3 the raise ends at
// 10 and takes both marks: one temperature step, which is 2 units, and one heat production. From 8
// by 1 it takes neither, as 8 is where it began.
TEST_F(ParameterAndRating, MarkBonusesGoToTheRaiseThatCrossesThem)
{
    // Oxygen marks: 8 gives a temperature step, 10 a heat production.
    struct Case {
        int start;
        int steps;
        int temperatureGain;
        int heat;
    };
    const std::vector<Case> cases{
        {7, 1, 2, 0},  // reaches 8
        {8, 1, 0, 0},  // 8 was reached before
        {7, 3, 2, 1},  // both inside one raise
        {9, 5, 0, 1},  // cut at 14, still over 10
    };
    // The framework has already run SetUp once. Without this call the loop's first SetUp would
    // overwrite the subscription token and drop a game whose actions were not returned.
    TearDown();  // each case sets the fixture up afresh
    for (const Case& c : cases) {
        SetUp();
        game->OxygenLevel->Value = c.start;
        auto* raise = Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::OxygenLevel, c.steps);
        // Both marks are children of the raise in every case, also where only one or none is
        // reached, so the choice is made when the raise is played.
        ASSERT_EQ(raise->ChildActions().size(), 2u);
        const int temperature = game->TemperatureLevel->Value;
        Play(*context, raise->GetActionEvent());
        EXPECT_EQ(game->TemperatureLevel->Value - temperature, c.temperatureGain) << c.start << " by " << c.steps;
        EXPECT_EQ(Heat(*game), c.heat) << c.start << " by " << c.steps;
        TearDown();
    }
    // Leaves a live game for the TearDown that the framework runs after the test.
    SetUp();
}

// The check is on the result: 1 - 2 = -1 is refused, while 2 - 2 = 0 is allowed.
TEST_F(ParameterAndRating, RatingChangeNeedsARatingThatStaysNonNegative)
{
    QV_PlayerBoardData& board = *game->GetPlayerBoardData(1);
    board.VovavedavuroRating = 1;
    EXPECT_FALSE(Make<IncreaseVovavedavuroRatingPlayerAction>(*context, 1, -2)->CanPlayAction(true));
    board.VovavedavuroRating = 2;
    auto* lower = Make<IncreaseVovavedavuroRatingPlayerAction>(*context, 1, -2);
    ASSERT_TRUE(lower->CanPlayAction(true));
    GameActionEventPtr event = lower->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::IncreaseVovavedavuroRating));
    EXPECT_EQ(event->Quantity, -2);
    event->Quantity = 5;  // the stored amount counts, not the recorded one
    view.HasHud = false;
    Play(*context, event);
    // Had the recorded 5 been used, the rating would be 7.
    EXPECT_EQ(board.VovavedavuroRating, 0);
}

TEST_F(ParameterAndRating, RatingAnimationHoldsTheCallbackUnlessReloading)
{
    std::vector<int> heard;
    auto ratingToken =
        game->GetPlayerBoardData(1)->OnVovavedavuroRatingChanged.Subscribe([&](int r) { heard.push_back(r); });
    // Writing the field directly raises no event, which is why the list checked at the end starts
    // with 22 and has no 20.
    game->GetPlayerBoardData(1)->VovavedavuroRating = 20;
    auto* rise = Make<IncreaseVovavedavuroRatingPlayerAction>(*context, 1, 2);
    bool done = false;
    // Calls the action itself rather than the event player, so the test holds the callback and can
    // see when it runs.
    rise->PlayAction(rise->GetActionEvent(), [&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(view.Calls, (std::vector<std::string>{"tr 1=22", "SFX_INGAME_TRINCREASE"}));
    ASSERT_TRUE(view.PendingRating);
    view.PendingRating();
    EXPECT_TRUE(done);

    view.Calls.clear();
    // A reload skips the view and calls back at once, but the model event is still raised: 22 + 1
    // = 23 is heard.
    context->Reloading = true;
    done = false;
    auto* again = Make<IncreaseVovavedavuroRatingPlayerAction>(*context, 1, 1);
    again->PlayAction(again->GetActionEvent(), [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(view.Calls.empty());
    EXPECT_EQ(heard, (std::vector<int>{22, 23}));
    // The handler refers to a local list and the board outlives this function, so it must be
    // removed before the list is gone.
    game->GetPlayerBoardData(1)->OnVovavedavuroRatingChanged.Unsubscribe(ratingToken);
}

TEST_F(ParameterAndRating, EvaluationCopiesRaiseNoModelEvents)
{
    std::vector<int> ratings;
    auto ratingToken =
        game->GetPlayerBoardData(1)->OnVovavedavuroRatingChanged.Subscribe([&](int r) { ratings.push_back(r); });
    std::unique_ptr<BaseData> copied = game->Copy();
    auto* copy = static_cast<QV_GameData*>(copied.get());
    AnimatingContext evaluation(copy, data.get(), false);
    // Both games start from 3, so the copy ends at 5, short of the mark at 8, and no bonus raise
    // mixes in. The live value staying at 3 shows that the copy has its own parameter data.
    game->OxygenLevel->Value = copy->OxygenLevel->Value = 3;
    auto* raise = Make<IncreaseGlobalParameterPlayerAction>(evaluation, 1, EGlobalParameter::OxygenLevel, 2);
    auto* rating = Make<IncreaseVovavedavuroRatingPlayerAction>(evaluation, 1, 3);
    Play(evaluation, raise->GetActionEvent());
    Play(evaluation, rating->GetActionEvent());
    EXPECT_EQ(copy->OxygenLevel->Value, 5);
    EXPECT_EQ(copy->GetPlayerBoardData(1)->VovavedavuroRating, game->GetPlayerBoardData(1)->VovavedavuroRating + 3);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(ratings.empty());
    EXPECT_EQ(game->OxygenLevel->Value, 3);
    // The copied bank shares the live bank's actions: only the two filed here are returned.
    Bank(*copy, 1).AllActions.clear();
    // Clearing only forgets the pointers and returns nothing to the pool, so the live game's
    // actions stay valid. It also takes the two new actions out of the bank, so they have to be
    // released by hand.
    Bank(*copy, 1).AvailableActions.clear();
    Orvo::PoolManager::ReleaseAbstract(raise);
    Orvo::PoolManager::ReleaseAbstract(rating);
    game->GetPlayerBoardData(1)->OnVovavedavuroRatingChanged.Unsubscribe(ratingToken);
}

TEST_F(ParameterAndRating, AIValuesFollowTheWeights)
{
    AIPlayerDynamicValues& w = *game->GetPlayerBoardData(1)->PlayerDynamicValues;
    auto* raise = Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::OceanLevel, 3);
    // The three steps do not enter the expected value, unlike the rating below, where the amount
    // of 2 multiplies the weight. Both are cut off at 0 from below.
    const float expected =
        w.GetGlobalParameterBonus(EGlobalParameter::OceanLevel, *context) * w.GetGenLeftMultiplier(*context);
    EXPECT_FLOAT_EQ(raise->GetAIValue(), std::max(expected, 0.f));
    EXPECT_FLOAT_EQ(raise->GetAICost(), 0.f);
    // At the maximum a raise can gain nothing, so its value must be 0 whatever the weights say.
    game->OceanLevel->Value = game->OceanLevel->MaxValue;
    EXPECT_FLOAT_EQ(
        Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::OceanLevel, 1)->GetAIValue(), 0.f);
    auto* rating = Make<IncreaseVovavedavuroRatingPlayerAction>(*context, 1, 2);
    EXPECT_FLOAT_EQ(rating->GetAIValue(), std::max(w.GetVovavedavuroRatingValue(*context) * 2, 0.f));
}

TEST_F(ParameterAndRating, CardComponentsAndMarkChildrenBuildTheActions)
{
    IncreaseGlobalParameterAction raiseDefinition;
    raiseDefinition.GlobalResourceType = EGlobalParameter::OxygenLevel;
    raiseDefinition.Value = 2;
    raiseDefinition.ActionPriority = 4;
    auto* raise =
        dynamic_cast<IncreaseGlobalParameterPlayerAction*>(raiseDefinition.CreatePlayerAction({1, 7, context.get()}));
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->GetParameterType(), EGlobalParameter::OxygenLevel);
    EXPECT_EQ(raise->IncreaseTimes(), 2);
    EXPECT_EQ(raise->ActionPriority, 4);
    // Actions made from a definition here are not filed in a bank, so TearDown would not return
    // them.
    Orvo::PoolManager::ReleaseAbstract(raise);

    IncreaseVovavedavuroRatingAction ratingDefinition;
    ratingDefinition.Value = 3;
    auto* rating = dynamic_cast<IncreaseVovavedavuroRatingPlayerAction*>(
        ratingDefinition.CreatePlayerAction({1, 7, context.get()}));
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->IncreaseAmount(), 3);
    Orvo::PoolManager::ReleaseAbstract(rating);

    // Builds a mark bonus without a raise around it, to see that a rating mark yields one child
    // that raises the rating by 1.
    auto* bonus = Orvo::PoolManager::Acquire<BonusPlayerAction>();
    bonus->Init({1, 0, context.get()}, QV_GlobalParameterResourceBonus{5, EBonusType::VovavedavuroRate},
                EGlobalParameter::OceanLevel, 1);
    ASSERT_EQ(bonus->ChildActions().size(), 1u);
    auto* child = dynamic_cast<IncreaseVovavedavuroRatingPlayerAction*>(bonus->ChildActions()[0]);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->IncreaseAmount(), 1);
    Orvo::PoolManager::ReleaseAbstract(bonus);
}

// The raise goes from 7 to 10 over both marks, so the replay has to reproduce the bonuses as well
// as the raise itself.
TEST_F(ParameterAndRating, RecordedRaiseReplaysOnAFreshGame)
{
    view.HasHud = false;
    game->OxygenLevel->Value = 7;
    auto* raise = Make<IncreaseGlobalParameterPlayerAction>(*context, 1, EGlobalParameter::OxygenLevel, 3);
    GameActionEventPtr event = raise->GetActionEvent();
    Play(*context, event);
    Play(*context, Make<IncreaseVovavedavuroRatingPlayerAction>(*context, 2, 2)->GetActionEvent());
    // The action filed last in seat 2's bank is the rating change just played, so its event can be
    // taken after the play.
    GameActionEventPtr rating = Bank(*game, 2).AllActions.back()->GetActionEvent();

    // Built from the same data set, so it has the same marks as the first game.
    QV_GameData fresh{*data, settings};
    AnimatingContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    Bank(fresh, 1).CloseBuiltInActions();
    Bank(fresh, 2).CloseBuiltInActions();
    fresh.OxygenLevel->Value = 7;
    // The same actions are filed for the same seats before the replay, so the recorded events meet
    // equal actions in the fresh banks.
    Make<IncreaseGlobalParameterPlayerAction>(freshContext, 1, EGlobalParameter::OxygenLevel, 3);
    Make<IncreaseVovavedavuroRatingPlayerAction>(freshContext, 2, 2);
    // Plays a copy, so the replay does not work on the event object the first game used.
    Play(freshContext, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    Play(freshContext, std::static_pointer_cast<GameActionEvent>(rating->CreateCopy()));
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(*game));
    // The digests could also agree if both games were wrong in the same way; the fixed value 10
    // rules that out for oxygen.
    EXPECT_EQ(fresh.OxygenLevel->Value, 10);
    EXPECT_EQ(fresh.TemperatureLevel->Value, game->TemperatureLevel->Value);
    // TearDown knows only the fixture's game, so this one's actions are returned here, before the
    // game and its context go out of scope.
    Bank(fresh, 1).ReleaseAllActions();
    Bank(fresh, 2).ReleaseAllActions();
}

}  // namespace
