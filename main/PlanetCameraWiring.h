// The planet camera of the running game's board, served to the HUD and the game flow through the presenter bridge.
#pragma once

namespace AppStartup {

void WirePlanetCamera();

}  // namespace AppStartup
