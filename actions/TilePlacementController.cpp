/*
 * Works out which board slots a placement rule leaves to one player, and lights slots on the board
 * view. A query takes the tutorial's forced slots when there are some; otherwise the board's
 * answer to the rule is narrowed by reservation and then by price. While a live-evaluation scope
 * is open, the board's answers are kept on the game's context, so controllers for the same player
 * can reuse them.
 */
#include "actions/TilePlacementController.h"

#include <algorithm>
#include <cassert>

#include "actions/ActionContext.h"
#include "actions/BoardDataUtils.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/TilePlacementServices.h"
#include "engine/core/Debug.h"
#include "foundation/EnumInfo.h"
#include "model/QV_GameData.h"

TilePlacementController::Slots TilePlacementController::AvailableSlotsByRule(ETilePlacementRules rule,
                                                                             const QV_GameData& gameData,
                                                                             EGridTileType placedTileType) const
{
    const QV_GameBoardData& board = *gameData.BoardData;
    // Data other than the live game's goes straight to the board, so the remembered answers
    // describe live data alone.
    if (!m_Service || &gameData != m_Service->GetGameData() || !LiveEvaluationScope::IsOpen(m_Service))
        return board.GetAvailableSlotsByRule(rule, m_PlayerID, placedTileType);
    std::vector<LiveSlotQuery>& queries = m_Service->ContextState().LiveSlotQueries;
    for (const LiveSlotQuery& query : queries) {
        if (query.Board == &board && query.Rule == rule && query.Player == m_PlayerID &&
            query.TileType == placedTileType) {
            // With asserts enabled a hit is computed again and compared, so a board change that
            // alters the answer while the scope is open stops here instead of handing out stale
            // slots.
            assert(query.Slots == board.GetAvailableSlotsByRule(rule, m_PlayerID, placedTileType));
            return query.Slots;
        }
    }
    // The list is stored as a copy and returned by value, so GetTilesByRule can erase from its own
    // list without touching the remembered one.
    Slots slots = board.GetAvailableSlotsByRule(rule, m_PlayerID, placedTileType);
    queries.push_back(LiveSlotQuery{&board, rule, m_PlayerID, placedTileType, slots});
    return slots;
}

TilePlacementController::Slots TilePlacementController::GetTilesByRule(ETilePlacementRules rule,
                                                                       const QV_GameData& gameData,
                                                                       EGridTileType placedTileType) const
{
    const QV_GameBoardData* board = gameData.BoardData.get();
    if (!board) return {};

    std::vector<int> forced;
    // Forced positions replace the rule altogether: neither the reservation filter nor the price
    // filter below is applied to them.
    ITilePlacementGame* game = ViewsOf(m_Service).TilePlacementGame;
    if (game && game->IsTutorialActive() && game->GetForcedTilePositions(forced))
        return board->GetGridElementsByID(forced);

    // The check takes AdjacentToNoCity as the highest rule value; a rule numbered after it is
    // logged and yields no slots.
    const int value = static_cast<int>(rule);
    if (value < 0 || value > static_cast<int>(ETilePlacementRules::AdjacentToNoCity)) {
        engine::Debug::LogError("[TilePlacementController] placement rules of type " +
                                std::string(Orvo::EnumInfo<ETilePlacementRules>::GetName(rule)) + " are not handled");
        return {};
    }

    Slots slots = AvailableSlotsByRule(rule, gameData, placedTileType);
    const bool defaultBranch =
        rule == ETilePlacementRules::AnywhereButVeyricRules || rule == ETilePlacementRules::AnywhereButWater;
    if (defaultBranch && placedTileType == EGridTileType::ReservedForPlayer) {
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](QV_GridSlotTileData* s) {
                                       return s->IsPlacementOfType(EGridTileType::ReservedForOrdalune);
                                   }),
                    slots.end());
    }

    // The price filter needs the owner's board, so a player without one gets no slots rather than
    // an unfiltered list.
    if (m_PlaceTilePlayerAction) {
        const QV_PlayerBoardData* owner = gameData.GetPlayerBoardData(m_PlayerID);
        if (!owner) return {};
        slots = BoardDataUtils::GetAffordableSlots(slots, *owner, m_PlaceTilePlayerAction);
    }
    return slots;
}

TilePlacementController::Slots TilePlacementController::HighlightTiles(ETilePlacementRules rule,
                                                                       EGridTileType tileType) const
{
    QV_GameData* live = m_Service ? m_Service->GetGameData() : nullptr;
    if (!live) return {};
    Slots slots = GetTilesByRule(rule, *live, tileType);
    HighlightTiles(slots);
    return slots;
}

void TilePlacementController::HighlightTiles(const Slots& slots) const
{
    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    if (!view) return;
    // The exclusion affects the highlight alone: the overload that takes a rule still returns the
    // excluded slots to its caller.
    std::vector<int> notAllowed;
    ITilePlacementGame* game = ViewsOf(m_Service).TilePlacementGame;
    if (game && game->IsTutorialActive() && m_Service && m_Service->IsPlayerAI(m_PlayerID))
        notAllowed = game->NonAllowedAITilePlacement();
    for (QV_GridSlotTileData* slot : slots) {
        if (!slot) continue;
        if (std::find(notAllowed.begin(), notAllowed.end(), slot->TileID()) != notAllowed.end()) continue;
        view->HighlightTile(slot->TileID());
    }
}

void TilePlacementController::HighlightTiles(const std::vector<int>& ids) const
{
    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    if (!view) return;
    for (int id : ids) view->HighlightTile(id);
}
