// The running game: its services and live data, the hestrel set-up, the solar steps, saves and quitting.
#include <gtest/gtest.h>

#include "saves/LocalGameSave.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/PlayerAsksStates.h"
#include "flow/QV_StateMachine.h"
#include "flow/RequestStates.h"
#include "foundation/EnumInfo.h"
#include "foundation/LogLines.h"
#include "model/EventProvider.h"
#include "model/OnlineSynchronizationService.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "saves/SaveTestSupport.h"
#include "tests/flow/RunningGameFixture.h"
#include "tests/support/ScopedHook.h"

using namespace Fennick::CorvaneModule;

namespace {

// Runs whole games through their public and flow interfaces and checks what comes out: turn order,
// dealt tiles, costs, events, saves and server calls. Most tests adjust the settings, call Start
// and then question the live data; the save tests call InitializeServices and Begin instead, as
// Begin creates the save. The online quit tests share a set-up that holds a handled action
// uncommitted, then step the game's tasks frame by frame. The last test swaps in small state
// machines to see how the action context answers in each phase.
std::vector<SeatSpec> Seats(int count) { return std::vector<SeatSpec>(static_cast<std::size_t>(count)); }

// A game without tile data and one with an empty tile list both give an empty result. The tiles
// keep their order, so comparing two results also compares the order of the deal.
std::vector<EHestrelType> InPlay(const QV_Game& game)
{
    std::vector<EHestrelType> types;
    if (!game.GetGameData()->HestrelsTiles) return types;
    for (const auto& tile : game.GetGameData()->HestrelsTiles->Tiles) types.push_back(tile->HestrelTileType());
    return types;
}

}  // namespace

TEST(RunningGame, TheServicesAndTheLiveDataFollowTheSettings)
{
    FlowRunningGame game(Seats(3), EGameVariant::CorporateEra);
    // This has to come before Start for the opening turn to follow it: seat 2 heads the list and
    // is the one asked to play, not seat 1.
    game.Info.SetNextPlayers({2, 3, 1});
    game.Start();
    EXPECT_EQ(game.Game.GetRequestedPlayerToPlay()->PlayerID, 2);
    EXPECT_TRUE(game.Game.GetOnlineSynchronization()->IsSynchronized());
    EXPECT_EQ(game.Game.GetCurrentGame(), &game.Game);
    EXPECT_EQ(FlowGameOf(&game.Game), &game.Game);
    // A second generator with the fixture's seed gives the expected first number. The two agree
    // only while Start has drawn nothing from the game's synchronized generator in this set-up.
    RandomGeneratorService seeded(4711);
    EXPECT_EQ(game.Game.GetRandomGeneratorService()->SynchronizedRandom.Next(), seeded.SynchronizedRandom.Next());
    ASSERT_EQ(game.Game.GetGameData()->PlayerBoardData.size(), 3u);
    EXPECT_EQ(game.Board(1)->VovavedavuroRating, 20);
    EXPECT_EQ(game.Board(1)->ResourceBank->MegaCredits()->ProductionQuantity, 0) << "the variant's initial production";
    EXPECT_TRUE(game.Board(1)->m_TradeFleetsAvailable.empty()) << "no fleets without hestrels";
}

// The program closing, or another game chosen, drops a game without its quit: its filed actions still go back to
// their pools, or every game played would keep its actions for the rest of the run.
TEST(RunningGame, AGameDroppedWithoutItsQuitGivesItsFiledActionsBack)
{
    const Orvo::Pool<EndTurnPlayerAction>& ends = Orvo::Pool<EndTurnPlayerAction>::Instance();
    int freeWhilePlaying = 0;
    {
        FlowRunningGame game(Seats(3));
        game.Start();
        // Initializing a seat's bank files its end-of-turn action, taken from the shared pool; the
        // check on seat 3 makes sure of this before anything is counted.
        for (int seat : {1, 2, 3}) game.Game.InitializeActionBank(seat);
        ASSERT_NE(game.Bank(3)->GetSpecificPlayerAction<EndTurnPlayerAction>(), nullptr);
        // Counted while the three actions are out, so the check after the scope is relative:
        // whatever other tests left in the pool does not matter, only that three more are free.
        freeWhilePlaying = ends.FreeCount();
    }
    EXPECT_EQ(ends.FreeCount(), freeWhilePlaying + 3) << "each seat's end of turn is back in its pool";
}

