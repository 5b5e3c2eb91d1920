/*
 * Follows translations from XLIFF text, through the data model that parses and edits them, to the
 * manager that picks a language and answers lookups by key. Much of what is checked is a warning,
 * so the fixture collects log lines and tests count those containing a given phrase. The key-value
 * store, the system language source and the authoring flag are shared by the whole process, so
 * they are put back after each test. A manager gets its resource source before Init, which loads
 * the texts and settles the language.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/KeyValueStore.h"
#include "engine/core/Debug.h"
#include "online/services/LocalizationManager.h"

using namespace CorvaneNet::Foundation::Localization;
using CorvaneNet::Foundation::KeyValueStore;
using CorvaneNet::Foundation::NonPersistentKeyValueStore;

namespace {

// Wraps units in a document with a single file element. The text is pasted in without escaping, so
// the units have to be well-formed XML already.
std::string Xliff(const std::string& lang, const std::string& units)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2">
  <file source-language="en-US" target-language=")" +
           lang + R"(" datatype="plaintext" original="hub">
    <body>
)" + units +
           R"(    </body>
  </file>
</xliff>
)";
}

// The source element holds the lookup key, not an English text. The extra argument is pasted into
// the target tag and has to start with a space; markup in the text becomes real child elements.
std::string Unit(const std::string& key, const std::string& text, const std::string& lang,
                 const std::string& extra = "")
{
    return "      <trans-unit id=\"1\"><source>" + key + "</source><target xml:lang=\"" + lang + "\"" + extra + ">" +
           text + "</target></trans-unit>\n";
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An in-memory store for each test, so a language saved by one test cannot decide the
        // outcome of another.
        KeyValueStore::SetInstance(std::make_unique<NonPersistentKeyValueStore>());
        token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
        // The callback reads the member each time it is called, so a test can change the system
        // language after set-up.
        LocalizationManager::SetSystemLanguageSource([this] { return systemLanguage; });
        const char* dir = std::getenv("SOLWEND_DATA_DIR");
        // An unset or empty variable falls back to the temporary directory. The test's name is
        // part of the folder, so tests do not overwrite each other's files.
        folder = std::filesystem::path(dir && *dir ? dir : std::filesystem::temp_directory_path().string()) /
                 ("xliff-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // This subscription and the language source both capture the fixture, so they must be gone
        // before it is destroyed.
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
        LocalizationManager::SetSystemLanguageSource({});
        KeyValueStore::ResetInstance();
        LocalizationDataModel::AuthoringMode = false;
    }
    // Counts log lines that contain the phrase; a line that has it twice counts once.
    int Count(const std::string& needle) const
    {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;
    engine::EventToken token = 0;
    std::string systemLanguage = "English";
    std::filesystem::path folder;
};

// The French text lacks "Hub.Only", which only the English one has, and "Hub.Chat" contains an
// inline element. Later tests rely on both.
const std::string kFrench =
    Xliff("fr-FR", Unit("Hub.Title", "Communauté", "fr-FR") + Unit("Hub.Chat", "Discussion <b>vive</b>", "fr-FR"));
const std::string kEnglish =
    Xliff("en-US", Unit("Hub.Title", "Community", "en-US") + Unit("Hub.Chat", "Chat", "en-US") +
                       Unit("Hub.Only", "English only", "en-US"));

}  // namespace

TEST_F(LocalizationTest, ParseWarnsAndSkipsFaultyUnits)
{
    // Apart from the first, each key shows one fault. "Good" is marked as needing translation but
    // is kept, since its target is already in the file's language. "Waiting" has the same mark
    // with a target in another language and is dropped.
    std::string doc =
        Xliff("fr-FR", Unit("Good", "Bon", "fr-FR", " state=\"needs-translation\"") +
                           Unit("Waiting", "Old", "en-US", " state=\"needs-translation\"") +
                           Unit("Mismatch", "Wrong", "en-US") +
                           "      <trans-unit id=\"9\"><source>NoTarget</source></trans-unit>\n" +
                           "      <trans-unit id=\"8\"><source>NoLang</source><target>x</target></trans-unit>\n" +
                           "      <trans-unit id=\"7\"><target xml:lang=\"fr-FR\">no source</target></trans-unit>\n" +
                           Unit("Twice", "Premier", "fr-FR") + Unit("Twice", "Second", "fr-FR"));
    auto model = LocalizationDataModel::CreateModelFromString(doc);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->TargetLanguage, Language::fr_FR);
    auto map = model->KeyToTranslation();
    // Within one document the later of two units with the same key wins, so "Twice" gives
    // "Second".
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"Good", "Bon"}, {"Twice", "Second"}}));
    // "Waiting" also has a foreign target language, but it gets only this warning; the mismatch
    // warning below is counted once, for "Mismatch".
    EXPECT_EQ(Count("is still waiting for being translated"), 1);
    EXPECT_EQ(Count("is defined for the following language: 'en-US' which does not match the target language of the "
                    "file : 'fr_FR'"),
              1);
    EXPECT_EQ(Count("No traduction have been found for the key: 'NoTarget' for the language: 'fr_FR'"), 1);
    EXPECT_EQ(Count("The key: 'NoLang' has a translation but not a target language associated"), 1);
    EXPECT_EQ(Count("The key: Twice is present more than one time in the file."), 1);

    LocalizationDataModel::AuthoringMode = true;
    auto authoring = LocalizationDataModel::CreateModelFromString(doc);
    EXPECT_EQ(authoring->KeyNeedingTranslation, std::vector<std::string>{"Waiting"});
    // With authoring on, a unit still waiting for translation is listed and also kept in the map,
    // where normal loading drops it.
    EXPECT_EQ(authoring->KeyToTranslation().count("Waiting"), 1u);
}

TEST_F(LocalizationTest, UnreadableOrUnknownLanguageDocumentsGiveNoModel)
{
    // Language codes are matched with their case: "en-us" is refused although "en-US" is accepted
    // elsewhere.
    EXPECT_EQ(LocalizationDataModel::CreateModelFromString("<xliff><file target-language=\"en-us\"/></xliff>"),
              nullptr);
    EXPECT_EQ(Count("target-language en-us is not supported. Unable to use this file: "), 1);
    // The elements are never closed, so this fails as XML before any language is looked at.
    EXPECT_EQ(LocalizationDataModel::CreateModelFromString("<xliff><file target-language=\"fr-FR\">"), nullptr);
    EXPECT_GE(Count("Unable to read the XLIFF document"), 1);
    EXPECT_EQ(XliffUtility::GetXliffTargetLangFromXml("<xliff><body/></xliff>"), Language::unknown);
    EXPECT_EQ(LanguageHelper::LanguageFromXsdLanguage(std::string("en-us")), Language::unknown);
    EXPECT_EQ(LanguageHelper::LanguageFromXsdLanguage(std::string("zh-CHT")), Language::zh_CHT);
    EXPECT_EQ(LanguageHelper::ToXsdLanguage(Language::pt_PT), "pt-PT");
}

TEST_F(LocalizationTest, DocumentsNestedPastTheLimitAreRefused)
{
    // Builds a unit whose one letter of text sits inside the given number of nested elements.
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += "<g>";
            close += "</g>";
        }
        return Xliff("fr-FR", "<trans-unit id=\"1\"><source>Deep</source><target xml:lang=\"fr-FR\">" + open + "x" +
                                  close + "</target></trans-unit>");
    };
    const std::string deep = nested(100000);
    EXPECT_EQ(LocalizationDataModel::CreateModelFromString(deep), nullptr);
    // Counted before the next call, which reads the same document and may log as well.
    EXPECT_EQ(Count("nested deeper than 256 levels"), 1);
    EXPECT_EQ(XliffUtility::GetXliffTargetLangFromXml(deep), Language::unknown);

    // With the five elements around them, 200 levels come to 205, still under the limit of 256.
    // The text is then collected from the innermost one.
    auto shallow = LocalizationDataModel::CreateModelFromString(nested(200));
    ASSERT_NE(shallow, nullptr);
    EXPECT_EQ(shallow->KeyToTranslation().at("Deep"), "x");
}

TEST_F(LocalizationTest, SavedLanguageIsUsedWithItsDocuments)
{
    // The preference is stored in the underscore form, "fr_FR", while the documents use "fr-FR".
    // It has to be there before Init, which reads it.
    KeyValueStore::SetString("CurrentLanguage", "fr_FR");
    LocalizationManager manager({{Language::fr_FR, Language::en_US}});
    manager.SetResourceSource([] { return std::vector<TextAsset>{{"a", kEnglish}, {"b", kFrench}}; });
    EXPECT_EQ(manager.GetLocalizedText("Hub.Title"), "Hub.Title");  // not ready before Init
    int changed = 0, initialized = 0;
    manager.OnLanguageChanged.Subscribe([&](LocalizationManager& m) {
        ++changed;
        // Reading a text inside the handler checks the order: the new language's texts are in
        // place before the event is raised.
        EXPECT_EQ(m.GetLocalizedText("Hub.Title"), "Communauté");
    });
    manager.LocalizationManagerInitializedEvent.Subscribe([&] { ++initialized; });
    manager.Init();
    EXPECT_EQ(manager.CurrentLanguage(), Language::fr_FR);
    EXPECT_EQ(manager.CurrentLanguageCode(), "fr");
    EXPECT_TRUE(manager.HasTranslationInCurrentLanguage("Hub.Title"));
    // The inline element is gone but its text stays, so "Discussion <b>vive</b>" reads "Discussion
    // vive".
    EXPECT_EQ(manager.GetLocalizedText("Hub.Chat"), "Discussion vive");
    // With a French document loaded, a missing key gives the key itself and one warning; the
    // English text is not used to fill the gap.
    EXPECT_EQ(manager.GetLocalizedText("Hub.Only"), "Hub.Only");
    EXPECT_EQ(Count("is not defined in the .xliff file"), 1);
    EXPECT_EQ(Count("Using saved language preference: fr_FR"), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(initialized, 1);
}

TEST_F(LocalizationTest, SystemLanguageWithoutDocumentFallsBackToEnglishTexts)
{
    systemLanguage = "Portuguese";
    LocalizationManager manager({{Language::en_US}});
    manager.SetResourceSource([] { return std::vector<TextAsset>{{"a", kEnglish}, {"b", kFrench}}; });
    manager.Init();
    // The system language stays current even though it has no document and is not in the list of
    // supported languages. Only the texts come from English.
    EXPECT_EQ(manager.CurrentLanguage(), Language::pt_PT);
    EXPECT_EQ(manager.GetLocalizedText("Hub.Title"), "Community");
    // The English text is a stand-by, so it does not count as a translation in the current
    // language.
    EXPECT_FALSE(manager.HasTranslationInCurrentLanguage("Hub.Title"));
    EXPECT_EQ(Count("No translation file for the language: pt_PT has been found"), 1);

    KeyValueStore::SetString("CurrentLanguage", "xx");
    systemLanguage = "French";
    LocalizationManager saved;
    saved.SetResourceSource([] { return std::vector<TextAsset>{}; });
    saved.Init();
    // A saved value that names no language gives English, not the system's French: the system
    // language is not consulted while a preference exists.
    EXPECT_EQ(saved.CurrentLanguage(), Language::en_US);
    // With no documents the manager never becomes ready, and each lookup gives back its key.
    EXPECT_FALSE(saved.IsReady());
    EXPECT_EQ(saved.GetLocalizedText("Hub.Title"), "Hub.Title");

    // Without a saved preference the system language is asked for, and an unknown name ends at the
    // default with two separate messages.
    KeyValueStore::DeleteKey("CurrentLanguage");
    systemLanguage = "Klingon";
    LocalizationManager none;
    none.SetResourceSource([] { return std::vector<TextAsset>{}; });
    none.Init();
    EXPECT_EQ(none.CurrentLanguage(), Language::en_US);
    EXPECT_EQ(Count("System language is not supported: Klingon"), 1);
    EXPECT_EQ(Count("Couldn't detect language, falling back on default: en_US"), 1);
}

TEST_F(LocalizationTest, UnsupportedLanguageSetFallsBackAndIsSaved)
{
    LocalizationManager manager({{Language::en_US}});
    manager.SetResourceSource([] { return std::vector<TextAsset>{{"a", kEnglish}, {"b", kFrench}}; });
    manager.Init();
    int changed = 0;
    manager.OnLanguageChanged.Subscribe([&](LocalizationManager&) { ++changed; });
    manager.SetCurrentLanguage(Language::ja_JP);
    EXPECT_EQ(manager.CurrentLanguage(), Language::en_US);
    // What is saved is the language actually in use after the fallback, not the one asked for.
    EXPECT_EQ(KeyValueStore::GetString("CurrentLanguage", ""), "en_US");
    // The event is raised once even though the language was English before the call and is English
    // after it.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Count("ja_JP is not part of supported languages"), 1);
}

TEST_F(LocalizationTest, DuplicatedKeysAcrossDocumentsKeepTheFirst)
{
    std::string second = Xliff("fr-FR", Unit("Hub.Title", "Autre", "fr-FR") + Unit("Hub.New", "Nouveau", "fr-FR"));
    LocalizationManager manager({{Language::fr_FR}});
    manager.SetResourceSource([&] { return std::vector<TextAsset>{{"a", kFrench}, {"b", second}}; });
    manager.SetCurrentLanguage(Language::fr_FR);
    manager.Init();
    // Across documents the first text wins, the reverse of the rule inside a single document. The
    // second document's other keys are still taken in.
    EXPECT_EQ(manager.GetLocalizedText("Hub.Title"), "Communauté");
    EXPECT_EQ(manager.GetLocalizedText("Hub.New"), "Nouveau");
    EXPECT_EQ(Count("have duplicated keys. Keys are Hub.Title"), 1);
}

TEST_F(LocalizationTest, LanguageFromString)
{
    // A short code picks one variant, such as "zh" for zh_CN, and the underscore form is read. The
    // hyphen form "fr-FR" is not read here and, like "xx", blank and missing text, ends at
    // English.
    struct Case {
        std::optional<std::string> text;
        Language want;
    } cases[] = {{std::string("zh"), Language::zh_CN},
                 {std::string("en_US"), Language::en_US},
                 {std::string("english"), Language::en_US},
                 {std::string("xx"), Language::en_US},
                 {std::string("fr"), Language::fr_FR},
                 {std::string("pt"), Language::pt_PT},
                 {std::string("fr-FR"), Language::en_US},
                 {std::string("  "), Language::en_US},
                 {std::nullopt, Language::en_US}};
    for (const auto& c : cases) EXPECT_EQ(LocalizationManager::GetLanguageFromString(c.text), c.want);
    // The code does not lead back to the same language: zh_CHT gives "zh", which reads as zh_CN
    // above.
    EXPECT_EQ(LocalizationManager::GetLanguageCode(Language::zh_CHT), "zh");
}

TEST_F(LocalizationTest, EditingKeepsDocumentAndListTogetherAndExportRoundTrips)
{
    std::string path = (folder / "hub.fr-FR.xlf").string();
    std::string doc = Xliff("fr-FR", Unit("b", "B", "fr-FR") + Unit("A", "a", "fr-FR") + Unit("c", "C", "fr-FR"));
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the model reads it.
        std::ofstream(path) << doc;
    }
    auto model = LocalizationDataModel::CreateModelFromTextFile(path);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetFileName(), "hub.fr-FR.xlf");

    // Adding is refused for a language other than the file's and for a key that already exists; an
    // accepted pair goes to the end of the list.
    EXPECT_FALSE(model->AddTranslation(Language::de_DE, "K", "k"));
    EXPECT_FALSE(model->AddTranslation(Language::fr_FR, "A", "again"));
    EXPECT_TRUE(model->AddTranslation(Language::fr_FR, "K", "Texte K"));
    EXPECT_EQ(model->Pairs().back(), (std::pair<std::string, std::string>{"K", "Texte K"}));
    EXPECT_TRUE(model->UpdateTargetLangTranslation(Language::fr_FR, "A", "a2"));
    EXPECT_FALSE(model->UpdateTargetLangTranslation(Language::fr_FR, "Z", "z"));
    // Renaming keeps the text, so "d" has the value "C", which turns up again in the German
    // export.
    EXPECT_TRUE(model->UpdateKey("c", "d"));
    EXPECT_FALSE(model->RemoveTranslation("nope"));
    EXPECT_TRUE(model->RemoveTranslation("K"));
    // The order b, A, d becomes A, b, d.
    model->MoveKeyDown("b");
    EXPECT_EQ(model->Pairs()[0].first, "A");
    model->MoveKeyDown("d");  // last: out of bounds, nothing moves
    EXPECT_GE(Count("Index out of bounds sourceIdx: 2 destinationIdx: 3 [0..2]"), 1);
    model->SortKeys();
    ASSERT_EQ(model->Pairs().size(), 3u);
    EXPECT_EQ(model->Pairs()[0].first, "A");
    EXPECT_EQ(model->Pairs()[1].first, "b");
    EXPECT_EQ(model->Pairs()[2].first, "d");
    ASSERT_TRUE(model->SaveModification());

    // The saved document reads back to the same list, in the same order.
    auto reread = LocalizationDataModel::CreateModelFromTextFile(path);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Pairs(), model->Pairs());
    EXPECT_EQ(reread->KeyToTranslation().at("A"), "a2");

    // Export for German with one key translated: every unit is read back, the others keep their old text.
    std::string exported = (folder / "hub.de-DE.xlf").string();
    ASSERT_TRUE(model->ExportFile(exported, Language::de_DE, {{"b", "Bee"}}));
    // Exporting works towards another language without changing the model, whose own target stays
    // French.
    EXPECT_EQ(model->TargetLanguage, Language::fr_FR);
    EXPECT_EQ(XliffUtility::GetXliffTargetLang(exported), Language::de_DE);
    auto german = LocalizationDataModel::CreateModelFromTextFile(exported);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->KeyToTranslation(), (std::map<std::string, std::string>{{"A", "a2"}, {"b", "Bee"}, {"d", "C"}}));
    std::string text;
    {
        std::ifstream in(exported);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The untranslated units carry this mark and were still read back with authoring off, which,
    // as the parsing test shows, needs their target language to be the file's own.
    EXPECT_NE(text.find("state=\"needs-translation\""), std::string::npos);

    // Files with different target languages cannot be merged. Merging a file with itself gives 3
    // pairs, not 6, so shared keys are not doubled.
    EXPECT_EQ(LocalizationDataModel::CreateModelByMerging2Files(exported, path), nullptr);
    auto merged = LocalizationDataModel::CreateModelByMerging2Files(path, path);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Pairs().size(), 3u);
}

TEST_F(LocalizationTest, NewUnitGoesUnderBodyWithItsId)
{
    auto model = LocalizationDataModel::CreateModelFromString(kFrench);
    ASSERT_TRUE(model->AddTranslation(Language::fr_FR, "Hub.New", "Neuf"));
    pugi::xml_node body = model->Document().document_element().child("file").child("body");
    pugi::xml_node last = body.last_child();
    EXPECT_STREQ(last.name(), "trans-unit");
    // The id is worked out from the key, so the same key leads to the same id without looking at
    // the other units.
    EXPECT_EQ(std::string(last.attribute("id").value()), LocalizationDataModel::IdOfKey("Hub.New"));
    EXPECT_EQ(LocalizationDataModel::TextContent(last.child("source")), "Hub.New");
    // The document gets the hyphen form of the language, the one that parsing compares against,
    // and not the underscore form used in the log and the store.
    EXPECT_STREQ(last.child("target").attribute("xml:lang").value(), "fr-FR");
}
