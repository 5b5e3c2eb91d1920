// The live planet map of one game: the hexagonal grid of slots and the six off-planet slots, with the
// spatial queries of the rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/HexagonalGrid.h"
#include "model/QV_GridSlotTileData.h"

class QV_BoardDataSet;

// The authoring resize of a grid asset: an odd new size only; tile infos outside the new bounds are removed.
void ChangeGridSize(HexagonalGridDataSet& grid, int size);

class QV_GameBoardData : public BaseData {
public:
    static constexpr int INVALID_TILE_ID = -1;
    using Slots = std::vector<QV_GridSlotTileData*>;
    using Kinds = std::vector<EGridTileType>;

    QV_GameBoardData() = default;
    explicit QV_GameBoardData(const QV_BoardDataSet& boardAsset);
    // From the grid asset alone.
    explicit QV_GameBoardData(const HexagonalGridDataSet& gridAsset);

    EBoardType BoardType = EBoardType::Oskarel;
    std::shared_ptr<QV_GridSlotTileData> FerrathSpaceHaven;
    std::shared_ptr<QV_GridSlotTileData> TavorenHestrel;
    std::shared_ptr<QV_GridSlotTileData> Didazedivav;
    std::shared_ptr<QV_GridSlotTileData> DuduzavIzur;
    std::shared_ptr<QV_GridSlotTileData> SentheMetropolis;
    std::shared_ptr<QV_GridSlotTileData> DawnCity;
    std::unique_ptr<HexagonalGrid<QV_GridSlotTileData>> GridData;

    const Slots& AllTileSlots() const { return m_AllTileSlots; }
    void ResetAllTileSlots();
    // Makes this board what Copy() makes of the source, reusing the slots that nothing else holds.
    void AssignCopyOf(const QV_GameBoardData& source);
    // The mark of this map's milestones and awards; the Oskarel mark for any other value.
    EBoardType BoardTypeAttribute() const;

    // Lookups.
    QV_GridSlotTileData* GetGridElementByID(int tileId) const;
    Slots GetGridElementsByID(const std::vector<int>& ids) const;
    std::optional<HexVector3> GetGridPositionByID(int tileId) const;
    QV_GridSlotTileData* GetGridElementByLocationName(EGridTileLocationName name) const;
    Slots GetNamedSlots(int player, EGridTileLocationName name) const;

    // Range walks on this board's grid, ordered by dx then dy.
    Slots GetTileSlotsInRange(const HexVector3& position, int range, bool includeMiddle) const;
    Slots GetTileSlotsInRange(int tileId, int range, bool includeMiddle) const;
    Slots GetTileSlotsInRange(int tileId, EGridTileType kind, int range, bool includeMiddle) const;
    Slots GetTileSlotsInRange(int tileId, const Kinds& kinds, int range, bool includeMiddle) const;
    Slots GetAvailableTilesInRange(int tileId, int player, int range, bool includeMiddle) const;
    // An empty kind list means every kind.
    Slots GetOwnedTilesInRange(int tileId, int player, int range, bool includeMiddle, const Kinds& kinds) const;
    Slots GetOwnedTilesInRange(int tileId, EGridTileType kind, int player, int range, bool includeMiddle) const;
    Slots GetOpponentsTilesInRange(int tileId, int player, int range, bool includeMiddle, const Kinds& kinds) const;
    Slots GetOpponentsTilesInRange(int tileId, EGridTileType kind, int player, int range, bool includeMiddle) const;
    bool AreTilesConnected(int startId, int finishId, const std::vector<int>& ids) const;

    // Available slots.
    Slots GetAvailableSlots(int player) const;
    Slots GetAvailableLandSlots(int player) const;
    Slots GetAvailableOceanSlots(bool notWater) const;
    Slots GetTakenOceanSlots() const;
    Slots GetAvailableMiningRightsSlots(int player) const;
    Slots GetAvailableMiningAreaSlots(int player) const;
    Slots GetAvailableLandSlotsWithoutAdjacentTile(int player) const;
    Slots GetAvailableCitySlots(int player) const;
    Slots GetAvailableNamedSlots(int player, EGridTileLocationName name) const;
    Slots GetAvailableNamedSlots(int player, const std::vector<EGridTileLocationName>& names) const;
    Slots GetAvailableGreenerySlots(int player) const;
    Slots GetAvailableOrdaluneSlots(int player) const;
    Slots GetAvailableSlotsNear(int player, EGridTileType kind, int amount) const;
    Slots GetAvailableSlotsNear(int player, int amount, const Kinds& kinds) const;
    Slots GetAvailableLandSlotsNear(int player, int amount, EGridTileType kind) const;
    Slots GetAvailableLandSlotsNear(int player, int amount, const Kinds& kinds) const;
    // The board query that serves a placement rule (before any affordability filter).
    Slots GetAvailableSlotsByRule(ETilePlacementRules rule, int player, EGridTileType tileType) const;

    // Placed tiles.
    Slots GetPlacedTiles(int player) const;
    Slots GetPlacedTiles(EGridTileType kind) const;
    Slots GetPlacedTiles(const Kinds& kinds) const;
    Slots GetPlacedTiles(int player, const Kinds& kinds) const;
    Slots GetPlacedTiles(EGridTileType kind, int player) const;

    std::unique_ptr<BaseData> Copy() const override;

private:
    void Build(const HexagonalGridDataSet* gridAsset);
    // The walks take their tests as they are (defined and used in the .cpp alone): these are the AI's hottest loops.
    template <typename Keep>
    Slots Filter(const Keep& keep) const;
    template <typename Keep>
    static Slots Filter(const Slots& slots, const Keep& keep);
    template <typename Match>
    int CountNeighbours(const QV_GridSlotTileData& slot, const Match& match) const;
    bool IsNextToOwnedTile(const QV_GridSlotTileData& slot, int player, bool placeholdersCount) const;
    Slots m_AllTileSlots;
    // The first slot of each id, at id - m_LowestSlotId, built with m_AllTileSlots (empty when the ids spread too
    // far); a null entry where no slot has the id.
    Slots m_SlotsById;
    int m_LowestSlotId = 0;
    // The slots next to each slot, at the same index as m_SlotsById, in the order GetTileSlotsInRange gives them:
    // found at the first ask and kept until the slots are set again (the grid of a board never changes between).
    struct Neighbourhood {
        bool Known = false;
        std::uint8_t Count = 0;
        std::array<QV_GridSlotTileData*, 6> Slots{};
    };
    mutable std::vector<Neighbourhood> m_NeighboursById;
    // The neighbours of the slot of the id; none when the ids are not indexed.
    const Neighbourhood* NeighboursOf(int tileId) const;
    Slots FindTileSlotsInRange(int tileId, int range, bool includeMiddle) const;
};
