#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>

namespace engine {
namespace {

// A drawing command with the clip it is drawn in (clip commands draw nothing and are folded into it).
struct Item {
    const DrawCommand* command;
    Rect clip;
    // Made only when the item is looked for after a difference.
    mutable std::uint64_t hash = 0;
    mutable bool hashed = false;
};

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void Word(std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull ^ (h >> 29); }
    void F(float f) { Word(std::bit_cast<std::uint32_t>(f)); }
    void R(const Rect& r)
    {
        F(r.x);
        F(r.y);
        F(r.width);
        F(r.height);
    }
    void V(Vector2 v)
    {
        F(v.x);
        F(v.y);
    }
    // Colours as the bytes drawn.
    void C(const Color& c) { Word(Bytes(c)); }
    static std::uint64_t Bytes(const Color& c)
    {
        return std::uint64_t(c.R8()) | std::uint64_t(c.G8()) << 8 | std::uint64_t(c.B8()) << 16 |
               std::uint64_t(c.A8()) << 24;
    }
    void S(const std::string& s)
    {
        Word(std::hash<std::string_view>{}(s));
        Word(s.size());
    }
};

std::uint64_t Hash(const DrawCommand& c, const Rect& clip)
{
    Hasher h;
    h.Word(static_cast<std::uint64_t>(c.kind));
    h.R(c.rect);
    h.C(c.color);
    h.F(c.radius);
    h.F(c.thickness);
    h.Word((c.outline ? 1u : 0u) | (c.bold ? 2u : 0u) | (c.italic ? 4u : 0u) | (c.underline ? 8u : 0u));
    h.Word(c.points.size());
    for (Vector2 p : c.points) h.V(p);
    h.S(c.sprite);
    h.R(c.border);
    h.R(c.uv);
    h.S(c.text);
    h.Word(static_cast<std::uint64_t>(c.fontSize));
    h.Word(static_cast<std::uint64_t>(c.font));
    h.F(c.rotation);
    h.V(c.pivot);
    h.Word(c.colors.size());
    for (const Color& col : c.colors) h.C(col);
    h.Word(c.uvs.size());
    for (Vector2 p : c.uvs) h.V(p);
    h.Word(c.indices.size());
    for (int i : c.indices) h.Word(static_cast<std::uint64_t>(i));
    h.R(clip);
    return h.h;
}

// The drawing commands in order with their clips, as the renderer applies them.
std::vector<Item> Flatten(const DrawList& list, const Rect& screen)
{
    std::vector<Item> items;
    items.reserve(list.Size());
    std::vector<Rect> clips;
    for (const DrawCommand& c : list.Commands()) {
        switch (c.kind) {
        case DrawCommand::Kind::PushClip:
            clips.push_back(clips.empty() ? c.rect : clips.back().Intersect(c.rect));
            break;
        case DrawCommand::Kind::PopClip:
            if (!clips.empty()) clips.pop_back();
            break;
        default: {
            const Rect clip = clips.empty() ? screen : clips.back();
            items.push_back({&c, clip});
        }
        }
    }
    return items;
}

// The same colour, or one drawn as the same bytes.
bool SameBytes(const Color& a, const Color& b)
{
    return (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) || Hasher::Bytes(a) == Hasher::Bytes(b);
}

// Equal commands, colours compared as the bytes drawn (a colour tween often moves less than one step).
bool DrawsSame(const DrawCommand& a, const DrawCommand& b)
{
    if (a.kind != b.kind || !(a.rect == b.rect) || !SameBytes(a.color, b.color) || a.radius != b.radius ||
        a.thickness != b.thickness || a.outline != b.outline || a.points != b.points || a.sprite != b.sprite ||
        !(a.border == b.border) || !(a.uv == b.uv) || a.text != b.text || a.fontSize != b.fontSize ||
        a.bold != b.bold || a.italic != b.italic || a.underline != b.underline || a.font != b.font ||
        a.rotation != b.rotation || !(a.pivot == b.pivot) || a.uvs != b.uvs || a.indices != b.indices ||
        a.colors.size() != b.colors.size())
        return false;
    for (std::size_t i = 0; i < a.colors.size(); ++i)
        if (!SameBytes(a.colors[i], b.colors[i])) return false;
    return true;
}

bool Same(const Item& a, const Item& b) { return a.clip == b.clip && DrawsSame(*a.command, *b.command); }

std::uint64_t HashOf(const Item& item)
{
    if (!item.hashed) {
        item.hash = Hash(*item.command, item.clip);
        item.hashed = true;
    }
    return item.hash;
}

// The same test, first by hash: for the look-ahead, where most pairs differ.
bool Matches(const Item& a, const Item& b) { return HashOf(a) == HashOf(b) && Same(a, b); }

float Area(const Rect& r) { return std::max(0.f, r.width) * std::max(0.f, r.height); }

// The rectangles, or a whole redraw when they cover more of the screen than repainting them is worth.
std::optional<std::vector<Rect>> Settled(std::vector<Rect> rects, const Rect& screen)
{
    float covered = 0.f;
    for (const Rect& r : rects) covered += Area(r);
    if (covered > Area(screen) * FrameDamage::WholeShare) return std::nullopt;
    return rects;
}

// An opaque fill's body, which it paints over whatever was drawn before it: its box between the rounded corners,
// a pixel in from each side against rounding, inside its clip.
struct Cover {
    std::size_t index;
    Rect body;
};

constexpr float kCoverMinPixels = 64.f * 64.f;

std::vector<Cover> CoversOf(const std::vector<Item>& items)
{
    std::vector<Cover> covers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawCommand& c = *items[i].command;
        if ((c.kind != DrawCommand::Kind::Rect && c.kind != DrawCommand::Kind::RoundedRect) || c.outline ||
            c.rotation != 0.f || c.color.A8() != 255)
            continue;
        Rect body = c.rect;
        const float radius = c.kind == DrawCommand::Kind::RoundedRect
                                 ? std::max(0.f, std::min(c.radius, std::min(c.rect.width, c.rect.height) * 0.5f))
                                 : 0.f;
        if (radius > 0.5f) body = {body.x, body.y + radius, body.width, body.height - 2.f * radius};
        body = Rect{body.x + 1.f, body.y + 1.f, body.width - 2.f, body.height - 2.f}.Intersect(items[i].clip);
        if (Area(body) >= kCoverMinPixels) covers.push_back({i, body});
    }
    return covers;
}

