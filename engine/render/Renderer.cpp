#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PictureSize.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/TextFont.h"
#include "engine/ui/SvgLibrary.h"
#include "engine/core/Concat.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Meshes smaller than this many pixels of bounds are drawn directly.
constexpr long kCachedMeshMinPixels = 64 * 64;
// Pictures of meshes kept at most (in pixels) before those not drawn lately go.
constexpr long kMeshCacheBudget = 2 * 1024 * 1024;
// Texts drawn lately, by count and by pixels.
constexpr std::size_t kTextCacheCount = 2048;
constexpr long kTextCacheBudget = 1024 * 1024;
// Cached texts and shapes not drawn for this many frames (and not in a whole frame just drawn) are let go: a frame
// of the game draws a tenth of the texts and two thirds of the shapes the caches held when they only shrank at
// their budgets.
constexpr long kIdleFrames = 120;
// Shapes of one colour (polygons, strokes) smaller than this many pixels of bounds are drawn directly; the runs of
// the pictures kept of larger ones at most.
constexpr long kFlatMinPixels = 24 * 24;
constexpr long kFlatCacheBudget = 256 * 1024;
// Shapes the software renderer partly fills as rectangles (outlines of panels) are kept up to this many pixels of
// bounds: finding a shape's runs holds two pictures of its bounds for a moment.
constexpr long kFlatRectanglesMaxPixels = 300 * 1024;
// Opaque fills smaller than this many pixels are not looked for as covering what is drawn before them.
constexpr float kCoverMinPixels = 64.f * 64.f;
// Opaque fills kept as covers at most while the commands are looked over.
constexpr std::size_t kMaxCovers = 16;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ull ^ (h >> 31); }

SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

SDL_Vertex V(Vector2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0.f, 0.f}}; }

// The triangles of a fan from centre over the ring, in one colour.
void FanVertices(Vector2 centre, const std::vector<Vector2>& ring, Color color, std::vector<SDL_Vertex>& verts)
{
    verts.clear();
    if (ring.size() < 2) return;
    SDL_Color c = ToSdl(color);
    verts.reserve(ring.size() * 3);
    std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        verts.push_back(V(centre, c));
        verts.push_back(V(ring[i], c));
        verts.push_back(V(ring[(i + 1) % n], c));
    }
}

void Fan(SDL_Renderer* r, Vector2 centre, const std::vector<Vector2>& ring, Color color)
{
    std::vector<SDL_Vertex> verts;
    FanVertices(centre, ring, color, verts);
    if (!verts.empty()) SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

// The triangles of a stroke along the points, two a segment, in one colour.
void PolylineVertices(const std::vector<Vector2>& pts, float thickness, Color color, std::vector<SDL_Vertex>& verts)
{
    verts.clear();
    if (pts.size() < 2) return;
    SDL_Color c = ToSdl(color);
    float h = std::max(0.5f, thickness * 0.5f);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0.0001f) continue;
        float nx = -dy / len * h, ny = dx / len * h;
        // Extend each segment by half the thickness so joints close.
        float ex = dx / len * h, ey = dy / len * h;
        Vector2 a0{a.x + nx - ex, a.y + ny - ey}, a1{a.x - nx - ex, a.y - ny - ey};
        Vector2 b0{b.x + nx + ex, b.y + ny + ey}, b1{b.x - nx + ex, b.y - ny + ey};
        for (Vector2 p : {a0, a1, b0, a1, b1, b0}) verts.push_back(V(p, c));
    }
}

void Polyline(SDL_Renderer* r, const std::vector<Vector2>& pts, float thickness, Color color)
{
    std::vector<SDL_Vertex> verts;
    PolylineVertices(pts, thickness, color, verts);
    if (!verts.empty()) SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

// Whether two triangles in a row could be drawn by the software renderer as one rectangle fill, which blends by
// other arithmetic than its triangles: their corners take two values across and two down.
bool MayFormRectangle(const SDL_Vertex* six)
{
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    for (int i = 0; i < 6; ++i) {
        const float x = six[i].position.x, y = six[i].position.y;
        if (std::find(xs, xs + nx, x) == xs + nx) {
            if (nx == 2) return false;
            xs[nx++] = x;
        }
        if (std::find(ys, ys + ny, y) == ys + ny) {
            if (ny == 2) return false;
            ys[ny++] = y;
        }
    }
    return true;
}

// A span on the pixel grid: its edges rounded down, so that spans sharing an edge share it in pixels too; at least
// a pixel each way, as a thin line drawn smaller than a pixel still shows.
SDL_FRect WholePixels(const SDL_FRect& span)
{
    const float x0 = std::floor(span.x), y0 = std::floor(span.y);
    const float x1 = std::max(std::floor(span.x + span.w), x0 + 1.f);
    const float y1 = std::max(std::floor(span.y + span.h), y0 + 1.f);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The spans a rounded fill is drawn as: the body and the corners as horizontal spans, or one rectangle when the
// corners are too small to round (none when it is empty).
void RoundedRectSpans(const Rect& rc, float radius, std::vector<SDL_FRect>& spans)
{
    spans.clear();
    radius = std::max(0.f, std::min(radius, std::min(rc.width, rc.height) * 0.5f));
    if (radius <= 0.5f) {
        if (rc.width > 0.f && rc.height > 0.f) spans.push_back({rc.x, rc.y, rc.width, rc.height});
        return;
    }
    int rows = static_cast<int>(std::ceil(radius));
    spans.reserve(rows * 2 + 1);
    float rowHeight = radius / rows;
    for (int i = 0; i < rows; ++i) {
        float dy = radius - (i + 0.5f) * rowHeight;
        float inset = radius - std::sqrt(std::max(0.f, radius * radius - dy * dy));
        float w = rc.width - 2.f * inset;
        spans.push_back({rc.x + inset, rc.y + i * rowHeight, w, rowHeight});
        spans.push_back({rc.x + inset, rc.yMax() - (i + 1) * rowHeight, w, rowHeight});
    }
    spans.push_back({rc.x, rc.y + radius, rc.width, rc.height - 2.f * radius});
    // Whole pixels, edge by edge: the software renderer truncates a span's corner and its size apart, so two spans
    // meeting at a fraction of a pixel (a scaled screen) would leave a row between them unpainted.
    for (SDL_FRect& span : spans) span = WholePixels(span);
}

// Opaque fills skip blending, which the software renderer does pixel by pixel.
void FillSpansOn(SDL_Renderer* r, const std::vector<SDL_FRect>& spans, SDL_Color s)
{
    if (spans.empty()) return;
    SDL_SetRenderDrawBlendMode(r, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
    SDL_RenderFillRectsF(r, spans.data(), static_cast<int>(spans.size()));
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void FillRoundedRectOn(SDL_Renderer* r, const Rect& rc, float radius, Color c)
{
    std::vector<SDL_FRect> spans;
    RoundedRectSpans(rc, radius, spans);
    FillSpansOn(r, spans, ToSdl(c));
}

// Icons drawn once at start-up into textures (white, tinted when drawn).
struct IconSpec {
    const char* id;
    void (*draw)(SDL_Renderer*, float size);
};

void DrawCheck(SDL_Renderer* r, float s)
{
    Polyline(r, {{s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.76f}, {s * 0.84f, s * 0.26f}}, s * 0.14f, Color::White());
}
void DrawCross(SDL_Renderer* r, float s)
{
    Polyline(r, {{s * 0.22f, s * 0.22f}, {s * 0.78f, s * 0.78f}}, s * 0.14f, Color::White());
    Polyline(r, {{s * 0.78f, s * 0.22f}, {s * 0.22f, s * 0.78f}}, s * 0.14f, Color::White());
}
void DrawArrowDown(SDL_Renderer* r, float s)
{
    Fan(r, {s * 0.5f, s * 0.5f}, {{s * 0.2f, s * 0.35f}, {s * 0.8f, s * 0.35f}, {s * 0.5f, s * 0.7f}}, Color::White());
}
void DrawArrowUp(SDL_Renderer* r, float s)
{
    Fan(r, {s * 0.5f, s * 0.5f}, {{s * 0.2f, s * 0.65f}, {s * 0.5f, s * 0.3f}, {s * 0.8f, s * 0.65f}}, Color::White());
}
void DrawArrowRight(SDL_Renderer* r, float s)
{
    Fan(r, {s * 0.5f, s * 0.5f}, {{s * 0.35f, s * 0.2f}, {s * 0.7f, s * 0.5f}, {s * 0.35f, s * 0.8f}}, Color::White());
}
void DrawCircle(SDL_Renderer* r, float s)
{
    std::vector<Vector2> ring;
    for (int i = 0; i < 48; ++i)
        ring.push_back(
            {s * 0.5f + s * 0.45f * std::cos(2.f * kPi * i / 48), s * 0.5f + s * 0.45f * std::sin(2.f * kPi * i / 48)});
    Fan(r, {s * 0.5f, s * 0.5f}, ring, Color::White());
}
void DrawStar(SDL_Renderer* r, float s)
{
    std::vector<Vector2> ring;
    for (int i = 0; i < 10; ++i) {
        float rad = (i % 2 == 0 ? 0.47f : 0.2f) * s;
        float a = -kPi / 2.f + kPi / 5.f * i;
        ring.push_back({s * 0.5f + rad * std::cos(a), s * 0.53f + rad * std::sin(a)});
    }
    Fan(r, {s * 0.5f, s * 0.53f}, ring, Color::White());
}
void DrawHex(SDL_Renderer* r, float s)
{
    Fan(r, {s * 0.5f, s * 0.5f}, DrawList::Hexagon({s * 0.5f, s * 0.5f}, s * 0.47f), Color::White());
}
void DrawPanel(SDL_Renderer* r, float s) { FillRoundedRectOn(r, {0.f, 0.f, s, s}, s * 0.25f, Color::White()); }
void DrawKnob(SDL_Renderer* r, float s) { DrawCircle(r, s); }

const IconSpec kIcons[] = {
    {"icon/check", DrawCheck},
    {"icon/cross", DrawCross},
    {"icon/arrow-down", DrawArrowDown},
    {"icon/arrow-up", DrawArrowUp},
    {"icon/arrow-right", DrawArrowRight},
    {"icon/circle", DrawCircle},
    {"icon/star", DrawStar},
    {"icon/hex", DrawHex},
    {"ui/panel", DrawPanel},
    {"ui/knob", DrawKnob},
};

// Lets go of every picture of a cache not drawn in its last unusedFor frames, taking its pixels off the count.
template <class Cache>
void DropUnused(Cache& cache, long& pixels, long frame, long unusedFor)
{
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > unusedFor) {
            pixels -= static_cast<long>(it->second.w) * it->second.h;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : m_Renderer(renderer)
{
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    MakeIcons();
}

Renderer::~Renderer()
{
    for (auto& [id, t] : m_Sprites) SDL_DestroyTexture(t);
    for (auto& [k, e] : m_TextCache)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : m_MeshCache)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void Renderer::MakeIcons()
{
    constexpr int size = 64;
    for (const IconSpec& icon : kIcons) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) continue;
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
        SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
        if (soft) {
            SDL_SetRenderDrawBlendMode(soft, SDL_BLENDMODE_NONE);
            icon.draw(soft, static_cast<float>(size));
            SDL_RenderPresent(soft);
            SDL_DestroyRenderer(soft);
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(m_Renderer, surface);
        SDL_FreeSurface(surface);
        if (!t) continue;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        m_Sprites[icon.id] = t;
        m_SpriteSizes[icon.id] = {static_cast<float>(size), static_cast<float>(size)};
    }
}

// Takes the surface (freed here) as the texture of id.
bool Renderer::Store(const std::string& id, SDL_Surface* s)
{
    if (!s) return false;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_Renderer, s);
    Vector2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(m_SpriteFilter));
    UnloadSprite(id);
    m_Sprites[id] = t;
    m_SpriteSizes[id] = size;
    Touch(id);
    return true;
}

bool Renderer::LoadSprite(const std::string& id, const std::string& path)
{
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Debug::LogWarning(Concat("Render: cannot read sprite ", id, " from ", path, ": ", IMG_GetError()));
        return false;
    }
    return Store(id, s);
}

bool Renderer::LoadSpriteFromMemory(const std::string& id, const void* data, std::size_t size)
{
    // Bytes often come from the network: a PNG or JPEG is decoded only when its header names a size within the
    // limit, so that a small file cannot make the decoder allocate gigabytes.
    if (IsPngOrJpeg(data, size)) {
        const std::optional<PictureSize> announced = ReadPictureSize(data, size);
        if (!announced) {
            Debug::LogWarning(Concat("Render: refused sprite ", id, ": its header names no picture size"));
            return false;
        }
        const std::uint64_t pixels = std::uint64_t{announced->Width} * announced->Height;
        if (announced->Width == 0 || announced->Height == 0 || pixels > kMaximumDecodedPixels) {
            Debug::LogWarning(Concat("Render: refused sprite ", id, ": ", announced->Width, "x", announced->Height,
                                     " pixels is more than ", kMaximumDecodedPixels, " pixels"));
            return false;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        Debug::LogWarning(Concat("Render: cannot decode sprite ", id, ": ", IMG_GetError()));
        return false;
    }
    return Store(id, s);
}

bool Renderer::LoadSvg(const std::string& id, const std::string& svg, int width, int height)
{
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, std::max(1, width), std::max(1, height)) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        Debug::LogWarning(Concat("Render: cannot rasterise SVG ", id, ": ", IMG_GetError()));
        return false;
    }
    return Store(id, s);
}

