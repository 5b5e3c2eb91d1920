// What the interface asks the renderer to draw in one frame: a flat list of commands in screen pixels
// (origin top left), in painting order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTypes.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Rect, RoundedRect, Line, Polygon, Sprite, Text, PushClip, PopClip, Mesh };
    Kind kind = Kind::Rect;
    Rect rect;
    Color color;
    float radius = 0.f;           // rounded corners
    float thickness = 1.f;        // lines and outlines
    bool outline = false;         // rectangles and polygons: only the border
    std::vector<Vector2> points;  // lines (two or more: a polyline) and polygons (convex or star-shaped)
    std::string sprite;           // sprite id
    Rect border;  // nine-slice borders of the sprite in pixels: x left, y bottom, width right, height top
    Rect uv{0.f, 0.f, 1.f, 1.f};  // part of the sprite shown (filled images), fractions
    std::string text;             // UTF-8, one styled run
    int fontSize = 14;            // pixels
    bool bold = false, italic = false, underline = false;
    FontRole font = FontRole::UI;
    // Rectangles, sprites and text turned about pivot, in degrees counter-clockwise as seen (lines, polygons
    // and meshes have their points turned instead).
    float rotation = 0.f;
    Vector2 pivot;
    // Meshes: a colour (and a texture coordinate, with a sprite) per point; triangles by index, or every
    // three points when there are no indices.
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    void Clear() { m_Commands.clear(); }
    const std::vector<DrawCommand>& Commands() const { return m_Commands; }
    std::size_t Size() const { return m_Commands.size(); }
    // A command as another list holds it (to draw part of a frame again).
    void Add(DrawCommand command) { m_Commands.push_back(std::move(command)); }

    void FillRect(Rect r, Color c);
    void FillRoundedRect(Rect r, float radius, Color c);
    void OutlineRect(Rect r, float thickness, Color c, float radius = 0.f);
    void Line(Vector2 a, Vector2 b, float thickness, Color c);
    void Polyline(std::vector<Vector2> points, float thickness, Color c);
    void FillPolygon(std::vector<Vector2> points, Color c);
    void OutlinePolygon(std::vector<Vector2> points, float thickness, Color c);
    void Sprite(const std::string& id, Rect r, Color tint, Rect border = {}, Rect uv = {0.f, 0.f, 1.f, 1.f});
    void Text(const std::string& text, Vector2 topLeft, int fontSize, Color c, bool bold = false, bool italic = false,
              bool underline = false, FontRole font = FontRole::UI);
    void PushClip(Rect r);
    void PopClip();
    // Triangles with a colour per point, optionally textured by a sprite.
    void Mesh(std::vector<Vector2> points, std::vector<Color> colors, std::vector<int> indices = {},
              const std::string& sprite = {}, std::vector<Vector2> uvs = {});
    // A rectangle shading from one colour to another, top to bottom (or left to right).
    void GradientRect(Rect r, Color from, Color to, bool vertical = true);
    // A shape given by its outline, shading from centreColour at centre to edgeColour along the outline.
    void RadialGradient(const std::vector<Vector2>& ring, Vector2 centre, Color centreColour, Color edgeColour);
    // Turns the commands from index on about pivot (degrees counter-clockwise as seen); turns compose.
    void Rotate(std::size_t from, float degrees, Vector2 pivot);
    // The outline of a rectangle with rounded corners, clockwise from the top right corner.
    static std::vector<Vector2> RoundedRectRing(const Rect& r, float radius);
    // A point turned about pivot, degrees counter-clockwise as seen on a y-down screen.
    static Vector2 RotatePoint(Vector2 p, Vector2 pivot, float degrees);

    // Hexagon with flat top when pointyTop is false, centred at centre with the given outer radius.
    static std::vector<Vector2> Hexagon(Vector2 centre, float radius, bool pointyTop = true);

private:
    std::vector<DrawCommand> m_Commands;
};

}  // namespace engine
