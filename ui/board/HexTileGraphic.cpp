/*
 * Draws one board cell as stacked hexagon layers and limits pointer hits to the hexagon's shape.
 * Populate and IsRaycastLocationValid both take their radius from RadiusFor, so the drawn cell and
 * the clickable one stay aligned. DrawnState condenses the look into one value.
 */
#include "ui/board/HexTileGraphic.h"

#include <algorithm>

#include "engine/ui/HexGrid.h"
#include "engine/ui/StateHash.h"

namespace UI {

namespace {
// White stands for no owner; the small tolerance absorbs rounding in the channels.
bool IsWhite(const engine::Color& c) { return c.r > 0.999f && c.g > 0.999f && c.b > 0.999f; }
}  // namespace

// The smaller limit makes the hexagon fit both ways: a 100 by 100 rectangle allows 50 by height
// and about 57.7 by width, so 50 is used.
float HexTileGraphic::RadiusFor(const engine::Rect& r)
{
    // A pointy-top hexagon is 2 radii high and sqrt(3) radii wide.
    return std::min(r.height * 0.5f, r.width / 1.7320508f);
}

// Later layers cover earlier ones: fill, owner ring, edge or glow, outline, then the dimming over
// everything.
void HexTileGraphic::Populate(const engine::DrawContext& ctx)
{
    const engine::Rect& r = ctx.screenRect;
    const engine::Vector2 centre = r.center();
    const float radius = RadiusFor(r);
    if (radius <= 0.5f) return;
    auto faded = [&](engine::Color c, float alpha) {
        // Multiplying by the context's alpha makes each layer fade along with the whole graphic.
        c.a *= alpha * ctx.alpha;
        return c;
    };
    ctx.list->FillPolygon(engine::DrawList::Hexagon(centre, radius * 0.97f),
                          faded(Color1, std::clamp(Alpha, 0.f, 1.f)));
    // The owner ring sits inside the edge so that both stay visible: at radius 50 it runs at 42, 6
    // wide.
    if (!IsWhite(Color2) && Color2.a > 0.f)
        ctx.list->OutlinePolygon(engine::DrawList::Hexagon(centre, radius * 0.84f), std::max(2.f, radius * 0.12f),
                                 faded(Color2, 1.f));
    if (Glow) {
        ctx.list->OutlinePolygon(engine::DrawList::Hexagon(centre, radius * 0.99f), std::max(2.f, radius * 0.1f),
                                 faded(GlowColor, 1.f));
    } else {
        ctx.list->OutlinePolygon(engine::DrawList::Hexagon(centre, radius * 0.97f), std::max(1.f, radius * 0.03f),
                                 faded(EdgeColor, 1.f));
    }
    if (Outline)
        ctx.list->OutlinePolygon(engine::DrawList::Hexagon(centre, radius * 0.99f), std::max(3.f, radius * 0.14f),
                                 faded(engine::Color::White(), 1.f));
    if (Dimmed && DimColor.a > 0.f)
        ctx.list->FillPolygon(engine::DrawList::Hexagon(centre, radius), faded(DimColor, 1.f));
}

// A field newly used in Populate must be added here too, or two different looks would give the
// same value.
std::uint64_t HexTileGraphic::DrawnState() const
{
    return engine::StateHash{}
        .Add(ColourState())
        .Add(Color1)
        .Add(Color2)
        .Add(Alpha)
        .Add(Highlight)
        .Add(Glow)
        .Add(Dimmed)
        .Add(Outline)
        .Add(EdgeColor)
        .Add(GlowColor)
        .Add(DimColor)
        .h;
}

bool HexTileGraphic::IsRaycastLocationValid(engine::Vector2 p) const
{
    if (!engine::Graphic::IsRaycastLocationValid(p)) return false;
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return false;
    const engine::Rect r = rect->GetScreenRect();
    engine::HexGrid grid;
    grid.orientation = engine::HexGrid::Orientation::PointyTop;
    grid.size = RadiusFor(r);
    grid.origin = r.center();
    // With the grid centred on this cell, the default cell is the hexagon itself. This rejects the
    // rectangle's corners, where neighbouring cells' rectangles overlap. The size is tested first
    // so that an empty rectangle never reaches PointToCell.
    return grid.size > 0.f && grid.PointToCell(p) == engine::HexCell{};
}

}  // namespace UI
