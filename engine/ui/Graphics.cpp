/*
 * Turns images and text into draw commands, and answers the layout and hit-test questions that
 * depend on the same shapes. Each Populate call multiplies the graphic's colour by m_Tint and the
 * context's alpha, works out screen rectangles from ctx.screenRect and ctx.scale, and appends to
 * ctx.list. Update moves m_Tint along a running fade, and DrawnState sums up the same inputs so
 * that an unchanged graphic need not be drawn again. Text is laid out in canvas units and cached
 * by its inputs; drawing and link lookup then share one placement step, so that both agree on
 * where each run lies on screen.
 */
#include "engine/ui/Graphics.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StateHash.h"

namespace engine {
namespace {

// A missing key returns true and leaves out untouched, so the caller's default survives. A string
// that does not parse, or a value that is neither a string nor an array of three or four, returns
// false. Three numbers give an alpha of 1.
bool ReadColor(const nlohmann::json& f, const char* key, Color& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (it->is_string()) {
        auto c = Color::Parse(it->get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               it->size() == 4 ? (*it)[3].get<float>() : 1.f};
        return true;
    }
    return false;
}

// The cosine and sine of each step around a circle of that many segments, worked out once.
const std::vector<Vector2>& UnitCircle(int segments)
{
    // References handed out from here stay valid while other segment counts are added, because
    // std::map does not move its nodes on insertion.
    static std::map<int, std::vector<Vector2>> circles;
    auto it = circles.find(segments);
    if (it != circles.end()) return it->second;
    std::vector<Vector2> steps;
    steps.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // Step 0 points right. With 40 segments each step turns 9 degrees, and step 10 points
        // down, since screen y grows downwards.
        float a = 6.2831853f * i / segments;
        steps.push_back({std::cos(a), std::sin(a)});
    }
    return circles.emplace(segments, std::move(steps)).first->second;
}

// Scales the unit circle by half the width and half the height, so the outline touches all four
// sides of r. For a 100 by 60 rectangle and 40 segments, point 0 lies 50 right of the centre and
// point 10 lies 30 below it.
std::vector<Vector2> Ellipse(const Rect& r, int segments)
{
    std::vector<Vector2> pts;
    pts.reserve(static_cast<std::size_t>(std::max(0, segments)));
    Vector2 c = r.center();
    for (Vector2 step : UnitCircle(segments))
        pts.push_back({c.x + r.width * 0.5f * step.x, c.y + r.height * 0.5f * step.y});
    return pts;
}

// Runs are laid out at the logical size but drawn at the rounded screen size, whose glyphs need not be
// exactly scale times as wide: each run starts where the runs before it end as drawn, so a run never
// covers its neighbour's first letters (a space or colon beside a coloured run), and an aligned line is
// placed by its drawn width.
int DrawnSize(const TextRun& run, float scale) { return std::max(1, static_cast<int>(std::lround(run.size * scale))); }

// Both lists hold one entry per run, in the order of TextLine::runs, so a run's index finds its
// place and width.
struct DrawnLine {
    std::vector<float> lefts;   // screen x of each run
    std::vector<float> widths;  // screen width of each run as drawn
};

// Takes two passes, since the line's start depends on the drift of the whole line. Say two runs
// laid out 40 and 20 wide at scale 1.5 are drawn 62 and 31 wide instead of 60 and 30: the drift is
// 3, a centred line starts 1.5 further left, and the second run moves 2 right to clear the first.
DrawnLine PlaceDrawn(const TextLine& line, float laidOutLeft, float scale, float alignment, FontMetrics& m)
{
    DrawnLine out;
    float lineDrift = 0.f;
    for (const PlacedRun& p : line.runs) {
        // Inline sprites scale exactly, so they add no drift; only text is measured again at its
        // rounded size.
        float w = p.run.sprite.empty() ? m.Advance(p.run.text, static_cast<float>(DrawnSize(p.run, scale)), p.run.bold,
                                                   p.run.italic, p.run.font)
                                       : p.width * scale;
        out.widths.push_back(w);
        lineDrift += w - p.width * scale;
    }
    float left = laidOutLeft - lineDrift * alignment;
    float shift = 0.f;
    for (std::size_t i = 0; i < line.runs.size(); ++i) {
        // shift holds the drift of the earlier runs only, so it is updated after the run is
        // placed.
        out.lefts.push_back(left + line.runs[i].x * scale + shift);
        shift += out.widths[i] - line.runs[i].width * scale;
    }
    return out;
}

}  // namespace

