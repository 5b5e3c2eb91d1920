#include "engine/render/MaskCompositor.h"

#include <algorithm>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

const char* const ContentTarget = "mask-compose:content";
const char* const ShapeTarget = "mask-compose:shape";

bool HoldsLayer(const std::vector<DrawCommand>& commands)
{
    for (const DrawCommand& c : commands)
        if (c.kind == DrawCommand::Kind::Sprite && c.sprite.rfind("mask-layer:", 0) == 0) return true;
    return false;
}

// A sprite the commands draw was made or replaced after the revision.
bool DrawsChangedSprite(const Renderer& r, const std::vector<DrawCommand>& commands, std::uint64_t revision)
{
    for (const DrawCommand& c : commands)
        if ((c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::Mesh) && !c.sprite.empty() &&
            r.SpriteRevision(c.sprite) > revision)
            return true;
    return false;
}

}  // namespace

bool MaskCompositor::Targets(Renderer& r, int width, int height)
{
    if (width == m_Width && height == m_Height && r.HasSprite(ContentTarget) && r.HasSprite(ShapeTarget)) return true;
    m_Made.clear();
    m_Width = m_Height = 0;
    if (!r.CreateRenderTarget(ContentTarget, width, height) || !r.CreateRenderTarget(ShapeTarget, width, height))
        return false;
    m_Width = width;
    m_Height = height;
    return true;
}

void MaskCompositor::Compose(Renderer& r, const std::vector<MaskLayer>& layers, int width, int height)
{
    m_LastComposed = 0;
    if (layers.empty()) return;
    if (!Targets(r, width, height)) return;
    // A layer showing a sprite loaded or replaced since is made again.
    const std::uint64_t revision = m_Revision;
    bool inner = false;  // an inner layer was made again: the layers holding it are made again too
    m_Made.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const MaskLayer& layer = layers[i];
        Made& made = m_Made[i];
        const auto& content = layer.content.Commands();
        const auto& shape = layer.shape.Commands();
        bool same = made.bounds == layer.bounds && made.content == content && made.shape == shape &&
                    r.HasSprite(layer.sprite) && !(inner && HoldsLayer(content)) &&
                    !DrawsChangedSprite(r, content, revision) && !DrawsChangedSprite(r, shape, revision);
        if (same) continue;
        const Rect& b = layer.bounds;
        if (!r.RenderInto(ContentTarget, layer.content) || !r.RenderInto(ShapeTarget, layer.shape) ||
            !r.ReadTargetPixels(ContentTarget, b, m_Content) || !r.ReadTargetPixels(ShapeTarget, b, m_Shape))
            continue;
        // The target holds colours multiplied by their alpha (drawn over a clear target); the picture is
        // drawn blended, so colours are divided back and the alpha is scaled by the shape's.
        for (std::size_t p = 0; p < m_Content.size(); p += 4) {
            unsigned a = m_Content[p + 3];
            unsigned kept = a * m_Shape[p + 3] / 255;
            if (a > 0 && a < 255)
                for (int k = 0; k < 3; ++k)
                    m_Content[p + k] = static_cast<std::uint8_t>(std::min(255u, m_Content[p + k] * 255u / a));
            m_Content[p + 3] = static_cast<std::uint8_t>(kept);
        }
        r.SetSpritePixels(layer.sprite, static_cast<int>(b.width), static_cast<int>(b.height), m_Content.data());
        made = {b, content, shape};
        inner = true;
        ++m_LastComposed;
    }
    m_Revision = r.ContentRevision();
}

}  // namespace engine
