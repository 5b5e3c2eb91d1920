/*
 * Picks a figure's variant by counting what the neighbours show and drawing among the least used.
 * The counts are rebuilt at each choice, while the generator lives on between choices, so a seeded
 * run repeats only if the choices come in the same order.
 */
#include "ui/board/TileRandomizer.h"

#include <chrono>

#include "model/QV_GameBoardData.h"

namespace UI {

engine::Vector2 TileRandomizer::VariantOffset(int variant)
{
    // Variants 1 and 2 mirror each other, 6% of the cell to either side; variant 0 and unknown
    // numbers stay centred.
    switch (variant) {
    case 1: return {-0.06f, 0.03f};
    case 2: return {0.06f, 0.03f};
    default: return {0.f, 0.f};
    }
}

void TileRandomizer::Seed(std::uint32_t seed)
{
    Randomizer = std::make_unique<engine::RandomGenerator>(static_cast<std::int32_t>(seed));
}

void TileRandomizer::ResetTileVariancePoints()
{
    m_TileVarietyValue.clear();
    // Each variant needs its zero entry: an unused one could not win otherwise, and the list drawn
    // from could be empty.
    for (int i = 0; i < VariantCount; ++i) m_TileVarietyValue[i] = 0;
}

int TileRandomizer::RandomizeTile(int boardTileId, EGridTileType type, const QV_GameBoardData* board,
                                  const std::function<int(int tileId)>& variantOfTile)
{
    if (!Randomizer) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000));
    }
    ResetTileVariancePoints();
    if (board && board->GetGridElementByID(boardTileId)) {
        for (const QV_GridSlotTileData* neighbour : board->GetTileSlotsInRange(boardTileId, 1, false)) {
            if (!neighbour || !neighbour->IsPlacementOfType(type) || !variantOfTile) continue;
            const int variant = variantOfTile(neighbour->TileID());
            // A variant number without an entry, such as -1, is ignored rather than added as a new
            // candidate.
            if (m_TileVarietyValue.count(variant)) ++m_TileVarietyValue[variant];
        }
    }
    std::vector<int> kept;
    int least = -1;
    for (const auto& [variant, count] : m_TileVarietyValue) {
        // With counts 2, 0, 0 the least starts at 2 and keeps variant 0; variant 1 lowers it to 0
        // and clears the list, then variant 2 ties, leaving 1 and 2.
        if (least < 0 || count < least) {
            least = count;
            kept.clear();
        }
        if (count == least) kept.push_back(variant);
    }
    // The turn is drawn before the variant, so one seed gives one look.
    if (GameObjectRotator) GameObjectRotator->SetLocalRotation(static_cast<float>(Randomizer->Range(0, 360)));
    return kept[static_cast<std::size_t>(Randomizer->Range(0, static_cast<std::int32_t>(kept.size())))];
}

}  // namespace UI
