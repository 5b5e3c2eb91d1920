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

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    // The file of a role's face in a style; the symbol face when the role's own is not installed.
    static std::string FacePath(FontRole role, bool bold, bool italic);
    // Whether the role's own face is installed (not replaced by the fallback).
    static bool HasOwnFace(FontRole role);
    // An open font, valid until the next call of Open (the fonts used longest ago are closed); nullptr when no
    // face can be opened.
    static TTF_Font* Open(FontRole role, int size, bool bold, bool italic);
    // How many fonts are open, at most, and fonts opened so far (one opened again after it closed counts again).
    // A frame of the five-seat HUD draws in some 15 to 20 fonts: the bar stays above, or each frame opens its fonts
    // again (reading and setting up the face, about half a millisecond). Each open font holds some 250 kB (its face
    // and the shaper's copies of the face's tables): a whole five-seat game uses 30, and at 24 it opens about 50
    // again over the game.
    static constexpr std::size_t MaxOpen = 24;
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
