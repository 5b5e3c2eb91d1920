// The in-game menu: settings, main menu, other games, compendium, forfeit, rules and quit. Leaving, forfeiting
// and quitting are confirmed first; the chosen button stays marked until another is chosen or a question is
// declined; a click on the black overlay closes the menu.
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/common/PageBase.h"

namespace UI {

enum class EHamburgerButton : int {
    Settings = 0,
    MainMenu = 1,
    ViewOtherGames = 2,
    Compendium = 3,
    Forfeit = 4,
    Rules = 5,
    Quit = 6,
    Log = 7
};

class HUD_HamburgerPage : public PageBase {
public:
    engine::CanvasGroup* Window = nullptr;
    engine::CanvasGroup* SettingsSubWindow = nullptr;
    engine::CanvasGroup* RulesSubWindow = nullptr;
    std::vector<engine::Button*> Buttons;
    engine::Color SelectedColor, UnselectedColor, OffColor;
    engine::Button* m_CurrentButton = nullptr;
    static inline std::function<void(const std::string&)> PlaySound;

    static HUD_HamburgerPage* Build(engine::Transform* parent);
    static void ToggleHamburgerMenu();
    void Show(bool show) override;
    void SelectButton(engine::Button* button);
    void OpenSubWindow(engine::CanvasGroup* window);
    void CloseSubWindow(engine::CanvasGroup* window);
    void DisableAllButtons();
    void DisableButton(EHamburgerButton button);
    static int GetButtonIndex(EHamburgerButton button);
    void OnSettings(engine::Button* button);
    void OnMainMenu(engine::Button* button);
    void OnViewOtherGames(engine::Button* button);
    void OnCompendium(engine::Button* button);
    void OnForfeit(engine::Button* button);
    void OnRulesClick(engine::Button* button);
    void OnQuit(engine::Button* button);
    void OnRulesExit();
    void QuitGame(bool forfeit);

protected:
    void OnDestroy() override;

private:
    engine::EventToken m_OverlayToken = 0;
};

}  // namespace UI
