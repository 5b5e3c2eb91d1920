// Draws the interface's command lists with SDL2's renderer: shapes as triangle geometry, sprites from PNG
// files or icons drawn here, text through SDL2_ttf with the DejaVu fonts, clipping.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class TextFont;

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* GetSdlRenderer() const { return m_Renderer; }

    // How pictures drawn at another size than their own are filtered: the nearest pixel, a blend of the nearest
    // four, or the best the renderer has. Applies to every picture loaded and every one loaded later.
    enum class SpriteFilter { Nearest = 0, Linear = 1, Best = 2 };
    void SetSpriteFilter(SpriteFilter filter);
    SpriteFilter GetSpriteFilter() const { return m_SpriteFilter; }

    void Clear(Color background);
    void Execute(const DrawList& list);
    // Repaints only the damaged rectangle: clears it to the background and draws the commands that reach
    // into it, clipped to it.
    void Repaint(const DrawList& list, const Rect& damage, Color background);
    // The same for several rectangles, each cleared and drawn in turn.
    void Repaint(const DrawList& list, const std::vector<Rect>& damage, Color background);
    // The pixels a command may touch (text measured with its font), for damage rectangles.
    Rect Bounds(const DrawCommand& command);
    // Changes whenever the same command could draw differently (a sprite loaded or replaced).
    std::uint64_t ContentRevision() const { return m_ContentRevision; }
    // The content revision at which the sprite a command draws was last made, replaced or removed (0 when
    // never); SVG pictures change when the picture library does.
    std::uint64_t SpriteRevision(const std::string& id) const;

    // Loads a picture file (PNG, JPEG, SVG at its own size) under an id; false (logged) when it cannot be read.
    bool LoadSprite(const std::string& id, const std::string& path);
    // The same from the encoded bytes in memory.
    bool LoadSpriteFromMemory(const std::string& id, const void* data, std::size_t size);
    // Rasterises SVG text at a pixel size under an id.
    bool LoadSvg(const std::string& id, const std::string& svg, int width, int height);
    // Makes or replaces a sprite from raw RGBA pixels (width * 4 bytes a row).
    bool SetSpritePixels(const std::string& id, int width, int height, const std::uint8_t* rgba);
    void UnloadSprite(const std::string& id);
    // A texture the program draws into, made (or remade at a new size) under a sprite id.
    bool CreateRenderTarget(const std::string& id, int width, int height);
    // Draws commands into a render target, cleared first; false when id is no render target.
    bool RenderInto(const std::string& id, const DrawList& list, Color clear = Color::Clear());
    // Reads the RGBA pixels of an area of a render target (width * 4 bytes a row); false when id is no
    // render target or the area does not fit in it.
    bool ReadTargetPixels(const std::string& id, const Rect& area, std::vector<std::uint8_t>& rgba);
    // SVG icons rasterised so far (one per picture and pixel size).
    int RasterisedIconCount() const { return m_RasterisedIcons; }
    bool HasSprite(const std::string& id) const;
    // Size in pixels of a loaded sprite; zero when unknown.
    Vector2 SpriteSize(const std::string& id) const;

    // The font of a role for a size and style, or nullptr when the fonts are missing.
    TextFont* Font(int size, bool bold, bool italic, FontRole role = FontRole::UI);
    // Whether the role's face, or the symbol face behind it, can draw the code point.
    static bool HasGlyph(char32_t codePoint, FontRole role = FontRole::UI);
    // Texts rendered this frame are cached; older entries are dropped past a limit.
    std::size_t CachedTextCount() const { return m_TextCache.size(); }
    long CachedTextPixels() const { return m_TextCachePixels; }
    // Large meshes without a texture (gradient discs and backdrops) are rasterised once into a picture, kept
    // while they are drawn, and copied after: the software renderer's shaded triangles are its slowest drawing.
    std::size_t CachedMeshCount() const { return m_MeshCache.size(); }
    long CachedMeshPixels() const { return m_MeshCachePixels; }
    // The pixel format of the screen the renderer draws on when it draws in memory (SDL_PIXELFORMAT_*): the
    // leading shapes of a frame are then kept composed in one picture. 0 (the default): never.
    void SetOutputFormat(std::uint32_t format) { m_OutputFormat = format; }
    // The surface in memory the renderer draws on (32-bit ARGB, as the output format says), or nullptr: cached
    // texts and shapes are then copied and blended onto it here, row by row, with the pixels the software
    // renderer's blits give. The surface must outlive the renderer or be taken back first.
    void SetScreen(SDL_Surface* screen) { m_Screen = screen; }
    // Composites of a frame's leading shapes made so far.
    long BaseComposites() const { return m_BaseComposites; }
    // Cached shapes copied without blending.
    long OpaqueCopies() const { return m_OpaqueCopies; }
    // Meshes rasterised into a picture so far.
    long RasterisedMeshCount() const { return m_RasterisedMeshes; }
    // Polygons and strokes of one colour whose pixels were found and kept so far (drawn on a screen in memory).
    long RasterisedFlatCount() const { return m_RasterisedFlats; }
    // Commands of the last list drawn that were skipped: wholly under a later opaque fill.
    std::size_t HiddenCommandCount() const { return m_HiddenCommands; }