// The parts of the rectangles outside a cut.
void Subtract(std::vector<Rect>& pieces, const Rect& cut)
{
    for (std::size_t k = pieces.size(); k-- > 0;) {
        const Rect r = pieces[k];
        if (!r.Overlaps(cut)) continue;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
        const float x0 = std::max(r.x, cut.x), x1 = std::min(r.xMax(), cut.xMax());
        const float y0 = std::max(r.y, cut.y), y1 = std::min(r.yMax(), cut.yMax());
        if (y0 > r.y) pieces.push_back({r.x, r.y, r.width, y0 - r.y});
        if (y1 < r.yMax()) pieces.push_back({r.x, y1, r.width, r.yMax() - y1});
        if (x0 > r.x) pieces.push_back({r.x, y0, x0 - r.x, y1 - y0});
        if (x1 < r.xMax()) pieces.push_back({x1, y0, r.xMax() - x1, y1 - y0});
    }
}

// Where a command draws within its bounds: an unturned outline only in a band along its edges (its corners' arcs
// stay within the radius and the thickness of them), anything else all over.
void DrawnParts(const DrawCommand& c, const Rect& bounds, std::vector<Rect>& parts)
{
    parts.assign(1, bounds);
    if (!c.outline || c.rotation != 0.f ||
        (c.kind != DrawCommand::Kind::Rect && c.kind != DrawCommand::Kind::RoundedRect))
        return;
    const float radius = c.kind == DrawCommand::Kind::RoundedRect ? std::max(0.f, c.radius) : 0.f;
    const float band = std::max(radius, c.thickness) + c.thickness + 2.f;
    const Rect hole{c.rect.x + band, c.rect.y + band, c.rect.width - 2.f * band, c.rect.height - 2.f * band};
    if (hole.width <= 0.f || hole.height <= 0.f) return;
    Subtract(parts, hole);
}

}  // namespace

