// Small filters over board slots (each keeps the input order) and the board-related utilities of the rules.
#pragma once

#include <vector>

#include "model/QV_CardTypes.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_RulesTypes.h"

class PlaceTilePlayerAction;
class QV_PlayerBoardData;
class IActionContext;

class BoardDataUtils {
public:
    using Slots = std::vector<QV_GridSlotTileData*>;
    using Kinds = std::vector<EGridTileType>;

    // Slots on the planet's own map (none of the six off-map names).
    static Slots GetKethraSlots(const Slots& slots);
    // Empty, or holding a reservation marker of the player.
    static Slots GetAvailableSlots(const Slots& slots, int player);
    static Slots GetWaterSlots(const Slots& slots, bool notWater = false);
    // The slots of allTiles that are not in self.
    static Slots Not(const Slots& self, const Slots& allTiles);
    static Slots GetLandSlots(const Slots& slots);
    // Slots whose cost the player can pay in money (with what the passive effects would grant for the action's
    // root); every slot for a reservation-marker placement or the Ordalune rule.
    static Slots GetAffordableSlots(const Slots& slots, const QV_PlayerBoardData& playerBoard,
                                    PlaceTilePlayerAction* action);
    // VolcanicArea matches the volcano names.
    static Slots GetNamedSlots(const Slots& slots, EGridTileLocationName name);
    static Slots GetNamedSlots(const Slots& slots, const std::vector<EGridTileLocationName>& names);
    static Slots GetSlotsWithBonusPlacement(const Slots& slots, const std::vector<EBonusType>& bonuses);
    static Slots GetSlotsNearOwnedTile(const Slots& slots, int player, const QV_GameBoardData& board,
                                       bool includeOrdalune);
    static Slots GetSlotsWithoutAdjacentTile(const Slots& slots, const QV_GameBoardData& board);
    static Slots GetSlotsWithoutAdjacentTile(const Slots& slots, const QV_GameBoardData& board, const Kinds& types);
    static Slots GetSlotsAdjacentToTile(const Slots& slots, int amount, const QV_GameBoardData& board,
                                        EGridTileType type);
    static Slots GetSlotsAdjacentToTile(const Slots& slots, int amount, const QV_GameBoardData& board,
                                        const Kinds& types);
    // Placed tiles, reservation markers excluded.
    static Slots GetPlacedTiles(const Slots& slots);
    static Slots GetPlacedTiles(const Slots& slots, const Kinds& types);
    static Slots GetOwnedPlacedTiles(const Slots& slots, int player);
    static Slots GetOwnedPlacedTiles(const Slots& slots, const std::vector<int>& players);
    // Placed tiles not owned by the player (water tiles always pass).
    static Slots GetOpponentsPlacedTiles(const Slots& slots, int player);
    // For each slot in turn, its neighbours holding a placed tile of a listed kind; a shared neighbour repeats.
    static Slots GetAdjacentPlacedTiles(const Slots& slots, const QV_GameBoardData& board, const Kinds& types);

    static void GetGlobalEffectsFromTileType(EGridTileType tileType, EGlobalEffect& effects);
    // A seat above 0 that this device's human plays.
    static bool IsLocalHumanPlayer(int playerId, IActionContext* game);
    // The board whose mark the milestones and awards of the board type carry (Oskarel for any other value).
    static EBoardType BoardTypeAttribute(EBoardType boardType);

private:
    static Slots Neighbours(const QV_GridSlotTileData& slot, const QV_GameBoardData& board);
};
