// Any-resource conversions made from their card definitions and played through the event player.
#include <gtest/gtest.h>

#include "actions/CardPagePresenter.h"
#include "actions/ConvertAnyResourcePlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/IResourceChoicePages.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Members are destroyed in reverse order, so the context goes before the game it points to, and
// the game before the settings and data it was built from. The actions are released earlier still,
// in TearDown, while all of these exist.
struct ConvertAnyResource : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};
    // Keeps each definition alive for the whole test, so an action may go on referring to the
    // definition it was made from.
    std::vector<std::shared_ptr<ConvertResourceAction>> definitions;

    // The factories must be registered before Make is called, since a definition creates its
    // action through them.
    void SetUp() override { ConvertAnyResourcePlayerAction::RegisterFactories(); }
    void TearDown() override
    {
        for (int player : {1, 2})
            static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(player)->PlayerActionBank).ReleaseAllActions();
    }
    // Builds a definition, lets it create the action as a card would, and files the action for
    // player 1 so that events can find it. The game and context are parameters so that a replay
    // game can be given the same conversion. The 5 is the card id, which is also where card
    // resources are looked up.
    ConvertAnyResourcePlayerAction* Make(QV_GameData& in, IActionContext& with, EResourceType spent, bool production,
                                         EResourceType received, int multiplier)
    {
        auto definition = std::make_shared<ConvertResourceAction>();
        definition->m_ResourceToConvert = spent;
        definition->m_IsProduction = production;
        definition->m_ResourceToReceive = received;
        definition->m_Multiplier = multiplier;
        definitions.push_back(definition);
        auto* action = dynamic_cast<ConvertAnyResourcePlayerAction*>(definition->CreatePlayerAction({1, 5, &with}));
        EXPECT_NE(action, nullptr);
        static_cast<PlayerActionBank&>(*in.GetPlayerBoardData(1)->PlayerActionBank)
            .AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    ConvertAnyResourcePlayerAction* Make(EResourceType spent, bool production, EResourceType received, int multiplier)
    {
        return Make(game, context, spent, production, received, multiplier);
    }
    QV_PlayerProductionResourceData& Resource(QV_GameData& in, EResourceType type)
    {
        return *in.GetPlayerBoardData(1)->ResourceBank->GetResourceByType(type);
    }
    // Plays the event to its end. This suits conversions that do not wait for a person: the player
    // object is local and is gone when the function returns.
    static void Play(IActionContext& with, QV_GameData& in, const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(&with, &in);
        player.PlayAll(event, [] {});
    }
};

TEST_F(ConvertAnyResource, ThreeUnitsTimesTwoAndTheReplayGivesTheSameState)
{
    Resource(game, EResourceType::Heat).SetQuantity(3);
    auto* conversion = Make(EResourceType::Heat, false, EResourceType::MegaCredit, 2);
    EXPECT_EQ(conversion->Multiplier(), 2);
    EXPECT_EQ(conversion->TargetResource(), EResourceType::MegaCredit);
    ASSERT_NE(conversion->IncreaseResourceAction(), nullptr);
    EXPECT_FALSE(conversion->Parameters().MultiplierParameter.has_value());
    EXPECT_TRUE(conversion->CanPlayAction(true));
    // The total is what the player holds of the resource to spend, before the multiplier is
    // applied.
    EXPECT_EQ(conversion->TotalResource(), 3);
    GameActionEventPtr event = conversion->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::ConvertAnyResource));
    // No amount has been chosen yet, so the event is still incomplete. Playing it makes the AI
    // fill in the amount.
    EXPECT_TRUE(conversion->RequireInputToCompleteAction(*event));
    Play(context, game, event);
    EXPECT_EQ(event->ResourceInfo->Quantity, -3);  // the AI converts all it has
    EXPECT_EQ(Resource(game, EResourceType::Heat).Quantity(), 0);
    // Three heat times the multiplier of 2 give 6 money. With no heat left, the same conversion is
    // no longer playable.
    EXPECT_EQ(Resource(game, EResourceType::MegaCredit).Quantity(), 6);
    EXPECT_FALSE(conversion->CanPlayAction(true));

    QV_GameData fresh{*data, settings};
    TestGameContext freshContext{&fresh, data.get(), true};
    freshContext.Reloading = true;
    Resource(fresh, EResourceType::Heat).SetQuantity(3);
    // The result is unused, but the replayed event needs an equal action filed in the new game's
    // bank.
    Make(fresh, freshContext, EResourceType::Heat, false, EResourceType::MegaCredit, 2);
    // The copy is taken after the first play, so it already carries the amount of -3 and the
    // replay has nothing to decide.
    Play(freshContext, fresh, std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
    EXPECT_EQ(ModelDigest(fresh), ModelDigest(game));
    // TearDown covers the fixture's game only, so the actions of this local game are released
    // here, before the game is destroyed.
    static_cast<PlayerActionBank&>(*fresh.GetPlayerBoardData(1)->PlayerActionBank).ReleaseAllActions();
}

