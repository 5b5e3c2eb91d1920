// Where a cell's placement panel goes among the lit cells: beside its cell on a side that covers none of them,
// else where it covers the fewest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/board/BoardTooltips.h"

namespace {
using UI::BoardTooltips;

constexpr float W = 66.f, H = 76.f, Pitch = 57.f;
const engine::Rect Screen{0.f, 0.f, 1280.f, 720.f};
const engine::Vector2 Panel{300.f, 78.f};

// The cell of a pointy-top grid at (column, row), odd rows shifted by half a cell, centred around (640, 360).
engine::Rect Cell(int column, int row)
{
    const float x = 640.f + column * W + (row % 2 != 0 ? W / 2.f : 0.f);
    const float y = 360.f + row * Pitch;
    return {x - W / 2.f, y - H / 2.f, W, H};
}

std::vector<engine::Rect> Row(int row, int from, int to)
{
    std::vector<engine::Rect> cells;
    for (int c = from; c <= to; ++c)
        if (!(row == 0 && c == 0)) cells.push_back(Cell(c, row));
    return cells;
}

TEST(BoardTooltipPlacement, ThePanelTakesTheFirstSideClearOfTheLitCellsElseTheFewest)
{
    struct Case {
        std::string what;
        std::vector<std::vector<engine::Rect>> lit;
        int covered;       // lit cells the panel covers
        const char* side;  // where it stands against its cell
        engine::Rect cell = Cell(0, 0);
    };
    const std::vector<Case> cases = {
        {"nothing lit: to the right", {}, 0, "right"},
        // Lit on both sides in its own row and the rows next to it: nothing beside or just above or below is
        // clear, but a panel reaching past those rows is.
        {"lit on both sides, rows above and below free", {Row(0, -6, 6)}, 0, "below"},
        {"lit on both sides and below, free above", {Row(0, -6, 6), Row(1, -6, 6), Row(2, -6, 6)}, 0, "above"},
        // Lit all round, the rows on the right reaching furthest: the fewest lie below, the panel's right edge on
        // the cell's.
        {"lit all round: the fewest",
         {Row(-2, -3, 6), Row(-1, -3, 6), Row(0, -3, 6), Row(1, -3, 6), Row(2, -3, 6)},
         -1,
         "below"},
        {"at the screen's right edge, lit to the left: above or below, never over its cell",
         {{{1134.f, 300.f, W, H},
           {1068.f, 300.f, W, H},
           {1002.f, 300.f, W, H},
           {936.f, 300.f, W, H},
           {870.f, 300.f, W, H}}},
         0,
         "below",
         {1200.f, 300.f, W, H}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::Rect> lit;
        for (const auto& group : c.lit) lit.insert(lit.end(), group.begin(), group.end());
        const engine::Vector2 at = BoardTooltips::PlaceClearOfLitCells(c.cell, Panel, Screen, lit);
        const engine::Rect rect{at.x, at.y, Panel.x, Panel.y};
        EXPECT_FALSE(rect.Overlaps(c.cell)) << "over its own cell";
        EXPECT_GE(rect.x, Screen.x);
        EXPECT_LE(rect.xMax(), Screen.xMax());
        EXPECT_GE(rect.y, Screen.y);
        EXPECT_LE(rect.yMax(), Screen.yMax());
        const int under = BoardTooltips::LitCellsUnder(rect, lit);
        if (c.covered >= 0) {
            EXPECT_EQ(under, c.covered);
        } else {
            // The fewest of every side: the usual place to the right covers more.
            const engine::Vector2 right{c.cell.xMax() + 8.f, c.cell.center().y - Panel.y / 2.f};
            EXPECT_LT(under, BoardTooltips::LitCellsUnder({right.x, right.y, Panel.x, Panel.y}, lit));
        }
        const std::string side = rect.x >= c.cell.xMax()   ? "right"
                                 : rect.xMax() <= c.cell.x ? "left"
                                 : rect.y >= c.cell.yMax() ? "below"
                                                           : "above";
        EXPECT_EQ(side, c.side);
    }
}

}  // namespace
