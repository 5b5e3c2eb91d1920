/*
 * Lays out the menu's column of buttons and its two sub-windows, and carries out what each button
 * asks for. A click reaches its handler through a member pointer bound in Build; most handlers
 * first mark their button through SelectButton, then open a sub-window, ask a question or move to
 * another page. SelectButton keeps at most one button marked and closes both sub-windows, so it
 * has to run before OpenSubWindow. Show resets the buttons when the menu opens and clears the
 * selection when it closes, and it holds the overlay subscription only while the menu is shown.
 */
#include "ui/hud/HUD_HamburgerPage.h"

#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "engine/core/Application.h"
#include "foundation/Log.h"
#include "model/GameActionEvent.h"
#include "model/QV_GameData.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_Reminders.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_HamburgerPage* HUD_HamburgerPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<HUD_HamburgerPage>(parent, "HamburgerMenu");
    page->PageEnumValue = EPage::HamburgerMenu;
    page->SelectedColor = HudLook::Accent();
    page->UnselectedColor = engine::Color::White();
    page->OffColor = HudLook::MutedText();
    // A column of buttons under the phase line and left of the seats' column, which both stay in view; a sub-window
    // opens on its left.
    engine::Image* window = Panel(page->GetTransform(), "Window", HudLook::Window(), 822.f, 76.f, 202.f, 360.f, 10.f);
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    page->Window = GroupOf(window->GetGameObject());
    // The order of the rows must match EHamburgerButton, because DisableButton and
    // DisableAllButtons use the enum's value as an index into Buttons. Forfeit, for example, is 4
    // and stands in the fifth row.
    const struct {
        const char* Name;
        const char* Key;
        void (HUD_HamburgerPage::*Handler)(engine::Button*);
    } items[] = {{"SettingsButton", "Menus/Hamburger_Settings", &HUD_HamburgerPage::OnSettings},
                 {"MainMenuButton", "Menus/Hamburger_MainMenu", &HUD_HamburgerPage::OnMainMenu},
                 {"OtherGamesButton", "Menus/Hamburger_OtherGames", &HUD_HamburgerPage::OnViewOtherGames},
                 {"CompendiumButton", "Menus/Hamburger_Compendium", &HUD_HamburgerPage::OnCompendium},
                 {"ForfeitButton", "Menus/Hamburger_Forfeit", &HUD_HamburgerPage::OnForfeit},
                 {"RulesButton", "Menus/Hamburger_Rules", &HUD_HamburgerPage::OnRulesClick},
                 {"QuitButton", "Menus/Hamburger_Quit", &HUD_HamburgerPage::OnQuit}};
    float y = 16.f;
    for (const auto& item : items) {
        engine::Button* button =
            Button(window->GetTransform(), item.Name, HudGame::Localized(item.Key), 16.f, y, 170.f, 40.f, 15);
        // Copied out of the table so that the click callback holds its own member pointer; the
        // table is local and ends with Build.
        auto handler = item.Handler;
        button->OnClick().Subscribe([page, button, handler] { (page->*handler)(button); });
        page->Buttons.push_back(button);
        // Buttons are 40 high with gaps of 8. The seventh starts at 16 + 6 * 48 = 304 and ends at
        // 344, which leaves 16 below it in the 360 high window.
        y += 48.f;
    }
    // Makes a hidden sub-window 6 to the left of the menu (-186 + 180 = -6). The text ends at 318
    // wherever it starts: a top of 8 gives it a height of 310, a top of 36 gives 282.
    auto subWindow = [&](const std::string& name, const std::string& key, float top) {
        engine::Image* sub =
            Panel(window->GetTransform(), name, HudLook::SurfaceLight(), -186.f, 16.f, 180.f, 330.f, 8.f);
        Label(sub->GetTransform(), "Text", HudGame::Localized(key), 13, 10.f, top, 160.f, 318.f - top,
              engine::TextAnchor::UpperLeft);
        engine::CanvasGroup* group = GroupOf(sub->GetGameObject());
        sub->GetGameObject()->SetActive(false);
        return group;
    };
    page->SettingsSubWindow = subWindow("SettingsSubWindow", "Menus/Hamburger_SettingsText", 8.f);
    // The text starts at 36 to clear the close button, which ends at 4 + 28 = 32.
    page->RulesSubWindow = subWindow("RulesSubWindow", "Menus/Hamburger_RulesText", 36.f);
    // The rules close on their own button too, which leaves the Rules button unselected.
    engine::Button* closeRules =
        Button(page->RulesSubWindow->GetTransform(), "CloseButton", "\u2715", 148.f, 4.f, 28.f, 28.f, 14);
    closeRules->OnClick().Subscribe([page] { page->OnRulesExit(); });
    // Under the rules, while the first tutorial is still to be done.
    HUDTutorialReminder::Attach(page->RulesSubWindow->GetGameObject(), "Tutorial_GameStructure",
                                page->RulesSubWindow->GetTransform(), "Tutorial/reminder_game_structure", 10.f, 196.f,
                                160.f, 124.f);
    return page;
}

