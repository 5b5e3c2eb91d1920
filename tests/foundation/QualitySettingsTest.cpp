/*
 * Tests typed quality settings and the named levels that assign text values to them. FromJson
 * loads the levels, SetQualityLevel converts each text to the setting's type, and the change
 * callbacks record key and value in a shared counter. The settings are static members, so their
 * values outlive a GameQuality object and the fixture has to restore them before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/EngineFixture.h"
#include "foundation/OrvoQualitySettings.h"

using namespace Orvo;

namespace {
enum class EShadows : std::int32_t { Off = 0, Hard = 1, Soft = 2 };
ORVO_ENUM(EShadows, Off, Hard, Soft)

struct Counter {
    std::vector<std::string> changed;
    // Stores key and value as one text, so a single comparison checks which settings notified, in
    // which order and with what value.
    void OnChange(IQualitySetting* s) { changed.push_back(s->Key() + "=" + s->StringValue()); }
};

// A concrete settings class: its shared settings, and a duplicate key.
struct GameQuality : OrvoQualitySettings {
    static inline Counter counter;
    static inline QualitySetting<int> TextureSize{"Render", "TextureSize", 512, {&counter, &Counter::OnChange}};
    static inline QualitySetting<EShadows> Shadows{"Render", "Shadows", EShadows::Hard, {&counter, &Counter::OnChange}};
    static inline QualitySetting<float> Bloom{"", "Bloom", 0.5f, {&counter, &Counter::OnChange}};
    // Its key differs from that of TextureSize only in letter case and still counts as the same
    // key.
    static inline QualitySetting<bool> Duplicate{"render", "textureSize", false};
    bool withDuplicate = false;

protected:
    std::vector<IQualitySetting*> DeclaredSettings() const override
    {
        std::vector<IQualitySetting*> s{&Bloom, &Shadows, &TextureSize};
        if (withDuplicate) s.push_back(&Duplicate);
        return s;
    }
};

// Low leaves Bloom out. High mixes in a differently cased enum name, an unknown key and a value
// that is not a number, which exercises the tolerant paths of loading and applying.
const char* kLevels = R"({"levels": [
    {"name": "Low", "values": [{"key": "Render.TextureSize", "value": "256"}, {"key": "Render.Shadows", "value": "off"}]},
    {"name": "High", "values": [{"key": "Render.TextureSize", "value": "2048"}, {"key": "Render.Shadows", "value": "SOFT"},
                                {"key": "Render.Unknown", "value": "1"}, {"key": "Bloom", "value": "oops"}]}]})";

struct QualitySettingsTest : enginetest::EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        GameQuality::TextureSize.SetValue(512, false);
        GameQuality::Shadows.SetValue(EShadows::Hard, false);
        GameQuality::Bloom.SetValue(0.5f, false);
        // Cleared last, so that nothing recorded while the values are restored can leak into a
        // test.
        GameQuality::counter.changed.clear();
    }
};
}  // namespace

TEST_F(QualitySettingsTest, KeysAndTextForms)
{
    EXPECT_EQ(GameQuality::TextureSize.Key(), "Render.TextureSize");
    EXPECT_EQ(GameQuality::Bloom.Key(), "Bloom");
    EXPECT_EQ(QualitySetting<EShadows>::FromString("soft", EShadows::Off), EShadows::Soft);
    // Text that cannot be converted yields the fallback passed as the second argument.
    EXPECT_EQ(QualitySetting<int>::FromString("x", 7), 7);
    EXPECT_EQ(QualitySetting<EShadows>::ToString(EShadows::Hard), "Hard");
    EXPECT_EQ(QualitySetting<bool>::ToString(true), "True");
}

TEST_F(QualitySettingsTest, LevelsApplyConvertedValues)
{
    GameQuality q;
    ASSERT_TRUE(q.FromJson(nlohmann::json::parse(kLevels)));
    // Loading selects no level by itself; -1 stands for no level, and also for a name that is not
    // found.
    EXPECT_EQ(q.GetQualityLevel(), -1);
    EXPECT_EQ(q.GetQualityLevelByName("high"), 1);
    EXPECT_EQ(q.GetQualityLevelByName("Ultra"), -1);
    ASSERT_EQ(q.GetSettings().size(), 3u);
    EXPECT_EQ(q.GetSettings()[0], &GameQuality::Bloom);  // no group sorts first
    EXPECT_EQ(q.GetSettings()[1], &GameQuality::Shadows);

    q.SetQualityLevel(1);
    EXPECT_EQ(GameQuality::TextureSize.Value(), 2048);
    EXPECT_EQ(GameQuality::Shadows.Value(), EShadows::Soft);
    EXPECT_FLOAT_EQ(GameQuality::Bloom.Value(), 0.5f);  // "oops" gives the default, unchanged
    // First selection applies with force: every mentioned setting notifies.
    EXPECT_EQ(GameQuality::counter.changed,
              (std::vector<std::string>{"Render.TextureSize=2048", "Render.Shadows=Soft", "Bloom=0.5"}));

    GameQuality::counter.changed.clear();
    // Selecting the current level again does nothing unless force is given, and then its three
    // known settings notify even though their values stay the same.
    q.SetQualityLevel(1);
    EXPECT_TRUE(GameQuality::counter.changed.empty());
    q.SetQualityLevel(1, true);
    EXPECT_EQ(GameQuality::counter.changed.size(), 3u);

    GameQuality::counter.changed.clear();
    // Both values differ from those of High, so both notify. Bloom is absent because Low does not
    // mention it.
    q.SetQualityLevel(0);
    EXPECT_EQ(GameQuality::counter.changed, (std::vector<std::string>{"Render.TextureSize=256", "Render.Shadows=Off"}));
    // There are two levels, so index 5 is out of range and the current level 0 stays selected.
    q.SetQualityLevel(5);
    EXPECT_EQ(q.GetQualityLevel(), 0);
    // Only the selection is dropped; the values applied by Low remain.
    q.SetCustomQualityLevel();
    EXPECT_EQ(q.GetQualityLevel(), -1);
    EXPECT_EQ(GameQuality::TextureSize.Value(), 256);

    // The unknown key is gone from the next stored form.
    nlohmann::json stored = q.ToJson();
    // High started with four entries. Without the unknown one, Bloom moves from index 3 to 2, and
    // "SOFT" is stored under the enumerator's own spelling.
    EXPECT_EQ(stored["levels"][1]["values"].size(), 3u);
    EXPECT_EQ(stored["levels"][1]["values"][2]["key"], "Bloom");
    EXPECT_EQ(stored["levels"][1]["values"][1]["value"], "Soft");
}

TEST_F(QualitySettingsTest, DuplicateKeysKeepTheFirst)
{
    GameQuality q;
    // Has to be set before FromJson, because DeclaredSettings reads it when the settings are
    // collected.
    q.withDuplicate = true;
    ASSERT_TRUE(q.FromJson(nlohmann::json::parse(kLevels)));
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("[OrvoQualitySettings] duplicate entry: "), std::string::npos);
    q.SetQualityLevel(0);
    // The value goes to the first setting declared with the key, and the later bool keeps its
    // default.
    EXPECT_EQ(GameQuality::TextureSize.Value(), 256);
    EXPECT_FALSE(GameQuality::Duplicate.Value());
}

TEST_F(QualitySettingsTest, ConsoleVariablesAreNamedButTheConsoleStoresNothing)
{
    GameQuality q;
    // The prefix is put directly in front of the key, so the dot has to be part of it.
    q.CreateConsoleVariables(std::string("gfx."));
    EXPECT_EQ(GameQuality::TextureSize.ConsoleVariableName(), std::string("gfx.Render.TextureSize"));
    GameQuality::TextureSize.SetValue(1024);
    EXPECT_EQ(GameQuality::TextureSize.Value(), 1024);
    q.DestroyConsoleVariables();
    EXPECT_FALSE(GameQuality::TextureSize.ConsoleVariableName().has_value());
    // Without a prefix the variable name is just the key. The variable is destroyed again below
    // because the setting is static.
    GameQuality::Bloom.CreateConsoleVariable(std::nullopt);
    EXPECT_EQ(GameQuality::Bloom.ConsoleVariableName(), std::string("Bloom"));
    GameQuality::Bloom.DestroyConsoleVariable();
}
