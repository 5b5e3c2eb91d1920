// The HUD sequences of handled actions: which tray and tab changes each kind of action shows, in which order,
// that its end waits for the sequence, and that reloads and skipped animations show nothing and end at once.
#include <gtest/gtest.h>

#include "actions/AwardPlayerAction.h"
#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/DrawCardPlayerAction.h"
#include "actions/DrawCardWithPropertiesPlayerAction.h"
#include "actions/IScoreActionView.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/SellCardsPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "actions/ActionModelContext.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/CardActionsTestUtil.h"
#include "tests/actions/TilePlacementTestUtil.h"

namespace {

struct RecordingHud : IScoreActionView {
    std::vector<std::string> Calls;
    std::function<void()> Pending;
    void SetGlobalParameterValue(EGlobalParameter parameter, int value, bool animate) override
    {
        Calls.push_back("bar " + std::to_string(static_cast<int>(parameter)) + "=" + std::to_string(value) +
                        (animate ? " animated" : ""));
    }
    void PlaySound(const std::string& id) override { Calls.push_back(id); }
    bool AnimateVovavedavuroRating(int, int, std::function<void()>) override { return false; }
    void ShowResourceChange(int, EResourceType, int) override {}
    void PlaySequence(const std::vector<HudSequenceStep>& steps, std::function<void()> done) override
    {
        std::string line = "sequence";
        for (const HudSequenceStep& step : steps) {
            if (step.Kind == HudSequenceStep::EKind::HandCardsChange) {
                line += " | hand " + std::to_string(step.PlayerId) + " " + std::to_string(step.Amount) + " of " +
                        std::to_string(step.HandSize);
            } else if (step.Kind == HudSequenceStep::EKind::VictoryPoints) {
                line += " | points " + std::to_string(step.PlayerId) + " " + std::to_string(step.VictoryPoints) +
                        (step.Increase ? " up" : " down");
            } else {
                line += " | " + std::to_string(step.PlayerId) + " " + EnumName(step.Resource) + " " +
                        std::to_string(step.Amount);
            }
        }
        Calls.push_back(line);
        Pending = std::move(done);
    }
    // Ends the sequence being played.
    void Finish()
    {
        auto done = std::move(Pending);
        Pending = nullptr;
        if (done) done();
    }
};

struct HudSequences : ::testing::Test {
    ScopedActionBanks banks;
    ScopedTileFactories factories;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<TileGame> world = std::make_unique<TileGame>(*data);
    RecordingHud hud;

    void SetUp() override
    {
        world->context->Views().ScoreView = &hud;
        world->context->SkipAnimations = false;
        for (int player : {1, 2})
            world->Board(player).PlayerDynamicValues->AwardMinimumGlobalParametersRequirement = 0.f;
    }

