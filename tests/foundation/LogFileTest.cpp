#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "foundation/Log.h"
#include "foundation/LogFile.h"
#include "foundation/SystemInfo.h"

using namespace Orvo;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string templ = (fs::temp_directory_path() / "solwend-logfile-XXXXXX").string();
        path = mkdtemp(templ.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(LogFile, RotationKeepsOnlyTheLastRun) {
    TempFolder dir;
    WriteAll(dir.path / "Player.log", "last run\n");
    WriteAll(dir.path / "Player-prev.log", "older run\n");
    {
        LogFile file(dir.path.string(), Log::ANDROID_LOG_FILENAME, Log::ANDROID_PREVIOUS_LOG_FILENAME);
        EXPECT_EQ(file.LogFilePath(), (dir.path / "Player.log").string());
        EXPECT_EQ(ReadAll(dir.path / "Player-prev.log"), "last run\n");
        EXPECT_FALSE(fs::exists(dir.path / "Player.log"));
        file.Append("new run", "", engine::LogType::Log);
    }
    EXPECT_EQ(ReadAll(dir.path / "Player.log"), "new run\n");
    // It may quote logins and server answers: its owner alone reads it.
    EXPECT_EQ(fs::status(dir.path / "Player.log").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Without a log file, the previous one stays.
    fs::remove(dir.path / "Player.log");
    LogFile again(dir.path.string(), "Player.log", "Player-prev.log");
    EXPECT_EQ(ReadAll(dir.path / "Player-prev.log"), "last run\n");
}

TEST(LogFile, WritesEngineLinesWithStackTraceAfterErrors) {
    TempFolder dir;
    std::string stack;
    auto token = engine::Debug::LogMessageReceived().Subscribe(
        [&](const std::string&, const std::string& s, engine::LogType t) {
            if (t == engine::LogType::Error) stack = s;
        });
    {
        LogFile file(dir.path.string(), "Player.log", "Player-prev.log");
        file.Subscribe();
        engine::Debug::Log("plain line");
        engine::Debug::LogWarning("warned");
        engine::Debug::LogError("failed");
        file.Append("thrown", "at somewhere\n", engine::LogType::Exception);
        file.Append("asserted", "ignored stack", engine::LogType::Assert);
    }
    engine::Debug::LogMessageReceived().Unsubscribe(token);
    engine::Debug::Log("after close");  // the writer left with its file
    EXPECT_FALSE(stack.empty());
    EXPECT_EQ(ReadAll(dir.path / "Player.log"),
              "plain line\nwarned\nfailed\n" + stack + "\nthrown\nat somewhere\n\nasserted\n");
}

TEST(LogFile, LogKeepsItsFileInTheDataFolder) {
    const char* data = std::getenv("SOLWEND_DATA_DIR");
    ASSERT_NE(data, nullptr) << "tests run with SOLWEND_DATA_DIR set";
    EXPECT_EQ(Log::AndroidLogFilePath(), std::string(data) + "/Player.log");
    EXPECT_EQ(Log::AndroidPreviousLogFilePath(), std::string(data) + "/Player-prev.log");
}

TEST(SystemInfo, DeviceIdentifierIsHashed) {
    std::string raw = "3d1217c4a9e84f0fb2a1c0ffee000001";
    std::string hashed = SystemInfo::HashDeviceIdentifier(raw);
    EXPECT_EQ(hashed.size(), 32u);
    EXPECT_EQ(hashed.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(hashed, SystemInfo::HashDeviceIdentifier(raw));
    EXPECT_NE(hashed, SystemInfo::HashDeviceIdentifier(raw + "2"));
    EXPECT_EQ(raw.find(hashed), std::string::npos);
    EXPECT_EQ(SystemInfo::HashDeviceIdentifier(""), "n/a");
    std::ifstream id("/etc/machine-id");
    std::string machine;
    if (id >> machine) {
        EXPECT_EQ(SystemInfo::Current().DeviceUniqueIdentifier.find(machine), std::string::npos);
    }
}
