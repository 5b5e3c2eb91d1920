// The visual variant of a placed tile's figure: neighbouring tiles of one type take the variants their
// neighbours use least, so a cluster of greeneries or cities does not look stamped. Presentation only: its own
// generator, seeded from the clock, never the game's synchronised one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "model/QV_RulesTypes.h"

class QV_GameBoardData;

namespace UI {

class TileRandomizer : public engine::MonoBehaviour {
public:
    // The variants a figure has (offsets of the figure in the cell; at least one).
    static constexpr int VariantCount = 3;
    // The figure offset of a variant, in fractions of the cell.
    static engine::Vector2 VariantOffset(int variant);

    // An object of the figure that takes a random whole-degree turn at each choice, or none.
    engine::WeakRef<engine::RectTransform> GameObjectRotator;

    // Chooses among the variants least used by the cell's neighbours showing a tile of exactly that type, each
    // kept variant equally likely; variantOfTile gives the variant a neighbour's view shows.
    int RandomizeTile(int boardTileId, EGridTileType type, const QV_GameBoardData* board,
                      const std::function<int(int tileId)>& variantOfTile);
    void ResetTileVariancePoints();
    // Seeds the generator (tests); otherwise the first choice seeds it from the current millisecond.
    void Seed(std::uint32_t seed);
    const std::map<int, int>& VarietyCounts() const { return m_TileVarietyValue; }

private:
    std::unique_ptr<engine::RandomGenerator> Randomizer;
    std::map<int, int> m_TileVarietyValue;
};

}  // namespace UI
