// The start-up sequence in-process: splash, then the main menu, with the log lines in order; settings kept
// across runs; an unreadable configuration kept aside; local saves of one day named apart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "saves/LocalGameSave.h"
#include "app/LocalizationInterface.h"
#include "app/LocalizationPackage.h"
#include "app/SoundCatalogue.h"
#include "saves/SaveManager.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/UiDriver.h"
#include "ui/hub/kit/ToasterController.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/kit/UINavigationManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "app/CoreApplication.h"
#include "app/CoreApplicationDelegate.h"
#include "app/EventManager.h"
#include "app/SceneTransitionManager.h"
#include "app/PlatformManager.h"
#include "app/UISnitch.h"
#include "online/services/LocalizationManager.h"
#include "online/services/LocalizedText.h"
#include "ui/hub/kit/InterfaceSwitcher.h"
#include "foundation/FoundationTypes.h"
#include "foundation/PoolManager.h"
#include "foundation/ThreadManager.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeUtility.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "model/GameState.h"
#include "model/GameStateBase.h"
#include "engine/ui/Selectable.h"
#include "ui/common/GenericPopup.h"
#include "flow/QV_HumanAgent.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/OptionPage.h"
#include "ui/frontend/SplashPage.h"
#include "tests/main/ProgramBoot.h"
#include "tests/support/ScopedHook.h"

namespace {
namespace fs = std::filesystem;

// Runs the whole program in-process, each test against a data folder of its own, and judges it by
// the log lines it wrote, the files it left and the objects it holds. A test boots through
// StartToMainMenu() or BootProgramHeadless(), then steps the driver frame by frame until a
// condition holds or a frame limit runs out. The folder and the collected lines belong to the
// fixture and not to the run, so Stop() followed by a second StartToMainMenu() acts as a restart
// of the program on the same stored files.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps tests that run in parallel processes apart, and the test's name
        // keeps apart the tests that share one process.
        dataDir = fs::temp_directory_path() / ("solwend-startup-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a killed run may already bear
        // this name. Tests that expect a first start would find its old configuration.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        // Subscribed before the program boots, so that its earliest lines are collected too. The
        // handler keeps the text alone and captures this, which is why TearDown must unsubscribe
        // it before the fixture is destroyed.
        token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    void TearDown() override
    {
        // The program goes down first, while its data folder and the environment variable that
        // names it are still there and its last log lines are still collected. After a test that
        // has already stopped it, this does nothing.
        Stop();
        engine::Debug::LogMessageReceived().Unsubscribe(token);
        // Takes away file operations a test put in place. A failed ASSERT leaves the test body
        // early, so a reset written there may not be reached, while TearDown still runs.
        Fennick::SaveModule::SaveManager::SetFileOps(nullptr);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        ::unsetenv("SOLWEND_DATA_DIR");
        fs::remove_all(dataDir);
    }
    // Starts the program's boot scene and steps until the main menu is on the page stack.
    bool StartToMainMenu()
    {
        // Assigning to the pointer destroys an earlier driver only after the new program has been
        // booted. A second start within a test therefore needs Stop() first, or two drivers would
        // exist at once.
        driver = BootProgramHeadless();
        // The page is looked for after each step, so a menu that appears on the 900th step still
        // counts. Running out gives false and not a failure here, so callers wrap the call in
        // ASSERT_TRUE.
        for (int frame = 0; frame < 900; ++frame) {
            driver->Step();
            // Fetched anew each frame, because there may be no manager yet while the program is
            // still booting.
            UI::UIManager* pages = UI::UIManager::Instance();
            if (pages && pages->IsPageInStack(EPage::MainMenuPage)) return true;
        }
        return false;
    }
    // Ends the running program but leaves the data folder and the collected lines alone. The
    // bridge is uninstalled and the tweens are killed while the driver still exists; audio and
    // input follow once it is gone. The reset leaves the pointer null, which makes a second call
    // harmless.
    void Stop()
    {
        if (!driver) return;
        UI::PresenterBridge::Uninstall();
        engine::TweenManager::KillAll();
        driver.reset();
        engine::AudioController::Shutdown();
        engine::Input::Reset();
    }
    // Gives the index of the first line that contains the text, or lines.size() when there is
    // none. With 40 lines a missing text gives 40, so "less than lines.size()" means logged and
    // "equal to lines.size()" means not logged. A missing text also ranks behind every logged one,
    // so an order check proves nothing about the presence of the later text.
    std::size_t IndexOf(const std::string& part) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return i;
        return lines.size();
    }
    // A test that plants a file here must create the parent folders first, since opening a stream
    // for writing does not make them.
    fs::path ConfigurationFile() const { return dataDir / "Saves" / "BaseConfiguration" / "Configuration"; }
    // Returns the bytes unchanged, as binary mode does no line-end conversion. A file that is
    // missing or cannot be opened gives an empty string, not an error.
    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dataDir;
    // Not null exactly while a program is up, which is what Stop() goes by.
    std::unique_ptr<engine::HeadlessDriver> driver;
    // Every log text since SetUp, in order. Tests clear it before a restart or a click, so that
    // indexes and checks for absence speak only of what came after.
    std::vector<std::string> lines;
    engine::EventToken token{};
};

