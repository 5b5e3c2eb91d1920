// The look of each tile type on the board: the tile's material (its fill and edge colours), the tint it lays
// on the planet under it and how fast that tint fades in, and the figure drawn on a placed tile. Built once
// from the colour bank and the icon set, so every colour and figure comes from the interface's one place.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "model/QV_RulesTypes.h"

namespace UI {

// What a tile view draws with: "_Color1" (the fill) and "_Color2" (the owner; white for none).
struct TileMaterial {
    engine::Color Color1 = engine::Color::White();
    engine::Color Color2 = engine::Color::White();
    // "_Alpha" of the material on an empty cell.
    float Alpha = 0.25f;
};

struct GridTileEffect {
    static constexpr const char* TileTypeField = "TileType";
    static constexpr const char* MaterialField = "Material";
    static constexpr const char* ColorField = "Color";
    static constexpr const char* SpeedField = "Speed";
    static constexpr const char* PrefabField = "Prefab";

    EGridTileType TileType = EGridTileType::Normal;
    TileMaterial Material;
    // Tint of the planet under the tile, 8 bits per channel.
    int Color[4] = {0, 0, 0, 0};
    // Fractions of the fade per second.
    float Speed = 2.f;
    // The icon of the figure on a placed tile; empty: no figure.
    std::string Prefab;
};

class GridTileEffectDataSet {
public:
    // The set of the interface (built from the colour bank at first use).
    static const GridTileEffectDataSet& Instance();

    // The material of an empty ocean area.
    TileMaterial DefaultOceanMat;
    std::vector<GridTileEffect> Effects;

    // The entry of a tile type (the flag is not read); a type without an entry gets the Normal entry.
    const GridTileEffect& GetTileEffectFor(EGridTileType type, bool isDefault = false) const;
    bool HasTileEffect(EGridTileType type) const;

private:
    mutable std::map<EGridTileType, std::size_t> m_effectByTypes;
};

}  // namespace UI