TEST_F(ConvertAnyResource, ChosenAmountOfProductionOrCardResources)
{
    // A chosen amount of production: 2 of 4 energy production become 2 titanium production.
    auto& energy = Resource(game, EResourceType::Energy);
    energy.SetProductionQuantityValue(4, false);
    auto* production = Make(EResourceType::Energy, true, EResourceType::Titanium, 1);
    EXPECT_TRUE(production->CanPlayAction(true));
    // The amount is chosen before the event is requested, so the event is complete from the start
    // and needs no input.
    production->OnConversionChosen(2);
    GameActionEventPtr chosen = production->GetActionEvent();
    EXPECT_FALSE(production->RequireInputToCompleteAction(*chosen));
    Play(context, game, chosen);
    EXPECT_EQ(energy.ProductionQuantity, 2);
    EXPECT_EQ(Resource(game, EResourceType::Titanium).ProductionQuantity, 2);

    // Resources on the card: none held is not playable; 3 animals give 3 plants each.
    auto* microbes = Make(EResourceType::Animal, false, EResourceType::Plant, 3);
    auto* board = game.GetPlayerBoardData(1);
    // The conversion was made for card 5, so it counts the animals on that card and not any stock
    // of the player.
    board->m_ResourcesOnCards[5][EResourceType::Animal] = 0;
    EXPECT_FALSE(microbes->CanPlayAction(true));
    board->m_ResourcesOnCards[5][EResourceType::Animal] = 3;
    EXPECT_TRUE(microbes->CanPlayAction(true));
    GameActionEventPtr onCard = microbes->GetActionEvent();
    Play(context, game, onCard);
    EXPECT_EQ(onCard->ResourceInfo->Quantity, -3) << onCard->ToString();
    EXPECT_EQ(board->CountResourceOnCard(5, EResourceType::Animal), 0);
    EXPECT_EQ(Resource(game, EResourceType::Plant).Quantity(), 9);

    // A conversion into a card resource is never playable.
    Resource(game, EResourceType::Heat).SetQuantity(5);
    // There is heat to spend, so the refusal comes from the target: a floater has to lie on a
    // card, and this conversion pays into the player's resources.
    EXPECT_FALSE(Make(EResourceType::Heat, false, EResourceType::Floater, 1)->CanPlayAction(true));
}

TEST_F(ConvertAnyResource, ABoardWithoutResourceRecordsHasNothingToConvert)
{
    // A board made from its data set alone holds no resource bank until a copy fills it.
    auto* conversion = Make(EResourceType::Heat, true, EResourceType::MegaCredit, 2);
    auto* board = game.GetPlayerBoardData(1);
    auto bank = std::move(board->ResourceBank);  // given back before the board goes, which still listens to it
    EXPECT_FALSE(conversion->CanPlayAction(true));
    EXPECT_EQ(conversion->TotalResource(), 0);
    // Drops what the earlier calls may have cached, so the evaluation below runs again without a
    // bank. That evaluation has no expected value; it just has to get through.
    conversion->ResetAllCachedValues(true);
    conversion->GetAIValue();
    EXPECT_EQ(conversion->GetActionEvent()->ResourceInfo->Quantity, 0);
    board->ResourceBank = std::move(bank);
}

// The amount page: asked with what the player holds; its answer is converted.
struct AmountPage : IResourceChoicePages {
    std::vector<int> Totals;
    int Pops = 0;
    // The page keeps the callback instead of calling it, so a test decides when the answer
    // arrives, how often, and whether the action still exists by then.
    std::function<void(int)> Answer;
    void ShowResourcePayment(EResourceType, EResourceType, int, const GameActionEventPtr&, int, const char*,
                             std::function<void(int, int)>) override
    {}
    void ShowOpponentCardResource(const std::vector<int>&, EResourceType, int, int, ETagType, int, bool,
                                  std::function<void(int, int)>) override
    {}
    void ShowPlayerCardResource(int, int, int, EResourceType, int, int, ETagType, std::function<void(int)>) override {}
    void ShowChooseResourceToConvert(int, int, int total, EResourceType, bool,
                                     std::function<void(int)> onChosen) override
    {
        Totals.push_back(total);
        Answer = std::move(onChosen);
    }
    void PopChooseResourceToConvert() override { ++Pops; }
};

