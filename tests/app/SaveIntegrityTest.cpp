// A save's stored digest: a changed byte is found and the file set aside, older saves without it still load,
// and dates the clock cannot hold are refused.
#include "saves/SaveTestSupport.h"
#include "saves/BaseConfiguration.h"
#include "saves/SaveJson.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"

using namespace Fennick::SaveModule;
using namespace savetest;

namespace {

struct SaveIntegrityTest : SaveTest {
    BaseConfiguration config;
    LocalGameSettings game;
    fs::path path;
    std::string original;

    void SetUp() override
    {
        SaveTest::SetUp();
        config.SaveFileName = "Configuration";
        SaveGameManager::Instance()->Configuration = &config;
        game.State = std::make_shared<GameState>();
        auto log = std::make_shared<GameStateBase>();
        std::vector<std::shared_ptr<IEvent>> events;
        for (int i = 1; i <= 6; ++i) events.push_back(std::make_shared<GameActionEvent>(i % 2 + 1, i, i));
        log->Events = events;
        game.State->SetBase(log);
        game.GameSeed = 77;
        game.GameName = "Integrity";
        auto save = SaveGameManager::Instance()->CreateLocalGame(game);
        path = Saves() / "LocalGameSave" / save->SaveFileName;
        original = ReadText(path);
        ASSERT_FALSE(original.empty());
    }

    // The loaded save's log bytes, or none when it was refused.
    std::optional<std::string> LoadedLog()
    {
        SaveManager::ForgetHeldFiles();
        auto loaded = SaveManager::LoadAll<LocalGameSave>();
        if (loaded.empty()) return std::nullopt;
        std::string bytes;
        EXPECT_TRUE(CorvaneNetSerializer::Serialize(bytes, *loaded.begin()->second->GameStateBase));
        return bytes;
    }
};

}  // namespace

TEST_F(SaveIntegrityTest, EverySingleBitFlipIsRefusedAndTheFileKeptAside)
{
    const auto intact = LoadedLog();
    ASSERT_TRUE(intact);
    const fs::path kept = Saves() / "Unreadable" / "LocalGameSave" / path.filename();
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        std::string damaged = original;
        const std::size_t at = (static_cast<std::size_t>(i) * 7919u) % damaged.size();
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (i % 8)));
        fs::remove_all(Saves() / "Unreadable");
        WriteText(path, damaged);
        const auto loaded = LoadedLog();
        if (!loaded) {
            ++refused;
            EXPECT_EQ(ReadText(kept), damaged) << "flip at " << at;
            EXPECT_FALSE(fs::exists(path));
        } else {
            // Only a flip that leaves the content as it was (an escape's letter case) may load.
            EXPECT_EQ(*loaded, *intact) << "flip at " << at << " loaded a different log";
        }
    }
    EXPECT_GE(refused, 38);
}

TEST_F(SaveIntegrityTest, SaveWrittenWithoutADigestStillLoads)
{
    Json json = Json::parse(original);
    ASSERT_TRUE(json.contains("ContentDigest"));
    json.erase("ContentDigest");
    WriteText(path, json.dump());
    const auto loaded = LoadedLog();
    ASSERT_TRUE(loaded);
    std::string expected;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(expected, *game.State->Base()));
    EXPECT_EQ(*loaded, expected);

    // A digest member of the wrong kind is damage, not an old save.
    json["ContentDigest"] = 12;
    WriteText(path, json.dump());
    EXPECT_FALSE(LoadedLog());
    EXPECT_GE(log.Count("content digest"), 1);
}

TEST_F(SaveIntegrityTest, DatesOutsideTheClockRangeAreRefused)
{
    struct Case {
        const char* date;
        bool loads;
    };
    const std::vector<Case> cases{
        {"1000-01-01T00:00:00Z", false},
        {"1677-01-01T00:00:00Z", false},
        {"2263-01-01T00:00:00Z", false},
        {"9999-12-31T23:59:59.9999999+14:00", false},
        {"1700-06-01T12:00:00Z", true},
        {"2262-01-01T00:00:00-01:00", true},
    };
    for (const auto& c : cases) {
        Json json = Json::parse(original);
        json["DateCreated"] = c.date;
        fs::remove_all(Saves() / "Unreadable");
        WriteText(path, SealedJsonText(json));
        log.lines.clear();
        EXPECT_EQ(LoadedLog().has_value(), c.loads) << c.date;
        if (!c.loads) {
            EXPECT_EQ(log.Count("member DateCreated is not a date"), 1) << c.date;
        }
    }
}
