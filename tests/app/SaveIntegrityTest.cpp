// A save's stored digest: a changed byte is found and the file set aside, a save without it is refused, and values a
// game cannot hold (dates past the clock's range, unknown kinds, seat counts) are refused.
#include "saves/SaveTestSupport.h"
#include "saves/BaseConfiguration.h"
#include "saves/SaveJson.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"

using namespace Fennick::SaveModule;
using namespace savetest;

namespace {

// Each test starts from one valid save that SetUp writes through the manager. The tests then
// overwrite that same file with a changed copy of `original` and load again, so `original` itself
// must stay untouched.
struct SaveIntegrityTest : SaveTest {
    BaseConfiguration config;
    LocalGameSettings game;
    fs::path path;
    std::string original;

    void SetUp() override
    {
        SaveTest::SetUp();
        config.SaveFileName = "Configuration";
        // The manager gets a plain pointer to a fixture member, so `config` must live as long as
        // the manager uses it.
        SaveGameManager::Instance()->Configuration = &config;
        game.State = std::make_shared<GameState>();
        auto log = std::make_shared<GameStateBase>();
        std::vector<std::shared_ptr<IEvent>> events;
        // The first argument runs 2, 1, 2, 1, 2, 1 while the other two count from 1 to 6, so no
        // two events are alike and a changed log shows up in the serialized bytes.
        for (int i = 1; i <= 6; ++i) events.push_back(std::make_shared<GameActionEvent>(i % 2 + 1, i, i));
        log->Events = events;
        game.State->SetBase(log);
        game.GameSeed = 77;
        game.GameName = "Integrity";
        // The seats end up in order, so index 0 of the saved Players is seat 1 (human) and index 1
        // is seat 2 (AI). The cases further down rely on this when they edit Players[1] and expect
        // a message about seat 2.
        for (int seat = 1; seat <= 2; ++seat) {
            LocalGameSavePlayerInfo info;
            info.PlayerLocalID = seat;
            info.SetAgentType(seat == 1 ? EAgentType::Human : EAgentType::AI);
            info.SetAILevel(seat == 1 ? EAILevel::None : EAILevel::Hard);
            game.Seats.push_back(info);
        }
        // The state, its log and the seats have to be complete here, because the file this call
        // writes is read back at once as the reference text.
        auto save = SaveGameManager::Instance()->CreateLocalGame(game);
        path = Saves() / "LocalGameSave" / save->SaveFileName;
        original = ReadText(path);
        // A fatal failure in SetUp keeps the test body from running. An empty text would otherwise
        // lead to a remainder by zero where the flip position is computed.
        ASSERT_FALSE(original.empty());
    }

    // The loaded save's log bytes, or none when it was refused.
    std::optional<std::string> LoadedLog()
    {
        // The tests rewrite the file directly on disk, so whatever the manager holds of it is
        // dropped before each load.
        SaveManager::ForgetHeldFiles();
        auto loaded = SaveManager::LoadAll<LocalGameSave>();
        // The fixture writes a single save, so an empty result means that one was refused, and
        // begin() below can only be that save.
        if (loaded.empty()) return std::nullopt;
        std::string bytes;
        // This is EXPECT and not ASSERT because ASSERT returns without a value, which does not
        // compile in a function that returns one.
        EXPECT_TRUE(CorvaneNetSerializer::Serialize(bytes, *loaded.begin()->second->GameStateBase));
        return bytes;
    }
};

}  // namespace

