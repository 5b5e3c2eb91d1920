// Draws the interface's command lists with SDL2's renderer: shapes as triangle geometry, sprites from PNG
// files or icons drawn here, text through SDL2_ttf with the DejaVu fonts, clipping.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* GetSdlRenderer() const { return m_Renderer; }

    void Clear(Color background);
    void Execute(const DrawList& list);
    // Repaints only the damaged rectangle: clears it to the background and draws the commands that reach
    // into it, clipped to it.
    void Repaint(const DrawList& list, const Rect& damage, Color background);
    // The pixels a command may touch (text measured with its font), for damage rectangles.
    Rect Bounds(const DrawCommand& command);
    // Changes whenever the same command could draw differently (a sprite loaded or replaced).
    std::uint64_t ContentRevision() const { return m_ContentRevision; }

    // Loads a PNG under an id; false (logged) when the file cannot be read.
    bool LoadSprite(const std::string& id, const std::string& path);
    bool HasSprite(const std::string& id) const;
    // Size in pixels of a loaded sprite; zero when unknown.
    Vector2 SpriteSize(const std::string& id) const;

    // The font for a size and style, or nullptr when the fonts are missing.
    TTF_Font* Font(int size, bool bold, bool italic);
    // Texts rendered this frame are cached; older entries are dropped past a limit.
    std::size_t CachedTextCount() const { return m_TextCache.size(); }

    // The folder holding DejaVuSans*.ttf: $SOLWEND_FONT_DIR, else the Debian location.
    static std::string FontDirectory();

private:
    struct TextKey {
        std::string text;
        int size;
        bool bold, italic;
        bool operator<(const TextKey& o) const {
            return std::tie(size, bold, italic, text) < std::tie(o.size, o.bold, o.italic, o.text);
        }
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    void MakeIcons();
    void DrawOne(const DrawCommand& c);
    void TrimTextCache();
    void DrawTextRun(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    void FillRoundedRect(const Rect& r, float radius, Color c);
    void StrokeRoundedRect(const Rect& r, float radius, float thickness, Color c);
    void FillPolygon(const std::vector<Vector2>& pts, Color c);
    void StrokePolyline(const std::vector<Vector2>& pts, float thickness, Color c);
    void ApplyClip();

    SDL_Renderer* m_Renderer;
    std::map<std::string, SDL_Texture*> m_Sprites;
    std::map<std::string, Vector2> m_SpriteSizes;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> m_Fonts;
    std::map<TextKey, TextEntry> m_TextCache;
    std::vector<Rect> m_Clips;
    long m_Frame = 0;
    bool m_FontsMissing = false;
    std::uint64_t m_ContentRevision = 1;
    const TextEntry* TextTexture(const DrawCommand& c);
};

}  // namespace engine
