// Rich text: the tags <b>, <i>, <u>, <color=...>, <size=N|N%>, <sprite name="id"> (or <sprite=N>) and
// <link=id> with their closing tags, and <noparse>...</noparse> around literal text, parsed into styled runs;
// and the layout of runs into lines within a width, measured by the renderer's fonts (or a fixed-advance stand-in when
// no renderer is present).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Which face draws a text: the interface face, the symbol face (also the fallback for glyphs the others
// lack) or the monospaced face of consoles and logs.
enum class FontRole { UI = 0, Symbols = 1, Mono = 2 };

struct TextRun {
    std::string text;    // for a sprite run, empty
    std::string sprite;  // sprite id of an inline icon
    std::string link;    // link id around the run, empty when none
    Color color;
    float size = 14.f;
    bool bold = false, italic = false, underline = false;
    FontRole font = FontRole::UI;
    bool operator==(const TextRun&) const = default;
};

// Parses rich text; tags it does not know stay as literal text. Unclosed tags last to the end.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool bold = false,
                                   bool italic = false);
// The text without its known tags.
std::string StripRichText(std::string_view text);

// Measures text in pixels at a given size; the renderer installs one backed by its fonts.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(std::string_view utf8, float size, bool bold, bool italic, FontRole font = FontRole::UI) = 0;
    virtual float LineHeight(float size) = 0;
    // Whether the face of a role (with its fallback) can draw the code point.
    virtual bool HasGlyph(char32_t codePoint, FontRole font = FontRole::UI) = 0;
};
// The installed metrics; the stand-in gives every character 0.55 × size (0.6 when bold) and lines of
// 1.2 × size.
FontMetrics& ActiveFontMetrics();
void SetFontMetrics(std::shared_ptr<FontMetrics> metrics);
// Counts installs of metrics, so cached layouts know when their measures are stale.
unsigned ActiveFontMetricsRevision();

struct PlacedRun {
    TextRun run;
    float x = 0.f;  // from the line's left edge
    float width = 0.f;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0.f;
    float height = 0.f;
    float y = 0.f;  // from the top of the block
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.f;  // widest line
    float height = 0.f;
};

struct TextSettings {
    float maxWidth = 0.f;  // wrapping width; 0 or below: no wrapping
    bool wrap = true;
    float lineSpacing = 1.f;
};

TextLayoutResult LayOutText(const std::vector<TextRun>& runs, const TextSettings& settings);
// Keeps the lines that fit in maxHeight (at least one) and, when lines were dropped or the last one is
// wider than maxWidth, shortens the last line to end with an ellipsis within maxWidth.
void Ellipsize(TextLayoutResult& layout, float maxWidth, float maxHeight);

// UTF-8 helpers for editing: the byte offset after/before the code point at offset.
std::size_t NextCodePoint(std::string_view s, std::size_t offset);
std::size_t PreviousCodePoint(std::string_view s, std::size_t offset);
std::size_t CodePointCount(std::string_view s);

}  // namespace engine