// Each of 40 rounds flips one bit in a fresh copy of the text, so damage never adds up. A round
// ends either with the file refused and kept byte for byte, or with a log equal to the intact one.
TEST_F(SaveIntegrityTest, EverySingleBitFlipIsRefusedAndTheFileKeptAside)
{
    const auto intact = LoadedLog();
    ASSERT_TRUE(intact);
    const fs::path kept = Saves() / "Unreadable" / "LocalGameSave" / path.filename();
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        std::string damaged = original;
        // The stride spreads the positions over the whole file and gives the same ones on each run
        // for the same text. With 1000 bytes, rounds 0, 1 and 2 hit bytes 0, 919 and 838.
        const std::size_t at = (static_cast<std::size_t>(i) * 7919u) % damaged.size();
        // The bit number cycles through 0 to 7, so each bit position is tried five times in 40
        // rounds.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (i % 8)));
        // Emptying the folder first means that a file found at `kept` was put there by this round.
        fs::remove_all(Saves() / "Unreadable");
        WriteText(path, damaged);
        const auto loaded = LoadedLog();
        if (!loaded) {
            ++refused;
            EXPECT_EQ(ReadText(kept), damaged) << "flip at " << at;
            // The refused file was moved, not copied. The next round's WriteText puts a new one at
            // the same path.
            EXPECT_FALSE(fs::exists(path));
        } else {
            // Only a flip that leaves the content as it was (an escape's letter case) may load.
            EXPECT_EQ(*loaded, *intact) << "flip at " << at << " loaded a different log";
        }
    }
    // At most two of the 40 flips may be harmless; more would mean that damage passes unnoticed.
    EXPECT_GE(refused, 38);
}

// Every save this program writes carries its digest: without one (its name's letters flipped, or the member cut
// out), or with one of the wrong kind, the save is refused and kept aside.
TEST_F(SaveIntegrityTest, ASaveWithoutItsDigestIsRefused)
{
    // The untouched save has to load first, so that the refusals below can be put down to the
    // edits.
    ASSERT_TRUE(LoadedLog());
    Json json = Json::parse(original);
    ASSERT_TRUE(json.contains("ContentDigest"));
    const Json digest = json["ContentDigest"];
    json.erase("ContentDigest");
    WriteText(path, json.dump());
    EXPECT_FALSE(LoadedLog());
    EXPECT_EQ(log.Count("it has no content digest"), 1);
    EXPECT_TRUE(fs::exists(Saves() / "Unreadable" / "LocalGameSave" / path.filename()));

    fs::remove_all(Saves() / "Unreadable");
    // The right digest sits under a name whose last letter changed case. 't' and 'T' differ in one
    // bit, so a single flip can cause exactly this, and it must count as a missing digest.
    json["ContentDigesT"] = digest;
    WriteText(path, json.dump());
    EXPECT_FALSE(LoadedLog());
    // The log is not cleared in this test, so 2 is the first refusal plus this one.
    EXPECT_EQ(log.Count("it has no content digest"), 2);

    fs::remove_all(Saves() / "Unreadable");
    // The misspelt member goes first, leaving a number under the proper name as the only thing
    // wrong.
    json.erase("ContentDigesT");
    json["ContentDigest"] = 12;
    WriteText(path, json.dump());
    EXPECT_FALSE(LoadedLog());
    EXPECT_GE(log.Count("content digest is not a text"), 1);
}

