#include "engine/render/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "foundation/Format.h"

namespace engine {

TtfFontMetrics::TtfFontMetrics() {
    if (!TTF_WasInit() && TTF_Init() != 0) m_Ok = false;
    if (m_Ok) m_Ok = Font(16, false, false) != nullptr;
}

TtfFontMetrics::~TtfFontMetrics() {
    if (!TTF_WasInit()) return;
    for (auto& [k, f] : m_Fonts)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TtfFontMetrics::Font(int size, bool bold, bool italic) {
    size = std::clamp(size, 4, 400);
    auto key = std::make_tuple(size, bold, italic);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    const char* file = bold && italic ? "DejaVuSans-BoldOblique.ttf" : bold ? "DejaVuSans-Bold.ttf"
                       : italic       ? "DejaVuSans-Oblique.ttf"     : "DejaVuSans.ttf";
    std::string path = Renderer::FontDirectory() + "/" + file;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) Debug::LogWarning(Orvo::Format("Render: cannot open font {0}", path));
    m_Fonts[key] = f;
    return f;
}

float TtfFontMetrics::Advance(std::string_view s, float size, bool bold, bool italic) {
    int px = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_tuple(px, bold, italic, std::string(s));
    if (auto it = m_Widths.find(key); it != m_Widths.end()) return it->second * size / px;
    TTF_Font* f = Font(px, bold, italic);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, std::get<3>(key).c_str(), &w, &h) != 0) w = static_cast<int>(CodePointCount(s) * px * 0.55f);
    if (m_Widths.size() > 20000) m_Widths.clear();
    m_Widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w) * size / px;
}

void TtfFontMetrics::InstallIfAvailable() {
    auto m = std::make_shared<TtfFontMetrics>();
    if (m->Ok()) SetFontMetrics(m);
}

}  // namespace engine