// Follows a first start from the log, through the stored configuration and the tutorial question,
// to the main menu, then looks at the online root that was started on the way.
TEST_F(StartupTest, SplashThenMainMenuWithTheStartUpLinesInOrder)
{
    ASSERT_TRUE(StartToMainMenu());
    // The splash shows as soon as it is made: the main menu's pages load behind it.
    const std::vector<std::string> order{"Game version",
                                         "Loading SplashPage",
                                         "Showing SplashPage",
                                         "Loading </color> MainMenu",
                                         "MainMenu <color=#00ff00> Loaded </color> completely",
                                         "Creating Configuration file...",
                                         "Finished AppLauncher",
                                         "Hiding SplashPage",
                                         "Showing BackgroundPage",
                                         "Showing MainMenuPage"};
    std::size_t last = 0;
    for (const auto& part : order) {
        const std::size_t at = IndexOf(part);
        // Must stop the test, because a missing text gives lines.size(), which would pass the
        // order check below and become the mark for the texts after it.
        ASSERT_LT(at, lines.size()) << part;
        EXPECT_GE(at, last) << part;
        last = at;
    }
    // The first start adopts the current language and stores it.
    const auto stored = nlohmann::json::parse(Read(ConfigurationFile()), nullptr, false);
    // The parser was told not to throw, so an absent, empty or broken file arrives as a discarded
    // value. That is no object, and the test ends here before the constant document is indexed,
    // which needs the keys to exist.
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["Settings"]["Language"], "English");
    // The first run counts itself and asks whether to play the tutorial; the menu shows once that is answered.
    UI::UIManager* pages = UI::UIManager::Instance();
    // StartToMainMenu() returns on the very frame the menu enters the stack, and the question may
    // take some frames more.
    for (int frame = 0; frame < 120 && !pages->IsPageInStack(EPage::GenericPopup); ++frame) driver->Step();
    auto* popup = dynamic_cast<UI::GenericPopup*>(pages->GetPage(EPage::GenericPopup));
    ASSERT_TRUE(popup && pages->IsPageInStack(EPage::GenericPopup)) << "no first-run tutorial question";
    EXPECT_EQ(popup->Message->GetText(), LocalizationInterface::GetLocalizedText("Menus/TutorialFirst"));
    // Read from disk again, because the copy above was taken before the frames that brought up the
    // question.
    EXPECT_EQ(nlohmann::json::parse(Read(ConfigurationFile()), nullptr, false)["Settings"]["BootCount"], 1);
    engine::GameObject* no = engine::GameObject::Find("NoButton");
    ASSERT_NE(no, nullptr);
    no->GetComponent<engine::Button>()->Press();
    for (int frame = 0; frame < 120 && pages->IsPageInStack(EPage::GenericPopup); ++frame) driver->Step();
    EXPECT_TRUE(pages->IsPageVisible(EPage::MainMenuPage));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Boot").IsValid(), false);
    // The online module started the online-layer root among the modules, and it lives on.
    const std::size_t root = IndexOf("Initialization SDK Version : {\"SDK Version\":\"5.2.0\"}");
    // Also proves that the line was logged: a missing one would give lines.size(), and no index is
    // greater than that.
    EXPECT_LT(root, IndexOf("Finished AppLauncher"));
    EXPECT_GT(root, IndexOf("Game version"));
    ASSERT_TRUE(CorvaneNet::Foundation::CoreApplication::HasInstance());
    EXPECT_EQ(CorvaneNet::Foundation::CoreApplication::Instance()->GetGameObject()->GetName(), "CorvaneManager");
    // The desktop build runs on the local platform, without a store, and holds no store credentials.
    auto* store = CorvaneNet::Store::PlatformManager::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->PlatformType(), CorvaneNet::Store::EPlatformType::NONE);
    EXPECT_EQ(CorvaneNet::Store::EpicManager::Instance(), nullptr);
    EXPECT_TRUE(store->m_EpicCredentialDatas.empty());
    EXPECT_EQ(IndexOf("Missing PlatformManager component"), lines.size());
    // The root found its whole template beside it: no service is missing and the parameters were given; it
    // hands the services out by type, and the status data and skin came with the template.
    for (const std::string& line : lines)
        EXPECT_FALSE(line.find("Missing ") != std::string::npos && line.find(" component") != std::string::npos)
            << line;
    EXPECT_EQ(IndexOf(CorvaneNet::Foundation::CoreApplication::kNetworkParametersError), lines.size());
    EXPECT_EQ(IndexOf("Core Application Data not provided"), lines.size());
    EXPECT_EQ(IndexOf("Interface Skin not provided"), lines.size());
    EXPECT_EQ(IndexOf("status data could not be read"), lines.size());
    auto* online = CorvaneNet::Foundation::CoreApplication::Instance();
    EXPECT_EQ(online->Service<CorvaneNet::Foundation::SceneTransitionManager>(),
              online->GetGameObject()->GetComponent<CorvaneNet::Foundation::SceneTransitionManager>());
    // The comparison above would also hold between two null pointers, so the presence of the
    // service is checked apart.
    EXPECT_NE(online->Service<CorvaneNet::Foundation::SceneTransitionManager>(), nullptr);
    EXPECT_NE(online->Service<CorvaneNet::Foundation::CoreApplicationDelegate>(), nullptr);
    // The root's focus navigation ignores interaction while the root's scene transitions run.
    auto* navigation = CorvaneNet::UserInterface::UINavigationManager::Current();
    auto* transitions = online->Service<CorvaneNet::Foundation::SceneTransitionManager>();
    ASSERT_NE(navigation, nullptr);
    if (transitions) {
        // Transitions to the scene that is already active, so the fade runs without a second
        // scene. The count is read before any step, so the request to ignore interaction has to be
        // made within this call. It must be back at 0 once the transition ends, or the navigation
        // would stay deaf.
        transitions->DisplayScene(engine::SceneManager::GetActiveScene().GetName(),
                                  CorvaneNet::Foundation::SceneTransitionManager::TransitionType::FadeOutIn, 0.2f);
        EXPECT_EQ(navigation->IgnoringInteractionEventsRequestCount(), 1);
        for (int i = 0; i < 600 && transitions->IsTransitioning(); ++i) driver->Step();
        EXPECT_EQ(navigation->IgnoringInteractionEventsRequestCount(), 0);
        EXPECT_TRUE(engine::EventSystem::GetCurrent() && engine::EventSystem::GetCurrent()->GetEnabled());
    }
    EXPECT_EQ(online->Service<CorvaneNet::Foundation::EventManager>(),
              CorvaneNet::Foundation::EventManager::Instance());
    ASSERT_TRUE(online->Data.has_value());
    EXPECT_FALSE(online->Data->InfrastructureStatusComponentIdsToMonitor.empty());
    EXPECT_EQ(online->Channel(), "googleplay");
}