// The HUD's tray as the conversion leaves it: shown or not, its hand usable or not.
struct Tray : ICardPagePresenter {
    bool Shown = false;
    // Starts as true, so a false value seen later must have been set by the conversion while it
    // was asking.
    bool HandActive = true;
    // Closes at once, so an action waiting for this page would not get stuck.
    void ShowOpponentCardPage(int, int, bool, const std::string&, std::function<void()> onClosed) override
    {
        onClosed();
    }
    bool ShowActionChoicePage(int, int, const std::vector<PlayerAction*>&, ChoiceCallback) override { return false; }
    void ShowPlayerTray(bool cardHandActive) override
    {
        Shown = true;
        HandActive = cardHandActive;
    }
};

TEST_F(ConvertAnyResource, TheHumanChoosesTheAmountOnThePage)
{
    AmountPage page;
    Tray tray;
    context.Views().ResourceChoicePages = &page;
    context.Views().CardPages = &tray;
    // With this off, player 1's amount comes from the page and is not chosen by the AI.
    context.HumanIsAI = false;
    Resource(game, EResourceType::Heat).SetQuantity(5);
    auto* conversion = Make(EResourceType::Heat, false, EResourceType::MegaCredit, 2);
    ASSERT_TRUE(conversion->CanPlayAction(true));
    // Created in the test and not through Play, because PlayAll returns while the page is still
    // open and the player object must live until the answer has been handled.
    GameActionEventPlayer player(&context, &game);
    player.PlayAll(conversion->GetActionEvent(), [] {});
    ASSERT_EQ(page.Totals, std::vector<int>{5});
    // While the page asks, the tray shows with its hand inactive.
    EXPECT_TRUE(tray.Shown);
    EXPECT_FALSE(tray.HandActive);
    // Two of the five heat are converted: 3 stay and 2 x 2 = 4 money are gained. The answer
    // finishes the step that PlayAll left open and makes the hand usable again.
    page.Answer(2);
    EXPECT_TRUE(tray.HandActive);
    // The views hold plain pointers to the two local objects, so they are cleared before those
    // objects go out of scope.
    context.Views().ResourceChoicePages = nullptr;
    context.Views().CardPages = nullptr;
    EXPECT_EQ(page.Pops, 1);
    EXPECT_EQ(Resource(game, EResourceType::Heat).Quantity(), 3);
    EXPECT_EQ(Resource(game, EResourceType::MegaCredit).Quantity(), 4);
}

// The answer may come late: the page was still loading when the game was left and its actions given back.
TEST_F(ConvertAnyResource, AnAnswerAfterTheActionWasGivenBackOrASecondAnswerReachesNothing)
{
    AmountPage page;
    context.Views().ResourceChoicePages = &page;
    context.HumanIsAI = false;
    Resource(game, EResourceType::Heat).SetQuantity(5);
    auto* conversion = Make(EResourceType::Heat, false, EResourceType::MegaCredit, 2);
    ASSERT_TRUE(conversion->CanPlayAction(true));
    int ended = 0;
    ASSERT_TRUE(conversion->AskUserForInput([&] { ++ended; }));
    // The callback is copied because the next request overwrites the one stored in the page.
    auto first = page.Answer;
    first(2);
    first(3);  // the same request answered again
    EXPECT_EQ(ended, 1);
    // The first answer stands: the 3 from the second call neither replaces the 2 nor ends the
    // request again.
    EXPECT_EQ(conversion->GetActionEvent()->ResourceInfo->Quantity, -2);

    ASSERT_TRUE(conversion->AskUserForInput([&] { ++ended; }));
    auto late = page.Answer;
    // The action goes back to the pool while its request is still open, so the callback now
    // outlives the use it was made for.
    static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(1)->PlayerActionBank).ReleaseAllActions();
    late(1);
    // Neither count moves: the late answer must not run the completion callback or close a page on
    // behalf of an action that has been given back.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(page.Pops, 1);
    context.Views().ResourceChoicePages = nullptr;
}

}  // namespace
