// The achievement manager over the authored definitions and the real progress file: unlocks once, dependents,
// hidden achievements, the fixed tag table, the pop-up queue, the Hestrel bookkeeping, and progress earned in a
// real game that is still there after a restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ApplicationManager.h"
#include "app/LocalPlatform.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "extras/achievements/AchievementManager.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "ui/common/EndGameAchievements.h"
#include "ui/common/PresenterBridge.h"
#include "saves/SaveManager.h"
#include "tests/extras/CustomGame.h"
#include "tests/support/ScopedHook.h"

using Fennick::AchievementModule::AchievementManager;

namespace {

namespace fs = std::filesystem;

// The manager keeps its progress records in a static list, so the fixture controls their lifetime
// by hand: Start empties the list and builds a manager, Stop destroys it, and Restart does both,
// leaving the progress file as the only carrier between two managers. The raw pointers do not own
// anything; the engine objects behind them live until DestroyImmediate is called on them.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes running side by side out of each
        // other's progress files. Clearing the folder first matters because an id can come round
        // again with files still in it.
        dataDir = fs::temp_directory_path() / ("solwend-achievements-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        const char* root = std::getenv("SOLWEND_TEST_ROOT");
        engine::Assets::SetRoot((fs::path(root ? root : ".") / "assets").string());
        // The application manager and its configuration have to stand before Start, and the
        // Hestrel test reads the user data back through this same configuration.
        app = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
        app->SetConfiguration(std::make_unique<Fennick::SaveModule::BaseConfiguration>());
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        saves = engine::GameObject::Create("SaveManager")->AddComponent<Fennick::SaveModule::SaveManager>();
        Start();
    }
    void TearDown() override
    {
        // The manager goes first, while the save manager and application manager it was started
        // with still exist. The folder is removed last, once no object is left that could write to
        // it.
        Stop();
        engine::Object::DestroyImmediate(saves->GetGameObject());
        engine::Object::DestroyImmediate(app->GetGameObject());
        ::unsetenv("SOLWEND_DATA_DIR");
        fs::remove_all(dataDir);
    }
    // A manager as the program starts one: definitions, then the kept progress once every module ran.
    void Start()
    {
        // The list is static and outlives the manager. Without this line a restarted manager would
        // find the old values in memory, and the tests of kept progress would pass without the
        // file being read.
        AchievementManager::AchievementProgression().clear();
        manager = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
        // A failed ASSERT returns only from Start. During SetUp gtest then skips the test body,
        // but after a Restart inside a test the body carries on.
        ASSERT_TRUE(manager->LoadDefinitions());
        manager->OnInitiationCompleted();
        // The hook belongs to the manager object, so each new manager needs it again. The ids go
        // to a fixture member, which means the record of pop-ups runs on across a Restart.
        manager->ShowPopup = [this](EAchievement id) {
            shown.push_back(id);
            return true;
        };
        driver.Step();  // Start: the listeners
    }
    void Stop()
    {
        // The null check allows a second call: the Hestrel test stops the manager itself and
        // TearDown then calls Stop again.
        if (manager) engine::Object::DestroyImmediate(manager->GetGameObject());
        manager = nullptr;
    }
    void Restart()
    {
        Stop();
        Start();
    }

    engine::HeadlessDriver driver;
    fs::path dataDir;
    ApplicationManager* app = nullptr;
    Fennick::SaveModule::SaveManager* saves = nullptr;
    AchievementManager* manager = nullptr;
    std::vector<EAchievement> shown;
};

TEST_F(Achievements, TheAuthoredSetHasEveryAchievementAndTheFixedTagsMapBack)
{
    EXPECT_EQ(manager->m_AchievementDataSet.GetNbAchievement(), 46);
    EXPECT_EQ(AchievementManager::AchievementProgression().size(), 46u);
    // Tutorial achievements do have a tag, but looking that tag up gives Invalid. The range check
    // relies on the tutorial ids lying next to each other in the enum.
    for (EAchievement id : manager->m_AchievementDataSet.GetAchivementsId()) {
        const std::string tag = manager->GetAchievementTag(id);
        const bool tutorial = id >= EAchievement::TutorialGameStructure && id <= EAchievement::TutorialDroviaNext;
        EXPECT_EQ(AchievementManager::GetAchievementID(tag), tutorial ? EAchievement::Invalid : id) << tag;
        EXPECT_NE(manager->GetAchievementTitle(id), manager->m_AchievementDataSet.Find(id)->TitleText)
            << "untranslated";
    }
    EXPECT_EQ(manager->GetAchievementTag(EAchievement::NewHome), "ACHIEVEMENT_03");
    EXPECT_EQ(AchievementManager::GetAchievementID("ACHIEVEMENT_35"), EAchievement::SolarSystem);
    EXPECT_EQ(AchievementManager::GetAchievementID("ACHIEVEMENT_40"), EAchievement::Invalid);
    // The number in a tag has two digits, so the unpadded 5 is not accepted as a short form of 05.
    EXPECT_EQ(AchievementManager::GetAchievementID("ACHIEVEMENT_5"), EAchievement::Invalid);
}

