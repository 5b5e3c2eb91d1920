/*
 * Keeps one frame's mask layers in a shared vector whose slots are reused: BeginFrame resets the
 * count, Add fills the next slot, and Frame drops the slots left unused.
 */
#include "engine/ui/MaskLayers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct FrameLayers {
    std::vector<MaskLayer> layers;
    std::size_t used = 0;
};

FrameLayers& F()
{
    static FrameLayers f;
    return f;
}

}  // namespace

const std::vector<MaskLayer>& MaskLayers::Frame()
{
    FrameLayers& f = F();
    f.layers.resize(f.used);
    return f.layers;
}

void MaskLayers::BeginFrame() { F().used = 0; }

MaskLayer* MaskLayers::Add(const Rect& bounds)
{
    // Edges round outwards: x from 10.4 to 30.6 becomes 10 to 31, a width of 21.
    float x = std::max(0.f, std::floor(bounds.x)), y = std::max(0.f, std::floor(bounds.y));
    float xMax = std::min(static_cast<float>(Screen::Width()), std::ceil(bounds.xMax()));
    float yMax = std::min(static_cast<float>(Screen::Height()), std::ceil(bounds.yMax()));
    if (xMax <= x || yMax <= y) return nullptr;
    FrameLayers& f = F();
    // Growth can move the layers, which invalidates pointers returned earlier.
    if (f.used == f.layers.size()) f.layers.emplace_back();
    MaskLayer& layer = f.layers[f.used];
    layer.sprite = "mask-layer:" + std::to_string(f.used);
    layer.bounds = {x, y, xMax - x, yMax - y};
    layer.content.Clear();
    layer.shape.Clear();
    ++f.used;
    return &layer;
}

}  // namespace engine
