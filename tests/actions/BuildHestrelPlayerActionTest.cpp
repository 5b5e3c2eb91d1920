// Building a marker on a Hestrel tile: the tiles offered, the reward of the marker's position, the AI's choice,
// the board page for a human, the animation and the replay of the recorded event.
#include <gtest/gtest.h>

#include "actions/BuildHestrelPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerActionFactories.h"
#include "actions/PlayerActionFactory.h"
#include "actions/StandardProjectPlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "tests/actions/ActionTestUtil.h"
#include "tests/foundation/LogLines.h"

namespace {

// Tests building a marker on a Hestrel tile, from choosing the tile to receiving the reward. A
// World holds one live game with three players and three tiles, and its Build method creates the
// action from a card definition. The chosen tile is stored in the event's ChosenCards, together
// with a sub-event for the reward of the position the new marker will take. Playing the event adds
// the marker and gives that reward. Change makes the resource gains used as rewards, and BoardPage
// stands in for the screen by holding callbacks until a test calls them.
std::shared_ptr<QV_CardAction> Change(EResourceType type, int value)
{
    auto change = std::make_shared<ModifyResourceQuantityAction>();
    change->Parameters = ResourceActionParameters(type, value, false);
    return change;
}

struct BuildContext : TestGameContext {
    using TestGameContext::TestGameContext;
    // On by default so that events play through without waiting; the test with a human player
    // turns it off to stop at the animation.
    bool SkipAnimation = true;
    bool SettingsSkipAnimation(int) const override { return SkipAnimation; }
};

// The build selection and the build animation are held for the test to answer, while the trade,
// fleet and plain animations finish at once.
struct BoardPage : IHestrelsBoardPage {
    int BuildSelections = 0;
    Selection PendingSelection;
    std::function<void()> PendingAnimation;
    void ShowTradeSelection(int, bool, int, Selection, bool) override {}
    void ShowTradePayment(const GameActionEventPtr&, std::function<void()>) override {}
    void ShowNewHestrelsSelection(int, const std::vector<EHestrelType>&, int, Selection) override {}
    void ShowTradeLevelSelection(int, int, EHestrelType, Selection) override {}
    void ShowTradeAnimation(int, EHestrelType, std::function<void()> finished) override { finished(); }
    void ShowAnimationOnly(int, std::function<void()> finished) override { finished(); }
    void AddNewHestrel(EHestrelType) override {}
    void StartTradeLevelIncrease(EHestrelType, int, int) override {}
    void ShowNewTradeFleet(int, int, std::function<void()> finished) override { finished(); }
    void PopZoomedHestrels() override {}
    void PopHestrelsBoard() override {}
    bool ShowBuildSelection(int, bool, Selection onSelected) override
    {
        // Counts how often a tile was asked for, which lets the replay test show that it never
        // was.
        ++BuildSelections;
        PendingSelection = std::move(onSelected);
        return true;
    }
    void BuildHestrelOnTile(EHestrelType, int, std::function<void()> finished) override
    {
        // Until the test calls this, the build has not finished and the marker is not on the tile.
        PendingAnimation = std::move(finished);
    }
};

constexpr EHestrelType Velmorin = EHestrelType::Velmorin, Draskel = EHestrelType::Draskel,
                       Quelith = EHestrelType::Quelith;

struct BuildHestrel : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    // Shared by the worlds of a test, but used only by those whose views are pointed at it.
    BoardPage page;

