/*
 * While enabled, listens for placed tiles and points the tooltip trigger of the tile's cell at the
 * shared bonus panel. OnEnable and OnDisable pair the subscription through a token and a weak
 * handle to the events. The board and the panel are set from outside; until both are there, a
 * placed tile changes nothing.
 */
#include "ui/board/TilesPanelBonusToolTip.h"

#include "actions/ActionEvents.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GridSlotTileData.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "ui/common/kit/TooltipTrigger.h"

namespace UI {

void TilesPanelBonusToolTip::OnEnable()
{
    // A non-zero token means already subscribed, so a repeated enable adds no second handler. If
    // no game is there yet the token stays 0, and a later enable tries again.
    if (m_TilePlacedToken) return;
    QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
    if (!game) return;
    const std::shared_ptr<ActionEvents>& events = game->ActionContext().EventsHandle();
    if (!events) return;
    m_Events = events;
    m_TilePlacedToken = events->OnSlotTilePlaced.Subscribe(
        [this](QV_GridSlotTileData* slot, QV_GridSlotTileData* oldSlot) { SetSpecialToolTip(slot, oldSlot); });
}

void TilesPanelBonusToolTip::OnDisable()
{
    // The handler captures this, so it must be removed while the events still live. If they have
    // gone, the lock gives null and only the fields are reset.
    if (const std::shared_ptr<ActionEvents> events = m_Events.lock(); events && m_TilePlacedToken)
        events->OnSlotTilePlaced.Unsubscribe(m_TilePlacedToken);
    m_Events.reset();
    m_TilePlacedToken = 0;
}

void TilesPanelBonusToolTip::SetSpecialToolTip(QV_GridSlotTileData* slot, QV_GridSlotTileData*)
{
    // The event also comes from the copies of the data that the AI plays ahead on: only the live board counts.
    QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
    const QV_GameBoardData* board = game && game->GetGameData() ? game->GetGameData()->BoardData.get() : nullptr;
    // The slot is compared by address, not by ID: a slot in a copied board can carry the same ID
    // but is another object.
    if (!slot || !board || board->GetGridElementByID(slot->TileID()) != slot || !m_Board ||
        !PanelBonusTileToolTipMobile)
        return;
    const QV_GridTileData* placed = slot->PlacedTile();
    HexagonalBoardTile* tile = m_Board->GetTileByID(slot->TileID());
    auto* trigger = tile ? tile->GetGameObject()->GetComponent<TooltipTrigger>() : nullptr;
    if (!placed || !trigger) return;
    // The panel is filled before the trigger is touched, so when SetText returns false the cell
    // keeps the tooltip it had.
    if (!PanelBonusTileToolTipMobile->SetText(placed->TileType, slot)) return;
    trigger->InitSpecialTooltip(PanelBonusTileToolTipMobile->GetGameObject(), placed->TileType);
    trigger->TooltipPanel = PanelBonusTileToolTipMobile->GetGameObject();
}

}  // namespace UI
