#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Points the data folder at a fresh directory for one test, restoring the previous setting after.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("SOLWEND_DATA_DIR");
        m_Old = old ? old : "";
        m_Dir = fs::temp_directory_path() / ("solwend-prefs-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Dir);
        ::setenv("SOLWEND_DATA_DIR", m_Dir.c_str(), 1);
        PlayerPrefs::Unload();
        m_Token = Debug::LogMessageReceived().Subscribe([this](const std::string& t, const std::string&, LogType type) {
            if (type == LogType::Error) m_Errors.push_back(t);
        });
    }
    void TearDown() override
    {
        Debug::LogMessageReceived().Unsubscribe(m_Token);
        PlayerPrefs::Unload();
        if (m_Old.empty()) ::unsetenv("SOLWEND_DATA_DIR");
        else ::setenv("SOLWEND_DATA_DIR", m_Old.c_str(), 1);
        fs::remove_all(m_Dir);
    }
    fs::path m_Dir;
    std::string m_Old;
    std::vector<std::string> m_Errors;
    EventToken m_Token = 0;
};

}  // namespace

TEST_F(DataFolderTest, DataFolderFollowsTheEnvironment)
{
    EXPECT_EQ(Application::GetPersistentDataPath(), m_Dir.string());
    EXPECT_TRUE(fs::is_directory(m_Dir));  // made on first use, entered by its owner alone
    EXPECT_EQ(fs::status(m_Dir).permissions() & fs::perms::all, fs::perms::owner_all);
    auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    ::unsetenv("SOLWEND_DATA_DIR");
    ::setenv("XDG_DATA_HOME", (m_Dir / "xdg").c_str(), 1);
    EXPECT_EQ(Application::GetPersistentDataPath(), (m_Dir / "xdg" / "solwend").string());
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (m_Dir / "home").c_str(), 1);
    EXPECT_EQ(Application::GetPersistentDataPath(), (m_Dir / "home" / ".local/share/solwend").string());
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
    ::setenv("SOLWEND_DATA_DIR", m_Dir.c_str(), 1);
}