    // Game and context live on the heap, so the raw pointers that actions and context keep stay
    // valid when the World changes hands.
    struct World {
        std::unique_ptr<QV_GameData> game;
        std::unique_ptr<BuildContext> context;
        // The body runs before the members are destroyed, so the actions are released while the
        // game and context still exist.
        ~World()
        {
            for (const auto& [id, board] : game->PlayerBoardData)
                static_cast<PlayerActionBank&>(*board->PlayerActionBank).ReleaseAllActions();
        }
        QV_HestrelsTile& Tile(EHestrelType type) { return *(*game->HestrelsTiles)[type]; }
        PlayerActionBank& Bank(int player)
        {
            return static_cast<PlayerActionBank&>(*game->GetPlayerBoardData(player)->PlayerActionBank);
        }
        int Stock(int player, EResourceType type)
        {
            return game->GetPlayerBoardData(player)->ResourceBank->GetResourceByType(type)->Quantity();
        }
        // Creates the action the way a card does, through its definition, which relies on the
        // factories registered in SetUp. The bank then holds the action until the World is
        // destroyed.
        BuildHestrelPlayerAction* Build(int player, bool bypass = false)
        {
            AddHestrelAction definition;
            definition.BypassSingleHestrelLimitation = bypass;
            auto* action =
                dynamic_cast<BuildHestrelPlayerAction*>(definition.CreatePlayerAction({player, 0, context.get()}));
            EXPECT_NE(action, nullptr);
            Bank(player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
            return action;
        }
        // The player lives only for this call, so this suits events that finish without waiting
        // for a callback.
        void Play(const GameActionEventPtr& event)
        {
            GameActionEventPlayer player(context.get(), game.get());
            player.PlayAll(event, [] {});
        }
    };

    void SetUp() override
    {
        RegisterPlayerActionFactories();
        // Must be set before MakeWorld, which builds the game from these settings and prepares a
        // bank for each listed player.
        settings.Players = {1, 2, 3};
        // Each position rewards differently: plant +1, steel +2, heat +3; every owner's bonus is a money.
        for (const auto& definition : data->HestrelsTiles->Cards) {
            // The resource shows which position was rewarded: the first marker gives plants, the
            // second steel, the third heat.
            definition->m_HestrelCreationBonuses = {Change(EResourceType::Plant, 1), Change(EResourceType::Steel, 2),
                                                    Change(EResourceType::Heat, 3)};
            definition->m_HestrelBonusesActions = {Change(EResourceType::MegaCredit, 1)};
        }
    }
    // The order matters: the context needs the game, and the registration at the end needs the
    // tiles, which in turn are built from the definitions SetUp has changed.
    std::unique_ptr<World> MakeWorld()
    {
        auto world = std::make_unique<World>();
        world->game = std::make_unique<QV_GameData>(*data, settings);
        world->context = std::make_unique<BuildContext>(world->game.get(), data.get(), true);
        world->context->Live = std::make_unique<QV_GameDataLiveState>(*world->game, &settings);
        std::vector<const QV_HestrelsTileData*> definitions;
        for (EHestrelType type : {Velmorin, Draskel, Quelith})
            definitions.push_back(data->HestrelsTiles->GetCardByType(type));
        world->game->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(definitions, data.get());
        for (int player : settings.Players) {
            world->Bank(player).CloseBuiltInActions();
            // Gives plants a value for the AI, so that it can weigh the first position's rewards
            // against each other.
            world->game->GetPlayerBoardData(player)->PlayerDynamicValues->ResourcesValues[EResourceType::Plant] = 1.f;
        }
        HestrelsUtils::RegisterHestrelsAndActions({Velmorin, Draskel, Quelith}, *world->context);
        return world;
    }
};

TEST_F(BuildHestrel, OwnMarkersAndFullTilesAreNotOfferedUnlessBypassed)
{
    auto world = MakeWorld();
    BuildHestrelPlayerAction* build = world->Build(1);
    BuildHestrelPlayerAction* bypass = world->Build(1, true);
    EXPECT_TRUE(bypass->BypassSingleHestrelLimitation());
    // Markers put directly on a tile give no reward; they only prepare the board.
    world->Tile(Velmorin).BuildHestrel(1);
    // Three markers fill Draskel. Player 1 has none there, so it is missing from both lists
    // because it is full, a limit the bypass does not lift.
    for (int player : {2, 3, 2}) world->Tile(Draskel).BuildHestrel(player);
    EXPECT_EQ(build->GetAvailableHestrelTiles(), std::vector<EHestrelType>{Quelith});
    EXPECT_EQ(bypass->GetAvailableHestrelTiles(), (std::vector<EHestrelType>{Velmorin, Quelith}));
    // Player 1 now has markers on Velmorin and Quelith and Draskel is full, so the normal action
    // has no tile left. The bypassing one still has two.
    world->Tile(Quelith).BuildHestrel(1);
    EXPECT_FALSE(build->CanPlayAction(true));
    EXPECT_TRUE(bypass->CanPlayAction(true));
}

TEST_F(BuildHestrel, TheRewardIsThatOfTheNewMarkersPositionAndTheEventReplays)
{
    auto world = MakeWorld();
    world->context->Views().HestrelsBoardPage = &page;
    // Player 2 takes position 0, so player 1's marker will get position 1 and its two steel.
    world->Tile(Velmorin).BuildHestrel(2);
    BuildHestrelPlayerAction* build = world->Build(1);
    build->SetChosenHestrelToGameEvent(Velmorin);
    GameActionEventPtr event = build->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::BuildHestrel));
    EXPECT_EQ(*event->ChosenCards, std::vector<std::int32_t>{static_cast<std::int32_t>(Velmorin)});
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    // Position 1 is the number of markers on the tile before the build. Counted after the build it
    // would be 2, and the reward would be heat.
    EXPECT_EQ(event->SubActionEvents->front()->GameActionID,
              world->Bank(1).GetBuildRewardAction(Velmorin, 1)->CreateGameActionIDString());
    EXPECT_EQ(world->Tile(Velmorin).PlayerIDsHestrels().size(), 1u) << "chosen before the marker is recorded";
    EXPECT_FALSE(build->RequireInputToCompleteAction(*event));
    // Copied before the event is played, so the replay starts from the event as it was when the
    // tile was chosen.
    const auto recorded = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    world->Play(event);
    EXPECT_EQ(world->Tile(Velmorin).PlayerIDsHestrels(), (std::vector<int>{2, 1}));
    EXPECT_EQ(world->Stock(1, EResourceType::Steel), 2);
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 0);

    // A fresh game replays it without asking for a tile.
    auto fresh = MakeWorld();
    // Reloading with a human player: the selection page is available, yet the tile already in the
    // event makes it unnecessary.
    fresh->context->Reloading = true;
    fresh->context->HumanIsAI = false;
    fresh->context->Views().HestrelsBoardPage = &page;
    // The replay needs the same starting board. Without player 2's marker the new one would take
    // position 0, whose reward is a plant and not the recorded steel.
    fresh->Tile(Velmorin).BuildHestrel(2);
    fresh->Build(1);
    fresh->Play(recorded);
    EXPECT_EQ(page.BuildSelections, 0);
    EXPECT_EQ(fresh->Tile(Velmorin).PlayerIDsHestrels(), world->Tile(Velmorin).PlayerIDsHestrels());
    EXPECT_EQ(ModelDigest(*fresh->game), ModelDigest(*world->game));

    // An event without a tile changes nothing.
    BuildHestrelPlayerAction* empty = world->Build(1);
    const std::string before = ModelDigest(*world->game);
    // Handled directly and not through a player, so nothing asks for a tile first and the event
    // stays without one.
    empty->HandleGameActionEvent(empty->GetActionEvent(), [] {});
    EXPECT_EQ(ModelDigest(*world->game), before);
}

