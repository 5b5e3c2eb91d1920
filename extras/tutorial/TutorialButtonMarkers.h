// Which buttons of the game's pages carry which tutorial kind: the marks are put on a page's buttons when the page
// is pushed, found by the button's object name (and, for the seats' tabs, the tab that holds it).
#pragma once

#include <string>
#include <vector>

#include "extras/tutorial/QV_Tutorial.h"
#include "ui/common/EPage.h"

namespace Fennick::TutorialModule {

struct TutorialButtonMark {
    EPage Page{};
    // The button's object name, and the name of its parent when the name alone is not enough.
    std::string Name;
    std::string Parent;
    ETutorialButtonType ButtonType = ETutorialButtonType::None;
    bool AlwaysKeep = false;
};

class TutorialButtonMarkers {
public:
    static const std::vector<TutorialButtonMark>& Marks();
    // Marks the buttons of the page that the table names; a button is marked once. Buttons inside a seat's tab
    // ("Tab_Player_<id>") take that seat as their player.
    static int MarkPage(EPage page);
};

}  // namespace Fennick::TutorialModule
