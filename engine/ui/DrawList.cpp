/*
 * Records drawing calls as commands in painting order, and builds the points for hexagons, rounded
 * outlines and gradients. Several shapes share one command kind: a line is a two-point polyline
 * and both gradients end up as meshes. Fully transparent fills, lines, sprites and text append
 * nothing, so a call may leave Size() unchanged. Rotate edits commands already recorded, starting
 * from an index such as the Size() taken before they were added.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void DrawList::FillRect(Rect r, Color c)
{
    if (c.a <= 0.f) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Rect;
    d.rect = r;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::FillRoundedRect(Rect r, float radius, Color c)
{
    if (c.a <= 0.f) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::RoundedRect;
    d.rect = r;
    d.radius = radius;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::OutlineRect(Rect r, float thickness, Color c, float radius)
{
    if (c.a <= 0.f) return;
    DrawCommand d;
    // Both kinds carry outline = true here; the radius only decides whether the corners are
    // rounded.
    d.kind = radius > 0.f ? DrawCommand::Kind::RoundedRect : DrawCommand::Kind::Rect;
    d.rect = r;
    d.radius = radius;
    d.thickness = thickness;
    d.outline = true;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::Line(Vector2 a, Vector2 b, float thickness, Color c) { Polyline({a, b}, thickness, c); }

void DrawList::Polyline(std::vector<Vector2> points, float thickness, Color c)
{
    if (c.a <= 0.f || points.size() < 2) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Line;
    d.points = std::move(points);
    d.thickness = thickness;
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::FillPolygon(std::vector<Vector2> points, Color c)
{
    if (c.a <= 0.f || points.size() < 3) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Polygon;
    d.points = std::move(points);
    d.color = c;
    m_Commands.push_back(std::move(d));
}

void DrawList::OutlinePolygon(std::vector<Vector2> points, float thickness, Color c)
{
    if (points.size() < 2) return;
    // Repeating the first point closes the loop, as a polyline does not join its ends. The size
    // check has to come first because front() needs a non-empty vector.
    points.push_back(points.front());
    Polyline(std::move(points), thickness, c);
}

void DrawList::Sprite(const std::string& id, Rect r, Color tint, Rect border, Rect uv)
{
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
                    bool underline, FontRole font)
{
    if (c.a <= 0.f || text.empty()) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.text = text;
    // Only the position is stored; the zero width and height are not the text's extent.
    d.rect = {topLeft.x, topLeft.y, 0.f, 0.f};
    d.fontSize = fontSize;
    d.color = c;
    d.bold = bold;
    d.italic = italic;
    d.underline = underline;
    d.font = font;
    m_Commands.push_back(std::move(d));
}

void DrawList::PushClip(Rect r)
{
    DrawCommand d;
    d.kind = DrawCommand::Kind::PushClip;
    d.rect = r;
    m_Commands.push_back(std::move(d));
}

void DrawList::PopClip()
{
    DrawCommand d;
    d.kind = DrawCommand::Kind::PopClip;
    m_Commands.push_back(std::move(d));
}

std::vector<Vector2> DrawList::Hexagon(Vector2 c, float radius, bool pointyTop)
{
    // The corners' cosines and sines, both ways up, worked out once.
    static const auto corners = [] {
        constexpr float kPi = 3.14159265358979f;
        std::array<std::array<Vector2, 6>, 2> steps{};
        for (int top = 0; top < 2; ++top)
            for (int i = 0; i < 6; ++i) {
                // The extra 30 degrees puts the corner for i = 1 at 90 degrees, straight below the
                // centre on a y-down screen. Without it a corner lies directly to the right and
                // the top is flat.
                float a = kPi / 3.f * i + (top ? kPi / 6.f : 0.f);
                steps[top][i] = {std::cos(a), std::sin(a)};
            }
        return steps;
    }();
    std::vector<Vector2> pts;
    pts.reserve(6);
    for (Vector2 step : corners[pointyTop ? 1 : 0]) pts.push_back({c.x + radius * step.x, c.y + radius * step.y});
    return pts;
}

void DrawList::Mesh(std::vector<Vector2> points, std::vector<Color> colors, std::vector<int> indices,
                    const std::string& sprite, std::vector<Vector2> uvs)
{
    // Colours, and coordinates when there is a sprite, pair with points by position, so a mismatch
    // drops the whole mesh. Indices are stored as given and must refer to existing points.
    if (points.size() < 3 || colors.size() != points.size()) return;
    if (!sprite.empty() && uvs.size() != points.size()) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Mesh;
    d.points = std::move(points);
    d.colors = std::move(colors);
    d.indices = std::move(indices);
    d.sprite = sprite;
    d.uvs = std::move(uvs);
    m_Commands.push_back(std::move(d));
}

void DrawList::GradientRect(Rect r, Color from, Color to, bool vertical)
{
    // One visible end is enough to draw, since the other may be fading to nothing.
    if (from.a <= 0.f && to.a <= 0.f) return;
    // Corners run clockwise from the top left. A horizontal gradient gives from to both left
    // corners and to to both right ones.
    Color tl = from, tr = vertical ? from : to, br = to, bl = vertical ? to : from;
    Mesh({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, {tl, tr, br, bl}, {0, 1, 2, 0, 2, 3});
}

void DrawList::RadialGradient(const std::vector<Vector2>& ring, Vector2 centre, Color centreColour, Color edgeColour)
{
    if (ring.size() < 3) return;
    std::vector<Vector2> points;
    points.reserve(ring.size() + 1);
    points.push_back(centre);
    points.insert(points.end(), ring.begin(), ring.end());
    std::vector<Color> colors(points.size(), edgeColour);
    // Every point starts with the edge colour; index 0 is the centre, so the ring occupies indices
    // 1 to n.
    colors[0] = centreColour;
    const int n = static_cast<int>(ring.size());
    std::vector<int> indices(static_cast<std::size_t>(n) * 3);
    for (int i = 0; i < n; ++i) {
        indices[static_cast<std::size_t>(i) * 3] = 0;
        indices[static_cast<std::size_t>(i) * 3 + 1] = 1 + i;
        // The modulo closes the fan: in a ring of 4, the last triangle is 0, 4, 1.
        indices[static_cast<std::size_t>(i) * 3 + 2] = 1 + (i + 1) % n;
    }
    Mesh(std::move(points), std::move(colors), std::move(indices));
}

Vector2 DrawList::RotatePoint(Vector2 p, Vector2 pivot, float degrees)
{
    float a = degrees * 3.14159265358979f / 180.f;
    float c = std::cos(a), s = std::sin(a);
    float dx = p.x - pivot.x, dy = p.y - pivot.y;
    // The signs of the sine terms suit a y-down screen: (10, 0) turned 90 degrees about the origin
    // becomes (0, -10), which is above it.
    return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

void DrawList::Rotate(std::size_t from, float degrees, Vector2 pivot)
{
    if (degrees == 0.f) return;
    for (std::size_t i = from; i < m_Commands.size(); ++i) {
        DrawCommand& d = m_Commands[i];
        switch (d.kind) {
        case DrawCommand::Kind::Line:
        case DrawCommand::Kind::Polygon:
        case DrawCommand::Kind::Mesh:
            for (Vector2& p : d.points) p = RotatePoint(p, pivot, degrees);
            break;
        // Clip rectangles stay where they are and upright, even when the content between them
        // turns.
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip: break;
        default: {
            // A command already turned about its own pivot: that pivot moves with this turn, and the angles add.
            Vector2 own = d.rotation != 0.f ? d.pivot : pivot;
            // An unturned command uses the given pivot, which maps to itself, so its rectangle
            // does not move. One already turned about (10, 0), then turned 90 degrees about the
            // origin, gets pivot (0, -10) and its rectangle shifts by (-10, -10).
            Vector2 moved = RotatePoint(own, pivot, degrees);
            d.rect.x += moved.x - own.x;
            d.rect.y += moved.y - own.y;
            d.pivot = moved;
            d.rotation += degrees;
            break;
        }
        }
    }
}

namespace {
constexpr int kMinCornerSteps = 3;
constexpr int kMaxCornerSteps = 12;

// Cosine and sine of every corner step, four corners after another, for each step count a ring can take. The
// angles are worked out exactly as they were when each ring called cos and sin, so the points are the same.
struct CornerTable {
    // Indexed directly by step count; entries below kMinCornerSteps stay empty, so callers must
    // clamp the count first.
    std::vector<Vector2> unit[kMaxCornerSteps + 1];

    CornerTable()
    {
        constexpr float kPi = 3.14159265358979f;
        // With y pointing down these arcs start at the top, right, bottom and left, giving the
        // corners top right, bottom right, bottom left, top left. The centres in RoundedRectRing
        // follow the same order.
        constexpr float starts[4] = {-kPi / 2.f, 0.f, kPi / 2.f, kPi};
        for (int seg = kMinCornerSteps; seg <= kMaxCornerSteps; ++seg) {
            std::vector<Vector2>& u = unit[seg];
            // Both ends of each arc are stored, hence seg + 1 points per corner: 3 steps make 16
            // points.
            u.reserve(static_cast<std::size_t>(seg + 1) * 4);
            for (float start : starts)
                for (int i = 0; i <= seg; ++i) {
                    float a = start + (kPi / 2.f) * i / seg;
                    u.push_back({std::cos(a), std::sin(a)});
                }
        }
    }
};

const std::vector<Vector2>& CornerSteps(int seg)
{
    // Built on the first call and never changed afterwards, so the returned reference stays valid.
    static const CornerTable table;
    return table.unit[seg];
}
}  // namespace

std::vector<Vector2> DrawList::RoundedRectRing(const Rect& rc, float radius)
{
    // The radius is held to half the shorter side so that corners cannot overlap: 30 on a 100x20
    // rectangle becomes 10, and a negative one becomes 0.
    radius = std::max(0.f, std::min(radius, std::min(rc.width, rc.height) * 0.5f));
    // Half a pixel or less gives the four plain corners, also clockwise from the top right.
    if (radius <= 0.5f) return {{rc.xMax(), rc.y}, {rc.xMax(), rc.yMax()}, {rc.x, rc.yMax()}, {rc.x, rc.y}};
    // Larger corners get more steps: radius 10 gives 6, so the ring has 28 points; radius 3 is
    // raised to 3 steps, and from 18 up it stays at 12.
    int seg = std::clamp(static_cast<int>(radius / 1.5f), kMinCornerSteps, kMaxCornerSteps);
    const Vector2 centres[4] = {{rc.xMax() - radius, rc.y + radius},
                                {rc.xMax() - radius, rc.yMax() - radius},
                                {rc.x + radius, rc.yMax() - radius},
                                {rc.x + radius, rc.y + radius}};
    const std::vector<Vector2>& unit = CornerSteps(seg);
    std::vector<Vector2> ring(unit.size());
    const std::size_t perCorner = static_cast<std::size_t>(seg) + 1;
    for (std::size_t j = 0; j < unit.size(); ++j) {
        // Integer division picks the corner: with 6 steps, points 0 to 6 use the first centre and
        // 7 to 13 the second.
        const Vector2& k = centres[j / perCorner];
        ring[j] = {k.x + radius * unit[j].x, k.y + radius * unit[j].y};
    }
    return ring;
}

}  // namespace engine
