/*
 * Checks a static key-value facade with no backend, with one held in memory and with one that
 * writes to the preferences file. The backend and the usage source are static state shared by all
 * the tests, so each test opens with a guard that resets both on the way out. The file test also
 * points the data folder at a directory of its own and unloads the preferences, so that values
 * really pass through the disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/KeyValueStore.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

using namespace CorvaneNet::Foundation;

namespace {
std::string TempPath(const std::string& name)
{
    // An unset and an empty variable are treated alike: both fall back to the system's temporary
    // folder.
    const char* dir = std::getenv("SOLWEND_DATA_DIR");
    std::filesystem::path base = dir && *dir ? dir : std::filesystem::temp_directory_path().string();
    base /= "kvs-test";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

// Works from its destructor, so the shared store is reset even when a failed ASSERT leaves the
// test early.
struct StoreReset {
    ~StoreReset()
    {
        KeyValueStore::ResetInstance();
        KeyValueStore::SetTrackUsageSource({});
    }
};
}  // namespace

TEST(KeyValueStore, NoBackendGivesDefaultsAndLogs)
{
    StoreReset reset;
    KeyValueStore::ResetInstance();
    std::vector<std::string> lines;
    auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    EXPECT_EQ(KeyValueStore::GetInt("k", 7), 7);
    // With no backend the write is dropped, as HasKey shows next, and a read returns the caller's
    // default.
    KeyValueStore::SetString("k", "x");
    EXPECT_FALSE(KeyValueStore::HasKey("k"));
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("KeyValueStore is not set"), std::string::npos);
}

TEST(KeyValueStore, KeysArePrefixedAndOneTypePerKey)
{
    StoreReset reset;
    KeyValueStore::SetInstance(std::make_unique<NonPersistentKeyValueStore>());
    KeyValueStore::SetString("DisplayMode", "Big");
    EXPECT_TRUE(KeyValueStore::HasKey("DisplayMode"));
    // HasKey adds the prefix itself, so a key that already has it is prefixed twice and not found.
    EXPECT_FALSE(KeyValueStore::HasKey(KeyValueStore::NormalizeKey("DisplayMode")));
    KeyValueStore::SetInt("k", 1);
    // Writing another type replaces the old value, so the int read falls back to its default of 5.
    KeyValueStore::SetString("k", "x");
    EXPECT_EQ(KeyValueStore::GetInt("k", 5), 5);
    EXPECT_EQ(KeyValueStore::GetString("k", ""), "x");
    KeyValueStore::DeleteKey("k");
    EXPECT_FALSE(KeyValueStore::HasKey("k"));
}

TEST(KeyValueStore, UsageTracking)
{
    StoreReset reset;
    KeyValueStore::SetInstance(std::make_unique<NonPersistentKeyValueStore>());
    KeyValueStore::SetTrackUsageSource([] { return true; });
    // A read of a missing key is recorded too, with the type of the getter used.
    KeyValueStore::GetFloat("absent", 1.f);
    KeyValueStore::SetInt("count", 3);
    ASSERT_EQ(KeyValueStore::Keys().size(), 2u);
    EXPECT_EQ(KeyValueStore::Keys().at("absent"), KeyValueStore::ValueType::Float);
    KeyValueStore::DeleteKey("count");
    EXPECT_EQ(KeyValueStore::Keys().count("count"), 0u);
    KeyValueStore::DeleteAll();
    EXPECT_TRUE(KeyValueStore::Keys().empty());
}

TEST(KeyValueStore, PersistentBackendForwardsToThePreferencesFile)
{
    StoreReset reset;
    std::string folder = TempPath("prefs");
    std::filesystem::remove_all(folder);
    ::setenv("SOLWEND_DATA_DIR", folder.c_str(), 1);
    // Forgets the values in memory, so the next access loads from the folder just set.
    engine::PlayerPrefs::Unload();
    KeyValueStore::SetInstance(std::make_unique<PlayerPrefsKeyValueStore>());
    KeyValueStore::SetInt("i", 42);
    KeyValueStore::SetFloat("f", 2.5f);
    KeyValueStore::SetString("s", "text");
    KeyValueStore::Save();
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::GetFilePath()));
    // Reading past the facade needs the prefixed key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KeyValueStore::NormalizeKey("i"), 0), 42);

    engine::PlayerPrefs::Unload();  // as at the next start
    KeyValueStore::SetInstance(std::make_unique<PlayerPrefsKeyValueStore>());
    EXPECT_EQ(KeyValueStore::GetInt("i", 0), 42);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("f", 0), 2.5f);
    EXPECT_EQ(KeyValueStore::GetString("s", ""), "text");
    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("s"));
}