TEST_F(DataFolderTest, TypedValuesSurviveSaveAndReload)
{
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
    PlayerPrefs::SetInt("volume", 3);
    PlayerPrefs::SetFloat("speed", 1.5f);
    PlayerPrefs::SetString("name", "Ada \"the\" player");
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", -1.f), -1.f);  // wrong type gives the default
    EXPECT_EQ(PlayerPrefs::GetString("speed", "none"), "none");
    // A file left readable by others is replaced by one only its owner reads: it holds enciphered tokens.
    {
        std::ofstream(PlayerPrefs::GetFilePath()) << "{}";
    }
    fs::permissions(PlayerPrefs::GetFilePath(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(PlayerPrefs::GetFilePath()));
    EXPECT_FALSE(fs::exists(PlayerPrefs::GetFilePath() + ".tmp"));
    EXPECT_EQ(fs::status(PlayerPrefs::GetFilePath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada \"the\" player");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    PlayerPrefs::SetInt("volume", 4);  // unsaved changes are not on disk
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(DataFolderTest, FailedWriteKeepsThePreviousFile)
{
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A directory where the temporary file goes makes the write fail; the saved file must stay whole.
    fs::create_directories(PlayerPrefs::GetFilePath() + ".tmp");
    PlayerPrefs::SetInt("a", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(m_Errors.size(), 1u);
    fs::remove_all(PlayerPrefs::GetFilePath() + ".tmp");
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// A file that cannot be read is moved aside (the stored sign-in and every preference kept for the user), the user
// is told where, and the preferences start empty and are written afresh. None of them blocks or floods the reader.
TEST_F(DataFolderTest, AnUnreadableFileIsKeptAsideAndTheUserTold)
{
    using Make = void (*)(const std::string&);
    struct Case {
        const char* Name;
        Make Write;
        const char* Says;
    } cases[] = {
        {"bad JSON", [](const std::string& p) { std::ofstream(p) << "{not json"; }, "parse error"},
        {"deep JSON", [](const std::string& p) { std::ofstream(p) << std::string(5000, '[') + std::string(5000, ']'); },
         "nested deeper than"},
        {"not an object", [](const std::string& p) { std::ofstream(p) << "[1, 2]"; }, "not a JSON object"},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
        {"/dev/zero link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "is a device"},
        {"17 MiB file",
         [](const std::string& p) {
             {
                 std::ofstream(p) << "{}";
             }
             fs::resize_file(p, 17u * 1024 * 1024);
         },
         "is larger than"},
    };
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerPrefs::Unload();
        m_Errors.clear();
        fs::create_directories(m_Dir);
        c.Write(PlayerPrefs::GetFilePath());
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors[0].find(c.Says), std::string::npos) << m_Errors[0];
        const fs::path aside =
            m_Dir / "Saves" / "Unreadable" /
            (kept == 0 ? std::string("PlayerPrefs.json") : "PlayerPrefs.json." + std::to_string(kept));
        ++kept;
        EXPECT_NE(m_Errors[0].find("kept as " + aside.string()), std::string::npos) << m_Errors[0];
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(PlayerPrefs::GetFilePath())));
        PlayerPrefs::SetInt("a", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Unload();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
        fs::remove(PlayerPrefs::GetFilePath());
    }
}

// When the unreadable file cannot be moved aside either (here a file stands where the folder for it would go), it is
// left where it is and never saved over, and a temporary file left by a crash, even a FIFO, never holds a save.
TEST_F(DataFolderTest, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver)
{
    fs::create_directories(m_Dir / "Saves");
    std::ofstream(m_Dir / "Saves" / "Unreadable") << "in the way";
    std::ofstream(PlayerPrefs::GetFilePath()) << "{not json";
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("not saved over it"), std::string::npos) << m_Errors[0];
    PlayerPrefs::SetInt("a", 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    std::stringstream kept;
    kept << std::ifstream(PlayerPrefs::GetFilePath()).rdbuf();
    EXPECT_EQ(kept.str(), "{not json");

    fs::remove(PlayerPrefs::GetFilePath());
    PlayerPrefs::Unload();
    ASSERT_EQ(::mkfifo((PlayerPrefs::GetFilePath() + ".tmp").c_str(), 0600), 0);
    PlayerPrefs::SetInt("a", 6);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 6);
}

// An entry the program cannot take (a value out of its type's range, of the wrong kind, an unknown type, no pair at
// all) is left out, the log names it, and the whole file is kept aside as it was before the next save drops it.
TEST_F(DataFolderTest, AnEntryThatCannotBeTakenIsNamedAndTheWholeFileKeptAside)
{
    const struct {
        const char* Entry;
        const char* Says;
    } cases[] = {
        {R"("bad": {"type": "int", "value": 1e308})", "is not a whole number of 32 bits"},
        {R"("bad": {"type": "int", "value": 9223372036854775807})", "is not a whole number of 32 bits"},
        {R"("bad": {"type": "int", "value": "2970"})", "is not a whole number of 32 bits"},
        {R"("bad": {"type": "float", "value": 1e300})", "is not a number within the float range"},
        {R"("bad": {"type": "float", "value": "1.5"})", "is not a number within the float range"},
        {R"("bad": {"type": "string", "value": 5})", "is not a text"},
        {R"("bad": {"type": "inu", "value": 5})", "has the unknown type \"inu\""},
        {R"("bad": 3)", "is not a {type, value} pair"},
        {R"("bad": {"type": "int"})", "is not a {type, value} pair"},
    };
    int kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        PlayerPrefs::Unload();
        m_Errors.clear();
        fs::create_directories(m_Dir);
        const std::string text = std::string(R"({"ok": {"type": "int", "value": 12}, )") + c.Entry + "}";
        std::ofstream(PlayerPrefs::GetFilePath()) << text;
        EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
        EXPECT_EQ(PlayerPrefs::GetInt("ok"), 12);
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors[0].find(std::string("\"bad\" ") + c.Says), std::string::npos) << m_Errors[0];
        const fs::path aside =
            m_Dir / "Saves" / "Unreadable" /
            (kept == 0 ? std::string("PlayerPrefs.json") : "PlayerPrefs.json." + std::to_string(kept));
        ++kept;
        EXPECT_NE(m_Errors[0].find("kept as " + aside.string()), std::string::npos) << m_Errors[0];
        std::stringstream copy;
        copy << std::ifstream(aside).rdbuf();
        EXPECT_EQ(copy.str(), text);
        EXPECT_EQ(fs::status(aside).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        PlayerPrefs::SetInt("ok", 13);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Unload();
        EXPECT_EQ(PlayerPrefs::GetInt("ok"), 13);
        EXPECT_TRUE(m_Errors.size() == 1u) << "a file written again without the entry is taken whole";
    }
}
