/*
 * Turns a typed title into lower-case, accent-free text with banned words replaced by asterisks.
 * Filter drives the work: it decodes the UTF-8, normalises the characters, reads symbols as
 * letters, lets Mask hide the matches, puts back the symbols still visible and encodes the result.
 * Once symbols are being read, characters are swapped one for one, so a position keeps its meaning
 * through masking and restoring. The entries are filled in by the constructor and only read
 * afterwards.
 */
#include "ui/frontend/creation/BannedWordFilter.h"

#include <map>
#include <optional>

#include "foundation/Log.h"

namespace UI {

namespace {

// Asterisks fall outside these ranges, so a word masked in an earlier pass acts as a separator for
// its neighbours.
bool IsAsciiAlnum(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// The letter a symbol is read as, or none.
std::optional<char32_t> ReadAsLetter(char32_t c)
{
    // The sharp s can still arrive here because RemoveAccents lets it through. Digits without a
    // case, such as 7, stay digits.
    switch (c) {
    case U'$':
    case U'5': return U's';
    case U'0': return U'o';
    case U'1': return U'i';
    case U'3':
    case U'\u20AC': return U'e';
    case U'4':
    case U'@': return U'a';
    case U'\u00A5': return U'y';
    case U'\u00A9': return U'c';
    case U'8':
    case U'\u00DF': return U'b';
    case U'\u042F': return U'r';
    default: return std::nullopt;
    }
}

// Every occurrence of the entry replaced by as many asterisks as it has characters.
std::u32string ReplaceAll(std::u32string text, const std::u32string& entry)
{
    // The mask is as long as the entry, which keeps the positions recorded by Filter valid. The
    // search resumes behind the asterisks just written.
    for (std::size_t at = text.find(entry); at != std::u32string::npos; at = text.find(entry, at + entry.size()))
        text.replace(at, entry.size(), std::u32string(entry.size(), U'*'));
    return text;
}

// Some occurrence has a character that is neither an ASCII letter nor a digit on both sides.
bool StandsAlone(const std::u32string& text, const std::u32string& entry)
{
    // An embedded occurrence does not hide a later one: for "con" in "icon, con, x" the first is
    // rejected and the second accepted.
    for (std::size_t at = text.find(entry); at != std::u32string::npos; at = text.find(entry, at + 1)) {
        const std::size_t end = at + entry.size();
        if (at > 0 && end < text.size() && !IsAsciiAlnum(text[at - 1]) && !IsAsciiAlnum(text[end])) return true;
    }
    return false;
}

}  // namespace

BannedWordFilter::BannedWordFilter() : BannedWordFilter(DefaultEntries()) {}

BannedWordFilter::BannedWordFilter(std::vector<std::string> entries)
{
    // Entries are decoded but not normalised, so they must already be lower case, without accents
    // and free of symbols that ReadAsLetter replaces: an entry with a "4" would never match, as
    // the text holds "a" by then. Empty ones are dropped because ReplaceAll would never advance
    // past them.
    for (const std::string& entry : entries)
        if (!entry.empty()) m_Entries.push_back(Decode(entry));
}

std::u32string BannedWordFilter::Decode(const std::string& utf8)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow; 4 marks a byte that cannot start
        // a sequence.
        const std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        bool ok = extra < 4 && i + extra < utf8.size();
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(utf8[i + k]);
            ok = (n >> 6) == 0x2;
            cp = (cp << 6) | (n & 0x3F);
        }
        // A bad or cut-off sequence yields a replacement character and skips one byte, so decoding
        // can resume at the next lead byte. The bytes C3 A9 give (0x03 << 6) | 0x29, which is
        // U+00E9.
        out.push_back(ok ? cp : U'\uFFFD');
        i += ok ? extra + 1 : 1;
    }
    return out;
}