void Renderer::SetSpriteFilter(SpriteFilter filter)
{
    if (filter == m_SpriteFilter) return;
    m_SpriteFilter = filter;
    for (auto& [id, texture] : m_Sprites) SDL_SetTextureScaleMode(texture, static_cast<SDL_ScaleMode>(filter));
    // Every scaled picture may draw differently.
    ++m_ContentRevision;
}

bool Renderer::SetSpritePixels(const std::string& id, int width, int height, const std::uint8_t* rgba)
{
    if (width <= 0 || height <= 0 || !rgba) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    rgba + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
    return Store(id, s);
}

void Renderer::UnloadSprite(const std::string& id)
{
    if (auto it = m_Sprites.find(id); it != m_Sprites.end()) {
        SDL_DestroyTexture(it->second);
        m_Sprites.erase(it);
        m_SpriteSizes.erase(id);
        m_Targets.erase(id);
        Touch(id);
    }
}

void Renderer::Touch(const std::string& id) { m_SpriteRevisions[id] = ++m_ContentRevision; }

std::uint64_t Renderer::SpriteRevision(const std::string& id) const
{
    if (id.rfind("svg:", 0) == 0) return m_SvgRevisionMark;
    auto it = m_SpriteRevisions.find(id);
    return it == m_SpriteRevisions.end() ? 0 : it->second;
}

bool Renderer::CreateRenderTarget(const std::string& id, int width, int height)
{
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, width), std::max(1, height));
    if (!t) {
        Debug::LogWarning(Concat("Render: no render target ", id, ": ", SDL_GetError()));
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(m_SpriteFilter));
    UnloadSprite(id);
    m_Sprites[id] = t;
    m_SpriteSizes[id] = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    m_Targets[id] = true;
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    SDL_SetRenderTarget(m_Renderer, t);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_Renderer);
    SDL_SetRenderTarget(m_Renderer, previous);
    Touch(id);
    return true;
}

bool Renderer::RenderInto(const std::string& id, const DrawList& list, Color clear)
{
    if (!m_Targets.count(id)) return false;
    FinishClear({});
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    std::vector<Rect> clips;
    clips.swap(m_Clips);
    SDL_SetRenderTarget(m_Renderer, m_Sprites[id]);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, clear.R8(), clear.G8(), clear.B8(), clear.A8());
    SDL_RenderClear(m_Renderer);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.Commands()) DrawOne(c);
    m_Clips.clear();
    SDL_SetRenderTarget(m_Renderer, previous);
    m_Clips.swap(clips);
    ApplyClip();
    Touch(id);
    return true;
}

bool Renderer::ReadTargetPixels(const std::string& id, const Rect& area, std::vector<std::uint8_t>& rgba)
{
    if (!m_Targets.count(id)) return false;
    SDL_Rect r{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
               static_cast<int>(area.height)};
    Vector2 size = m_SpriteSizes[id];
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > size.x || r.y + r.h > size.y) return false;
    rgba.resize(static_cast<std::size_t>(r.w) * r.h * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    SDL_SetRenderTarget(m_Renderer, m_Sprites[id]);
    bool ok = SDL_RenderReadPixels(m_Renderer, &r, SDL_PIXELFORMAT_RGBA32, rgba.data(), r.w * 4) == 0;
    SDL_SetRenderTarget(m_Renderer, previous);
    ApplyClip();
    if (!ok) Debug::LogWarning(Concat("Render: cannot read render target ", id, ": ", SDL_GetError()));
    return ok;
}

// "svg:NAME" draws the named picture rasterised at the size it is drawn, cached per size.
SDL_Texture* Renderer::SvgSprite(const std::string& id, const Rect& dst, Vector2& size)
{
    if (m_SvgRevision != SvgLibrary::Revision()) {
        for (auto it = m_Sprites.begin(); it != m_Sprites.end();) {
            if (it->first.rfind("svg:", 0) == 0) {
                SDL_DestroyTexture(it->second);
                m_SpriteSizes.erase(it->first);
                it = m_Sprites.erase(it);
            } else {
                ++it;
            }
        }
        m_SvgRevision = SvgLibrary::Revision();
        m_SvgRevisionMark = ++m_ContentRevision;
    }
    int w = std::max(1, static_cast<int>(std::lround(dst.width))),
        h = std::max(1, static_cast<int>(std::lround(dst.height)));
    std::string key = id + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = m_Sprites.find(key); it != m_Sprites.end()) {
        size = m_SpriteSizes[key];
        return it->second;
    }
    const std::string* svg = SvgLibrary::Find(id.substr(4));
    if (!svg || !LoadSvg(key, *svg, w, h)) return nullptr;
    ++m_RasterisedIcons;
    size = m_SpriteSizes[key];
    return m_Sprites[key];
}

bool Renderer::HasSprite(const std::string& id) const { return m_Sprites.count(id) != 0; }
Vector2 Renderer::SpriteSize(const std::string& id) const
{
    auto it = m_SpriteSizes.find(id);
    return it == m_SpriteSizes.end() ? Vector2{} : it->second;
}

TextFont* Renderer::Font(int size, bool bold, bool italic, FontRole role)
{
    if (m_FontsMissing) return nullptr;
    TextFont* f = FontLibrary::Open(role, size, bold, italic);
    if (!f) m_FontsMissing = true;
    return f;
}

bool Renderer::HasGlyph(char32_t codePoint, FontRole role)
{
    return FontLibrary::HasGlyph(role, codePoint) || FontLibrary::HasGlyph(FontRole::Symbols, codePoint);
}

void Renderer::Clear(Color bg)
{
    m_Clips.clear();
    m_ScreenClipped = false;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, bg.R8(), bg.G8(), bg.B8(), bg.A8());
    // On a screen in memory the clear waits for what is drawn next: the part a frame's leading opaque picture
    // covers is never cleared.
    if (DirectScreen()) {
        m_ClearPending = true;
        m_ClearPixel = std::uint32_t(bg.A8()) << 24 | std::uint32_t(bg.R8()) << 16 | std::uint32_t(bg.G8()) << 8 |
                       std::uint32_t(bg.B8());
        return;
    }
    SDL_RenderClear(m_Renderer);
}