    template <typename T, typename... Args>
    T* Make(int player, Args... args)
    {
        auto* action = Orvo::PoolManager::Acquire<T>();
        action->Init({player, 0, world->context.get()}, args...);
        return world->Add(action, player);
    }
    // Plays the event; the flag is set when the event player has finished it (the players live as long as the test,
    // so a sequence may end after Play has returned).
    std::shared_ptr<bool> Play(const GameActionEventPtr& event)
    {
        auto done = std::make_shared<bool>(false);
        players.push_back(std::make_unique<GameActionEventPlayer>(world->context.get(), world->game.get()));
        players.back()->PlayAll(event, [done] { *done = true; });
        return done;
    }
    std::vector<std::unique_ptr<GameActionEventPlayer>> players;
};

TEST_F(HudSequences, EachKindOfActionShowsItsChangesAndEndsWithItsSequence)
{
    QV_PlayerBoardData& board = world->Board(1);
    const int heatRate = data->ConversionDataSet.HeatToMegaCredit;

    // A milestone paid partly with heat: the heat, then the rest in money, then the claim's points pulse (the
    // card points, which the claim leaves as they are); its end waits for the sequence.
    board.VovavedavuroRating = 35;
    board.PassiveValues->CanPayWithHeat = true;
    board.ResourceBank->GetResourceByType(EResourceType::Heat)->SetQuantityValue(2, false);
    auto* claim = Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer);
    GameActionEventPtr claimEvent = claim->GetActionEvent();
    claimEvent->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Heat), false, 2}};
    std::shared_ptr<bool> claimed = Play(claimEvent);
    EXPECT_FALSE(*claimed) << "the claim ends with its sequence";
    EXPECT_EQ(hud.Calls.back(),
              "sequence | 1 Heat -2 | 1 MegaCredit -" + std::to_string(8 - 2 * heatRate) + " | points 1 0 up");
    hud.Finish();
    EXPECT_TRUE(*claimed);

    // An award funded in money only.
    auto* award = Make<AwardPlayerAction>(1, EAwardType::Banker, -1);
    Play(award->GetActionEvent());
    EXPECT_EQ(hud.Calls.back(), "sequence | 1 MegaCredit -8");
    hud.Finish();

    // A standard project: its price after the player's discount.
    board.ResourceBank->MegaCredits()->SetQuantityValue(50, false);
    auto* project = Make<StandardProjectPlayerAction>(1, EStandardProject::PowerPlant);
    const int before = world->Stock(1, EResourceType::MegaCredit);
    Play(project->GetActionEvent());
    EXPECT_EQ(hud.Calls.back(),
              "sequence | 1 MegaCredit -" + std::to_string(before - world->Stock(1, EResourceType::MegaCredit)));
    hud.Finish();

    // A human selling two cards: the hand shrinks to what is left, then the money comes in.
    world->context->HumanIsAI = false;
    ActionModelContext model(world->context.get(), world->game.get());
    board.AddCardsToHand({5, 2, 4}, model);
    auto* sell = Make<SellCardsPlayerAction>(1);
    GameActionEventPtr sold = sell->GetActionEvent();
    sold->Cards = std::vector<int>{5, 2};
    const int money = world->Stock(1, EResourceType::MegaCredit);
    Play(sold);
    const int income = world->Stock(1, EResourceType::MegaCredit) - money;
    EXPECT_EQ(hud.Calls.back(), "sequence | hand 1 -2 of 1 | 1 MegaCredit " + std::to_string(income));
    hud.Finish();

    // A draw for everyone: the drawer's hand first, then the others' in the generation's order.
    world->game->ActionCardsDeck = {1, 3, 6, 7};
    auto* draw = Make<DrawCardPlayerAction>(1, 2, ECardTarget::Everyone);
    Play(draw->GetActionEvent());
    EXPECT_EQ(hud.Calls.back(), "sequence | hand 1 2 of 3 | hand 2 2 of 2");
    hud.Finish();

    // A search that keeps the plant card: the card page first, then the card arrives in the hand.
    InstalledViews views(*world->context);
    world->game->ActionCardsDeck = {1, 7};
    auto search = std::make_shared<DrawCardWithPropretiesAction>();
    search->Value = 1;
    search->m_TagToSearch = ETagType::Plant;
    auto* found =
        dynamic_cast<DrawCardWithPropertiesPlayerAction*>(search->CreatePlayerAction({1, 0, world->context.get()}));
    ASSERT_NE(found, nullptr);
    world->Add(found, 1);
    hud.Calls.clear();
    std::shared_ptr<bool> searched = Play(found->GetActionEvent());
    EXPECT_EQ(views.Views.Calls, std::vector<std::string>{"show 1 Board/drawn 7"});
    EXPECT_EQ(hud.Calls, std::vector<std::string>{"sequence | hand 1 1 of 4"});
    EXPECT_FALSE(*searched);
    hud.Finish();
    EXPECT_TRUE(*searched);

    // A greenery next to two oceans: the money step inside the placement's own sequence.
    world->Place(1, EGridTileType::Ocean, -1);
    world->Place(2, EGridTileType::Ocean, -1);
    auto* greenery = world->Make<PlaceGreeneryTilePlayerAction>(2);
    GameActionEventPtr placed = greenery->GetActionEvent();
    placed->TilePlacement->TileID = 5;
    hud.Calls.clear();
    Play(placed);
    // The oxygen step that follows moves its bar.
    EXPECT_EQ(hud.Calls,
              (std::vector<std::string>{"sequence | 2 MegaCredit 4", "bar 1=1 animated", "SFX_INGAME_GPINCREASE"}));
    EXPECT_FALSE(hud.Pending) << "a step of the placement's sequence keeps no end of its own";
}

