/*
 * Turns tagged text into styled runs, breaks the runs into measured lines and shortens the lines
 * to fit a box. ParseRichText yields the runs, LayOutText cuts them into words, spaces and breaks
 * and places these line by line, and Ellipsize edits the finished result. Text is measured with
 * the one active FontMetrics object, so a layout should be shortened under the same metrics that
 * laid it out. SetFontMetrics raises a revision, by which holders of a layout can tell that its
 * widths are out of date.
 */
#include "engine/ui/TextLayout.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

// Serves until SetFontMetrics provides other metrics, and again after it is given null. Every code
// point has the same width, so "abc" at size 20 is 3 * 20 * 0.55 = 33 wide, or 36 in bold, and a
// line is 24 high. Italic and font role change nothing.
class StandInMetrics final : public FontMetrics {
public:
    float Advance(std::string_view s, float size, bool bold, bool, FontRole) override
    {
        return static_cast<float>(CodePointCount(s)) * size * (bold ? 0.6f : 0.55f);
    }
    bool HasGlyph(char32_t, FontRole) override { return true; }
    float LineHeight(float size) override { return size * 1.2f; }
};

std::shared_ptr<FontMetrics>& Metrics()
{
    // Built on the first call, so the metrics can be used while other statics are still being
    // initialised.
    static std::shared_ptr<FontMetrics> m = std::make_shared<StandInMetrics>();
    return m;
}

struct Style {
    Color color;
    float size;
    bool bold, italic, underline;
    std::string link;
};

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Spaces outside the quotes are dropped and those inside kept. A lone quote mark stays, since a
// pair needs two characters.
std::string Unquote(std::string_view s)
{
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// Starts at 1, so a holder whose remembered revision begins at 0 sees the first metrics as new.
unsigned g_MetricsRevision = 1;

}  // namespace

FontMetrics& ActiveFontMetrics() { return *Metrics(); }
void SetFontMetrics(std::shared_ptr<FontMetrics> metrics)
{
    Metrics() = metrics ? std::move(metrics) : std::make_shared<StandInMetrics>();
    ++g_MetricsRevision;
}
unsigned ActiveFontMetricsRevision() { return g_MetricsRevision; }

