// The board's tooltips: hovering (or holding) a cell shows, beside it, what the cell is (its location, kind,
// placement bonuses or the tile on it and its owner); during a placement a cell whose preview the placement
// filled shows what placing there would give each player instead. The panels draw above the interface.
#pragma once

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

    PanelBonusTileToolTip* BonusPanel() const { return m_BonusPanel; }
    TooltipPanelView* InfoPanel() const { return m_InfoPanel; }

private:
    engine::GameObject* m_Canvas = nullptr;
    PanelBonusTileToolTip* m_BonusPanel = nullptr;
    TooltipPanelView* m_InfoPanel = nullptr;
    engine::Image* m_Indicator = nullptr;
};

}  // namespace UI