TEST_F(Achievements, UnlocksOnceCountDependentsAndHiddenOnesStayQuiet)
{
    manager->ActivateAchievement(EAchievement::NewHome, true);
    manager->ActivateAchievement(EAchievement::NewHome, true);  // only logged
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::NewHome));
    // FirstJourney advances when an achievement it depends on unlocks. NewHome was activated twice
    // and counts once, so the value is 1 and not 2.
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::FirstJourney), 1);
    // One achievement marked hidden in the authored set.
    {
        std::ifstream in(fs::path(engine::Assets::GetRoot()) / AchievementDataSet::ASSET_PATH);
        std::stringstream text;
        text << in.rdbuf();
        std::string definitions = text.str(), error;
        const std::string line = "TutorialCards | 42 | 1 | no |";
        // This has to stop the test when the line is absent, since replace throws when given npos
        // as its position.
        ASSERT_NE(definitions.find(line), std::string::npos);
        definitions.replace(definitions.find(line), line.size(), "TutorialCards | 42 | 1 | yes |");
        // Only the definitions of the running manager change; the NewHome unlock recorded earlier
        // stays. The Restart further down loads the authored definitions again, so the hidden mark
        // lasts only until then.
        ASSERT_TRUE(manager->m_AchievementDataSet.Read(definitions, error)) << error;
    }
    manager->ActivateAchievement(EAchievement::TutorialCards, true);  // hidden
    // Two achievements are activated here, NewHome and the hidden TutorialCards, but the hidden
    // one is left out of the count.
    EXPECT_EQ(manager->GetNbCompletedAchievements(), 1);
    manager->ActivateAchievement(EAchievement::NoLongerRed, true);
    manager->ActivateAchievement(EAchievement::ChangingThePlanet, true);
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::FirstJourney));
    // The four are NewHome, NoLongerRed, ChangingThePlanet and FirstJourney, which unlocked
    // through the others. TutorialCards is still not counted.
    EXPECT_EQ(manager->GetNbCompletedAchievements(), 4);
    EXPECT_TRUE(shown.empty());  // no game runs: no pop-up

    // UpdateAchievement adds to the value, while SetAchievement below gives an absolute one. 19
    // stays short of the target, 19 + 1 = 20 reaches it, and the later attempt to set 0 leaves 20
    // in place.
    manager->UpdateAchievement(EAchievement::TradingLegend, 19);
    EXPECT_FALSE(manager->IsAchievementActivated(EAchievement::TradingLegend));
    manager->UpdateAchievement(EAchievement::TradingLegend, 1);
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::TradingLegend));
    manager->SetAchievement(EAchievement::TradingLegend, 0);  // no way back
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::TradingLegend), 20);

    Restart();
    for (EAchievement id :
         {EAchievement::NewHome, EAchievement::FirstJourney, EAchievement::TutorialCards, EAchievement::TradingLegend})
        EXPECT_TRUE(manager->IsAchievementActivated(id)) << Orvo::EnumInfo<EAchievement>::GetName(id);
    // Guards against a load that marks everything as unlocked, which the loop above would not
    // notice.
    EXPECT_FALSE(manager->IsAchievementActivated(EAchievement::Master));
}

TEST_F(Achievements, AShortProgressFileGainsTheMissingRecords)
{
    std::vector<Fennick::SaveModule::AchievementProgression> kept(3);
    kept[1].AchievementID = static_cast<int>(EAchievement::Terraformer);
    kept[1].AchievementProgressionValue = 2;
    // The file is written behind the running manager's back, so the records take effect only when
    // Restart reads them.
    ASSERT_TRUE(Fennick::SaveModule::SaveManager::SaveAchievements(kept));
    Restart();
    // 44 authored achievements have no record yet, and 3 + 44 = 47. That is one more than the 46
    // definitions, so loading adds what is missing but does not prune the records it found.
    EXPECT_EQ(AchievementManager::AchievementProgression().size(), 3u + 46u - 2u);  // ids 0 and 2 were there
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::Terraformer), 2);
    // Reading the file again shows that the added records were written back to disk and not just
    // held in memory.
    std::vector<Fennick::SaveModule::AchievementProgression> reread;
    ASSERT_TRUE(Fennick::SaveModule::SaveManager::LoadAchievements(reread));
    EXPECT_EQ(reread.size(), AchievementManager::AchievementProgression().size());
}

