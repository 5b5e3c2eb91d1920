// The framework's localization manager over real text files in an assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/FrameworkLocalizationManager.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineFixture.h"
#include "engine/ui/Graphics.h"
#include "foundation/LogLines.h"

using namespace Orvo;
using Lang = LocalizationManager::Language;
namespace fs = std::filesystem;

TEST(FrameworkLocalizationData, LinesParseByTheirQuotingRules)
{
    LocalizationData::Table table;
    std::vector<std::string> keys;
    // A text is quoted only if the quote directly follows the equals sign: it then ends at the
    // closing quote, and " trailing" is dropped. With a space before the quote the text is literal
    // and keeps its quotes. Only the first equals sign splits the line.
    LocalizationData::Parse(
        "QUOTED=\"one, two\" trailing\n"
        "SPACED= \"kept\"\n"
        "TWO_EQ=a=b\n"
        "no equals sign\n"
        "STARS=x***y\n"
        "EMPTY=\n"
        "CR=line\r\n"
        "DOUBLED=\"say \"\"hi\"\"\"\n"
        "quoted=ignored second\n"
        "BREAK=up\\ndown",
        table, keys);
    LocalizationData data(table, keys);
    EXPECT_EQ(data.GetTranslationByKey(std::string("QUOTED")), "one, two");
    EXPECT_EQ(data.GetTranslationByKey(std::string("SPACED")), "\"kept\"");
    EXPECT_EQ(data.GetTranslationByKey(std::string("TWO_EQ")), "a=b");
    // Three stars stand for a comma in a text.
    EXPECT_EQ(data.GetTranslationByKey(std::string("STARS")), "x,y");
    EXPECT_EQ(data.GetTranslationByKey(std::string("CR")), "line");
    // Only the outer quotes are removed; doubled quotes inside stay doubled and do not end the
    // text.
    EXPECT_EQ(data.GetTranslationByKey(std::string("DOUBLED")), "say \"\"hi\"\"");
    EXPECT_EQ(data.GetTranslationByKey(std::string("BREAK")), "up\ndown");
    // The first line of a key wins, whatever its letter case; every key is listed.
    EXPECT_EQ(data.GetTranslationByKey(LocalizationKey("Quoted")), "one, two");
    // Nine of the ten lines have a key; the one without an equals sign is skipped. QUOTED and
    // quoted are both listed here but share one table entry, hence 8 below.
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(data.LineCount(), 8u);
    // An empty text gives the key back and counts as no translation.
    EXPECT_EQ(data.GetTranslationByKey(LocalizationKey("EMPTY")), "EMPTY");
    EXPECT_FALSE(data.HasTranslationByKey(LocalizationKey("EMPTY")));
    EXPECT_TRUE(data.HasTranslationByKey(LocalizationKey("stars")));

    std::vector<std::string> between;
    // Both ends are included and letter case is ignored, so the same key twice gives that one key.
    // The output vector is emptied first, as the next calls show.
    data.GetTranslationBetweenKeys(between, "two_eq", "TWO_EQ");
    EXPECT_EQ(between, std::vector<std::string>{"TWO_EQ"});
    data.GetTranslationBetweenKeys(between, "STARS", "CR");
    EXPECT_EQ(between, (std::vector<std::string>{"STARS", "EMPTY", "CR"}));
    // An empty end key means up to the end of the list.
    data.GetTranslationBetweenKeys(between, "DOUBLED", "");
    EXPECT_EQ(between, (std::vector<std::string>{"DOUBLED", "quoted", "BREAK"}));

    // The lower-case key replaces the text of STARS instead of adding a second entry.
    data.OverrideLocalizationWith({{"stars", "over"}});
    EXPECT_EQ(data.GetTranslationByKey(std::string("STARS")), "over");

    EXPECT_TRUE(LocalizationKey("Abc") == LocalizationKey("aBC"));
    // Keys that compare equal must hash alike, or a lookup in a hashed table would miss a key
    // spelled in another case.
    EXPECT_EQ(LocalizationKey("Abc").Hash(), LocalizationKey("aBC").Hash());
    EXPECT_FALSE(LocalizationKey().IsValid());
    EXPECT_EQ(LocalizationKey().Value(), "_UNDEFINED_");
}

