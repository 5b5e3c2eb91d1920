// The tint a placed tile lays on the planet under it: each tile centre is a point of the planet's colour layer,
// whose colour fades towards the tile type's tint at the type's speed (fractions of the fade per second, in
// scaled time). Drawn as soft discs between the planet and the cells.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class VisualTileController : public engine::MonoBehaviour {
public:
    // The colour layer's points: board points (x across, y down), one per cell, in the given order.
    void Init(const std::vector<engine::Vector2>& vertices, engine::Transform* layer);
    bool IsInitialized() const { return initialized; }
    // Starts the fade of the point nearest the board point towards the tint of the type.
    void ApplyTileTypeOnBoardMesh(engine::Vector2 point, EGridTileType type);
    // The index of the point nearest p (lowest index on a tie, 0 for none).
    static int NearestVertexTo(const std::vector<engine::Vector2>& vertices, engine::Vector2 p);
    // Colour of a point, 8 bits a channel.
    const std::vector<std::array<int, 4>>& Colors() const { return colors; }
    const std::vector<engine::Vector2>& Vertices() const { return vertices; }
    // The disc drawing a point's colour (placed by the board with its cells).
    engine::Image* DiscOf(int index) const;
    int RunningFades() const { return m_RunningFades; }

private:
    engine::Task LerpVertex(engine::Vector2 point, std::array<float, 4> target, float speed);
    void Show(int index);

    std::vector<engine::Vector2> vertices;
    std::vector<std::array<int, 4>> colors;
    std::vector<engine::Image*> m_Discs;
    bool initialized = false;
    int m_RunningFades = 0;
};

}  // namespace UI
