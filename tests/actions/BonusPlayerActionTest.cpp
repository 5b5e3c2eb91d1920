// Global-parameter bonuses: given only by the raise that crossed the mark, through their single child.
#include <gtest/gtest.h>

#include "actions/BonusPlayerAction.h"
#include "actions/PlayerActionFactories.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/actions/ActionTestUtil.h"
#include "tests/support/ScopedHook.h"

namespace {

// Checks when a global-parameter bonus can be played and what its child action does. Make
// initialises a pooled BonusPlayerAction with a mark, a parameter and a number of steps, and puts
// it into player 1's bank. The tests set the parameter's value, ask for playability, and play or
// replay the bonus's event. For ocean bonuses a registered creator supplies a plant action as the
// child, which ocean then points to. TearDown releases the bank's actions while the game still
// exists.
struct Bonus : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the banks come before the game,
    // and the context, which points to the game and data, goes before both.
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};
    // The stand-in ocean child: it asks for its slot (an amount here) until one is chosen.
    TestResourceAction* ocean = nullptr;
    // Read at the moment the child is created, so a test must set it before calling Make.
    bool oceanBlocked = false;

    // The creators are registered on the class and not on an object, so the replacement is tied to
    // the fixture's lifetime. The lambda writes to this fixture through its captured pointer.
    ScopedSetter<BonusPlayerAction::ChildCreator> oceanCreator{
        [] { return BonusPlayerAction::ChildCreatorOf(EBonusType::WaterTile); },
        [](BonusPlayerAction::ChildCreator creator) {
            BonusPlayerAction::SetChildCreator(EBonusType::WaterTile, std::move(creator));
        },
        [this](const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action =
                MakeResourceAction(*static_cast<IActionContext*>(args.Service), args.PlayerId, EResourceType::Plant, 0);
            action->AsksAmount = true;
            action->ChosenAmount = 4;
            action->Blocked = oceanBlocked;
            // Points to the latest child only; another ocean bonus overwrites it.
            ocean = action;
            return action;
        }};

    void SetUp() override { Bank(game).CloseBuiltInActions(); }
    void TearDown() override { Bank(game).ReleaseAllActions(); }
    static PlayerActionBank& Bank(QV_GameData& in)
    {
        return static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(1)->PlayerActionBank);
    }
    // Without a context the bonus goes to the fixture's game. The bank is taken from the context's
    // own game, so a bonus made for a second game lands in that game.
    BonusPlayerAction* Make(EBonusType type, EGlobalParameter parameter, int mark, int times,
                            TestGameContext* ctx = nullptr)
    {
        TestGameContext& in = ctx ? *ctx : context;
        auto* action = Orvo::PoolManager::Acquire<BonusPlayerAction>();
        action->Init({1, 0, &in}, QV_GlobalParameterResourceBonus{mark, type}, parameter, times);
        Bank(*in.Data).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    int HeatProduction(QV_GameData& in)
    {
        return in.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(EResourceType::Heat)->ProductionQuantity;
    }
};

TEST_F(Bonus, OnlyTheRaiseThatCrossedTheMarkGivesIt)
{
    // A bonus is playable when value - times * step < mark <= value. At -22 after one step of 2
    // the raise began at -24, so the mark had been reached before; after two steps it began at -26
    // and crossed it. Oxygen at 8 after two steps began at 6, below the mark of 8.
    struct Case {
        EGlobalParameter parameter;
        int value;
        int times;
        int mark;
        bool playable;
    };
    // Temperature moves 2 a step, oxygen 1.
    const std::vector<Case> cases{
        {EGlobalParameter::TemperatureLevel, -24, 1, -24, true},
        {EGlobalParameter::TemperatureLevel, -22, 1, -24, false},  // the mark was passed by an earlier raise
        {EGlobalParameter::TemperatureLevel, -22, 2, -24, true},
        {EGlobalParameter::TemperatureLevel, -26, 1, -24, false},
        {EGlobalParameter::OxygenLevel, 8, 2, 8, true},
        {EGlobalParameter::OxygenLevel, 9, 1, 8, false},
    };
    for (const Case& c : cases) {
        // Assigned directly, without a raise; the bonus judges by this value and its number of
        // steps.
        game.GetGlobalParameterData(c.parameter)->Value = c.value;
        BonusPlayerAction* bonus = Make(EBonusType::Heat, c.parameter, c.mark, c.times);
        EXPECT_FALSE(bonus->IsMandatory);
        EXPECT_EQ(bonus->CanPlayAction(true), c.playable) << c.value << " by " << c.times << " over " << c.mark;
    }
}

