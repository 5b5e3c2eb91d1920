/*
 * Edits UTF-8 text by decoding it to code points and encoding the result, so lengths and positions
 * count characters and no cut splits one. RemoveFromEnd compares raw bytes instead. Colour
 * components are clamped and written as hexadecimal text.
 */
#include "foundation/StringExtension.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/StringExtensions.h"

namespace QVD {

namespace {
// Covers ASCII and the Latin-1 capitals; 0xD7 is excluded because it is the multiplication sign.
bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
bool IsWhite(char32_t c)
{
    return c == U' ' || (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0 || c == 0x2028 || c == 0x2029 || c == 0x3000;
}
}  // namespace

std::string StringExtension::RemoveWhitespace(std::string_view text)
{
    std::u32string out;
    for (char32_t c : Orvo::utf8::Decode(text))
        if (!IsWhite(c)) out += c;
    return Orvo::utf8::Encode(out);
}

std::string StringExtension::GetOverflowSafeSubstring(std::string_view text, int aMaxLength,
                                                      std::string_view aOverflowAppendString)
{
    const std::u32string chars = Orvo::utf8::Decode(text);
    const int markerLength = static_cast<int>(Orvo::utf8::Decode(aOverflowAppendString).size());
    if (static_cast<int>(chars.size()) <= aMaxLength) return std::string(text);
    // The marker is never cut, and this test also keeps the length below from going negative. With
    // "abcdef" and "...", a limit of 5 gives "ab..." and a limit of 2 gives "...".
    if (aMaxLength < markerLength) return std::string(aOverflowAppendString);
    return Orvo::utf8::Encode(std::u32string_view(chars).substr(0, std::size_t(aMaxLength - markerLength))) +
           std::string(aOverflowAppendString);
}

std::string StringExtension::RemoveFromEnd(std::string_view text, std::string_view aSuffixToRemove)
{
    // The size test comes first because the unsigned subtraction would wrap for a suffix longer
    // than the text.
    if (text.size() >= aSuffixToRemove.size() && text.substr(text.size() - aSuffixToRemove.size()) == aSuffixToRemove)
        return std::string(text.substr(0, text.size() - aSuffixToRemove.size()));
    return std::string(text);
}

std::string StringExtension::AddSpacesToWord(std::string_view text, bool aDoPreserveAcronyms)
{
    const std::u32string chars = Orvo::utf8::Decode(text);
    if (chars.empty()) return {};
    std::u32string out;
    out += chars[0];
    for (std::size_t i = 1; i < chars.size(); ++i) {
        const char32_t c = chars[i], p = chars[i - 1];
        if (IsUpper(c)) {
            const bool afterWord = p != U' ' && !IsUpper(p);
            // The last capital of a run starts the next word: HTTPServer becomes "HTTP Server"
            // with acronyms preserved and stays whole otherwise. The index test keeps chars[i + 1]
            // in range.
            const bool acronymEnd = aDoPreserveAcronyms && IsUpper(p) && i < chars.size() - 1 && !IsUpper(chars[i + 1]);
            if (afterWord || acronymEnd) out += U' ';
        }
        out += c;
    }
    return Orvo::utf8::Encode(out);
}

// The cast truncates, so 0.5 gives 127.
int ColorExtension::ToByte(float value) { return static_cast<int>(std::clamp(value, 0.f, 1.f) * 255.f); }

std::string ColorExtension::ToRGBHex(const Orvo::Color& color)
{
    return Orvo::Format("#{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

}  // namespace QVD
