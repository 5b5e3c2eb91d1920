// The keys' way onto the board: while the board lights the cells a placement may choose and no page stands over
// the HUD, the arrow keys move a cursor between the lit cells (the nearest one on screen in the arrow's
// direction), the cursor's cell shows its ring and, after the usual delay, its tooltip of what placing there
// gives, and Enter chooses it as a click on it would. The arrows and Enter belong to the cursor meanwhile.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/core/Math.h"

namespace UI {

class HexagonalBoard;
class HexagonalBoardTile;

class BoardKeyCursor : public engine::MonoBehaviour {
public:
    // The cell under the cursor, or -1.
    int CursorTileID() const { return m_TileID; }
    // Whether the cursor holds the keys now.
    bool IsActive() const;

    // The lit cell from which the arrow in direction (screen units, y down) leads: the nearest lit cell whose
    // offset lies within 60 degrees of the direction, or from is none yet: the lit cell nearest the centre.
    static HexagonalBoardTile* Next(const HexagonalBoard& board, const HexagonalBoardTile* from,
                                    engine::Vector2 direction);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveTo(HexagonalBoardTile* tile);
    void Leave();

    int m_TileID = -1;
    engine::WeakRef<HexagonalBoardTile> m_Tile;
};

}  // namespace UI