// The splash shows while the application still starts: its music waits for the stored volumes, and a skip then
// ends it only once the start-up has handed over, with the main menu's pages there to give way to.
TEST_F(StartupTest, TheSplashShownDuringTheStartUpEndsOnlyOnceTheStartUpHasHandedOver)
{
    // Boots without StartToMainMenu(), which would step past the moment wanted here: the first
    // frame on which the splash is visible.
    driver = BootProgramHeadless();
    UI::SplashPage* splash = nullptr;
    for (int frame = 0; frame < 300 && !splash; ++frame) {
        driver->Step();
        UI::UIManager* pages = UI::UIManager::Instance();
        if (pages && pages->IsPageVisible(EPage::SplashPage))
            splash = dynamic_cast<UI::SplashPage*>(pages->GetPage(EPage::SplashPage));
    }
    ASSERT_NE(splash, nullptr);
    ApplicationManager* app = ApplicationManager::Instance();
    ASSERT_NE(app, nullptr);
    // The application's configuration serves as the mark of the hand-over: null before it, set
    // from then on. The rest of the test means something only if the splash was caught on the
    // early side.
    ASSERT_EQ(app->Configuration(), nullptr) << "the splash shows before the hand-over";
    EXPECT_FALSE(AudioInterface::IsMusicPlaying("SFX_INTRO_PAD_01")) << "no sound before the volumes are set";
    // The only skip the test sends. It must have no effect yet, but it is not lost: the intro has
    // to be complete within five frames of the hand-over, without a second call.
    splash->CompleteIntro();
    UI::UIManager* pages = UI::UIManager::Instance();
    EXPECT_FALSE(splash->IsIntroCompleted());
    EXPECT_TRUE(pages->IsPageInStack(EPage::SplashPage));
    int frames = 0;
    // Waits at most 300 frames for the hand-over. On each of them the splash must still be in the
    // stack, except on the frame that brings the configuration, when it may already have given
    // way.
    while (!app->Configuration() && frames++ < 300) {
        driver->Step();
        EXPECT_TRUE(pages->IsPageInStack(EPage::SplashPage) || app->Configuration());
    }
    ASSERT_NE(app->Configuration(), nullptr);
    for (int frame = 0; frame < 5 && pages->IsPageInStack(EPage::SplashPage); ++frame) driver->Step();
    // Asks the page through the pointer taken at the start, although it may have left the stack by
    // now. The check relies on a page outliving its removal from the stack.
    EXPECT_TRUE(splash->IsIntroCompleted());
    EXPECT_FALSE(pages->IsPageInStack(EPage::SplashPage));
    EXPECT_TRUE(pages->IsPageInStack(EPage::BackgroundPage));
    for (int frame = 0; frame < 120 && !pages->IsPageInStack(EPage::MainMenuPage); ++frame) driver->Step();
    EXPECT_TRUE(pages->IsPageInStack(EPage::MainMenuPage));
}