TEST(RunningGame, HestrelTilesInPlayBySeatCountAndTheSoloChoice)
{
    // Pairs of seats and expected tiles. The count is seats plus two from three seats up, but two
    // seats also get 5 rather than 4.
    const std::pair<int, int> counts[] = {{2, 5}, {3, 5}, {4, 6}, {5, 7}};
    for (const auto& [seats, tiles] : counts) {
        FlowRunningGame game(Seats(seats));
        game.Info.UseHestrels = true;
        game.Start();
        EXPECT_EQ(InPlay(game.Game).size(), static_cast<std::size_t>(tiles)) << seats << " seats";
        // With hestrels on, a seat starts with one trade fleet; without them the list is empty.
        EXPECT_EQ(game.Board(1)->m_TradeFleetsAvailable.size(), 1u);

        // The same seed deals the same tiles.
        FlowRunningGame again(Seats(seats));
        again.Info.UseHestrels = true;
        again.Start();
        EXPECT_EQ(InPlay(again.Game), InPlay(game.Game));
    }
    // A solo game deals differently: Start puts no tile in play and leaves four on offer for the
    // player to choose from.
    FlowRunningGame solo(Seats(1), EGameVariant::SoloMode);
    solo.Info.UseHestrels = true;
    solo.Start();
    EXPECT_TRUE(InPlay(solo.Game).empty());
    EXPECT_EQ(solo.Game.AvailableHestrelsTiles().size(), 4u);

    // The solo player's chosen tiles get their actions in the bank.
    auto* bank = dynamic_cast<PlayerActionBank*>(solo.Board(1)->PlayerActionBank.get());
    ASSERT_NE(bank, nullptr);
    std::vector<EHestrelType> offered;
    for (const QV_HestrelsTileData* tile : solo.Game.AvailableHestrelsTiles()) offered.push_back(tile->m_HestrelType);
    // Takes the first and third offers and leaves out the second, so the last check can show that
    // registration goes by the types passed in and not by everything on offer.
    const std::vector<int> chosen = {static_cast<int>(offered[0]), static_cast<int>(offered[2])};
    // Checked before registering too, as otherwise the later check would also pass if the bank
    // held these actions from the start.
    for (int type : chosen) EXPECT_FALSE(bank->HasHestrelActions(static_cast<EHestrelType>(type)));
    IFlowStateContext& context = solo.Game.FlowContext();
    context.RegisterHestrelsAndActions(chosen);
    for (int type : chosen) EXPECT_TRUE(bank->HasHestrelActions(static_cast<EHestrelType>(type)));
    EXPECT_FALSE(bank->HasHestrelActions(offered[1]));
}