void HUD_HamburgerPage::ToggleHamburgerMenu()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::HamburgerMenu)) return;
    // An open menu is closed through the page's own back handling, not popped from the stack here.
    // If the page is not loaded, the call does nothing.
    if (pages->IsPageInStack(EPage::HamburgerMenu)) {
        if (auto* page = pages->GetPage<HUD_HamburgerPage>(EPage::HamburgerMenu)) page->OnBackButtonClick();
        return;
    }
    pages->Push(EPage::HamburgerMenu, true, nullptr);
}

void HUD_HamburgerPage::Show(bool show)
{
    PageBase::Show(show);
    Window->alpha = show ? 1.f : 0.f;
    Window->interactable = show;
    Window->blocksRaycasts = show;
    if (show) {
        // A token of 0 means no subscription. The test keeps a repeated Show(true) from
        // subscribing twice, which would run the close handler twice for one click.
        if (!m_OverlayToken)
            m_OverlayToken = HUDPage::BlackOverlayClicked().Subscribe([this] { OnCloseButtonClick(); });
        // Despite its name this makes the buttons usable again, so it must come before the
        // end-of-game step, whose two disabled buttons it would otherwise restore.
        DisableAllButtons();
        if (HudGame::Phase() == EPhase::EndGame) {
            DisableButton(EHamburgerButton::Settings);
            DisableButton(EHamburgerButton::Forfeit);
        }
    } else {
        if (m_OverlayToken) HUDPage::BlackOverlayClicked().Unsubscribe(m_OverlayToken);
        m_OverlayToken = 0;
        // Unmarks the chosen button and closes both sub-windows, so the menu opens next time with
        // nothing selected.
        SelectButton(nullptr);
    }
}

// The previous button gets its normal colour back and can be clicked again before the new one is
// marked. The marked button is not interactable, so it cannot be chosen twice in a row. Null only
// clears the selection.
void HUD_HamburgerPage::SelectButton(engine::Button* button)
{
    CloseSubWindow(SettingsSubWindow);
    CloseSubWindow(RulesSubWindow);
    if (m_CurrentButton) {
        if (engine::Text* label = HudWidgets::ButtonLabel(m_CurrentButton)) label->color = UnselectedColor;
        m_CurrentButton->SetInteractable(true);
    }
    m_CurrentButton = nullptr;
    if (!button) return;
    if (engine::Text* label = HudWidgets::ButtonLabel(button)) label->color = SelectedColor;
    button->SetInteractable(false);
    m_CurrentButton = button;
}

void HUD_HamburgerPage::OpenSubWindow(engine::CanvasGroup* window)
{
    if (!window) return;
    window->GetGameObject()->SetActive(true);
    window->alpha = 1.f;
}

void HUD_HamburgerPage::CloseSubWindow(engine::CanvasGroup* window)
{
    if (!window) return;
    window->alpha = 0.f;
    window->GetGameObject()->SetActive(false);
}

// Returns every button to its normal state: unselected label colour, image shown, interactable. It
// undoes DisableButton for both image cases, the button's own plate and an image below it. During
// a tutorial the Forfeit button is then hidden altogether.
void HUD_HamburgerPage::DisableAllButtons()
{
    QV_Game* game = HudGame::Current();
    for (engine::Button* button : Buttons) {
        if (engine::Text* label = HudWidgets::ButtonLabel(button)) label->color = UnselectedColor;
        if (auto* image = button->GetGameObject()->GetComponentInChildren<engine::Image>(true)) {
            if (image->GetGameObject() == button->GetGameObject()) image->SetEnabled(true);
            else image->GetGameObject()->SetActive(true);
        }
        button->SetInteractable(true);
    }
    if (game && game->ActionContext().IsTutorialActive())
        Buttons[static_cast<std::size_t>(EHamburgerButton::Forfeit)]->GetGameObject()->SetActive(false);
}

// Accepts 0 to 6, the seven buttons that Build creates. Log, which is 7, has no button here, so it
// is reported as an error and gives -1.
int HUD_HamburgerPage::GetButtonIndex(EHamburgerButton button)
{
    const int value = static_cast<int>(button);
    if (value >= 0 && value <= 6) return value;
    Orvo::Log::Error("Trying to access a non-existing button");
    return -1;
}

void HUD_HamburgerPage::DisableButton(EHamburgerButton value)
{
    const int index = GetButtonIndex(value);
    // Covers both the -1 of a rejected value and a button list that has not been filled yet.
    if (index < 0 || index >= static_cast<int>(Buttons.size())) return;
    engine::Button* button = Buttons[static_cast<std::size_t>(index)];
    if (engine::Text* label = HudWidgets::ButtonLabel(button)) label->color = OffColor;
    // The button's first image goes with it: its own plate (only the dimmed label is left) or an image below it.
    if (auto* image = button->GetGameObject()->GetComponentInChildren<engine::Image>(true)) {
        if (image->GetGameObject() == button->GetGameObject()) image->SetEnabled(false);
        else image->GetGameObject()->SetActive(false);
    }
    button->SetInteractable(false);
}