TEST_F(Achievements, HestrelTradesAndBuildsOfTheUserCountAndAreKept)
{
    CustomGame fixture;
    DebugInitGameCheats::NewGameDataSet().CustomPlayers.assign(2, QV_CustomPlayer{});
    ASSERT_TRUE(fixture.Start());
    // Attaching fills the achievement callbacks in the game's views. The calls below go through
    // those callbacks, the same way the rules reach the manager.
    manager->AttachToGame(*fixture.Game());
    const auto& tracker = fixture.Game()->Views().HestrelAchievements;  // what the rules call
    ASSERT_TRUE(tracker);
    tracker(EHestrelType::Uvra, 6, true);
    tracker(EHestrelType::Uvra, 2, true);
    tracker(EHestrelType::Velmorin, 0, false);
    // TradingLegend counts the two calls made with true, not their amounts, which would give 8.
    // BigFish accepts just one of the three calls. SolarSystem counts different Hestrels, so Uvra
    // adds one despite its two calls and Velmorin adds the other.
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::TradingLegend), 2);
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::BigFish), 1);
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::SolarSystem), 2);
    // Each Hestrel is stored once, as an integer, in the order of first contact. This list is what
    // lets a repeated Uvra be recognised.
    EXPECT_EQ(app->Configuration()->UserData.HestrelsInteractedWith,
              (std::vector<std::int32_t>{static_cast<std::int32_t>(EHestrelType::Uvra),
                                         static_cast<std::int32_t>(EHestrelType::Velmorin)}));
    EXPECT_EQ(fixture.Game()->Views().ScoreAchievements != nullptr, true);
    Restart();
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::TradingLegend), 2);
    Stop();
    // Nothing is left pointing at the destroyed manager.
    EXPECT_FALSE(fixture.Game()->Views().HestrelAchievements);
    EXPECT_EQ(fixture.Game()->Views().ScoreAchievements, nullptr);
}

TEST_F(Achievements, TheUsersSeatEarnsThemInARealGameWithPopUpsInOrderAndKeepsThemAfterARestart)
{
    // With the replacement on, the Human seat set below would become an AI seat and there would be
    // no user to earn anything.
    ScopedHook<bool> humansStayHuman(QV_GameInfo::s_DebugReplaceHumansByAI, false);
    // The desktop's own platform hears of every unlock.
    auto* platform = engine::GameObject::Create("Platform")->AddComponent<Orvo::AchievementManagerLocal>();
    platform->Init();
    CustomGame fixture;
    QV_CustomSetupData& setup = CustomGame::TwoSeats(6);
    setup.CustomPlayers[0].AgentType = EAgentType::Human;  // decided by its own AI without a view
    for (auto& player : setup.CustomPlayers) {
        player.VovavedavuroRating = 45;
        player.NumMegaCreditProduction = 12;
    }
    // Keeps the Human entry in the first seat; a shuffle could hand the user's place to the other
    // player.
    setup.ShufflePlayers = false;
    ASSERT_TRUE(fixture.Start());
    manager->AttachToGame(*fixture.Game());  // as the program does when a game begins
    // The limit keeps a game that never unlocks TessikRover from looping forever; in that case the
    // loop ends and the expectation below fails.
    for (int frame = 0; frame < 20000 && !manager->IsAchievementActivated(EAchievement::TessikRover); ++frame)
        fixture.Manager->Update();
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::ChangingThePlanet));
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::TessikRover));
    // Calling front on an empty vector is undefined, so the test must stop here if no pop-up was
    // shown.
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown.front(), EAchievement::ChangingThePlanet);  // the first pop-up; the second waits for its end
    // The queue holds what is still waiting. ChangingThePlanet is already on show and no longer at
    // its front.
    EXPECT_EQ(manager->PopupQueue().front(), EAchievement::TessikRover);
    // Reporting the end of one pop-up shows the next within the same call, which is why no driver
    // step is needed before the check.
    manager->AchievementShowcaseEnd();
    EXPECT_EQ(shown.back(), EAchievement::TessikRover);
    EXPECT_TRUE(platform->IsUnlocked("ACHIEVEMENT_11", std::nullopt));
    EXPECT_FALSE(platform->IsUnlocked("ACHIEVEMENT_28", std::nullopt));

    // The game is taken away before the restart, so the unlocks checked next have to come from the
    // kept progress and not from further play.
    fixture.Manager->SetCurrentGame(nullptr);
    Restart();
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::ChangingThePlanet));
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::TessikRover));
    // The platform was created by this test and TearDown does not know of it, so it has to be
    // destroyed here.
    engine::Object::DestroyImmediate(platform->GetGameObject());
}