TEST(RunningGame, TilesTakenOutOfPlayAtTheSoloTakeBackDropTheirActionsAndRegisterAfresh)
{
    FlowRunningGame solo(Seats(1), EGameVariant::SoloMode);
    solo.Info.UseHestrels = true;
    solo.Start();
    auto* bank = dynamic_cast<PlayerActionBank*>(solo.Board(1)->PlayerActionBank.get());
    ASSERT_NE(bank, nullptr);
    ASSERT_GE(solo.Game.AvailableHestrelsTiles().size(), 2u);
    const QV_HestrelsTileData& kept = *solo.Game.AvailableHestrelsTiles()[0];
    const QV_HestrelsTileData& dropped = *solo.Game.AvailableHestrelsTiles()[1];
    QV_GameData& data = *solo.Game.GetGameData();
    // No tile is in play after a solo Start, so the tile data may not exist yet; it is created
    // here so that the test can put two tiles in play itself.
    if (!data.HestrelsTiles)
        data.HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(solo.Game.GetGameDataSet());
    data.HestrelsTiles->AddNewHestrel(kept);
    data.HestrelsTiles->AddNewHestrel(dropped);
    IFlowStateContext& context = solo.Game.FlowContext();
    // Both tiles are registered, so the reset has actions to drop for each of them, and a later
    // choice of one can be told from a choice of both.
    context.RegisterHestrelsAndActions({static_cast<int>(kept.m_HestrelType), static_cast<int>(dropped.m_HestrelType)});
    // Taken after registration, so it includes the tiles' actions. The reset must empty the tile
    // map without shrinking this list.
    const std::size_t filed = bank->AllActions.size();

    // The player steps back to the tile choice: the tiles leave play, and their actions the bank's tile map.
    PlayerAskHestrelsTilesStep step;
    step.ResetStep(solo.Game, 1);
    EXPECT_TRUE(InPlay(solo.Game).empty());
    EXPECT_FALSE(bank->HasHestrelActions(kept.m_HestrelType));
    EXPECT_FALSE(bank->HasHestrelActions(dropped.m_HestrelType));
    EXPECT_EQ(bank->AllActions.size(), filed) << "recorded events still find the actions by number";

    // Choosing again registers the new choice without a second-registration error.
    LogLines log;
    // Only the first tile is put back, so its actions must return while those of the other stay
    // away.
    data.HestrelsTiles->AddNewHestrel(kept);
    context.RegisterHestrelsAndActions({static_cast<int>(kept.m_HestrelType)});
    EXPECT_TRUE(bank->HasHestrelActions(kept.m_HestrelType));
    EXPECT_FALSE(bank->HasHestrelActions(dropped.m_HestrelType));
    EXPECT_EQ(log.Count("has been already found"), 0);
}

TEST(RunningGame, TheSolarPhaseCompletesWhenEveryExpansionStepHas)
{
    FlowRunningGame game(Seats(2));
    int completed = 0;
    // Subscribed before the first report, so an event raised too early would be counted as well.
    // Start is not needed, since only the step reports are exercised.
    game.Game.GameFlowEvents().OnSolarPhaseComplete.Subscribe([&] { ++completed; });
    IFlowGame& flow = game.Game;  // the phases reach the running game through its flow interface
    // A report with false leaves the phase open and raises nothing; the same extension reporting
    // true then completes it, and the event comes once.
    flow.CompleteSolarPhaseStep(EGameExtension::Drovia, false);
    EXPECT_EQ(completed, 0);
    flow.CompleteSolarPhaseStep(EGameExtension::Drovia, true);
    EXPECT_EQ(completed, 1);
}

TEST(RunningGame, ConversionCostsAndRatesReadThePlayersDiscountsAndBonuses)
{
    FlowRunningGame game(Seats(2));
    game.Start();
    EXPECT_EQ(game.Game.GetPlayerConversionCost(1, EResourceType::Plant), 8);
    // A discount of 1 takes the plant cost from 8 to 7. The second query passes the player instead
    // of the id, so both overloads are covered.
    game.Board(1)->PassiveValues->IncreaseConversionDiscount(EResourceType::Plant, 1);
    EXPECT_EQ(game.Game.GetPlayerConversionCost(*game.Seat(1), EResourceType::Plant), 7);
    // Seat 2 was given no bonus, so two titanium come to 6, which is 3 apiece.
    EXPECT_EQ(game.Game.GetPlayerResourceToMegaCreditValue(2, EResourceType::Titanium, 2), 6);
}

// Saves and quitting ------------------------------------------------------------------------------------------