TEST(FrameworkLocalizationData, DeviceLanguagesAndTags)
{
    EXPECT_EQ(LocalizationManager::FromDeviceLanguage("fr_FR.UTF-8"), Lang::FR);
    // The part before the underscore decides, and Catalan is served by Spanish.
    EXPECT_EQ(LocalizationManager::FromDeviceLanguage("ca_ES"), Lang::ES);
    EXPECT_EQ(LocalizationManager::FromDeviceLanguage("zh_TW"), Lang::ZH);
    // Polish falls back to UK although the enum has PL, just as an empty string does.
    EXPECT_EQ(LocalizationManager::FromDeviceLanguage("pl_PL"), Lang::UK);
    EXPECT_EQ(LocalizationManager::FromDeviceLanguage(""), Lang::UK);
    EXPECT_EQ(LocalizationManager::GetLanguageTag(Lang::GE), "de-DE");
    LogLines log;
    // A value outside the enum gives an empty tag and a log line, not an exception.
    EXPECT_EQ(LocalizationManager::GetLanguageTag(static_cast<Lang>(42)), "");
    EXPECT_GE(log.Count("Unknown language: 42"), 1);
    LocalizationManager::LanguageFilter = [](Lang, bool audio) { return audio ? Lang::UK : Lang::RU; };
    EXPECT_EQ(LocalizationManager::GetSupportedLanguage(Lang::FR, false), Lang::RU);
    EXPECT_EQ(LocalizationManager::GetSupportedLanguage(Lang::FR, true), Lang::UK);
    // The filter is static and would go on changing languages in later tests.
    LocalizationManager::LanguageFilter = nullptr;
}

namespace {
class FrameworkLocalizationTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_root = fs::temp_directory_path() / ("solwend-floc-" + std::to_string(::getpid()));
        fs::create_directories(m_root);
        engine::Assets::SetRoot(m_root.string());
        std::ofstream(m_root / "en_menus.txt") << "TITLE=Harbour\nGREETING=Hello {0}\n";
        // Repeats TITLE on purpose: of the files of one language, the one listed first wins.
        std::ofstream(m_root / "en_more.txt") << "TITLE=Ignored\nEXTRA=More\n";
        std::ofstream(m_root / "fr_menus.txt") << "TITLE=Port\nGREETING=Bonjour {0}\n";
        engine::Assets::RegisterKey("loc/en/menus", "en_menus.txt");
        engine::Assets::RegisterKey("loc/en/more", "en_more.txt");
        engine::Assets::RegisterKey("loc/fr/menus", "fr_menus.txt");
        object = engine::GameObject::Create("Localization");
        // Inactive until the file lists and LANG are set, because activation picks the system
        // language and starts its load.
        object->SetActive(false);
        manager = object->AddComponent<LocalizationManager>();
        manager->m_languageFiles[Lang::UK] = {"loc/en/menus", "loc/en/more"};
        manager->m_languageFiles[Lang::FR] = {"loc/fr/menus"};
        // An entry with an empty list, for the tests of a language that has no files.
        manager->m_languageFiles[Lang::PL] = {};
        ::setenv("LANG", "en_GB.UTF-8", 1);
        object->SetActive(true);
        // The files are read over frames, so the texts are there only after stepping.
        Step(2);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        engine::Assets::Clear();
        engine::Assets::SetRoot({});
        fs::remove_all(m_root);
    }
    fs::path m_root;
    // Built with the fixture, so it also holds the lines logged by the load in SetUp, which a test
    // counts.
    LogLines log;
    engine::GameObject* object = nullptr;
    LocalizationManager* manager = nullptr;
};
}  // namespace

TEST_F(FrameworkLocalizationTest, TheSystemLanguageLoadsAtEnableAndAChangeReloadsAndNotifies)
{
    ASSERT_NE(manager->LocData(), nullptr);
    EXPECT_EQ(manager->Current(), Lang::UK);
    EXPECT_EQ(manager->TextCultureInfo(), "en-US");
    EXPECT_EQ(LocalizationKey("title").GetTranslation(), "Harbour");
    // Passing true asks for capitals: "More" becomes "MORE".
    EXPECT_EQ(LocalizationKey("extra").GetTranslation(true), "MORE");
    EXPECT_EQ(log.Count("LocalizationManager starts loading file loc/en/menus."), 1);
    EXPECT_EQ(log.Count("LocalizationManager finished loading file."), 2);

    auto* label = engine::GameObject::Create("Label");
    label->AddComponent<engine::Text>();
    auto* localized = label->AddComponent<LocalizedText>();
    localized->SetID(LocalizationKey("GREETING"));
    localized->SetFormattingParameters({"Ada"});
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Hello Ada");

    std::vector<LocalizationManager::LocEvent> events;
    // Its address identifies the listener.
    int owner = 0;
    manager->RegisterListener(
        &owner, [&](LocalizationManager::LocEvent e) { events.push_back(e); }, true);
    manager->SetCurrent(Lang::FR);
    // The culture changes at once, while the texts and the event follow when the load ends.
    EXPECT_EQ(manager->TextCultureInfo(), "fr-FR");
    Step(2);
    EXPECT_EQ(events, std::vector<LocalizationManager::LocEvent>{LocalizationManager::LocEvent::LANG_CHANGED});
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Bonjour Ada");
    manager->SetCurrent(Lang::FR);
    Step(2);
    // Choosing the current language again starts no load and sends no event.
    EXPECT_EQ(events.size(), 1u);

    // Until it is set separately, the subtitle language follows the text language.
    EXPECT_EQ(manager->CurrentSubtitle(), Lang::FR);
    manager->SetSubtitleLanguage(Lang::GE);
    manager->SetAudioLanguage(Lang::KO);
    EXPECT_EQ(manager->CurrentSubtitle(), Lang::GE);
    EXPECT_EQ(events.back(), LocalizationManager::LocEvent::AUDIO_LANG_CHANGED);
    // One event each for the text, subtitle and audio changes.
    EXPECT_EQ(events.size(), 3u);

    // A language without files gives empty data after the error.
    manager->SetCurrent(Lang::PL);
    EXPECT_GE(log.Count("No language file found for language PL"), 1);
    ASSERT_NE(manager->LocData(), nullptr);
    // No frame is stepped here: with nothing to read, the empty data is in place as soon as
    // SetCurrent returns.
    EXPECT_EQ(manager->LocData()->LineCount(), 0u);
    EXPECT_EQ(manager->GetTranslationByKeyText("TITLE"), "TITLE");
}