// Null when the object's transform is not a RectTransform, so callers have to check the result.
RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

bool Graphic::IsRaycastLocationValid(Vector2 p) const
{
    RectTransform* r = GetRectTransform();
    return r && r->ContainsScreenPoint(p);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale)
{
    // Setting the duration to zero also cancels a fade already running, which Update would
    // otherwise carry on over the new tint.
    if (duration <= 0.f) {
        m_Tint = target;
        m_FadeDuration = 0.f;
        return;
    }
    // Starting from the current tint lets a fade that interrupts another go on from the colour on
    // screen without a jump.
    m_FadeFrom = m_Tint;
    m_FadeTo = target;
    m_FadeTime = 0.f;
    m_FadeDuration = duration;
    m_FadeUnscaled = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    // The target keeps the tint's red, green and blue of this moment, so calling this during a
    // colour fade replaces that fade and leaves those channels where they are.
    CrossFadeColor(m_Tint.WithAlpha(alpha), duration, ignoreTimeScale);
}

std::uint64_t Graphic::DrawnState() const
{
    // One counter shared by all graphics that do not override this, so no two calls give the same
    // summary.
    static std::uint64_t calls = 0;
    return ++calls;
}

std::uint64_t Graphic::ColourState() const { return StateHash{}.Add(color).Add(m_Tint).h; }

std::uint64_t Image::DrawnState() const
{
    StateHash h;
    // Any new field that Populate reads has to be added to this hash, or changing it alone would
    // not cause a redraw.
    h.Add(ColourState()).Add(type).Add(fillMethod).Add(fillAmount).Add(fillOrigin).Add(preserveAspect).Add(shape);
    h.Add(cornerRadius).Add(outlineColor).Add(outlineWidth).Add(gradient).Add(gradientColor);
    // The picture by its name and measures (what is drawn), not by the object holding them, which views may make
    // anew each frame for the same picture.
    if (const Sprite* s = m_OverrideSprite ? m_OverrideSprite.get() : sprite.get())
        h.Add(true).Bytes(s->id).Add(s->size).Add(s->border);
    return h.h;
}

// m_TextRevision stands for the string and the character alphas, which are not hashed themselves.
// Code that changes either must raise the revision.
std::uint64_t Text::DrawnState() const
{
    return StateHash{}
        .Add(ColourState())
        .Add(m_TextRevision)
        .Add(fontSize)
        .Add(fontStyle)
        .Add(alignment)
        .Add(horizontalOverflow)
        .Add(verticalOverflow)
        .Add(supportRichText)
        .Add(lineSpacing)
        .Add(font)
        .Add(bestFit)
        .Add(bestFitMinSize)
        .Add(ellipsis)
        .h;
}

void Graphic::Update()
{
    // A duration of zero means that no fade is running.
    if (m_FadeDuration <= 0.f) return;
    m_FadeTime += m_FadeUnscaled ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // A fade of 0.2 seconds is at t = 0.25 after 0.05 seconds. The cap at 1 makes a long last
    // frame land on m_FadeTo instead of overshooting.
    float t = std::min(1.f, m_FadeTime / m_FadeDuration);
    m_Tint = Color::Lerp(m_FadeFrom, m_FadeTo, t);
    if (t >= 1.f) m_FadeDuration = 0.f;
}

// Absent keys keep their current values. A failure does not undo fields that were already read.
bool Graphic::Deserialize(const nlohmann::json& f)
{
    if (!ReadColor(f, "color", color)) return false;
    if (auto it = f.find("raycastTarget"); it != f.end()) {
        if (!it->is_boolean()) return false;
        raycastTarget = it->get<bool>();
    }
    return true;
}

// ---- Image

