// The program's front-end menus in-process: the online version check from its set address over HTTPS, and the
// options page's ways on (rules, achievements, support and social pages, the log export), offline.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "app/ApplicationManager.h"
#include "app/GraphicsQuality.h"
#include "app/ResolutionScreenPanel.h"
#include "app/CoreApplicationDelegate.h"
#include "app/KeyValueStore.h"
#include "app/LocalizationInterface.h"
#include "app/RuntimeConfig.h"
#include "app/VersionConfig.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationTypes.h"
#include "foundation/Log.h"
#include "foundation/ThreadManager.h"
#include "main/AppModules.h"
#include "main/ScenesManager.h"
#include "main/Startup.h"
#include "main/HubWiring.h"
#include "main/VersionCheckWiring.h"
#include "saves/SaveManager.h"
#include "support/HttpsPeer.h"
#include "support/ScopedHook.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/frontend/OptionPage.h"
#include "ui/frontend/RulePage.h"
#include "ui/frontend/LeaderboardSoloPage.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/LoadingPage.h"
#include "ui/board/results/ResultPage.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "ui/frontend/SplashPage.h"
#include "tests/main/ProgramBoot.h"
#include "support/PumpUntil.h"

namespace {
namespace fs = std::filesystem;

class FrontMenusTest : public ::testing::Test {
protected:
    ScopedHook<bool> noStartupPrompts{UI::MainMenuPage::OffersStartupPopups, false};

