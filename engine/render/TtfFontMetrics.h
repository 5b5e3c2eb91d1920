// Text measures from the DejaVu fonts, so that layout wraps where the renderer draws.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFontMetrics final : public FontMetrics {
public:
    TtfFontMetrics();
    ~TtfFontMetrics() override;
    // False when the fonts could not be opened; the stand-in metrics stay in use then.
    bool Ok() const { return m_Ok; }
    float Advance(std::string_view utf8, float size, bool bold, bool italic) override;
    float LineHeight(float size) override { return size * 1.2f; }
    // Installs metrics backed by the fonts when they can be opened.
    static void InstallIfAvailable();

private:
    TTF_Font* Font(int size, bool bold, bool italic);
    std::map<std::tuple<int, bool, bool>, TTF_Font*> m_Fonts;
    std::map<std::tuple<int, bool, bool, std::string>, float> m_Widths;
    bool m_Ok = true;
};

}  // namespace engine