TEST_F(Achievements, TheResultsCountTheUsersSoloWinsAndTheSecondPlanetTilesOfItsSeats)
{
    ScopedHook<bool> humansStayHuman(QV_GameInfo::s_DebugReplaceHumansByAI, false);
    UI::IEndGameAchievements* results = UI::PresenterBridge::View<UI::IEndGameAchievements>();
    ASSERT_NE(results, nullptr) << "the manager answers the results page";
    struct Case {
        EBoardType map;
        bool terraformed;
    };
    // Won on Vantis, lost on Tolvane, then won on Tolvane: two wins, and both maps' solo wins.
    for (const Case& c :
         {Case{EBoardType::Vantis, true}, Case{EBoardType::Tolvane, false}, Case{EBoardType::Tolvane, true}}) {
        // Each round has its own game, destroyed at the end of the round, while the one manager
        // gathers the results of all three.
        CustomGame fixture;
        QV_CustomSetupData& setup = CustomGame::TwoSeats(6);
        setup.CustomPlayers.resize(1);
        setup.CustomPlayers[0].AgentType = EAgentType::Human;
        setup.UseOndrelPhase = setup.UseDrovia = true;
        setup.BoardType = c.map;
        ASSERT_TRUE(fixture.Start());
        QV_GameData& data = *fixture.Game()->GetGameData();
        // A solo game counts as won when its global parameters are at their maximum. The null
        // check passes over a parameter the game does not have.
        if (c.terraformed)
            for (QV_GlobalParameterGameData* p : {data.OceanLevel.get(), data.TemperatureLevel.get(),
                                                  data.OxygenLevel.get(), data.DroviaScaleLevel.get()})
                if (p) p->Value = p->MaxValue;
        // Checked before each result is recorded. At the start of the third round Vantis is won
        // and Tolvane lost, and the achievement is still locked, so a lost map does not count.
        EXPECT_FALSE(manager->IsAchievementActivated(EAchievement::TolvaneVantis));
        // The second argument is 1 for the lost round as well, so the loss has to be recognised
        // from the parameters left below their maximum.
        results->RecordEndGame(*fixture.Game(), 1);
    }
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::Terraformer), 2);
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::AquiredKnowledge));
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::HeadInTheClouds));
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::TolvaneVantis));
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::TeamEffort), 0) << "no online game";

    // Two seats: the user's seat owning both second-planet slots, the other side winning.
    CustomGame fixture;
    QV_CustomSetupData& setup = CustomGame::TwoSeats(7);
    setup.CustomPlayers[0].AgentType = EAgentType::Human;
    setup.ShufflePlayers = false;
    setup.UseDrovia = true;
    ASSERT_TRUE(fixture.Start());
    QV_GameBoardData& board = *fixture.Game()->GetGameData()->BoardData;
    // Both slots are dereferenced below, so the test stops here if the board lacks either one.
    ASSERT_TRUE(board.Didazedivav && board.DuduzavIzur);
    // The 1 is the owning seat, here the user's. The slot takes over the tile through the unique
    // pointer.
    board.Didazedivav->SetPlacedTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    EXPECT_FALSE(manager->IsAchievementActivated(EAchievement::SheperdTiles));
    results->RecordEndGame(*fixture.Game(), 2);
    EXPECT_FALSE(manager->IsAchievementActivated(EAchievement::SheperdTiles)) << "one slot of the two";
    board.DuduzavIzur->SetPlacedTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    // The same game is recorded a second time, and the board is examined afresh, so the tile
    // placed in between is seen.
    results->RecordEndGame(*fixture.Game(), 2);
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::SheperdTiles))
        << "a lost game counts the seats' tiles too";
    // Still the two solo wins: recording the lost game twice added nothing to the count of wins.
    EXPECT_EQ(manager->GetAchievementProgressionValue(EAchievement::Terraformer), 2);
}

}  // namespace
