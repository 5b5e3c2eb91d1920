// Implemented by the component of a board tile's view, so that a touch on it names the tile.
#pragma once

namespace Fennick::InputModule {

class ITouchedBoardTile {
public:
    virtual ~ITouchedBoardTile() = default;
    virtual int BoardTileID() const = 0;
};

}  // namespace Fennick::InputModule
