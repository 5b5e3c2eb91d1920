// The game's text helpers (white space, shortening with a marker, suffixes, spacing of Pascal-case words)
// and the text of a colour.
#pragma once

#include <string>
#include <string_view>

#include "foundation/MathTypes.h"

namespace QVD {

class StringExtension {
public:
    static std::string RemoveWhitespace(std::string_view text);
    // At most aMaxLength characters: the text, or its start followed by the marker (the marker alone when
    // aMaxLength is shorter than it). Lengths count characters, not bytes.
    static std::string GetOverflowSafeSubstring(std::string_view text, int aMaxLength,
                                                std::string_view aOverflowAppendString = "...");
    static std::string RemoveFromEnd(std::string_view text, std::string_view aSuffixToRemove);
    static std::string AddSpacesToWord(std::string_view text, bool aDoPreserveAcronyms);
};

class ColorExtension {
public:
    // "#" and two upper-case hexadecimal digits per component; alpha ignored.
    static std::string ToRGBHex(const Orvo::Color& color);

private:
    static int ToByte(float value);
};

}  // namespace QVD