private:
    struct TextKey {
        std::string text;
        int size;
        bool bold, italic;
        FontRole font;
        bool operator<(const TextKey& o) const
        {
            return std::tie(size, bold, italic, font, text) < std::tie(o.size, o.bold, o.italic, o.font, o.text);
        }
    };
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // A cached picture's own pixels, w a row, kept instead of a texture when the renderer draws on a screen in
    // memory: ARGB; for a picture of one colour its alpha only (a pixel is alpha << 24 | rgb); for one of at most
    // 256 ARGB values (a gradient, a glow), a byte a pixel indexing them.
    struct Pixels {
        std::vector<std::uint32_t> argb;
        std::vector<std::uint8_t> alpha;  // the mask's alphas, or the indices into palette
        std::vector<std::uint32_t> palette;
        std::uint32_t rgb = 0;
        bool Empty() const { return argb.empty() && alpha.empty(); }
        // Keeps count ARGB pixels, as an alpha mask when every pixel that shows is of one colour, else indexed when
        // they are of few values.
        void Take(std::vector<std::uint32_t>&& pixels);
        bool TakeIndexed(const std::vector<std::uint32_t>& pixels);
        // The same from h rows of w pixels, stride pixels apart.
        bool TakeIndexed(const std::uint32_t* rows, std::size_t w, std::size_t h, std::size_t stride);
        // count ARGB pixels from the offset: the picture's own, or its mask's spelled out into row.
        const std::uint32_t* Row(std::size_t offset, int count, std::vector<std::uint32_t>& row) const;
    };
    // Where pixels are copied to in memory: rows of stride pixels, drawn only within clip.
    struct PixelTarget {
        std::uint32_t* pixels = nullptr;
        std::size_t stride = 0;
        PixelRect clip;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;  // nullptr when the pixels are kept instead
        int w = 0, h = 0;
        long lastUsed = 0;
        Pixels pixels;
    };
    void MakeIcons();
    void Touch(const std::string& id);
    bool Store(const std::string& id, SDL_Surface* surface);
    SDL_Texture* SvgSprite(const std::string& id, const Rect& dst, Vector2& size);
    // Whether a later opaque fill paints over all of each command, and the commands' bounds (withBounds: of every
    // command, else of those that may be covered).
    void FindHidden(const std::vector<DrawCommand>& commands, bool withBounds, std::vector<Rect>& bounds,
                    std::vector<char>& hidden);
    void DrawOne(const DrawCommand& c);
    void DrawRotatedRect(const DrawCommand& c, float radius);
    void DrawMesh(const DrawCommand& c);
    bool DrawCachedMesh(const DrawCommand& c);
    bool DrawCachedShape(const std::vector<Vector2>& points, const std::vector<Color>& colors,
                         const std::vector<int>& indices, long minPixels);
    // Where a cached shape's picture goes and what it is kept under; false when the shape is drawn directly.
    struct ShapePlace {
        int ox = 0, oy = 0, w = 0, h = 0;
        float fx = 0.f, fy = 0.f;
        std::uint8_t alpha = 255;
        bool oneAlpha = true;
        bool invisible = false;
        std::uint64_t key = 0, geometry = 0;
    };
    bool PlaceShape(const std::vector<Vector2>& points, const std::vector<Color>& colors,
                    const std::vector<int>& indices, long minPixels, ShapePlace& place) const;
    struct MeshEntry;
    // The shape's picture, rasterised when not cached; nullptr when it cannot be made.
    MeshEntry* ShapeEntry(const ShapePlace& place, const std::vector<Vector2>& points, const std::vector<Color>& colors,
                          const std::vector<int>& indices);
    // Draws the list's leading cached shapes (a backdrop and what lies on it) as one opaque picture when it holds
    // them; answers how many commands it drew (0: none).
    std::size_t DrawBase(const std::vector<DrawCommand>& commands, const std::vector<char>& hidden, bool whole);
    // Makes the composite of the list's first count shapes on the screen in memory where it is shown, when the area
    // lies wholly within the clip, and keeps it under the key; answers count, or 0 when it cannot.
    std::size_t ComposeOnScreen(const std::vector<DrawCommand>& commands, MeshEntry* first, std::size_t count,
                                const PixelRect& area, std::uint64_t runKey);
    void TrimMeshCache(bool wholeFrame);
    // Copies a texture, turned as the command says.
    void Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, const DrawCommand& c);
    Rect UnturnedBounds(const DrawCommand& c);
    void TrimTextCache(bool wholeFrame);
    void DrawTextRun(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    void FillRoundedRect(const Rect& r, float radius, Color c);
    void StrokeRoundedRect(const Rect& r, float radius, float thickness, Color c);
    void FillPolygon(const std::vector<Vector2>& pts, Color c);
    void StrokePolyline(const std::vector<Vector2>& pts, float thickness, Color c);
    void ApplyClip();
    // Opaque triangles of one colour drawn on the screen of a renderer in memory are written directly while this
    // lives: blended, the software renderer fills each triangle into a picture of its own first and blends that in,
    // which gives the same pixels.
    class OpaqueWrite {
    public:
        OpaqueWrite(Renderer& renderer, Color c);
        ~OpaqueWrite();
        OpaqueWrite(const OpaqueWrite&) = delete;
        OpaqueWrite& operator=(const OpaqueWrite&) = delete;

    private:
        SDL_Renderer* m_Renderer;
    };

    SDL_Renderer* m_Renderer;
    std::map<std::string, SDL_Texture*> m_Sprites;
    std::map<std::string, Vector2> m_SpriteSizes;
    std::map<TextKey, TextEntry> m_TextCache;
    long m_TextCachePixels = 0;
    struct MeshEntry {
        SDL_Texture* texture = nullptr;  // nullptr when the pixels are kept instead
        int w = 0, h = 0;
        long lastUsed = 0;
        PixelRect opaque;            // the drawn pixels when they are an opaque rectangle; else empty
        std::uint64_t geometry = 0;  // the shape without its colours
        bool blends = true;          // the texture's blend mode
        Pixels pixels;
    };
    // True when the renderer draws in memory, so that what it drew can be read back without waiting.
    bool ReadsBack();
    // Draws the triangles on w by h clear pixels of their own, in memory; false when it cannot.
    bool DrawInMemory(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, int w, int h,
                      std::vector<std::uint32_t>& pixels);
    // The rectangle of the drawn pixels of a picture read back when every one of them is opaque; the picture's
    // pixels are kept in kept when the renderer has a screen in memory.
    PixelRect OpaqueArea(int w, int h, std::vector<std::uint32_t>&& pixels, Pixels& kept);
    // Reads the whole render target (w by h) as ARGB pixels; false when it cannot.
    bool ReadTarget(int w, int h, std::vector<std::uint32_t>& pixels);
    // Clears the screen as Clear asked, when it has not been yet, but for keep (drawn over whole next).
    void FinishClear(const PixelRect& keep);
    // Copies the composite of the leading shapes to its area of the screen, within the clip, but for the covers.
    void CopyBase(std::uint32_t* screen, const Pixels& pixels, const PixelRect& area);
    // Calls run(from, to) for each run of the pixels from x0 to x1 of row y that no cover paints.
    template <class Run>
    void Uncovered(int y, int x0, int x1, Run&& run) const
    {
        int at = x0;
        for (const PixelRect& c : m_Covers) {
            if (c.x >= x1) break;
            if (y < c.y || y >= c.y + c.h || c.x + c.w <= at) continue;
            if (c.x > at) run(at, c.x);
            at = c.x + c.w;
        }
        if (at < x1) run(at, x1);
    }
    // The clip on the screen in memory, within its bounds.
    PixelRect ScreenClip() const;
    // The screen's rows when drawing goes to the screen in memory, else nullptr.
    std::uint32_t* DirectScreen();
    // The screen in memory as a target of the clip, when drawing goes there.
    bool ScreenTarget(PixelTarget& target);
    // Copies (blended or not) the part of a picture of w pixels a row at (x, y) of the target that its clip shows;
    // src is the picture's rectangle that is drawn at (x + src.x, y + src.y).
    void BlitPixels(const PixelTarget& target, const Pixels& pixels, int w, const PixelRect& src, int x, int y,
                    bool blend, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // A texture of the kept pixels (w by h), for the rare copy that cannot go to the screen in memory (turned, or
    // into a render target); the caller destroys it. nullptr when it cannot be made.
    SDL_Texture* TemporaryTexture(const Pixels& pixels, int w, int h);
    // Copies a cached shape's picture at (x, y): onto the target when given and the pixels are kept, else through
    // the renderer.
    void CopyShapeTo(MeshEntry& e, const ShapePlace& place, int x, int y, const PixelTarget* target);
    // Copies the composite of the leading shapes to its area, clearing the rest of the screen first.
    void CopyComposite(MeshEntry& e, const PixelRect& area);
    std::vector<std::uint32_t> m_Row;
    // A shape of one colour drawn as triangles (a polygon, a stroke): the runs of pixels of each row of its
    // picture (w by h at its bounds' whole-pixel corner) and how many of its triangles cover them. Its colour is
    // given when it is copied.
    struct FlatSpan {
        std::int16_t x0, x1;
        std::uint8_t count;
    };
    struct FlatEntry {
        int w = 0, h = 0;
        long lastUsed = 0;
        std::vector<std::uint32_t> rows;  // h + 1: the first span of each row, and past the last
        std::vector<FlatSpan> spans;
        // Some of its triangles are filled by the software renderer as rectangles, which blend by other arithmetic
        // than triangles: it is drawn from its runs only in an opaque colour.
        bool rectangles = false;
    };
    // Draws triangles of one colour: on the screen in memory from the shape's runs of pixels, else (or when they
    // cannot be kept) through the renderer.
    void DrawFlat(const std::vector<SDL_Vertex>& verts, Color c);
    bool CopyFlat(const PixelTarget& screen, const std::vector<SDL_Vertex>& verts, Color c);
    bool RasteriseFlat(const std::vector<SDL_Vertex>& verts, int ox, int oy, int w, int h, FlatEntry& e);
    void TrimFlatCache(bool wholeFrame);
    std::unordered_map<std::uint64_t, FlatEntry> m_FlatCache;
    std::unordered_map<std::uint64_t, long> m_FlatSeen;  // shapes not kept, by the frame they were last drawn in
    long m_FlatCacheSpans = 0;
    long m_RasterisedFlats = 0;
    std::vector<SDL_Vertex> m_Vertices;
    long m_OpaqueCopies = 0;
    int m_Software = -1;  // the renderer draws in memory: -1 not asked yet
    std::unordered_map<std::uint64_t, MeshEntry> m_MeshCache;
    long m_MeshCachePixels = 0;
    long m_RasterisedMeshes = 0;
    // The composite of the leading shapes: its cache key, how many shapes, where; the run seen in the last whole frame.
    static constexpr std::size_t kMaxBaseShapes = 8;
    static constexpr std::uint64_t kBaseGeometry = 0xba5eba5eba5eba5eull;
    std::uint32_t m_OutputFormat = 0;
    std::uint64_t m_BaseKey = 0, m_BaseCandidate = 0;
    std::size_t m_BaseCount = 0;
    PixelRect m_BaseArea;
    long m_BaseComposites = 0;
    std::vector<ShapePlace> m_BasePlaces;
    std::vector<Rect> m_Clips;
    SDL_Surface* m_Screen = nullptr;
    PixelRect m_ScreenClip;  // the clip as the screen's surface holds it
    bool m_ScreenClipped = false;
    std::vector<SDL_FRect> m_Spans;
    // The whole pixels that later opaque fills of the list drawn paint over, sorted by their left edge.
    std::vector<PixelRect> m_Covers;
    bool m_ClearPending = false;
    std::uint32_t m_ClearPixel = 0;
    std::vector<Rect> m_Bounds;
    std::vector<char> m_Hidden;
    std::size_t m_HiddenCommands = 0;
    long m_Frame = 0;
    bool m_FontsMissing = false;
    std::uint64_t m_ContentRevision = 1;
    SpriteFilter m_SpriteFilter = SpriteFilter::Nearest;  // the renderer's own default
    std::map<std::string, bool> m_Targets;
    std::unordered_map<std::string, std::uint64_t> m_SpriteRevisions;
    std::uint64_t m_SvgRevisionMark = 0;
    int m_RasterisedIcons = 0;
    unsigned m_SvgRevision = 0;
    const TextEntry* TextTexture(const DrawCommand& c);
};

}  // namespace engine