// The online root makes the online layer's texts in its languages while it wakes, reads them only at its first
// frame (after the key-value store holding the chosen language is made), and the hub's texts are those.
TEST_F(StartupTest, TheOnlineRootsTextsAreMadeWithItsLanguagesAndReadAtItsFirstFrame)
{
    ASSERT_TRUE(StartToMainMenu());
    using CorvaneNet::Foundation::Localization::LocalizationManager;
    auto* root = CorvaneNet::Foundation::CoreApplication::Instance();
    ASSERT_NE(root, nullptr);
    LocalizationManager* texts = root->Service<LocalizationManager>();
    ASSERT_NE(texts, nullptr);
    // The manager handed out by type must be the very object the root keeps, and the one the
    // localized texts use; a second manager would show as a different address.
    EXPECT_EQ(root->Kept<LocalizationManager>().get(), texts) << "the root's own, not the session's";
    EXPECT_EQ(CorvaneNet::Foundation::Localization::LocalizedText::GetManager(), texts);
    EXPECT_TRUE(texts->IsReady());
    EXPECT_EQ(texts->GetLocalizedText("Hub.Leaderboard.Title"), "Leaderboard");
    const std::size_t woke = IndexOf("Initialization SDK Version");
    const std::size_t made = IndexOf("Supported Languages: en_US");
    const std::size_t initialized = IndexOf("Initialized {\"SDK Version\"");
    const std::size_t read = IndexOf("No saved language found in the preferences");
    // The order checks below need this one. A missing read line would give lines.size() and still
    // pass as later than the initialization. With it in place, the chain woke, made, initialized,
    // read fails if any of the four is missing.
    ASSERT_LT(read, lines.size());
    EXPECT_LT(woke, made);
    EXPECT_LT(made, initialized);
    EXPECT_GT(read, initialized) << "read at the first frame, not while the root wakes";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Supported Languages") != std::string::npos; }),
              1)
        << "one manager of the online texts";
#if SOLWEND_DEVELOPER_TOOLS
    // The developer switch of the online layer sits on the root, with the languages of its texts' documents.
    auto* switcher = root->GetGameObject()->GetComponent<CorvaneNet::UserInterface::InterfaceSwitcher>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_FALSE(switcher->Languages().empty());
#endif
}

// With the developer's hit report on, a click on the menu logs, canvas by canvas, what lies under the pointer.
TEST_F(StartupTest, WithTheHitReportAClickLogsWhatLiesUnderThePointer)
{
    AppStartup::SetReportHits(true);
    // Switches the report off on every way out of the test, a failed ASSERT included, so that the
    // tests after it in the same process run without it.
    struct Off {
        ~Off() { AppStartup::SetReportHits(false); }
    } off;
    ASSERT_TRUE(StartToMainMenu());
    using Fennick::Edition::UI::UISnitchManager;
    ASSERT_NE(UISnitchManager::Instance(), nullptr);
    for (int frame = 0; frame < 60; ++frame) driver->Step();  // the manager's check gives each canvas its snitch
    const engine::Vector2 at{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
    // Forgets the lines of the start, so a match further down can only come from this click.
    lines.clear();
    // Move, press and release each get a frame of their own, so the program sees them one after
    // the other as from a real mouse.
    engine::Input::SimulateMouseMove(at);
    driver->Step();
    engine::Input::SimulateMouseDown(at);
    driver->Step();
    engine::Input::SimulateMouseUp(at);
    driver->Step();
    const auto& hits = UISnitchManager::Instance()->lastHitResultItems;
    ASSERT_FALSE(hits.empty());
    ASSERT_TRUE(hits.front().Get());
    const std::string first = hits.front().Get()->GetName();
    // Looks for a line that begins with "Canvas " and names the first object hit. Searching
    // backwards from position 0 can match only at the start of the line, which makes it a prefix
    // test.
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind("Canvas ", 0) == 0 && l.find(" hits: " + first) != std::string::npos;
    });
    EXPECT_NE(line, lines.end()) << first;
}