TEST_F(Bonus, HeatBonusRaisesProductionAndReplays)
{
    game.TemperatureLevel->Value = -24;
    BonusPlayerAction* bonus = Make(EBonusType::Heat, EGlobalParameter::TemperatureLevel, -24, 1);
    // The heat child is mandatory, unlike the ocean child, which is optional.
    ASSERT_EQ(bonus->ChildActions().size(), 1u);
    EXPECT_TRUE(bonus->ChildActions()[0]->IsMandatory);
    ASSERT_TRUE(bonus->CanPlayAction(true));
    GameActionEventPtr event = bonus->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::Bonus));
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    EXPECT_FALSE(bonus->RequireInputToCompleteAction(*event));
    GameActionEventPlayer player(&context, &game);
    player.PlayAll(event, [] {});
    EXPECT_EQ(HeatProduction(game), 1);

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    // Set by hand because the replayed event holds the bonus alone. At another temperature the
    // mark would not count as crossed.
    fresh.TemperatureLevel->Value = -24;  // the raise before the bonus
    Bank(fresh).CloseBuiltInActions();
    // The second bank needs an equal bonus for the recorded event to act on.
    Make(EBonusType::Heat, EGlobalParameter::TemperatureLevel, -24, 1, &freshContext);
    GameActionEventPlayer replayer(&freshContext, &fresh);
    // The replay works on a copy, so it shares no state with the event already played.
    replayer.PlayAll(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()), [] {});
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    // TearDown releases the fixture's game only, so this game's actions are released here.
    Bank(fresh).ReleaseAllActions();
}

TEST_F(Bonus, PrintedResourceBonusesGiveNothingHere)
{
    game.OxygenLevel->Value = 5;
    // Taken once before the loop, so the final comparison covers all the bonus types together.
    const std::string before = ModelDigest(game);
    for (EBonusType type :
         {EBonusType::Steel, EBonusType::Titanium, EBonusType::Plant, EBonusType::Cost, EBonusType::None}) {
        BonusPlayerAction* bonus = Make(type, EGlobalParameter::OxygenLevel, 5, 1);
        EXPECT_TRUE(bonus->ChildActions().empty());
        // Having no child does not block the bonus: it can be played and its event recorded, with
        // an empty list of sub-events.
        ASSERT_TRUE(bonus->CanPlayAction(true));
        GameActionEventPtr event = bonus->GetActionEvent();
        EXPECT_TRUE(event->SubActionEvents->empty());
        GameActionEventPlayer player(&context, &game);
        player.PlayAll(event, [] {});
    }
    EXPECT_EQ(ModelDigest(game), before);
}

TEST_F(Bonus, OceanBonusAsksOnlyAHumanWhoseSlotIsOpen)
{
    game.OceanLevel->Value = 3;
    BonusPlayerAction* bonus = Make(EBonusType::WaterTile, EGlobalParameter::OceanLevel, 3, 1);
    ASSERT_EQ(bonus->PlaceOceanTileAction(), ocean);
    EXPECT_FALSE(ocean->IsMandatory);
    GameActionEventPtr event = bonus->GetActionEvent();

    // An AI player is not asked even though the slot is still open.
    context.HumanIsAI = true;
    EXPECT_FALSE(bonus->RequireInputToCompleteAction(*event));
    context.HumanIsAI = false;
    EXPECT_TRUE(bonus->RequireInputToCompleteAction(*event));
    // The amount is written to the child's event, not the bonus's, and that alone ends the need
    // for input.
    ocean->GetActionEvent()->Quantity = 4;  // the slot is chosen
    EXPECT_FALSE(bonus->RequireInputToCompleteAction(*event));

    // The confirmation is shown in a running game and answers through its OK.
    PlayerActionCallback pending;
    // Keeps the OK callback instead of calling it, so the test can see that nothing is answered
    // before the confirmation.
    context.Views().WaterTileConfirmation = [&](PlayerActionCallback ok) { pending = std::move(ok); };
    bool answered = false;
    bonus->AskUserForInput([&] { answered = true; });
    EXPECT_FALSE(answered);
    ASSERT_TRUE(pending);
    pending();
    EXPECT_TRUE(answered);
    // While reloading, the callback runs at once and does not wait for a confirmation.
    context.Reloading = true;
    answered = false;
    bonus->AskUserForInput([&] { answered = true; });
    EXPECT_TRUE(answered);
}

TEST_F(Bonus, OptionalOceanChildThatCannotPlayLeavesTheBonusPlayable)
{
    // Must come before Make, since the creator copies the flag into the new child.
    oceanBlocked = true;
    game.OceanLevel->Value = 9;
    BonusPlayerAction* bonus = Make(EBonusType::WaterTile, EGlobalParameter::OceanLevel, 9, 1);
    ASSERT_NE(ocean, nullptr);
    EXPECT_FALSE(ocean->CanPlayAction(true));
    // Value 9 meets the mark of 9, and because the child is optional its refusal does not carry
    // over to the bonus.
    EXPECT_TRUE(bonus->CanPlayAction(true));
}

TEST_F(Bonus, TypeWithoutRegisteredChildHasNone)
{
    game.TemperatureLevel->Value = 0;
    BonusPlayerAction* bonus = nullptr;
    {
        // Registers an empty creator for this block only. The children are settled when Make
        // initialises the bonus, so the expectations after the block still see none.
        ScopedSetter<BonusPlayerAction::ChildCreator> none{
            [] { return BonusPlayerAction::ChildCreatorOf(EBonusType::Card); },
            [](BonusPlayerAction::ChildCreator creator) {
                BonusPlayerAction::SetChildCreator(EBonusType::Card, std::move(creator));
            },
            nullptr};
        bonus = Make(EBonusType::Card, EGlobalParameter::TemperatureLevel, 0, 1);
    }
    EXPECT_TRUE(bonus->ChildActions().empty());
    EXPECT_EQ(bonus->PlaceOceanTileAction(), nullptr);
}

}  // namespace
