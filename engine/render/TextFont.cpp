/*
 * Loads a font file through FreeType, shapes lines with HarfBuzz and draws them into SDL surfaces.
 * A FontFile owns the face, the shaper and one TextFont for each requested size. The sizes share
 * that face and shaper, so a TextFont makes itself the active one before it loads glyphs or
 * shapes. Shaping places glyphs using their boxes alone; rendering then fetches the bitmaps and
 * blends them at the stored places. Positions stay in 26.6 fixed point, 64 units to a pixel, until
 * a whole pixel is needed.
 */
#include "engine/render/TextFont.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/FileRead.h"

namespace engine {
namespace {

// Masking the low six bits rounds down for negative values too, where plain division would round
// towards zero: -10 gives -1, not 0.
constexpr int Floor26(int x) { return (x & -64) / 64; }
// Adding 63 before the mask rounds up: 65 gives 2, 64 stays 1 and -10 gives 0.
constexpr int Ceil26(int x) { return ((x + 63) & -64) / 64; }

// Glyph bitmaps a size keeps before it drops them all and rasterises again.
constexpr std::size_t kCoverageBytesPerSize = 256 * 1024;

// Initialised once, on first use. A failure is kept as null, so each later Open returns null as
// well.
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}

// Shared by the shaper and Find, so that advances and bitmaps come from the same hinting.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// A Unicode map, the full-range one first, so that code points beyond the first plane are found.
void SelectCharmap(FT_Face face)
{
    FT_CharMap found = nullptr;
    for (int i = 0; i < face->num_charmaps && !found; ++i)
        if (face->charmaps[i]->platform_id == 3 && face->charmaps[i]->encoding_id == 10) found = face->charmaps[i];
    // Second choice: the narrower Windows maps, the ISO 10646 one or a Unicode-platform map,
    // whichever the font lists first.
    for (int i = 0; i < face->num_charmaps && !found; ++i) {
        FT_CharMap m = face->charmaps[i];
        if ((m->platform_id == 3 && (m->encoding_id == 1 || m->encoding_id == 0)) ||
            (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0)
            found = m;
    }
    // With no match the face keeps the map FreeType chose when opening it.
    if (found) FT_Set_Charmap(face, found);
}

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(const std::string& path, Reading reading)
{
    FT_Library library = Library();
    if (!library) return nullptr;
    // The folder may come from the environment: only a regular file within the read limit is mapped or read, and
    // the open never waits on a FIFO.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Empty files are refused here too, as a mapping of zero length would fail.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<std::uintmax_t>(st.st_size) > MaxReadFileBytes) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<FontFile> file(new FontFile());
    FT_Error error = 0;
    if (reading == Reading::Mapped) {
        // The mapping outlives the descriptor, which can be closed at once.
        void* data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (data == MAP_FAILED) return nullptr;
        // Handed to the object before the face is made, so its destructor unmaps the file on every
        // later failure. FreeType does not copy the bytes, so they must stay mapped as long as the
        // face lives.
        file->m_Data = data;
        file->m_Bytes = static_cast<std::size_t>(st.st_size);
        // A face over memory: the shaper's face reads the tables where they lie instead of copying each.
        error = FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(file->m_Bytes), 0,
                                   &file->m_Face);
    } else {
        // Read as asked: the face keeps what it loads, the shaper copies the tables it uses. FreeType closes the
        // file with the face, or at once when it cannot open it.
        file->m_Stream = std::make_unique<FT_StreamRec>();
        // The record belongs to the FontFile because the face keeps using it until it is closed.
        FT_Stream stream = file->m_Stream.get();
        std::memset(stream, 0, sizeof *stream);
        stream->size = static_cast<unsigned long>(st.st_size);
        stream->descriptor.value = fd;
        stream->read = [](FT_Stream s, unsigned long offset, unsigned char* buffer, unsigned long count) {
            // FreeType asks for zero bytes to test a seek, and here zero means success and nonzero
            // an error.
            if (count == 0) return offset <= s->size ? 0ul : 1ul;
            // Reading at an explicit offset leaves the descriptor's position out of it. A failed
            // read is reported as zero bytes, which FreeType takes as a short read.
            ssize_t n = ::pread(static_cast<int>(s->descriptor.value), buffer, count, static_cast<off_t>(offset));
            return n < 0 ? 0ul : static_cast<unsigned long>(n);
        };
        stream->close = [](FT_Stream s) { ::close(static_cast<int>(s->descriptor.value)); };
        FT_Open_Args args{};
        args.flags = FT_OPEN_STREAM;
        args.stream = stream;
        error = FT_Open_Face(library, &args, 0, &file->m_Face);
    }
    if (error != 0) {
        // Keeps the destructor from closing a face that was not opened.
        file->m_Face = nullptr;
        return nullptr;
    }
    // Sizes are set freely in At, so a font holding only fixed bitmaps is refused.
    if (!FT_IS_SCALABLE(file->m_Face)) return nullptr;
    SelectCharmap(file->m_Face);
    return file;
}

// The order matters: each TextFont releases its FT_Size, which needs a living face; the shaper
// drops its reference to the face; the mapping goes last because the face reads from it.
FontFile::~FontFile()
{
    m_Sizes.clear();
    if (m_Shaper) hb_font_destroy(m_Shaper);
    if (m_Face) FT_Done_Face(m_Face);
    if (m_Data) ::munmap(m_Data, m_Bytes);
}

// Returns the cached font of that size or makes it. The FontFile keeps ownership, and a failed
// size is not cached, so the next call tries again.
TextFont* FontFile::At(int size)
{
    if (auto it = m_Sizes.find(size); it != m_Sizes.end()) return it->second.get();
    FT_Size ftSize = nullptr;
    if (FT_New_Size(m_Face, &ftSize) != 0) return nullptr;
    // FT_Set_Char_Size changes the face's active size, so the new one must be active first.
    // Clearing m_Active makes the next Activate switch properly, whichever font was in use before.
    FT_Activate_Size(ftSize);
    m_Active = nullptr;
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel: size 16 is
    // passed as 1024.
    if (FT_Set_Char_Size(m_Face, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0) != 0) {
        FT_Done_Size(ftSize);
        return nullptr;
    }
    if (!m_Shaper) {
        // Made once a size is set, as HarfBuzz takes its scale from the face. Later size changes
        // reach it through Activate.
        m_Shaper = hb_ft_font_create_referenced(m_Face);
        hb_ft_font_set_load_flags(m_Shaper, kLoadFlags);
    }
    auto font = std::make_unique<TextFont>(*this, ftSize);
    return m_Sizes.emplace(size, std::move(font)).first->second.get();
}

// Scales the font's design units to 26.6 and rounds up. With 1000 units to the em, ascender 950
// and descender -250, size 16 gives an ascent of 16 (from 15.2) and a height of 20 (from 19.2).
TextFont::TextFont(FontFile& file, FT_Size size) : m_File(file), m_Size(size)
{
    FT_Face face = file.m_Face;
    FT_Fixed scale = size->metrics.y_scale;
    m_Ascent = Ceil26(static_cast<int>(FT_MulFix(face->ascender, scale)));
    m_Height = Ceil26(static_cast<int>(FT_MulFix(face->ascender - face->descender, scale)));
}

TextFont::~TextFont()
{
    // A stale pointer could equal the address of a font made later, and Activate would then skip
    // the switch.
    if (m_File.m_Active == this) m_File.m_Active = nullptr;
    FT_Done_Size(m_Size);
}

// Moves the face and the shaper together; HarfBuzz must be told, or it would go on with the scale
// of the former size.
void TextFont::Activate()
{
    if (m_File.m_Active == this) return;
    FT_Activate_Size(m_Size);
    hb_ft_font_changed(m_File.m_Shaper);
    m_File.m_Active = this;
}

bool TextFont::HasGlyph(char32_t codePoint) const
{
    // Index 0 is the font's missing-glyph entry.
    return FT_Get_Char_Index(m_File.m_Face, static_cast<FT_ULong>(codePoint)) != 0;
}

// Caches in two stages: the box on first sight, the bitmap when rendering first asks for it.
// Returns null when FreeType cannot load or rasterise the glyph.
TextFont::Glyph* TextFont::Find(std::uint32_t index, bool withBitmap)
{
    auto [it, added] = m_Glyphs.try_emplace(index);
    Glyph& g = it->second;
    if (!added && (g.rendered || !withBitmap)) return &g;
    Activate();
    FT_Face face = m_File.m_Face;
    if (FT_Load_Glyph(face, index, kLoadFlags) != 0) {
        // An entry left behind would pass for a measured glyph with an empty box.
        m_Glyphs.erase(it);
        return nullptr;
    }
    FT_GlyphSlot slot = face->glyph;
    if (added) {
        // An outline is not rasterised yet: its box comes from the hinted metrics.
        const FT_Glyph_Metrics& m = slot->metrics;
        // For example, a bearing of 70 and a width of 500 span pixels 1 to 9, so the box is 8
        // wide.
        int minX = Floor26(static_cast<int>(m.horiBearingX));
        int maxX = Ceil26(static_cast<int>(m.horiBearingX + m.width));
        int maxY = Floor26(static_cast<int>(m.horiBearingY));
        int minY = maxY - Ceil26(static_cast<int>(m.height));
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.rows = static_cast<int>(slot->bitmap.rows);
        g.width = static_cast<int>(slot->bitmap.width);
        // The metrics stand in just where FreeType has left all four bitmap values at zero.
        if (g.left == 0 && g.top == 0 && g.rows == 0 && g.width == 0) {
            g.left = minX;
            g.top = maxY;
            g.rows = maxY - minY;
            g.width = maxX - minX;
        }
    }
    if (!withBitmap) return &g;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bm = slot->bitmap;
    // Checked before the new bitmap is added, so the total can pass the limit by one glyph. The
    // boxes stay, so shaping need not load these glyphs again. Since this can empty any glyph's
    // coverage, a caller must finish with one bitmap before asking for the next.
    if (m_CoverageBytes > kCoverageBytesPerSize) {
        for (auto& [i, other] : m_Glyphs) {
            other.rendered = false;
            other.coverage.clear();
            other.coverage.shrink_to_fit();
        }
        m_CoverageBytes = 0;
    }
    g.rendered = true;
    g.bitmapLeft = slot->bitmap_left;
    g.bitmapTop = slot->bitmap_top;
    g.bitmapWidth = static_cast<int>(bm.width);
    g.bitmapRows = static_cast<int>(bm.rows);
    // Starts at zero, so a pixel mode not handled below leaves the glyph transparent.
    g.coverage.assign(static_cast<std::size_t>(g.bitmapWidth) * g.bitmapRows, 0);
    for (int r = 0; r < g.bitmapRows; ++r) {
        // Rows are stepped by pitch, which may include padding, while the stored copy is packed to
        // the width.
        const unsigned char* src = bm.buffer + static_cast<long>(r) * bm.pitch;
        std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(r) * g.bitmapWidth;
        // Grey rows are copied as they are. Mono rows hold eight pixels a byte, highest bit first:
        // pixel 10 is byte 1, mask 0x20.
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) std::memcpy(dst, src, static_cast<std::size_t>(g.bitmapWidth));
        else if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
            for (int c = 0; c < g.bitmapWidth; ++c) dst[c] = (src[c >> 3] & (0x80 >> (c & 7))) ? 0xFF : 0;
    }
    m_CoverageBytes += g.coverage.size();
    return &g;
}

