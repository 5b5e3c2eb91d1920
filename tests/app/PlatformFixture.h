// A headless engine with its own data folder, so that preferences and saves start empty and can be read
// back as a later run would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/PlayerPrefsUserSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "saves/SaveManager.h"

// Setup and teardown mirror each other around process-wide state: the environment variable, the
// loaded preferences, the user list and the log subscription.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* previous = std::getenv("SOLWEND_DATA_DIR");
        m_PreviousDir = previous ? previous : "";
        // Process id and test name together keep test programs that run at the same time out of
        // each other's folders.
        m_Dir =
            std::filesystem::temp_directory_path() / ("solwend-platform-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an earlier run with the same process id and test name may have left behind.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        ::setenv("SOLWEND_DATA_DIR", m_Dir.c_str(), 1);
        // These are held in memory across tests. They are dropped after the variable points to the
        // new folder and before the engine starts, so the next read comes from there.
        engine::PlayerPrefs::Unload();
        Orvo::PlayerPrefsUserSystem::Unload();
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        m_Driver = std::make_unique<engine::HeadlessDriver>();
        // The handler captures this, so the subscription has to end in TearDown before the fixture
        // is destroyed.
        m_Token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { m_Lines.push_back(text); });
    }
    void TearDown() override
    {
        engine::Debug::LogMessageReceived().Unsubscribe(m_Token);
        // The engine goes first, while the variable still names the test folder, so anything
        // written during shutdown does not land in the real one.
        m_Driver.reset();
        Orvo::PlayerPrefsUserSystem::Unload();
        engine::PlayerPrefs::Unload();
        // An empty earlier value is treated like a missing one, and the variable is removed.
        if (m_PreviousDir.empty()) ::unsetenv("SOLWEND_DATA_DIR");
        else ::setenv("SOLWEND_DATA_DIR", m_PreviousDir.c_str(), 1);
        std::filesystem::remove_all(m_Dir);
    }
    // What a new run sees: the engine and the user list start again from the files.
    void Restart()
    {
        // Preferences are written before they are unloaded. Resetting the driver explicitly also
        // matters: a plain assignment would build the new engine while the old one still exists.
        engine::PlayerPrefs::Save();
        m_Driver.reset();
        engine::PlayerPrefs::Unload();
        Orvo::PlayerPrefsUserSystem::Unload();
        m_Driver = std::make_unique<engine::HeadlessDriver>();
    }
    bool Logged(const std::string& part) const
    {
        // Searches the lines since SetUp. Restart does not clear them, so a match may come from
        // before it.
        for (const auto& l : m_Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path m_Dir;
    std::string m_PreviousDir;
    std::unique_ptr<engine::HeadlessDriver> m_Driver;
    std::vector<std::string> m_Lines;
    engine::EventToken m_Token = 0;
};
