/*
 * Builds one game's map of hexagonal slots plus six off-planet slots, and answers placement
 * queries over it. The grid and the six shared pointers own the slots; ResetAllTileSlots derives
 * from them a flat list of raw pointers, an index by id and an empty neighbour cache, so it has to
 * run after slots are added, replaced or removed. The queries filter that list or walk the grid
 * around a slot, and GetAvailableSlotsByRule picks the query for a placement rule. Copies rebuild
 * the lists, or keep them when each slot was overwritten in place, and take over neighbours the
 * source already found.
 */
#include "model/QV_GameBoardData.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "model/CopyOf.h"
#include "model/QV_GameDataSet.h"

namespace {
HexVector3 ToHex(const TileVector3& v) { return {v.x, v.y, v.z}; }

// A copy's slots are its source's, copied in the same order: the neighbours the source already found are the copy's
// slots of the same ids, so a copy (the AI's evaluation copies above all) does not look them up on the grid again.
// An entry is carried over only when each of its neighbours is the first slot of its id in the source, as the
// copy's slot of that id is then that slot's copy; the others are found again at the first ask.
template <typename Neighbourhood, typename Slots>
void CarryKnownNeighbours(const std::vector<Neighbourhood>& from, const Slots& fromById, int fromLowest,
                          std::vector<Neighbourhood>& to, const Slots& toById, int toLowest)
{
    // An index stands for the same id on both sides only if the lowest ids and the table sizes
    // agree. On a mismatch nothing is carried and the copy finds its neighbours on demand.
    if (fromLowest != toLowest || from.size() != to.size() || fromById.size() != toById.size() ||
        from.size() != toById.size())
        return;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Neighbourhood& known = from[i];
        // An entry not yet found in the source stays unknown in the copy too, so copying never
        // triggers a grid walk.
        if (!known.Known) continue;
        Neighbourhood carried;
        bool same = true;
        for (std::uint8_t n = 0; n < known.Count && same; ++n) {
            const auto* slot = known.Slots[n];
            const long index = slot ? static_cast<long>(slot->TileID()) - fromLowest : -1;
            // The pointer comparison matters when two slots share an id: the index holds just the
            // first, so a neighbour that is the second would otherwise be swapped for the copy of
            // a different slot.
            same = index >= 0 && index < static_cast<long>(fromById.size()) &&
                   fromById[static_cast<std::size_t>(index)] == slot && toById[static_cast<std::size_t>(index)];
            if (same) carried.Slots[n] = toById[static_cast<std::size_t>(index)];
        }
        if (!same) continue;
        carried.Count = known.Count;
        carried.Known = true;
        // Written only once all the neighbours were matched; a half-filled entry is dropped, so a
        // known entry is never partial.
        to[i] = carried;
    }
}
}  // namespace

