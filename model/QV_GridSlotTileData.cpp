/*
 * Answers questions about one map slot and manages the tile placed on it. A slot's current kind
 * lives in Infos, while the placed tile holds its own kind and owner; PlaceTile and RemoveTile
 * keep the two in step. The type helpers supply the groups of kinds and names that the slot checks
 * compare against. The tooltip part translates gains into one common type numbering and sorts the
 * resulting lines for the player whose turn it is.
 */
#include "model/QV_GridSlotTileData.h"

#include <algorithm>
#include <functional>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_EnumNames.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {
template <typename T>
bool Contains(const std::vector<T>& list, T value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

const std::vector<EGridTileType>& GridTileTypeHelper::LandSlotTypes()
{
    // Both placeholder kinds count as land, so a slot still matches this list after PlaceTile has
    // put a placeholder on it. The list is built on the first call and lives until the program
    // ends, which makes the returned reference safe to keep.
    static const std::vector<EGridTileType> s_Types = {EGridTileType::Normal, EGridTileType::ReservedForPlayer,
                                                       EGridTileType::ReservedForOrdalune};
    return s_Types;
}

const std::vector<EGridTileType>& GridTileTypeHelper::CityTileTypes()
{
    static const std::vector<EGridTileType> s_Types = {EGridTileType::Capital, EGridTileType::City};
    return s_Types;
}

const std::vector<EGridTileType>& GridTileTypeHelper::WaterTileTypes()
{
    static const std::vector<EGridTileType> s_Types = {EGridTileType::Ocean, EGridTileType::Flooding};
    return s_Types;
}

std::vector<EGridTileType> GridTileTypeHelper::GetDerivedTileTypes(EGridTileType type)
{
    // Only the three generic kinds widen to a group. City gives Capital and City, but Capital
    // gives just itself.
    switch (type) {
    case EGridTileType::Normal: return LandSlotTypes();
    case EGridTileType::Ocean: return WaterTileTypes();
    case EGridTileType::City: return CityTileTypes();
    default: return {type};
    }
}

// Goes the other way from GetDerivedTileTypes: Capital becomes City, Flooding becomes Ocean and
// ReservedForPlayer becomes Normal. A kind outside the three groups comes back unchanged.
EGridTileType GridTileTypeHelper::GetGenericTileTypes(EGridTileType type)
{
    if (Contains(LandSlotTypes(), type)) return EGridTileType::Normal;
    if (Contains(CityTileTypes(), type)) return EGridTileType::City;
    if (Contains(WaterTileTypes(), type)) return EGridTileType::Ocean;
    return type;
}

std::vector<EGridTileLocationName> GridTileLocationNameHelper::GameReservedTiles()
{
    return {EGridTileLocationName::VeyricCity,        EGridTileLocationName::TavorenHestrel,
            EGridTileLocationName::FerrathSpaceHaven, EGridTileLocationName::Didazedivav,
            EGridTileLocationName::DuduzavIzur,       EGridTileLocationName::SentheMetropolis,
            EGridTileLocationName::DawnCity};
}

EResourceType BonusTypeHelper::GetCorrespondingResourceType(EBonusType bonus)
{
    switch (bonus) {
    case EBonusType::Steel: return EResourceType::Steel;
    case EBonusType::Titanium: return EResourceType::Titanium;
    case EBonusType::Plant: return EResourceType::Plant;
    case EBonusType::Heat: return EResourceType::Heat;
    case EBonusType::Cost: return EResourceType::MegaCredit;
    // This pair exists in this direction only; GetCorrespondingBonusType answers None for the same
    // resource.
    case EBonusType::VovavedavuroRate: return EResourceType::VovavedavuroRate;
    default: return EResourceType::None;
    }
}

EBonusType BonusTypeHelper::GetCorrespondingBonusType(EResourceType resource)
{
    switch (resource) {
    case EResourceType::MegaCredit: return EBonusType::Cost;
    case EResourceType::Steel: return EBonusType::Steel;
    case EResourceType::Titanium: return EBonusType::Titanium;
    case EResourceType::Plant: return EBonusType::Plant;
    case EResourceType::Heat: return EBonusType::Heat;
    default: return EBonusType::None;
    }
}

// The slot works on its own copy of the description, so later placements do not alter the
// caller's. InitialTileType remembers the printed kind for RemoveTile.
QV_GridSlotTileData::QV_GridSlotTileData(const HexagonalGridTileInfo& info)
    : Infos(std::make_shared<HexagonalGridTileInfo>(info)),
      InitialTileType(info.TileType),
      BonusTileToolTip(std::make_shared<::BonusTileToolTip>())
{}

void QV_GridSlotTileData::PlaceTile(std::unique_ptr<QV_GridTileData> tile)
{
    // A null tile is ignored and does not clear the slot; RemoveTile does that.
    if (!tile) return;
    // The kind must be read before the move below, which leaves the parameter null.
    Infos->TileType = tile->TileType;
    m_PlacedTile = std::move(tile);
}

void QV_GridSlotTileData::RemoveTile()
{
    m_PlacedTile.reset();
    wasOrdalune = false;
    // Goes back to the kind set at construction, not to the one before the last placement. If a
    // placeholder on a Normal slot was replaced by a City, removing the City gives Normal again.
    Infos->TileType = InitialTileType;
}

bool QV_GridSlotTileData::IsAvailableForPlayer(int player) const
{
    if (!m_PlacedTile) return true;
    // A placeholder blocks everyone except the player who owns it; a real tile blocks its owner
    // too.
    if (GridTileTypeHelper::IsPlaceholder(m_PlacedTile->TileType)) return IsOwned(player);
    return false;
}

bool QV_GridSlotTileData::IsReservedForPlayer(int player) const
{
    return m_PlacedTile && GridTileTypeHelper::IsPlaceholder(m_PlacedTile->TileType) && IsOwned(player);
}

bool QV_GridSlotTileData::IsOfType(const std::vector<EGridTileType>& types) const
{
    return Contains(types, Infos->TileType);
}

bool QV_GridSlotTileData::IsPlacementOfType(const std::vector<EGridTileType>& types) const
{
    return m_PlacedTile && Contains(types, m_PlacedTile->TileType);
}

bool QV_GridSlotTileData::IsNamed(EGridTileLocationName name) const
{
    // VolcanicArea stands for a group: every location whose enum value lies from TalmorMons to
    // VantisMons, both included. The order of that enum therefore matters here, and a name
    // inserted between the two joins the group. The overload taking a list compares plain values
    // and does not expand the group.
    if (name == EGridTileLocationName::VolcanicArea) {
        const int v = static_cast<int>(Infos->LocationName);
        return v >= static_cast<int>(EGridTileLocationName::TalmorMons) &&
               v <= static_cast<int>(EGridTileLocationName::VantisMons);
    }
    return Infos->LocationName == name;
}

bool QV_GridSlotTileData::IsNamed(const std::vector<EGridTileLocationName>& names) const
{
    return Contains(names, Infos->LocationName);
}

bool QV_GridSlotTileData::IsOwned(int player) const
{
    // Water tiles belong to nobody, whatever OwnerID they carry.
    return m_PlacedTile && !Contains(GridTileTypeHelper::WaterTileTypes(), m_PlacedTile->TileType) &&
           m_PlacedTile->OwnerID == player;
}

bool QV_GridSlotTileData::IsOwned(const std::vector<int>& players) const
{
    for (int p : players) {
        if (IsOwned(p)) return true;
    }
    return false;
}

bool QV_GridSlotTileData::IsReservedForGame() const { return IsNamed(GridTileLocationNameHelper::GameReservedTiles()); }

bool QV_GridSlotTileData::IsOnKethra() const
{
    // Any location not listed counts as on Kethra, including VeyricCity, which is why RequireZoom
    // has to name it separately.
    switch (Infos->LocationName) {
    case EGridTileLocationName::TavorenHestrel:
    case EGridTileLocationName::FerrathSpaceHaven:
    case EGridTileLocationName::Didazedivav:
    case EGridTileLocationName::DuduzavIzur:
    case EGridTileLocationName::SentheMetropolis:
    case EGridTileLocationName::DawnCity: return false;
    default: return true;
    }
}

bool QV_GridSlotTileData::RequireZoom() const
{
    return Infos->LocationName == EGridTileLocationName::VeyricCity || !IsOnKethra();
}

bool QV_GridSlotTileData::ContainsPlacementBonus(EBonusType bonus) const { return Contains(Infos->Bonuses, bonus); }

bool QV_GridSlotTileData::ContainsPlacementBonus(const std::vector<EBonusType>& bonuses) const
{
    for (EBonusType b : bonuses) {
        if (ContainsPlacementBonus(b)) return true;
    }
    return false;
}

std::map<EBonusType, int> QV_GridSlotTileData::GetPlacementBonusesCounts() const
{
    std::map<EBonusType, int> counts;
    for (EBonusType b : Infos->Bonuses) {
        // Cost is an amount, not a number of symbols, so it is assigned rather than counted.
        // Bonuses of Steel, Steel and Cost with a CostValue of 6 give Steel 2 and Cost 6.
        if (b == EBonusType::Cost) {
            counts[b] = Infos->CostValue;
        } else {
            counts[b] += 1;
        }
    }
    return counts;
}

bool QV_GridSlotTileData::Equals(const QV_GridSlotTileData& other) const
{
    // Compares identity, not content: the description, tile and tooltip must be the very same
    // objects. A slot made by Copy() is thus never equal to its source.
    return Infos == other.Infos && m_PlacedTile.get() == other.m_PlacedTile.get() &&
           BonusTileToolTip == other.BonusTileToolTip && InitialTileType == other.InitialTileType &&
           wasOrdalune == other.wasOrdalune;
}

std::size_t QV_GridSlotTileData::GetHashCode() const
{
    // Hashes the same five members that Equals compares, so equal slots get equal hashes. Placing
    // or removing a tile changes the result, so a slot must not change while it serves as a key in
    // a hashed container.
    std::size_t h = std::hash<const void*>{}(Infos.get());
    h = h * 31 + std::hash<const void*>{}(m_PlacedTile.get());
    h = h * 31 + std::hash<const void*>{}(BonusTileToolTip.get());
    h = h * 31 + static_cast<std::size_t>(InitialTileType);
    return h * 31 + (wasOrdalune ? 1 : 0);
}

std::unique_ptr<BaseData> QV_GridSlotTileData::Copy() const
{
    // The default constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<QV_GridSlotTileData> copy(new QV_GridSlotTileData());
    copy->Infos = std::make_shared<HexagonalGridTileInfo>(*Infos);
    // The tile is rebuilt as a plain QV_GridTileData from its kind and owner; anything a derived
    // tile adds is not carried over.
    copy->m_PlacedTile =
        m_PlacedTile ? std::make_unique<QV_GridTileData>(m_PlacedTile->TileType, m_PlacedTile->OwnerID) : nullptr;
    copy->InitialTileType = InitialTileType;
    copy->wasOrdalune = wasOrdalune;
    copy->BonusTileToolTip = std::make_shared<::BonusTileToolTip>();
    return copy;
}

void QV_GridSlotTileData::AssignCopyOf(const QV_GridSlotTileData& source)
{
    // The description is overwritten in place only when this slot is its sole holder. Otherwise a
    // new one is allocated, so that the other holders keep seeing the old content.
    if (Infos && Infos.use_count() == 1) *Infos = *source.Infos;
    else Infos = std::make_shared<HexagonalGridTileInfo>(*source.Infos);
    // The existing tile is reused only if it is exactly a QV_GridTileData. A derived one is
    // replaced, because Copy() would also yield the plain class.
    if (!source.m_PlacedTile) {
        m_PlacedTile.reset();
    } else if (m_PlacedTile && typeid(*m_PlacedTile) == typeid(QV_GridTileData)) {
        m_PlacedTile->TileType = source.m_PlacedTile->TileType;
        m_PlacedTile->OwnerID = source.m_PlacedTile->OwnerID;
    } else {
        m_PlacedTile = std::make_unique<QV_GridTileData>(source.m_PlacedTile->TileType, source.m_PlacedTile->OwnerID);
    }
    InitialTileType = source.InitialTileType;
    wasOrdalune = source.wasOrdalune;
    // The tooltip is emptied rather than taken from the source, again in place only when nobody
    // else holds it.
    if (BonusTileToolTip && BonusTileToolTip.use_count() == 1) *BonusTileToolTip = ::BonusTileToolTip();
    else BonusTileToolTip = std::make_shared<::BonusTileToolTip>();
}

std::string QV_GridSlotTileData::ToString() const
{
    if (m_PlacedTile) {
        return Orvo::Format("Tile {0} ({1}) : {2}({3})", Infos->TileID, EnumName(Infos->LocationName),
                            EnumName(m_PlacedTile->TileType), m_PlacedTile->OwnerID);
    }
    return Orvo::Format("Tile {0} ({1})", Infos->TileID, EnumName(Infos->LocationName));
}

void BonusTileToolTip::AddBonusTileToolTip(EResourceType type, int value, int playerId, bool isProduction,
                                           bool isPlacementVictoryPoint)
{
    // Translating to the common numbering lets a gain given as a resource and one given as a bonus
    // merge into one line when they map to the same value.
    AddBonusTileToolTip(static_cast<std::int32_t>(AllResourceTypeHelper::GetCorrespondingAllResourceType(type)), value,
                        playerId, isProduction, isPlacementVictoryPoint);
}

void BonusTileToolTip::AddBonusTileToolTip(EBonusType type, int value, int playerId, bool isProduction,
                                           bool isPlacementVictoryPoint)
{
    AddBonusTileToolTip(static_cast<std::int32_t>(AllResourceTypeHelper::GetCorrespondingAllResourceType(type)), value,
                        playerId, isProduction, isPlacementVictoryPoint);
}

int BonusTileToolTip::Line::GetValueFromType(std::int32_t type)
{
    // The display rank is independent of the enum's own values. Kinds not listed get 0 and so come
    // before MegaCredit.
    switch (static_cast<EAllResourceType>(type)) {
    case EAllResourceType::MegaCredit: return 1;
    case EAllResourceType::Steel: return 2;
    case EAllResourceType::Titanium: return 3;
    case EAllResourceType::Plant: return 4;
    case EAllResourceType::Energy: return 5;
    case EAllResourceType::Heat: return 6;
    case EAllResourceType::Card: return 7;
    case EAllResourceType::Science: return 8;
    case EAllResourceType::Fighter: return 9;
    case EAllResourceType::Animal: return 10;
    case EAllResourceType::Microbe: return 11;
    case EAllResourceType::VictoryPoint: return 12;
    case EAllResourceType::TerraformRating: return 13;
    default: return 0;
    }
}

int BonusTileToolTip::Line::CompareTo(const Line& other, int currentPlayerLocalId) const
{
    // The current player's key is -1 and the others use their own ID: with player 2 on turn, lines
    // of players 1, 2 and 3 come out as 2, 1, 3.
    const int key = GetValueFromID(PlayerID, currentPlayerLocalId);
    const int otherKey = GetValueFromID(other.PlayerID, currentPlayerLocalId);
    if (key != otherKey) return key - otherKey;
    const int rank = GetValueFromType(Type);
    const int otherRank = GetValueFromType(other.Type);
    if (rank != otherRank) return rank - otherRank;
    if (IsProduction != other.IsProduction) return IsProduction ? -1 : 1;
    if (IsPlacementVictoryPoint != other.IsPlacementVictoryPoint) return IsPlacementVictoryPoint ? 1 : -1;
    // Two unranked kinds of the same player and flags are different lines, not a duplicate.
    if (Type != other.Type) return Type - other.Type;
    // Reached only when player, type and both flags all match, which lines added through
    // AddBonusTileToolTip avoid by merging.
    Orvo::Log::Error("There is multiple element with same type id and prod !");
    return 0;
}

void BonusTileToolTip::Sort(int currentPlayerLocalId)
{
    std::stable_sort(Lines.begin(), Lines.end(), [currentPlayerLocalId](const Line& a, const Line& b) {
        return a.CompareTo(b, currentPlayerLocalId) < 0;
    });
}