void Renderer::FinishClear(const PixelRect& keep)
{
    if (!m_ClearPending) return;
    m_ClearPending = false;
    std::uint32_t* screen = DirectScreen();
    if (!screen) {
        const std::uint32_t p = m_ClearPixel;
        SDL_SetRenderDrawColor(m_Renderer, static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8),
                               static_cast<Uint8>(p), static_cast<Uint8>(p >> 24));
        SDL_RenderClear(m_Renderer);
        return;
    }
    const int w = m_Screen->w, h = m_Screen->h;
    const int x0 = std::clamp(keep.x, 0, w), x1 = std::clamp(keep.x + keep.w, x0, w);
    const int y0 = std::clamp(keep.y, 0, h), y1 = std::clamp(keep.y + keep.h, y0, h);
    const std::size_t stride = static_cast<std::size_t>(m_Screen->pitch) / 4;
    const auto fill = [&](std::uint32_t* row, int from, int to) { std::fill_n(row + from, to - from, m_ClearPixel); };
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = screen + static_cast<std::size_t>(y) * stride;
        if (y < y0 || y >= y1 || x0 == x1) {
            Uncovered(y, 0, w, [&](int from, int to) { fill(row, from, to); });
        } else {
            Uncovered(y, 0, x0, [&](int from, int to) { fill(row, from, to); });
            Uncovered(y, x1, w, [&](int from, int to) { fill(row, from, to); });
        }
    }
}

void Renderer::CopyBase(std::uint32_t* screen, const Pixels& pixels, const PixelRect& area)
{
    const PixelRect clip = ScreenClip();
    const int x0 = std::max(area.x, clip.x), x1 = std::min(area.x + area.w, clip.x + clip.w);
    const int y0 = std::max(area.y, clip.y), y1 = std::min(area.y + area.h, clip.y + clip.h);
    const std::size_t stride = static_cast<std::size_t>(m_Screen->pitch) / 4;
    const bool indexed = pixels.argb.empty() && !pixels.palette.empty();
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        std::uint32_t* row = screen + static_cast<std::size_t>(y) * stride;
        // The offset of the picture's pixel under the screen's column 0 of the row.
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y - area.y) * area.w - area.x;
        Uncovered(y, x0, x1, [&](int a, int b) {
            if (indexed)
                PixelBlend::StreamIndexedRow(row + a, pixels.alpha.data() + at + a, pixels.palette.data(), b - a);
            else PixelBlend::StreamRow(row + a, pixels.Row(static_cast<std::size_t>(at + a), b - a, m_Row), b - a);
        });
    }
    PixelBlend::EndStreams();
}

void Renderer::ApplyClip()
{
    m_ScreenClipped = !m_Clips.empty();
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const Rect& c = m_Clips.back();
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
               std::max(0, static_cast<int>(std::ceil(c.xMax()) - std::floor(c.x))),
               std::max(0, static_cast<int>(std::ceil(c.yMax()) - std::floor(c.y)))};
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // nothing visible
    m_ScreenClip = {r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(m_Renderer, &r);
}

Renderer::OpaqueWrite::OpaqueWrite(Renderer& renderer, Color c)
    : m_Renderer(c.A8() == 255 && renderer.m_OutputFormat != 0 && !SDL_GetRenderTarget(renderer.m_Renderer)
                     ? renderer.m_Renderer
                     : nullptr)
{
    if (m_Renderer) SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
}

Renderer::OpaqueWrite::~OpaqueWrite()
{
    if (m_Renderer) SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::FillRoundedRect(const Rect& r, float radius, Color c)
{
    RoundedRectSpans(r, radius, m_Spans);
    if (m_Spans.empty()) return;
    std::uint32_t* screen = DirectScreen();
    if (!screen) {
        FillSpansOn(m_Renderer, m_Spans, ToSdl(c));
        return;
    }
    // Each span in whole pixels as the software renderer takes it: its corner truncated, at least a pixel each way.
    const PixelRect clip = ScreenClip();
    const std::size_t stride = static_cast<std::size_t>(m_Screen->pitch) / 4;
    const std::uint32_t pixel =
        std::uint32_t(c.A8()) << 24 | std::uint32_t(c.R8()) << 16 | std::uint32_t(c.G8()) << 8 | std::uint32_t(c.B8());
    for (const SDL_FRect& span : m_Spans) {
        const int x = static_cast<int>(span.x), y = static_cast<int>(span.y);
        const int x0 = std::max(x, clip.x), x1 = std::min(x + std::max(static_cast<int>(span.w), 1), clip.x + clip.w);
        const int y0 = std::max(y, clip.y), y1 = std::min(y + std::max(static_cast<int>(span.h), 1), clip.y + clip.h);
        for (int row = y0; row < y1 && x0 < x1; ++row) {
            std::uint32_t* to = screen + static_cast<std::size_t>(row) * stride + x0;
            if (c.A8() == 255) std::fill_n(to, x1 - x0, pixel);
            else PixelBlend::FillBlendRow(to, x1 - x0, c.R8(), c.G8(), c.B8(), c.A8());
        }
    }
}

void Renderer::StrokeRoundedRect(const Rect& r, float radius, float thickness, Color c)
{
    Rect inner{r.x + thickness * 0.5f, r.y + thickness * 0.5f, r.width - thickness, r.height - thickness};
    std::vector<Vector2> ring =
        radius > 0.f
            ? DrawList::RoundedRectRing(inner, std::max(0.f, radius - thickness * 0.5f))
            : std::vector<Vector2>{
                  {inner.x, inner.y}, {inner.xMax(), inner.y}, {inner.xMax(), inner.yMax()}, {inner.x, inner.yMax()}};
    ring.push_back(ring.front());
    StrokePolyline(ring, thickness, c);
}

void Renderer::FillPolygon(const std::vector<Vector2>& pts, Color c)
{
    Vector2 centre;
    for (Vector2 p : pts) centre = centre + p;
    centre = centre * (1.f / static_cast<float>(pts.size()));
    FanVertices(centre, pts, c, m_Vertices);
    DrawFlat(m_Vertices, c);
}

void Renderer::StrokePolyline(const std::vector<Vector2>& pts, float thickness, Color c)
{
    PolylineVertices(pts, thickness, c, m_Vertices);
    DrawFlat(m_Vertices, c);
}

void Renderer::DrawFlat(const std::vector<SDL_Vertex>& verts, Color c)
{
    if (verts.empty()) return;
    PixelTarget screen;
    if (c.A8() == 0 || !ScreenTarget(screen) || !CopyFlat(screen, verts, c)) {
        const OpaqueWrite direct(*this, c);
        SDL_RenderGeometry(m_Renderer, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    }
}

bool Renderer::CopyFlat(const PixelTarget& screen, const std::vector<SDL_Vertex>& verts, Color c)
{
    if (verts.size() % 3 != 0) return false;
    float x0 = verts[0].position.x, y0 = verts[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : verts) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    // Points left of or above the screen's corner are taken to whole pixels towards it, not down: the shape moved
    // by whole pixels would not keep its pixels.
    if (!(x0 >= 0.f && y0 >= 0.f) || x1 > 16384.f || y1 > 16384.f) return false;
    const int ox = static_cast<int>(std::floor(x0)), oy = static_cast<int>(std::floor(y0));
    const int w = static_cast<int>(std::ceil(x1)) - ox + 1, h = static_cast<int>(std::ceil(y1)) - oy + 1;
    if (static_cast<long>(w) * h < kFlatMinPixels || w > 4096 || h > 4096) return false;
    // The points as drawn in the picture: moved by whole pixels, which is exact for points right of and below its
    // corner, so the picture has the pixels the shape has on the screen.
    std::uint64_t key = Mix(Mix(Mix(1469598103934665603ull, verts.size()), static_cast<std::uint64_t>(w)),
                            static_cast<std::uint64_t>(h));
    for (const SDL_Vertex& v : verts) {
        std::uint32_t bx, by;
        const float px = v.position.x - static_cast<float>(ox), py = v.position.y - static_cast<float>(oy);
        std::memcpy(&bx, &px, 4);
        std::memcpy(&by, &py, 4);
        key = Mix(Mix(key, bx), by);
    }
    auto it = m_FlatCache.find(key);
    if (it == m_FlatCache.end()) {
        // Its pixels are found when it is drawn again: a shape drawn once (one step of a moving or growing one)
        // costs more to find than to draw.
        if (m_FlatSeen.insert_or_assign(key, m_Frame).second) return false;
        // Two triangles the software renderer may fill as one rectangle (the straight sides of a panel's outline)
        // cover the pixels its count picture shows, but blend by other arithmetic: such a shape is drawn from its
        // runs only in an opaque colour, written as it is either way.
        FlatEntry e;
        for (std::size_t i = 0; i + 6 <= verts.size() && !e.rectangles; i += 3)
            e.rectangles = MayFormRectangle(verts.data() + i);
        if (e.rectangles && (c.A8() != 255 || static_cast<long>(w) * h > kFlatRectanglesMaxPixels)) return false;
        if (!RasteriseFlat(verts, ox, oy, w, h, e)) return false;
        m_FlatCacheSpans += static_cast<long>(e.spans.size());
        it = m_FlatCache.emplace(key, std::move(e)).first;
        ++m_RasterisedFlats;
    }
    FlatEntry& e = it->second;
    if (e.rectangles && c.A8() != 255) return false;
    e.lastUsed = m_Frame;
    // Each triangle is blended in on its own: a pixel under two of them is blended twice.
    const std::uint32_t pixel =
        std::uint32_t(c.A8()) << 24 | std::uint32_t(c.R8()) << 16 | std::uint32_t(c.G8()) << 8 | std::uint32_t(c.B8());
    const PixelRect& clip = screen.clip;
    const int ry0 = std::max(oy, clip.y), ry1 = std::min(oy + e.h, clip.y + clip.h);
    const int cx0 = clip.x, cx1 = clip.x + clip.w;
    for (int y = ry0; y < ry1; ++y) {
        std::uint32_t* row = screen.pixels + static_cast<std::size_t>(y) * screen.stride;
        for (std::uint32_t i = e.rows[y - oy]; i < e.rows[y - oy + 1]; ++i) {
            const FlatSpan& span = e.spans[i];
            const int a = std::max(ox + span.x0, cx0), b = std::min(ox + span.x1, cx1);
            if (a >= b) continue;
            if (c.A8() == 255) {
                std::fill_n(row + a, b - a, pixel);
                continue;
            }
            for (int k = 0; k < span.count; ++k) PixelBlend::BlendColourRow(row + a, b - a, pixel);
        }
    }
    return true;
}

bool Renderer::RasteriseFlat(const std::vector<SDL_Vertex>& verts, int ox, int oy, int w, int h, FlatEntry& e)
{
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return false;
    // Each triangle adds one to the red of the pixels it covers: the picture counts the triangles over each pixel.
    std::vector<SDL_Vertex> moved(verts);
    for (SDL_Vertex& v : moved) {
        v.position.x -= static_cast<float>(ox);
        v.position.y -= static_cast<float>(oy);
        v.color = SDL_Color{1, 0, 0, 255};
    }
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    SDL_SetRenderTarget(m_Renderer, t);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_Renderer);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(m_Renderer, nullptr, moved.data(), static_cast<int>(moved.size()), nullptr, 0);
    std::vector<std::uint32_t> pixels;
    const bool read = ReadTarget(w, h, pixels);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(m_Renderer, previous);
    ApplyClip();
    SDL_DestroyTexture(t);
    if (!read) return false;
    e.w = w;
    e.h = h;
    e.rows.assign(static_cast<std::size_t>(h) + 1, 0);
    const std::size_t triangles = verts.size() / 3;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w;) {
            const std::uint32_t p = row[x];
            // Anything but a count in red is not what the triangles were asked to draw; a red of 255 may be more. A
            // rectangle fill adds to the red as a triangle does and makes the alpha whole.
            const std::uint32_t alpha = p >> 24;
            if ((p & 0x0000FFFFu) != 0 || (alpha != 0 && !(e.rectangles && alpha == 255u)) ||
                (p >> 16 & 255u) > triangles || (p >> 16 & 255u) == 255u)
                return false;
            int end = x + 1;
            while (end < w && row[end] == p) ++end;
            if (p != 0)
                e.spans.push_back(
                    {static_cast<std::int16_t>(x), static_cast<std::int16_t>(end), static_cast<std::uint8_t>(p >> 16)});
            x = end;
        }
        e.rows[static_cast<std::size_t>(y) + 1] = static_cast<std::uint32_t>(e.spans.size());
    }
    e.spans.shrink_to_fit();
    return true;
}