TEST_F(FrameworkLocalizationTest, AnInvalidKeyShowsUndefinedAndCapitalsFollowTheWidget)
{
    auto* label = engine::GameObject::Create("Caption");
    auto* text = label->AddComponent<engine::Text>();
    auto* localized = label->AddComponent<LocalizedText>();
    localized->SetID(LocalizationKey(""));
    EXPECT_EQ(text->GetText(), "_UNDEFINED_");
    EXPECT_GE(log.Count("Caption: key '_UNDEFINED_' has no translation."), 1);

    auto* upper = engine::GameObject::Create("Upper");
    auto* shout = upper->AddComponent<engine::Text>();
    shout->SetText("déjà vu");
    upper->AddComponent<ForceUpperCaseText>();
    Step();
    EXPECT_EQ(shout->GetText(), "DÉJÀ VU");
    // Once the component is there, a new text is raised within SetText, without waiting for a
    // frame.
    shout->SetText("again");
    EXPECT_EQ(shout->GetText(), "AGAIN");

    // Without a manager a key translates to nothing and a text key to itself.
    engine::Object::Destroy(object);
    EXPECT_EQ(LocalizationKey("TITLE").GetTranslation(), "");
    EXPECT_TRUE(LocalizationKey("TITLE").HasTranslation());
    EXPECT_EQ(LocalizationManager::TranslateText("TITLE"), "TITLE");
}

// Two language changes within one frame: the texts are the second language's, under its name.
TEST_F(FrameworkLocalizationTest, TheLatestOfTwoOverlappingLanguageLoadsWins)
{
    // No frame passes between the two calls, so the French load is still under way when the second
    // begins.
    manager->SetCurrent(Lang::FR);
    manager->SetCurrent(Lang::UK);
    Step(3);
    EXPECT_EQ(manager->Current(), Lang::UK);
    EXPECT_EQ(LocalizationKey("title").GetTranslation(), "Harbour");
    // EXTRA exists only in the second English file, so finding it shows that the whole English
    // table was loaded.
    EXPECT_EQ(LocalizationKey("extra").GetTranslation(), "More");

    // A later language without files wins too: the earlier load, still reading, does not hand its table over.
    manager->SetCurrent(Lang::FR);
    manager->SetCurrent(Lang::PL);
    Step(3);
    EXPECT_EQ(manager->Current(), Lang::PL);
    ASSERT_NE(manager->LocData(), nullptr);
    // TITLE and GREETING would make this 2 if the French load had still delivered its table.
    EXPECT_EQ(manager->LocData()->LineCount(), 0u);
}

// Capitals follow the text's letters beyond Latin-1: Polish, Czech, Greek and Cyrillic, and the dotted capital I
// of a Turkish text.
TEST(FrameworkLocalizationCapitals, EveryAlphabetOfTheLanguagesIsRaised)
{
    // The culture matters for one letter here: "i" becomes "İ" in Turkish and "I" in English. "÷"
    // (U+00F7) lies among the lower-case Latin-1 letters, where subtracting 32 would turn it into
    // "×", and "ÿ" (U+00FF) has its capital outside Latin-1, at U+0178. The final sigma "ς" shares
    // the capital "Σ" with "σ".
    const struct {
        const char* text;
        const char* culture;
        const char* upper;
    } cases[] = {
        {"zażółć gęślą jaźń", "pl-PL", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"привет, ёж", "ru-RU", "ПРИВЕТ, ЁЖ"},
        {"déjà ÿ", "fr-FR", "DÉJÀ Ÿ"},
        {"žluťoučký kůň", "cs-CZ", "ŽLUŤOUČKÝ KŮŇ"},
        {"άλφα ς", "el-GR", "ΆΛΦΑ Σ"},
        {"istanbul", "tr-TR", "İSTANBUL"},
        {"istanbul 42 ÷", "en-US", "ISTANBUL 42 ÷"},
    };
    for (const auto& c : cases) EXPECT_EQ(Orvo::ToUpperText(c.text, c.culture), c.upper) << c.text;
}
