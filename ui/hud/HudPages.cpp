#include "ui/hud/HudPages.h"

namespace UI {

// Each page of this library adds its PageRegistry entry and its bridge view here.
void RegisterHudPages() {}

}  // namespace UI