void Renderer::DrawSprite(const DrawCommand& c)
{
    SDL_Texture* t = nullptr;
    Vector2 size;
    if (c.sprite.rfind("svg:", 0) == 0) {
        t = SvgSprite(c.sprite, c.rect, size);
    } else if (auto it = m_Sprites.find(c.sprite); it != m_Sprites.end()) {
        t = it->second;
        size = m_SpriteSizes[c.sprite];
    }
    if (!t) {
        // Unknown sprites show as a soft placeholder so a missing picture is visible, not fatal.
        FillRoundedRect(c.rect, std::min(c.rect.width, c.rect.height) * 0.15f,
                        Color{0.8f, 0.3f, 0.8f, 0.5f * c.color.a});
        return;
    }
    SDL_SetTextureColorMod(t, c.color.R8(), c.color.G8(), c.color.B8());
    SDL_SetTextureAlphaMod(t, c.color.A8());
    SDL_Rect src{static_cast<int>(c.uv.x * size.x), static_cast<int>(c.uv.y * size.y),
                 std::max(1, static_cast<int>(c.uv.width * size.x)),
                 std::max(1, static_cast<int>(c.uv.height * size.y))};
    if (c.border.x <= 0.f && c.border.y <= 0.f && c.border.width <= 0.f && c.border.height <= 0.f) {
        SDL_FRect dst{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
        Copy(t, &src, dst, c);
        return;
    }
    // Nine slices: the corners keep their size, the edges stretch along, the centre both ways.
    float l = c.border.x, b = c.border.y, rr = c.border.width, tp = c.border.height;
    float sx[4] = {0.f, l, size.x - rr, size.x};
    float sy[4] = {0.f, tp, size.y - b, size.y};
    float dx[4] = {c.rect.x, c.rect.x + l, c.rect.xMax() - rr, c.rect.xMax()};
    float dy[4] = {c.rect.y, c.rect.y + tp, c.rect.yMax() - b, c.rect.yMax()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SDL_Rect s{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                       static_cast<int>(sy[j + 1] - sy[j])};
            SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0.f || d.h <= 0.f) continue;
            Copy(t, &s, d, c);
        }
}