bool FrameDamage::DrawnAlike(const DrawCommand& a, const DrawCommand& b) { return DrawsSame(a, b); }

void FrameDamage::Add(std::vector<Rect>& rects, Rect r)
{
    if (r.width <= 0.f || r.height <= 0.f) return;
    // Merged when they overlap, or when the common box adds little to what both cover.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect u = rects[i].Union(r);
            if (rects[i].Overlaps(r) || Area(u) <= (Area(rects[i]) + Area(r)) * 1.25f + 256.f) {
                r = u;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    rects.push_back(r);
    while (rects.size() > MaxRects) {
        std::size_t bestA = 0, bestB = 1;
        float bestGrowth = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const float growth = Area(rects[a].Union(rects[b])) - Area(rects[a]) - Area(rects[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        const Rect u = rects[bestA].Union(rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
        Add(rects, u);
    }
}

std::optional<std::vector<Rect>> FrameDamage::Between(const DrawList& before, const DrawList& after, const Rect& screen,
                                                      const BoundsOf& bounds, const Redrawn& redrawn)
{
    std::vector<Rect> rects;
    // Most frames draw what the last one drew: compared in place first, clips and all, without the items.
    if (before.Size() == after.Size()) {
        const auto& x = before.Commands();
        const auto& y = after.Commands();
        std::size_t k = 0;
        while (k < x.size() && DrawsSame(x[k], y[k])) ++k;
        if (k == x.size()) {
            std::vector<Rect> clips;
            for (const DrawCommand& c : y) {
                switch (c.kind) {
                case DrawCommand::Kind::PushClip:
                    clips.push_back(clips.empty() ? c.rect : clips.back().Intersect(c.rect));
                    break;
                case DrawCommand::Kind::PopClip:
                    if (!clips.empty()) clips.pop_back();
                    break;
                default:
                    if (redrawn(c))
                        Add(rects, bounds(c).Intersect(clips.empty() ? screen : clips.back()).Intersect(screen));
                }
            }
            return Settled(std::move(rects), screen);
        }
    }
    const std::vector<Item> a = Flatten(before, screen), b = Flatten(after, screen);
    // What a command drew or draws again, but for what a later opaque fill of its own frame paints over: that pixel
    // shows the fill and what follows it in both frames, or what changed there after it is damage of its own.
    std::optional<std::vector<Cover>> coversA, coversB;
    std::vector<Rect> parts;
    auto damage = [&](const std::vector<Item>& list, std::size_t index, std::optional<std::vector<Cover>>& covers) {
        const Item& item = list[index];
        DrawnParts(*item.command, bounds(*item.command).Intersect(item.clip).Intersect(screen), parts);
        if (!covers) covers = CoversOf(list);
        auto it = std::upper_bound(covers->begin(), covers->end(), index,
                                   [](std::size_t i, const Cover& c) { return i < c.index; });
        for (; it != covers->end() && !parts.empty() && parts.size() <= 16; ++it) Subtract(parts, it->body);
        for (const Rect& r : parts) Add(rects, r);
    };
    const std::size_t n = a.size(), m = b.size();
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (Same(a[i], b[j])) {
            if (redrawn(*b[j].command)) damage(b, j, coversB);
            ++i;
            ++j;
            continue;
        }
        // The nearest command after which both lists agree again: some removed, some added, or some replaced.
        std::size_t skipA = 1, skipB = 1;
        for (std::size_t k = 1; k <= Window; ++k) {
            if (i + k < n && Matches(a[i + k], b[j])) {
                skipA = k;
                skipB = 0;
                break;
            }
            if (j + k < m && Matches(a[i], b[j + k])) {
                skipA = 0;
                skipB = k;
                break;
            }
            if (i + k < n && j + k < m && Matches(a[i + k], b[j + k])) {
                skipA = skipB = k;
                break;
            }
        }
        for (std::size_t k = 0; k < skipA; ++k) damage(a, i + k, coversA);
        for (std::size_t k = 0; k < skipB; ++k) damage(b, j + k, coversB);
        i += skipA;
        j += skipB;
    }
    for (; i < n; ++i) damage(a, i, coversA);
    for (; j < m; ++j) damage(b, j, coversB);
    return Settled(std::move(rects), screen);
}

std::optional<std::vector<Rect>> FrameDamage::OfPatches(const DrawList& after,
                                                        const std::vector<DrawListPatch>& patches, const Rect& screen,
                                                        const BoundsOf& bounds)
{
    const auto& commands = after.Commands();
    // The clip each command is drawn in, and where the drawing commands' items start for each command.
    const std::vector<Item> items = Flatten(after, screen);
    std::vector<std::size_t> itemAt(commands.size() + 1, 0);
    std::vector<Rect> clipAt(commands.size() + 1, screen);
    {
        std::vector<Rect> clips;
        std::size_t item = 0;
        for (std::size_t k = 0; k < commands.size(); ++k) {
            itemAt[k] = item;
            clipAt[k] = clips.empty() ? screen : clips.back();
            const DrawCommand& c = commands[k];
            if (c.kind == DrawCommand::Kind::PushClip)
                clips.push_back(clips.empty() ? c.rect : clips.back().Intersect(c.rect));
            else if (c.kind == DrawCommand::Kind::PopClip) {
                if (!clips.empty()) clips.pop_back();
            } else ++item;
        }
        itemAt[commands.size()] = item;
    }
    // Only fills left as they were cover: they paint over the pixel in both frames. A patched run's own are
    // left out.
    std::vector<Cover> covers = CoversOf(items);
    std::erase_if(covers, [&](const Cover& c) {
        for (const DrawListPatch& p : patches)
            if (c.index >= itemAt[p.begin] && c.index < itemAt[p.begin + p.count]) return true;
        return false;
    });
    std::vector<Rect> rects, parts;
    // What a run's commands drew, but for what a fill after the run paints over.
    auto damage = [&](const std::vector<DrawCommand>& run, const Rect& clip, std::size_t coveredFrom) {
        std::vector<Rect> clips{clip};
        const auto first = std::lower_bound(covers.begin(), covers.end(), coveredFrom,
                                            [](const Cover& c, std::size_t i) { return c.index < i; });
        for (const DrawCommand& c : run) {
            if (c.kind == DrawCommand::Kind::PushClip) {
                clips.push_back(clips.back().Intersect(c.rect));
                continue;
            }
            if (c.kind == DrawCommand::Kind::PopClip) {
                if (clips.size() > 1) clips.pop_back();
                continue;
            }
            DrawnParts(c, bounds(c).Intersect(clips.back()).Intersect(screen), parts);
            for (auto it = first; it != covers.end() && !parts.empty() && parts.size() <= 16; ++it)
                Subtract(parts, it->body);
            for (const Rect& r : parts) Add(rects, r);
        }
    };
    for (const DrawListPatch& p : patches) {
        const std::size_t end = p.begin + p.count;
        const std::vector<DrawCommand> now(commands.begin() + static_cast<std::ptrdiff_t>(p.begin),
                                           commands.begin() + static_cast<std::ptrdiff_t>(end));
        // A run drawn as the same bytes (a colour tween moving less than one step) changes no pixel.
        if (std::equal(now.begin(), now.end(), p.before.begin(), p.before.end(), DrawsSame)) continue;
        damage(p.before, clipAt[p.begin], itemAt[end]);
        damage(now, clipAt[p.begin], itemAt[end]);
    }
    return Settled(std::move(rects), screen);
}

}  // namespace engine