void Image::Populate(const DrawContext& ctx)
{
    // The tint and the group alpha go into a local copy, so color keeps the value the owner set.
    Color c = color * m_Tint;
    c.a *= ctx.alpha;
    Rect r = ctx.screenRect;
    std::shared_ptr<Sprite> s = GetActiveSprite();
    Rect uv{0.f, 0.f, 1.f, 1.f};
    // A fill cuts the rectangle and the texture window by the same fraction, so the picture is
    // cropped and not squeezed. With width 200, fillAmount 0.25 and origin 1, r moves 150 right
    // and becomes 50 wide, while uv starts at 0.75 and is 0.25 wide.
    if (type == Type::Filled) {
        float f = std::clamp(fillAmount, 0.f, 1.f);
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * f;
            if (fillOrigin == 1) {
                r.x += r.width - w;
                uv.x = 1.f - f;
            }
            r.width = w;
            uv.width = f;
        } else {
            float h = r.height * f;
            if (fillOrigin == 0) {
                r.y += r.height - h;  // from the bottom: screen y grows downwards
                uv.y = 1.f - f;
            }
            r.height = h;
            uv.height = f;
        }
        // Returning here means that an empty fill shows no outline either.
        if (r.width <= 0.f || r.height <= 0.f) return;
    }
    if (s) {
        if (preserveAspect && s->size.x > 0.f && s->size.y > 0.f && type == Type::Simple) {
            float aspect = s->size.x / s->size.y;
            // Fits the sprite inside the rectangle and centres it along the spare axis. A square
            // sprite in a 200 by 100 rectangle has aspect 1 against 2, so it is drawn 100 wide,
            // moved 50 right.
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
        Rect border{};
        // Borders are kept in sprite pixels and scaled to the screen here; for other types they
        // stay zero.
        if (type == Type::Sliced)
            border = {s->border.x * ctx.scale, s->border.y * ctx.scale, s->border.width * ctx.scale,
                      s->border.height * ctx.scale};
        ctx.list->Sprite(s->id, r, c, border, uv);
    } else if (gradient != Gradient::None) {
        Color g = gradientColor * m_Tint;
        g.a *= ctx.alpha;
        // r is already cut by any fill, so the gradient runs from end to end over the visible part
        // instead of being cropped with it.
        const GradientMesh& m = KeptGradientMesh(r, cornerRadius * ctx.scale, c, g);
        ctx.list->Mesh(m.points, m.colors, m.indices);
    } else {
        switch (shape) {
        case Shape::Rectangle: ctx.list->FillRect(r, c); break;
        case Shape::RoundedRectangle: ctx.list->FillRoundedRect(r, cornerRadius * ctx.scale, c); break;
        case Shape::Circle: ctx.list->FillPolygon(Ellipse(r, 40), c); break;
        case Shape::Hexagon:
            ctx.list->FillPolygon(DrawList::Hexagon(r.center(), std::min(r.width, r.height) * 0.5f), c);
            break;
        }
    }
    // Drawn last, so it lies over the body, and around r as the fill or aspect left it. It takes
    // the group alpha but not m_Tint, so colour fades do not touch it. The outline follows shape
    // even when a sprite is shown.
    if (outlineWidth > 0.f && outlineColor.a > 0.f) {
        Color oc = outlineColor;
        oc.a *= ctx.alpha;
        float t = outlineWidth * ctx.scale;
        switch (shape) {
        case Shape::Rectangle: ctx.list->OutlineRect(r, t, oc); break;
        case Shape::RoundedRectangle: ctx.list->OutlineRect(r, t, oc, cornerRadius * ctx.scale); break;
        case Shape::Circle: ctx.list->OutlinePolygon(Ellipse(r, 40), t, oc); break;
        case Shape::Hexagon:
            ctx.list->OutlinePolygon(DrawList::Hexagon(r.center(), std::min(r.width, r.height) * 0.5f), t, oc);
            break;
        }
    }
}