// Renders text in white, each piece by a face that has its glyphs, side by side on one surface.
SDL_Surface* RenderPieces(const std::string& text, int size, bool bold, bool italic, FontRole role)
{
    std::vector<SDL_Surface*> parts;
    int w = 0, h = 0;
    for (const FontLibrary::Piece& p : FontLibrary::Split(text, role)) {
        TextFont* f = FontLibrary::Open(p.face, size, bold, italic);
        SDL_Surface* s = f ? f->Render(p.text) : nullptr;
        if (!s) continue;
        parts.push_back(s);
        w += s->w;
        h = std::max(h, s->h);
    }
    if (parts.size() == 1) return parts.front();
    SDL_Surface* out =
        parts.empty() ? nullptr
                      : SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (SDL_Surface* s : parts) {
        if (out) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, (h - s->h) / 2, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

const Renderer::TextEntry* Renderer::TextTexture(const DrawCommand& c)
{
    if (!Font(c.fontSize, c.bold, c.italic, c.font)) return nullptr;
    TextKey key{c.text, c.fontSize, c.bold, c.italic, c.font};
    auto it = m_TextCache.find(key);
    if (it == m_TextCache.end()) {
        SDL_Surface* s = RenderPieces(c.text, std::clamp(c.fontSize, 4, 400), c.bold, c.italic, c.font);
        if (!s) return nullptr;
        TextEntry e;
        e.w = s->w;
        e.h = s->h;
        // On a screen in memory the surface's pixels are kept (they are what its texture would hold, both in the
        // screen's format), and no texture.
        if (m_Screen && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
            std::vector<std::uint32_t> argb(static_cast<std::size_t>(e.w) * e.h);
            for (int y = 0; y < e.h; ++y)
                std::memcpy(argb.data() + static_cast<std::size_t>(y) * e.w,
                            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                            static_cast<std::size_t>(e.w) * 4);
            e.pixels.Take(std::move(argb));
        } else {
            e.texture = SDL_CreateTextureFromSurface(m_Renderer, s);
        }
        SDL_FreeSurface(s);
        if (!e.texture && e.pixels.Empty()) return nullptr;
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        it = m_TextCache.emplace(key, e).first;
        m_TextCachePixels += static_cast<long>(e.w) * e.h;
    }
    it->second.lastUsed = m_Frame;
    return &it->second;
}

Rect Renderer::Bounds(const DrawCommand& c)
{
    Rect b = UnturnedBounds(c);
    if (c.rotation == 0.f || c.kind == DrawCommand::Kind::Line || c.kind == DrawCommand::Kind::Polygon ||
        c.kind == DrawCommand::Kind::Mesh)
        return b;
    Vector2 corners[4] = {{b.x, b.y}, {b.xMax(), b.y}, {b.xMax(), b.yMax()}, {b.x, b.yMax()}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 p : corners) {
        p = DrawList::RotatePoint(p, c.pivot, c.rotation);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0 - 1.f, y0 - 1.f, x1 - x0 + 2.f, y1 - y0 + 2.f};
}

Rect Renderer::UnturnedBounds(const DrawCommand& c)
{
    switch (c.kind) {
    case DrawCommand::Kind::Text: {
        const TextEntry* e = TextTexture(c);
        float lineHeight = c.fontSize * 1.2f;
        float w = e ? static_cast<float>(e->w) : c.fontSize * 0.7f * static_cast<float>(c.text.size());
        float h = e ? std::max(lineHeight, static_cast<float>(e->h)) : lineHeight;
        return {c.rect.x - 2.f, c.rect.y - h * 0.5f, w + 4.f, h * 2.f};
    }
    case DrawCommand::Kind::Line:
    case DrawCommand::Kind::Polygon:
    case DrawCommand::Kind::Mesh: {
        if (c.points.empty()) return {};
        float x0 = c.points[0].x, y0 = c.points[0].y, x1 = x0, y1 = y0;
        for (Vector2 p : c.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        float t = c.thickness + 2.f;
        return {x0 - t, y0 - t, x1 - x0 + 2.f * t, y1 - y0 + 2.f * t};
    }
    default: {
        float t = (c.outline ? c.thickness : 0.f) + 2.f;
        return {c.rect.x - t, c.rect.y - t, c.rect.width + 2.f * t, c.rect.height + 2.f * t};
    }
    }
}

void Renderer::Repaint(const DrawList& list, const Rect& damage, Color background)
{
    Repaint(list, std::vector<Rect>{damage}, background);
}

void Renderer::Repaint(const DrawList& list, const std::vector<Rect>& damage, Color background)
{
    FinishClear({});
    ++m_Frame;
    const auto& commands = list.Commands();
    // Each command's bounds once, for every rectangle.
    FindHidden(commands, true, m_Bounds, m_Hidden);
    for (const Rect& area : damage) {
        Rect d{std::floor(area.x), std::floor(area.y), std::ceil(area.xMax()) - std::floor(area.x),
               std::ceil(area.yMax()) - std::floor(area.y)};
        if (d.width <= 0.f || d.height <= 0.f) continue;
        m_Clips.assign(1, d);
        ApplyClip();
        FillRoundedRect(d, 0.f, background);
        for (std::size_t i = DrawBase(commands, m_Hidden, false); i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            switch (c.kind) {
            case DrawCommand::Kind::PushClip:
                m_Clips.push_back(m_Clips.back().Intersect(c.rect));
                ApplyClip();
                continue;
            case DrawCommand::Kind::PopClip:
                if (m_Clips.size() > 1) m_Clips.pop_back();
                ApplyClip();
                continue;
            default: break;
            }
            if (m_Hidden[i] || !m_Bounds[i].Overlaps(m_Clips.back())) continue;
            DrawOne(c);
        }
    }
    m_Clips.clear();
    ApplyClip();
    TrimTextCache(false);
    TrimMeshCache(false);
}

void Renderer::DrawTextRun(const DrawCommand& c)
{
    const TextEntry* e = TextTexture(c);
    if (!e) return;
    TextFont* font = Font(c.fontSize, c.bold, c.italic, c.font);
    float lineHeight = c.fontSize * 1.2f;
    float y = c.rect.y + (lineHeight - e->h) * 0.5f;
    SDL_FRect dst{std::round(c.rect.x), std::round(y), static_cast<float>(e->w), static_cast<float>(e->h)};
    PixelTarget screen;
    if (c.rotation == 0.f && !e->pixels.Empty() && ScreenTarget(screen)) {
        BlitPixels(screen, e->pixels, e->w, {0, 0, e->w, e->h}, static_cast<int>(dst.x), static_cast<int>(dst.y), true,
                   c.color.R8(), c.color.G8(), c.color.B8(), c.color.A8());
    } else if (SDL_Texture* t = e->texture ? e->texture : TemporaryTexture(e->pixels, e->w, e->h)) {
        SDL_SetTextureColorMod(t, c.color.R8(), c.color.G8(), c.color.B8());
        SDL_SetTextureAlphaMod(t, c.color.A8());
        Copy(t, nullptr, dst, c);
        if (!e->texture) SDL_DestroyTexture(t);
    }
    if (c.underline) {
        float uy = dst.y + font->Ascent() + 2.f;
        Vector2 a{dst.x, uy}, b{dst.x + dst.w, uy};
        if (c.rotation != 0.f) {
            a = DrawList::RotatePoint(a, c.pivot, c.rotation);
            b = DrawList::RotatePoint(b, c.pivot, c.rotation);
        }
        const OpaqueWrite direct(*this, c.color);
        Polyline(m_Renderer, {a, b}, std::max(1.f, c.fontSize / 14.f), c.color);
    }
}

void Renderer::FindHidden(const std::vector<DrawCommand>& commands, bool withBounds, std::vector<Rect>& bounds,
                          std::vector<char>& hidden)
{
    const std::size_t n = commands.size();
    bounds.assign(n, Rect{});
    hidden.assign(n, 0);
    // The clip each command is drawn in.
    std::vector<Rect> clipOf(n);
    std::vector<Rect> clips{{-1e7f, -1e7f, 2e7f, 2e7f}};
    for (std::size_t i = 0; i < n; ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::PushClip) clips.push_back(clips.back().Intersect(c.rect));
        else if (c.kind == DrawCommand::Kind::PopClip && clips.size() > 1) clips.pop_back();
        clipOf[i] = clips.back();
    }
    // From the last command back: the opaque rectangles seen so far paint over what is drawn before them.
    std::vector<Rect> covers;
    for (std::size_t i = n; i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip) continue;
        // Text is measured for its bounds: only when they are wanted or may be covered.
        if (withBounds || !covers.empty()) bounds[i] = Bounds(c);
        const Rect drawn = bounds[i].Intersect(clipOf[i]);
        for (const Rect& cover : covers)
            if (drawn.x >= cover.x && drawn.y >= cover.y && drawn.xMax() <= cover.xMax() &&
                drawn.yMax() <= cover.yMax()) {
                hidden[i] = 1;
                break;
            }
        if (hidden[i] || c.outline || c.rotation != 0.f || c.color.A8() != 255) continue;
        if (c.kind != DrawCommand::Kind::Rect && c.kind != DrawCommand::Kind::RoundedRect) continue;
        // The body of the fill (between rounded corners), a pixel in from each side against rounding, inside its clip.
        Rect body = c.rect;
        const float radius = c.kind == DrawCommand::Kind::RoundedRect
                                 ? std::max(0.f, std::min(c.radius, std::min(c.rect.width, c.rect.height) * 0.5f))
                                 : 0.f;
        if (radius > 0.5f) body = {body.x, body.y + radius, body.width, body.height - 2.f * radius};
        body = Rect{body.x + 1.f, body.y + 1.f, body.width - 2.f, body.height - 2.f}.Intersect(clipOf[i]);
        if (body.width * body.height < kCoverMinPixels) continue;
        // A few large covers are enough: those inside the new one go, and past the limit the smallest.
        std::erase_if(covers, [&](const Rect& r) {
            return r.x >= body.x && r.y >= body.y && r.xMax() <= body.xMax() && r.yMax() <= body.yMax();
        });
        covers.push_back(body);
        if (covers.size() > kMaxCovers)
            covers.erase(std::min_element(covers.begin(), covers.end(), [](const Rect& a, const Rect& b) {
                return a.width * a.height < b.width * b.height;
            }));
    }
    // The pixels each cover's fill paints whatever lies under it, by their left edge: the frame's leading picture
    // and the clear need not write them.
    m_Covers.clear();
    for (const Rect& cover : covers) {
        const PixelRect p{static_cast<int>(std::ceil(cover.x)), static_cast<int>(std::ceil(cover.y)), 0, 0};
        const int x1 = static_cast<int>(std::floor(cover.xMax())), y1 = static_cast<int>(std::floor(cover.yMax()));
        if (x1 > p.x && y1 > p.y) m_Covers.push_back({p.x, p.y, x1 - p.x, y1 - p.y});
    }
    std::sort(m_Covers.begin(), m_Covers.end(), [](const PixelRect& a, const PixelRect& b) { return a.x < b.x; });
    m_HiddenCommands = 0;
    for (char h : hidden) m_HiddenCommands += h;
}

void Renderer::Execute(const DrawList& list)
{
    ++m_Frame;
    const auto& commands = list.Commands();
    FindHidden(commands, false, m_Bounds, m_Hidden);
    const std::size_t first = DrawBase(commands, m_Hidden, true);
    FinishClear({});
    for (std::size_t i = first; i < commands.size(); ++i)
        if (!m_Hidden[i]) DrawOne(commands[i]);
    // A whole frame draws everything on the screen: what it did not draw is not shown.
    TrimTextCache(true);
    TrimMeshCache(true);
}

void Renderer::DrawOne(const DrawCommand& c)
{
    switch (c.kind) {
    case DrawCommand::Kind::Rect:
    case DrawCommand::Kind::RoundedRect: {
        float radius = c.kind == DrawCommand::Kind::RoundedRect ? c.radius : 0.f;
        if (c.rotation != 0.f) {
            DrawRotatedRect(c, radius);
        } else if (c.outline) {
            StrokeRoundedRect(c.rect, radius, c.thickness, c.color);
        } else {
            FillRoundedRect(c.rect, radius, c.color);
        }
        break;
    }
    case DrawCommand::Kind::Line: StrokePolyline(c.points, c.thickness, c.color); break;
    case DrawCommand::Kind::Polygon: FillPolygon(c.points, c.color); break;
    case DrawCommand::Kind::Sprite: DrawSprite(c); break;
    case DrawCommand::Kind::Text: DrawTextRun(c); break;
    case DrawCommand::Kind::Mesh: DrawMesh(c); break;
    case DrawCommand::Kind::PushClip:
        m_Clips.push_back(m_Clips.empty() ? c.rect : m_Clips.back().Intersect(c.rect));
        ApplyClip();
        break;
    case DrawCommand::Kind::PopClip:
        if (!m_Clips.empty()) m_Clips.pop_back();
        ApplyClip();
        break;
    }
}

void Renderer::DrawRotatedRect(const DrawCommand& c, float radius)
{
    std::vector<Vector2> ring;
    if (c.outline) {
        float t = c.thickness * 0.5f;
        ring = DrawList::RoundedRectRing({c.rect.x + t, c.rect.y + t, c.rect.width - 2.f * t, c.rect.height - 2.f * t},
                                         std::max(0.f, radius - t));
    } else {
        ring = DrawList::RoundedRectRing(c.rect, radius);
    }
    for (Vector2& p : ring) p = DrawList::RotatePoint(p, c.pivot, c.rotation);
    if (c.outline) {
        ring.push_back(ring.front());
        StrokePolyline(ring, c.thickness, c.color);
        return;
    }
    // The outline is convex: a fan from its first corner.
    SDL_Color col = ToSdl(c.color);
    m_Vertices.clear();
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        for (Vector2 p : {ring[0], ring[i], ring[i + 1]}) m_Vertices.push_back(V(p, col));
    DrawFlat(m_Vertices, c.color);
}

// The picture of a shaded mesh is made at its bounds' whole-pixel corner, so a mesh moved by whole pixels reuses
// it; colours count as the bytes drawn, points to 1/256 pixel.
bool Renderer::DrawCachedMesh(const DrawCommand& c)
{
    return DrawCachedShape(c.points, c.colors, c.indices, kCachedMeshMinPixels);
}

bool Renderer::DrawCachedShape(const std::vector<Vector2>& points, const std::vector<Color>& colors,
                               const std::vector<int>& indices, long minPixels)
{
    ShapePlace place;
    if (!PlaceShape(points, colors, indices, minPixels, place)) return false;
    if (place.invisible) return true;
    MeshEntry* e = ShapeEntry(place, points, colors, indices);
    if (!e) return false;
    PixelTarget screen;
    CopyShapeTo(*e, place, place.ox, place.oy, ScreenTarget(screen) ? &screen : nullptr);
    return true;
}

bool Renderer::PlaceShape(const std::vector<Vector2>& points, const std::vector<Color>& colors,
                          const std::vector<int>& indices, long minPixels, ShapePlace& place) const
{
    if (points.size() < 3 || colors.size() < points.size()) return false;
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Drawn with its bounds' corner moved to the nearest quarter of a pixel: the same shape at nearby fractions of
    // a pixel (the cells of the board) shares one picture, drawn within an eighth of a pixel of where it was asked.
    const float dx = std::round((x0 - std::floor(x0)) * 4.f) / 4.f - (x0 - std::floor(x0));
    const float dy = std::round((y0 - std::floor(y0)) * 4.f) / 4.f - (y0 - std::floor(y0));
    x0 += dx;
    x1 += dx;
    y0 += dy;
    y1 += dy;
    place.ox = static_cast<int>(std::floor(x0));
    place.oy = static_cast<int>(std::floor(y0));
    place.w = static_cast<int>(std::ceil(x1)) - place.ox + 1;
    place.h = static_cast<int>(std::ceil(y1)) - place.oy + 1;
    if (static_cast<long>(place.w) * place.h < minPixels || place.w > 4096 || place.h > 4096) return false;
    place.fx = dx - static_cast<float>(place.ox);
    place.fy = dy - static_cast<float>(place.oy);
    // A shape of one alpha (a fade of it) is kept opaque and given its alpha when copied: every step of a fade
    // copies the same picture.
    place.alpha = colors[0].A8();
    place.oneAlpha = true;
    for (std::size_t i = 0; i < points.size() && place.oneAlpha; ++i) place.oneAlpha = colors[i].A8() == place.alpha;
    place.invisible = place.oneAlpha && place.alpha == 0;
    std::uint64_t key = 1469598103934665603ull;
    std::uint64_t geometry = key;
    key = Mix(key, points.size());
    geometry = Mix(geometry, points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // To 1/256 pixel: the same shape moved keeps its picture despite float rounding.
        const auto x = static_cast<std::uint64_t>(std::llround((points[i].x + place.fx) * 256.f));
        const auto y = static_cast<std::uint64_t>(std::llround((points[i].y + place.fy) * 256.f));
        key = Mix(Mix(key, x), y);
        geometry = Mix(Mix(geometry, x), y);
        const Color& col = colors[i];
        const std::uint64_t a = place.oneAlpha ? 255u : col.A8();
        key =
            Mix(key, std::uint64_t(col.R8()) | std::uint64_t(col.G8()) << 8 | std::uint64_t(col.B8()) << 16 | a << 24);
    }
    key = Mix(key, indices.size());
    geometry = Mix(geometry, indices.size());
    for (int i : indices) {
        key = Mix(key, static_cast<std::uint64_t>(i));
        geometry = Mix(geometry, static_cast<std::uint64_t>(i));
    }
    place.key = key;
    place.geometry = geometry;
    return true;
}

Renderer::MeshEntry* Renderer::ShapeEntry(const ShapePlace& place, const std::vector<Vector2>& points,
                                          const std::vector<Color>& colors, const std::vector<int>& indices)
{
    auto it = m_MeshCache.find(place.key);
    if (it == m_MeshCache.end()) {
        const int w = place.w, h = place.h;
        std::vector<SDL_Vertex> verts(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            SDL_Color col = ToSdl(colors[i]);
            if (place.oneAlpha) col.a = 255;
            verts[i] = SDL_Vertex{{points[i].x + place.fx, points[i].y + place.fy}, col, {0.f, 0.f}};
        }
        // The picture holds the mesh's own colours and alpha (or none, given when copied); it is blended when copied,
        // as the mesh would be. For a screen in memory it is drawn straight into the pixels kept of it; else on a
        // texture, read back when the renderer draws in memory.
        std::vector<std::uint32_t> read;
        bool haveRead = m_Screen && ReadsBack() && DrawInMemory(verts, indices, w, h, read);
        SDL_Texture* t = nullptr;
        if (!haveRead) {
            t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!t) return nullptr;
            SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
            SDL_SetRenderTarget(m_Renderer, t);
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
            SDL_RenderClear(m_Renderer);
            SDL_RenderGeometry(m_Renderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                               indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
            haveRead = ReadsBack() && ReadTarget(w, h, read);
            SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(m_Renderer, previous);
            ApplyClip();
            // The picture's pixels kept are all that is kept of it.
            if (haveRead && m_Screen) {
                SDL_DestroyTexture(t);
                t = nullptr;
            } else {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            }
        }
        Pixels pixels;
        const PixelRect opaque = haveRead ? OpaqueArea(w, h, std::move(read), pixels) : PixelRect{};
        // The shape in new colours (a colour tween, the planet changing hue) replaces its pictures in the colours
        // it was drawn in before the last frame: they would only be drawn again if the colour came back, and sat
        // in the cache until it filled (a large shape's steps are megabytes each).
        for (auto old = m_MeshCache.begin(); old != m_MeshCache.end();) {
            if (old->second.geometry == place.geometry && old->second.lastUsed + 1 < m_Frame) {
                m_MeshCachePixels -= static_cast<long>(old->second.w) * old->second.h;
                if (old->second.texture) SDL_DestroyTexture(old->second.texture);
                old = m_MeshCache.erase(old);
            } else {
                ++old;
            }
        }
        it =
            m_MeshCache.emplace(place.key, MeshEntry{t, w, h, m_Frame, opaque, place.geometry, true, std::move(pixels)})
                .first;
        m_MeshCachePixels += static_cast<long>(w) * h;
        ++m_RasterisedMeshes;
    }
    return &it->second;
}

void Renderer::CopyShapeTo(MeshEntry& e, const ShapePlace& place, int x, int y, const PixelTarget* target)
{
    e.lastUsed = m_Frame;
    // A picture whose drawn pixels are all opaque and form a rectangle, drawn at full alpha, is copied without
    // blending: over a pixel of alpha 255 blending gives the picture's pixel, and around the rectangle it would
    // blend nothing in.
    const bool copyOpaque = e.opaque.w > 0 && (!place.oneAlpha || place.alpha == 255);
    const std::uint8_t alpha = place.oneAlpha ? place.alpha : 255;
    if (target && !e.pixels.Empty()) {
        if (copyOpaque) ++m_OpaqueCopies;
        BlitPixels(*target, e.pixels, e.w, copyOpaque ? e.opaque : PixelRect{0, 0, e.w, e.h}, x, y, !copyOpaque, 255,
                   255, 255, alpha);
        return;
    }
    SDL_Texture* t = e.texture ? e.texture : TemporaryTexture(e.pixels, e.w, e.h);
    if (!t) return;
    SDL_SetTextureAlphaMod(t, alpha);
    if (!e.texture) {
        SDL_SetTextureBlendMode(t, copyOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else if (e.blends == copyOpaque) {
        SDL_SetTextureBlendMode(t, copyOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        e.blends = !copyOpaque;
    }
    if (copyOpaque) {
        const SDL_Rect src{e.opaque.x, e.opaque.y, e.opaque.w, e.opaque.h};
        const SDL_Rect dst{x + e.opaque.x, y + e.opaque.y, e.opaque.w, e.opaque.h};
        SDL_RenderCopy(m_Renderer, t, &src, &dst);
        ++m_OpaqueCopies;
    } else {
        SDL_Rect dst{x, y, e.w, e.h};
        SDL_RenderCopy(m_Renderer, t, nullptr, &dst);
    }
    if (!e.texture) SDL_DestroyTexture(t);
}

std::size_t Renderer::DrawBase(const std::vector<DrawCommand>& commands, const std::vector<char>& hidden, bool whole)
{
    if (m_OutputFormat == 0 || commands.size() < 2) return 0;
    // The leading shapes: cached, shown, and from the second on inside the first one's opaque rectangle.
    auto cacheable = [&](std::size_t i, ShapePlace& place) {
        const DrawCommand& c = commands[i];
        return c.kind == DrawCommand::Kind::Mesh && c.sprite.empty() && !hidden[i] &&
               PlaceShape(c.points, c.colors, c.indices, kCachedMeshMinPixels, place) && !place.invisible;
    };
    std::vector<ShapePlace>& places = m_BasePlaces;
    places.clear();
    std::uint64_t key = 0x5a17c0de5a17c0deull;
    for (std::size_t i = 0; i < commands.size() && places.size() < kMaxBaseShapes; ++i) {
        ShapePlace place;
        if (!cacheable(i, place)) break;
        places.push_back(place);
        key = Mix(
            Mix(Mix(Mix(key, place.key), static_cast<std::uint64_t>(place.ox)), static_cast<std::uint64_t>(place.oy)),
            static_cast<std::uint64_t>(place.alpha) | (place.oneAlpha ? 256u : 0u));
        // The same leading shapes as the composite holds: drawn as one opaque copy. The first shape's own picture is
        // kept with it: making it again (a screen's backdrop) is the slowest drawing there is.
        if (places.size() != m_BaseCount || key != m_BaseKey) continue;
        if (auto it = m_MeshCache.find(key); it != m_MeshCache.end()) {
            MeshEntry& e = it->second;
            e.lastUsed = m_Frame;
            if (auto f = m_MeshCache.find(places[0].key); f != m_MeshCache.end()) f->second.lastUsed = m_Frame;
            CopyComposite(e, m_BaseArea);
            return places.size();
        }
    }
    // A composite is made on the second whole frame in a row to start with the same shapes: a frame drawn whole once
    // (a page opening) does not pay for it.
    if (!whole || places.size() < 2) return 0;
    MeshEntry* first = ShapeEntry(places[0], commands[0].points, commands[0].colors, commands[0].indices);
    if (!first || first->opaque.w <= 0 || !(!places[0].oneAlpha || places[0].alpha == 255)) return 0;
    const PixelRect area{places[0].ox + first->opaque.x, places[0].oy + first->opaque.y, first->opaque.w,
                         first->opaque.h};
    std::size_t count = 1;
    std::uint64_t runKey = 0x5a17c0de5a17c0deull;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ShapePlace& p = places[i];
        if (i > 0 && (p.ox < area.x || p.oy < area.y || p.ox + p.w > area.x + area.w || p.oy + p.h > area.y + area.h))
            break;
        runKey = Mix(Mix(Mix(Mix(runKey, p.key), static_cast<std::uint64_t>(p.ox)), static_cast<std::uint64_t>(p.oy)),
                     static_cast<std::uint64_t>(p.alpha) | (p.oneAlpha ? 256u : 0u));
        count = i + 1;
    }
    if (count < 2) return 0;
    if (m_BaseCandidate != runKey) {
        m_BaseCandidate = runKey;
        return 0;
    }
    if (std::size_t made = ComposeOnScreen(commands, first, count, area, runKey)) return made;
    // The composite this one replaces goes first, its pixels made into the new one's: two screen-sized composites
    // are never held at once.
    std::vector<std::uint32_t> pixels;
    if (auto old = m_MeshCache.find(m_BaseKey); old != m_MeshCache.end() && old->second.geometry == kBaseGeometry) {
        m_MeshCachePixels -= static_cast<long>(old->second.w) * old->second.h;
        if (old->second.texture) SDL_DestroyTexture(old->second.texture);
        pixels = std::move(old->second.pixels.argb);
        m_MeshCache.erase(old);
    }
    // The first shape's opaque rectangle, and each next shape blended over it as it would be on the screen, in the
    // screen's own format: the composite's pixels are those the shapes give there. On a screen in memory it is
    // composed in memory, with the blending of the screen's own copies.
    MeshEntry composite{nullptr, area.w, area.h, m_Frame, {0, 0, area.w, area.h}, kBaseGeometry, false, {}};
    PixelTarget inMemory;
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    if (m_Screen && first->texture == nullptr) {
        pixels.assign(static_cast<std::size_t>(area.w) * area.h, 0u);
        inMemory = {pixels.data(), static_cast<std::size_t>(area.w), {0, 0, area.w, area.h}};
    } else {
        pixels = {};
        composite.texture = SDL_CreateTexture(m_Renderer, m_OutputFormat, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        if (!composite.texture) return 0;
    }
    const auto toComposite = [&] {
        if (!composite.texture) return;
        SDL_SetRenderTarget(m_Renderer, composite.texture);
        SDL_RenderSetClipRect(m_Renderer, nullptr);
    };
    bool made = true;
    for (std::size_t i = 0; i < count && made; ++i) {
        MeshEntry* e =
            i == 0 ? first : ShapeEntry(places[i], commands[i].points, commands[i].colors, commands[i].indices);
        // Made while drawing into the composite: the target is set again.
        toComposite();
        if (!e || (!composite.texture && e->pixels.Empty())) made = false;
        else
            CopyShapeTo(*e, places[i], places[i].ox - area.x, places[i].oy - area.y,
                        composite.texture ? nullptr : &inMemory);
    }
    if (composite.texture) {
        if (made && m_Screen && !ReadTarget(area.w, area.h, pixels)) pixels.clear();
        SDL_SetRenderTarget(m_Renderer, previous);
        ApplyClip();
    }
    if (!made) {
        if (composite.texture) SDL_DestroyTexture(composite.texture);
        return 0;
    }
    if (composite.texture) SDL_SetTextureBlendMode(composite.texture, SDL_BLENDMODE_NONE);
    if (composite.texture && !pixels.empty()) {
        SDL_DestroyTexture(composite.texture);
        composite.texture = nullptr;
    }
    // A screen-sized composite is kept as indices into its few colours where it has at most 256 (a gradient backdrop
    // and the panels over it), a quarter of its pixels' size; an opaque picture is never a mask.
    if (pixels.empty() || !composite.pixels.TakeIndexed(pixels)) composite.pixels.argb = std::move(pixels);
    MeshEntry& kept = m_MeshCache[runKey] = std::move(composite);
    m_MeshCachePixels += static_cast<long>(area.w) * area.h;
    m_BaseKey = runKey;
    m_BaseCount = count;
    m_BaseArea = area;
    ++m_BaseComposites;
    CopyComposite(kept, area);
    return count;
}

std::size_t Renderer::ComposeOnScreen(const std::vector<DrawCommand>& commands, MeshEntry* first, std::size_t count,
                                      const PixelRect& area, std::uint64_t runKey)
{
    if (!m_Screen || first->texture != nullptr) return 0;
    const PixelRect clip = ScreenClip();
    if (area.x < clip.x || area.y < clip.y || area.x + area.w > clip.x + clip.w || area.y + area.h > clip.y + clip.h)
        return 0;
    // Every shape's picture first: the screen is written only once the composite can be made whole. Each one taken
    // counts as drawn in this frame, so that making the next does not let it go.
    std::vector<MeshEntry*> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        MeshEntry* e =
            i == 0 ? first : ShapeEntry(m_BasePlaces[i], commands[i].points, commands[i].colors, commands[i].indices);
        if (!e || e->texture != nullptr || e->pixels.Empty()) return 0;
        e->lastUsed = m_Frame;
        entries.push_back(e);
    }
    std::uint32_t* screen = DirectScreen();
    if (!screen) return 0;
    if (auto old = m_MeshCache.find(m_BaseKey); old != m_MeshCache.end() && old->second.geometry == kBaseGeometry) {
        m_MeshCachePixels -= static_cast<long>(old->second.w) * old->second.h;
        if (old->second.texture) SDL_DestroyTexture(old->second.texture);
        m_MeshCache.erase(old);
    }
    // The first shape's opaque rectangle covers the area: what the screen held there is written over whole, as the
    // copy of a composite made beside it would write it.
    FinishClear(area);
    const std::size_t stride = static_cast<std::size_t>(m_Screen->pitch) / 4;
    std::uint32_t* at = screen + static_cast<std::size_t>(area.y) * stride + static_cast<std::size_t>(area.x);
    const PixelTarget onScreen{at, stride, {0, 0, area.w, area.h}};
    for (std::size_t i = 0; i < count; ++i)
        CopyShapeTo(*entries[i], m_BasePlaces[i], m_BasePlaces[i].ox - area.x, m_BasePlaces[i].oy - area.y, &onScreen);
    MeshEntry composite{nullptr, area.w, area.h, m_Frame, {0, 0, area.w, area.h}, kBaseGeometry, false, {}};
    const auto w = static_cast<std::size_t>(area.w), h = static_cast<std::size_t>(area.h);
    if (!composite.pixels.TakeIndexed(at, w, h, stride)) {
        composite.pixels.argb.resize(w * h);
        for (std::size_t y = 0; y < h; ++y) std::copy_n(at + y * stride, w, composite.pixels.argb.data() + y * w);
    }
    m_MeshCache[runKey] = std::move(composite);
    m_MeshCachePixels += static_cast<long>(area.w) * area.h;
    m_BaseKey = runKey;
    m_BaseCount = count;
    m_BaseArea = area;
    ++m_BaseComposites;
    // Counted as the copy of the composite it stands for.
    ++m_OpaqueCopies;
    return count;
}

bool Renderer::ReadTarget(int w, int h, std::vector<std::uint32_t>& pixels)
{
    pixels.resize(static_cast<std::size_t>(w) * h);
    const SDL_Rect all{0, 0, w, h};
    return SDL_RenderReadPixels(m_Renderer, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
}

bool Renderer::DrawInMemory(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, int w, int h,
                            std::vector<std::uint32_t>& pixels)
{
    // A software renderer of its own over the pixels, drawing as the screen's renderer draws on a texture of its
    // own (no clip, no blending, from clear): the pixels are the same, and no texture is held beside them.
    pixels.assign(static_cast<std::size_t>(w) * h, 0u);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    bool drawn = false;
    if (renderer) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        drawn = SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                                   indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size())) == 0 &&
                SDL_RenderFlush(renderer) == 0;
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return drawn;
}

bool Renderer::ReadsBack()
{
    // Read back only from a renderer drawing in memory: an accelerated one would wait for its device.
    if (m_Software < 0) {
        SDL_RendererInfo info{};
        m_Software = SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? 1 : 0;
    }
    return m_Software != 0;
}

Renderer::PixelRect Renderer::OpaqueArea(int w, int h, std::vector<std::uint32_t>&& pixels, Pixels& kept)
{
    kept = {};
    // Row by row: each row's drawn pixels must be one opaque run, the same run on every drawn row, and the drawn
    // rows one after another.
    int x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    bool rectangle = true;
    for (int y = 0; y < h && rectangle; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * w;
        int first = -1, last = -1;
        for (int x = 0; x < w && rectangle; ++x) {
            const std::uint32_t a = row[x] >> 24;
            if (a == 0) continue;
            if (a != 0xFFu || (last >= 0 && last != x - 1)) rectangle = false;
            if (first < 0) first = x;
            last = x;
        }
        if (!rectangle || first < 0) continue;
        if (y0 < 0) {
            y0 = y;
            x0 = first;
            x1 = last;
        } else if (y1 != y - 1 || first != x0 || last != x1) {
            rectangle = false;
        }
        y1 = y;
    }
    // The pixels are kept only to be drawn on a screen in memory.
    if (m_Screen) kept.Take(std::move(pixels));
    if (!rectangle || y0 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::uint32_t* Renderer::DirectScreen()
{
    if (!m_Screen || m_OutputFormat != SDL_PIXELFORMAT_ARGB8888 || m_Screen->format->format != m_OutputFormat ||
        SDL_GetRenderTarget(m_Renderer))
        return nullptr;
    // Whatever the renderer still holds is drawn before the screen's pixels are written here.
    SDL_RenderFlush(m_Renderer);
    return static_cast<std::uint32_t*>(m_Screen->pixels);
}

Renderer::PixelRect Renderer::ScreenClip() const
{
    // As the software renderer sets it on the screen: inside the screen's bounds.
    int x0 = 0, y0 = 0, x1 = m_Screen->w, y1 = m_Screen->h;
    if (m_ScreenClipped) {
        x0 = std::max(x0, m_ScreenClip.x);
        y0 = std::max(y0, m_ScreenClip.y);
        x1 = std::min(x1, m_ScreenClip.x + m_ScreenClip.w);
        y1 = std::min(y1, m_ScreenClip.y + m_ScreenClip.h);
    }
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Renderer::ScreenTarget(PixelTarget& target)
{
    std::uint32_t* screen = DirectScreen();
    if (!screen) return false;
    target = {screen, static_cast<std::size_t>(m_Screen->pitch) / 4, ScreenClip()};
    return true;
}

void Renderer::BlitPixels(const PixelTarget& target, const Pixels& pixels, int w, const PixelRect& src, int x, int y,
                          bool blend, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    const PixelRect& clip = target.clip;
    const int cx0 = clip.x, cy0 = clip.y, cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
    const int dx = x + src.x, dy = y + src.y;
    const int x0 = std::max(dx, cx0), x1 = std::min(dx + src.w, cx1);
    const int y0 = std::max(dy, cy0), y1 = std::min(dy + src.h, cy1);
    if (x0 >= x1 || y0 >= y1) return;
    const int count = x1 - x0;
    const PixelBlend::Modulation mod{r, g, b, a};
    for (int row = y0; row < y1; ++row) {
        std::uint32_t* to = target.pixels + static_cast<std::size_t>(row) * target.stride + x0;
        const std::uint32_t* from = pixels.Row(
            static_cast<std::size_t>(src.y + row - dy) * static_cast<std::size_t>(w) + (src.x + x0 - dx), count, m_Row);
        if (blend) PixelBlend::BlendRowAs(to, from, count, mod);
        else std::memcpy(to, from, static_cast<std::size_t>(count) * 4);
    }
}

SDL_Texture* Renderer::TemporaryTexture(const Pixels& pixels, int w, int h)
{
    if (pixels.Empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    const std::uint32_t* all = pixels.Row(0, w * h, m_Row);
    SDL_UpdateTexture(t, nullptr, all, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void Renderer::CopyComposite(MeshEntry& e, const PixelRect& area)
{
    if (std::uint32_t* screen = e.pixels.Empty() ? nullptr : DirectScreen()) {
        FinishClear(area);
        CopyBase(screen, e.pixels, area);
    } else if (SDL_Texture* t = e.texture ? e.texture : TemporaryTexture(e.pixels, e.w, e.h)) {
        FinishClear({});
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_Rect dst{area.x, area.y, area.w, area.h};
        SDL_RenderCopy(m_Renderer, t, nullptr, &dst);
        if (!e.texture) SDL_DestroyTexture(t);
    }
    ++m_OpaqueCopies;
}

void Renderer::Pixels::Take(std::vector<std::uint32_t>&& pixels)
{
    alpha.clear();
    argb.clear();
    palette.clear();
    // One colour shows when every pixel that is not wholly clear has it; the clear ones blend nothing in whatever
    // their colour.
    bool one = true;
    bool found = false;
    for (const std::uint32_t p : pixels) {
        if ((p >> 24) == 0) continue;
        if (!found) {
            rgb = p & 0xFFFFFFu;
            found = true;
        } else if ((p & 0xFFFFFFu) != rgb) {
            one = false;
            break;
        }
    }
    if (pixels.empty() || (!one && TakeIndexed(pixels))) return;
    if (!one) {
        argb = std::move(pixels);
        return;
    }
    alpha.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) alpha[i] = static_cast<std::uint8_t>(pixels[i] >> 24);
}

bool Renderer::Pixels::TakeIndexed(const std::vector<std::uint32_t>& pixels)
{
    return TakeIndexed(pixels.data(), pixels.size(), 1, pixels.size());
}

bool Renderer::Pixels::TakeIndexed(const std::uint32_t* rows, std::size_t w, std::size_t h, std::size_t stride)
{
    // The colours found, in an open-addressed table at most a quarter full; a run of one colour is looked up once.
    constexpr std::size_t kSlots = 1024;
    std::array<std::uint32_t, kSlots> colourAt{};
    std::array<std::uint16_t, kSlots> indexAt{};  // the colour's index + 1; 0 for a free slot
    std::array<std::uint32_t, 256> colours{};
    std::size_t count = 0;
    std::vector<std::uint8_t> indices(w * h);
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    std::uint8_t* to = indices.data();
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint32_t* row = rows + y * stride;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            if (!haveLast || p != last) {
                std::size_t slot = (p * 0x9E3779B1u) >> 22;
                while (indexAt[slot] != 0 && colourAt[slot] != p) slot = (slot + 1) & (kSlots - 1);
                if (indexAt[slot] == 0) {
                    if (count == colours.size()) return false;
                    colours[count] = p;
                    colourAt[slot] = p;
                    indexAt[slot] = static_cast<std::uint16_t>(++count);
                }
                last = p;
                lastIndex = static_cast<std::uint8_t>(indexAt[slot] - 1);
                haveLast = true;
            }
            *to++ = lastIndex;
        }
    }
    alpha = std::move(indices);
    palette.assign(colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

const std::uint32_t* Renderer::Pixels::Row(std::size_t offset, int count, std::vector<std::uint32_t>& row) const
{
    if (!argb.empty()) return argb.data() + offset;
    if (row.size() < static_cast<std::size_t>(count)) row.resize(static_cast<std::size_t>(count));
    const std::uint8_t* from = alpha.data() + offset;
    if (!palette.empty()) {
        for (int i = 0; i < count; ++i) row[static_cast<std::size_t>(i)] = palette[from[i]];
        return row.data();
    }
    for (int i = 0; i < count; ++i) row[static_cast<std::size_t>(i)] = std::uint32_t(from[i]) << 24 | rgb;
    return row.data();
}

void Renderer::TrimFlatCache(bool wholeFrame)
{
    // As the shapes' pictures: after a whole frame those not drawn for a while go, past the budget those not drawn
    // in this frame.
    const auto drop = [this](long unusedFor) {
        std::erase_if(m_FlatCache, [&](const auto& item) {
            if (m_Frame - item.second.lastUsed <= unusedFor) return false;
            m_FlatCacheSpans -= static_cast<long>(item.second.spans.size());
            return true;
        });
    };
    if (wholeFrame) drop(kIdleFrames);
    if (m_FlatCacheSpans > kFlatCacheBudget) drop(0);
    std::erase_if(m_FlatSeen, [&](const auto& item) { return m_Frame - item.second > 1; });
}

void Renderer::TrimMeshCache(bool wholeFrame)
{
    // After a whole frame, pictures it did not draw and not drawn for a while go (a page left, a placement's lit
    // cells): what is on the screen stays however large it is, and a page shown again draws its shapes once more.
    // A frame drawn again only where it changed leaves out shapes still on the screen: it never lets go.
    if (wholeFrame) DropUnused(m_MeshCache, m_MeshCachePixels, m_Frame, kIdleFrames);
    TrimFlatCache(wholeFrame);
    if (m_MeshCachePixels <= kMeshCacheBudget) return;
    // Pictures not drawn in this frame go first.
    DropUnused(m_MeshCache, m_MeshCachePixels, m_Frame, 0);
}

void Renderer::DrawMesh(const DrawCommand& c)
{
    if (c.sprite.empty() && DrawCachedMesh(c)) return;
    SDL_Texture* t = nullptr;
    if (!c.sprite.empty())
        if (auto it = m_Sprites.find(c.sprite); it != m_Sprites.end()) t = it->second;
    std::vector<SDL_Vertex> verts(c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i)
        verts[i] = SDL_Vertex{{c.points[i].x, c.points[i].y},
                              ToSdl(c.colors[i]),
                              t && i < c.uvs.size() ? SDL_FPoint{c.uvs[i].x, c.uvs[i].y} : SDL_FPoint{0.f, 0.f}};
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(m_Renderer, t, verts.data(), static_cast<int>(verts.size()),
                       c.indices.empty() ? nullptr : c.indices.data(), static_cast<int>(c.indices.size()));
}

void Renderer::Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, const DrawCommand& c)
{
    if (c.rotation == 0.f) {
        SDL_RenderCopyF(m_Renderer, t, src, &dst);
        return;
    }
    SDL_FPoint centre{c.pivot.x - dst.x, c.pivot.y - dst.y};
    SDL_RenderCopyExF(m_Renderer, t, src, &dst, -c.rotation, &centre, SDL_FLIP_NONE);
}

void Renderer::TrimTextCache(bool wholeFrame)
{
    const auto drop = [this](long unusedFor) { DropUnused(m_TextCache, m_TextCachePixels, m_Frame, unusedFor); };
    // As the shapes, texts not drawn for a while go after a whole frame, and past the cache's count or pixels after
    // any frame; past its pixels, every text not drawn in this frame.
    if (wholeFrame || m_TextCache.size() > kTextCacheCount || m_TextCachePixels > kTextCacheBudget) drop(kIdleFrames);
    if (m_TextCachePixels > kTextCacheBudget) drop(0);
}

}  // namespace engine