std::size_t NextCodePoint(std::string_view s, std::size_t i)
{
    if (i >= s.size()) return s.size();
    // Steps over one byte, then over UTF-8 continuation bytes (10xxxxxx). In "é", bytes C3 A9,
    // index 0 gives 2. It advances by at least one byte even on malformed text, which loops over a
    // string rely on.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

std::size_t PreviousCodePoint(std::string_view s, std::size_t i)
{
    if (i == 0) return 0;
    // An index beyond the end counts as the end; the walk back then stops at a byte that is not a
    // continuation byte, or at 0.
    if (i > s.size()) i = s.size();
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

std::size_t CodePointCount(std::string_view s)
{
    std::size_t n = 0;
    // Counts the bytes that are not continuation bytes, so "é" is one code point though it has two
    // bytes.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Text gathers in pending until a tag changes the style; flush must run before that change, so
// that the text gets the style it was written under. "a<b>b</b>" gives a plain run "a" and a bold
// run "b". Bold, italic and underline are depth counters, while colour, size and link are stacks
// whose top applies. A closing tag with nothing open has no effect, and tags need not be closed in
// the order they were opened.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool bold, bool italic)
{
    std::vector<TextRun> runs;
    // Holds just the base style, which current() starts from; nested values live in the containers
    // below.
    std::vector<Style> stack{{baseColor, baseSize, bold, italic, false, {}}};
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<std::string> links;
    int boldDepth = 0, italicDepth = 0, underlineDepth = 0;
    std::string pending;

    auto current = [&] {
        Style s = stack.front();
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        // A base style that is already bold stays bold after "</b>", as the tags can only add to
        // it.
        s.bold = s.bold || boldDepth > 0;
        s.italic = s.italic || italicDepth > 0;
        s.underline = underlineDepth > 0;
        if (!links.empty()) s.link = links.back();
        return s;
    };
    auto flush = [&] {
        if (pending.empty()) return;
        Style s = current();
        // Text whose style equals the last run's is joined to it, so a tag pair around nothing
        // does not split a word. A sprite run never takes text.
        if (!runs.empty() && runs.back().sprite.empty()) {
            TextRun& last = runs.back();
            if (last.color == s.color && last.size == s.size && last.bold == s.bold && last.italic == s.italic &&
                last.underline == s.underline && last.link == s.link) {
                last.text += pending;
                pending.clear();
                return;
            }
        }
        runs.push_back({pending, {}, s.link, s.color, s.size, s.bold, s.italic, s.underline});
        pending.clear();
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        std::size_t close = text.find('>', i);
        // With no '>' left there can be no more tags, so the rest is plain text.
        if (close == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag == "noparse") {
            // Everything up to the closing tag is text, tags included.
            std::size_t end = text.find("</noparse>", close + 1);
            // The style does not change, so no flush is needed. Without a closing tag the rest of
            // the text is taken; otherwise i skips the ten characters of "</noparse>".
            pending += text.substr(close + 1, (end == std::string_view::npos ? text.size() : end) - close - 1);
            i = end == std::string_view::npos ? text.size() : end + 10;
            continue;
        }
        bool known = true;
        // The extra 1 skips the '=', so this is called only after starts_with has matched the name
        // with its '='.
        auto valueOf = [&](std::string_view name) -> std::string_view { return Trim(tag.substr(name.size() + 1)); };
        if (tag == "b") {
            flush();
            ++boldDepth;
        } else if (tag == "/b") {
            flush();
            if (boldDepth > 0) --boldDepth;
        } else if (tag == "i") {
            flush();
            ++italicDepth;
        } else if (tag == "/i") {
            flush();
            if (italicDepth > 0) --italicDepth;
        } else if (tag == "u") {
            flush();
            ++underlineDepth;
        } else if (tag == "/u") {
            flush();
            if (underlineDepth > 0) --underlineDepth;
        } else if (tag.starts_with("color=")) {
            // Parsed before anything changes: a colour that fails leaves the stack alone and the
            // tag is shown as text.
            auto c = Color::Parse(Unquote(valueOf("color")));
            if (c) {
                flush();
                colors.push_back(*c);
            } else known = false;
        } else if (tag == "/color") {
            flush();
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("size=")) {
            std::string v = Unquote(valueOf("size"));
            char* end = nullptr;
            float n = std::strtof(v.c_str(), &end);
            // No number at the front makes the tag plain text. After a number only '%' has a
            // meaning; other trailing characters are ignored.
            if (end == v.c_str()) known = false;
            else {
                flush();
                // Percentages refer to the size in force, so they multiply when nested: from a
                // base of 20, 150% gives 30 and 50% inside it gives 15.
                float base = sizes.empty() ? stack.front().size : sizes.back();
                sizes.push_back(*end == '%' ? base * n / 100.f : n);
            }
        } else if (tag == "/size") {
            flush();
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("link=")) {
            flush();
            links.push_back(Unquote(valueOf("link")));
        } else if (tag == "/link") {
            flush();
            if (!links.empty()) links.pop_back();
        } else if (tag.starts_with("sprite")) {
            // Accepts both "sprite name=ID" and "sprite=ID". A missing id makes the tag plain
            // text.
            std::string_view rest = Trim(tag.substr(6));
            std::string id;
            if (rest.starts_with("name=")) id = Unquote(rest.substr(5));
            else if (rest.starts_with("=")) id = Unquote(rest.substr(1));
            if (id.empty()) known = false;
            else {
                flush();
                // The sprite takes the current style because its width is worked out from the
                // size, and a surrounding link covers it too.
                Style s = current();
                runs.push_back({{}, id, s.link, s.color, s.size, s.bold, s.italic, s.underline});
            }
        } else known = false;
        if (!known) {
            // The tag goes back into the text with its brackets, as part of the run around it.
            pending += text.substr(i, close - i + 1);
        }
        i = close + 1;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text)
{
    std::string out;
    // The colour and size passed here do not affect the result. Sprite runs have empty text and so
    // add nothing, while unknown tags remain.
    for (const TextRun& r : ParseRichText(text, Color::White(), 14.f)) out += r.text;
    return out;
}

namespace {

// Measures s, not r.text, in the style of r, so that callers can try a prefix or a joined text
// before storing it. A sprite ignores s and is 1.1 times its size wide: 22 at size 20.
float RunAdvance(FontMetrics& m, const TextRun& r, std::string_view s)
{
    if (!r.sprite.empty()) return r.size * 1.1f;
    return m.Advance(s, r.size, r.bold, r.italic, r.font);
}

struct Piece {  // a word, a space or a line break, in one style
    TextRun run;
    enum { Word, Space, Break } kind;
};

}  // namespace

// First cuts the runs into pieces, then fills lines with them. A line always goes through endLine,
// which trims it, gives it a height and adds it to the result, while place adds a run to the open
// line. Wrapping needs both settings.wrap and a positive maxWidth; otherwise only '\n' ends a
// line.
TextLayoutResult LayOutText(const std::vector<TextRun>& runs, const TextSettings& settings)
{
    FontMetrics& m = ActiveFontMetrics();
    std::vector<Piece> pieces;
    for (const TextRun& r : runs) {
        if (!r.sprite.empty()) {
            pieces.push_back({r, Piece::Word});
            continue;
        }
        std::size_t i = 0;
        while (i < r.text.size()) {
            char c = r.text[i];
            TextRun part = r;
            if (c == '\n') {
                part.text.clear();
                pieces.push_back({part, Piece::Break});
                ++i;
            } else if (c == ' ') {
                std::size_t j = i;
                while (j < r.text.size() && r.text[j] == ' ') ++j;
                // Consecutive spaces form one piece and keep their number, so they are not
                // collapsed within a line.
                part.text = r.text.substr(i, j - i);
                pieces.push_back({part, Piece::Space});
                i = j;
            } else {
                std::size_t j = i;
                while (j < r.text.size() && r.text[j] != ' ' && r.text[j] != '\n') ++j;
                part.text = r.text.substr(i, j - i);
                // A word glued to the previous word piece (style change inside a word) wraps with it.
                pieces.push_back({part, Piece::Word});
                i = j;
            }
        }
    }

    TextLayoutResult result;
    bool wrap = settings.wrap && settings.maxWidth > 0.f;
    TextLine line;
    // Gives empty lines a height, and is the least height of the others: a line of smaller text is
    // still as tall as the first run's size asks.
    float baseSize = runs.empty() ? 14.f : runs.front().size;
    auto endLine = [&] {
        // Trailing spaces must not count towards the width. Runs made only of spaces go first,
        // then the spaces at the end of the last text run, which is measured again.
        while (!line.runs.empty() && line.runs.back().run.sprite.empty() && !line.runs.back().run.text.empty() &&
               line.runs.back().run.text.find_first_not_of(' ') == std::string::npos) {
            line.width -= line.runs.back().width;
            line.runs.pop_back();
        }
        if (!line.runs.empty() && line.runs.back().run.sprite.empty()) {
            PlacedRun& last = line.runs.back();
            std::size_t keep = last.run.text.find_last_not_of(' ');
            if (keep != std::string::npos && keep + 1 < last.run.text.size()) {
                last.run.text.resize(keep + 1);
                last.width = RunAdvance(m, last.run, last.run.text);
                line.width = last.x + last.width;
            }
        }
        float h = m.LineHeight(baseSize);
        for (const PlacedRun& p : line.runs) h = std::max(h, m.LineHeight(p.run.size));
        line.height = h * settings.lineSpacing;
        // The y of a line is its top, the sum of the heights before it, so it must be read before
        // the height is added.
        line.y = result.height;
        result.height += line.height;
        result.width = std::max(result.width, line.width);
        result.lines.push_back(std::move(line));
        // Moving from the line leaves its width as it was, so a fresh one is needed for the next
        // line to start at 0.
        line = TextLine{};
    };
    auto place = [&](const TextRun& r, float w) {
        if (!line.runs.empty()) {
            PlacedRun& last = line.runs.back();
            TextRun& lr = last.run;
            if (r.sprite.empty() && lr.sprite.empty() && lr.color == r.color && lr.size == r.size &&
                lr.bold == r.bold && lr.italic == r.italic && lr.underline == r.underline && lr.link == r.link &&
                lr.font == r.font) {
                lr.text += r.text;
                // Joined text is measured as a whole, because kerning can make it differ from the
                // sum of its parts; w is not used in this case. A run in another style starts at
                // the line's present width instead.
                last.width = RunAdvance(m, lr, lr.text);
                line.width = last.x + last.width;
                return;
            }
        }
        line.runs.push_back({r, line.width, w});
        line.width += w;
    };

    std::size_t k = 0;
    while (k < pieces.size()) {
        Piece& p = pieces[k];
        if (p.kind == Piece::Break) {
            endLine();
            ++k;
            continue;
        }
        if (p.kind == Piece::Space) {
            // Spaces at the start of a line are dropped, whether it follows a wrap, a '\n' or
            // nothing.
            if (!line.runs.empty()) place(p.run, RunAdvance(m, p.run, p.run.text));
            ++k;
            continue;
        }
        // A word: gather pieces glued to it (no space between).
        std::size_t e = k + 1;
        // Pieces touch without a space where the style changes inside a word, as in "ab<b>cd</b>",
        // and wrap as one. A sprite on either side ends the group, so a line may break before or
        // after it.
        while (e < pieces.size() && pieces[e].kind == Piece::Word && pieces[e].run.sprite.empty() &&
               pieces[e - 1].run.sprite.empty())
            ++e;
        float w = 0.f;
        for (std::size_t q = k; q < e; ++q) w += RunAdvance(m, pieces[q].run, pieces[q].run.text);
        // A word that joins the line's last run is measured with it (kerning and rounding of the joined text
        // make it wider than the sum of its parts), so that no wrapped line runs past the width.
        float projected = line.width + w;
        if (!line.runs.empty()) {
            const PlacedRun& last = line.runs.back();
            const TextRun& lr = last.run;
            // Only the first piece of the group can join the last run, so its own width is
            // exchanged for that of the joined text and the other pieces keep theirs.
            const TextRun& r = pieces[k].run;
            if (r.sprite.empty() && lr.sprite.empty() && lr.color == r.color && lr.size == r.size &&
                lr.bold == r.bold && lr.italic == r.italic && lr.underline == r.underline && lr.link == r.link &&
                lr.font == r.font)
                projected =
                    std::max(projected, last.x + RunAdvance(m, lr, lr.text + r.text) + (w - RunAdvance(m, r, r.text)));
        }
        if (wrap && !line.runs.empty() && projected > settings.maxWidth) endLine();
        // Tested after the wrap above, so a word that is too long starts on a line of its own
        // before it is split.
        if (wrap && line.runs.empty() && w > settings.maxWidth) {
            // A word wider than the line breaks between characters.
            for (std::size_t q = k; q < e; ++q) {
                TextRun& r = pieces[q].run;
                std::size_t start = 0;
                while (start < r.text.size()) {
                    std::size_t end = start;
                    float cw = 0.f;
                    while (end < r.text.size()) {
                        std::size_t next = NextCodePoint(r.text, end);
                        float nw = RunAdvance(m, r, std::string_view(r.text).substr(start, next - start));
                        // Each try measures the whole prefix from start. The second half of the
                        // test lets an empty line take one character even if it is too wide;
                        // without it the loop would never advance. At 11 a character and a
                        // maxWidth of 35, "abcdef" becomes "abc" and "def".
                        if (line.width + nw > settings.maxWidth && (end > start || !line.runs.empty())) break;
                        end = next;
                        cw = nw;
                    }
                    // Nothing fits beside what an earlier piece of the word left on the line, so
                    // the same character is tried again on an empty one.
                    if (end == start) {
                        endLine();
                        continue;
                    }
                    TextRun part = r;
                    part.text = r.text.substr(start, end - start);
                    place(part, cw);
                    start = end;
                    // The line is closed only if this piece has more text, so the next piece or
                    // word can go on after its last part.
                    if (start < r.text.size()) endLine();
                }
            }
        } else {
            for (std::size_t q = k; q < e; ++q) place(pieces[q].run, RunAdvance(m, pieces[q].run, pieces[q].run.text));
        }
        k = e;
    }
    // Closes the last line even if it is empty: no runs at all give one empty line, and a final
    // '\n' gives an empty line after it.
    endLine();
    return result;
}

void Ellipsize(TextLayoutResult& layout, float maxWidth, float maxHeight)
{
    FontMetrics& m = ActiveFontMetrics();
    std::size_t keep = 0;
    while (keep < layout.lines.size() &&
           (keep == 0 || layout.lines[keep].y + layout.lines[keep].height <= maxHeight + 0.01f))
        ++keep;
    bool cut = keep < layout.lines.size();
    if (keep == 0) return;
    layout.lines.resize(keep);
    TextLine& line = layout.lines.back();
    // Nothing was dropped and the last line fits, so the layout stays as it is, without an
    // ellipsis.
    if (!cut && line.width <= maxWidth + 0.01f) return;
    static const std::string kEllipsis = "\u2026";
    // Drop characters from the end until the line and the ellipsis fit.
    while (!line.runs.empty()) {
        PlacedRun& last = line.runs.back();
        // Measured in the style of the last run, since the ellipsis will be added to it; the width
        // can change when a run is removed. With "abcdef" at 11 a character and a maxWidth of 50,
        // text is cut until "abc" and the dots take 44.
        float dots = RunAdvance(m, last.run, kEllipsis);
        if (last.x + last.width + dots <= maxWidth + 0.01f) break;
        if (!last.run.sprite.empty() || last.run.text.empty()) {
            line.runs.pop_back();
            continue;
        }
        // Cuts a whole code point, so no partial UTF-8 sequence is left.
        last.run.text.resize(PreviousCodePoint(last.run.text, last.run.text.size()));
        while (!last.run.text.empty() && last.run.text.back() == ' ') last.run.text.pop_back();
        last.width = RunAdvance(m, last.run, last.run.text);
        if (last.run.text.empty()) line.runs.pop_back();
    }
    // A sprite run cannot carry the ellipsis, and a line stripped bare has no run for it, so a
    // text run is added at the line's right edge, or at 0. It borrows the style of the layout's
    // first run if there still is one.
    if (line.runs.empty() || !line.runs.back().run.sprite.empty()) {
        TextRun dots = layout.lines.front().runs.empty() ? TextRun{} : layout.lines.front().runs.front().run;
        dots.sprite.clear();
        dots.text.clear();
        line.runs.push_back({dots, line.runs.empty() ? 0.f : line.runs.back().x + line.runs.back().width, 0.f});
    }
    PlacedRun& last = line.runs.back();
    last.run.text += kEllipsis;
    last.width = RunAdvance(m, last.run, last.run.text);
    line.width = last.x + last.width;
    // The dropped or shortened lines may have been the widest, so the width is taken afresh from
    // the lines that remain, and the height ends at the last one.
    layout.height = line.y + line.height;
    layout.width = 0.f;
    for (const TextLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
}

}  // namespace engine
