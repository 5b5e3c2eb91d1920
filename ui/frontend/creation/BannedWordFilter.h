// Masks banned words in a game title: the text is lower-cased, its accents dropped and symbols read as the
// letters they stand for ("4" as "a", "$" as "s"...), then each banned entry found is replaced by asterisks.
// Long entries are masked wherever they occur; short ones only where some occurrence stands between two
// characters that are neither ASCII letters nor digits. Symbols outside the masked parts come back as typed.
#pragma once

#include <string>
#include <vector>

namespace UI {

class BannedWordFilter {
public:
    // The game's own list.
    BannedWordFilter();
    explicit BannedWordFilter(std::vector<std::string> entries);

    // The lower-cased, filtered text (UTF-8 in and out).
    std::string Filter(const std::string& text) const;

    // Lower case for ASCII and the accented Latin letters.
    static std::u32string ToLower(std::u32string text);
    // Accented Latin letters lose their accents; combining marks are dropped.
    static std::u32string RemoveAccents(const std::u32string& text);
    static std::u32string Decode(const std::string& utf8);
    static std::string Encode(const std::u32string& text);
    const std::vector<std::u32string>& Entries() const { return m_Entries; }

    static const std::vector<std::string>& DefaultEntries();

private:
    std::u32string Mask(std::u32string text) const;
    std::vector<std::u32string> m_Entries;
};

}  // namespace UI