// Reuses the last mesh at two levels: nothing is rebuilt when all inputs match, and only the
// colours are when the outline is the same, as during a tint fade. The result belongs to this
// image and is overwritten by the next call with other inputs.
const Image::GradientMesh& Image::KeptGradientMesh(const Rect& r, float radius, Color from, Color to)
{
    if (!m_GradientMesh) m_GradientMesh = std::make_unique<GradientMesh>();
    GradientMesh& m = *m_GradientMesh;
    // Empty points mean that nothing has been built yet, so the default field values cannot pass
    // for a match.
    const bool sameOutline = !m.points.empty() && m.rect == r && m.shape == shape && m.radius == radius;
    if (sameOutline && m.gradient == gradient && m.from == from && m.to == to) return m;
    if (!sameOutline) {
        m.rect = r;
        m.shape = shape;
        m.radius = radius;
        std::vector<Vector2> ring;
        switch (shape) {
        case Shape::Rectangle: ring = DrawList::RoundedRectRing(r, 0.f); break;
        case Shape::RoundedRectangle: ring = DrawList::RoundedRectRing(r, radius); break;
        case Shape::Circle: ring = Ellipse(r, 48); break;
        case Shape::Hexagon: ring = DrawList::Hexagon(r.center(), std::min(r.width, r.height) * 0.5f); break;
        }
        m.points.assign(1, r.center());
        m.points.insert(m.points.end(), ring.begin(), ring.end());
        const int n = static_cast<int>(ring.size());
        m.indices.clear();
        m.indices.reserve(static_cast<std::size_t>(n) * 3);
        // A fan around point 0, the centre. The modulo closes the ring: with four outline points
        // the triangles are 0-1-2, 0-2-3, 0-3-4 and 0-4-1.
        for (int i = 0; i < n; ++i) m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    m.gradient = gradient;
    m.from = from;
    m.to = to;
    m.colors.clear();
    m.colors.reserve(m.points.size());
    if (gradient == Gradient::Radial) {
        m.colors.assign(m.points.size(), to);
        // Only the centre carries the from colour; the whole ring carries to.
        m.colors[0] = from;
    } else {
        // Each point takes the colour of where it lies along the gradient.
        for (Vector2 p : m.points) {
            // For a rectangle at y 100 with height 50, a point at y 125 gets t = 0.5. The lower
            // bound on the size avoids dividing by zero when the rectangle is flat.
            float t = gradient == Gradient::Vertical ? (p.y - r.y) / std::max(1e-3f, r.height)
                                                     : (p.x - r.x) / std::max(1e-3f, r.width);
            m.colors.push_back(Color::Lerp(from, to, std::clamp(t, 0.f, 1.f)));
        }
    }
    return m;
}

bool Image::IsRaycastLocationValid(Vector2 p) const
{
    if (!Graphic::IsRaycastLocationValid(p)) return false;
    if (alphaHitTestMinimumThreshold <= 0.f) return true;
    // The tint counts but the canvas group's alpha does not: an opaque color under a tint alpha of
    // 0.4 misses a threshold of 0.5.
    return (color * m_Tint).a >= alphaHitTestMinimumThreshold;
}

void Image::SetNativeSize()
{
    std::shared_ptr<Sprite> s = GetActiveSprite();
    RectTransform* r = GetRectTransform();
    if (!s || !r) return;
    r->SetAnchorMax(r->GetAnchorMin());
    r->SetSizeDelta(s->size);
}

float Image::GetPreferredWidth() const
{
    std::shared_ptr<Sprite> s = GetActiveSprite();
    if (!s) return 0.f;
    // A sliced sprite asks only for its left and right borders, since its middle can stretch:
    // borders of 8 and 8 give 16, whatever the sprite's size.
    return type == Type::Sliced ? s->border.x + s->border.width : s->size.x;
}
float Image::GetPreferredHeight() const
{
    std::shared_ptr<Sprite> s = GetActiveSprite();
    if (!s) return 0.f;
    return type == Type::Sliced ? s->border.y + s->border.height : s->size.y;
}

bool Image::Deserialize(const nlohmann::json& f)
{
    if (!Graphic::Deserialize(f)) return false;
    if (auto it = f.find("sprite"); it != f.end()) {
        if (!it->is_string()) return false;
        // Only the id comes from the data, so the sprite has Make's default 32 by 32 size and no
        // borders, which also decides its preferred size.
        sprite = Sprite::Make(it->get<std::string>());
    }
    if (auto it = f.find("shape"); it != f.end()) {
        if (!it->is_number_integer()) return false;
        // Clamping keeps the cast within the declared shapes; 7 becomes 3, the hexagon.
        shape = static_cast<Shape>(std::clamp(it->get<int>(), 0, 3));
    }
    if (auto it = f.find("cornerRadius"); it != f.end()) cornerRadius = it->get<float>();
    if (auto it = f.find("fillAmount"); it != f.end()) fillAmount = it->get<float>();
    return true;
}

// ---- Text

void Text::SetText(std::string text)
{
    // Setting the same text again costs no layout and raises no event, so callers may do it every
    // frame.
    if (text == m_Text) return;
    m_Text = std::move(text);
    ++m_TextRevision;
    if (RectTransform* r = GetRectTransform()) r->MarkLayoutDirty();
    // Raised last, so listeners that read the text or its layout see the new state.
    m_TextChanged.Raise();
}

// Takes the size as a parameter so that FitLayout can try sizes without touching fontSize.
std::vector<TextRun> Text::Runs(int size) const
{
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    std::vector<TextRun> runs;
    if (supportRichText) runs = ParseRichText(m_Text, color, static_cast<float>(size), bold, italic);
    else if (!m_Text.empty())
        runs.push_back(TextRun{m_Text, {}, {}, color, static_cast<float>(size), bold, italic, false});
    for (TextRun& r : runs) r.font = font;
    return runs;
}

const TextLayoutResult& Text::LayoutFor(float width) const
{
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Holds a single result, so asking for two widths in turn lays the text out every time, and an
    // earlier reference then shows the newer layout. A cached width of -1 marks the result as
    // stale.
    if (width != m_CachedWidth || m_Text != m_CachedText || fontSize != m_CachedSize || fontStyle != m_CachedStyle ||
        font != m_CachedFont || !(color == m_CachedColor) || wrap != m_CachedWrap || lineSpacing != m_CachedSpacing ||
        m_CachedMetrics != ActiveFontMetricsRevision()) {
        m_Cached = LayOutText(Runs(), TextSettings{width, wrap, lineSpacing});
        m_CachedWidth = width;
        m_CachedText = m_Text;
        m_CachedSize = fontSize;
        m_CachedStyle = fontStyle;
        m_CachedColor = color;
        m_CachedWrap = wrap;
        m_CachedSpacing = lineSpacing;
        m_CachedMetrics = ActiveFontMetricsRevision();
        m_CachedFont = font;
    }
    return m_Cached;
}

// Best fit and ellipsis need the height as well as the width, so they go through FitLayout and its
// separate cache.
const TextLayoutResult& Text::GetLayout() const
{
    RectTransform* r = GetRectTransform();
    if (!r) return LayoutFor(0.f);
    Rect rect = r->GetRect();
    if (bestFit || ellipsis) return FitLayout(rect.width, rect.height);
    return LayoutFor(rect.width);
}

const TextLayoutResult& Text::FitLayout(float width, float height) const
{
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    FitKey key{{m_Text, fontSize, fontStyle, lineSpacing, supportRichText, ActiveFontMetricsRevision(), font},
               color,
               width,
               height,
               bestFitMinSize,
               wrap,
               bestFit,
               ellipsis};
    if (key == m_FitKey) return m_Fit;
    TextSettings settings{width, wrap, lineSpacing};
    // The small allowance keeps float rounding from rejecting text that exactly fills its
    // rectangle.
    auto fits = [&](const TextLayoutResult& l) { return l.height <= height + 0.01f && l.width <= width + 0.01f; };
    int size = fontSize;
    m_Fit = LayOutText(Runs(size), settings);
    if (bestFit && !fits(m_Fit)) {
        // The largest size that fits, between the floor and the size asked for.
        int lo = std::min(std::max(1, bestFitMinSize), fontSize), hi = fontSize - 1;
        // fontSize itself has just failed, so the search covers the floor up to fontSize - 1. If
        // even the floor does not fit, its layout is kept and may still be shortened by the
        // ellipsis below.
        TextLayoutResult best = LayOutText(Runs(lo), settings);
        size = lo;
        if (fits(best)) {
            while (lo < hi) {
                // Rounding up makes lo = mid always advance; with lo 15 and hi 16, rounding down
                // would repeat 15 forever. From 10 to 19, where 16 is the largest that fits, it
                // tries 15 (fits), 17 (does not) and 16 (fits).
                int mid = (lo + hi + 1) / 2;
                TextLayoutResult l = LayOutText(Runs(mid), settings);
                if (fits(l)) {
                    lo = mid;
                    best = std::move(l);
                } else {
                    hi = mid - 1;
                }
            }
            size = lo;
        }
        m_Fit = std::move(best);
    }
    // Comes after the size search, so text is cut only when shrinking was not enough.
    if (ellipsis && !fits(m_Fit)) Ellipsize(m_Fit, width, height);
    m_FittedSize = size;
    m_FitKey = std::move(key);
    return m_Fit;
}

int Text::GetFittedSize() const
{
    if (!bestFit) return fontSize;
    // Called for its side effect: it brings m_FittedSize up to date with the current text and
    // rectangle.
    GetLayout();
    return m_FittedSize;
}

// Measures without wrapping, so the answer does not depend on the present rectangle. Colour is
// left out of the key because it does not change the width.
float Text::GetPreferredWidth() const
{
    PreferredKey key{m_Text, fontSize, fontStyle, lineSpacing, supportRichText, ActiveFontMetricsRevision(), font};
    if (!(key == m_PreferredKey) || m_PreferredWidth < 0.f) {
        m_PreferredWidth = LayOutText(Runs(), TextSettings{0.f, false, lineSpacing}).width;
        m_PreferredKey = std::move(key);
    }
    return m_PreferredWidth;
}
// Unlike the preferred width, this depends on the rectangle's current width when text wraps, so
// the width has to be settled first.
float Text::GetPreferredHeight() const { return GetLayout().height; }

Vector2 Text::BlockOffset(const TextLayoutResult& layout, const Rect& rect) const
{
    // alignment counts through a three by three grid by rows: a / 3 is the row and a % 3 the
    // column. Value 5 is the middle row, right column, so a 40 high block in a 100 high rectangle
    // starts 30 down. x stays 0 because callers align each line on its own.
    int a = static_cast<int>(alignment);
    float v = (a / 3) * 0.5f;
    (void)layout;
    return {0.f, (rect.height - layout.height) * v};
}

void Text::Populate(const DrawContext& ctx)
{
    const TextLayoutResult& layout = GetLayout();
    float s = ctx.scale;
    Rect r = ctx.screenRect;
    int a = static_cast<int>(alignment);
    float h = (a % 3) * 0.5f;
    // The screen rectangle is divided by the scale because the layout is in canvas units.
    Vector2 block = BlockOffset(layout, {0.f, 0.f, r.width / s, r.height / s});
    FontMetrics& m = ActiveFontMetrics();
    std::size_t character = 0;  // index among the laid-out characters
    for (const TextLine& line : layout.lines) {
        float top = r.y + (block.y + line.y) * s;
        // Later lines lie lower still, so the loop can stop here. The half pixel lets a line
        // through that passes the edge only by rounding.
        if (verticalOverflow == VerticalWrapMode::Truncate && top + line.height * s > r.yMax() + 0.5f) break;
        DrawnLine drawn = PlaceDrawn(line, r.x + (r.width / s - line.width) * h * s, s, h, m);
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            const PlacedRun& p = line.runs[i];
            float runLeft = drawn.lefts[i];
            float runHeight = m.LineHeight(p.run.size) * lineSpacing;
            float y = top + (line.height - runHeight) * s;
            Color c = p.run.color * m_Tint;
            c.a *= ctx.alpha;
            if (!p.run.sprite.empty()) {
                // An inline sprite is a square of the run's font size, centred in the run's
                // height. It takes the text's alpha but not its colour, and does not advance
                // character, in step with GetLaidOutCharacters.
                float size = p.run.size * s;
                ctx.list->Sprite(p.run.sprite, {runLeft + size * 0.05f, y + (runHeight * s - size) * 0.5f, size, size},
                                 Color::White().WithAlpha(c.a));
                continue;
            }
            int px = DrawnSize(p.run, s);
            bool underline = p.run.underline || !p.run.link.empty();
            if (m_CharacterAlphas.empty()) {
                ctx.list->Text(p.run.text, {runLeft, y}, px, c, p.run.bold, p.run.italic, underline, p.run.font);
                continue;
            }
            std::string_view run = p.run.text;
            // character runs on across runs and lines and advances for invisible characters too,
            // so each alpha stays with its own character.
            for (std::size_t at = 0; at < run.size(); ++character) {
                std::size_t next = NextCodePoint(run, at);
                Color cc = c;
                if (character < m_CharacterAlphas.size()) cc.a *= m_CharacterAlphas[character] / 255.f;
                if (cc.a > 0.f) {
                    // Measures the whole prefix at the drawn size instead of adding up single
                    // characters, so each one stands where the text before it ends.
                    float x =
                        m.Advance(run.substr(0, at), static_cast<float>(px), p.run.bold, p.run.italic, p.run.font);
                    ctx.list->Text(std::string(run.substr(at, next - at)), {runLeft + x, y}, px, cc, p.run.bold,
                                   p.run.italic, underline, p.run.font);
                }
                at = next;
            }
        }
    }
}

