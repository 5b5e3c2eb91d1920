// Makes the pictures of the frame's shaped-mask layers: each layer's children and its shape are drawn into
// two screen-sized render targets, and the picture keeps every child pixel with the shape's alpha there.
// A layer whose commands did not change since the last frame keeps its picture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/MaskLayers.h"

namespace engine {

class Renderer;

class MaskCompositor {
public:
    void Compose(Renderer& renderer, const std::vector<MaskLayer>& layers, int screenWidth, int screenHeight);
    // Pictures made by the last Compose (layers whose commands were unchanged are not counted).
    int LastComposed() const { return m_LastComposed; }

private:
    struct Made {
        Rect bounds;
        std::vector<DrawCommand> content, shape;
    };
    bool Targets(Renderer& renderer, int width, int height);
    std::vector<Made> m_Made;
    std::uint64_t m_Revision = 0;
    int m_Width = 0, m_Height = 0;
    int m_LastComposed = 0;
    std::vector<std::uint8_t> m_Content, m_Shape;
};

}  // namespace engine
