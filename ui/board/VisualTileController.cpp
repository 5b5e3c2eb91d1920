/*
 * Tints the planet with one round gradient disc per vertex, fading the vertex nearest a placed
 * tile to the colour of its type. Init builds the discs; ApplyTileTypeOnBoardMesh starts a
 * coroutine that steps the stored colour each frame and has Show copy it to the disc. The
 * vertices, colours and discs share one index, so the three must be rebuilt together.
 */
#include "ui/board/VisualTileController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "ui/board/GridTileEffectDataSet.h"

namespace UI {

void VisualTileController::Init(const std::vector<engine::Vector2>& points, engine::Transform* layer)
{
    vertices = points;
    // Alpha 0 keeps each disc invisible until a fade reaches its vertex.
    colors.assign(vertices.size(), {0, 0, 0, 0});
    // A second Init replaces the discs of the first instead of stacking new ones over them.
    for (engine::Image* disc : m_Discs)
        if (disc) engine::Object::Destroy(disc->GetGameObject());
    m_Discs.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        engine::RectTransform* rect = engine::UiFactory::CreateRect("PlanetTint", layer);
        rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rect->SetPivot({0.5f, 0.5f});
        rect->GetGameObject()->SetLayer(layer->GetGameObject()->GetLayer());
        auto* disc = rect->GetGameObject()->AddComponent<engine::Image>();
        disc->shape = engine::Image::Shape::Circle;
        disc->gradient = engine::Image::Gradient::Radial;
        disc->raycastTarget = false;
        m_Discs.push_back(disc);
        Show(static_cast<int>(i));
    }
    initialized = true;
}

engine::Image* VisualTileController::DiscOf(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Discs.size()) ? m_Discs[static_cast<std::size_t>(index)] : nullptr;
}

// Compares squared distances, which order the same as real ones without a root. On a tie the lower
// index wins. An empty list also gives 0, so the caller must rule that out first, as LerpVertex
// does.
int VisualTileController::NearestVertexTo(const std::vector<engine::Vector2>& points, engine::Vector2 p)
{
    int best = 0;
    float bestDistance = 0.f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float dx = points[i].x - p.x, dy = points[i].y - p.y, d = dx * dx + dy * dy;
        if (i == 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void VisualTileController::ApplyTileTypeOnBoardMesh(engine::Vector2 point, EGridTileType type)
{
    const GridTileEffect& effect = GridTileEffectDataSet::Instance().GetTileEffectFor(type);
    const std::array<float, 4> target{effect.Color[0] / 255.f, effect.Color[1] / 255.f, effect.Color[2] / 255.f,
                                      effect.Color[3] / 255.f};
    StartCoroutine(LerpVertex(point, target, effect.Speed));
}

engine::Task VisualTileController::LerpVertex(engine::Vector2 point, std::array<float, 4> target, float speed)
{
    // Counted before the wait, so a fade still waiting for Init already counts as running; both
    // ways out lower the count again.
    ++m_RunningFades;
    while (!initialized) co_await engine::WaitForFrame();
    if (vertices.empty()) {
        --m_RunningFades;
        co_return;
    }
    const int index = NearestVertexTo(vertices, point);
    // Starts from the colour stored now, so a later tile at the same vertex blends on from the
    // present tint without a jump.
    std::array<float, 4> start{};
    for (int c = 0; c < 4; ++c)
        start[static_cast<std::size_t>(c)] =
            colors[static_cast<std::size_t>(index)][static_cast<std::size_t>(c)] / 255.f;
    float f = 0.f;
    while (true) {
        // With a speed of 2 and a frame time of 0.1, f grows by 0.2 and the fade takes about five
        // steps. The cap at 1 makes the last step land on the target itself. The speed must be
        // above zero for the loop to end.
        f = std::min(f + speed * engine::Time::GetDeltaTime(), 1.f);
        for (std::size_t c = 0; c < 4; ++c) {
            const float value = std::clamp(start[c] + (target[c] - start[c]) * f, 0.f, 1.f);
            // Rounded to the nearest byte: halfway from 0 to 200 gives 0.392, stored as 100.
            colors[static_cast<std::size_t>(index)][c] = static_cast<int>(std::lround(value * 255.f));
        }
        Show(index);
        if (f >= 1.f) break;
        co_await engine::WaitForFrame();
    }
    --m_RunningFades;
}

void VisualTileController::Show(int index)
{
    engine::Image* disc = DiscOf(index);
    if (!disc) return;
    const auto& c = colors[static_cast<std::size_t>(index)];
    disc->color = engine::Color::FromBytes(c[0], c[1], c[2], c[3]);
    // Same red, green and blue with alpha 0, so the disc fades out in its own hue rather than
    // through black.
    disc->gradientColor = engine::Color::FromBytes(c[0], c[1], c[2], 0);
}

}  // namespace UI