// The start-up installs the time manager, applies the pool settings (best-fit lists by default) and formats
// dates in the interface language.
TEST_F(StartupTest, TheStartUpInstallsTheTimeManagerThePoolSettingsAndTheDateLanguage)
{
    // Sets the static switches by hand first, so that what is read after the start does not depend
    // on what an earlier test in this process left there.
    Orvo::PoolManager::SetSwitches(true, false, 0);
    ASSERT_TRUE(StartToMainMenu());
    EXPECT_TRUE(Orvo::PoolManager::SearchForBestList());
    ASSERT_NE(Orvo::TimeManager::Instance(), nullptr);
    // Picked so that the formats cannot be confused: 29 can only be a day, 14 tells the 24-hour
    // clock from 2 PM, and minute 5 shows whether it is padded to 05.
    const QVD::DateTime date{2026, 12, 29, 14, 5};
    const std::string language = LocalizationInterface::Language();
    for (const char* added : {"French", "German"})
        Fennick::LocalizationPackage::Instance().AddTexts(added, {{"Menus/Confirm", "?"}});
    LocalizationInterface::SetLanguage("French");
    EXPECT_EQ(QVD::TimeUtility::FormatDateTime(date), "29/12/2026 14:05");
    LocalizationInterface::SetLanguage("German");
    EXPECT_EQ(QVD::TimeUtility::FormatDateTime(date), "29.12.2026 14:05");
    // Goes back to the language the program started with. The last check then covers that
    // language's own format, and the change is undone for whatever runs next.
    LocalizationInterface::SetLanguage(language);
    EXPECT_EQ(QVD::TimeUtility::FormatDateTime(date), "12/29/2026 2:05 PM");
}

// Changes three options through the page's own controls, restarts on the same folder and expects
// the new values both in the configuration and where they take effect.
TEST_F(StartupTest, OptionChangesAreStoredAppliedAndKeptOnTheNextStart)
{
    ASSERT_TRUE(StartToMainMenu());
    UI::UIManager* pages = UI::UIManager::Instance();
    pages->Push(EPage::OptionPage, false, nullptr);
    auto* options = pages->GetPage<UI::OptionPage>(EPage::OptionPage);
    ASSERT_NE(options, nullptr);
    options->m_MusicVolume->m_Slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(engine::AudioController::GetCategoryVolume("Music"), 0.25f);  // applied while dragging
    options->m_MusicVolume->OnPointerUp();
    options->m_AnimationSpeed->OnAnimationSpeedNextClick();
    options->m_FrameRate->OnNextClick();  // 60 -> 120
    Stop();

    // Without this the first run's line about creating the configuration would still be found, and
    // the check that the second run creates none would fail.
    lines.clear();
    ASSERT_TRUE(StartToMainMenu());
    EXPECT_EQ(IndexOf("Creating Configuration file..."), lines.size());
    const auto& settings = ApplicationManager::Instance()->Configuration()->Settings;
    EXPECT_FLOAT_EQ(settings.MusicVolumePercentage, 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioController::GetCategoryVolume("Music"), 0.25f);
    ASSERT_TRUE(settings.AnimationSpeedFactor);
    EXPECT_EQ(settings.AnimationSpeedFactor->Name, "Fast");
    EXPECT_EQ(settings.FrameRateCap, 120);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 120);
    EXPECT_EQ(settings.Language, "English");
}

TEST_F(StartupTest, AnUnreadableConfigurationIsKeptAsideBeforeAFreshOneIsWritten)
{
    fs::create_directories(ConfigurationFile().parent_path());
    // The unnamed stream is closed at the end of this statement, so the broken text is on disk
    // before the program boots.
    std::ofstream(ConfigurationFile()) << "{ not json";
    ASSERT_TRUE(StartToMainMenu());
    EXPECT_LT(IndexOf("Configuration deserialization threw an error, Configuration will be reset."), lines.size());
    // The kept file is recognised by its contents, so the test does not depend on its name or on
    // how deep it lies. If the folder is missing, the iterator throws and the test fails.
    bool keptAside = false;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir / "Saves" / "Unreadable"))
        keptAside = keptAside || (entry.is_regular_file() && Read(entry.path()) == "{ not json");
    EXPECT_TRUE(keptAside);
    EXPECT_NE(Read(ConfigurationFile()).find("\"Settings\""), std::string::npos);
}

// Moving files fails: the unreadable file cannot be kept aside, so it must not be written over.
class NoRenames : public Fennick::SaveModule::SaveFileOps {
public:
    // Refuses each move and gives a reason; the other file operations stay those of the base
    // class.
    bool Rename(const fs::path&, const fs::path&, std::string& error) override
    {
        error = "no renames on this device";
        return false;
    }
};

TEST_F(StartupTest, AfterAnInputOutputErrorTheOldConfigurationIsNotOverwritten)
{
    fs::create_directories(ConfigurationFile().parent_path());
    std::ofstream(ConfigurationFile()) << "{ not json";
    // Put in place before the boot, because the configuration is read and judged during it.
    Fennick::SaveModule::SaveManager::SetFileOps(std::make_shared<NoRenames>());
    ASSERT_TRUE(StartToMainMenu());
    // The old bytes must still be there unchanged, while the program runs on with a configuration
    // in memory.
    EXPECT_EQ(Read(ConfigurationFile()), "{ not json");
    ASSERT_NE(ApplicationManager::Instance()->Configuration(), nullptr);
}