// Refills m_Placed and measures the line's box. On false, m_Placed may hold part of a line and
// must not be drawn.
bool TextFont::Shape(std::string_view utf8, Line& line)
{
    Activate();
    m_Placed.clear();
    hb_buffer_t* buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(buffer)) {
        hb_buffer_destroy(buffer);
        return false;
    }
    // Direction and script are fixed rather than guessed from the text, so each line runs left to
    // right.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    hb_feature_t kern{HB_TAG('k', 'e', 'r', 'n'), 1u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_File.m_Shaper, buffer, &kern, 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    int x = 0, y = 0;
    // Starting from zero keeps the pen's origin inside the box, including blank room before the
    // first letter.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool ok = true;
    for (unsigned i = 0; i < count; ++i) {
        const Glyph* g = Find(info[i].codepoint, false);
        if (!g) {
            ok = false;
            break;
        }
        int px = x + pos[i].x_offset;
        // HarfBuzz offsets point up while pixel rows run down, hence the minus; the ascent puts
        // the baseline below the line's top.
        int py = y + m_Ascent * 64 - pos[i].y_offset;
        x += pos[i].x_advance;
        y += pos[i].y_advance;
        m_Placed.push_back({info[i].codepoint, px, py});
        int left = Floor26(px) + g->left;
        int top = Floor26(py) - g->top;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + g->width);
        minY = std::min(minY, top);
        maxY = std::max(maxY, top + g->rows);
    }
    hb_buffer_destroy(buffer);
    if (!ok) return false;
    // A line of spaces still has the width of its advances.
    maxX = std::max(maxX, Floor26(x));
    // Ink left of the origin widens the line and shifts it: minX -2 and maxX 100 give a width of
    // 102 and an xStart of 2.
    line.width = maxX - minX;
    line.xStart = minX < 0 ? -minX : 0;
    line.yStart = minY < 0 ? -minY : 0;
    // At least the font's own height, so lines grow only when ink reaches beyond it.
    line.height = std::max(m_Height, maxY - minY);
    return true;
}