std::string BannedWordFilter::Encode(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u32string BannedWordFilter::ToLower(std::u32string text)
{
    for (char32_t& c : text) {
        // In the Latin-1 range below, 0xD7 is left out because it is the multiplication sign, not
        // a capital.
        if (c >= U'A' && c <= U'Z') c += 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 32;
        else if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
            // Latin Extended-A pairs: even/odd from 0x100 to 0x137 and 0x14A to 0x177, odd/even in between.
            const bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
            if (evenUpper && c % 2 == 0) ++c;
            else if (!evenUpper && c >= 0x139 && c <= 0x148 && c % 2 == 1) ++c;
            else if (!evenUpper && c >= 0x179 && c <= 0x17E && c % 2 == 1) ++c;
        } else if (c == 0x178) {
            c = 0xFF;
        } else if (c >= 0x410 && c <= 0x42F) {
            c += 32;
        }
    }
    return text;
}

std::u32string BannedWordFilter::RemoveAccents(const std::u32string& text)
{
    // The base letter of each precomposed letter of Latin-1 and Latin Extended-A, from U+00C0.
    static const char* latin1 = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    // Indexed by code point minus 0x100, so even letters that the test below passes through
    // unchanged need their place in the table.
    static const char* extendedA =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUu"
        "UuUuUuWwYyYZzZzZzs";
    std::u32string out;
    for (char32_t c : text) {
        if (c >= 0x300 && c <= 0x36F) continue;
        if (c >= 0xC0 && c <= 0xFF && c != 0xC6 && c != 0xD0 && c != 0xD7 && c != 0xDE && c != 0xDF && c != 0xE6 &&
            c != 0xF0 && c != 0xF7 && c != 0xFE) {
            out.push_back(static_cast<char32_t>(latin1[c - 0xC0]));
        } else if (c >= 0x100 && c <= 0x17F && c != 0x110 && c != 0x111 && c != 0x126 && c != 0x127 && c != 0x131 &&
                   c != 0x138 && c != 0x13F && c != 0x140 && c != 0x141 && c != 0x142 && c != 0x149 && c != 0x14A &&
                   c != 0x14B && c != 0x152 && c != 0x153 && c != 0x166 && c != 0x167 && c != 0x17F) {
            out.push_back(static_cast<char32_t>(extendedA[c - 0x100]));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::u32string BannedWordFilter::Mask(std::u32string text) const
{
    // Each pass masks one entry, and passes repeat until no entry counts. Among entries over three
    // characters, a longer match replaces a shorter one: in "douchebag", "douche" is a candidate
    // first, then the nine-letter entry wins, so no "bag" is left over.
    for (;;) {
        std::optional<std::u32string> candidate;
        std::size_t longest = 0;
        for (const std::u32string& entry : m_Entries) {
            if (text.find(entry) == std::u32string::npos) continue;
            const bool counts = (entry.size() > 3 && entry.size() > longest) || StandsAlone(text, entry);
            if (!counts) continue;
            if (entry.size() > 3 && entry.size() > longest) longest = entry.size();
            // Built from the unchanged text, so a later candidate replaces an earlier one instead
            // of adding to it.
            candidate = ReplaceAll(text, entry);
            Orvo::Log::Warning("Replacing " + Encode(entry) + " in asterisks", Orvo::LogTags::UI);
        }
        if (!candidate) return text;
        text = std::move(*candidate);
    }
}

std::string BannedWordFilter::Filter(const std::string& typed) const
{
    const std::u32string plain = RemoveAccents(ToLower(Decode(typed)));
    std::u32string read = plain;
    // Original symbols by position, for the restoring step below.
    std::map<std::size_t, char32_t> symbols;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (auto letter = ReadAsLetter(read[i])) {
            symbols[i] = read[i];
            read[i] = *letter;
        }
    }
    std::u32string masked = Mask(read);
    // In "my cr4p game" the "4" was read as "a" and lies under the mask, so it stays hidden; in
    // "cafe 4 you" nothing is masked and the "4" returns.
    for (const auto& [index, symbol] : symbols)
        if (masked[index] != U'*') masked[index] = symbol;
    return Encode(masked);
}

}  // namespace UI
