// Hex-grid picking on a 61-cell board, both orientations.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/HexGrid.h"

using namespace engine;

namespace {

// Checks that a point maps to the right hexagonal cell and that cell distances agree with the
// geometry. For each orientation, the picking test turns cells into points and back, probing just
// inside and just outside every border.
class HexPicking : public ::testing::TestWithParam<HexGrid::Orientation> {};

TEST_P(HexPicking, EveryPointOfEveryCellPicksThatCell)
{
    HexGrid grid;
    grid.orientation = GetParam();
    grid.size = 30.f;
    grid.origin = {640.f, 360.f};
    // A radius of 4 gives 1 + 3 * 4 * 5 = 61 cells; the set below shows that none is repeated.
    std::vector<HexCell> cells = HexGrid::Hexagon(4);
    ASSERT_EQ(cells.size(), 61u);
    EXPECT_EQ(std::set<HexCell>(cells.begin(), cells.end()).size(), 61u);
    for (HexCell c : cells) {
        Vector2 centre = grid.CellToPoint(c);
        EXPECT_EQ(grid.PointToCell(centre), c);
        // Points most of the way to each corner and to each edge's middle stay in the cell.
        std::array<Vector2, 6> corners = grid.CellPolygon(c);
        for (int i = 0; i < 6; ++i) {
            Vector2 corner = corners[i], next = corners[(i + 1) % 6];
            Vector2 edge{(corner.x + next.x) * 0.5f, (corner.y + next.y) * 0.5f};
            for (Vector2 p : {corner, edge}) {
                // Stops at 95% of the way out, because a point exactly on a border belongs equally
                // to two or three cells and rounding would decide.
                Vector2 inside{centre.x + (p.x - centre.x) * 0.95f, centre.y + (p.y - centre.y) * 0.95f};
                EXPECT_EQ(grid.PointToCell(inside), c) << c.q << "," << c.r << " corner " << i;
            }
            // Just past an edge's middle lies the neighbour across it.
            Vector2 outside{centre.x + (edge.x - centre.x) * 1.05f, centre.y + (edge.y - centre.y) * 1.05f};
            EXPECT_EQ(HexGrid::Distance(grid.PointToCell(outside), c), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, HexPicking,
                         ::testing::Values(HexGrid::Orientation::PointyTop, HexGrid::Orientation::FlatTop));

TEST(HexGrid, NeighboursAreOneStepAndCornersAreTheSize)
{
    HexGrid grid;
    for (HexCell n : HexGrid::Neighbours({2, -1})) EXPECT_EQ(HexGrid::Distance(n, {2, -1}), 1);
    // The implied third coordinate is -2, and the distance is the largest of 3, 1 and 2.
    EXPECT_EQ(HexGrid::Distance({0, 0}, {3, -1}), 3);
    // Measured from (0, 0), so this also relies on the default origin placing cell (0, 0) there.
    for (Vector2 corner : grid.CellPolygon({0, 0})) EXPECT_NEAR(std::hypot(corner.x, corner.y), grid.size, 1e-3f);
}

}  // namespace
