// Hex-grid geometry for boards: axial cells (q, r), their centres and corner polygons, and picking (a point
// to the cell holding it) for flat-top and pointy-top grids.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct HexCell {
    int q = 0, r = 0;
    // The third cube coordinate: q + r + s == 0.
    int s() const { return -q - r; }
    bool operator==(const HexCell&) const = default;
    bool operator<(const HexCell& o) const { return q != o.q ? q < o.q : r < o.r; }
};

class HexGrid {
public:
    enum class Orientation { PointyTop = 0, FlatTop = 1 };
    Orientation orientation = Orientation::PointyTop;
    float size = 32.f;  // centre to corner
    Vector2 origin;     // centre of cell (0, 0)

    Vector2 CellToPoint(HexCell cell) const;
    // The cell whose hexagon holds the point (nearest centre); points on an edge go to one side.
    HexCell PointToCell(Vector2 point) const;
    // The six corners, in order around the cell.
    std::array<Vector2, 6> CellPolygon(HexCell cell) const;
    // Every cell within radius steps of centre (1 + 3·radius·(radius + 1) cells), ring by ring.
    static std::vector<HexCell> Hexagon(int radius, HexCell centre = {});
    static int Distance(HexCell a, HexCell b);
    static std::array<HexCell, 6> Neighbours(HexCell cell);
};

}  // namespace engine
