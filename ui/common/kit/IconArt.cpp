/*
 * Builds icons as SVG text: a silhouette, a glyph on top of it, and colours filled in last. Table
 * holds the glyph fragments, drawn in a box of 100 by 100 with colour tokens in place of colours,
 * and OutlineOf gives each silhouette together with the spot and scale for its glyph. Compose
 * looks up both, replaces the tokens and wraps the result with Document. CorporationMark derives
 * an icon from a number and goes through Compose, while SeatMarker draws its plain shapes
 * directly.
 */
#include "ui/common/kit/IconArt.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace UI::IconArt {
namespace {

constexpr float Pi = 3.14159265f;

// Writes a coordinate with at most two decimals and no trailing zeros: 21.5 gives "21.50" and then
// "21.5", 50 gives "50.00" and then "50".
std::string Num(float v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    // The format puts two decimals after the point even for whole numbers, so stripping zeros
    // stops at the point at the latest: "100.00" becomes "100." and never "1".
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Keeps the first six characters of ToHex and puts the # in front, so alpha does not reach the SVG
// and the shapes are painted opaque.
std::string Hex(engine::Color c) { return "#" + c.ToHex().substr(0, 6); }

// Scales the three colour channels and leaves alpha alone; a factor below 1 darkens, so 0.62 turns
// a channel of 0.5 into 0.31.
engine::Color Darker(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Joins points in the form of the SVG points attribute, "50,18 58.2,40.7", with a space before
// each point but the first. No points give an empty string.
std::string Polygon(const std::vector<std::pair<float, float>>& points)
{
    std::string d;
    for (const auto& [x, y] : points) d += (d.empty() ? "" : " ") + Num(x) + "," + Num(y);
    return d;
}

// A star of n points about a centre; the first point straight up.
std::string StarPoints(float cx, float cy, float outer, float inner, int n, float turn = 0.f)
{
    std::vector<std::pair<float, float>> pts;
    // Outer and inner corners alternate, so n points need 2 * n corners: a star of five has ten,
    // 36 degrees apart, with the even ones on the outer radius.
    for (int i = 0; i < 2 * n; ++i) {
        // SVG's y axis points down, so -Pi / 2 is straight up and growing angles run clockwise.
        float a = -Pi / 2 + turn + static_cast<float>(i) * Pi / static_cast<float>(n);
        float r = i % 2 ? inner : outer;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(pts);
}

// Corners of a regular polygon, the first one at angle turn. Callers pass -Pi / 2 to stand a
// corner at the top; with 0 the first corner would lie to the right.
std::string RegularPoints(float cx, float cy, float r, int n, float turn)
{
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < n; ++i) {
        float a = turn + static_cast<float>(i) * 2 * Pi / static_cast<float>(n);
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(pts);
}

// Rays or spokes: n lines from radius r0 to r1.
std::string Spokes(int n, float r0, float r1, float width, float turn = 0.f)
{
    // The lines are centred on 50 50, the middle of the glyph box, and carry the glyph colour
    // token, so the fragment only works inside text that later goes through Fill.
    std::string s = "<g stroke=\"$G\" stroke-width=\"" + Num(width) + "\" stroke-linecap=\"round\">";
    for (int i = 0; i < n; ++i) {
        float a = turn + static_cast<float>(i) * 2 * Pi / static_cast<float>(n);
        // With no turn the first line lies to the right: radii 23 and 35 draw it from 73 50 to 85
        // 50. The round caps add half the width at both ends.
        s += "<path d=\"M" + Num(50 + r0 * std::cos(a)) + " " + Num(50 + r0 * std::sin(a)) + " L" +
             Num(50 + r1 * std::cos(a)) + " " + Num(50 + r1 * std::sin(a)) + "\"/>";
    }
    return s + "</g>";
}

// A glyph drawn smaller about a point.
std::string Placed(const std::string& fragment, float cx, float cy, float scale)
{
    // SVG applies the transforms from right to left: the glyph's middle goes to the origin, is
    // scaled there, and is then moved to cx cy. At scale 0.62 about 50 50, the point 50 14 lands
    // on 50 27.68. Stroke widths shrink by the same factor.
    return "<g transform=\"translate(" + Num(cx) + " " + Num(cy) + ") scale(" + Num(scale) + ") translate(-50 -50)\">" +
           fragment + "</g>";
}

// The glyphs by name, built on the first call and shared by all later ones. In a fragment $G
// stands for the glyph's colour and $M for cut-outs, which take the colour of the silhouette
// behind. Fragments stay inside the box of 100 by 100 and are centred near 50 50, because Placed
// scales about that point.
const std::map<std::string, std::string>& Table()
{
    static const std::map<std::string, std::string> table = [] {
        // Some entries are made from earlier ones, such as preserve from tree, flood from drop and
        // bonuses from outpost. The order therefore matters: reading a name before it is set would
        // quietly insert an empty string and lose that part of the drawing.
        std::map<std::string, std::string> g;
        // Resources and tags.
        g["coin"] =
            "<path d=\"M66 32 A22 22 0 1 0 66 68\" fill=\"none\" stroke=\"$G\" stroke-width=\"10\" "
            "stroke-linecap=\"round\"/><path d=\"M50 20 V80\" stroke=\"$G\" stroke-width=\"7\" "
            "stroke-linecap=\"round\"/>";
        g["ibeam"] = "<path d=\"M24 22 H76 V36 H58 V64 H76 V78 H24 V64 H42 V36 H24 Z\" fill=\"$G\"/>";
        // SVG paints later elements over earlier ones, so the body comes first and the $M facet
        // lines after it. The same order holds for the other glyphs with cut-outs.
        g["crystal"] =
            "<path d=\"M36 22 H64 L80 42 L50 82 L20 42 Z\" fill=\"$G\"/><path d=\"M20 42 H80 M36 22 "
            "L44 42 L50 82 L56 42 L64 22\" fill=\"none\" stroke=\"$M\" stroke-width=\"3\" "
            "stroke-linejoin=\"round\"/>";
        g["leaf"] =
            "<path d=\"M22 78 Q18 28 78 20 Q82 72 32 74 Z\" fill=\"$G\"/><path d=\"M24 78 Q42 56 64 34\" "
            "fill=\"none\" stroke=\"$M\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
        g["bolt"] = "<path d=\"M58 12 L26 56 H48 L40 88 L74 42 H52 Z\" fill=\"$G\"/>";
        g["flame"] =
            "<path d=\"M50 12 C62 28 72 40 70 58 C68 76 60 86 50 86 C38 86 30 76 30 62 C30 50 36 42 42 34 "
            "C42 46 46 52 50 54 C56 44 56 28 50 12 Z\" fill=\"$G\"/>";
        g["microbe"] =
            "<ellipse cx=\"50\" cy=\"50\" rx=\"28\" ry=\"19\" transform=\"rotate(-30 50 50)\" fill=\"$G\"/>"
            "<circle cx=\"41\" cy=\"53\" r=\"6\" fill=\"$M\"/><circle cx=\"58\" cy=\"44\" r=\"4\" "
            "fill=\"$M\"/><circle cx=\"60\" cy=\"58\" r=\"3\" fill=\"$M\"/>";
        g["paw"] =
            "<ellipse cx=\"50\" cy=\"64\" rx=\"17\" ry=\"14\" fill=\"$G\"/><circle cx=\"27\" cy=\"45\" r=\"8\" "
            "fill=\"$G\"/><circle cx=\"41\" cy=\"30\" r=\"8\" fill=\"$G\"/><circle cx=\"59\" cy=\"30\" r=\"8\" "
            "fill=\"$G\"/><circle cx=\"73\" cy=\"45\" r=\"8\" fill=\"$G\"/>";
        g["fighter"] = "<path d=\"M50 14 L78 80 L50 66 L22 80 Z\" fill=\"$G\"/>";
        // One flat ellipse is drawn three times, turned by 0, 60 and 120 degrees about the middle,
        // with the nucleus on top.
        g["atom"] =
            "<g fill=\"none\" stroke=\"$G\" stroke-width=\"5\"><ellipse cx=\"50\" cy=\"50\" rx=\"33\" "
            "ry=\"12\"/><ellipse cx=\"50\" cy=\"50\" rx=\"33\" ry=\"12\" transform=\"rotate(60 50 50)\"/>"
            "<ellipse cx=\"50\" cy=\"50\" rx=\"33\" ry=\"12\" transform=\"rotate(120 50 50)\"/></g>"
            "<circle cx=\"50\" cy=\"50\" r=\"7\" fill=\"$G\"/>";
        g["rock"] =
            "<path d=\"M28 30 L52 18 L76 30 L82 56 L66 80 L36 82 L18 60 Z\" fill=\"$G\"/><circle cx=\"44\" "
            "cy=\"44\" r=\"8\" fill=\"$M\"/><circle cx=\"62\" cy=\"62\" r=\"6\" fill=\"$M\"/><circle "
            "cx=\"36\" cy=\"66\" r=\"4\" fill=\"$M\"/>";
        g["cloud"] =
            "<path d=\"M26 62 C14 62 14 44 28 44 C28 30 46 24 54 34 C60 22 80 26 78 42 C90 44 88 62 76 62 Z\" "
            "fill=\"$G\"/><path d=\"M36 70 V80 M50 70 V82 M64 70 V80\" stroke=\"$G\" stroke-width=\"5\" "
            "stroke-linecap=\"round\"/>";
        g["virus"] = "<circle cx=\"50\" cy=\"50\" r=\"18\" fill=\"$G\"/>" + Spokes(8, 16, 29, 5);
        for (int i = 0; i < 8; ++i) {
            // The knobs use the same eighth turns as the spokes above, so each one sits on the end
            // of a spoke: the spokes end at radius 29 and the knobs are centred at 31, the first
            // at 81 50.
            float a = static_cast<float>(i) * Pi / 4;
            g["virus"] += "<circle cx=\"" + Num(50 + 31 * std::cos(a)) + "\" cy=\"" + Num(50 + 31 * std::sin(a)) +
                          "\" r=\"5\" fill=\"$G\"/>";
        }
        g["tent"] = "<path d=\"M50 18 L82 80 H18 Z\" fill=\"$G\"/><path d=\"M50 46 L40 80 H60 Z\" fill=\"$M\"/>";
        g["asterisk"] =
            "<g stroke=\"$G\" stroke-width=\"11\" stroke-linecap=\"round\"><path d=\"M50 20 V80\"/><path "
            "d=\"M24 35 L76 65\"/><path d=\"M24 65 L76 35\"/></g>";
        // Looking at cards: an open eye.
        g["eye"] =
            "<path d=\"M12 50 Q50 12 88 50 Q50 88 12 50 Z\" fill=\"none\" stroke=\"$G\" stroke-width=\"8\" "
            "stroke-linejoin=\"round\"/><circle cx=\"50\" cy=\"50\" r=\"15\" fill=\"$G\"/>";
        // A tag of any kind: three small tag discs, one over the others.
        g["anytag"] =
            "<circle cx=\"33\" cy=\"62\" r=\"17\" fill=\"none\" stroke=\"$G\" stroke-width=\"7\"/><circle "
            "cx=\"67\" cy=\"62\" r=\"17\" fill=\"none\" stroke=\"$G\" stroke-width=\"7\"/><circle cx=\"50\" "
            "cy=\"34\" r=\"17\" fill=\"$G\"/>";
        // The card marks: what a card action or effect does beyond its resources and tiles.
        // Using a card's action once more: an arrow turning back on itself.
        g["again"] =
            "<path d=\"M72 38 A25 25 0 1 0 75 56\" fill=\"none\" stroke=\"$G\" stroke-width=\"9\" "
            "stroke-linecap=\"round\"/><path d=\"M84 20 L82 48 L56 40 Z\" fill=\"$G\"/>";
        // Turning a card face down: a card back with its hatching, and a bent arrow over it.
        g["facedown"] =
            "<rect x=\"24\" y=\"30\" width=\"40\" height=\"54\" rx=\"6\" fill=\"$G\"/><path d=\"M30 46 "
            "L48 36 M30 60 L58 42 M30 74 L58 56 M40 80 L58 70\" stroke=\"$M\" stroke-width=\"4\" "
            "stroke-linecap=\"round\"/><path d=\"M44 22 Q70 10 78 40\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"7\" stroke-linecap=\"round\"/><path d=\"M68 36 L80 50 L88 32 Z\" fill=\"$G\"/>";
        // Taking from another player: a hook pulling a block across towards the taker's side.
        g["take"] =
            "<rect x=\"56\" y=\"36\" width=\"26\" height=\"26\" rx=\"5\" fill=\"$G\"/><path d=\"M56 49 H26\" "
            "stroke=\"$G\" stroke-width=\"9\" stroke-linecap=\"round\"/><path d=\"M14 49 L32 34 V64 Z\" "
            "fill=\"$G\"/>";
        // The lowest of a player's productions: three bars, the short one raised by an arrow.
        g["lowest"] =
            "<rect x=\"18\" y=\"30\" width=\"16\" height=\"52\" fill=\"$G\"/><rect x=\"42\" y=\"64\" "
            "width=\"16\" height=\"18\" fill=\"$G\"/><rect x=\"66\" y=\"42\" width=\"16\" height=\"40\" "
            "fill=\"$G\"/><path d=\"M50 56 V26\" stroke=\"$G\" stroke-width=\"6\" stroke-linecap=\"round\"/>"
            "<path d=\"M38 32 L50 16 L62 32 Z\" fill=\"$G\"/>";
        // The player's favourite project: a rosette with its two ribbons.
        g["rosette"] =
            "<path d=\"M38 56 L28 86 L40 80 L46 90 L52 62 M62 56 L72 86 L60 80 L54 90 L48 62\" "
            "fill=\"$G\"/>" +
            std::string("<polygon points=\"") + StarPoints(50, 40, 28, 21, 12) +
            "\" fill=\"$G\"/><circle cx=\"50\" cy=\"40\" r=\"13\" fill=\"$M\"/>";
        // A card with a requirement: the requirement strip across a card's top.
        g["requirement"] =
            "<rect x=\"26\" y=\"16\" width=\"48\" height=\"68\" rx=\"6\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"6\"/><rect x=\"20\" y=\"28\" width=\"60\" height=\"16\" rx=\"4\" "
            "fill=\"$G\"/><path d=\"M36 62 H64 M36 72 H56\" stroke=\"$G\" stroke-width=\"5\" "
            "stroke-linecap=\"round\"/>";
        // Standard projects: a crossed hammer and wrench.
        g["tools"] =
            "<path d=\"M28 80 L68 34\" stroke=\"$G\" stroke-width=\"9\" stroke-linecap=\"round\"/><rect "
            "x=\"54\" y=\"18\" width=\"28\" height=\"16\" rx=\"3\" transform=\"rotate(40 68 26)\" "
            "fill=\"$G\"/><path d=\"M72 80 L36 40\" stroke=\"$G\" stroke-width=\"8\" "
            "stroke-linecap=\"round\"/><circle cx=\"31\" cy=\"33\" r=\"12\" fill=\"$G\"/><circle cx=\"26\" "
            "cy=\"27\" r=\"6\" fill=\"$M\"/>";
        // A tile placed on a steel or titanium bonus, raising that production: a pick over an ore nugget.
        g["ore"] =
            "<path d=\"M22 84 L34 62 L56 56 L78 70 L80 84 Z\" fill=\"$G\"/><circle cx=\"50\" cy=\"72\" r=\"6\" "
            "fill=\"$M\"/><path d=\"M30 20 Q54 10 76 26\" fill=\"none\" stroke=\"$G\" stroke-width=\"8\" "
            "stroke-linecap=\"round\"/><path d=\"M54 17 L44 52\" stroke=\"$G\" stroke-width=\"7\" "
            "stroke-linecap=\"round\"/>";
        // Water over a neighbour's cell: the owners next to it may lose credits (waves over a coin with a minus).
        g["floodloss"] =
            "<circle cx=\"50\" cy=\"64\" r=\"20\" fill=\"$G\"/><path d=\"M40 64 H60\" stroke=\"$M\" "
            "stroke-width=\"6\" stroke-linecap=\"round\"/><path d=\"M16 30 Q26 20 36 30 T56 30 T76 30 "
            "T86 26\" fill=\"none\" stroke=\"$G\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
        // The spokes come first so that the disc covers their inner ends. What remains visible
        // from radius 24 outwards are the eight teeth, which reach 33 plus 6 for the round caps.
        g["gear"] = Spokes(8, 20, 33, 12) +
                    "<circle cx=\"50\" cy=\"50\" r=\"24\" fill=\"$G\"/><circle cx=\"50\" "
                    "cy=\"50\" r=\"9\" fill=\"$M\"/>";
        g["card"] =
            "<rect x=\"30\" y=\"18\" width=\"40\" height=\"62\" rx=\"6\" fill=\"$G\"/><rect x=\"36\" y=\"26\" "
            "width=\"28\" height=\"12\" rx=\"2\" fill=\"$M\"/><path d=\"M37 50 H63 M37 60 H63 M37 70 H55\" "
            "stroke=\"$M\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
        g["cards"] =
            "<rect x=\"20\" y=\"26\" width=\"36\" height=\"52\" rx=\"5\" fill=\"$G\" transform=\"rotate(-12 38 "
            "52)\"/><rect x=\"44\" y=\"20\" width=\"36\" height=\"52\" rx=\"5\" fill=\"$G\" stroke=\"$M\" "
            "stroke-width=\"3\" transform=\"rotate(10 62 46)\"/>";
        // A star of five reaches 34 up but only about 27.5 down to its lower tips. With the centre
        // at 52 it spans roughly 18 to 79.5 and so sits in the middle of the box.
        g["star"] = "<polygon points=\"" + StarPoints(50, 52, 34, 14, 5) + "\" fill=\"$G\"/>";
        g["chevron"] =
            "<path d=\"M22 60 L50 32 L78 60\" fill=\"none\" stroke=\"$G\" stroke-width=\"12\" "
            "stroke-linecap=\"round\" stroke-linejoin=\"round\"/><path d=\"M24 80 Q50 68 76 80\" "
            "fill=\"none\" stroke=\"$G\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
        g["ship"] =
            "<path d=\"M16 62 H84 L72 80 H28 Z\" fill=\"$G\"/><path d=\"M47 18 V56 H24 Z\" fill=\"$G\"/><path "
            "d=\"M53 26 V56 H74 Z\" fill=\"$G\"/>";
        g["blocks"] =
            "<rect x=\"20\" y=\"52\" width=\"28\" height=\"26\" rx=\"3\" fill=\"$G\"/><rect x=\"52\" y=\"52\" "
            "width=\"28\" height=\"26\" rx=\"3\" fill=\"$G\"/><rect x=\"36\" y=\"22\" width=\"28\" "
            "height=\"26\" rx=\"3\" fill=\"$G\"/>";
        g["sparkle"] = "<path d=\"M50 12 Q55 45 88 50 Q55 55 50 88 Q45 55 12 50 Q45 45 50 12 Z\" fill=\"$G\"/>";
        // The bands are chords that end on the disc's edge: at y 40, ten above the middle, half
        // the width is the root of 28 * 28 - 10 * 10, about 26.2, hence 23.8 to 76.2. A new radius
        // needs new end points.
        g["jovian"] =
            "<circle cx=\"50\" cy=\"50\" r=\"28\" fill=\"$G\"/><path d=\"M23.8 40 H76.2 M22.1 52 H77.9 "
            "M25.8 64 H74.2\" stroke=\"$M\" stroke-width=\"5\"/>";
        g["globe"] =
            "<circle cx=\"50\" cy=\"50\" r=\"28\" fill=\"none\" stroke=\"$G\" stroke-width=\"7\"/><ellipse "
            "cx=\"50\" cy=\"50\" rx=\"12\" ry=\"28\" fill=\"none\" stroke=\"$G\" stroke-width=\"5\"/><path "
            "d=\"M22 50 H78\" stroke=\"$G\" stroke-width=\"5\"/>";
        g["skyline"] = "<path d=\"M18 82 V50 H30 V36 H42 V56 H52 V22 H66 V44 H82 V82 Z\" fill=\"$G\"/>";
        g["capital"] =
            "<path d=\"M18 84 V58 H30 V46 H42 V62 H52 V40 H66 V54 H82 V84 Z\" fill=\"$G\"/><polygon "
            "points=\"" +
            StarPoints(50, 24, 14, 6, 5) + "\" fill=\"$G\"/>";
        g["arrowdown"] = "<path d=\"M50 84 L22 52 H39 V18 H61 V52 H78 Z\" fill=\"$G\"/>";
        g["crescent"] = "<path d=\"M60 16 A34 34 0 1 0 84 64 A27 27 0 1 1 60 16 Z\" fill=\"$G\"/>";
        g["dots"] =
            "<circle cx=\"28\" cy=\"50\" r=\"9\" fill=\"$G\"/><circle cx=\"50\" cy=\"50\" r=\"9\" "
            "fill=\"$G\"/><circle cx=\"72\" cy=\"50\" r=\"9\" fill=\"$G\"/>";
        // Four different shapes: different kinds of things.
        g["kinds"] =
            "<circle cx=\"33\" cy=\"33\" r=\"13\" fill=\"$G\"/><rect x=\"54\" y=\"20\" width=\"26\" "
            "height=\"26\" rx=\"3\" fill=\"$G\"/><polygon points=\"33,54 47,80 19,80\" fill=\"$G\"/><polygon "
            "points=\"67,52 81,67 67,82 53,67\" fill=\"$G\"/>";
        // Tiles and parameters.
        auto waveAt = [](float y) {
            // Each T mirrors the control point before it, so crests and troughs alternate every 16
            // units. For y 36 the first control point is at 28 and the next falls at 44. The path
            // has no paint of its own and relies on the group around it.
            return "<path d=\"M18 " + Num(y) + " Q26 " + Num(y - 8) + " 34 " + Num(y) + " T50 " + Num(y) + " T66 " +
                   Num(y) + " T82 " + Num(y) + "\"/>";
        };
        g["waves"] = "<g fill=\"none\" stroke=\"$G\" stroke-width=\"7\" stroke-linecap=\"round\">" + waveAt(36) +
                     waveAt(54) + waveAt(72) + "</g>";
        g["tree"] =
            "<path d=\"M50 14 L76 50 H61 L74 68 H26 L39 50 H24 Z\" fill=\"$G\"/><rect x=\"44\" y=\"66\" "
            "width=\"12\" height=\"18\" fill=\"$G\"/>";
        // The tree is scaled to 0.62 to stay clear of the ring: its height of 70 becomes about 43,
        // inside the ring's inner diameter of 62.
        g["preserve"] = "<circle cx=\"50\" cy=\"50\" r=\"34\" fill=\"none\" stroke=\"$G\" stroke-width=\"6\"/>" +
                        Placed(g["tree"], 50, 50, 0.62f);
        g["pickaxe"] =
            "<path d=\"M20 40 Q50 10 80 40\" fill=\"none\" stroke=\"$G\" stroke-width=\"10\" "
            "stroke-linecap=\"round\"/><path d=\"M50 26 V84\" stroke=\"$G\" stroke-width=\"9\" "
            "stroke-linecap=\"round\"/>";
        g["trefoil"] = "<circle cx=\"50\" cy=\"50\" r=\"7\" fill=\"$G\"/>";
        for (int i = 0; i < 3; ++i) {
            // Each blade covers 60 degrees and the blades are 120 degrees apart. The first runs
            // from -120 to -60 degrees, so it is centred straight up.
            float a0 = -Pi / 2 - Pi / 6 + static_cast<float>(i) * 2 * Pi / 3, a1 = a0 + Pi / 3;
            // Turns a radius and an angle about the middle into the "x y" pair that path commands
            // take.
            auto p = [](float r, float a) { return Num(50 + r * std::cos(a)) + " " + Num(50 + r * std::sin(a)); };
            // The outline goes out along one edge, clockwise along the outer arc, back in and
            // counterclockwise along the inner arc. The sweep flags 1 and 0 must stay opposite, or
            // the inner arc would bulge the wrong way. The blades start at radius 12, which leaves
            // a gap of 5 round the hub of radius 7.
            g["trefoil"] += "<path d=\"M" + p(12, a0) + " L" + p(33, a0) + " A33 33 0 0 1 " + p(33, a1) + " L" +
                            p(12, a1) + " A12 12 0 0 0 " + p(12, a0) + " Z\" fill=\"$G\"/>";
        }
        g["factory"] = "<path d=\"M16 82 V46 L34 58 V46 L52 58 V46 L70 58 V22 H82 V82 Z\" fill=\"$G\"/>";
        g["hole"] =
            "<circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"none\" stroke=\"$G\" stroke-width=\"7\"/><circle "
            "cx=\"50\" cy=\"50\" r=\"17\" fill=\"none\" stroke=\"$G\" stroke-width=\"6\"/><circle cx=\"50\" "
            "cy=\"50\" r=\"6\" fill=\"$G\"/>";
        // The bar ends about 28.3 from the middle, within the ring's stroke, which runs from 24.5
        // to 33.5, so its square ends do not show.
        g["restricted"] =
            "<circle cx=\"50\" cy=\"50\" r=\"29\" fill=\"none\" stroke=\"$G\" stroke-width=\"9\"/>"
            "<path d=\"M30 30 L70 70\" stroke=\"$G\" stroke-width=\"9\"/>";
        g["drop"] =
            "<path d=\"M50 14 C62 34 74 46 74 60 C74 74 63 84 50 84 C37 84 26 74 26 60 C26 46 38 34 50 14 Z\" "
            "fill=\"$G\"/>";
        // The drop at scale 0.6 about y 38 ends near y 58, which leaves room for the wave at 74.
        // As waveAt returns a bare path, the group supplies the stroke.
        g["flood"] = Placed(g["drop"], 50, 38, 0.6f) +
                     "<g fill=\"none\" stroke=\"$G\" stroke-width=\"7\" "
                     "stroke-linecap=\"round\">" +
                     waveAt(74) + "</g>";
        g["flag"] =
            "<path d=\"M30 86 V16\" stroke=\"$G\" stroke-width=\"7\" stroke-linecap=\"round\"/><path d=\"M34 "
            "18 H76 L66 34 L76 50 H34 Z\" fill=\"$G\"/>";
        // Repeats the flag entry set just above and lays a cut-out disc on its cloth, so a change
        // to the flag shows in both glyphs.
        g["flagmoon"] = g["flag"] + "<circle cx=\"52\" cy=\"34\" r=\"7\" fill=\"$M\"/>";
        g["ringed"] =
            "<circle cx=\"50\" cy=\"50\" r=\"18\" fill=\"$G\"/><ellipse cx=\"50\" cy=\"50\" rx=\"36\" "
            "ry=\"11\" fill=\"none\" stroke=\"$G\" stroke-width=\"5\" transform=\"rotate(-20 50 50)\"/>";
        g["impact"] =
            "<path d=\"M50 62 L30 40 H42 V14 H58 V40 H70 Z\" fill=\"$G\"/><path d=\"M16 76 Q50 64 84 76\" "
            "fill=\"none\" stroke=\"$G\" stroke-width=\"7\" stroke-linecap=\"round\"/><path d=\"M26 86 H74\" "
            "stroke=\"$G\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
        g["dam"] =
            "<path d=\"M48 18 H62 L76 84 H36 Z\" fill=\"$G\"/><g fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"5\" stroke-linecap=\"round\"><path d=\"M12 46 Q18 40 24 46 T36 46\"/><path d=\"M12 "
            "62 Q18 56 24 62 T36 62\"/></g>";
        // The $M bands cross the two poles exactly: a pole is centred on x 30 with a stroke of 14,
        // so it covers 23 to 37, the same span as the band.
        g["magnet"] =
            "<path d=\"M30 20 V52 A20 20 0 0 0 70 52 V20\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"14\"/><path d=\"M23 24 H37 M63 24 H77\" stroke=\"$M\" stroke-width=\"5\"/>";
        g["thermometer"] =
            "<rect x=\"42\" y=\"14\" width=\"16\" height=\"50\" rx=\"8\" fill=\"$G\"/><circle "
            "cx=\"50\" cy=\"70\" r=\"14\" fill=\"$G\"/><rect x=\"47\" y=\"30\" width=\"6\" "
            "height=\"36\" rx=\"3\" fill=\"$M\"/><circle cx=\"50\" cy=\"70\" r=\"7\" fill=\"$M\"/>";
        g["oxygen"] =
            "<circle cx=\"42\" cy=\"46\" r=\"21\" fill=\"none\" stroke=\"$G\" stroke-width=\"9\"/><circle "
            "cx=\"73\" cy=\"72\" r=\"9\" fill=\"none\" stroke=\"$G\" stroke-width=\"6\"/>";
        // The crescent is shrunk and raised to make room for the ruler below, whose marks start at
        // y 70.
        g["scale"] = Placed(g["crescent"], 50, 40, 0.68f) +
                     "<path d=\"M20 82 H80 M26 74 V82 M50 70 V82 M74 74 V82\" "
                     "stroke=\"$G\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
        g["coinminus"] = Placed(g["coin"], 60, 50, 0.72f) +
                         "<path d=\"M14 50 H34\" stroke=\"$G\" stroke-width=\"9\" "
                         "stroke-linecap=\"round\"/>";
        g["exchange"] =
            "<path d=\"M20 38 H72 M60 26 L72 38 L60 50 M80 62 H28 M40 50 L28 62 L40 74\" fill=\"none\" "
            "stroke=\"$G\" stroke-width=\"8\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
        g["outpost"] =
            "<path d=\"M22 72 A28 28 0 0 1 78 72 Z\" fill=\"$G\"/><path d=\"M16 78 H84\" stroke=\"$G\" "
            "stroke-width=\"6\" stroke-linecap=\"round\"/><path d=\"M50 44 V20\" stroke=\"$G\" "
            "stroke-width=\"4\"/><path d=\"M50 20 L64 26 L50 32 Z\" fill=\"$G\"/>";
        // Every marker's bonus at once: a marker on its ground under a fan of three sparks.
        g["bonuses"] = Placed(g["outpost"], 50, 62, 0.62f) + "<g fill=\"$G\"><polygon points=\"" +
                       StarPoints(24, 30, 11, 4, 4) + "\"/><polygon points=\"" + StarPoints(50, 20, 13, 5, 4) +
                       "\"/><polygon points=\"" + StarPoints(76, 30, 11, 4, 4) + "\"/></g>";
        g["sum"] =
            "<path d=\"M70 22 H30 L52 50 L30 78 H70\" fill=\"none\" stroke=\"$G\" stroke-width=\"9\" "
            "stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
        g["prodbox"] =
            "<rect x=\"18\" y=\"24\" width=\"64\" height=\"52\" rx=\"6\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"7\"/><path d=\"M34 60 L50 40 L66 60\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"8\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
        // Uses the same frame as prodbox. The three bars differ in height but share a base line at
        // y 58: 42 + 16, 36 + 22 and 46 + 12.
        g["prodgrid"] =
            "<rect x=\"18\" y=\"24\" width=\"64\" height=\"52\" rx=\"6\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"7\"/><rect x=\"28\" y=\"42\" width=\"12\" height=\"16\" fill=\"$G\"/><rect "
            "x=\"44\" y=\"36\" width=\"12\" height=\"22\" fill=\"$G\"/><rect x=\"60\" y=\"46\" "
            "width=\"12\" height=\"12\" fill=\"$G\"/>";
        // The slanted arms are as long as the upright one, 36 from the middle: at 30 degrees that
        // is 31.2 across and 18 down, hence 18.8 32 to 81.2 68.
        g["snowflake"] =
            "<g stroke=\"$G\" stroke-width=\"6\" stroke-linecap=\"round\"><path d=\"M50 14 V86\"/><path "
            "d=\"M18.8 32 L81.2 68\"/><path d=\"M18.8 68 L81.2 32\"/><path d=\"M42 18 L50 26 L58 18 M42 "
            "82 L50 74 L58 82\"/></g>";
        g["check"] =
            "<path d=\"M24 52 L42 70 L78 30\" fill=\"none\" stroke=\"$G\" stroke-width=\"11\" "
            "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
        g["tags"] =
            "<circle cx=\"33\" cy=\"62\" r=\"15\" fill=\"$G\"/><circle cx=\"67\" cy=\"62\" r=\"15\" "
            "fill=\"$G\"/><circle cx=\"50\" cy=\"33\" r=\"15\" fill=\"$G\"/>";
        g["sun"] = "<circle cx=\"50\" cy=\"50\" r=\"15\" fill=\"$G\"/>" + Spokes(8, 23, 35, 6);
        g["hex"] = "<polygon points=\"" + RegularPoints(50, 50, 30, 6, -Pi / 2) +
                   "\" fill=\"none\" stroke=\"$G\" "
                   "stroke-width=\"8\" stroke-linejoin=\"round\"/>";
        // The three centres are about 30 apart, and a hexagon of radius 15 is about 26 wide, so
        // the cells keep a gap of 4 between them.
        g["hexes"] = "<g fill=\"$G\"><polygon points=\"" + RegularPoints(35, 62, 15, 6, -Pi / 2) +
                     "\"/><polygon points=\"" + RegularPoints(65, 62, 15, 6, -Pi / 2) + "\"/><polygon points=\"" +
                     RegularPoints(50, 36, 15, 6, -Pi / 2) + "\"/></g>";
        // Abstract figures of corporation marks.
        g["mark_chevrons"] =
            "<path d=\"M24 48 L50 26 L76 48 M24 72 L50 50 L76 72\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"10\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
        g["mark_bars"] =
            "<rect x=\"24\" y=\"46\" width=\"12\" height=\"32\" fill=\"$G\"/><rect x=\"44\" y=\"22\" "
            "width=\"12\" height=\"56\" fill=\"$G\"/><rect x=\"64\" y=\"34\" width=\"12\" height=\"44\" "
            "fill=\"$G\"/>";
        g["mark_ring"] =
            "<circle cx=\"50\" cy=\"50\" r=\"26\" fill=\"none\" stroke=\"$G\" stroke-width=\"11\"/>"
            "<circle cx=\"50\" cy=\"50\" r=\"7\" fill=\"$G\"/>";
        g["mark_tri"] =
            "<polygon points=\"50,18 82,76 18,76\" fill=\"none\" stroke=\"$G\" stroke-width=\"8\" "
            "stroke-linejoin=\"round\"/><polygon points=\"50,46 62,66 38,66\" fill=\"$G\"/>";
        g["mark_cross"] =
            "<path d=\"M50 20 V80 M20 50 H80\" stroke=\"$G\" stroke-width=\"16\" "
            "stroke-linecap=\"round\"/>";
        // The fourth cell stands outside the group because it is outlined instead of filled.
        g["mark_grid"] =
            "<g fill=\"$G\"><rect x=\"24\" y=\"24\" width=\"22\" height=\"22\" rx=\"3\"/><rect x=\"54\" "
            "y=\"24\" width=\"22\" height=\"22\" rx=\"3\"/><rect x=\"24\" y=\"54\" width=\"22\" "
            "height=\"22\" rx=\"3\"/></g><rect x=\"54\" y=\"54\" width=\"22\" height=\"22\" rx=\"3\" "
            "fill=\"none\" stroke=\"$G\" stroke-width=\"5\"/>";
        g["mark_wave"] =
            "<path d=\"M16 56 C28 24 40 24 50 50 C60 76 72 76 84 44\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"12\" stroke-linecap=\"round\"/>";
        // The arc runs from top to bottom with sweep flag 0, counterclockwise on screen, so it is
        // the left half that gets filled.
        g["mark_split"] =
            "<circle cx=\"50\" cy=\"50\" r=\"28\" fill=\"none\" stroke=\"$G\" stroke-width=\"7\"/>"
            "<path d=\"M50 22 A28 28 0 0 0 50 78 Z\" fill=\"$G\"/>";
        g["mark_diamond"] =
            "<polygon points=\"50,16 84,50 50,84 16,50\" fill=\"none\" stroke=\"$G\" "
            "stroke-width=\"8\" stroke-linejoin=\"round\"/><polygon points=\"50,36 64,50 50,64 36,50\" "
            "fill=\"$G\"/>";
        g["mark_arc"] =
            "<path d=\"M22 62 A28 28 0 0 1 78 62 Z\" fill=\"$G\"/><path d=\"M18 74 H82\" stroke=\"$G\" "
            "stroke-width=\"8\" stroke-linecap=\"round\"/>";
        // Starts empty, since the loop appends one disc at a time.
        g["mark_dotring"] = "";
        for (int i = 0; i < 6; ++i) {
            // Six discs stand 60 degrees apart, the first at the top. At radius 26 neighbours are
            // also 26 apart, which leaves 8 between discs 18 wide.
            float a = static_cast<float>(i) * Pi / 3 - Pi / 2;
            g["mark_dotring"] += "<circle cx=\"" + Num(50 + 26 * std::cos(a)) + "\" cy=\"" +
                                 Num(50 + 26 * std::sin(a)) + "\" r=\"9\" fill=\"$G\"/>";
        }
        g["mark_stripes"] =
            "<path d=\"M22 58 L48 24 M36 72 L66 32 M52 80 L78 46\" stroke=\"$G\" stroke-width=\"10\" "
            "stroke-linecap=\"round\"/>";
        return g;
    }();
    return table;
}

// Puts real colours in place of the tokens in a copy of the fragment, so the shared table keeps
// its tokens for the next icon. The values are written as they are, which lets a caller pass
// "none" as well as a hex colour.
std::string Fill(std::string text, const std::string& glyph, const std::string& main, const std::string& dark)
{
    auto replace = [&text](const std::string& token, const std::string& value) {
        // The search goes on behind the inserted value, so replaced text is not scanned again.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    };
    replace("$G", glyph);
    replace("$M", main);
    replace("$D", dark);
    return text;
}

// A silhouette with the place of its glyph: the middle of the glyph goes to Cx Cy and its size is
// multiplied by Scale. The tokens $F and $S differ from those of the glyphs because the two are
// coloured separately.
struct Outline {
    std::string Svg;  // with $F fill and $S stroke
    float Cx = 50, Cy = 50, Scale = 1.f;
};

// Gives each silhouette a spot where a glyph fits. Shapes with less room inside get a smaller
// scale: 0.92 for the disc, but 0.64 for the diamond, whose corners cut into the glyph box.
Outline OutlineOf(Silhouette shape)
{
    // This tail also closes the element, so each shape below must leave its tag open right after
    // its last attribute.
    const std::string paint = " fill=\"$F\" stroke=\"$S\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
    switch (shape) {
    case Silhouette::None: return {"", 50, 50, 1.f};
    case Silhouette::Disc: return {"<circle cx=\"50\" cy=\"50\" r=\"46\"" + paint, 50, 50, 0.92f};
    case Silhouette::RoundSquare:
        return {"<rect x=\"6\" y=\"6\" width=\"88\" height=\"88\" rx=\"18\"" + paint, 50, 50, 0.94f};
    case Silhouette::Shield:
        return {"<path d=\"M50 5 L90 17 Q92 58 76 78 Q64 92 50 96 Q36 92 24 78 Q8 58 10 17 Z\"" + paint, 50, 48, 0.82f};
    case Silhouette::Hexagon:
        return {"<polygon points=\"50,3 91,26.5 91,73.5 50,97 9,73.5 9,26.5\"" + paint, 50, 50, 0.86f};
    case Silhouette::Octagon:
        return {"<polygon points=\"31,4 69,4 96,31 96,69 69,96 31,96 4,69 4,31\"" + paint, 50, 50, 0.92f};
    case Silhouette::Diamond: return {"<polygon points=\"50,2 98,50 50,98 2,50\"" + paint, 50, 50, 0.64f};
    case Silhouette::Pennant: return {"<path d=\"M14 6 H86 V64 L50 95 L14 64 Z\"" + paint, 50, 44, 0.74f};
    case Silhouette::Cup:
        // The glyph goes into the bowl and not the middle of the shape: at scale 0.58 about y 34
        // its box covers 5 to 63, above the stem.
        return {"<path d=\"M16 8 H84 V26 Q84 60 56 66 V76 H70 V92 H30 V76 H44 V66 Q16 60 16 26 Z\"" + paint, 50, 34,
                0.58f};
    case Silhouette::Starburst:
        return {"<polygon points=\"" + StarPoints(50, 50, 48, 39, 14) + "\"" + paint, 50, 50, 0.72f};
    // The radius is smaller than the disc's because Compose adds a ring that reaches 48 to either
    // side.
    case Silhouette::Planet: return {"<circle cx=\"50\" cy=\"50\" r=\"40\"" + paint, 50, 50, 0.74f};
    case Silhouette::Card:
        return {"<rect x=\"16\" y=\"4\" width=\"68\" height=\"92\" rx=\"10\"" + paint, 50, 50, 0.74f};
    }
    // A value outside the enumeration gets the defaults: no outline, and a glyph at full size in
    // the middle.
    return {};
}

// The view box fixes the coordinates that all fragments and silhouettes are drawn in. The
// namespace is needed for the text to be read as an SVG document of its own.
std::string Document(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" + body +
           "</svg>";
}

}  // namespace

// The names come out in alphabetical order, because the table is a sorted map.
std::vector<std::string> Glyphs()
{
    std::vector<std::string> names;
    for (const auto& [name, svg] : Table()) names.push_back(name);
    return names;
}

// Lets a caller test a name beforehand, since Compose accepts an unknown glyph without an error
// and draws the silhouette alone.
bool HasGlyph(const std::string& glyph) { return Table().count(glyph) != 0; }

// Stacks the icon from back to front: silhouette, glyph, and for a planet the ring. The glyph
// colour also becomes the silhouette's fill when the icon is inverted.
std::string Compose(const Icon& icon, engine::Color glyphColor)
{
    const std::string main = Hex(icon.Main), dark = Hex(Darker(icon.Main, 0.62f)), white = Hex(glyphColor);
    Outline outline = OutlineOf(icon.Shape);
    // Normally the silhouette has the main colour with a border at 62 percent of it. Inverted, it
    // is filled with the glyph colour and bordered in the main colour, and the glyph below swaps
    // its colours to match.
    std::string fill = icon.Inverted ? white : main, stroke = icon.Inverted ? main : dark;
    std::string body = outline.Svg;
    // Only $F and $S are replaced here, while the glyph is still apart from the body.
    for (auto [token, value] : {std::pair<std::string, std::string>{"$F", fill}, {"$S", stroke}})
        for (std::size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + value.size()))
            body.replace(at, token.size(), value);
    // Looks up with find because the table is constant and a missing name is allowed; it then
    // stands for an empty glyph.
    auto it = Table().find(icon.Glyph);
    std::string glyph = it == Table().end() ? "" : it->second;
    // Cut-outs of a glyph show the silhouette's own fill.
    glyph = icon.Inverted ? Fill(glyph, main, white, dark) : Fill(glyph, white, main, dark);
    // Starts again from the table's text, since the tokens in glyph are already replaced. With no
    // silhouette behind, cut-outs have no colour to show, so "none" makes them disappear and
    // leaves the glyph solid. Inversion has no effect in this case.
    if (icon.Shape == Silhouette::None) glyph = Fill(it == Table().end() ? "" : it->second, white, "none", "none");
    // A scale of exactly 1 means the glyph goes in without a transform, so Cx and Cy count only
    // for silhouettes with another scale.
    body += outline.Scale == 1.f ? glyph : Placed(glyph, outline.Cx, outline.Cy, outline.Scale);
    // The ring is added last, so it passes in front of both the disc and the glyph. It has the
    // darker main colour even when the icon is inverted.
    if (icon.Shape == Silhouette::Planet)
        body += "<ellipse cx=\"50\" cy=\"50\" rx=\"48\" ry=\"12\" fill=\"none\" stroke=\"" + dark +
                "\" stroke-width=\"5\" transform=\"rotate(-18 50 50)\"/>";
    return Document(body);
}

// Derives outline, figure and colour from the number alone, so the same number and palette give
// the same mark each time. Reordering the lists below changes existing marks.
std::string CorporationMark(int number, const std::vector<engine::Color>& palette, engine::Color glyphColor)
{
    static const Silhouette outlines[] = {Silhouette::Disc,    Silhouette::Hexagon,     Silhouette::Shield,
                                          Silhouette::Octagon, Silhouette::RoundSquare, Silhouette::Diamond};
    static const char* figures[] = {"mark_chevrons", "mark_bars", "mark_ring",    "mark_tri",
                                    "mark_cross",    "mark_grid", "mark_wave",    "mark_split",
                                    "mark_diamond",  "mark_arc",  "mark_dotring", "mark_stripes"};
    // The sign is dropped because a negative remainder could not be used as an index; -5 and 5
    // share a mark.
    const int n = number < 0 ? -number : number;
    Icon icon;
    icon.Shape = outlines[n % 6];
    // Numbers with the same outline are 6 apart, and each such step moves the figure on by 31,
    // which is 7 modulo 12. As 7 and 12 share no factor, the numbers 0 to 71 all get different
    // pairs. For example, 1 gives a hexagon with figure 5, while 7 gives a hexagon with (35 + 1) %
    // 12 = 0. The 6 and the 12 must follow the lengths of the two lists.
    icon.Glyph = figures[(n * 5 + n / 6) % 12];
    // An empty palette falls back to gray, which also avoids a remainder by zero. The n / 8 term
    // keeps the colour moving where n * 3 alone would not: with three colours, n * 3 would pick
    // the first every time. With five colours, 9 gives (27 + 1) % 5 = 3.
    icon.Main =
        palette.empty() ? engine::Color::Gray() : palette[static_cast<std::size_t>(n * 3 + n / 8) % palette.size()];
    return Compose(icon, glyphColor);
}

// Seats 0 to 4 each have a shape of their own, so markers differ in form as well as in colour.
std::string SeatMarker(int seat, engine::Color color, engine::Color rim)
{
    // As in OutlineOf, this tail closes the element, so the shapes below leave their tags open.
    const std::string paint = " fill=\"" + Hex(color) + "\" stroke=\"" + Hex(rim) +
                              "\" stroke-width=\"6\" "
                              "stroke-linejoin=\"round\"/>";
    switch (seat) {
    case 0: return Document("<circle cx=\"50\" cy=\"50\" r=\"40\"" + paint);
    case 1: return Document("<rect x=\"12\" y=\"12\" width=\"76\" height=\"76\" rx=\"6\"" + paint);
    case 2: return Document("<polygon points=\"50,8 93,88 7,88\"" + paint);
    case 3: return Document("<polygon points=\"50,4 96,50 50,96 4,50\"" + paint);
    // A pentagon reaches 44 up but only about 35.6 down to its base, so the centre is lowered to
    // 53 and the shape spans about 9 to 88.6.
    case 4: return Document("<polygon points=\"" + RegularPoints(50, 53, 44, 5, -Pi / 2) + "\"" + paint);
    // Any other seat, negative ones included, gets a hollow ring. The seat's colour goes into the
    // stroke here, and rim is not used.
    default:
        return Document("<circle cx=\"50\" cy=\"50\" r=\"36\" fill=\"none\" stroke=\"" + Hex(color) +
                        "\" stroke-width=\"10\"/>");
    }
}

}  // namespace UI::IconArt
