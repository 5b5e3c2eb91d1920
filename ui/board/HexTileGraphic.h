// The hexagon of one board cell, drawn with geometry: the fill of the cell's kind, the owner's ring, the edge
// (a glow while the cell may be chosen) and a dimming veil while another cell is to be chosen. Pointer hits
// count only inside the hexagon, found with the engine's hex picking, so neighbouring cells never overlap.
#pragma once

#include "engine/ui/Graphics.h"

namespace UI {

class HexTileGraphic : public engine::Graphic {
public:
    // "_Color1" and "_Color2" of the tile: the fill and the owner's colour (white: no owner).
    engine::Color Color1 = engine::Color::White();
    engine::Color Color2 = engine::Color::White();
    // "_Alpha": how strongly the fill covers the planet under it.
    float Alpha = 1.f;
    float Highlight = 0.f;
    bool Glow = false;
    bool Dimmed = false;
    // The opaque white ring of a cell outlined under the pointer.
    bool Outline = false;
    engine::Color EdgeColor = engine::Color::White();
    engine::Color GlowColor = engine::Color::White();
    engine::Color DimColor = engine::Color::Clear();

    // Centre to corner in screen pixels, for the rectangle the tile has on screen.
    static float RadiusFor(const engine::Rect& screenRect);
    void Populate(const engine::DrawContext& ctx) override;
    std::uint64_t DrawnState() const override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};

}  // namespace UI