// Entry i is the character that m_CharacterAlphas[i] applies to, because Populate walks the lines,
// runs and code points in the same order.
std::vector<std::string> Text::GetLaidOutCharacters() const
{
    std::vector<std::string> out;
    for (const TextLine& line : GetLayout().lines)
        for (const PlacedRun& p : line.runs)
            for (std::size_t at = 0; at < p.run.text.size();) {
                std::size_t next = NextCodePoint(p.run.text, at);
                out.push_back(p.run.text.substr(at, next - at));
                at = next;
            }
    return out;
}

// Repeats the placement arithmetic of Populate, so a change to one has to be made in the other or
// links would respond away from where they are drawn.
std::string Text::FindLinkAt(Vector2 screenPoint) const
{
    RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    Rect r = rt->GetScreenRect();
    Canvas* canvas = rt->GetCanvas();
    float s = canvas ? canvas->GetRootCanvas()->GetScaleFactor() : 1.f;
    const TextLayoutResult& layout = GetLayout();
    int a = static_cast<int>(alignment);
    float h = (a % 3) * 0.5f;
    Vector2 block = BlockOffset(layout, {0.f, 0.f, r.width / s, r.height / s});
    for (const TextLine& line : layout.lines) {
        float top = r.y + (block.y + line.y) * s;
        // The top edge is included and the bottom edge is not, so a point on the border of two
        // touching lines belongs to just one.
        if (screenPoint.y < top || screenPoint.y >= top + line.height * s) continue;
        DrawnLine drawn = PlaceDrawn(line, r.x + (r.width / s - line.width) * h * s, s, h, ActiveFontMetrics());
        for (std::size_t i = 0; i < line.runs.size(); ++i)
            if (!line.runs[i].run.link.empty() && screenPoint.x >= drawn.lefts[i] &&
                screenPoint.x < drawn.lefts[i] + drawn.widths[i])
                return line.runs[i].run.link;
    }
    return {};
}