    void SetUp() override
    {
        dataDir = fs::temp_directory_path() / ("solwend-front-menus-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    void TearDown() override
    {
        Stop();
        AppStartup::VersionCheckSettings::BucketURL.ResetRuntimeValue();
        AppStartup::VersionCheckSettings::PinnedKey.ResetRuntimeValue();
        engine::Debug::LogMessageReceived().Unsubscribe(token);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        ::unsetenv("SOLWEND_DATA_DIR");
        ::unsetenv("SOLWEND_URL_OPENER");
        // The process's log file is made in the first case's folder and written to until the process ends: a later
        // case of the same process exports it from there.
        if (Orvo::Log::AndroidLogFilePath().rfind(dataDir.string(), 0) != 0) fs::remove_all(dataDir);
    }
    bool StartToMainMenu()
    {
        driver = BootProgramHeadless();
        return Pump([] { return InStack(EPage::MainMenuPage); });
    }
    void Stop()
    {
        if (!driver) return;
        UI::PresenterBridge::Uninstall();
        engine::TweenManager::KillAll();
        driver.reset();
        engine::AudioController::Shutdown();
        engine::Input::Reset();
    }
    // One frame, then frames (a few milliseconds apart, for replies from other threads) until the condition holds.
    bool Pump(const std::function<bool()>& condition, std::chrono::seconds timeout = std::chrono::seconds(30))
    {
        driver->Step();
        return PumpUntil(
            condition, [this] { driver->Step(); }, timeout);
    }
    static bool InStack(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages && pages->IsPageInStack(page);
    }
    template <typename T>
    static T* Page(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages ? dynamic_cast<T*>(pages->GetPage(page)) : nullptr;
    }
    static engine::Button* ButtonNamed(engine::Component* root, const std::string& name)
    {
        std::vector<engine::Button*> buttons;
        root->GetGameObject()->GetComponentsInChildren<engine::Button>(buttons, true);
        for (engine::Button* b : buttons)
            if (b->GetGameObject()->GetName() == name) return b;
        return nullptr;
    }
    bool Logged(const std::string& part) const
    {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dataDir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    std::vector<std::string> lines;
    engine::EventToken token{};
};

// The version file names the newest online version of each build kind; this build's number is 1.
TEST_F(FrontMenusTest, TheOnlineVersionIsFetchedFromTheSetAddressAndAnOlderBuildIsAskedToUpdate)
{
    struct Case {
        const char* name;
        int newest;  // 0: no address is set
        bool pushed;
    };
    const Case cases[] = {
        {"newer online version", 2, false}, {"same online version", 1, true}, {"no address", 0, true}};
    const std::string kind = Fennick::RuntimeConfig::ToString(Fennick::RuntimeConfig::configurationType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolwendTest::HttpsPeer web;
        web.Route("GET", "/versions/OnlineVersion.json",
                  SolwendTest::HttpReply{200, "{\"" + kind + "\": " + std::to_string(c.newest) + "}"});
        AppStartup::VersionCheckSettings::BucketURL.SetRuntimeValue(c.newest ? web.BaseUrl() + "/versions/"
                                                                             : std::string());
        AppStartup::VersionCheckSettings::PinnedKey.SetRuntimeValue(web.PublicKeyHex());
        lines.clear();
        ASSERT_TRUE(StartToMainMenu());
        const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
        ASSERT_NE(version, nullptr);
        EXPECT_TRUE(Logged("Version => Game : " + version->GetVersionStr() + " -- Online : 1"));
        ASSERT_NE(ApplicationManager::Instance()->OnlineVersionChecker(), nullptr);

        // A page pushed from the menu waits for the check.
        UI::MainMenuPage::PushPageIfCurrentVersion(EPage::OptionPage, false, nullptr);
        ASSERT_TRUE(Pump([] { return InStack(EPage::OptionPage) || InStack(EPage::GenericPopup); }));
        EXPECT_EQ(InStack(EPage::OptionPage), c.pushed);
        if (!c.pushed) {
            auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->Message->GetText(), LocalizationInterface::GetLocalizedText("ErrorMsg/UpdateRequiredMsg"));
        }
        EXPECT_EQ(web.CountRequests("/versions/OnlineVersion.json"), c.newest ? 1u : 0u);
        if (!c.newest) {
            EXPECT_TRUE(Logged("no version address is set"));
        }
        Stop();
    }
}

// The program's checker reads the version file under its build's kind: a release build's entry is
// "Production" (the program's own configurations give it), so an older release build is asked to update while
// the development entry in the same file says nothing to it.
TEST_F(FrontMenusTest, AReleaseBuildIsAskedToUpdateByTheProductionEntry)
{
    using Kind = Fennick::RuntimeConfig::ConfigurationType;
    const struct {
        Kind kind;
        bool latest;
    } cases[] = {{Kind::Production, false}, {Kind::Development, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Fennick::RuntimeConfig::ToString(c.kind));
        SolwendTest::HttpsPeer web;
        web.Route("GET", "/OnlineVersion.json", SolwendTest::HttpReply{200, R"({"Development": 1, "Production": 2})"});
        AppStartup::VersionCheckSettings::BucketURL.SetRuntimeValue(web.BaseUrl() + "/");
        AppStartup::VersionCheckSettings::PinnedKey.SetRuntimeValue(web.PublicKeyHex());
        ASSERT_TRUE(StartToMainMenu());
        auto* checker = ApplicationManager::Instance()->OnlineVersionChecker();
        ASSERT_NE(checker, nullptr);
        ASSERT_EQ(checker->Runtime.configurations.size(), AppStartup::BuildRuntimeConfig().configurations.size())
            << "the checker holds the program's configurations";
        checker->Runtime.buildKind = c.kind;
        EXPECT_EQ(checker->Runtime.CurrentConfiguration().configurationType, c.kind);
        std::optional<std::pair<bool, bool>> answer;
        checker->HasLatestVersion([&](bool success, bool latest) { answer = {success, latest}; });
        ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
        EXPECT_TRUE(answer->first);
        EXPECT_EQ(answer->second, c.latest);
        Stop();
    }
}

// The main menu shows the version in its corner each time it shows: a build kind with a display name carries
// it after the code number, and the second line names the game server's environment.
TEST_F(FrontMenusTest, TheMainMenuShowsTheVersionWithTheBuildKindsNameAndTheServersEnvironment)
{
    ASSERT_TRUE(StartToMainMenu());
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(menu->VersionText->GetText(), version->GetVersionStrWithConfiguration(AppStartup::BuildRuntimeConfig()));
    EXPECT_FALSE(menu->VersionText->GetText().empty());
    if (UI::GameLauncher::OnlineConnection) {
        EXPECT_EQ(menu->VersionTextFull->GetText().back(), '*') << menu->VersionTextFull->GetText();
    }
    EXPECT_EQ(menu->VersionTextFull->GetGameObject()->GetActiveSelf(),
              AppStartup::BuildRuntimeConfig().CurrentConfiguration().hasDebugTools)
        << "the server's environment shows only in builds for testing";

    ScopedHook<std::function<Fennick::RuntimeConfig()>> beta(UI::MainMenuPage::RuntimeConfiguration, [] {
        Fennick::RuntimeConfig config = AppStartup::BuildRuntimeConfig();
        config.buildKind = Fennick::RuntimeConfig::ConfigurationType::Beta;
        return config;
    });
    UI::UIManager::Instance()->Push(EPage::OptionPage, false, nullptr);
    ASSERT_TRUE(Pump([] { return UI::UIManager::Instance()->IsPageInStack(EPage::OptionPage); }));
    UI::UIManager::Instance()->Pop(EPage::OptionPage);
    ASSERT_TRUE(Pump([menu] { return menu->GetPageState() == Orvo::UIPageBase::PageState::VISIBLE; }));
    const std::string shown = menu->VersionText->GetText();
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.substr(shown.size() - 5), "-beta") << shown;
    EXPECT_FALSE(menu->VersionTextFull->GetGameObject()->GetActiveSelf()) << "a beta build has no developer tools";
}

// An address whose certificate does not carry the pinned key is a failed check: the menu goes on.
TEST_F(FrontMenusTest, AVersionHostWithoutThePinnedKeyIsAFailedCheck)
{
    SolwendTest::HttpsPeer web;
    const std::string kind = Fennick::RuntimeConfig::ToString(Fennick::RuntimeConfig::configurationType);
    web.Route("GET", "/OnlineVersion.json", SolwendTest::HttpReply{200, "{\"" + kind + "\": 9}"});
    AppStartup::VersionCheckSettings::BucketURL.SetRuntimeValue(web.BaseUrl() + "/");
    std::string otherKey = web.PublicKeyHex();
    otherKey.back() = otherKey.back() == '0' ? '1' : '0';
    AppStartup::VersionCheckSettings::PinnedKey.SetRuntimeValue(otherKey);
    ASSERT_TRUE(StartToMainMenu());
    std::optional<std::pair<bool, bool>> answer;
    ApplicationManager::Instance()->OnlineVersionChecker()->HasLatestVersion([&](bool success, bool latest) {
        answer = {success, latest};
    });
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first);
    EXPECT_FALSE(answer->second);
    EXPECT_TRUE(Logged("the version file could not be fetched"));
}

TEST_F(FrontMenusTest, TheOptionsLeadToTheRulesAchievementsSupportAndSocialPagesAndExportTheLogs)
{
    // The browser is a script that writes down the address it was given.
    const fs::path opened = dataDir / "opened.txt";
    const fs::path opener = dataDir / "opener.sh";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    ::setenv("SOLWEND_URL_OPENER", opener.c_str(), 1);
    ASSERT_TRUE(StartToMainMenu());
    UI::UIManager* pages = UI::UIManager::Instance();

    // The main menu's achievements, with no sign-in.
    auto* menu = Page<UI::MainMenuPage>(EPage::MainMenuPage);
    ASSERT_NE(menu, nullptr);
    engine::Button* fromMenu = ButtonNamed(menu, "AchievementsButton");
    ASSERT_NE(fromMenu, nullptr);
    ASSERT_TRUE(fromMenu->IsInteractable());
    fromMenu->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::AchievementPage); }));
    pages->Pop(EPage::AchievementPage);
    ASSERT_TRUE(Pump([] { return !InStack(EPage::AchievementPage); }));

    pages->Push(EPage::OptionPage, false, nullptr);
    auto* options = Page<UI::OptionPage>(EPage::OptionPage);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->VersionTxt->GetText(),
              Fennick::VersionModule::VersionManager::ApplicationVersionNumber()->GetVersionStr());

    // The rules: one tab per subject, the first open, each with its own authored text.
    engine::Button* rules = ButtonNamed(options, "RulesButton");
    ASSERT_TRUE(rules && rules->IsInteractable());
    rules->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::RulePage); }));
    auto* rulePage = Page<UI::RulePage>(EPage::RulePage);
    ASSERT_NE(rulePage, nullptr);
    ASSERT_EQ(rulePage->m_AvailableTabs.size(), UI::RulePage::Subjects().size());
    EXPECT_TRUE(rulePage->m_AvailableTabs[0].Content->GetActiveSelf());
    rulePage->m_AvailableTabs[2].TabHeader->Press();
    EXPECT_TRUE(rulePage->m_AvailableTabs[2].Content->GetActiveSelf());
    EXPECT_FALSE(rulePage->m_AvailableTabs[0].Content->GetActiveSelf());
    for (std::size_t i = 0; i < rulePage->m_Texts.size(); ++i) {
        const std::string key = UI::RulePage::Subjects()[i].Text;
        EXPECT_NE(rulePage->m_Texts[i]->GetText(), key);
        EXPECT_EQ(rulePage->m_Texts[i]->GetText(), LocalizationInterface::GetLocalizedText(key));
    }
    pages->Pop(EPage::RulePage);
    ASSERT_TRUE(Pump([] { return !InStack(EPage::RulePage) && InStack(EPage::OptionPage); }));

    // The achievements from the options too.
    engine::Button* achievements = ButtonNamed(options, "AchievementsButton");
    ASSERT_TRUE(achievements && achievements->IsInteractable());
    achievements->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::AchievementPage); }));
    pages->Pop(EPage::AchievementPage);
    ASSERT_TRUE(Pump([] { return !InStack(EPage::AchievementPage); }));

    // The support and social pages open in the browser.
    options->m_SupportButton->Press();
    options->m_InstagramButton->Press();
    const std::string expected = UI::OptionPage::SupportUrl + "\n" + UI::OptionPage::InstagramLink + "\n";
    ASSERT_TRUE(Pump([&] { return Read(opened) == expected; })) << Read(opened);

    // The log export copies the run's log into a folder of its own in the data folder, and says where. The log
    // file is the process's: it lies in the data folder of the first test of the run, which may be gone by now.
    const fs::path logFolder = fs::path(Orvo::Log::AndroidLogFilePath()).parent_path();
    const bool logFolderMade = fs::create_directories(logFolder);
    struct RemoveMadeFolder {
        fs::path folder;
        bool made;
        ~RemoveMadeFolder()
        {
            std::error_code ignored;
            if (made) fs::remove_all(folder, ignored);
        }
    } removeMadeFolder{logFolder, logFolderMade};
    Orvo::Log::Info("a line for the exported log");
    options->m_ExtractLogButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::GenericPopup); }));
    const fs::path exported = dataDir / "LogExports" / "1" / fs::path(Orvo::Log::AndroidLogFilePath()).filename();
    ASSERT_TRUE(fs::exists(exported));
    EXPECT_NE(Read(exported).find("a line for the exported log"), std::string::npos);
    auto* popup = Page<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->Message->GetText().find((dataDir / "LogExports" / "1").string()), std::string::npos)
        << popup->Message->GetText();
}

