/*
 * Decodes and encodes UTF-8, parses numbers leniently, reshapes words, and builds colours and
 * identifiers. Character edits go through Decode, work on code points and return through Encode,
 * while counting and prefixing scan the bytes directly. ToFloat and ToInteger share ReadNumber,
 * which only splits text into sign and digits; each then accumulates and range-checks its own
 * value. Unreadable numbers give 0 without a log message, whereas ParseAssetGuid logs its
 * failures.
 */
#include "foundation/StringExtensions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/Log.h"

namespace Orvo {

namespace utf8 {
// Malformed input does not stop decoding: the offending byte becomes U+FFFD and scanning resumes
// at the very next byte, so valid text after it is kept.
std::u32string Decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes: 110 means 1, 1110 means
        // 2, 11110 means 3. A stray continuation byte or any other pattern gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, which keeps the continuation
        // loop within bounds.
        if (extra < 0 || i + std::size_t(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out += char32_t(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out += char32_t(0xFFFD);
            ++i;
            continue;
        }
        out += cp;
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    // The ranges choose one to four bytes per code point; 0xE9 falls in the second and is written
    // as C3 A9.
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}
// Counts the bytes that are not continuation bytes. This equals the size of Decode's result for
// well-formed text, but can differ for malformed text, where Decode emits a replacement for a
// stray byte.
int CodePointCount(std::string_view text)
{
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::string FirstCodePoints(std::string_view text, int count)
{
    std::size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        // Stops at the lead byte of the character after the last wanted one, so the continuation
        // bytes of the last one are included.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return std::string(text.substr(0, i));
}
}  // namespace utf8

std::string EscapeRichText(std::string_view outside)
{
    // Each '<' alone inside a no-parse span: the span cannot be closed early by the text itself.
    std::string out;
    out.reserve(outside.size());
    for (char c : outside) {
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

namespace {
// Case mapping is ASCII only, so accented letters pass through unchanged and count as neither
// vowels nor letters below.
char32_t Lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
char32_t Upper(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view t)
{
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    return t;
}

// Splits an invariant-culture number into its sign, integer digits and fraction digits.
struct Number {
    bool negative = false;
    std::string integer;
    std::string fraction;
};
std::optional<Number> ReadNumber(std::string_view text)
{
    text = Trim(text);
    Number n;
    bool signSeen = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        n.negative = text.front() == '-';
        signSeen = true;
        text.remove_prefix(1);
    }
    // A sign may also trail, so "5-" reads as -5, but a sign at both ends is rejected.
    if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        if (signSeen) return std::nullopt;
        n.negative = text.back() == '-';
        text.remove_suffix(1);
    }
    std::size_t i = 0;
    // Commas are skipped anywhere after the first digit without checking group sizes: "1,234" and
    // "12,34" both give 1234.
    for (; i < text.size() && text[i] != '.'; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') n.integer += c;
        else if (c == ',' && !n.integer.empty()) continue;
        else return std::nullopt;
    }
    if (i < text.size()) {
        for (++i; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            n.fraction += text[i];
        }
    }
    // One side of the point may be empty, as in ".5" or "5.", but not both.
    if (n.integer.empty() && n.fraction.empty()) return std::nullopt;
    return n;
}
}  // namespace

bool CharacterExtensions::IsVowel(char32_t c)
{
    c = Lower(c);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool CharacterExtensions::IsLetter(char32_t c)
{
    c = Lower(c);
    return c >= 'a' && c <= 'z';
}

bool StringExtensions::ToBoolean(const std::string* text) { return text && ToBoolean(std::string_view(*text)); }

float StringExtensions::ToFloat(std::string_view text)
{
    const auto n = ReadNumber(text);
    if (!n) return 0.f;
    double value = 0.0;
    for (char c : n->integer) value = value * 10.0 + (c - '0');
    double scale = 0.1;
    for (char c : n->fraction) {
        value += (c - '0') * scale;
        scale *= 0.1;
    }
    const float f = static_cast<float>(n->negative ? -value : value);
    // A magnitude too large for float becomes infinite and is returned as 0.
    return std::isfinite(f) ? f : 0.f;
}

int StringExtensions::ToInteger(std::string_view text)
{
    if (Trim(text).empty()) return 0;
    const auto n = ReadNumber(text);
    if (!n || n->integer.empty()) return 0;
    // A fraction of zeros is accepted and any other is refused rather than rounded: "3.00" gives
    // 3, "3.5" gives 0.
    for (char c : n->fraction)
        if (c != '0') return 0;
    std::int64_t value = 0;
    for (char c : n->integer) {
        value = value * 10 + (c - '0');
        // The limit is one above the largest int because the sign is applied later and -2147483648
        // is valid. Stopping here also keeps long digit strings from overflowing the 64-bit value.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return 0;
    }
    if (n->negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) return 0;
    return static_cast<int>(value);
}

std::string StringExtensions::ToPascalCase(std::string_view text, bool withSpace)
{
    std::u32string chars = utf8::Decode(text);
    // Text of one character is only upper-cased, so a lone "_" survives although longer text loses
    // its separators.
    if (chars.size() < 2) {
        for (char32_t& c : chars) c = Upper(c);
        return utf8::Encode(chars);
    }
    std::u32string result, part;
    // Ends the current word. An empty part is ignored, so repeated or leading separators add
    // nothing: "hello__WORLD" gives "HelloWorld", or "Hello World" with spaces.
    auto flush = [&] {
        if (part.empty()) return;
        if (withSpace && !result.empty()) result += U' ';
        result += Upper(part[0]);
        for (std::size_t i = 1; i < part.size(); ++i) result += Lower(part[i]);
        part.clear();
    };
    for (char32_t c : chars) {
        if (c == U' ' || c == U'_') flush();
        else part += c;
    }
    // The last word has no separator after it, so it is flushed here.
    flush();
    return utf8::Encode(result);
}

std::string StringExtensions::WithoutVowels(std::string_view text)
{
    std::u32string out;
    for (char32_t c : utf8::Decode(text))
        if (!CharacterExtensions::IsVowel(c)) out += c;
    return utf8::Encode(out);
}

std::string StringExtensions::Letters(std::string_view text)
{
    std::u32string out;
    for (char32_t c : utf8::Decode(text))
        if (CharacterExtensions::IsLetter(c)) out += c;
    return utf8::Encode(out);
}

std::string StringExtensions::SafeSubstring(std::string_view text, int startIndex, int length)
{
    const std::u32string chars = utf8::Decode(text);
    const int n = static_cast<int>(chars.size());
    if (n == 0) return {};
    // The start is clamped before the length, whose limit depends on it: "hello" with start 10 and
    // length 3 becomes start 4, length 1, and gives "o".
    startIndex = std::clamp(startIndex, 0, n - 1);
    length = std::clamp(length, 0, n - startIndex);
    return utf8::Encode(std::u32string_view(chars).substr(std::size_t(startIndex), std::size_t(length)));
}

// Ignores the colour passed in and reads hexColor as 0xRRGGBB; alpha is a separate 0 to 255 value,
// with 255 giving 1.
Color ColorExtensions::Set(const Color&, std::uint32_t hexColor, std::uint32_t alpha)
{
    return Color{static_cast<float>((hexColor >> 16) & 0xFF) / 255.f,
                 static_cast<float>((hexColor >> 8) & 0xFF) / 255.f, static_cast<float>(hexColor & 0xFF) / 255.f,
                 static_cast<float>(alpha) / 255.f};
}

// On failure the default-constructed Guid is returned after logging.
Guid GuidExtensions::ParseAssetGuid(std::string_view text)
{
    Guid g;
    if (!TryParseAssetGuid(text, g))
        Log::Error("GuidExtensions.ParseAssetGuid: not an asset identifier: " + std::string(text));
    return g;
}

// guid is written only on success, so the caller's value survives a failed parse.
bool GuidExtensions::TryParseAssetGuid(std::string_view text, Guid& guid)
{
    if (auto g = Guid::ParseExact(text, ASSET_GUID_FORMAT)) {
        guid = *g;
        return true;
    }
    return false;
}

}  // namespace Orvo
