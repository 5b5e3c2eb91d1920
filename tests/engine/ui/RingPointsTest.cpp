// Rounded-rectangle rings and hex corners come from kept tables: the points must be the ones cos and sin give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/HexGrid.h"

using namespace engine;

namespace {

// Both tests recompute the expected points with cos and sin and compare them with
// DrawList::RoundedRectRing and HexGrid::CellPolygon by exact equality, with no tolerance. Because
// of that, the order of the float operations in these formulas is part of the check: a regrouped
// but mathematically equal expression may differ in its last bit and fail.
constexpr float kPi = 3.14159265358979f;

std::vector<Vector2> RingByTrig(const Rect& rc, float radius)
{
    radius = std::max(0.f, std::min(radius, std::min(rc.width, rc.height) * 0.5f));
    // One step for each 1.5 units of radius, held to 3..12: a radius of 2 gives 1 and is raised to
    // 3, while 40 gives 26 and is cut to 12.
    int seg = std::clamp(static_cast<int>(radius / 1.5f), 3, 12);
    // Each row holds an arc's centre and its start angle. With y growing downwards, -pi/2 points
    // up, so the ring starts at the top right and runs clockwise on screen.
    const float corners[4][3] = {{rc.xMax() - radius, rc.y + radius, -kPi / 2.f},
                                 {rc.xMax() - radius, rc.yMax() - radius, 0.f},
                                 {rc.x + radius, rc.yMax() - radius, kPi / 2.f},
                                 {rc.x + radius, rc.y + radius, kPi}};
    std::vector<Vector2> ring;
    for (const auto& k : corners)
        for (int i = 0; i <= seg; ++i) {
            // Both ends of each arc are included, so a ring has 4 * (seg + 1) points, 16 at the
            // fewest.
            float a = k[2] + (kPi / 2.f) * i / seg;
            ring.push_back({k[0] + radius * std::cos(a), k[1] + radius * std::sin(a)});
        }
    return ring;
}

TEST(RingPoints, RoundedRectRingIsBitForBitTheTrigRing)
{
    // Every step count (3..12), both clamps, a radius cut by a thin rectangle, and a rectangle off the pixel grid.
    const Rect rects[] = {{0.f, 0.f, 200.f, 120.f}, {13.37f, -7.25f, 91.5f, 40.125f}, {5.f, 5.f, 300.f, 9.f}};
    std::vector<float> radii = {0.75f, 2.f, 40.f, 100.f};
    // The extra 0.3 keeps the quotient about 0.2 above a whole number, so rounding cannot drop a
    // step: 4.8 / 1.5 = 3.2 gives 3.
    for (int seg = 3; seg <= 12; ++seg) radii.push_back(1.5f * seg + 0.3f);
    for (const Rect& rc : rects)
        for (float radius : radii) {
            float kept = std::min(radius, std::min(rc.width, rc.height) * 0.5f);
            if (kept <= 0.5f) continue;
            std::vector<Vector2> got = DrawList::RoundedRectRing(rc, radius), want = RingByTrig(rc, radius);
            ASSERT_EQ(got.size(), want.size()) << "radius " << radius;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].x, want[i].x) << "radius " << radius << " point " << i;
                EXPECT_EQ(got[i].y, want[i].y) << "radius " << radius << " point " << i;
            }
        }
    // A radius too small to round still gives the four corners.
    EXPECT_EQ(DrawList::RoundedRectRing({0.f, 0.f, 10.f, 10.f}, 0.4f).size(), 4u);
}

TEST(RingPoints, HexCornersAreBitForBitTheTrigCorners)
{
    for (HexGrid::Orientation o : {HexGrid::Orientation::PointyTop, HexGrid::Orientation::FlatTop}) {
        HexGrid grid;
        grid.orientation = o;
        grid.size = 23.7f;
        grid.origin = {411.3f, 97.9f};
        for (HexCell c : HexGrid::Hexagon(2, {1, -1})) {
            Vector2 centre = grid.CellToPoint(c);
            // The first corner lies at 30 degrees for pointy tops and at 0 for flat ones; the rest
            // follow every 60.
            float start = o == HexGrid::Orientation::PointyTop ? kPi / 6.f : 0.f;
            std::array<Vector2, 6> got = grid.CellPolygon(c);
            for (int i = 0; i < 6; ++i) {
                float a = start + kPi / 3.f * i;
                EXPECT_EQ(got[i].x, centre.x + grid.size * std::cos(a));
                EXPECT_EQ(got[i].y, centre.y + grid.size * std::sin(a));
            }
        }
    }
}

}  // namespace