struct QuitTest : savetest::SaveTest {};

TEST_F(QuitTest, ANewOfflineGameGetsOneLocalSaveAndAForfeitDeletesIt)
{
    FlowRunningGame game(Seats(2));
    game.Game.InitializeServices();
    // Begin is what fills in LocalGameSave for a new offline game, and the save tests rely on it.
    game.Game.Begin();
    ASSERT_TRUE(game.Info.LocalGameSave);
    // Copied before quitting, because the forfeit deletes the save and the name is still needed to
    // look for the file.
    const std::string name = game.Info.LocalGameSave->SaveFileName;
    EXPECT_EQ(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().size(), 1u);

    int left = 0;
    game.Game.OnGameLeft.Subscribe([&] { ++left; });
    // The first argument marks a forfeit. No callback is passed, so leaving is observed through
    // OnGameLeft.
    game.Game.QuitGame(true, 36, nullptr);
    EXPECT_EQ(left, 1);
    // The manager's list and the file on disk are checked separately, since a save could vanish
    // from one and remain in the other.
    EXPECT_TRUE(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().empty());
    EXPECT_FALSE(std::filesystem::exists(Saves() / name));
}

TEST_F(QuitTest, APlainQuitKeepsTheSaveAndAResumedGameGetsNoSecondOne)
{
    FlowRunningGame game(Seats(2));
    game.Game.InitializeServices();
    game.Game.Begin();
    auto save = game.Info.LocalGameSave;
    game.Game.QuitGame(false, 36, nullptr);
    EXPECT_EQ(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().size(), 1u);

    FlowRunningGame resumed(Seats(2));
    // Set before Begin, which then keeps this save instead of creating another. The same pointer
    // and a list still holding one game show it.
    resumed.Info.LocalGameSave = save;
    resumed.Game.InitializeServices();
    resumed.Game.Begin();
    EXPECT_EQ(resumed.Info.LocalGameSave, save);
    EXPECT_EQ(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().size(), 1u);
}

// Quitting an online game while a handled action waits for its commit ------------------------------------------

namespace {

// The game-action request without its request work: the test provides the event.
class QuietRequestState : public RequestGameActionEventState {
public:
    // Does nothing, so entering the state starts no request and the event set by the test stays
    // the current one.
    void RequestInput() override {}
};

// An online game caught between handling an action and committing it. The members are built before
// the constructor body runs, so the fake server handler is already installed when Start is called.
struct OnlineQuit {
    OnlineQuit() : Game(Seats(2)), Handler(&Game.Info)
    {
        Game.Info.IsOnline = true;
        Game.Info.GameID = 31;
        Game.Start();
        // The flow is given a raw pointer, so the shared pointer is kept as a member to hold the
        // machine alive while a test runs.
        Root = std::make_shared<QV_StateMachine>();
        Root->States.push_back(std::make_shared<QuietRequestState>());
        Game.Game.GetGameFlow()->Initialize(Game.Game, Root.get());
        // A handled event with the status ToSave, together with the cleared synchronization flag
        // below, is what a quit finds pending.
        auto handled = std::make_shared<GameActionEvent>(1, 1, static_cast<int>(EActionType::PlayCard));
        handled->ActionHasBeenHandled = true;
        Game.Game.GetEventProvider()->SetCurrentProvidedEvent(handled, EventProvider::EStatus::ToSave);
        // Tests end the wait by setting this flag to true, or leave it alone to let the wait run
        // out.
        Game.Game.GetOnlineSynchronization()->IsActionSynchronized = false;
    }
    FlowRunningGame Game;
    FakeServerHandler Handler;
    ScopedSetter<Fennick::CorvaneModule::IServerConnectionHandler*> InstalledHandler{
        &Fennick::CorvaneModule::IServerConnectionHandler::Instance,
        &Fennick::CorvaneModule::IServerConnectionHandler::SetInstance, &Handler};
    std::shared_ptr<QV_StateMachine> Root;
};

}  // namespace