TEST_F(BuildHestrel, TheAIBuildsWhereTheRewardIsWorthMostAndTiesKeepTheEarlierTile)
{
    {
        auto world = MakeWorld();
        BuildHestrelPlayerAction* build = world->Build(1);
        // A copy of the generators, made before the AI values its options. Equal next numbers
        // afterwards show that the valuation used up no synchronized random number.
        RandomGeneratorService generators(world->context->Random);
        EXPECT_GT(build->GetAIValue(), 0.0f);
        EXPECT_EQ(world->context->Random.SynchronizedRandom.Next(), generators.SynchronizedRandom.Next());
        // Asking for the value also writes the choice to the event. All three tiles are empty and
        // offer one plant, so the first one, Velmorin, is kept.
        EXPECT_EQ(*build->GetActionEvent()->ChosenCards,
                  std::vector<std::int32_t>{static_cast<std::int32_t>(Velmorin)});

        // Nowhere left to build: value 0 and no tile chosen.
        for (EHestrelType type : {Velmorin, Draskel, Quelith}) world->Tile(type).BuildHestrel(1);
        BuildHestrelPlayerAction* none = world->Build(1);
        EXPECT_FLOAT_EQ(none->GetAIValue(), 0.0f);
        // With no tile available the event stays without a choice, so it still needs input.
        EXPECT_TRUE(none->RequireInputToCompleteAction(*none->GetActionEvent()));
    }
    // Changed before MakeWorld, because the new world takes its rewards from this definition.
    // Draskel's first position now gives 5 plants against 1 on the other tiles.
    data->HestrelsTiles->GetCardByType(Draskel)->m_HestrelCreationBonuses[0] = Change(EResourceType::Plant, 5);
    auto world = MakeWorld();
    BuildHestrelPlayerAction* build = world->Build(1);
    // Called for its side effect only: it stores the chosen tile in the event that is read next.
    build->GetAIValue();
    EXPECT_EQ(*build->GetActionEvent()->ChosenCards, std::vector<std::int32_t>{static_cast<std::int32_t>(Draskel)});
    world->Play(build->GetActionEvent());
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 5);
    EXPECT_EQ(world->Tile(Draskel).PlayerIDsHestrels(), std::vector<int>{1});
}

