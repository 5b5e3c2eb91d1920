// The board's shared bonus panel, and its second use: once a special tile (a capital, a preserve...) stands on a
// cell, the cell's tooltip becomes that panel, telling the tile's name, its place and the flavour of its card.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class QV_GridSlotTileData;
struct ActionEvents;

namespace UI {

class HexagonalBoard;
class PanelBonusTileToolTip;

class TilesPanelBonusToolTip : public engine::MonoBehaviour {
public:
    PanelBonusTileToolTip* PanelBonusTileToolTipMobile = nullptr;
    PanelBonusTileToolTip* PanelBonusTileToolTipPC = nullptr;
    HexagonalBoard* m_Board = nullptr;

    // A tile was put on a slot of the running game (the old slot is the copy from before).
    void SetSpecialToolTip(QV_GridSlotTileData* slot, QV_GridSlotTileData* oldSlot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The running game's events the panel listens to, held weakly: the game may go first.
    std::weak_ptr<ActionEvents> m_Events;
    engine::EventToken m_TilePlacedToken = 0;
};

}  // namespace UI
