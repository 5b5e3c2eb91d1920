// Reads what the last frame shows as a player would and finds the texts that cannot be read: smaller than the
// floor, too faint against the pixels behind them, cut off by a mask, the screen's edge or their own box, or
// showing a text key in place of a text. Measured on pixels: the frame is drawn again without its texts, and
// each text's letters are compared with what lies behind them there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {

struct TextFinding {
    enum class Kind { TooSmall, LowContrast, Clipped, TextKey };
    Kind kind = Kind::TooSmall;
    std::string place;   // the object's name path, or where a text drawn without a label was drawn
    std::string text;    // what it shows (rich-text tags aside), shortened
    Rect box;            // on screen, pixels
    std::string detail;  // the measure against its limit
    // "Canvas/Panel/Label \"Ends\" at 12,40: 10 px, the floor is 13 px"
    std::string Describe() const;
};

class TextAudit {
public:
    // At 720 pixels of height; the limits follow the screen's height.
    static constexpr float FloorPixels = 13.f;
    static constexpr float LargePixels = 20.f;
    static constexpr float BodyContrast = 4.5f;
    static constexpr float LargeContrast = 3.f;

    // Whether a shown text is a text key the program asked for and has no text of (the default only knows the
    // form of keys: words joined by slashes, no spaces).
    static void SetTextKeyTest(std::function<bool(const std::string&)> test);
    static bool LooksLikeTextKey(const std::string& text);

    // The findings of what the last frame drew (Display::RenderFrame first), in painting order.
    static std::vector<TextFinding> Run();

    // The contrast ratio of two colours' relative luminances (1 to 21).
    static float ContrastRatio(Color a, Color b);
    static float Luminance(Color c);
};

}  // namespace engine
