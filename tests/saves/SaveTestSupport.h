// A fresh data folder per test, the engine on a fake clock, the save managers on one object, and the log lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/EngineFixture.h"
#include "foundation/LogLines.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "saves/SaveManager.h"

namespace savetest {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteText(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A save's JSON text as the program writes it, with its content digest.
inline void WriteSaveText(const fs::path& p, const std::string& json)
{
    WriteText(p, Fennick::SaveModule::SealedJsonText(Fennick::SaveModule::Json::parse(json)));
}

struct SaveTest : enginetest::EngineTest {
    LogLines log;
    fs::path dataDir;
    std::string previousDataDir;
    engine::GameObject* managers = nullptr;

    void SetUp() override
    {
        enginetest::EngineTest::SetUp();
        if (const char* d = std::getenv("SOLWEND_DATA_DIR")) previousDataDir = d;
        static int counter = 0;
        dataDir = fs::temp_directory_path() /
                  ("solwend-save-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        Fennick::SaveModule::SaveManager::SetFileOps(nullptr);
        managers = engine::GameObject::Create("Managers");
        managers->AddComponent<Fennick::SaveModule::SaveManager>();
        managers->AddComponent<Fennick::SaveModule::SaveGameManager>();
        managers->AddComponent<Fennick::SaveModule::SaveGamesSoloManager>();
        log.lines.clear();
    }
    void TearDown() override
    {
        engine::Object::Destroy(managers);
        Fennick::SaveModule::SaveManager::SetFileOps(nullptr);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        Fennick::SaveModule::SaveGameManager::CurrentGame = nullptr;
        fs::remove_all(dataDir);
        if (previousDataDir.empty()) ::unsetenv("SOLWEND_DATA_DIR");
        else ::setenv("SOLWEND_DATA_DIR", previousDataDir.c_str(), 1);
        enginetest::EngineTest::TearDown();
    }
    fs::path Saves() const { return dataDir / "Saves"; }
    int ErrorCount() const { return log.Count("[ERROR"); }
};

}  // namespace savetest
