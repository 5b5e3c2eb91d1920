// Hands every touch-up of the input manager to tile placement: over the interface, started over it,
// dragged, and the board tile under the pointer (the first touched object, or one of its parents, that
// carries an ITouchedBoardTile).
#pragma once

#include "actions/TilePlacementServices.h"
#include "app/InputManager.h"

namespace Fennick::InputModule {

class BoardTouchRelay {
public:
    static TileTouchData ToTileTouch(const InputData& data);
    // Subscribes to the manager's touch-up listeners; the game's end clears the placement side only.
    static void Install(InputManager& manager);
};

}  // namespace Fennick::InputModule
