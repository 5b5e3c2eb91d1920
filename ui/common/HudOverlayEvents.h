// The in-game page's black overlay, as the pages over it see it: a click on it is raised here, so pop-ups of
// any interface library can close on it. And the controls that other interface libraries add to the in-game page's
// top bar as the page is made (the online chat's button).
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {
class RectTransform;
}

namespace UI {

engine::Event<>& HudBlackOverlayClicked();
std::function<void(engine::RectTransform* topBar)>& HudTopBarControls();

}  // namespace UI
