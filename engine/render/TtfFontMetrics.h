// Text measures from the faces the renderer draws with, so that layout wraps where the text is drawn.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/ui/TextLayout.h"

namespace engine {

class TtfFontMetrics final : public FontMetrics {
public:
    TtfFontMetrics();
    ~TtfFontMetrics() override;
    // False when the fonts could not be opened; the stand-in metrics stay in use then.
    bool Ok() const { return m_Ok; }
    float Advance(std::string_view utf8, float size, bool bold, bool italic, FontRole font) override;
    float LineHeight(float size) override { return size * 1.2f; }
    bool HasGlyph(char32_t codePoint, FontRole font) override;
    // Installs metrics backed by the fonts when they can be opened.
    static void InstallIfAvailable();

private:
    std::map<std::tuple<int, bool, bool, FontRole, std::string>, float> m_Widths;
    bool m_Ok = true;
};

}  // namespace engine