TEST_F(HudSequences, ABoughtDrawShowsThePaymentThenTheKeptCardsAndALookShowsNothing)
{
    QV_PlayerBoardData& board = world->Board(1);
    board.ResourceBank->MegaCredits()->SetQuantityValue(30, false);
    world->game->ActionCardsDeck = {1, 3, 6, 7};
    auto* buy = Make<DrawAndSelectCardsPlayerAction>(1, 2, 1, false, true);
    const int money = world->Stock(1, EResourceType::MegaCredit);
    std::shared_ptr<bool> bought = Play(buy->GetActionEvent());
    ASSERT_EQ(board.HandCards.size(), 1u);
    EXPECT_EQ(hud.Calls.back(), "sequence | 1 MegaCredit " +
                                    std::to_string(world->Stock(1, EResourceType::MegaCredit) - money) +
                                    " | hand 1 1 of 1");
    EXPECT_FALSE(*bought) << "the draw ends with its sequence";
    hud.Finish();
    EXPECT_TRUE(*bought);

    // Only looking keeps nothing: no sequence, the draw ends at once.
    hud.Calls.clear();
    auto* look = Make<DrawAndSelectCardsPlayerAction>(1, 2, 1, true, false);
    EXPECT_TRUE(*Play(look->GetActionEvent()));
    EXPECT_TRUE(hud.Calls.empty());
    EXPECT_EQ(board.HandCards.size(), 1u);
}

TEST_F(HudSequences, ReloadsAndSkippedAnimationsShowNothingAndEndAtOnce)
{
    world->Board(1).VovavedavuroRating = 35;
    world->Board(1).ResourceBank->MegaCredits()->SetQuantityValue(30, false);
    world->context->Reloading = true;
    EXPECT_TRUE(*Play(Make<MilestonePlayerAction>(1, EMilestoneType::Terraformer)->GetActionEvent()));
    EXPECT_TRUE(*Play(Make<AwardPlayerAction>(1, EAwardType::Banker, -1)->GetActionEvent()));
    // A bought draw replayed keeps its card and ends at once.
    world->game->ActionCardsDeck = {1, 3};
    EXPECT_TRUE(*Play(Make<DrawAndSelectCardsPlayerAction>(1, 2, 1, false, true)->GetActionEvent()));
    world->context->Reloading = false;
    world->context->SkipAnimations = true;
    world->game->ActionCardsDeck = {6, 7};
    EXPECT_TRUE(*Play(Make<DrawCardPlayerAction>(1, 2, ECardTarget::Self)->GetActionEvent()));
    world->game->ActionCardsDeck = {1, 3};
    EXPECT_TRUE(*Play(Make<DrawAndSelectCardsPlayerAction>(1, 2, 1, true, true)->GetActionEvent()));
    EXPECT_TRUE(hud.Calls.empty());
    EXPECT_EQ(world->Board(1).HandCards.size(), 4u);

    // Without a view every action ends at once too.
    world->context->Views().ScoreView = nullptr;
    world->context->SkipAnimations = false;
    EXPECT_TRUE(*Play(Make<AwardPlayerAction>(1, EAwardType::Miner, -1)->GetActionEvent()));
}

}  // namespace
