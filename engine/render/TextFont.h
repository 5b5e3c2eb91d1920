// Text drawn through FreeType and HarfBuzz: one face per font file, shared by every size of it, and each size
// with its own glyph cache. Text is shaped, measured and rasterised as white blended pixels (light hinting).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;
struct FT_StreamRec_;
typedef struct hb_font_t hb_font_t;

namespace engine {

class FontFile;

// One size of a font file's face.
class TextFont {
public:
    TextFont(FontFile& file, FT_Size size);
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    int Ascent() const { return m_Ascent; }
    int Height() const { return m_Height; }
    bool HasGlyph(char32_t codePoint) const;
    // The width of one line of text in pixels; false when it cannot be shaped.
    bool Width(std::string_view utf8, int& width);
    // One line of text in white, its coverage in the alpha channel (ARGB8888); nullptr for text of no width.
    SDL_Surface* Render(std::string_view utf8);

private:
    struct Glyph {
        // Bounds from the hinted glyph's metrics, which decide the line's box.
        int left = 0, top = 0, width = 0, rows = 0;
        bool rendered = false;
        // The rasterised coverage and where it lies from the pen.
        int bitmapLeft = 0, bitmapTop = 0, bitmapWidth = 0, bitmapRows = 0;
        std::vector<std::uint8_t> coverage;
    };
    struct Placed {
        std::uint32_t index;
        int x, y;  // pen position, 26.6
    };
    struct Line {
        int width = 0, height = 0, xStart = 0, yStart = 0;
    };
    void Activate();
    Glyph* Find(std::uint32_t index, bool withBitmap);
    bool Shape(std::string_view utf8, Line& line);

    FontFile& m_File;
    FT_Size m_Size;
    int m_Ascent = 0;
    int m_Height = 0;
    std::unordered_map<std::uint32_t, Glyph> m_Glyphs;
    std::size_t m_CoverageBytes = 0;
    std::vector<Placed> m_Placed;
};

// A font file opened once, its face shared by every size.
class FontFile {
public:
    // Mapped, the face and the shaper read the file in place, and the pages they touch stay resident (a face
    // drawn in full is read nearly whole); streamed, only what the face loads and the shaper's tables are kept
    // (for a face that draws a few glyphs).
    enum class Reading { Mapped, Streamed };
    static std::unique_ptr<FontFile> Open(const std::string& path, Reading reading = Reading::Mapped);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // The file's face at a size in pixels, made on first use; nullptr when the face cannot take that size.
    TextFont* At(int size);
    std::size_t SizeCount() const { return m_Sizes.size(); }

private:
    friend class TextFont;
    FontFile() = default;

    std::unique_ptr<::FT_StreamRec_> m_Stream;
    void* m_Data = nullptr;
    std::size_t m_Bytes = 0;
    FT_Face m_Face = nullptr;
    hb_font_t* m_Shaper = nullptr;
    // The size the face and the shaper are set to.
    const TextFont* m_Active = nullptr;
    std::unordered_map<int, std::unique_ptr<TextFont>> m_Sizes;
};

}  // namespace engine