// Positions are measured from the centre, so each coordinate may reach size / 2 by integer
// division: size 9 gives 4 and keeps -4 to 4, while a tile at x = 5 is removed. An even size or
// the present size changes nothing, and growing the grid adds no tiles.
void ChangeGridSize(HexagonalGridDataSet& grid, int size)
{
    if (size % 2 == 0 || size == grid.GridSize) return;
    grid.GridSize = size;
    const float half = static_cast<float>(size / 2);
    // Runs from the back because erase shifts the later elements down; the indexes still to be
    // visited stay valid. The test i-- > 0 also ends the loop correctly for an unsigned index and
    // an empty list.
    for (auto i = grid.GridTiles.size(); i-- > 0;) {
        const TileVector3& p = grid.GridTiles[i].TilePosition;
        if (std::fabs(p.x) > half || std::fabs(p.y) > half || std::fabs(p.z) > half) {
            grid.GridTiles.erase(grid.GridTiles.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

template <typename Keep>
QV_GameBoardData::Slots QV_GameBoardData::Filter(const Keep& keep) const
{
    return Filter(m_AllTileSlots, keep);
}

// Keeps the order of the input and skips null entries, so a test may take its slot by reference
// without checking. The pointers in the result still belong to the board.
template <typename Keep>
QV_GameBoardData::Slots QV_GameBoardData::Filter(const Slots& slots, const Keep& keep)
{
    Slots result;
    result.reserve(slots.size());
    for (QV_GridSlotTileData* slot : slots) {
        if (slot && keep(*slot)) result.push_back(slot);
    }
    return result;
}

// Counts the adjacent slots that pass the test, reading the cached neighbours in place to avoid
// building a list per slot. The walk below serves boards whose ids are not indexed, with the same
// result. An off-planet slot has no neighbours and counts 0, so it passes "no neighbour of this
// kind" tests and fails "next to" tests.
template <typename Match>
int QV_GameBoardData::CountNeighbours(const QV_GridSlotTileData& slot, const Match& match) const
{
    int count = 0;
    if (const Neighbourhood* next = NeighboursOf(slot.TileID())) {
        for (std::uint8_t i = 0; i < next->Count; ++i)
            if (match(*next->Slots[i])) ++count;
        return count;
    }
    for (QV_GridSlotTileData* neighbour : GetTileSlotsInRange(slot.TileID(), 1, false)) {
        if (match(*neighbour)) ++count;
    }
    return count;
}

QV_GameBoardData::QV_GameBoardData(const QV_BoardDataSet& boardAsset) { Build(boardAsset.GridDataSet.get()); }

QV_GameBoardData::QV_GameBoardData(const HexagonalGridDataSet& gridAsset) { Build(&gridAsset); }

// Makes a slot for each tile info, then the six off-planet slots, and only then the lists, which
// need all of them in place. A null asset gives a grid of size 0 and off-planet ids 1 to 6.
void QV_GameBoardData::Build(const HexagonalGridDataSet* gridAsset)
{
    GridData = std::make_unique<HexagonalGrid<QV_GridSlotTileData>>(gridAsset ? gridAsset->GridSize : 0);
    int highest = 0;
    if (gridAsset) {
        for (const HexagonalGridTileInfo& info : gridAsset->GridTiles) {
            GridData->AddGridElement(ToHex(info.TilePosition), std::make_shared<QV_GridSlotTileData>(info));
            highest = std::max(highest, info.TileID);
        }
    }
    // Off-planet ids follow the highest id of the grid, so they can't clash with it: with a
    // highest id of 61 they are 62 to 67. The position repeats the id on all three axes, such as
    // (62, 62, 62); its sum is not 0, so it lies off the plane x + y + z = 0 of hexagonal cube
    // coordinates.
    auto offPlanet = [highest](int k, EGridTileLocationName name) {
        HexagonalGridTileInfo info;
        info.TileID = highest + k;
        const float c = static_cast<float>(highest + k);
        info.TilePosition = {c, c, c};
        info.TileType = EGridTileType::City;
        info.LocationName = name;
        info.CostValue = 0;
        return std::make_shared<QV_GridSlotTileData>(info);
    };
    FerrathSpaceHaven = offPlanet(1, EGridTileLocationName::FerrathSpaceHaven);
    TavorenHestrel = offPlanet(2, EGridTileLocationName::TavorenHestrel);
    Didazedivav = offPlanet(3, EGridTileLocationName::Didazedivav);
    DuduzavIzur = offPlanet(4, EGridTileLocationName::DuduzavIzur);
    SentheMetropolis = offPlanet(5, EGridTileLocationName::SentheMetropolis);
    DawnCity = offPlanet(6, EGridTileLocationName::DawnCity);
    ResetAllTileSlots();
}

// Lists the grid's slots in cell order and then the six off-planet slots. AssignCopyOf counts
// through the list in this same order, so the two have to change together. The entries are plain
// pointers and dangle once their slot is released, until this runs again.
void QV_GameBoardData::ResetAllTileSlots()
{
    m_AllTileSlots.clear();
    m_AllTileSlots.reserve((GridData ? GridData->Grid.size() : 0) + 6);
    if (GridData) {
        for (const auto& slot : GridData->Grid) {
            if (slot) m_AllTileSlots.push_back(slot.get());
        }
    }
    for (const auto* slot :
         {&FerrathSpaceHaven, &TavorenHestrel, &Didazedivav, &DuduzavIzur, &SentheMetropolis, &DawnCity}) {
        if (*slot) m_AllTileSlots.push_back(slot->get());
    }
    // Both tables are emptied before the early returns, so a board without an index never keeps
    // entries that point to former slots. An empty table is also what tells the lookups to search
    // the list.
    m_SlotsById.clear();
    m_NeighboursById.clear();
    if (m_AllTileSlots.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        m_AllTileSlots.begin(), m_AllTileSlots.end(),
        [](const QV_GridSlotTileData* a, const QV_GridSlotTileData* b) { return a->TileID() < b->TileID(); });
    // The tables need one entry for each id between the lowest and the highest, used or not. With
    // 67 slots the limit below is 4 * 67 + 64 = 332: ids 1 to 67 are indexed, while a single id of
    // 1000 among them leaves the board without an index.
    const long spread = static_cast<long>((*highest)->TileID()) - (*lowest)->TileID() + 1;
    // Ids far apart are looked up in the list instead.
    if (spread > 4 * static_cast<long>(m_AllTileSlots.size()) + 64) return;
    m_LowestSlotId = (*lowest)->TileID();
    m_SlotsById.assign(static_cast<std::size_t>(spread), nullptr);
    m_NeighboursById.assign(static_cast<std::size_t>(spread), Neighbourhood{});
    for (QV_GridSlotTileData* slot : m_AllTileSlots) {
        QV_GridSlotTileData*& entry = m_SlotsById[static_cast<std::size_t>(slot->TileID() - m_LowestSlotId)];
        // The first slot of a repeated id wins, which is also what the list search in
        // GetGridElementByID returns.
        if (!entry) entry = slot;
    }
}

// Fills the entry at the first ask, so this const method writes to the board, and threads that
// share a board must not run such queries at the same time. The pointer returned is good until
// ResetAllTileSlots rebuilds the table. Null means the id is outside the index and the caller has
// to walk the grid itself.
const QV_GameBoardData::Neighbourhood* QV_GameBoardData::NeighboursOf(int tileId) const
{
    const long index = static_cast<long>(tileId) - m_LowestSlotId;
    if (m_NeighboursById.empty() || index < 0 || index >= static_cast<long>(m_NeighboursById.size())) return nullptr;
    Neighbourhood& entry = m_NeighboursById[static_cast<std::size_t>(index)];
    if (!entry.Known) {
        // Calls the uncached walk on purpose: GetTileSlotsInRange would come back here for range 1
        // without end. An id with no slot, or an off-planet one, gives an empty list, which is
        // stored as known with a count of 0.
        const Slots found = FindTileSlotsInRange(tileId, 1, false);
        if (found.size() > entry.Slots.size()) return nullptr;
        std::copy(found.begin(), found.end(), entry.Slots.begin());
        entry.Count = static_cast<std::uint8_t>(found.size());
        entry.Known = true;
    }
    return &entry;
}

EBoardType QV_GameBoardData::BoardTypeAttribute() const
{
    if (BoardType == EBoardType::Tolvane || BoardType == EBoardType::Vantis) return BoardType;
    return EBoardType::Oskarel;
}

// Uses the index if there is one and searches the list otherwise. An id that no slot has gives
// null either way, including gaps inside the index.
QV_GridSlotTileData* QV_GameBoardData::GetGridElementByID(int tileId) const
{
    if (!m_SlotsById.empty()) {
        const long index = static_cast<long>(tileId) - m_LowestSlotId;
        if (index < 0 || index >= static_cast<long>(m_SlotsById.size())) return nullptr;
        return m_SlotsById[static_cast<std::size_t>(index)];
    }
    for (QV_GridSlotTileData* slot : m_AllTileSlots) {
        if (slot->TileID() == tileId) return slot;
    }
    return nullptr;
}

// Gives one entry per requested id, in the same order and with repeats. Unlike the filtering
// queries it keeps a null for an unknown id, so callers have to check the entries.
QV_GameBoardData::Slots QV_GameBoardData::GetGridElementsByID(const std::vector<int>& ids) const
{
    Slots result;
    for (int id : ids) result.push_back(GetGridElementByID(id));
    return result;
}

// An off-planet slot also yields a position, the made-up one from Build, so a value here does not
// prove that the slot is on the grid.
std::optional<HexVector3> QV_GameBoardData::GetGridPositionByID(int tileId) const
{
    const QV_GridSlotTileData* slot = GetGridElementByID(tileId);
    if (!slot) return std::nullopt;
    return ToHex(slot->Infos->TilePosition);
}

// Reads the owning pointers, not the derived lists, so it does not depend on ResetAllTileSlots. If
// several slots share the name, the first in cell order is returned; GetNamedSlots gives them all.
QV_GridSlotTileData* QV_GameBoardData::GetGridElementByLocationName(EGridTileLocationName name) const
{
    if (GridData) {
        for (const auto& slot : GridData->Grid) {
            if (slot && slot->LocationName() == name) return slot.get();
        }
    }
    for (const auto* slot :
         {&FerrathSpaceHaven, &TavorenHestrel, &Didazedivav, &DuduzavIzur, &SentheMetropolis, &DawnCity}) {
        if (*slot && (*slot)->LocationName() == name) return slot->get();
    }
    return nullptr;
}

// Returns the slots of that name whether or not they are available; the player is not read.
QV_GameBoardData::Slots QV_GameBoardData::GetNamedSlots(int /*player*/, EGridTileLocationName name) const
{
    return Filter([name](const QV_GridSlotTileData& s) { return s.IsNamed(name); });
}

// Walks the offsets whose three parts add up to 0 and stay within the range. The bounds on dy keep
// dz in range too: for range 1 and dx = 1, dy runs from -1 to 0. That makes 3 * range * (range +
// 1) + 1 cells, 7 for range 1 and 19 for range 2, less those without a slot. A negative range
// gives an empty list.
QV_GameBoardData::Slots QV_GameBoardData::GetTileSlotsInRange(const HexVector3& position, int range,
                                                              bool includeMiddle) const
{
    Slots result;
    if (!GridData) return result;
    if (range >= 0) result.reserve(static_cast<std::size_t>(3 * range * (range + 1) + 1));
    for (int dx = -range; dx <= range; ++dx) {
        for (int dy = std::max(-range, -range - dx); dy <= std::min(range, range - dx); ++dy) {
            const int dz = -dx - dy;
            if (dx == 0 && dy == 0 && !includeMiddle) continue;
            const HexVector3 offset{static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz)};
            if (QV_GridSlotTileData* slot = GridData->ElementAtGridPosition(position + offset)) result.push_back(slot);
        }
    }
    return result;
}

// The direct neighbours come from the cache, copied into a new list; other ranges walk the grid.
// Both ways give the same slots in the same order.
QV_GameBoardData::Slots QV_GameBoardData::GetTileSlotsInRange(int tileId, int range, bool includeMiddle) const
{
    if (range == 1 && !includeMiddle)
        if (const Neighbourhood* next = NeighboursOf(tileId))
            return Slots(next->Slots.begin(), next->Slots.begin() + next->Count);
    return FindTileSlotsInRange(tileId, range, includeMiddle);
}

QV_GameBoardData::Slots QV_GameBoardData::FindTileSlotsInRange(int tileId, int range, bool includeMiddle) const
{
    const QV_GridSlotTileData* centre = GetGridElementByID(tileId);
    if (!centre || !GridData) return {};
    // The position is looked up again to check that the grid really holds this slot there. An
    // off-planet slot fails this, so its result is empty even when the middle is asked for.
    const HexVector3 position = ToHex(centre->Infos->TilePosition);
    // Off-planet slots are not in the grid: nothing is in range of them.
    if (GridData->ElementAtGridPosition(position) != centre) return {};
    return GetTileSlotsInRange(position, range, includeMiddle);
}

QV_GameBoardData::Slots QV_GameBoardData::GetTileSlotsInRange(int tileId, EGridTileType kind, int range,
                                                              bool includeMiddle) const
{
    return GetTileSlotsInRange(tileId, Kinds{kind}, range, includeMiddle);
}

// A slot has to hold a real tile and match one of the kinds; a placeholder alone does not count.
QV_GameBoardData::Slots QV_GameBoardData::GetTileSlotsInRange(int tileId, const Kinds& kinds, int range,
                                                              bool includeMiddle) const
{
    return Filter(GetTileSlotsInRange(tileId, range, includeMiddle), [&kinds](const QV_GridSlotTileData& s) {
        return s.HasRealPlacedTile() && s.IsPlacementOfType(kinds);
    });
}

// The player is not read: availability is asked with -1, as in GetAvailableOceanSlots.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableTilesInRange(int tileId, int /*player*/, int range,
                                                                   bool includeMiddle) const
{
    return Filter(GetTileSlotsInRange(tileId, range, includeMiddle),
                  [](const QV_GridSlotTileData& s) { return s.IsAvailableForPlayer(-1); });
}

QV_GameBoardData::Slots QV_GameBoardData::GetOwnedTilesInRange(int tileId, int player, int range, bool includeMiddle,
                                                               const Kinds& kinds) const
{
    return Filter(GetTileSlotsInRange(tileId, range, includeMiddle), [&](const QV_GridSlotTileData& s) {
        return s.HasRealPlacedTile() && (kinds.empty() || s.IsPlacementOfType(kinds)) && s.IsOwned(player);
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetOwnedTilesInRange(int tileId, EGridTileType kind, int player, int range,
                                                               bool includeMiddle) const
{
    return GetOwnedTilesInRange(tileId, player, range, includeMiddle, Kinds{kind});
}

// Keeps each real tile that is not the player's own. The test is a plain negation, so a tile for
// which IsOwned is false for every player is kept as well.
QV_GameBoardData::Slots QV_GameBoardData::GetOpponentsTilesInRange(int tileId, int player, int range,
                                                                   bool includeMiddle, const Kinds& kinds) const
{
    return Filter(GetTileSlotsInRange(tileId, range, includeMiddle), [&](const QV_GridSlotTileData& s) {
        return s.HasRealPlacedTile() && (kinds.empty() || s.IsPlacementOfType(kinds)) && !s.IsOwned(player);
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetOpponentsTilesInRange(int tileId, EGridTileType kind, int player,
                                                                   int range, bool includeMiddle) const
{
    return GetOpponentsTilesInRange(tileId, player, range, includeMiddle, Kinds{kind});
}

// Breadth-first search from the start through adjacent slots whose ids are in the list. The start
// itself need not be listed, but the finish must be, unless it is the start, which returns true at
// once. For start 4, finish 6 and ids {5, 6}, the path 4, 5, 6 is found if each touches the next;
// without 5 it needs 4 and 6 to be adjacent.
bool QV_GameBoardData::AreTilesConnected(int startId, int finishId, const std::vector<int>& ids) const
{
    std::deque<int> queue{startId};
    std::set<int> visited;
    while (!queue.empty()) {
        const int current = queue.front();
        queue.pop_front();
        visited.insert(current);
        if (current == finishId) return true;
        for (QV_GridSlotTileData* neighbour : GetTileSlotsInRange(current, 1, false)) {
            const int id = neighbour->TileID();
            if (visited.count(id) || std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
            // An id is marked visited only when it leaves the queue, so one that is still waiting
            // has to be recognised here; otherwise two neighbours could queue it twice.
            if (std::find(queue.begin(), queue.end(), id) != queue.end()) continue;
            queue.push_back(id);
        }
    }
    return false;
}

// With placeholdersCount a neighbour needs only to be owned by the player; without it, it must
// also hold a real tile.
bool QV_GameBoardData::IsNextToOwnedTile(const QV_GridSlotTileData& slot, int player, bool placeholdersCount) const
{
    return CountNeighbours(slot, [&](const QV_GridSlotTileData& n) {
               return n.IsOwned(player) && (placeholdersCount || n.HasRealPlacedTile());
           }) > 0;
}

// The base of the availability queries. It leaves out the VeyricCity slot, so everything derived
// from it does too; VeyricCityRule gets at that slot through GetNamedSlots instead.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableSlots(int player) const
{
    return Filter([player](const QV_GridSlotTileData& s) {
        return s.IsAvailableForPlayer(player) && !s.IsNamed(EGridTileLocationName::VeyricCity);
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableLandSlots(int player) const
{
    return Filter(GetAvailableSlots(player),
                  [](const QV_GridSlotTileData& s) { return s.IsOfType(GridTileTypeHelper::LandSlotTypes()); });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableOceanSlots(bool notWater) const
{
    return Filter(GetAvailableSlots(-1), [notWater](const QV_GridSlotTileData& s) {
        // The comparison flips the test: false keeps the water slots, true keeps the slots that
        // are not water.
        return s.IsOfType(GridTileTypeHelper::WaterTileTypes()) != notWater;
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetTakenOceanSlots() const
{
    return Filter([](const QV_GridSlotTileData& s) {
        return s.HasRealPlacedTile() && s.IsOfType(GridTileTypeHelper::WaterTileTypes());
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableMiningRightsSlots(int player) const
{
    return Filter(GetAvailableLandSlots(player), [](const QV_GridSlotTileData& s) {
        return s.ContainsPlacementBonus(EBonusType::Steel) || s.ContainsPlacementBonus(EBonusType::Titanium);
    });
}

// Narrows the mining rights slots to those beside a real tile of the player. If there are none the
// result is empty; there is no fall back to the wider list as for greenery.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableMiningAreaSlots(int player) const
{
    return Filter(GetAvailableMiningRightsSlots(player),
                  [&](const QV_GridSlotTileData& s) { return IsNextToOwnedTile(s, player, false); });
}

// Any real tile next to the slot rules it out, whoever owns it; placeholders do not.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableLandSlotsWithoutAdjacentTile(int player) const
{
    return Filter(GetAvailableLandSlots(player), [&](const QV_GridSlotTileData& s) {
        return CountNeighbours(s, [](const QV_GridSlotTileData& n) { return n.HasRealPlacedTile(); }) == 0;
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableCitySlots(int player) const
{
    return Filter(GetAvailableLandSlots(player), [&](const QV_GridSlotTileData& s) {
        return CountNeighbours(s, [](const QV_GridSlotTileData& n) {
                   return n.HasRealPlacedTile() && n.IsPlacementOfType(GridTileTypeHelper::CityTileTypes());
               }) == 0;
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableNamedSlots(int player, EGridTileLocationName name) const
{
    return Filter(GetAvailableSlots(player), [name](const QV_GridSlotTileData& s) { return s.IsNamed(name); });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableNamedSlots(int player,
                                                                 const std::vector<EGridTileLocationName>& names) const
{
    return Filter(GetAvailableSlots(player), [&names](const QV_GridSlotTileData& s) { return s.IsNamed(names); });
}

// Slots beside the player's own real tiles come first; only if there are none is all available
// land offered.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableGreenerySlots(int player) const
{
    const Slots land = GetAvailableLandSlots(player);
    Slots near = Filter(land, [&](const QV_GridSlotTileData& s) { return IsNextToOwnedTile(s, player, false); });
    return near.empty() ? land : near;
}

// Here the player's placeholders count as neighbours. The fall back to all land is decided before
// occupied slots are dropped, so if every nearby slot has a placed tile, the result is empty and
// not the whole land.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableOrdaluneSlots(int player) const
{
    const Slots land = GetAvailableLandSlots(player);
    const Slots near = Filter(land, [&](const QV_GridSlotTileData& s) { return IsNextToOwnedTile(s, player, true); });
    if (near.empty()) return land;
    return Filter(near, [](const QV_GridSlotTileData& s) { return !s.HasPlacedTile(); });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableSlotsNear(int player, EGridTileType kind, int amount) const
{
    return GetAvailableSlotsNear(player, amount, Kinds{kind});
}

// Keeps a slot with at least the given number of matching neighbours: for an amount of 2, two
// cities and a greenery pass a city test, one city does not. An amount of 0 keeps every available
// slot. There is no check for a real tile, so IsPlacementOfType alone decides what counts.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableSlotsNear(int player, int amount, const Kinds& kinds) const
{
    return Filter(GetAvailableSlots(player), [&](const QV_GridSlotTileData& s) {
        return CountNeighbours(s, [&](const QV_GridSlotTileData& n) { return n.IsPlacementOfType(kinds); }) >= amount;
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableLandSlotsNear(int player, int amount, EGridTileType kind) const
{
    return GetAvailableLandSlotsNear(player, amount, Kinds{kind});
}

QV_GameBoardData::Slots QV_GameBoardData::GetAvailableLandSlotsNear(int player, int amount, const Kinds& kinds) const
{
    return Filter(GetAvailableSlotsNear(player, amount, kinds),
                  [](const QV_GridSlotTileData& s) { return s.IsOfType(GridTileTypeHelper::LandSlotTypes()); });
}

// The result may be empty for any rule, which means there is no place for the tile. The named
// off-planet rules need no grid walk, as those slots are in the same list as the others.
QV_GameBoardData::Slots QV_GameBoardData::GetAvailableSlotsByRule(ETilePlacementRules rule, int player,
                                                                  EGridTileType tileType) const
{
    using R = ETilePlacementRules;
    using N = EGridTileLocationName;
    const Kinds& cities = GridTileTypeHelper::CityTileTypes();
    switch (rule) {
    case R::AllAvailableRules: return GetAvailableSlots(player);
    case R::CityRules: return GetAvailableCitySlots(player);
    case R::GreeneryRules: return GetAvailableGreenerySlots(player);
    case R::OceanRules: return GetAvailableOceanSlots(false);
    case R::AnywhereButVeyricRules:
    case R::AnywhereButWater: return GetAvailableLandSlots(player);
    case R::NoAdjacentTilesRules: return GetAvailableLandSlotsWithoutAdjacentTile(player);
    case R::MiningAreaRules: return GetAvailableMiningRightsSlots(player);
    case R::MiningAreaAdjacentToYouRules: return GetAvailableMiningAreaSlots(player);
    case R::AdjacentToCity: return GetAvailableLandSlotsNear(player, 1, cities);
    case R::AdjacentToTwoCities: return GetAvailableLandSlotsNear(player, 2, cities);
    case R::AdjacentToGreenery: return GetAvailableLandSlotsNear(player, 1, EGridTileType::Greenery);
    case R::TavorenRule: return GetAvailableNamedSlots(player, N::TavorenHestrel);
    case R::FerrathRule: return GetAvailableNamedSlots(player, N::FerrathSpaceHaven);
    case R::LavaFlowsRule: {
        const Slots volcanic = GetNamedSlots(player, N::VolcanicArea);
        // The fallback depends on whether the map has such an area at all, not on whether it has
        // room. With volcanic slots that are all taken the result is empty; without any, a city
        // tile follows the city rule and other tiles may go on any available land.
        if (volcanic.empty()) {
            const bool isCity = std::find(cities.begin(), cities.end(), tileType) != cities.end();
            return isCity ? GetAvailableCitySlots(player) : GetAvailableLandSlots(player);
        }
        return Filter(volcanic, [player](const QV_GridSlotTileData& s) { return s.IsAvailableForPlayer(player); });
    }
    case R::VeyricCityRule: {
        // GetAvailableNamedSlots would never find this slot, since GetAvailableSlots drops it, so
        // the name is looked up first and availability is tested afterwards. A map without the
        // slot uses the city rule.
        const Slots named = GetNamedSlots(player, N::VeyricCity);
        if (named.empty()) return GetAvailableCitySlots(player);
        return Filter(named, [player](const QV_GridSlotTileData& s) { return s.IsAvailableForPlayer(player); });
    }
    case R::DawnCityRule: return GetAvailableNamedSlots(player, N::DawnCity);
    case R::SentheMetropolisRule: return GetAvailableNamedSlots(player, N::SentheMetropolis);
    case R::DuduzavIzurRule: return GetAvailableNamedSlots(player, N::DuduzavIzur);
    case R::DidazedivavRule: return GetAvailableNamedSlots(player, N::Didazedivav);
    case R::OrdaluneRule: return GetAvailableOrdaluneSlots(player);
    case R::AdjacentToWater: return GetAvailableLandSlotsNear(player, 1, GridTileTypeHelper::WaterTileTypes());
    case R::AdjacentToNoCity: return GetAvailableCitySlots(player);
    }
    // Reached for a rule value that no case handles; the empty list allows no placement.
    return {};
}

// Tests ownership alone, so an owned slot is included without a check for a real tile. The
// overloads that take kinds do make that check.
QV_GameBoardData::Slots QV_GameBoardData::GetPlacedTiles(int player) const
{
    return Filter([player](const QV_GridSlotTileData& s) { return s.IsOwned(player); });
}

QV_GameBoardData::Slots QV_GameBoardData::GetPlacedTiles(EGridTileType kind) const
{
    return GetPlacedTiles(Kinds{kind});
}

QV_GameBoardData::Slots QV_GameBoardData::GetPlacedTiles(const Kinds& kinds) const
{
    return Filter(
        [&kinds](const QV_GridSlotTileData& s) { return s.HasRealPlacedTile() && s.IsPlacementOfType(kinds); });
}

QV_GameBoardData::Slots QV_GameBoardData::GetPlacedTiles(int player, const Kinds& kinds) const
{
    return Filter([&](const QV_GridSlotTileData& s) {
        return s.HasRealPlacedTile() && s.IsPlacementOfType(kinds) && s.IsOwned(player);
    });
}

QV_GameBoardData::Slots QV_GameBoardData::GetPlacedTiles(EGridTileType kind, int player) const
{
    return GetPlacedTiles(player, Kinds{kind});
}

// Goes through the slots in list order and overwrites, replaces or clears each one. If every slot
// was overwritten in place with the same id and position, pointers and neighbours still hold and
// the lists are kept; otherwise they are rebuilt at the end. Until then the list may contain
// pointers to slots already released.
void QV_GameBoardData::AssignCopyOf(const QV_GameBoardData& source)
{
    BoardType = source.BoardType;
    // Whether each slot is written over in place by the source's slot of the same id at the same place, in the order
    // the slot lists hold them (the AI's evaluation copies, taken again and again over the same spare board): the
    // lists of slots and the neighbours found then stay as they are, and are made again only otherwise.
    bool sameSlots = !m_AllTileSlots.empty();
    std::size_t listed = 0;
    auto assignSlot = [this, &sameSlots, &listed](std::shared_ptr<QV_GridSlotTileData>& to,
                                                  const std::shared_ptr<QV_GridSlotTileData>& from) {
        // With no source slot the target is cleared. The lists survive this only if the target was
        // empty already, as an emptied slot would leave a stale pointer in them.
        if (!from) {
            sameSlots = sameSlots && !to;
            to.reset();
        } else if (to && to.use_count() == 1) {
            // Has to be compared before the overwrite below, after which the old id and position
            // could no longer be told from the source's.
            sameSlots = sameSlots && listed < m_AllTileSlots.size() && m_AllTileSlots[listed] == to.get() &&
                        to->Infos && to->TileID() == from->TileID() &&
                        to->Infos->TilePosition == from->Infos->TilePosition;
            ++listed;
            to->AssignCopyOf(*from);
        } else {
            sameSlots = false;
            to = std::shared_ptr<QV_GridSlotTileData>(CopyOf(from.get()));
        }
    };
    if (!source.GridData) {
        sameSlots = false;
        GridData.reset();
    } else if (GridData) {
        // The grid's cells in order, as HexagonalGrid::AssignCopyOf writes them over.
        HexagonalGrid<QV_GridSlotTileData>& grid = *GridData;
        const HexagonalGrid<QV_GridSlotTileData>& from = *source.GridData;
        // Compared before the resize, which would make the cell counts equal and hide the
        // difference.
        sameSlots = sameSlots && grid.Size == from.Size && grid.Grid.size() == from.Grid.size();
        grid.Size = from.Size;
        grid.RoofCeilingSize = from.RoofCeilingSize;
        grid.Grid.resize(from.Grid.size());
        for (std::size_t i = 0; i < grid.Grid.size(); ++i) {
            // Most cells of the cube hold no slot on either side.
            if (!from.Grid[i] && !grid.Grid[i]) continue;
            assignSlot(grid.Grid[i], from.Grid[i]);
        }
    } else {
        sameSlots = false;
        GridData = source.GridData->Copy();
    }
    // The slots off the planet come after the grid's in the lists.
    assignSlot(FerrathSpaceHaven, source.FerrathSpaceHaven);
    assignSlot(TavorenHestrel, source.TavorenHestrel);
    assignSlot(Didazedivav, source.Didazedivav);
    assignSlot(DuduzavIzur, source.DuduzavIzur);
    assignSlot(SentheMetropolis, source.SentheMetropolis);
    assignSlot(DawnCity, source.DawnCity);
    // The count must also match: if fewer slots were overwritten than listed, some entries in the
    // lists have no slot behind them in this pass.
    if (sameSlots && listed == m_AllTileSlots.size()) return;
    // The rebuild comes first, as it clears the neighbour table and creates the index from which
    // the carried entries take their pointers.
    ResetAllTileSlots();
    CarryKnownNeighbours(source.m_NeighboursById, source.m_SlotsById, source.m_LowestSlotId, m_NeighboursById,
                         m_SlotsById, m_LowestSlotId);
}

// Copies each slot, so the new board shares none with this one. The lists can't be copied along,
// because their pointers would lead back to this board's slots; they are rebuilt from the new
// ones, and then the known neighbours are translated by id.
std::unique_ptr<BaseData> QV_GameBoardData::Copy() const
{
    auto copy = std::make_unique<QV_GameBoardData>();
    copy->BoardType = BoardType;
    auto copySlot = [](const std::shared_ptr<QV_GridSlotTileData>& slot) {
        return slot ? std::shared_ptr<QV_GridSlotTileData>(CopyOf(slot.get())) : nullptr;
    };
    copy->FerrathSpaceHaven = copySlot(FerrathSpaceHaven);
    copy->TavorenHestrel = copySlot(TavorenHestrel);
    copy->Didazedivav = copySlot(Didazedivav);
    copy->DuduzavIzur = copySlot(DuduzavIzur);
    copy->SentheMetropolis = copySlot(SentheMetropolis);
    copy->DawnCity = copySlot(DawnCity);
    if (GridData) copy->GridData = GridData->Copy();
    copy->ResetAllTileSlots();
    CarryKnownNeighbours(m_NeighboursById, m_SlotsById, m_LowestSlotId, copy->m_NeighboursById, copy->m_SlotsById,
                         copy->m_LowestSlotId);
    return copy;
}
