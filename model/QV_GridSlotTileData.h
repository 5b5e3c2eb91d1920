// One hexagon of the map: its printed description, its current kind and the tile placed on it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "model/BaseData.h"
#include "model/HexagonalGridDataSet.h"

// The board view's bonus tooltip record of a slot; one distinct instance per slot, never copied.
struct BonusTileToolTip {
    // One previewed gain; the type is an EAllResourceType value.
    struct Line {
        std::int32_t Type = -1;
        int Value = 0;
        bool IsProduction = false;
        int PlayerID = -1;
        bool IsPlacementVictoryPoint = false;

        // Orders lines for the player whose turn it is: their lines first, then by type rank, production before
        // stock, the tile's own victory point last. Equal lines are an error (adding merges them) and give 0.
        int CompareTo(const Line& other, int currentPlayerLocalId) const;
        static int GetValueFromType(std::int32_t type);
        static int GetValueFromID(int playerId, int currentPlayerLocalId)
        {
            return playerId == currentPlayerLocalId ? -1 : playerId;
        }
    };
    std::vector<EBonusType> BonusElements;
    bool ShowTooltip = false;
    std::vector<Line> Lines;
    bool needDisplay = false;

    // A value of 0 is ignored; a line with the same type, player and flags takes the value.
    void AddBonusTileToolTip(std::int32_t type, int value, int playerId, bool isProduction,
                             bool isPlacementVictoryPoint)
    {
        if (value == 0) return;
        const Line line{type, value, isProduction, playerId, isPlacementVictoryPoint};
        if (CheckAndAddBonusTileToolTip(line)) return;
        Lines.push_back(line);
        needDisplay = true;
    }
    void AddBonusTileToolTip(EResourceType type, int value, int playerId, bool isProduction,
                             bool isPlacementVictoryPoint);
    void AddBonusTileToolTip(EBonusType type, int value, int playerId, bool isProduction, bool isPlacementVictoryPoint);
    // Adds the line's value to the first line of the same player, type and flags; false when there is none.
    bool CheckAndAddBonusTileToolTip(const Line& line)
    {
        for (Line& l : Lines) {
            if (l.Type == line.Type && l.PlayerID == line.PlayerID && l.IsProduction == line.IsProduction &&
                l.IsPlacementVictoryPoint == line.IsPlacementVictoryPoint) {
                l.Value += line.Value;
                return true;
            }
        }
        return false;
    }
    void Sort(int currentPlayerLocalId);
    void Reset()
    {
        Lines.clear();
        needDisplay = false;
    }
};

class QV_GridTileData : public BaseData {
public:
    explicit QV_GridTileData(EGridTileType type) : TileType(type) {}
    QV_GridTileData(EGridTileType type, int ownerId) : OwnerID(ownerId), TileType(type) {}
    int OwnerID = -1;
    EGridTileType TileType = EGridTileType::Normal;
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<QV_GridTileData>(TileType, OwnerID); }
};

class GridTileTypeHelper {
public:
    static const std::vector<EGridTileType>& LandSlotTypes();
    static const std::vector<EGridTileType>& CityTileTypes();
    static const std::vector<EGridTileType>& WaterTileTypes();
    static std::vector<EGridTileType> GetDerivedTileTypes(EGridTileType type);
    static EGridTileType GetGenericTileTypes(EGridTileType type);
    static bool IsPlaceholder(EGridTileType type)
    {
        return type == EGridTileType::ReservedForPlayer || type == EGridTileType::ReservedForOrdalune;
    }
};

class GridTileLocationNameHelper {
public:
    static std::vector<EGridTileLocationName> GameReservedTiles();
};

class BonusTypeHelper {
public:
    static EResourceType GetCorrespondingResourceType(EBonusType bonus);
    static EBonusType GetCorrespondingBonusType(EResourceType resource);
};

class QV_GridSlotTileData : public BaseData {
public:
    explicit QV_GridSlotTileData(const HexagonalGridTileInfo& info);

    std::shared_ptr<HexagonalGridTileInfo> Infos;
    EGridTileType InitialTileType = EGridTileType::Normal;
    bool wasOrdalune = false;
    std::shared_ptr<::BonusTileToolTip> BonusTileToolTip;

    QV_GridTileData* PlacedTile() const { return m_PlacedTile.get(); }
    void SetPlacedTile(std::unique_ptr<QV_GridTileData> tile) { m_PlacedTile = std::move(tile); }

    int TileID() const { return Infos->TileID; }
    EGridTileType TileType() const { return Infos->TileType; }
    EGridTileLocationName LocationName() const { return Infos->LocationName; }

    void PlaceTile(std::unique_ptr<QV_GridTileData> tile);
    void RemoveTile();
    bool HasPlacedTile() const { return m_PlacedTile != nullptr; }
    // A real tile: neither of the two placeholders.
    bool HasRealPlacedTile() const
    {
        return m_PlacedTile && !GridTileTypeHelper::IsPlaceholder(m_PlacedTile->TileType);
    }
    bool IsAvailableForAnyone() const { return m_PlacedTile == nullptr; }
    bool IsAvailableForPlayer(int player) const;
    bool IsReservedForPlayer(int player) const;
    bool IsOfType(EGridTileType type) const { return Infos->TileType == type; }
    bool IsOfType(const std::vector<EGridTileType>& types) const;
    bool IsPlacementOfType(EGridTileType type) const { return m_PlacedTile && m_PlacedTile->TileType == type; }
    bool IsPlacementOfType(const std::vector<EGridTileType>& types) const;
    bool IsNamed(EGridTileLocationName name) const;
    bool IsNamed(const std::vector<EGridTileLocationName>& names) const;
    bool IsOwned(int player) const;
    bool IsOwned(const std::vector<int>& players) const;
    bool IsReservedForGame() const;
    bool IsOnKethra() const;
    bool RequireZoom() const;
    bool ContainsPlacementBonus(EBonusType bonus) const;
    bool ContainsPlacementBonus(const std::vector<EBonusType>& bonuses) const;
    std::map<EBonusType, int> GetPlacementBonusesCounts() const;

    bool Equals(const QV_GridSlotTileData& other) const;
    std::size_t GetHashCode() const;
    std::unique_ptr<BaseData> Copy() const override;
    // Makes this slot what Copy() makes of the source, reusing its storage where nothing else holds it.
    void AssignCopyOf(const QV_GridSlotTileData& source);
    std::string ToString() const override;

private:
    QV_GridSlotTileData() = default;
    std::unique_ptr<QV_GridTileData> m_PlacedTile;
};
