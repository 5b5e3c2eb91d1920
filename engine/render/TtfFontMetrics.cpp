/*
 * Sums the widths of a text's pieces, each measured in the face it is split to, and caches the sum
 * by whole pixel size, style, role and string, so that a repeated measure needs no shaping.
 */
#include "engine/render/TtfFontMetrics.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextFont.h"
#include "engine/core/Concat.h"

namespace engine {

TtfFontMetrics::TtfFontMetrics() { m_Ok = FontLibrary::Open(FontRole::UI, 16, false, false) != nullptr; }

TtfFontMetrics::~TtfFontMetrics() = default;

float TtfFontMetrics::Advance(std::string_view s, float size, bool bold, bool italic, FontRole font)
{
    // Faces are opened at whole sizes from 4 to 400, and the sum is scaled back to the size asked
    // for: 15.6 measures at 16, and a sum of 80 returns 78.
    int px = std::clamp(static_cast<int>(std::lround(size)), 4, 400);
    auto key = std::make_tuple(px, bold, italic, font, std::string(s));
    if (auto it = m_Widths.find(key); it != m_Widths.end()) return it->second * size / px;
    int total = 0;
    for (const FontLibrary::Piece& p : FontLibrary::Split(s, font)) {
        TextFont* f = FontLibrary::Open(p.face, px, bold, italic);
        int w = 0;
        // A piece that cannot be opened or shaped counts 0.55 of the size per code point: 10 of
        // them at 20 px give 110.
        if (!f || !f->Width(p.text, w)) w = static_cast<int>(CodePointCount(p.text) * px * 0.55f);
        total += w;
    }
    if (m_Widths.size() > 20000) m_Widths.clear();
    m_Widths.emplace(std::move(key), static_cast<float>(total));
    return static_cast<float>(total) * size / px;
}

bool TtfFontMetrics::HasGlyph(char32_t codePoint, FontRole font)
{
    return FontLibrary::HasGlyph(font, codePoint) || FontLibrary::HasGlyph(FontRole::Symbols, codePoint);
}

void TtfFontMetrics::InstallIfAvailable()
{
    auto m = std::make_shared<TtfFontMetrics>();
    if (m->Ok()) SetFontMetrics(m);
}

}  // namespace engine
