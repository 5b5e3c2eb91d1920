// The legal slots of a placement rule for one player in one game data, and their highlight on the board view.
#pragma once

#include <vector>

#include "model/QV_GameBoardData.h"
#include "model/QV_RulesTypes.h"

class IActionContext;
class PlaceTilePlayerAction;
class QV_GameData;

class TilePlacementController {
public:
    using Slots = std::vector<QV_GridSlotTileData*>;

    // Without an action the affordability filter is skipped.
    TilePlacementController(int playerId, IActionContext* service, PlaceTilePlayerAction* action)
        : m_PlayerID(playerId), m_Service(service), m_PlaceTilePlayerAction(action)
    {}

    int PlayerID() const { return m_PlayerID; }
    // The slots of the data's board, in board order; every neighbour test uses that board.
    Slots GetTilesByRule(ETilePlacementRules rule, const QV_GameData& gameData, EGridTileType placedTileType) const;
    // The legal slots of the live game data, highlighted.
    Slots HighlightTiles(ETilePlacementRules rule, EGridTileType tileType) const;
    void HighlightTiles(const Slots& slots) const;
    void HighlightTiles(const std::vector<int>& ids) const;

private:
    // The board's answer to the rule; kept on the game's context for the live data while a live-evaluation scope
    // is open.
    Slots AvailableSlotsByRule(ETilePlacementRules rule, const QV_GameData& gameData,
                               EGridTileType placedTileType) const;
    int m_PlayerID;
    IActionContext* m_Service;
    PlaceTilePlayerAction* m_PlaceTilePlayerAction;
};