// Measures without rasterising; width is left untouched on failure.
bool TextFont::Width(std::string_view utf8, int& width)
{
    Line line;
    if (!Shape(utf8, line)) return false;
    width = line.width;
    return true;
}

// The caller owns the returned surface. Null means that shaping or the allocation failed, or that
// the line has no width.
SDL_Surface* TextFont::Render(std::string_view utf8)
{
    Line line;
    if (!Shape(utf8, line) || line.width <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, line.width, line.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (int r = 0; r < out->h; ++r) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + r * out->pitch);
        // White with zero alpha: the glyphs then write only the alpha byte.
        std::fill(row, row + out->w, 0x00FFFFFFu);
    }
    // Placed is refilled by Find only through Shape, so the line's glyphs stay as shaped here.
    for (const Placed& p : m_Placed) {
        const Glyph* g = Find(p.index, true);
        // A glyph that cannot be rasterised leaves a gap, and the rest of the line is still drawn.
        if (!g) continue;
        int x0 = line.xStart + Floor26(p.x) + g->bitmapLeft;
        int y0 = line.yStart + Floor26(p.y) - g->bitmapTop;
        // The bitmap may be larger than the box measured in Shape, so it is clipped to the
        // surface: at x0 -3 drawing starts at column 3, and at x0 95 on a surface 100 wide it
        // stops after 5 columns.
        int c0 = std::max(0, -x0), c1 = std::min(g->bitmapWidth, out->w - x0);
        int r0 = std::max(0, -y0), r1 = std::min(g->bitmapRows, out->h - y0);
        for (int r = r0; r < r1; ++r) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + (y0 + r) * out->pitch);
            const std::uint8_t* src = g->coverage.data() + static_cast<std::size_t>(r) * g->bitmapWidth;
            // Overlapping glyphs join their coverage bitwise, as the blended text always did.
            for (int c = c0; c < c1; ++c) row[x0 + c] |= static_cast<std::uint32_t>(src[c]) << 24;
        }
    }
    return out;
}

}  // namespace engine
