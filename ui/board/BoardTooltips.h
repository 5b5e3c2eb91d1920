// The board's tooltips: hovering (or holding) a cell shows, beside it, what the cell is (its location, kind,
// placement bonuses or the tile on it and its owner); during a placement a cell whose preview the placement
// filled shows what placing there would give each player instead. The panels draw above the interface.
#pragma once

#include <vector>

#include "engine/ui/UiTypes.h"
#include "model/QV_GridSlotTileData.h"
#include "ui/common/kit/ITooltipHost.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace UI {

class HexagonalBoard;
class HexagonalBoardTile;
class PanelBonusTileToolTip;
class TooltipPanelView;

class BoardTooltips {
public:
    // The panels and the hover indicator, in their own canvas above the pages.
    void Build(HexagonalBoard& board);
    void Destroy();
    // Gives a cell its tooltip trigger and what it says.
    void Attach(HexagonalBoardTile& tile);
    // Rewrites what a cell says after its look changed.
    static void Describe(HexagonalBoardTile& tile);
    // Whether the cell's next tooltip is the placement preview.
    static void SetPreview(HexagonalBoardTile& tile, bool preview);
    // The ring shown on the cell whose tooltip is about to open (screen pixels), or hidden.
    void ShowIndicator(bool show, engine::Vector2 at);

    // Where a cell's placement panel goes (its top-left corner, screen pixels): beside the cell on the first side,
    // in the order right, left, below, above (each centred on the cell, or along one of its edges, and slid onto
    // the screen), that covers none of the lit cells, else where it covers the fewest; never over the cell itself
    // when a place beside it exists.
    static engine::Vector2 PlaceClearOfLitCells(const engine::Rect& cell, engine::Vector2 size,
                                                const engine::Rect& screen, const std::vector<engine::Rect>& lit,
                                                float gap = 8.f);
    // How many of the lit cells a panel at rect covers (a cell counts by the rectangle inside its hexagon).
    static int LitCellsUnder(const engine::Rect& rect, const std::vector<engine::Rect>& lit);

    PanelBonusTileToolTip* BonusPanel() const { return m_BonusPanel; }
    TooltipPanelView* InfoPanel() const { return m_InfoPanel; }

private:
    engine::GameObject* m_Canvas = nullptr;
    PanelBonusTileToolTip* m_BonusPanel = nullptr;
    TooltipPanelView* m_InfoPanel = nullptr;
    engine::Image* m_Indicator = nullptr;
};

}  // namespace UI
