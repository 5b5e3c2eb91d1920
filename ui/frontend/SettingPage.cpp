/*
 * Builds the language page and applies the language the player presses. Build lays out the buttons
 * and binds them to OnLanguageButtonTriggered, which passes the choice to the application manager,
 * or straight to the localization interface when there is no manager or configuration, and then
 * refreshes the buttons. StoredLanguage decides which language counts as current, both for the
 * buttons and for the log line.
 */
#include "ui/frontend/SettingPage.h"

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

SettingPage* SettingPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<SettingPage>(parent, "SettingPage");
    page->m_NeedBackground = true;
    const std::vector<std::string> languages = LocalizationInterface::Languages();
    // The window grows by one 56-unit row per language: three languages give a height of 348, with
    // buttons at 76, 132 and 188 and the back button at 284.
    const float width = 520.f, height = 180.f + 56.f * static_cast<float>(languages.size());
    Transform* w = PageView::PageWindow(page, width, height)->GetTransform();
    PageView::PageHeading(w, "Menus/Options_Language", 30.f, 16.f, width - 60.f);
    float y = 76.f;
    for (const std::string& language : languages) {
        Button* b = PageView::LocButton(w, "Button" + language, "Menus/Language_" + language);
        UiFactory::Place(PageView::RectOf(b), 30.f, y, width - 60.f, 44.f);
        b->OnClick().Subscribe([page, language] { page->OnLanguageButtonTriggered(language); });
        page->m_Buttons.push_back({language, b});
        y += 56.f;
    }
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), width - 190.f, height - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

std::string SettingPage::StoredLanguage()
{
    ApplicationManager* app = ApplicationManager::Instance();
    // An empty stored language is treated like a missing configuration.
    if (app && app->Configuration() && !app->Configuration()->Settings.Language.empty())
        return app->Configuration()->Settings.Language;
    return LocalizationInterface::Language();
}

void SettingPage::InitializePage()
{
    PageBase::InitializePage();
    SetCurrentLanguageButton();
}

void SettingPage::SetCurrentLanguageButton()
{
    // If the current language matches no button, all of them stay pressable.
    const std::string current = StoredLanguage();
    for (const LanguageButton& b : m_Buttons) b.Button->SetInteractable(b.Language != current);
}

void SettingPage::OnLanguageButtonTriggered(const std::string& language)
{
    // Read before the switch, because afterwards StoredLanguage can already return the new
    // language.
    const std::string old = StoredLanguage();
    // The manager switches the texts, stores the choice and saves the configuration.
    if (ApplicationManager* app = ApplicationManager::Instance(); app && app->Configuration()) {
        app->OnLanguageChange(language);
    } else {
        // With no configuration at hand the choice goes to the localization interface alone.
        AudioInterface::PlaySound("SFX_MENU_CONFIRM");
        LocalizationInterface::SetLanguage(language);
    }
    Orvo::Log::Info("Setting changed: language " + old + " -> " + language, Orvo::LogTags::UI);
    // Has to follow the switch, as it asks StoredLanguage again.
    SetCurrentLanguageButton();
}

}  // namespace UI