TEST_F(StartupTest, TwoLocalSavesOfOneDayGetTwoNames)
{
    ASSERT_TRUE(StartToMainMenu());
    auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
    ASSERT_NE(saves, nullptr);
    // Both must hold the same configuration object: the counter that numbers the saves is checked
    // through the application at the end.
    ASSERT_EQ(saves->Configuration, ApplicationManager::Instance()->Configuration());
    Fennick::SaveModule::LocalGameSettings first, second;
    // The first name takes number 0000 and the second 0001, and the counter then stands at 2.
    // Neither game has been written to disk, so the names must differ by the counter and not by
    // files found there.
    auto a = saves->CreateLocalGame(first);
    auto b = saves->CreateLocalGame(second);
    EXPECT_NE(a->SaveFileName, b->SaveFileName);
    EXPECT_EQ(a->SaveFileName.rfind("Local_0000_", 0), 0u);
    EXPECT_EQ(b->SaveFileName.rfind("Local_0001_", 0), 0u);
    // The counter is part of the stored configuration, so a later run goes on from it.
    EXPECT_EQ(ApplicationManager::Instance()->Configuration()->LocalGamesCount, 2);
}

TEST_F(StartupTest, ASavedLocalGameLoadsIntoTheGameSceneAndPlaysOnByTheSeatsAI)
{
    ASSERT_TRUE(StartToMainMenu());
    Fennick::SaveModule::LocalGameSettings settings;
    settings.GameSeed = 11;
    // Both seats are played by AIs, so the game moves on by stepping alone, without any input.
    for (int seat : {1, 2}) {
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.PlayerLocalID = seat;
        info.SetAgentType(Fennick::SaveModule::EAgentType::AI);
        info.SetAILevel(EAILevel::Easy);
        settings.Seats.push_back(info);
    }
    auto save = Fennick::SaveModule::SaveGameManager::Instance()->CreateLocalGame(settings);
    ASSERT_TRUE(AppStartup::ResumeLocalGame(save));
    // Counts the game's events so far. The game is built over several frames, so each link from
    // the manager down to the event list may still be missing, and that counts as 0.
    auto events = [] {
        QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
        if (!game || !game->GameInfo || !game->GameInfo->GameState || !game->GameInfo->GameState->Base()) return 0;
        const auto& base = game->GameInfo->GameState->Base();
        return base->Events ? static_cast<int>(base->Events->size()) : 0;
    };
    // The AI seats play with their feedback shown: a payment shows on the tray, then on the seat's tab.
    for (int frame = 0; frame < 6000 && events() < 12; ++frame) driver->Step();
    EXPECT_LT(IndexOf("Board Initialized"), lines.size());
    // The loop ends at 12 events or after 6000 frames; this tells the two apart.
    EXPECT_GE(events(), 12);
    EXPECT_TRUE(UI::PresenterBridge::IsInstalled());
    for (const std::string& view : UI::PresenterBridge::InterfaceNames()) {
        // A view without a registration may be reported once but not at each use. The semicolon in
        // the searched text ends the name, so a view whose name merely begins with this one is not
        // counted.
        int named = 0;
        for (const auto& line : lines) named += line.find("no view registered for " + view + ";") != std::string::npos;
        EXPECT_LE(named, 1) << view;
    }
    // The card pages serve the card actions' pages.
    for (const char* served : {"ICardPagePresenter", "IResourceChoicePages", "ICardActionViews"}) {
        EXPECT_EQ(IndexOf(std::string("no view registered for ") + served + ";"), lines.size()) << served;
    }
    for (const auto& line : lines) EXPECT_EQ(line.find("[FATAL"), std::string::npos) << line;
}

