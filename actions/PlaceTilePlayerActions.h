// The placement classes of the common tile kinds: ocean (raises the ocean parameter), flooding (an ocean whose
// owner may take money from a neighbour's owner), city, greenery (raises oxygen), mining area (steel or titanium
// production) and the generic placement of any other kind.
#pragma once

#include <vector>

#include "actions/PlaceTilePlayerAction.h"

class StealResourcePlayerAction;
class QV_GameData;

// The children other action classes provide, made through their card-component factories.
class PlaceTileChildren {
public:
    static PlayerAction* CreateGlobalParameterStep(const PlayerActionCreationArgs& args, EGlobalParameter parameter,
                                                   int steps);
};

// The placement of a card asset's tile kind, or the ocean of a water-tile bonus (Ocean only; any other kind
// logs an error and gives none).
PlaceTilePlayerAction* CreatePlaceTilePlayerAction(const PlayerActionCreationArgs& args, EGridTileType tileType);
// The placement class of a card asset's tile kind, set up from the asset.
PlaceTilePlayerAction* CreatePlaceTilePlayerAction(const PlayerActionCreationArgs& args, const AddTileAction& asset);

class PlaceOceanTilePlayerAction : public PlaceTilePlayerAction {
public:
    using PlaceTilePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "PlaceOceanTilePlayerAction"; }

protected:
    bool OceansAtMax() const;
};

class PlaceFloodingTilePlayerAction : public PlaceOceanTilePlayerAction {
public:
    using PlaceOceanTilePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const AddTileAction& asset) override;
    void Reset() override;
    void UpdateActionEvent(GameActionEvent& event, const QV_GridSlotTileData& slot) override;
    std::string ClassName() const override { return "PlaceFloodingTilePlayerAction"; }
    StealResourcePlayerAction* StealAction() const { return m_StealAction; }
    // The seated owners of the tiles within distance 1 of the slot (the slot included), each once.
    std::vector<int> GetVictimsFromTilePlacement(int tileId) const;

protected:
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    StealResourcePlayerAction* m_StealAction = nullptr;
};

class PlaceCityTilePlayerAction : public PlaceTilePlayerAction {
public:
    using PlaceTilePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    void UpdateTilePositionValues(TileValues& values, const QV_GameBoardData& board) override;
    std::string ClassName() const override { return "PlaceCityTilePlayerAction"; }
};

class PlaceGreeneryTilePlayerAction : public PlaceTilePlayerAction {
public:
    using PlaceTilePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    void Init(const PlayerActionCreationArgs& args, int tileID) override;
    void UpdateTilePositionValues(TileValues& values, const QV_GameBoardData& board) override;
    std::string ClassName() const override { return "PlaceGreeneryTilePlayerAction"; }
};

class PlaceGenericTilePlayerAction : public PlaceTilePlayerAction {
public:
    using PlaceTilePlayerAction::Init;
    std::string ClassName() const override { return "PlaceGenericTilePlayerAction"; }
};

class PlaceMiningAreaTilePlayerAction : public PlaceGenericTilePlayerAction {
public:
    using PlaceGenericTilePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const AddTileAction& asset) override;
    void UpdateActionEvent(GameActionEvent& event, const QV_GridSlotTileData& slot) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "PlaceMiningAreaTilePlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;

private:
    void GiveTileToChildren(int tileId);
};