// The splash's intro cannot be skipped before its last part has begun; after that a click ends it at once.
// The options' quality row sets the display's level: the camera's layer follows it, so a picture drawn larger
// than its own size is blended at the middle and high levels and keeps its hard pixels at the low one.
TEST_F(FrontMenusTest, TheQualityLevelChosenInTheOptionsDecidesHowScaledPicturesAreDrawn)
{
    ASSERT_TRUE(engine::Display::OpenOffscreen(640, 360));
    struct Close {
        ~Close()
        {
            QVD::GraphicsQuality::SetLevel(QVD::GraphicsQuality::kLevelCount - 1);
            engine::Display::Close();
        }
    } close;
    ASSERT_TRUE(StartToMainMenu());
    engine::Renderer* renderer = engine::Display::GetRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSpriteFilter(), engine::Renderer::SpriteFilter::Best) << "the high level at start";
    // A black and a white pixel drawn 40 pixels wide: the pixel between them shows how it was filtered.
    const std::uint8_t pixels[] = {0, 0, 0, 255, 255, 255, 255, 255};
    ASSERT_TRUE(renderer->SetSpritePixels("QualityProbe", 2, 1, pixels));
    ASSERT_TRUE(renderer->CreateRenderTarget("QualityTarget", 40, 4));
    const auto middle = [renderer] {
        engine::DrawList list;
        list.Sprite("QualityProbe", {0.f, 0.f, 40.f, 4.f}, engine::Color::White());
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(renderer->RenderInto("QualityTarget", list));
        EXPECT_TRUE(renderer->ReadTargetPixels("QualityTarget", {0.f, 0.f, 40.f, 4.f}, rgba));
        return rgba.size() >= 40 * 4 ? static_cast<int>(rgba[4 * 18]) : -1;
    };
    const int high = middle();
    EXPECT_GT(high, 10);
    EXPECT_LT(high, 245);

    UI::UIManager::Instance()->Push(EPage::OptionPage, false, nullptr);
    auto* options = Page<UI::OptionPage>(EPage::OptionPage);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(Pump([options] { return options->m_QualityPanel->Settings != nullptr; }));
    EXPECT_EQ(options->m_Quality->m_Label->GetText(),
              LocalizationInterface::GetLocalizedText("Menus/GraphicQuality-High"));
    engine::Button* next = ButtonNamed(options->m_Quality, "Next");
    ASSERT_NE(next, nullptr);
    next->Press();  // past the last level: the first
    EXPECT_EQ(QVD::GraphicsQuality::CurrentLevel(), 0);
    EXPECT_EQ(options->m_Quality->m_Label->GetText(),
              LocalizationInterface::GetLocalizedText("Menus/GraphicQuality-Low"));
    EXPECT_EQ(renderer->GetSpriteFilter(), engine::Renderer::SpriteFilter::Nearest);
    EXPECT_TRUE(options->m_QualityPanel->Settings->_volume->profile.empty());
    const int low = middle();
    EXPECT_TRUE(low == 0 || low == 255) << low;
    next->Press();
    EXPECT_EQ(QVD::GraphicsQuality::CurrentLevel(), 1);
    EXPECT_EQ(renderer->GetSpriteFilter(), engine::Renderer::SpriteFilter::Linear);
    EXPECT_EQ(options->m_QualityPanel->Settings->_volume->profile, "Standard");
    const int medium = middle();
    EXPECT_GT(medium, 10);
    EXPECT_LT(medium, 245);
    // The level is the display's own: nothing of it is stored with the settings.
    EXPECT_EQ(Read(dataDir / "Saves" / "BaseConfiguration" / "Configuration").find("Quality"), std::string::npos);
    // The version's box is as high as its text.
    options->VersionTxt->SetText("one\ntwo\nthree");
    driver->Step(60);  // past the 0.8 s between checks
    EXPECT_NEAR(options->VersionTxt->GetRectTransform()->GetRect().height, options->VersionTxt->GetPreferredHeight(),
                0.5f);
    EXPECT_GT(options->VersionTxt->GetRectTransform()->GetRect().height, 40.f);
}

