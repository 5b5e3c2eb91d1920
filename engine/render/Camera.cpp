/*
 * Maps points between board units and screen pixels, and redraws a world draw list through that
 * mapping. WorldToScreen and ScreenToWorld use the same position, zoom, tilt and viewport, so a
 * change to one formula needs the matching change in the other. Pan and ZoomAt ask ScreenToWorld
 * what lies under a screen point and shift position by the difference, while Project sends the
 * commands' geometry through WorldToScreen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegrees = 3.14159265358979f / 180.f;
}

// Screen offsets from the viewport centre: x' = dx·s, y' = dy·cos(t)·s, with s = 1 / (1 + dy·sin(t) / D),
// dy and dx the zoomed world offsets and D the viewport height (the eye distance).
Vector2 BoardCamera::WorldToScreen(Vector2 w) const
{
    Vector2 c = viewport.center();
    float dx = (w.x - position.x) * zoom, dy = (w.y - position.y) * zoom;
    float t = tiltDegrees * kDegrees;
    float d = std::max(1.f, viewport.height);
    // Above the centre dy is negative, the divisor exceeds 1 and the row shrinks: at 60 degrees,
    // height 720 and dy -360 it is about 1.43, so s is about 0.70. The 0.05 floor caps s at 20;
    // past it the two mappings no longer undo each other.
    float s = 1.f / std::max(0.05f, 1.f - dy * std::sin(t) / d);
    return {c.x + dx * s, c.y + dy * std::cos(t) * s};
}

Vector2 BoardCamera::ScreenToWorld(Vector2 p) const
{
    Vector2 c = viewport.center();
    float x = p.x - c.x, y = p.y - c.y;
    float t = tiltDegrees * kDegrees;
    float d = std::max(1.f, viewport.height);
    // Solves y = dy·cos(t) / (1 - dy·sin(t) / d) for dy; a zero divisor is the horizon, which no
    // row reaches.
    float denom = std::cos(t) + y * std::sin(t) / d;
    float dy = denom != 0.f ? y / denom : 0.f;
    float s = 1.f / std::max(0.05f, 1.f - dy * std::sin(t) / d);
    float dx = x / s;
    return {position.x + dx / zoom, position.y + dy / zoom};
}

float BoardCamera::ScaleAt(Vector2 w) const
{
    Vector2 a = WorldToScreen(w), b = WorldToScreen({w.x + 1.f, w.y});
    return std::abs(b.x - a.x);
}

void BoardCamera::Pan(Vector2 d)
{
    Vector2 c = viewport.center();
    // Dragging right moves the centre left: 100 pixels at zoom 2 without tilt lower position.x by
    // 50.
    Vector2 from = ScreenToWorld(c), to = ScreenToWorld({c.x - d.x, c.y - d.y});
    position = position + (to - from);
    Clamp();
}

void BoardCamera::ZoomAt(Vector2 screenPoint, float factor)
{
    if (factor <= 0.f) return;
    Vector2 before = ScreenToWorld(screenPoint);
    zoom = std::clamp(zoom * factor, minZoom, maxZoom);
    // The same pixel now shows another world point. Untilted, 100 pixels right of the centre and
    // going from zoom 1 to 2, it was 100 units off and is now 50, so position moves 50 right. At
    // the edge of the bounds Clamp may still shift the point.
    Vector2 after = ScreenToWorld(screenPoint);
    position = position + (before - after);
    Clamp();
}

void BoardCamera::SetTilt(float degrees) { tiltDegrees = std::clamp(degrees, 0.f, 60.f); }

void BoardCamera::Clamp()
{
    if (bounds.width <= 0.f || bounds.height <= 0.f) return;
    position.x = std::clamp(position.x, bounds.x, bounds.xMax());
    position.y = std::clamp(position.y, bounds.y, bounds.yMax());
}

void BoardCamera::Project(const DrawList& world, DrawList& out) const
{
    auto corners = [&](const Rect& r) {
        return std::vector<Vector2>{WorldToScreen({r.x, r.y}), WorldToScreen({r.xMax(), r.y}),
                                    WorldToScreen({r.xMax(), r.yMax()}), WorldToScreen({r.x, r.yMax()})};
    };
    // The upright box around the projected corners; under tilt it is larger than the trapezoid, so
    // a clip lets through more than the tilted area.
    auto box = [&](const Rect& r) {
        std::vector<Vector2> c = corners(r);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (Vector2 p : c) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    for (const DrawCommand& c : world.Commands()) {
        // One scale serves the whole command, so a tilted line has the thickness of its first
        // point throughout; position stands in when there are no points.
        float scale = ScaleAt(c.kind == DrawCommand::Kind::Line || c.kind == DrawCommand::Kind::Polygon
                                  ? (c.points.empty() ? position : c.points.front())
                                  : c.rect.center());
        switch (c.kind) {
        case DrawCommand::Kind::Rect:
        case DrawCommand::Kind::RoundedRect:
            // Under tilt a rectangle becomes a trapezoid, drawn as a polygon without its corner
            // radius.
            if (tiltDegrees == 0.f) {
                Rect r = box(c.rect);
                if (c.outline) out.OutlineRect(r, c.thickness * scale, c.color, c.radius * scale);
                else if (c.kind == DrawCommand::Kind::RoundedRect) out.FillRoundedRect(r, c.radius * scale, c.color);
                else out.FillRect(r, c.color);
            } else if (c.outline) {
                out.OutlinePolygon(corners(c.rect), c.thickness * scale, c.color);
            } else {
                out.FillPolygon(corners(c.rect), c.color);
            }
            break;
        case DrawCommand::Kind::Line: {
            std::vector<Vector2> pts;
            for (Vector2 p : c.points) pts.push_back(WorldToScreen(p));
            out.Polyline(std::move(pts), c.thickness * scale, c.color);
            break;
        }
        case DrawCommand::Kind::Polygon: {
            std::vector<Vector2> pts;
            for (Vector2 p : c.points) pts.push_back(WorldToScreen(p));
            out.FillPolygon(std::move(pts), c.color);
            break;
        }
        case DrawCommand::Kind::Sprite: {
            Rect b = c.border;
            out.Sprite(c.sprite, box(c.rect), c.color, {b.x * scale, b.y * scale, b.width * scale, b.height * scale},
                       c.uv);
            break;
        }
        case DrawCommand::Kind::Text:
            // Font sizes are whole pixels: 10 at scale 0.25 gives 2.5, rounded to 3, and tiny text
            // stops at 1.
            out.Text(c.text, WorldToScreen({c.rect.x, c.rect.y}),
                     std::max(1, static_cast<int>(std::lround(c.fontSize * scale))), c.color, c.bold, c.italic,
                     c.underline);
            break;
        case DrawCommand::Kind::PushClip: out.PushClip(box(c.rect)); break;
        case DrawCommand::Kind::PopClip: out.PopClip(); break;
        case DrawCommand::Kind::Mesh: {
            std::vector<Vector2> pts;
            for (Vector2 p : c.points) pts.push_back(WorldToScreen(p));
            // Points keep their order and number, so the indices, colours and uvs still match
            // them.
            out.Mesh(std::move(pts), c.colors, c.indices, c.sprite, c.uvs);
            break;
        }
        }
    }
}

}  // namespace engine
