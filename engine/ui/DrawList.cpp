#include "engine/ui/DrawList.h"

#include <cmath>

namespace engine {

void DrawList::FillRect(Rect r, Color c) {
    if (c.a <= 0.f) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Rect;
    d.rect = r;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::FillRoundedRect(Rect r, float radius, Color c) {
    if (c.a <= 0.f) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::RoundedRect;
    d.rect = r;
    d.radius = radius;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::OutlineRect(Rect r, float thickness, Color c, float radius) {
    if (c.a <= 0.f) return;
    DrawCommand d;
    d.kind = radius > 0.f ? DrawCommand::Kind::RoundedRect : DrawCommand::Kind::Rect;
    d.rect = r;
    d.radius = radius;
    d.thickness = thickness;
    d.outline = true;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::Line(Vector2 a, Vector2 b, float thickness, Color c) { Polyline({a, b}, thickness, c); }

void DrawList::Polyline(std::vector<Vector2> points, float thickness, Color c) {
    if (c.a <= 0.f || points.size() < 2) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Line;
    d.points = std::move(points);
    d.thickness = thickness;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::FillPolygon(std::vector<Vector2> points, Color c) {
    if (c.a <= 0.f || points.size() < 3) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Polygon;
    d.points = std::move(points);
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::OutlinePolygon(std::vector<Vector2> points, float thickness, Color c) {
    if (points.size() < 2) return;
    points.push_back(points.front());
    Polyline(std::move(points), thickness, c);
}

void DrawList::Sprite(const std::string& id, Rect r, Color tint, Rect border, Rect uv) {
    if (tint.a <= 0.f) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Sprite;
    d.sprite = id;
    d.rect = r;
    d.color = tint;
    d.border = border;
    d.uv = uv;
    m_Commands.push_back(std::move(d));
}

void DrawList::Text(const std::string& text, Vector2 topLeft, int fontSize, Color c, bool bold, bool italic,
                    bool underline, FontRole font) {
    if (c.a <= 0.f || text.empty()) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.text = text;
    d.rect = {topLeft.x, topLeft.y, 0.f, 0.f};
    d.fontSize = fontSize;
    d.color = c;
    d.bold = bold;
    d.italic = italic;
    d.underline = underline;
    d.font = font;
    m_Commands.push_back(std::move(d));
}

void DrawList::PushClip(Rect r) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::PushClip;
    d.rect = r;
    m_Commands.push_back(std::move(d));
}

void DrawList::PopClip() {
    DrawCommand d;
    d.kind = DrawCommand::Kind::PopClip;
    m_Commands.push_back(std::move(d));
}

std::vector<Vector2> DrawList::Hexagon(Vector2 c, float radius, bool pointyTop) {
    std::vector<Vector2> pts;
    constexpr float kPi = 3.14159265358979f;
    for (int i = 0; i < 6; ++i) {
        float a = kPi / 3.f * i + (pointyTop ? kPi / 6.f : 0.f);
        pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return pts;
}

}  // namespace engine