void HUD_HamburgerPage::OnSettings(engine::Button* button)
{
    SelectButton(button);
    OpenSubWindow(SettingsSubWindow);
    if (PlaySound) PlaySound("SFX_MENU_CONFIRM");
}

void HUD_HamburgerPage::OnRulesClick(engine::Button* button)
{
    SelectButton(button);
    OpenSubWindow(RulesSubWindow);
    if (PlaySound) PlaySound("SFX_MENU_CONFIRM");
}

void HUD_HamburgerPage::OnMainMenu(engine::Button* button)
{
    SelectButton(button);
    if (PlaySound) PlaySound("SFX_POPUP_OPEN");
    std::string key = "Popup/LeaveGameConfirm";
    QV_Game* game = HudGame::Current();
    GameActionEventPlayer* player = game ? game->GetGameActionEventPlayer() : nullptr;
    // The last handled action is looked up only when there is a player, an action with an ID and
    // game data; otherwise the plain question stays.
    if (player && player->LastHandledAction() && player->LastHandledAction()->GameActionID && game->GetGameData()) {
        const auto& last = player->LastHandledAction();
        PlayerAction* action =
            PlayerAction::GetPlayerActionByPathID(*last->GameActionID, last->PlayerLocalID, game->GetGameData());
        // If the last action was drawing and selecting cards, the question uses its own text. The
        // cast of a null or different action gives null and leaves the key as it was.
        if (dynamic_cast<DrawAndSelectCardsPlayerAction*>(action)) key = "Popup/LeaveGameConfirmDuringAction";
    }
    GenericPopupInfo info;
    // Yes leaves without forfeiting. No removes the mark, which also makes the button clickable
    // again.
    info.YesButtonCallback = [this] { QuitGame(false); };
    info.NoButtonCallback = [this] { SelectButton(nullptr); };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", key, info);
}

void HUD_HamburgerPage::OnViewOtherGames(engine::Button* button)
{
    SelectButton(button);
    if (UIManager* pages = UIManager::Instance()) {
        // The menu is popped before the next page is pushed, so it does not stay in the stack
        // beneath it. If that page is not loaded, the menu still closes.
        pages->Pop(EPage::HamburgerMenu);
        if (pages->IsLoaded(EPage::ResumeGamesPage)) pages->Push(EPage::ResumeGamesPage, false, nullptr);
    }
    if (PlaySound) PlaySound("SFX_MENU_CONFIRM");
}

// The button is not marked, since the menu closes at once. A sale is ended first, then the card
// pages are popped, and only then is the compendium pushed.
void HUD_HamburgerPage::OnCompendium(engine::Button*)
{
    if (UIManager* pages = UIManager::Instance()) {
        pages->Pop(EPage::HamburgerMenu);
        // A sale under way is cancelled as its own cancel button would.
        if (pages->IsPageInStack(EPage::SellPatentPopupPage))
            if (auto* sale = dynamic_cast<PageBase*>(pages->GetPage(EPage::SellPatentPopupPage)))
                sale->OnBackButtonClick();
        pages->Pop(EPage::ShowOpponentCardPage);
        pages->Pop(EPage::ExpandPlayerCardsPage);
        if (pages->IsLoaded(EPage::Compendium)) pages->Push(EPage::Compendium, false, nullptr);
    }
    if (PlaySound) PlaySound("SFX_MENU_CONFIRM");
}

void HUD_HamburgerPage::OnForfeit(engine::Button* button)
{
    SelectButton(button);
    if (PlaySound) PlaySound("SFX_POPUP_OPEN");
    GenericPopupInfo info;
    info.YesButtonCallback = [this] { QuitGame(true); };
    info.NoButtonCallback = [this] { SelectButton(nullptr); };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", "Popup/ForfeitGameConfirm", info);
}

void HUD_HamburgerPage::OnQuit(engine::Button* button)
{
    SelectButton(button);
    if (PlaySound) PlaySound("SFX_POPUP_OPEN");
    GenericPopupInfo info;
    // Closes the application itself with exit code 0; it does not go through QuitGame, as leaving
    // or forfeiting a game does.
    info.YesButtonCallback = [] { engine::Application::Quit(0); };
    info.NoButtonCallback = [this] { SelectButton(nullptr); };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", "Popup/QuitAppConfirm", info);
}

void HUD_HamburgerPage::OnRulesExit()
{
    SelectButton(nullptr);
    CloseSubWindow(RulesSubWindow);
}

void HUD_HamburgerPage::OnDestroy()
{
    // The callback holds this page's pointer, so a page destroyed while still open must
    // unsubscribe here; otherwise a later overlay click would call into a destroyed page.
    if (m_OverlayToken) HUDPage::BlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    PageBase::OnDestroy();
}

void HUD_HamburgerPage::QuitGame(bool forfeit)
{
    // Without a current game the confirmed answer has no effect. The page enum is passed as a
    // plain int.
    if (QV_Game* game = HudGame::Current()) game->QuitGame(forfeit, static_cast<int>(EPage::BackgroundPage), nullptr);
}

}  // namespace UI
