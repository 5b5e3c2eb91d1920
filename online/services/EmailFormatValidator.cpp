/*
 * Decides whether a text has the form of an e-mail address. The candidate is first decoded from
 * UTF-8 into code points, so every later index and length counts characters, not bytes. Each "@"
 * after the first character is then tried as the separator until one fits: the local part is
 * checked in place, the rest by the domain check. The only state that outlives a call is a locale,
 * built once to classify characters beyond ASCII.
 */
#include "online/services/EmailFormatValidator.h"

#include <cwctype>
#include <locale>
#include <vector>

#include "foundation/Log.h"

namespace CorvaneNet::Utils {

namespace {

std::vector<char32_t> Decode(const std::string& s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9, len is 2, the mask is
        // 0x1F and cp starts at 3; the next byte makes it (3 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : (c & (0xFF >> (len + 1)));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only the lead byte is consumed, so the bytes behind it are read
        // again as possible leads.
        i += ok ? len : 1;
    }
    return out;
}

bool InRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    for (auto [lo, hi] : ranges)
        if (c >= lo && c <= hi) return true;
    return false;
}

bool IsWord(char32_t c)
{
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == '_';
    // Connector punctuation and the main blocks of non-spacing marks.
    if (InRanges(c, {{0x203F, 0x2040},
                     {0x2054, 0x2054},
                     {0xFE33, 0xFE34},
                     {0xFE4D, 0xFE4F},
                     {0xFF3F, 0xFF3F},
                     {0x0300, 0x036F},
                     {0x0483, 0x0487},
                     {0x0591, 0x05BD},
                     {0x0610, 0x061A},
                     {0x064B, 0x065F},
                     {0x0900, 0x0903},
                     {0x093A, 0x094F},
                     {0x1AB0, 0x1AFF},
                     {0x1DC0, 0x1DFF},
                     {0x20D0, 0x20F0},
                     {0xFE00, 0xFE0F},
                     {0xFE20, 0xFE2F}}))
        return true;
    static const std::locale utf8 = [] {
        try {
            // The constructor throws where the system has no such locale; the classic one then
            // stands in.
            return std::locale("C.UTF-8");
        } catch (...) {
            return std::locale::classic();
        }
    }();
    return std::use_facet<std::ctype<wchar_t>>(utf8).is(std::ctype_base::alnum, static_cast<wchar_t>(c));
}

bool AllWord(const std::vector<char32_t>& s, std::size_t from, std::size_t to)
{
    // The range is half-open and an empty one passes, so the caller has to check the length
    // itself.
    for (std::size_t i = from; i < to; ++i)
        if (!IsWord(s[i])) return false;
    return true;
}

// The domain after "@": a label of word characters and hyphens, then "." and one or two parts of word characters,
// the last with at least two.
bool DomainMatches(const std::vector<char32_t>& s, std::size_t from)
{
    std::size_t dot = from;
    while (dot < s.size() && s[dot] != '.') {
        if (!(IsWord(s[dot]) || s[dot] == '-')) return false;
        ++dot;
    }
    if (dot == from || dot >= s.size()) return false;
    std::vector<std::size_t> dots{dot};
    for (std::size_t i = dot + 1; i < s.size(); ++i)
        if (s[i] == '.') dots.push_back(i);
    if (dots.size() > 2) return false;
    for (std::size_t k = 0; k < dots.size(); ++k) {
        std::size_t start = dots[k] + 1, end = k + 1 < dots.size() ? dots[k + 1] : s.size();
        // In "mail.example.com" the dots are at 4 and 12: "example" needs one character, "com"
        // two. An empty part, as in "b..com", fails here.
        std::size_t minimum = k + 1 == dots.size() ? 2 : 1;
        if (end - start < minimum || !AllWord(s, start, end)) return false;
    }
    return true;
}

}  // namespace

bool EmailFormatValidator::IsValidEmail(const std::optional<std::string>& candidate, double timeoutSeconds)
{
    (void)timeoutSeconds;
    if (!candidate) {
        Orvo::Log::LogException(
            {"EmailFormatValidator", "ArgumentNullException", "Value cannot be null. (Parameter 'input')", "", "", ""},
            nullptr);
        return false;
    }
    std::vector<char32_t> s = Decode(*candidate);
    // The local part's last character may be any but "." (so "@" too); the others are word characters, "-" or ".".
    for (std::size_t at = 1; at < s.size(); ++at) {
        if (s[at] != '@') continue;
        if (s[0] == '.' || s[at - 1] == '.') continue;
        bool localOk = true;
        // The bound i + 1 < at leaves out the character before "@". With "a@@b.com" the first "@"
        // fails on its domain, and the second succeeds with "a@" as the local part.
        for (std::size_t i = 0; i + 1 < at; ++i)
            if (!(IsWord(s[i]) || s[i] == '-' || s[i] == '.')) localOk = false;
        if (localOk && DomainMatches(s, at + 1)) return true;
    }
    return false;
}

}  // namespace CorvaneNet::Utils
