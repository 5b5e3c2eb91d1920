// Labels of built pages follow a language change through the localization front door.
#include <gtest/gtest.h>

#include "app/LocalizationInterface.h"
#include "app/LocalizationPackage.h"
#include "app/LocalizedLabel.h"
#include "engine/core/EngineFixture.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiFactory.h"

using Fennick::LocalizationPackage;
using Fennick::LocalizedLabel;

// Two labels share one language change: one still shows the text its label gave it, the other was
// overwritten by its page and has to be left alone.
TEST(LocalizedLabel, ALabelShowsTheNewLanguageAndLeavesATextItsPageWroteSince)
{
    engine::HeadlessDriver driver;
    LocalizationPackage::Instance().AddTexts("English", {{"Test/Title", "Harbour"}, {"Test/Count", "Count"}});
    LocalizationPackage::Instance().AddTexts("Testish", {{"Test/Title", "Port"}, {"Test/Count", "Compte"}});
    LocalizationInterface::SetLanguage("English");
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
    engine::Text* title = engine::UiFactory::CreateText(canvas->GetTransform(), "", 16);
    engine::Text* count = engine::UiFactory::CreateText(canvas->GetTransform(), "", 16);
    LocalizedLabel::Attach(title, "Test/Title");
    LocalizedLabel::Attach(count, "Test/Count");
    EXPECT_EQ(title->GetText(), "Harbour");
    // This text no longer matches the one attached for the key, so the next language change must
    // not replace it with Compte.
    count->SetText("Count: 3");

    LocalizationInterface::SetLanguage("Testish");
    EXPECT_EQ(title->GetText(), "Port");
    EXPECT_EQ(count->GetText(), "Count: 3");
    // With the title destroyed, the following language change checks that a label that is gone is
    // not written to. It also leaves English as the current language.
    engine::Object::Destroy(title->GetGameObject());
    LocalizationInterface::SetLanguage("English");
    EXPECT_EQ(LocalizationInterface::Language(), "English");
}
