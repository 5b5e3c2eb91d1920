#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Each open font is a face of its own with its own glyph cache and shaper: only the ones drawn lately stay open.
constexpr std::size_t kOpenFonts = FontLibrary::MaxOpen;
long s_Opened = 0;

struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
};

std::map<std::tuple<int, int, bool, bool>, OpenFont>& Fonts()
{
    static std::map<std::tuple<int, int, bool, bool>, OpenFont> f;
    return f;
}

std::uint64_t& UseCount()
{
    static std::uint64_t n = 0;
    return n;
}

// Closes the font used longest ago while more than kOpenFonts are open.
void CloseLeastUsed()
{
    auto& fonts = Fonts();
    while (fonts.size() > kOpenFonts) {
        auto oldest = fonts.begin();
        for (auto it = fonts.begin(); it != fonts.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        fonts.erase(oldest);
    }
}

std::string DejaVuDirectory()
{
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
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

char32_t DecodeCodePoint(std::string_view s, std::size_t i)
{
    if (i >= s.size()) return 0;
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) return n == 0 ? c : 0xFFFD;
    if (n == 0) return c;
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
    return role == FontRole::Symbols || Exists(own) ? own : OwnFace(FontRole::Symbols, bold, italic);
}

bool FontLibrary::HasOwnFace(FontRole role) { return role == FontRole::Symbols || Exists(OwnFace(role, false, false)); }

TTF_Font* FontLibrary::Open(FontRole role, int size, bool bold, bool italic)
{
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    size = std::clamp(size, 4, 400);
    auto key = std::make_tuple(static_cast<int>(role), size, bold, italic);
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) {
        it->second.lastUsed = ++UseCount();
        return it->second.font;
    }
    std::string path = FacePath(role, bold, italic);
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    ++s_Opened;
    if (!f) Debug::LogError("Render: cannot open font " + path + ": " + TTF_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts[key] = {f, ++UseCount()};
    CloseLeastUsed();
    return f;
}

std::size_t FontLibrary::OpenCount() { return Fonts().size(); }
long FontLibrary::OpenedCount() { return s_Opened; }

bool FontLibrary::HasGlyph(FontRole role, char32_t cp)
{
    TTF_Font* f = Open(role, 16, false, false);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

std::vector<FontLibrary::Piece> FontLibrary::Split(std::string_view s, FontRole role)
{
    std::vector<Piece> pieces;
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
    if (TTF_WasInit())
        for (auto& [k, f] : Fonts())
            if (f.font) TTF_CloseFont(f.font);
    Fonts().clear();
}

}  // namespace engine
