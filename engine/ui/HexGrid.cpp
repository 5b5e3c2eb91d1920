/*
 * Converts between axial hex cells and points on a plane, and lists cells by their distance in
 * steps. CellToPoint and PointToCell are inverses over the same origin, size and orientation, so a
 * change to the basis in one needs the matching change in the other. CellPolygon hangs its corners
 * on CellToPoint, while Hexagon, Distance and Neighbours work on cell coordinates alone.
 */
#include "engine/ui/HexGrid.h"

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {
constexpr float kSqrt3 = 1.7320508075688772f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

Vector2 HexGrid::CellToPoint(HexCell c) const
{
    float q = static_cast<float>(c.q), r = static_cast<float>(c.r);
    if (orientation == Orientation::PointyTop)
        return {origin.x + size * kSqrt3 * (q + r * 0.5f), origin.y + size * 1.5f * r};
    return {origin.x + size * 1.5f * q, origin.y + size * kSqrt3 * (r + q * 0.5f)};
}

HexCell HexGrid::PointToCell(Vector2 p) const
{
    float x = (p.x - origin.x) / size, y = (p.y - origin.y) / size;
    float q, r;
    if (orientation == Orientation::PointyTop) {
        q = kSqrt3 / 3.f * x - y / 3.f;
        r = 2.f / 3.f * y;
    } else {
        q = 2.f / 3.f * x;
        r = -x / 3.f + kSqrt3 / 3.f * y;
    }
    // Cube rounding: round each coordinate, then fix the one that moved most so they sum to zero.
    float s = -q - r;
    float rq = std::round(q), rr = std::round(r), rs = std::round(s);
    float dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
    // For q 0.4, r 0.4, s -0.8 the rounded values 0, 0, -1 sum to -1; r moved more than s, so it
    // becomes 1 and the cell is (0, 1). When s moved most nothing changes, since s is not
    // returned.
    if (dq > dr && dq > ds) rq = -rr - rs;
    else if (dr > ds) rr = -rq - rs;
    return {static_cast<int>(rq), static_cast<int>(rr)};
}

std::array<Vector2, 6> HexGrid::CellPolygon(HexCell c) const
{
    // Unit corners of each orientation, worked out once with the same angles as before.
    static const std::array<std::array<Vector2, 6>, 2> unitCorners = [] {
        std::array<std::array<Vector2, 6>, 2> t;
        for (int o = 0; o < 2; ++o) {
            // Table row 0 holds the pointy-top corners, starting at 30 degrees, and row 1 the
            // flat-top ones; the lookup below must use the same order.
            float start = o == 0 ? kPi / 6.f : 0.f;
            for (int i = 0; i < 6; ++i) {
                float a = start + kPi / 3.f * i;
                t[o][i] = {std::cos(a), std::sin(a)};
            }
        }
        return t;
    }();
    const std::array<Vector2, 6>& unit = unitCorners[orientation == Orientation::PointyTop ? 0 : 1];
    Vector2 centre = CellToPoint(c);
    std::array<Vector2, 6> corners;
    for (int i = 0; i < 6; ++i) corners[i] = {centre.x + size * unit[i].x, centre.y + size * unit[i].y};
    return corners;
}

std::vector<HexCell> HexGrid::Hexagon(int radius, HexCell centre)
{
    std::vector<HexCell> cells;
    for (int ring = 0; ring <= radius; ++ring)
        for (int q = -ring; q <= ring; ++q)
            for (int r = std::max(-ring, -q - ring); r <= std::min(ring, -q + ring); ++r)
                if (Distance({0, 0}, {q, r}) == ring) cells.push_back({centre.q + q, centre.r + r});
    return cells;
}

int HexGrid::Distance(HexCell a, HexCell b)
{
    // A step changes two of the three cube coordinates by one, so the sum counts it twice: (0, 0)
    // to (2, -1) gives (2 + 1 + 1) / 2 = 2.
    return (std::abs(a.q - b.q) + std::abs(a.r - b.r) + std::abs(a.s() - b.s())) / 2;
}

std::array<HexCell, 6> HexGrid::Neighbours(HexCell c)
{
    return {HexCell{c.q + 1, c.r}, {c.q + 1, c.r - 1}, {c.q, c.r - 1},
            {c.q - 1, c.r},        {c.q - 1, c.r + 1}, {c.q, c.r + 1}};
}

}  // namespace engine
