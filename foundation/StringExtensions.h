// The framework's character, text, colour, identifier and object helpers. Texts are UTF-8; the character
// tests and case mappings act on code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/EnumInfo.h"
#include "foundation/EnumerableExtensions.h"
#include "foundation/Guid.h"
#include "foundation/MathTypes.h"

namespace Orvo {

class CharacterExtensions {
public:
    // a, e, i, o, u and y, either case.
    static bool IsVowel(char32_t c);
    // a to z, either case; accented and other letters are not letters here.
    static bool IsLetter(char32_t c);
    static bool IsConsonant(char32_t c) { return IsLetter(c) && !IsVowel(c); }
};

class StringExtensions {
public:
    // True exactly for "true" and "True".
    static bool ToBoolean(const std::string* text);
    static bool ToBoolean(std::string_view text) { return text == "true" || text == "True"; }
    // Invariant-culture reading (sign before or after, "." decimals, "," groups, no exponent); 0 when unreadable.
    static float ToFloat(std::string_view text);
    // A decimal point is accepted only when every digit after it is 0; 0 when unreadable or out of range.
    static int ToInteger(std::string_view text);
    // The member of that exact name; the default value (0) for a name that is no member.
    template <typename T>
    static T ToEnum(std::string_view text)
    {
        const auto& names = EnumInfo<T>::Names();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return EnumInfo<T>::Values()[i];
        return T{};
    }
    static std::string ToPascalCase(std::string_view text, bool withSpace = false);
    static std::string WithoutVowels(std::string_view text);
    static std::string Letters(std::string_view text);
    // startIndex clamped to [0, length - 1], then length to [0, length - startIndex]; empty for an empty text.
    static std::string SafeSubstring(std::string_view text, int startIndex, int length);
};

class ColorExtensions {
public:
    // Red, green and blue from bits 16-23, 8-15 and 0-7 over 255, alpha over 255 (not masked).
    static Color Set(const Color& color, std::uint32_t hexColor, std::uint32_t alpha = 255);
};

class GuidExtensions {
public:
    static constexpr const char* ASSET_GUID_FORMAT = "N";
    static std::string ToAssetGuid(const Guid& guid) { return guid.ToString(ASSET_GUID_FORMAT); }
    // A text of any other form is logged as an error and gives the empty identifier.
    static Guid ParseAssetGuid(std::string_view text);
    static bool TryParseAssetGuid(std::string_view text, Guid& guid);
};

class ObjectExtensions {
public:
    template <typename T>
    static std::string SafeToString(const T* object)
    {
        return object ? EnumerableExtensions::ItemText(*object) : std::string("null");
    }
};

namespace utf8 {
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
// The number of characters (code points) of the text.
int CodePointCount(std::string_view text);
// The first count characters of the text, never cut inside one; the whole text when it is shorter.
std::string FirstCodePoints(std::string_view text, int count);
}  // namespace utf8

// Outside text (a player's name, a chat line) placed into rich text: every '<' made literal, so that its tags
// are not read as styling.
std::string EscapeRichText(std::string_view outside);

}  // namespace Orvo
