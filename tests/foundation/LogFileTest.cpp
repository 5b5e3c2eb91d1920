#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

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

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct TempFolder {
    fs::path path;
    TempFolder()
    {
        std::string templ = (fs::temp_directory_path() / "solwend-logfile-XXXXXX").string();
        path = mkdtemp(templ.data());
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(LogFile, RotationKeepsOnlyTheLastRun)
{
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

TEST(LogFile, WritesEngineLinesWithStackTraceAfterErrors)
{
    TempFolder dir;
    std::string stack;
    auto token =
        engine::Debug::LogMessageReceived().Subscribe([&](const std::string&, const std::string& s, engine::LogType t) {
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

// A line repeated without a break is written once, then counted: the count follows at the next different line, and
// at the end. Time stamps aside, the lines must be the same, of the same kind, and an error of the same stack: an
// error from elsewhere keeps its own stack trace in the file.
TEST(LogFile, RepeatedLinesAreFoldedIntoACount)
{
    TempFolder dir;
    {
        LogFile file(dir.path.string(), "Player.log", "Player-prev.log");
        file.Append("[1.000][ERROR] not signed in", "at a\n", engine::LogType::Error);
        file.Append("[1.016][ERROR] not signed in", "at a\n", engine::LogType::Error);
        file.Append("[1.033][ERROR] not signed in", "at b\n", engine::LogType::Error);
        file.Append("[1.033][ERROR] not signed in", "", engine::LogType::Warning);
        file.Append("other", "", engine::LogType::Log);
        file.Append("other", "", engine::LogType::Log);
        file.Append("last", "", engine::LogType::Log);
        for (int i = 0; i < 5; ++i) file.Append("tail", "", engine::LogType::Log);
    }
    EXPECT_EQ(ReadAll(dir.path / "Player.log"),
              "[1.000][ERROR] not signed in\nat a\n\n\u2026 repeated 1 time\n"
              "[1.033][ERROR] not signed in\nat b\n\n"
              "[1.033][ERROR] not signed in\n"
              "other\n\u2026 repeated 1 time\nlast\ntail\n\u2026 repeated 4 times\n");
}

// A count not yet written reaches the file on its own within the delay, so a kill after a burst leaves it there; the
// burst goes on counting afresh.
TEST(LogFile, ARepeatCountReachesTheFileWithinTheDelayWithoutAnotherLine)
{
    TempFolder dir;
    LogFile file(dir.path.string(), "Player.log", "Player-prev.log");
    file.FlushRepeatsWithin(std::chrono::milliseconds(100));
    for (int i = 0; i < 4; ++i) file.Append("[2.000][ERROR] lost", "at a\n", engine::LogType::Error);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadAll(dir.path / "Player.log").find("repeated") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadAll(dir.path / "Player.log"), "[2.000][ERROR] lost\nat a\n\n\u2026 repeated 3 times\n");
    file.Append("[2.500][ERROR] lost", "at a\n", engine::LogType::Error);
    file.FlushRepeats();
    EXPECT_EQ(ReadAll(dir.path / "Player.log"),
              "[2.000][ERROR] lost\nat a\n\n\u2026 repeated 3 times\n\u2026 repeated 1 time\n");
}

// A process that crashes after a burst of repeats: its log holds the count, then the crash record, and the process
// still ends by the signal.
TEST(LogFile, ACrashAfterABurstWritesTheCountThenTheCrashRecord)
{
    const std::string path = Log::AndroidLogFilePath();
    const struct {
        int signal;
        const char* record;
    } cases[] = {{SIGILL, "[FATAL] the program stopped on signal 4\n"},
                 {SIGABRT, "[FATAL] the program stopped on signal 6\n"}};
    for (const auto& c : cases) {
        const std::string burst = "burst before signal " + std::to_string(c.signal);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < 3; ++i) Log::Error(burst);
            if (c.signal == SIGABRT) std::abort();
            ::raise(c.signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        const std::string text = ReadAll(path);
        const auto at = text.rfind(burst);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(text.find("\u2026 repeated 2 times\n" + std::string(c.record), at), std::string::npos)
            << text.substr(at);
    }
}

// The crash record names the run's metadata on its own line: the value set last for each key, none once removed.
TEST(LogFile, ACrashRecordNamesTheMetadataSetForIt)
{
    const std::string path = Log::AndroidLogFilePath();
    const struct {
        const char* value;
        const char* record;
    } cases[] = {{"4242", "[FATAL] the program stopped on signal 4 (CorvaneID 4242, Seat 2)\n"},
                 {"", "[FATAL] the program stopped on signal 4 (Seat 2)\n"}};
    for (const auto& c : cases) {
        const std::string marker = std::string("metadata case ") + (*c.value ? c.value : "removed");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LogFile::SetCrashMetadata("CorvaneID", "17");
            LogFile::SetCrashMetadata("Seat", "2");
            LogFile::SetCrashMetadata("CorvaneID", c.value);
            Log::Error(marker);
            ::raise(SIGILL);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGILL) << status;
        const std::string text = ReadAll(path);
        const auto at = text.rfind(marker);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(text.find(c.record, at), std::string::npos) << text.substr(at);
    }
}

// Lines the engine logs itself get the prefix every other line of the log has; lines that have it keep it as it is.
TEST(LogFile, EveryLineOfTheLogCarriesItsPrefix)
{
    const struct {
        const char* line;
        bool prefixed;
    } cases[] = {{"[12.345][INFO] ready", true},
                 {"[WARNING@CODE][Save] late", true},
                 {"[FATAL] stopped", true},
                 {"[ERROR] x", true},
                 {"Render: the window draws", false},
                 {"[Render] not a level", false},
                 {"[12.345] no level", false},
                 {"[INFORMATION] no", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(Log::HasLogPrefix(c.line), c.prefixed) << c.line;

    const std::string path = Log::AndroidLogFilePath();
    engine::Debug::Log("Render: an engine line without the prefix");
    engine::Debug::LogWarning("Render: an engine warning");
    const std::string text = ReadAll(path);
    for (const char* line : {"Render: an engine line without the prefix", "Render: an engine warning"}) {
        const auto at = text.rfind(line);
        ASSERT_NE(at, std::string::npos) << line;
        const auto start = text.rfind('\n', at) + 1;
        EXPECT_TRUE(Log::HasLogPrefix(text.substr(start, at - start + 1))) << text.substr(start, at - start);
    }
    EXPECT_NE(text.find("[INFO] Render: an engine line without the prefix"), std::string::npos);
    EXPECT_NE(text.find("[WARNING] Render: an engine warning"), std::string::npos);
}

// Past its cap the file keeps the last part of the run, from a line start, under a note of what was dropped; it
// never grows past the cap.
TEST(LogFile, ARunPastTheCapKeepsTheLastPartOfItsLog)
{
    TempFolder dir;
    constexpr std::size_t cap = 4000, kept = 1000;
    {
        LogFile file(dir.path.string(), "Player.log", "Player-prev.log", cap, kept);
        for (int i = 0; i < 2000; ++i) {
            file.Append("line " + std::to_string(i), "", engine::LogType::Log);
            ASSERT_LE(fs::file_size(dir.path / "Player.log"), cap) << i;
        }
    }
    const std::string text = ReadAll(dir.path / "Player.log");
    EXPECT_EQ(text.rfind("\u2026 this run's log reached 4000 bytes: its first ", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find(" bytes were dropped and the last part kept\nline "), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "line 1999\n");
    EXPECT_GT(text.size(), kept / 2);
    EXPECT_EQ(fs::status(dir.path / "Player.log").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(dir.path / "Player.log.tmp"));
}

// A FIFO put where the log or its temporary file goes is never opened for writing: no line waits for a reader.
TEST(LogFile, AFifoInPlaceOfItsFilesNeverHoldsTheProgram)
{
    TempFolder dir;
    LogFile file(dir.path.string(), "Player.log", "Player-prev.log", 4000, 1000);
    ASSERT_EQ(::mkfifo((dir.path / "Player.log.tmp").c_str(), 0600), 0);
    for (int i = 0; i < 2000; ++i) file.Append("line " + std::to_string(i), "", engine::LogType::Log);
    EXPECT_LE(fs::file_size(dir.path / "Player.log"), 4000u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path / "Player.log.tmp")));

    fs::remove(dir.path / "Player.log");
    ASSERT_EQ(::mkfifo((dir.path / "Player.log").c_str(), 0600), 0);
    file.Append("dropped", "", engine::LogType::Log);
    fs::remove(dir.path / "Player.log");
    file.Append("written", "", engine::LogType::Log);
    EXPECT_EQ(ReadAll(dir.path / "Player.log"), "written\n");
}

TEST(LogFile, LogKeepsItsFileInTheDataFolder)
{
    const char* data = std::getenv("SOLWEND_DATA_DIR");
    ASSERT_NE(data, nullptr) << "tests run with SOLWEND_DATA_DIR set";
    EXPECT_EQ(Log::AndroidLogFilePath(), std::string(data) + "/Player.log");
    EXPECT_EQ(Log::AndroidPreviousLogFilePath(), std::string(data) + "/Player-prev.log");
}

TEST(SystemInfo, DeviceIdentifierIsHashed)
{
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