// The disk fills in the middle of a game: the game plays on, its saves fail at each event, and the player sees one
// notice of it, not one an event.
TEST_F(StartupTest, SavesThatFailMidGameShowOneNoticeAndTheGamePlaysOn)
{
    ASSERT_TRUE(StartToMainMenu());
    Fennick::SaveModule::LocalGameSettings settings;
    settings.GameSeed = 11;
    for (int seat : {1, 2}) {
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.PlayerLocalID = seat;
        info.SetAgentType(Fennick::SaveModule::EAgentType::AI);
        info.SetAILevel(EAILevel::Easy);
        settings.Seats.push_back(info);
    }
    auto save = Fennick::SaveModule::SaveGameManager::Instance()->CreateLocalGame(settings);
    ASSERT_TRUE(AppStartup::ResumeLocalGame(save));
    auto events = [] {
        QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
        if (!game || !game->GameInfo || !game->GameInfo->GameState || !game->GameInfo->GameState->Base()) return 0;
        const auto& base = game->GameInfo->GameState->Base();
        return base->Events ? static_cast<int>(base->Events->size()) : 0;
    };
    // Lets the game get under way while saving still works, so that the failure comes in the
    // middle of it.
    for (int frame = 0; frame < 6000 && events() < 4; ++frame) driver->Step();
    ASSERT_GE(events(), 4);
    // Fails each write with a reason, as a full disk would, and leaves the other operations to the
    // base class.
    struct FullDisk : Fennick::SaveModule::SaveFileOps {
        bool WriteFile(const fs::path&, std::string_view, std::string& error) override
        {
            error = "No space left on device";
            return false;
        }
    };
    Fennick::SaveModule::SaveManager::SetFileOps(std::make_shared<FullDisk>());
    // Taken once writing fails. From 4 events the loop waits for 10, so at least six come with no
    // save possible, and there must still be just one log line and one notice.
    const int before = events();
    for (int frame = 0; frame < 6000 && events() < before + 6; ++frame) driver->Step();
    EXPECT_GE(events(), before + 6) << "the game plays on";
    int told = 0;
    for (const auto& line : lines) told += line.find("could not be saved; it goes on") != std::string::npos;
    EXPECT_EQ(told, 1);
    using CorvaneNet::UserInterface::ToasterController;
    ASSERT_TRUE(ToasterController::HasInstance());
    int notices = 0;
    for (auto* toaster : ToasterController::_Instance()->AllToasters()) notices += toaster != nullptr;
    EXPECT_EQ(notices, 1);
    EXPECT_NE(engine::UiDriver::FindByLabel("The game could not be saved"), nullptr);
    Fennick::SaveModule::SaveManager::SetFileOps(nullptr);
}

// The whole road with sound on the null device: the splash, the menu and an AI game ask only for sounds
// the catalogue has, and no id is unknown. The local platform's presence follows from the menu to the game.
TEST_F(StartupTest, AnAIGameWithSoundPlaysOnlyOurSoundsAndShowsItsPresence)
{
    // Collects ids from the boot onwards, so that a wrong one asked for by the splash is caught
    // too.
    std::vector<std::string> unknown;
    const engine::EventToken reported =
        AudioInterface::UnknownIdReported().Subscribe([&](const std::string& id) { unknown.push_back(id); });
    ASSERT_TRUE(StartToMainMenu());
    Fennick::SaveModule::LocalGameSettings settings;
    settings.GameSeed = 5;
    for (int seat : {1, 2, 3}) {
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.PlayerLocalID = seat;
        info.SetAgentType(Fennick::SaveModule::EAgentType::AI);
        info.SetAILevel(EAILevel::Medium);
        settings.Seats.push_back(info);
    }
    ASSERT_TRUE(
        AppStartup::ResumeLocalGame(Fennick::SaveModule::SaveGameManager::Instance()->CreateLocalGame(settings)));
    for (int frame = 0; frame < 600; ++frame) driver->Step();
    // The handler writes into a vector of this test, so it is removed while that vector still
    // exists.
    AudioInterface::UnknownIdReported().Unsubscribe(reported);
    auto* null = dynamic_cast<engine::NullAudioDevice*>(engine::AudioController::GetDevice());
    ASSERT_NE(null, nullptr);
    // A set folds repeated plays of a sound into one entry, so each count below is either 0 or 1.
    std::set<std::string> played;
    for (const auto& play : null->plays) played.insert(play.id);
    for (const std::string& id : played) EXPECT_TRUE(SoundCatalogue::Contains(id)) << id;
    for (const char* id :
         {"SFX_INTRO_PAD_01", "SFX_INTRO_PLANET_PAN", "SFX_INTRO_SPLASH_TITLE", "Music_Menu", "Music_Game"})
        EXPECT_EQ(played.count(id), 1u) << id;
    // The front of the empty list is not touched when the check passes, because the message is
    // built only on failure.
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    EXPECT_EQ(engine::AudioController::CurrentMusicId(), "Music_Game");
    const std::size_t menu = IndexOf("Rich presence of player 0: In the main menu");
    const std::size_t playing = IndexOf("Rich presence of player 0: Playing a 3-seat game on Oskarel");
    // Both lines must be present before their order means anything: a missing second line would
    // rank last and pass.
    EXPECT_LT(menu, lines.size());
    EXPECT_LT(playing, lines.size());
    EXPECT_LT(menu, playing);
}

