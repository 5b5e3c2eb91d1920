// The in-game page's black overlay, as the pages over it see it: a click on it is raised here, so pop-ups of
// any interface library can close on it.
#pragma once

#include "engine/core/Event.h"

namespace UI {

engine::Event<>& HudBlackOverlayClicked();

}  // namespace UI
