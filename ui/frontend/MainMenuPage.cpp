#include "ui/frontend/MainMenuPage.h"

#include "app/AudioInterface.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "flow/OnlineRecords.h"
#include "saves/LocalGameSave.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

MainMenuPage* MainMenuPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<MainMenuPage>(parent, "MainMenuPage");
    page->m_NeedBackground = true;
    RectTransform* column = UiFactory::CreateRect("Menu", page->GetTransform());
    column->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    column->SetPivot({0.f, 0.5f});
    column->SetAnchoredPosition({96.f, 0.f});
    column->SetSizeDelta({360.f, 520.f});
    Text* title = PageView::Label(column, "Menus/GameTitle", 44, TextAnchor::MiddleLeft);
    title->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(title->GetRectTransform(), 0.f, 0.f, 360.f, 64.f);
    Text* subtitle = PageView::Label(column, "Menus/MainMenu_Subtitle", PageView::BodySize, TextAnchor::MiddleLeft);
    subtitle->color = UiFactory::GetTheme().muted;
    UiFactory::Place(subtitle->GetRectTransform(), 2.f, 62.f, 520.f, 24.f);

    struct Item {
        const char* Name;
        const char* Key;
        EPage Target;
    };
    const Item items[] = {
        {"LocalGameButton", "Menus/MainMenu_LocalGame", EPage::GameCreationPageLocal},
        {"SoloGameButton", "Menus/MainMenu_SoloGame", EPage::GameCreationPageSolo},
        {"ResumeButton", "Menus/MainMenu_Resume", EPage::ResumeGamesPage},
        {"OnlineButton", "Menus/MainMenu_Online", EPage::OnlinePage},
        {"CompendiumButton", "Menus/MainMenu_Compendium", EPage::Compendium},
        {"OptionsButton", "Menus/MainMenu_Options", EPage::OptionPage},
        {"CreditsButton", "Menus/MainMenu_Credits", EPage::CreditPage},
    };
    float y = 110.f;
    for (const Item& item : items) {
        Button* button = PageView::LocButton(column, item.Name, item.Key);
        UiFactory::Place(PageView::RectOf(button), 0.f, y, 300.f, 44.f);
        y += 54.f;
        const EPage target = item.Target;
        if (target == EPage::ResumeGamesPage) page->m_ResumeButton = button;
        button->OnClick().Subscribe([target] {
            UIManager* manager = UIManager::Instance();
            if (!manager) return;
            if (target == EPage::GameCreationPageLocal && manager->IsLoaded(target)) {
                AudioInterface::PlaySound("SFX_MENU_CONFIRM");
                manager->Push(target, false, GameCreationData::Create(ECreationPanel::GameSettings, false, true));
            } else if (manager->IsLoaded(target)) {
                manager->Push(target, false, nullptr);
            }
            else if (target == EPage::ResumeGamesPage && ResumeLatestGame) ResumeLatestGame();
        });
        page->m_Entries.push_back({button, target});
    }
    Button* quit = PageView::LocButton(column, "QuitButton", "Menus/MainMenu_Quit");
    UiFactory::Place(PageView::RectOf(quit), 0.f, y + 10.f, 300.f, 44.f);
    quit->OnClick().Subscribe([] { engine::Application::Quit(0); });
    page->m_QuitButton = quit;
    return page;
}

int MainMenuPage::GamesToResume()
{
    int count = 0;
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) count += static_cast<int>(saves->GetLocalGames().size());
    auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance();
    if (handler && handler->IsAuthenticated()) count += static_cast<int>(handler->StartedGamesList().size());
    return count;
}

void MainMenuPage::InitializePage()
{
    PageBase::InitializePage();
    if (!AudioInterface::IsMusicPlaying("Music_Menu")) AudioInterface::PlayMusic("Music_Menu");
    UIManager* manager = UIManager::Instance();
    for (const Entry& entry : m_Entries) {
        bool available = manager && manager->IsLoaded(entry.Target);
        if (entry.Target == EPage::ResumeGamesPage) {
            available = (available || ResumeLatestGame) && GamesToResume() > 0;
            // A greyed label tells there is nothing to resume.
            if (auto* label = entry.Button->GetGameObject()->GetComponentInChildren<engine::Text>())
                label->color = available ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{0.5f, 0.5f, 0.5f, 1.f};
        }
        entry.Button->SetInteractable(available);
    }
}

LoadingPage* LoadingPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<LoadingPage>(parent, "LoadingPage");
    PageView::Backdrop(page->GetTransform(), "Sky");
    Image* spinner = UiFactory::CreatePanel(page->GetTransform(), "Spinner", UiFactory::GetTheme().accent, 0.f);
    spinner->shape = Image::Shape::Hexagon;
    spinner->GetRectTransform()->SetSizeDelta({56.f, 56.f});
    spinner->GetRectTransform()->SetAnchoredPosition({0.f, 30.f});
    page->m_Spinner = spinner->GetRectTransform();
    Text* label = PageView::Label(page->GetTransform(), "Menus/Loading", PageView::TitleSize, TextAnchor::MiddleCenter);
    label->GetRectTransform()->SetSizeDelta({600.f, 40.f});
    label->GetRectTransform()->SetAnchoredPosition({0.f, -40.f});
    return page;
}

void LoadingPage::Update()
{
    PageBase::Update();
    if (m_Spinner) m_Spinner->SetLocalRotation(static_cast<float>(engine::Time::GetUnscaledTime() * 120.0));
}

}  // namespace UI
