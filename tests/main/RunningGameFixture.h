// A real program started offscreen in its own data folder, for tests that play a running game through the
// interface: the boot scene up to the main menu, the UI driver, and the human seat 1's turn.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/PlayerActionBank.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/ui/Tween.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/Startup.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"
#include "ui/common/HumanAgentPages.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_EndTurnPanel.h"
#include "ui/hud/HUD_PlayerTab.h"
#include "ui/hud/HUD_PlayerTabs.h"

// The steps of a fixture script (`# step: NAME` lines, each followed by its commands), its pictures going to shots.
inline std::vector<std::pair<std::string, std::string>> ScriptSteps(const std::filesystem::path& file,
                                                                    const std::filesystem::path& shots)
{
    std::ifstream in(file);
    std::vector<std::pair<std::string, std::string>> steps;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# step: ", 0) == 0) {
            steps.emplace_back(line.substr(8), "");
            continue;
        }
        if (steps.empty()) continue;
        if (line.rfind("screenshot ", 0) == 0) line = "screenshot " + (shots / line.substr(11)).string();
        steps.back().second += line + "\n";
    }
    return steps;
}

class RunningGameFixture : public ::testing::Test {
protected:
    // With aiSetupChoices the seat's AI makes the set-up choices (the card pages' own tests make them by hand).
    explicit RunningGameFixture(std::string folderPrefix, bool aiSetupChoices = true)
        : m_prefix(std::move(folderPrefix)), m_aiSetupChoices(aiSetupChoices)
    {}

    void SetUp() override
    {
        namespace fs = std::filesystem;
        // A parameterised test's name holds a '/', which would make the folder a subfolder left behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dataDir = fs::temp_directory_path() / (m_prefix + "-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        engine::Input::Reset();
        Orvo::ThreadManager::Initialize();
        driver = std::make_unique<engine::HeadlessDriver>();
        ASSERT_TRUE(engine::StartOffscreenPresentation(1280, 720));
        engine::AudioController::Initialize(std::make_unique<engine::NullAudioDevice>());
        Orvo::RegisterFoundationTypes();
        UI::GenericPopup::ClearQueue();
        AppStartup::RegisterAll();
        if (m_aiSetupChoices) UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
        engine::SceneManager::RegisterScene("Boot", AppStartup::BuildBootScene);
        engine::SceneManager::LoadScene("Boot");
        ui = std::make_unique<engine::UiDriver>([this] { driver->Step(); });
    }
    void TearDown() override
    {
        if (QV_Game* game = Game(); game && game->GetGameFlow()) game->GetGameFlow()->Stop();
        ui.reset();
        UI::PresenterBridge::Uninstall();
        engine::TweenManager::KillAll();
        engine::Display::Close();
        driver.reset();
        engine::AudioController::Shutdown();
        engine::Input::Reset();
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        ::unsetenv("SOLWEND_DATA_DIR");
        if (!std::getenv("SOLWEND_KEEP_TEST_DATA")) std::filesystem::remove_all(dataDir);
    }

    // The main menu is up; animations are skipped from here on.
    void WaitForMainMenu()
    {
        ASSERT_TRUE(ui->WaitUntil(
            [] {
                UI::UIManager* pages = UI::UIManager::Instance();
                return pages && pages->IsPageInStack(EPage::MainMenuPage);
            },
            900));
        UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    }

    static QV_Game* Game() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }
    static QV_PlayerBoardData* Me() { return Game() ? Game()->GetGameData()->GetPlayerBoardData(1) : nullptr; }
    static QV_Player* MySeat() { return Game() ? Game()->GameInfo->GetPlayerWithLocalId(1) : nullptr; }

    // Seat 1 may act: its end-turn panel is on, the HUD answers and the flow waits for it.
    bool WaitForMyAction(int frames = 6000)
    {
        return ui->WaitUntil(
            [] {
                UI::HUDPage* hud = UI::HUDPage::Current();
                QV_Player* me = MySeat();
                UI::HUD_PlayerTab* tab = hud && hud->PlayerTabs() ? hud->PlayerTabs()->GetHudPlayer(1) : nullptr;
                return tab && me && tab->EndTurnPanel()->IsEnabled() && hud->HasFunctionalitiesEnabled() &&
                       Game()->GetCurrentPlayerLocalId() == 1 && me->NbActionsLeft() > 0 &&
                       !Game()->GetGameFlow()->IsPaused;
            },
            frames);
    }
    // Local game settings with the first `humans` seats played on this device and the others Medium AIs.
    static Fennick::SaveModule::LocalGameSettings LocalSeats(int seats, int seed, int humans = 1)
    {
        Fennick::SaveModule::LocalGameSettings settings;
        settings.GameSeed = seed;
        for (int seat = 1; seat <= seats; ++seat) {
            Fennick::SaveModule::LocalGameSavePlayerInfo info;
            info.PlayerLocalID = seat;
            const bool human = seat <= humans;
            info.SetAgentType(human ? Fennick::SaveModule::EAgentType::Human : Fennick::SaveModule::EAgentType::AI);
            info.SetAILevel(human ? EAILevel::None : EAILevel::Medium);
            settings.Seats.push_back(info);
        }
        return settings;
    }
    // Saves a new local game in seat order and resumes it as the menu's resume does; false if it did not load.
    static bool ResumeNewLocalGame(Fennick::SaveModule::LocalGameSettings settings)
    {
        auto save = Fennick::SaveModule::SaveGameManager::Instance()->CreateLocalGame(settings);
        for (const auto& seat : settings.Seats) save->StartingPlayerOrder.push_back(seat.PlayerLocalID);
        return save->Save() && AppStartup::ResumeLatestLocalGame();
    }
    bool Click(const std::string& target)
    {
        const bool done = ui->WaitFor(target, 240) && ui->Click(target);
        EXPECT_TRUE(done) << target << ": " << ui->LastError();
        ui->Wait(3);
        return done;
    }
    static void Give(EResourceType type, int quantity)
    {
        (*Me()->ResourceBank)[type]->SetQuantityValue(quantity, true);
        if (auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get()))
            bank->ResetAllActionCachedValues();
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    std::unique_ptr<engine::UiDriver> ui;

private:
    std::string m_prefix;
    bool m_aiSetupChoices;
};