TEST(RunningGame, AnOnlineQuitWaitsForAPendingCommitThenLeaves)
{
    OnlineQuit online;
    bool quit = false;
    online.Game.Game.QuitGame(false, 3, [&] { quit = true; });
    EXPECT_TRUE(online.Game.Game.GetGameFlow()->IsInRequestGameActionEventState());
    // Each ResumeTasks call stands for one frame. Five frames stay below the wait limit, so the
    // quit is still pending afterwards and the server has not been told.
    for (int frame = 0; frame < 5; ++frame) online.Game.Game.ResumeTasks();
    EXPECT_FALSE(quit) << "the handled action is committed first";
    EXPECT_TRUE(online.Handler.Leaves.empty());
    online.Game.Game.GetOnlineSynchronization()->IsActionSynchronized = true;
    // One more frame is enough once the flag is set: the wait ends, the callback runs and the
    // handler sees a single leave.
    online.Game.Game.ResumeTasks();
    EXPECT_TRUE(quit);
    EXPECT_EQ(online.Handler.Leaves, std::vector<bool>{true});
    EXPECT_EQ(online.Handler.PacketResets, 1);
}

TEST(RunningGame, AnOnlineQuitGivesUpWaitingForACommitThatNeverComes)
{
    OnlineQuit online;
    bool quit = false;
    online.Game.Game.QuitGame(false, 3, [&] { quit = true; });
    int frames = 0;
    // The bound of ten times the limit makes a wait that never ends fail the test rather than hang
    // it. The expected count is the limit exactly, so a wait one frame shorter or longer fails
    // too.
    while (!quit && frames < 10 * QV_Game::QuitCommitWaitFrameLimit) {
        online.Game.Game.ResumeTasks();
        ++frames;
    }
    EXPECT_TRUE(quit) << "the game is left and the next load resynchronizes";
    EXPECT_EQ(frames, QV_Game::QuitCommitWaitFrameLimit) << "one frame of waiting per frame of the limit";
    EXPECT_EQ(online.Handler.Leaves.size(), 1u);
    // Running out of patience is still a plain leave and must not turn into a forfeit.
    EXPECT_TRUE(online.Handler.Forfeits.empty());
}

TEST(RunningGame, AnOnlineForfeitDoesNotWait)
{
    OnlineQuit online;
    std::vector<std::int64_t> ignored;
    // Records the ids passed to the view hook, so the test can see which game is to be ignored
    // after the forfeit.
    online.Game.Game.Views().AddGameToIgnore = [&](std::int64_t id) { ignored.push_back(id); };
    bool quit = false;
    online.Game.Game.QuitGame(true, 3, [&] { quit = true; });
    // No ResumeTasks call comes before this check: the callback has to run inside QuitGame, even
    // though the action is still uncommitted.
    EXPECT_TRUE(quit);
    EXPECT_EQ(online.Handler.Forfeits, std::vector<std::int64_t>{-1});
    // The id is the GameID set in OnlineQuit, and it is reported once.
    EXPECT_EQ(ignored, std::vector<std::int64_t>{31});
}

// What the actions ask of the running game ----------------------------------------------------------------------

