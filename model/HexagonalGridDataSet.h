// The authored slots of a board: one tile info per hexagon of the map.
#pragma once

#include <vector>

#include "model/ContentObject.h"
#include "model/QV_RulesTypes.h"

struct TileVector3 {
    static constexpr const char* ContentRecordName = "TileVector3";
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    bool operator==(const TileVector3&) const = default;
};

struct HexagonalGridTileInfo {
    static constexpr const char* ContentRecordName = "HexagonalGridTileInfo";
    int TileID = 0;
    TileVector3 TilePosition;
    EGridTileType TileType = EGridTileType::Normal;
    EGridTileLocationName LocationName = EGridTileLocationName::None;
    std::vector<EBonusType> Bonuses;
    int CostValue = 0;
};

class HexagonalGridDataSet : public ContentObject {
    SOLWEND_CONTENT_CLASS(HexagonalGridDataSet)
    int GridSize = 0;
    std::vector<HexagonalGridTileInfo> GridTiles;
    // An odd size, cube coordinates summing to 0 inside the grid, unique slot ids.
    void Validate(std::vector<ContentDiagnostic>& problems) const override;
};
