// The localized text component on real text widgets, following the manager's language changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KeyValueStore.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "online/services/LocalizedText.h"
#include "tests/engine/ui/UiFixture.h"

using namespace CorvaneNet::Foundation::Localization;
using CorvaneNet::Foundation::KeyValueStore;
using CorvaneNet::Foundation::NonPersistentKeyValueStore;

namespace {

// Pastes the values in without XML escaping, so a title or chat text must not contain characters
// such as < or &. The same lang goes into the file's target-language and both targets, so the
// three agree.
std::string Doc(const std::string& lang, const std::string& title, const std::string& chat)
{
    return "<xliff version=\"1.2\"><file target-language=\"" + lang + "\"><body>" +
           "<trans-unit id=\"1\"><source>Hub.Title</source><target xml:lang=\"" + lang + "\">" + title +
           "</target></trans-unit><trans-unit id=\"2\"><source>Hub.Chat</source><target xml:lang=\"" + lang + "\">" +
           chat + "</target></trans-unit></body></file></xliff>";
}

class LocalizedTextTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        KeyValueStore::SetInstance(std::make_unique<NonPersistentKeyValueStore>());
        // Set before the manager is built, so the machine's own language cannot decide what the
        // tests see.
        LocalizationManager::SetSystemLanguageSource([] { return std::string("English"); });
        manager = std::make_unique<LocalizationManager>(std::vector<Language>{Language::en_US, Language::fr_FR});
        manager->SetResourceSource([] {
            return std::vector<TextAsset>{{"en", Doc("en-US", "Community", "Chat")},
                                          {"fr", Doc("fr-FR", "Communauté", "Discussion")}};
        });
        // Hands over a raw pointer while the fixture keeps ownership; TearDown takes it back
        // before the manager is destroyed.
        LocalizedText::SetManager(manager.get());
        canvas = engine::UiFactory::CreateCanvas("Canvas");
        token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    void TearDown() override
    {
        // The handler captures this and writes to lines, so it has to be gone before the fixture
        // is.
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
        UiTest::TearDown();  // the components go before the manager
        // Cleared ahead of the reset, so LocalizedText is not left pointing at a destroyed
        // manager.
        LocalizedText::SetManager(nullptr);
        manager.reset();
        LocalizationManager::SetSystemLanguageSource({});
        KeyValueStore::ResetInstance();
    }
    // The widget starts out empty, so any text a test reads afterwards was put there through the
    // component.
    LocalizedText* Label(const std::string& key)
    {
        engine::Text* text = engine::UiFactory::CreateText(canvas->GetTransform(), "");
        auto* localized = text->GetGameObject()->AddComponent<LocalizedText>();
        localized->SetKey(key);
        return localized;
    }
    // Reads the Text widget rather than the component, so it checks what is on screen. The label's
    // object must still exist and carry a Text.
    static std::string Shown(LocalizedText* l) { return l->GetGameObject()->GetComponent<engine::Text>()->GetText(); }

    std::unique_ptr<LocalizationManager> manager;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> lines;
    engine::EventToken token = 0;
};

}  // namespace

TEST_F(LocalizedTextTest, ShowsItsKeyAndFollowsLanguageChanges)
{
    LocalizedText* title = Label("Hub.Title");
    EXPECT_EQ(Shown(title), "Hub.Title");  // the manager is not ready before Init
    manager->Init();
    EXPECT_EQ(Shown(title), "Community");

    manager->SetCurrentLanguage(Language::fr_FR);
    EXPECT_EQ(Shown(title), "Communauté");
    title->SetKey("Hub.Chat");
    EXPECT_EQ(Shown(title), "Discussion");

    // A disabled component misses changes and catches up when enabled again.
    title->SetEnabled(false);
    manager->SetCurrentLanguage(Language::en_US);
    EXPECT_EQ(Shown(title), "Discussion");
    title->SetEnabled(true);
    EXPECT_EQ(Shown(title), "Chat");

    // A destroyed component no longer listens.
    engine::Object::DestroyImmediate(title->GetGameObject());
    // If the destroyed component were still subscribed, this change would reach a dead object. The
    // fresh label then proves that the change itself took effect.
    manager->SetCurrentLanguage(Language::fr_FR);
    LocalizedText* later = Label("Hub.Title");
    EXPECT_EQ(Shown(later), "Communauté");
}

TEST_F(LocalizedTextTest, ObjectWithoutTextWidgetIsReportedOnce)
{
    manager->Init();
    auto* object = engine::UiFactory::CreateRect("Bare", canvas->GetTransform())->GetGameObject();
    auto* localized = object->AddComponent<LocalizedText>();
    localized->SetKey("Hub.Title");
    manager->SetCurrentLanguage(Language::fr_FR);
    int errors = 0;
    // Adding the component, setting its key and changing the language each give it a chance to
    // complain, yet the message may appear in the log one time. The other collected lines are
    // ignored.
    for (const auto& l : lines)
        if (l.find("LocalizedText on Bare has no text widget") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}
