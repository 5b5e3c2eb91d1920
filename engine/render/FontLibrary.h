// The program's font faces by role, from Debian's font packages: Inter for the interface, DejaVu Sans for
// symbols the interface face lacks, JetBrains Mono for the console and logs. A role whose face is missing
// falls back to DejaVu. Text of a role is cut into runs each drawn by a face that has its glyphs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace engine {

class TextFont;

class FontLibrary {
public:
    // The file of a role's face in a style; the symbol face when the role's own is not installed.
    static std::string FacePath(FontRole role, bool bold, bool italic);
    // Whether the role's own face is installed (not replaced by the fallback).
    static bool HasOwnFace(FontRole role);
    // A font of a role at a size in pixels, valid until Close; nullptr when no face can be opened. Every size and
    // style stays open: the sizes of a file share its one face and shaper (some 100 kB, most of it the file mapped
    // in place), and each size holds only its scaler and the glyphs it drew.
    static TextFont* Open(FontRole role, int size, bool bold, bool italic);
    // Font files and sizes open, and sizes opened so far.
    static std::size_t FileCount();
    static std::size_t OpenCount();
    static long OpenedCount();
    // Whether the role's face has a glyph for the code point.
    static bool HasGlyph(FontRole role, char32_t codePoint);
    // Cuts text into pieces drawn by the role's face or, where it lacks glyphs, by the symbol face.
    struct Piece {
        std::string text;
        FontRole face;
    };
    static std::vector<Piece> Split(std::string_view utf8, FontRole role);
    static void Close();
};

// Decodes the UTF-8 code point at offset (U+FFFD for a broken sequence).
char32_t DecodeCodePoint(std::string_view s, std::size_t offset);

}  // namespace engine