// Values out of what a game can have, each in a save whose digest matches: refused with the reason, never opened.
TEST_F(SaveIntegrityTest, ValuesAGameCannotHaveAreRefused)
{
    // Change edits the parsed save in place, and Says is the part of the log line that must appear
    // exactly once for it.
    struct Case {
        const char* Name;
        void (*Change)(Json&);
        const char* Says;
    };
    // The chained assignments put the bad value under both names, so it is met whichever one is
    // read. 4294967296 is 2^32, one more than an unsigned 32-bit number can hold.
    const std::vector<Case> cases{
        {"agent type", [](Json& j) { j["Players"][1]["AgentType"] = j["Players"][1]["m_AgentType"] = 7; },
         "seat 2 has the unknown agent type 7"},
        {"AI level", [](Json& j) { j["Players"][1]["AILevel"] = j["Players"][1]["m_AILevel"] = 9; },
         "seat 2 has the unknown AI level 9"},
        {"no seats", [](Json& j) { j["Players"] = Json::array(); }, "it has 0 seats, not 1 to 5"},
        {"5000 seats",
         [](Json& j) {
             Json many = Json::array();
             // The copies alternate between the two real seats, so seat numbers repeat as well,
             // yet the seat count is the reason expected. Players is replaced only after the loop
             // because the loop still reads from it.
             for (int i = 0; i < 5000; ++i) many.push_back(j["Players"][i % 2]);
             j["Players"] = many;
         },
         "it has 5000 seats, not 1 to 5"},
        {"seat 0", [](Json& j) { j["Players"][0]["PlayerLocalID"] = 0; }, "it has a seat numbered 0"},
        {"seat twice", [](Json& j) { j["Players"][1]["PlayerLocalID"] = 1; }, "it has two seats numbered 1"},
        {"starting order",
         [](Json& j) {
             // Seat 1 exists and seat 4 does not, since the save holds only seats 1 and 2.
             j["StartingPlayerOrder"] = Json::array({1, 4});
         },
         "its starting order names seat 4"},
        {"starting order repeat",
         [](Json& j) {
             j["StartingPlayerOrder"] = Json::array({1, 2, 1});
         },
         "its starting order names seat 1 twice"},
        {"board", [](Json& j) { j["BoardType"] = 99; }, "it has the unknown board 99"},
        {"variant", [](Json& j) { j["GameVariant"] = j["m_GameVariant"] = 99; }, "it has the unknown game variant 99"},
        {"deck", [](Json& j) { j["ExtensionActionCards"] = Json::array({77}); }, "it has the unknown card deck 77"},
        {"corporation draw", [](Json& j) { j["CorporationCardsDrawType"] = 7; },
         "it has the unknown corporation draw type 7"},
        {"seed past 32 bits", [](Json& j) { j["GameSeed"] = 4294967296ll; }, "member GameSeed has the wrong kind"},
        {"seed as a float", [](Json& j) { j["GameSeed"] = 1e308; }, "member GameSeed has the wrong kind"},
    };
    ASSERT_TRUE(LoadedLog());
    for (const auto& c : cases) {
        Json json = Json::parse(original);
        json.erase("ContentDigest");
        c.Change(json);
        fs::remove_all(Saves() / "Unreadable");
        // Sealing the changed text gives it a matching digest, so the refusal has to come from the
        // value and not from the digest check.
        WriteText(path, SealedJsonText(json));
        // Without clearing, a line from an earlier case could be counted for this one.
        log.lines.clear();
        EXPECT_FALSE(LoadedLog()) << c.Name;
        EXPECT_EQ(log.Count(c.Says), 1) << c.Name;
    }
}

// The dates lie on both sides of what a signed 64-bit count of nanoseconds from 1970 can hold,
// roughly September 1677 to April 2262. January 1677 is therefore too early, while January 2262
// still fits.
TEST_F(SaveIntegrityTest, DatesOutsideTheClockRangeAreRefused)
{
    struct Case {
        const char* date;
        bool loads;
    };
    const std::vector<Case> cases{
        {"1000-01-01T00:00:00Z", false}, {"1677-01-01T00:00:00Z", false},
        {"2263-01-01T00:00:00Z", false}, {"9999-12-31T23:59:59.9999999+14:00", false},
        {"1700-06-01T12:00:00Z", true},  {"2262-01-01T00:00:00-01:00", true},
    };
    for (const auto& c : cases) {
        Json json = Json::parse(original);
        json["DateCreated"] = c.date;
        fs::remove_all(Saves() / "Unreadable");
        WriteText(path, SealedJsonText(json));
        log.lines.clear();
        // One comparison covers both directions: a date in range must load and one out of range
        // must not.
        EXPECT_EQ(LoadedLog().has_value(), c.loads) << c.date;
        if (!c.loads) {
            EXPECT_EQ(log.Count("member DateCreated is not a date"), 1) << c.date;
        }
    }
}
