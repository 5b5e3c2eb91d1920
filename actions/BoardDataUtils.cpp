/*
 * Narrows lists of board slots by type, owner, cost, name, bonus or adjacency, and answers a few
 * small questions about players and boards. The filters hand a predicate to Keep and return a new
 * list, so the result of one can be fed to the next to combine conditions. Adjacency filters also
 * need the board, because they judge a slot by the slots around it. No state is kept between
 * calls.
 */
#include "actions/BoardDataUtils.h"

#include <algorithm>
#include <functional>

#include "actions/ActionContext.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/TilePlacementController.h"
#include "model/QV_CardAction.h"
#include "model/QV_PlayerBoardData.h"

namespace {

using Slots = BoardDataUtils::Slots;

// Preserves input order and duplicates and copies only pointers, so the slots stay owned by
// whoever held them before. Null entries are dropped here, which is why the predicates can take a
// reference.
Slots Keep(const Slots& slots, const std::function<bool(const QV_GridSlotTileData&)>& keep)
{
    Slots kept;
    for (QV_GridSlotTileData* slot : slots)
        if (slot && keep(*slot)) kept.push_back(slot);
    return kept;
}

bool Listed(const std::vector<EGridTileType>& types, EGridTileType type)
{
    // An empty type list matches nothing.
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// The adjacency functions below go through this one lookup, so a change to the range here changes
// what adjacent means for them all.
Slots BoardDataUtils::Neighbours(const QV_GridSlotTileData& slot, const QV_GameBoardData& board)
{
    return board.GetTileSlotsInRange(slot.TileID(), 1, false);
}

Slots BoardDataUtils::GetKethraSlots(const Slots& slots)
{
    return Keep(slots, [](const QV_GridSlotTileData& s) { return s.IsOnKethra(); });
}

Slots BoardDataUtils::GetAvailableSlots(const Slots& slots, int player)
{
    return Keep(slots, [player](const QV_GridSlotTileData& s) { return s.IsAvailableForPlayer(player); });
}

Slots BoardDataUtils::GetWaterSlots(const Slots& slots, bool notWater)
{
    return Keep(slots, [notWater](const QV_GridSlotTileData& s) {
        // The comparison works as a switch. With notWater false, a water slot gives true != false
        // and is kept; with notWater true it gives true != true and is dropped, while other slots
        // are kept.
        return s.IsOfType(GridTileTypeHelper::WaterTileTypes()) != notWater;
    });
}

Slots BoardDataUtils::Not(const Slots& self, const Slots& allTiles)
{
    // Returns the entries of allTiles that are absent from self: {A, B, C} without {B} gives {A,
    // C}. Slots are compared by address, so both lists must point at the same slot objects, not at
    // copies.
    return Keep(allTiles, [&self](const QV_GridSlotTileData& s) {
        return std::find(self.begin(), self.end(), &s) == self.end();
    });
}

Slots BoardDataUtils::GetLandSlots(const Slots& slots)
{
    // Membership in the land list is required, which is stricter than GetWaterSlots with notWater:
    // a type in neither list passes that filter but not this one.
    return Keep(slots, [](const QV_GridSlotTileData& s) { return s.IsOfType(GridTileTypeHelper::LandSlotTypes()); });
}

Slots BoardDataUtils::GetAffordableSlots(const Slots& slots, const QV_PlayerBoardData& playerBoard,
                                         PlaceTilePlayerAction* action)
{
    // These placements skip the cost test. The input comes back as it is, including any null
    // entries that Keep would have removed.
    if (action && (action->GridTileType() == EGridTileType::ReservedForPlayer ||
                   action->TilePlacementRules() == ETilePlacementRules::OrdaluneRule))
        return slots;
    ResourceMap grants;
    // Worked out once for the root action and shared by each slot's cost test. Without an action
    // the map stays empty and CanPayCost receives null instead.
    if (action) grants = TilePlacementServices::PassiveGrantsForAction(playerBoard, action->RootAction(), false);
    return Keep(slots, [&](const QV_GridSlotTileData& s) {
        return playerBoard.CanPayCost(s.Infos->CostValue, EResourceType::MegaCredit,
                                      grants.empty() ? nullptr : &grants);
    });
}

Slots BoardDataUtils::GetNamedSlots(const Slots& slots, EGridTileLocationName name)
{
    return Keep(slots, [name](const QV_GridSlotTileData& s) { return s.IsNamed(name); });
}

Slots BoardDataUtils::GetNamedSlots(const Slots& slots, const std::vector<EGridTileLocationName>& names)
{
    return Keep(slots, [&names](const QV_GridSlotTileData& s) { return s.IsNamed(names); });
}

Slots BoardDataUtils::GetSlotsWithBonusPlacement(const Slots& slots, const std::vector<EBonusType>& bonuses)
{
    return Keep(slots, [&bonuses](const QV_GridSlotTileData& s) { return s.ContainsPlacementBonus(bonuses); });
}

Slots BoardDataUtils::GetSlotsNearOwnedTile(const Slots& slots, int player, const QV_GameBoardData& board,
                                            bool includeOrdalune)
{
    // One matching neighbour is enough. A neighbour the player owns but that has no real placed
    // tile counts only when includeOrdalune is true.
    return Keep(slots, [&](const QV_GridSlotTileData& s) {
        for (QV_GridSlotTileData* n : Neighbours(s, board))
            if (n->IsOwned(player) && (includeOrdalune || n->HasRealPlacedTile())) return true;
        return false;
    });
}

Slots BoardDataUtils::GetSlotsWithoutAdjacentTile(const Slots& slots, const QV_GameBoardData& board)
{
    // A single real tile next to the slot rules it out; a slot with no neighbours passes.
    return Keep(slots, [&](const QV_GridSlotTileData& s) {
        for (QV_GridSlotTileData* n : Neighbours(s, board))
            if (n->HasRealPlacedTile()) return false;
        return true;
    });
}

Slots BoardDataUtils::GetSlotsWithoutAdjacentTile(const Slots& slots, const QV_GameBoardData& board, const Kinds& types)
{
    // Only neighbours of the listed types block a slot; real tiles of other types may touch it.
    return Keep(slots, [&](const QV_GridSlotTileData& s) {
        for (QV_GridSlotTileData* n : Neighbours(s, board))
            if (n->HasRealPlacedTile() && n->IsPlacementOfType(types)) return false;
        return true;
    });
}

Slots BoardDataUtils::GetSlotsAdjacentToTile(const Slots& slots, int amount, const QV_GameBoardData& board,
                                             EGridTileType type)
{
    return GetSlotsAdjacentToTile(slots, amount, board, Kinds{type});
}

Slots BoardDataUtils::GetSlotsAdjacentToTile(const Slots& slots, int amount, const QV_GameBoardData& board,
                                             const Kinds& types)
{
    return Keep(slots, [&](const QV_GridSlotTileData& s) {
        int count = 0;
        for (QV_GridSlotTileData* n : Neighbours(s, board))
            if (n->IsPlacementOfType(types)) ++count;
        // The amount is a minimum, not an exact count: with 2, a slot touching three matching
        // neighbours stays and one touching a single match goes. An amount of 0 keeps every
        // non-null slot.
        return count >= amount;
    });
}

Slots BoardDataUtils::GetPlacedTiles(const Slots& slots)
{
    return Keep(slots, [](const QV_GridSlotTileData& s) { return s.HasRealPlacedTile(); });
}

Slots BoardDataUtils::GetPlacedTiles(const Slots& slots, const Kinds& types)
{
    return Keep(slots, [&types](const QV_GridSlotTileData& s) {
        // The order matters: PlacedTile() is dereferenced only once a real placed tile is
        // confirmed.
        return s.HasRealPlacedTile() && Listed(types, s.PlacedTile()->TileType);
    });
}

Slots BoardDataUtils::GetOwnedPlacedTiles(const Slots& slots, int player)
{
    return Keep(slots, [player](const QV_GridSlotTileData& s) { return s.HasRealPlacedTile() && s.IsOwned(player); });
}

Slots BoardDataUtils::GetOwnedPlacedTiles(const Slots& slots, const std::vector<int>& players)
{
    return Keep(slots,
                [&players](const QV_GridSlotTileData& s) { return s.HasRealPlacedTile() && s.IsOwned(players); });
}

Slots BoardDataUtils::GetOpponentsPlacedTiles(const Slots& slots, int player)
{
    // Decided purely by IsOwned(player) being false; who does own the tile is not looked at.
    return Keep(slots, [player](const QV_GridSlotTileData& s) { return s.HasRealPlacedTile() && !s.IsOwned(player); });
}

// Unlike the filters, this returns the neighbours and not the input slots. A tile touching two of
// the input slots is listed twice, so A and B both next to T give {T, T}; remove duplicates before
// counting distinct tiles.
Slots BoardDataUtils::GetAdjacentPlacedTiles(const Slots& slots, const QV_GameBoardData& board, const Kinds& types)
{
    Slots adjacent;
    for (QV_GridSlotTileData* slot : slots) {
        // Keep is not used here, so null entries have to be skipped by hand.
        if (!slot) continue;
        for (QV_GridSlotTileData* n : Neighbours(*slot, board))
            if (n->HasRealPlacedTile() && Listed(types, n->PlacedTile()->TileType)) adjacent.push_back(n);
    }
    return adjacent;
}

// The leading :: in the body selects the free function of the same name; without it the call would
// find this member again and recurse without end. The result is delivered through effects.
void BoardDataUtils::GetGlobalEffectsFromTileType(EGridTileType tileType, EGlobalEffect& effects)
{
    ::GetGlobalEffectsFromTileType(tileType, effects);
}

bool BoardDataUtils::IsLocalHumanPlayer(int playerId, IActionContext* game)
{
    // The null test on game must stay ahead of the calls made on it; IDs of 0 or less are rejected
    // first.
    return playerId > 0 && game && !game->IsPlayerAI(playerId) && game->GetUserAllowedToPlayLocalID() == playerId;
}

EBoardType BoardDataUtils::BoardTypeAttribute(EBoardType boardType)
{
    // Any board type not named here is treated as Oskarel, so a new one needs its own entry to be
    // told apart.
    if (boardType == EBoardType::Tolvane || boardType == EBoardType::Vantis) return boardType;
    return EBoardType::Oskarel;
}