// Plays a real game up to the achievement, looks at its pop-up, then restarts on the same folder
// to see that the unlocking was stored.
TEST_F(StartupTest, AnAchievementEarnedInAGameShowsItsPopUpAndIsStillUnlockedAfterARestart)
{
    using Fennick::AchievementModule::AchievementManager;
    ASSERT_TRUE(StartToMainMenu());
    ASSERT_TRUE(AchievementManager::Instance());
    EXPECT_FALSE(AchievementManager::Instance()->IsAchievementActivated(EAchievement::ChangingThePlanet));
    // Seat 1 is this device's human, decided by its own AI (the HUD's human presenter is taken away); its rating
    // starts at 45.
    UI::PresenterBridge::RegisterView<IHumanAgentPresenter>(nullptr);
    ScopedHook<bool> humansStayHuman(QV_GameInfo::s_DebugReplaceHumansByAI, false);
    // A reference to the data set itself, so the assignments below change the game that is about
    // to be started.
    QV_CustomSetupData& setup = DebugInitGameCheats::NewGameDataSet();
    setup.CustomPlayers.assign(2, QV_CustomPlayer{});
    setup.CustomPlayers[1].AgentType = EAgentType::AI;
    setup.CustomPlayers[1].AILevel = EAILevel::Easy;
    setup.CustomPlayers[0].VovavedavuroRating = 45;
    // Keeps the players in the order given, so the first entry, with its rating of 45, stays seat
    // 1.
    setup.ShufflePlayers = false;
    DebugInitGameCheats::ToggleUseCustomGame(true);
    ASSERT_TRUE(DebugInitGameCheats::StartGame());
    // The pop-up is shown outside the page stack.
    const auto popupShown = [] {
        UI::UIManager* pages = UI::UIManager::Instance();
        const Orvo::UIPageBase* popup = pages ? pages->GetPage(EPage::AchievementPopup) : nullptr;
        return popup && popup->GetPageState() != Orvo::UIPageBase::PageState::HIDDEN;
    };
    bool shown = false;
    // Stops on the frame the pop-up appears, so it is still up when the banner is examined.
    for (int frame = 0; frame < 6000 && !shown; ++frame) {
        driver->Step();
        shown = popupShown();
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(AchievementManager::Instance()->IsAchievementActivated(EAchievement::ChangingThePlanet));
    // The banner is a notice: a click on the board or a button beneath it reaches them.
    if (engine::GameObject* banner = engine::UiDriver::FindByPath("AchievementPopup/Banner")) {
        auto* rect = dynamic_cast<engine::RectTransform*>(banner->GetTransform());
        ASSERT_TRUE(rect);
        const engine::Vector2 centre = rect->GetScreenRect().center();
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::RaycastAll(centre, hits);
        // Climbs from each object hit to the root of its tree. A hit on a child of the banner,
        // such as a text or picture on it, therefore counts as a hit on the banner too.
        for (const engine::RaycastResult& hit : hits)
            for (engine::Transform* at = hit.gameObject->GetTransform(); at; at = at->GetParent())
                EXPECT_NE(at->GetGameObject(), banner)
                    << "the click at the banner's centre lands on " << hit.gameObject->GetName();
    } else {
        ADD_FAILURE() << "no banner on the achievement pop-up";
    }
    // Shown for its time, then hidden, and the showcase ends.
    driver->StepSeconds(6.0);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(AchievementManager::Instance()->IsShowingAchievement());
    DebugInitGameCheats::Clear();

    Stop();
    lines.clear();
    ASSERT_TRUE(StartToMainMenu());
    ASSERT_TRUE(AchievementManager::Instance());
    EXPECT_TRUE(AchievementManager::Instance()->IsAchievementActivated(EAchievement::ChangingThePlanet));
}

// Checks the stored progress twice: by reading the records from disk apart from the manager, and
// by asking the manager after a restart.
TEST_F(StartupTest, TheApplicationsAchievementSaveKeepsTheProgressOnDisk)
{
    using Fennick::AchievementModule::AchievementManager;
    ASSERT_TRUE(StartToMainMenu());
    ASSERT_TRUE(AchievementManager::Instance());
    AchievementManager::Instance()->ActivateAchievement(EAchievement::ChangingThePlanet, false);
    ApplicationManager::Instance()->SaveAchievements();
    std::vector<Fennick::SaveModule::AchievementProgression> stored;
    ASSERT_TRUE(Fennick::SaveModule::SaveManager::LoadAchievements(stored));
    const auto unlocked = std::find_if(stored.begin(), stored.end(), [](const auto& record) {
        return record.AchievementID == static_cast<int>(EAchievement::ChangingThePlanet);
    });
    // Stops the test when there is no such record, since the next line reads through the iterator.
    ASSERT_NE(unlocked, stored.end()) << stored.size() << " records on disk";
    EXPECT_TRUE(unlocked->AchievementActivated);
    Stop();
    ASSERT_TRUE(StartToMainMenu());
    EXPECT_TRUE(AchievementManager::Instance()->IsAchievementActivated(EAchievement::ChangingThePlanet));
}

}  // namespace
