/*
 * Maps a role, size and style to a font, opening each font file once and sharing it between its
 * sizes. Open picks a path through FacePath, takes the file from one process-wide map, asks it for
 * the size and records the result in a second map, which answers repeated requests. Split decodes
 * UTF-8 and asks HasGlyph, which itself goes through Open, to cut text into runs by face. Close
 * empties both maps, after which earlier TextFont pointers must not be used.
 */
#include "engine/render/FontLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/TextFont.h"

namespace engine {
namespace {

long s_Opened = 0;

// Font files by path: a missing file is remembered as null so that it is not tried again.
std::map<std::string, std::unique_ptr<FontFile>>& Files()
{
    static std::map<std::string, std::unique_ptr<FontFile>> f;
    return f;
}

// Keyed by role, clamped size, bold and italic. The values are plain pointers obtained from the
// entries of Files(), so this map must not outlive them.
std::map<std::tuple<int, int, bool, bool>, TextFont*>& Fonts()
{
    static std::map<std::tuple<int, int, bool, bool>, TextFont*> f;
    return f;
}

std::string DejaVuDirectory()
{
    // A variable set to an empty string counts as unset.
    if (const char* d = std::getenv("SOLWEND_FONT_DIR"); d && *d) return d;
    return "/usr/share/fonts/truetype/dejavu";
}

std::string OwnFace(FontRole role, bool bold, bool italic)
{
    switch (role) {
    case FontRole::UI: {
        const char* file = bold && italic ? "Inter-BoldItalic.otf"
                           : bold         ? "Inter-Bold.otf"
                           : italic       ? "Inter-Italic.otf"
                                          : "Inter-Regular.otf";
        return std::string("/usr/share/fonts/opentype/inter/") + file;
    }
    case FontRole::Mono: {
        const char* file = bold && italic ? "JetBrainsMono-BoldItalic.ttf"
                           : bold         ? "JetBrainsMono-Bold.ttf"
                           : italic       ? "JetBrainsMono-Italic.ttf"
                                          : "JetBrainsMono-Regular.ttf";
        return std::string("/usr/share/fonts/truetype/jetbrains-mono/") + file;
    }
    // Symbols leaves the switch for the DejaVu names below, which FacePath also uses as the
    // fallback for the other roles.
    case FontRole::Symbols: break;
    }
    const char* file = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                       : bold         ? "DejaVuSans-Bold.ttf"
                       : italic       ? "DejaVuSans-Oblique.ttf"
                                      : "DejaVuSans.ttf";
    return DejaVuDirectory() + "/" + file;
}

bool Exists(const std::string& path)
{
    // The error_code overload makes a failed lookup return false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

char32_t DecodeCodePoint(std::string_view s, std::size_t i)
{
    if (i >= s.size()) return 0;
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // n is the number of continuation bytes the lead byte announces, or -1 when it cannot start a
    // sequence.
    int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) return n == 0 ? c : 0xFFFD;
    if (n == 0) return c;
    // Keeps the lead byte's payload bits. For E2 82 AC, n is 2 and the mask 0x0F, so cp goes 0x2,
    // 0x82, 0x20AC.
    char32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    return cp;
}

std::string FontLibrary::FacePath(FontRole role, bool bold, bool italic)
{
    std::string own = OwnFace(role, bold, italic);
    // The symbol path is returned unchecked, so a missing one only shows when Open fails to open
    // it.
    return role == FontRole::Symbols || Exists(own) ? own : OwnFace(FontRole::Symbols, bold, italic);
}

bool FontLibrary::HasOwnFace(FontRole role) { return role == FontRole::Symbols || Exists(OwnFace(role, false, false)); }

TextFont* FontLibrary::Open(FontRole role, int size, bool bold, bool italic)
{
    // Clamped before the key is made, so sizes 2 and 4 share one entry.
    size = std::clamp(size, 4, 400);
    auto key = std::make_tuple(static_cast<int>(role), size, bold, italic);
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    std::string path = FacePath(role, bold, italic);
    auto& files = Files();
    auto file = files.find(path);
    if (file == files.end()) {
        // The symbol face, behind an installed interface face, draws only the few glyphs the others lack.
        const bool fewGlyphs = path == OwnFace(FontRole::Symbols, bold, italic) && HasOwnFace(FontRole::UI);
        file = files
                   .emplace(path,
                            FontFile::Open(path, fewGlyphs ? FontFile::Reading::Streamed : FontFile::Reading::Mapped))
                   .first;
        if (!file->second) Debug::LogError("Render: cannot open font " + path);
    }
    TextFont* f = file->second ? file->second->At(size) : nullptr;
    ++s_Opened;
    if (file->second && !f) Debug::LogError("Render: cannot set font " + path + " to size " + std::to_string(size));
    // A null result is stored too, so a failing request is neither retried nor logged again until
    // Close.
    fonts[key] = f;
    return f;
}

std::size_t FontLibrary::FileCount()
{
    std::size_t n = 0;
    for (const auto& [path, file] : Files()) n += file ? 1 : 0;
    return n;
}

std::size_t FontLibrary::OpenCount()
{
    std::size_t n = 0;
    for (const auto& [path, file] : Files()) n += file ? file->SizeCount() : 0;
    return n;
}

long FontLibrary::OpenedCount() { return s_Opened; }

bool FontLibrary::HasGlyph(FontRole role, char32_t cp)
{
    // Asks the regular style at a fixed size; the first call opens that size and keeps it.
    TextFont* f = Open(role, 16, false, false);
    return f && f->HasGlyph(cp);
}

std::vector<FontLibrary::Piece> FontLibrary::Split(std::string_view s, FontRole role)
{
    std::vector<Piece> pieces;
    // Without its own face the role already draws with the symbol face, so there is nothing to
    // switch to.
    bool fallback = role != FontRole::Symbols && HasOwnFace(role);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t next = NextCodePoint(s, i);
        char32_t cp = DecodeCodePoint(s, i);
        // Spaces go with the run they are in; a face without a glyph hands it to the symbol face.
        FontRole face = !fallback || cp == U' ' || HasGlyph(role, cp) || !HasGlyph(FontRole::Symbols, cp)
                            ? role
                            : FontRole::Symbols;
        if (pieces.empty() || pieces.back().face != face) pieces.push_back({std::string(), face});
        pieces.back().text.append(s.substr(i, next - i));
        i = next;
    }
    return pieces;
}

void FontLibrary::Close()
{
    Fonts().clear();
    Files().clear();
}

}  // namespace engine