bool Text::Deserialize(const nlohmann::json& f)
{
    if (!Graphic::Deserialize(f)) return false;
    if (auto it = f.find("text"); it != f.end()) {
        if (!it->is_string()) return false;
        // Writes the field directly, so TextChanged is not raised; the revision therefore has to
        // be raised here by hand.
        m_Text = it->get<std::string>();
        ++m_TextRevision;
    }
    if (auto it = f.find("fontSize"); it != f.end()) {
        if (!it->is_number_integer()) return false;
        fontSize = it->get<int>();
    }
    if (auto it = f.find("alignment"); it != f.end()) {
        if (!it->is_number_integer()) return false;
        alignment = static_cast<TextAnchor>(std::clamp(it->get<int>(), 0, 8));
    }
    if (auto it = f.find("fontStyle"); it != f.end())
        fontStyle = static_cast<FontStyle>(std::clamp(it->get<int>(), 0, 3));
    return true;
}

Text& Text::operator=(const Text& o)
{
    // The layout caches and the listeners of TextChanged are not copied and stay with each object.
    Graphic::operator=(o);
    fontSize = o.fontSize;
    fontStyle = o.fontStyle;
    alignment = o.alignment;
    horizontalOverflow = o.horizontalOverflow;
    verticalOverflow = o.verticalOverflow;
    supportRichText = o.supportRichText;
    lineSpacing = o.lineSpacing;
    font = o.font;
    m_Text = o.m_Text;
    m_CharacterAlphas = o.m_CharacterAlphas;
    ++m_TextRevision;
    // Forces LayoutFor to lay the text out again on its next call.
    m_CachedWidth = -1.f;
    return *this;
}

}  // namespace engine
