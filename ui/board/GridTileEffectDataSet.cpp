/*
 * Builds the table of tile looks once and answers lookups by type. Build makes one entry for each
 * type from Normal to ReservedForOrdalune, and the first lookup indexes them by type. Effects
 * should be complete by then, as later additions aren't indexed.
 */
#include "ui/board/GridTileEffectDataSet.h"

#include "foundation/EnumInfo.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// Strength replaces the colour's own alpha and must lie within 0 to 1; 0.6 becomes 153.
void SetTint(GridTileEffect& effect, const engine::Color& c, float strength)
{
    effect.Color[0] = c.R8();
    effect.Color[1] = c.G8();
    effect.Color[2] = c.B8();
    effect.Color[3] = static_cast<int>(strength * 255.f + 0.5f);
}

GridTileEffectDataSet Build()
{
    GridTileEffectDataSet set;
    // Ocean areas read as water at a glance; land lets the planet show through.
    set.DefaultOceanMat = {UIDataSets::Color("Board/OceanArea"), engine::Color::White(), 0.6f};
    // Relies on consecutive enumerator values. A type added after the last one gets no entry until
    // this bound moves.
    for (int value = static_cast<int>(EGridTileType::Normal);
         value <= static_cast<int>(EGridTileType::ReservedForOrdalune); ++value) {
        const auto type = static_cast<EGridTileType>(value);
        GridTileEffect effect;
        effect.TileType = type;
        if (type == EGridTileType::Normal) {
            effect.Material = {UIDataSets::Color("Board/Land"), engine::Color::White()};
            // Strength 0 leaves the planet untinted under plain land.
            SetTint(effect, UIDataSets::Color("Board/Land"), 0.f);
        } else {
            const engine::Color colour =
                UIDataSets::Color("Tile/" + std::string(Orvo::EnumInfo<EGridTileType>::GetName(type)));
            effect.Material = {colour, engine::Color::White()};
            SetTint(effect, colour, 0.6f);
            effect.Prefab = Icons::Name(type);
        }
        set.Effects.push_back(effect);
    }
    return set;
}
}  // namespace

const GridTileEffectDataSet& GridTileEffectDataSet::Instance()
{
    static const GridTileEffectDataSet s_Set = Build();
    return s_Set;
}

const GridTileEffect& GridTileEffectDataSet::GetTileEffectFor(EGridTileType type, bool /*isDefault*/) const
{
    if (m_effectByTypes.empty())
        for (std::size_t i = 0; i < Effects.size(); ++i) m_effectByTypes.emplace(Effects[i].TileType, i);
    auto it = m_effectByTypes.find(type);
    // Needs a Normal entry in the set, which Build provides.
    if (it == m_effectByTypes.end()) it = m_effectByTypes.find(EGridTileType::Normal);
    return Effects[it->second];
}

bool GridTileEffectDataSet::HasTileEffect(EGridTileType type) const
{
    // Called only to fill the index; the result isn't needed. Unlike the lookup, the count below
    // has no fallback to Normal.
    GetTileEffectFor(EGridTileType::Normal);
    return m_effectByTypes.count(type) > 0;
}

}  // namespace UI