TEST_F(BuildHestrel, AHumanChoosesOnTheBoardPageAndTheMarkerAppearsAfterItsAnimation)
{
    auto world = MakeWorld();
    world->context->Views().HestrelsBoardPage = &page;
    world->context->HumanIsAI = false;
    world->context->SkipAnimation = false;
    BuildHestrelPlayerAction* build = world->Build(1);
    // Kept as a local variable because PlayAll returns while the selection is still open. The
    // player must outlive both callbacks, which the one inside World's Play would not.
    GameActionEventPlayer player(world->context.get(), world->game.get());
    bool finished = false;
    player.PlayAll(build->GetActionEvent(), [&] { finished = true; });
    ASSERT_EQ(page.BuildSelections, 1);
    // Answering the page stores the tile and goes straight on to the animation, where the build
    // stops again.
    page.PendingSelection({Quelith}, 0);
    EXPECT_EQ(*build->GetActionEvent()->ChosenCards, std::vector<std::int32_t>{static_cast<std::int32_t>(Quelith)});
    ASSERT_TRUE(static_cast<bool>(page.PendingAnimation));
    EXPECT_TRUE(world->Tile(Quelith).PlayerIDsHestrels().empty()) << "the marker waits for its animation";
    EXPECT_FALSE(finished);
    // Ending the animation does the rest in one go: the marker is added, position 0 gives its
    // plant and PlayAll reports that it has finished.
    page.PendingAnimation();
    EXPECT_EQ(world->Tile(Quelith).PlayerIDsHestrels(), std::vector<int>{1});
    EXPECT_EQ(world->Stock(1, EResourceType::Plant), 1);
    EXPECT_TRUE(finished);
}

TEST_F(BuildHestrel, TheStandardProjectBuildsThroughItAndItsLogNamesTheChosenTile)
{
    auto world = MakeWorld();
    PlayerAction* project = PlayerActionFactory::CreateStandardProjectPlayerAction({1, 0, world->context.get()},
                                                                                   EStandardProject::PlaceHestrel);
    ASSERT_NE(project, nullptr);
    // The bank holds the project, so the World's destructor releases it with the other actions.
    world->Bank(1).AddAction(project, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    auto* build = project->GetChildAction<BuildHestrelPlayerAction>();
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->BypassSingleHestrelLimitation());
    // The choice is made on the child, while the log text is asked of the project, so the project
    // must find the tile through its child's event.
    build->SetChosenHestrelToGameEvent(Quelith);
    // Has to exist before the log text is built, so that it can collect the lines written
    // meanwhile.
    LogLines log;
    const std::string text = project->GetPlayerLogString(*project->GetActionEvent());
    EXPECT_NE(text.find(data->HestrelsTiles->GetCardByType(Quelith)->GetLocalizedName(false)), std::string::npos)
        << text;
    // Finding the name is not enough: the lookup must also succeed without logging a complaint
    // about the requested id.
    EXPECT_EQ(log.Count("requested hestrel id"), 0);
}

}  // namespace