// In full screen the options offer the screen's resolutions in the window size's place, and going back to a
// window offers the window sizes again; a resolution picked is applied and announced, never stored.
TEST_F(FrontMenusTest, FullScreenOffersTheScreensResolutionsInsteadOfTheWindowSizes)
{
    ASSERT_TRUE(engine::Display::OpenOffscreen(640, 360));
    struct Close {
        ~Close() { engine::Display::Close(); }
    } close;
    ASSERT_TRUE(StartToMainMenu());
    UI::UIManager::Instance()->Push(EPage::OptionPage, false, nullptr);
    auto* options = Page<UI::OptionPage>(EPage::OptionPage);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(Pump([options] { return options->IsActive(); }));
    ASSERT_EQ(options->m_DisplayMode->m_CurrentIndex, 0) << "a new configuration starts windowed";
    EXPECT_TRUE(options->m_WindowSize->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(options->m_Resolution->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(options->m_Resolution->Choices.empty()) << "the screen's sizes are offered";

    int announced = 0;
    const engine::EventToken token = QVD::ResolutionScreenPanel::OnUpdateResolution().Subscribe([&] { ++announced; });
    ButtonNamed(options->m_DisplayMode, "Next")->Press();
    EXPECT_EQ(options->m_DisplayMode->m_CurrentIndex, 1);
    EXPECT_FALSE(options->m_WindowSize->GetGameObject()->GetActiveSelf()) << "no window size in full screen";
    EXPECT_TRUE(options->m_Resolution->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(options->m_ResolutionPanel->_fullScreenMode);
    EXPECT_TRUE(options->m_ResolutionPanel->m_canvasGroup->interactable);
    EXPECT_EQ(announced, 1);
    ButtonNamed(options->m_Resolution, "Next")->Press();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(options->m_Resolution->m_Label->GetText(), options->m_ResolutionPanel->LabelText());

    ButtonNamed(options->m_DisplayMode, "Previous")->Press();
    EXPECT_TRUE(options->m_WindowSize->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(options->m_Resolution->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(options->m_ResolutionPanel->_fullScreenMode);
    QVD::ResolutionScreenPanel::OnUpdateResolution().Unsubscribe(token);
    EXPECT_EQ(Read(dataDir / "Saves" / "BaseConfiguration" / "Configuration").find("Resolution"), std::string::npos);
}

// The loading page shows a still of the last frame while it is up; the still's screen-sized picture goes with
// the page, and the page shown again makes a new one.
TEST_F(FrontMenusTest, TheLoadingPagesStillIsHeldOnlyWhileThePageIsUp)
{
    ASSERT_TRUE(engine::Display::OpenOffscreen(640, 360));
    struct Close {
        ~Close() { engine::Display::Close(); }
    } close;
    ASSERT_TRUE(StartToMainMenu());
    engine::Renderer* renderer = engine::Display::GetRenderer();
    ASSERT_NE(renderer, nullptr);
    const auto stills = [renderer] {
        return int(renderer->HasSprite("LoadingPage/Still0")) + int(renderer->HasSprite("LoadingPage/Still1"));
    };
    UI::UIManager* pages = UI::UIManager::Instance();
    for (int shown = 0; shown < 2; ++shown) {
        pages->Push(EPage::LoadingPage, false, nullptr);
        ASSERT_TRUE(Pump([] { return InStack(EPage::LoadingPage); }));
        EXPECT_EQ(stills(), 1) << "shown " << shown;
        pages->Pop(EPage::LoadingPage);
        driver->Step();
        EXPECT_EQ(stills(), 0) << "hidden " << shown;
    }
}

TEST_F(FrontMenusTest, TheSplashIsSkippedByAKeyOrAClickOnlyOnceItsLastPartHasBegun)
{
    const auto key = [this] {
        engine::Input::SimulateKey(engine::KeyCode::Space, true);
        driver->Step();
        engine::Input::SimulateKey(engine::KeyCode::Space, false);
        driver->Step();
    };
    // A click anywhere on the page lands on its skip area.
    const auto click = [this] {
        const engine::Vector2 at{engine::Screen::Width() * 0.8f, engine::Screen::Height() * 0.3f};
        engine::Input::SimulateMouseMove(at);
        driver->Step();
        engine::Input::SimulateMouseDown(at);
        driver->Step();
        engine::Input::SimulateMouseUp(at);
        driver->Step();
    };
    for (const auto& [way, skip] :
         {std::pair{"key", std::function<void()>(key)}, std::pair{"click", std::function<void()>(click)}}) {
        SCOPED_TRACE(way);
        Stop();
        driver = BootProgramHeadless();
        ASSERT_TRUE(Pump(
            [] { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageVisible(EPage::SplashPage); }));
        auto* splash = Page<UI::SplashPage>(EPage::SplashPage);
        ASSERT_NE(splash, nullptr);
        // The click's point lands on the page's skip area, above everything else of the page.
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::RaycastAll({engine::Screen::Width() * 0.8f, engine::Screen::Height() * 0.3f}, hits);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject, splash->m_SkipArea->GetGameObject());
        skip();
        EXPECT_FALSE(splash->IsSkippable());
        EXPECT_TRUE(InStack(EPage::SplashPage)) << "a skip before the last part is ignored";
        int frames = 0;
        while (!splash->IsSkippable() && frames < 200) {
            driver->Step();
            ++frames;
        }
        ASSERT_TRUE(splash->IsSkippable());
        skip();
        EXPECT_TRUE(splash->IsIntroCompleted());
        EXPECT_FALSE(InStack(EPage::SplashPage));
        EXPECT_TRUE(InStack(EPage::BackgroundPage));
        // The skip came well before the intro's own end.
        EXPECT_LT(static_cast<float>(frames + 6) / 60.f, splash->m_IntroSeconds);
    }
}

// The loading page's progress counts the pages loaded and the events replayed over all pages and events.
TEST(LoadingPageProgress, CountsPagesAndReplayedEvents)
{
    EXPECT_EQ(UI::LoadingPage::Percentage(68, 40, 132, 60), 50);
    EXPECT_EQ(UI::LoadingPage::Percentage(68, 68, 132, 132), 100);
    EXPECT_EQ(UI::LoadingPage::Percentage(68, 1, 0, 0), 1);
    EXPECT_EQ(UI::LoadingPage::Percentage(0, 0, 0, 0), -1);
}

// A load run as a task of its own counts as loaded from its start, and in Single mode it first unloads every
// loaded scene to its end, the last loaded first.
TEST_F(FrontMenusTest, ALoadRunAsATaskUnloadsTheLoadedScenesFirstAndCountsAsLoadedFromItsStart)
{
    driver = std::make_unique<engine::HeadlessDriver>();
    engine::SceneManager::RegisterScene("FrontTestMenu", [](engine::Scene) {});
    engine::SceneManager::RegisterScene("FrontTestGame", [](engine::Scene) {});
    using ScenesManagment::EScene;
    auto* scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManagment::SceneManager>();
    scenes->Map.SceneList = {{EScene::MainMenu, "FrontTestMenu", false, {}},
                             {EScene::Gamescene, "FrontTestGame", false, {}}};

    bool menuLoaded = false;
    scenes->LoadScene(EScene::MainMenu, engine::LoadSceneMode::Single, [&] { menuLoaded = true; });
    EXPECT_FALSE(scenes->IsSceneLoaded(EScene::MainMenu)) << "a load of LoadScene is loading until its end";
    ASSERT_TRUE(Pump([&] { return menuLoaded; }));
    bool gameLoaded = false;
    scenes->StartLoadSceneAsync(EScene::Gamescene, engine::LoadSceneMode::Additive, [&] { gameLoaded = true; });
    EXPECT_TRUE(scenes->IsSceneLoaded(EScene::Gamescene)) << "a task's load is not recorded as loading";
    ASSERT_TRUE(Pump([&] { return gameLoaded; }));
    EXPECT_EQ(scenes->LoadedScenes, (std::vector<EScene>{EScene::MainMenu, EScene::Gamescene}));

    lines.clear();
    bool again = false;
    scenes->StartLoadSceneAsync(EScene::MainMenu, engine::LoadSceneMode::Single, [&] { again = true; });
    ASSERT_TRUE(Pump([&] { return again; }));
    EXPECT_EQ(scenes->LoadedScenes, std::vector<EScene>{EScene::MainMenu});
    const auto at = [&](const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return i;
        return lines.size();
    };
    EXPECT_LT(at("Unloaded </color> Gamescene"), at("Unloaded </color> MainMenu"));
    EXPECT_LT(at("Unloaded </color> MainMenu"), at("Loading </color> MainMenu"));
    EXPECT_LT(at("Loading </color> MainMenu"), lines.size());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("FrontTestMenu").IsValid());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("FrontTestGame").IsValid());

    // A scene with nothing to wait for (no engine scene by that name, no pages) loads within its first step,
    // and counts as loaded at once, not as loading for ever.
    scenes->Map.SceneList = {{EScene::MainMenu, "FrontTestMenu", false, {}},
                             {EScene::Gamescene, "FrontTestNoSuchScene", false, {}}};
    ASSERT_FALSE(scenes->IsSceneLoaded(EScene::Gamescene));
    bool instant = false;
    scenes->LoadScene(EScene::Gamescene, engine::LoadSceneMode::Additive, [&] { instant = true; });
    EXPECT_TRUE(instant);
    driver->Step(2);
    EXPECT_TRUE(scenes->IsSceneLoaded(EScene::Gamescene));
}

TEST(AppConfigUpkeep, ModulesAreFoundByTypeAddedOnceAndRemovedByName)
{
    Fennick::App::AppConfig config;
    config.AddModule<Fennick::App::VersionModule>();
    config.AddModule<Fennick::App::SaveModule>();
    config.AddModule<Fennick::App::VersionModule>();
    EXPECT_EQ(config.ModuleNames, (std::vector<std::string>{"VersionModule", "SaveModule"}));
    ASSERT_EQ(config.Modules.size(), 2u);
    EXPECT_EQ(config.GetModule<Fennick::App::SaveModule>(), config.Modules[1].get());
    EXPECT_EQ(config.GetModule<Fennick::App::AudioModule>(), nullptr);
    EXPECT_EQ(config.GetModule("VersionModule"), config.Modules[0].get());
    config.RemoveModule("VersionModule");
    EXPECT_EQ(config.ModuleNames, std::vector<std::string>{"SaveModule"});
    EXPECT_EQ(config.GetModule<Fennick::App::VersionModule>(), nullptr);
    config.Initialize();
    EXPECT_TRUE(config.Modules.empty() && config.ModuleNames.empty());
}

// The key-value store asks the program's application delegate whether to track the keys it is asked for.
TEST_F(FrontMenusTest, TheKeyValueStoreTracksItsKeysWhenTheDelegatesDeveloperToolsSaySo)
{
    using CorvaneNet::Foundation::KeyValueStore;
    ASSERT_TRUE(StartToMainMenu());
    auto* delegate = engine::FindObjectOfType<CorvaneNet::Foundation::CoreApplicationDelegate>();
    ASSERT_NE(delegate, nullptr);
    for (bool track : {false, true}) {
        SCOPED_TRACE(track);
        if (!delegate->debugToolsParameters) delegate->debugToolsParameters.emplace();
        delegate->debugToolsParameters->trackKeyValueStoreUsage = track;
        // A new backend decides again.
        KeyValueStore::SetInstance(std::make_unique<CorvaneNet::Foundation::NonPersistentKeyValueStore>());
        EXPECT_EQ(KeyValueStore::TrackKeyValueStoreUsage(), track);
        KeyValueStore::GetFloat("FrontMenus.Probe", 1.f);
        EXPECT_EQ(KeyValueStore::Keys().count("FrontMenus.Probe"), track ? 1u : 0u);
        KeyValueStore::DeleteAll();
    }
}

// A solo leaderboard row's scoreboard opens the results page on that game's stored score.
TEST_F(FrontMenusTest, ALeaderboardRowsScoreboardShowsItsStoredScore)
{
    ASSERT_TRUE(StartToMainMenu());
    UI::UIManager* pages = UI::UIManager::Instance();
    pages->Push(EPage::LeaderboardSoloPage, false, nullptr);
    ASSERT_TRUE(Pump([] { return InStack(EPage::LeaderboardSoloPage); }));
    driver->Step(3);
    auto* board = Page<UI::LeaderboardSoloPage>(EPage::LeaderboardSoloPage);
    ASSERT_NE(board, nullptr);
    auto entry = std::make_shared<Fennick::SaveModule::LocalSoloGameData>();
    entry->LocalGameSave = std::make_shared<Fennick::SaveModule::LocalGameSave>();
    entry->ScoreData.IsWinner = true;
    entry->ScoreData.FinalScore = 63;
    auto* row = UI::LeaderBoardSoloGameInfo::Build(board->GameInfoContainer);
    row->Initialize(board, entry);
    ASSERT_TRUE(row->m_LeaderBoardButton->IsInteractable());
    row->m_LeaderBoardButton->Press();
    ASSERT_TRUE(Pump([] { return InStack(EPage::ResultPage); }));
    auto* results = Page<UI::ResultPage>(EPage::ResultPage);
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->Scores().size(), 1u);
    EXPECT_EQ(results->Scores()[0].FinalScore, 63);
    EXPECT_EQ(results->Rows().size(), 1u);
}

}  // namespace