TEST(RunningGame, TheActionContextAnswersFromTheFlowTheSeatsAndTheSettings)
{
    // The empty third entry takes the defaults, a medium AI. Seats 1 and 2 get different levels so
    // that a mix-up between seats would show.
    FlowRunningGame game({{EAgentType::AI, EAILevel::Hard}, {EAgentType::AI, EAILevel::Easy}, {}});
    game.Info.SetNextPlayers({2, 3, 1});
    game.Start();
    IActionContext& context = game.Game.ActionContext();

    // One row per phase with the three expected answers. The Ondrel phase answers true to two of
    // them, since the combined question covers it as well as the action phase.
    struct PhaseCase {
        EPhase Phase;
        bool ActionOrOndrel, Ondrel, Solar;
    };
    const PhaseCase phases[] = {
        {EPhase::Initialization, false, false, false}, {EPhase::Action, true, false, false},
        {EPhase::Ondrel, true, true, false},           {EPhase::Production, false, false, false},
        {EPhase::Solar, false, false, true},
    };
    EXPECT_FALSE(context.IsInActionOrOndrelPhase()) << "no flow started";
    for (const PhaseCase& c : phases) {
        auto root = std::make_shared<QV_StateMachine>();
        auto phase = std::make_shared<QV_Phase>();
        // Set before Initialize, so the flow already finds the right id when it takes up the
        // machine and its only phase.
        phase->m_PhaseID = c.Phase;
        root->States.push_back(phase);
        game.Game.GetGameFlow()->Initialize(game.Game, root.get());
        EXPECT_EQ(context.IsInActionOrOndrelPhase(), c.ActionOrOndrel) << Orvo::EnumInfo<EPhase>::GetName(c.Phase);
        EXPECT_EQ(context.IsInOndrelPhase(), c.Ondrel) << Orvo::EnumInfo<EPhase>::GetName(c.Phase);
        EXPECT_EQ(context.IsSolarPhase(), c.Solar) << Orvo::EnumInfo<EPhase>::GetName(c.Phase);
        // The machine and its phase are released at the end of each round, so the flow has to let
        // go of them first.
        game.Game.GetGameFlow()->Stop();
    }

    // The seat whose turn it is and the actions each seat has left.
    game.Info.SetCurrentPlayerLocalId(2);
    game.Seat(2)->SetNbActionsLeft(1);
    // A negative count has to come back unchanged, not clamped to 0. That keeps it distinct from
    // the 0 given for a seat that does not exist.
    game.Seat(3)->SetNbActionsLeft(-1);
    EXPECT_EQ(context.GetCurrentPlayerLocalID(), 2);
    EXPECT_EQ(context.GetCurrentPlayerActionsLeft(), 1);
    EXPECT_EQ(context.GetNbActionLeft(3), -1);
    EXPECT_EQ(context.GetNbActionLeft(9), 0) << "no such seat";
    // Moving the turn to seat 3 changes the answer from 1 to -1 without touching either seat's
    // count, so the value is looked up through the current seat.
    game.Info.SetCurrentPlayerLocalId(3);
    EXPECT_EQ(context.GetCurrentPlayerActionsLeft(), -1);
    EXPECT_EQ(context.GetSeatAIAgentLevel(1), EAILevel::Hard);
    EXPECT_EQ(context.GetSeatAIAgentLevel(2), EAILevel::Easy);

    // Passive reactions follow the generation's order once one is set.
    EXPECT_EQ(context.GetGenerationPlayerOrder(), game.Info.GetPlayersLocalIDs());
    game.Info.SetGenerationOrder({3, 1, 2});
    EXPECT_EQ(context.GetGenerationPlayerOrder(), (std::vector<int>{3, 1, 2}));

    // A tutorial runs in a tutorial game, or whenever the tutorial manager says so.
    EXPECT_FALSE(context.IsTutorialActive());
    auto save = std::make_shared<Fennick::SaveModule::LocalGameSave>();
    save->IsTutorial = true;
    game.Info.LocalGameSave = save;
    EXPECT_TRUE(context.IsTutorialActive());
    // Cleared through the shared save so that the variant alone accounts for the next answer.
    save->IsTutorial = false;
    game.Info.SetGameVariant(EGameVariant::Tutorial);
    EXPECT_TRUE(context.IsTutorialActive());
    // Once installed, the hook decides even against the settings: the variant is still Tutorial
    // here, yet the answer becomes false.
    game.Game.Views().IsTutorialActive = [] { return false; };
    EXPECT_FALSE(context.IsTutorialActive());
}
