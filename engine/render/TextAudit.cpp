#include "engine/render/TextAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

std::function<bool(const std::string&)>& KeyTest()
{
    static std::function<bool(const std::string&)> s_Test;
    return s_Test;
}

// The pixels of one drawing of the whole screen.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int y) const
    {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1.f};
    }
    int Difference(int x, int y, const Pixels& other) const
    {
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        int d = 0;
        for (int k = 0; k < 3; ++k) d += std::abs(int(rgba[at + k]) - int(other.rgba[at + k]));
        return d;
    }
};

bool Draw(Renderer& renderer, const DrawList& list, Pixels& out)
{
    static const char* const kTarget = "__text-audit";
    out.width = Screen::Width();
    out.height = Screen::Height();
    if (!renderer.HasSprite(kTarget) || renderer.SpriteSize(kTarget).x != out.width ||
        renderer.SpriteSize(kTarget).y != out.height)
        if (!renderer.CreateRenderTarget(kTarget, out.width, out.height)) return false;
    if (!renderer.RenderInto(kTarget, list, Display::BackgroundColor())) return false;
    return renderer.ReadTargetPixels(kTarget, {0.f, 0.f, float(out.width), float(out.height)}, out.rgba);
}

std::string PathOf(const GameObject* object)
{
    std::string path;
    for (const GameObject* o = object; o; o = o->GetParent()) path = o->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string Shown(const std::string& text)
{
    std::string plain = StripRichText(text);
    for (char& c : plain)
        if (c == '\n' || c == '\t') c = ' ';
    if (plain.size() > 48) {
        std::size_t cut = 45;
        while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;
        plain = plain.substr(0, cut) + "...";
    }
    return plain;
}

std::string Trimmed(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A measure put into words: format takes one or two numbers.
std::string Format(const char* format, double a, double b)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// One text run as drawn, with where it came from.
struct Run {
    const DrawCommand* command = nullptr;
    Rect clip;
    bool clipped = false;
    // In a scrolled list: its viewport cuts what is scrolled half out of view, as a player expects.
    bool scrolled = false;
};

// What a text's runs measure: the smallest size, the worst contrast, the worst cut.
struct Measure {
    int smallest = 1 << 20;
    float worstContrast = 100.f, contrastLimit = 0.f;
    bool seen = false;
    float cut = 0.f;
    Rect box;
    bool hasBox = false;
};

class Auditor {
public:
    Auditor(const DrawList& frame, const Pixels& full, const Pixels& behind)
        : m_Frame(frame), m_Full(full), m_Behind(behind), m_Scale(static_cast<float>(Screen::Height()) / 720.f)
    {
        // Veils: see-through fills over most of the screen that a modal page lays over what it leaves behind.
        const float screen = float(full.width) * float(full.height);
        const auto& commands = frame.Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            const bool fill =
                (c.kind == DrawCommand::Kind::Rect || c.kind == DrawCommand::Kind::RoundedRect) && !c.outline;
            if (fill && c.color.a >= 0.15f && c.color.a <= 0.95f && c.rect.width * c.rect.height >= 0.4f * screen)
                m_Veils.emplace_back(i, c.rect);
        }
        // Covers: opaque fills, as far as the masks they are drawn in let them reach. A text under one is hidden,
        // whatever text is drawn over the cover at the same place (the frame without texts loses both).
        std::vector<Rect> clips;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            if (c.kind == DrawCommand::Kind::PushClip)
                clips.push_back(clips.empty() ? c.rect : clips.back().Intersect(c.rect));
            else if (c.kind == DrawCommand::Kind::PopClip && !clips.empty()) clips.pop_back();
            const bool box = c.kind == DrawCommand::Kind::Rect || c.kind == DrawCommand::Kind::RoundedRect;
            if (!box || c.color.a < 0.99f || c.rotation != 0.f) continue;
            auto keep = [&](Rect covered) {
                if (!clips.empty()) covered = covered.Intersect(clips.back());
                if (covered.width >= 1.f && covered.height >= 1.f) m_Covers.emplace_back(i, covered);
            };
            // An outline covers its four sides' straight parts (a frame round a card laid over a text).
            if (c.outline) {
                const float t = c.thickness, bend = c.kind == DrawCommand::Kind::RoundedRect ? c.radius : 0.f;
                const Rect& r = c.rect;
                keep({r.x + bend, r.y, r.width - 2.f * bend, t});
                keep({r.x + bend, r.yMax() - t, r.width - 2.f * bend, t});
                keep({r.x, r.y + bend, t, r.height - 2.f * bend});
                keep({r.xMax() - t, r.y + bend, t, r.height - 2.f * bend});
                continue;
            }
            // A rounded fill covers its rectangle less the corners' reach.
            const float inset = c.kind == DrawCommand::Kind::RoundedRect ? c.radius * 0.3f : 0.f;
            keep({c.rect.x + inset, c.rect.y + inset, c.rect.width - 2.f * inset, c.rect.height - 2.f * inset});
        }
    }

    // The opaque fills drawn after the run that lie over part of its box: what a player sees of the run is the
    // rest, and neither its letters nor its backdrop are read under them.
    std::vector<Rect> CoversOver(const DrawCommand& c, const Rect& box) const
    {
        std::vector<Rect> over;
        const auto& commands = m_Frame.Commands();
        if (commands.empty() || &c < &commands.front() || &c > &commands.back()) return over;
        const std::size_t index = static_cast<std::size_t>(&c - &commands.front());
        for (const auto& [at, rect] : m_Covers)
            if (at > index && rect.Overlaps(box)) over.push_back(rect);
        return over;
    }

    // Whether a later veil lies over the run: the page it belongs to waits behind a modal one.
    bool Veiled(const DrawCommand& c, const Rect& box) const
    {
        const auto& commands = m_Frame.Commands();
        if (commands.empty() || &c < &commands.front() || &c > &commands.back()) return false;
        const std::size_t index = static_cast<std::size_t>(&c - &commands.front());
        for (const auto& [at, rect] : m_Veils)
            if (at > index && rect.x <= box.x + 0.5f && rect.y <= box.y + 0.5f && rect.xMax() >= box.xMax() - 0.5f &&
                rect.yMax() >= box.yMax() - 0.5f)
                return true;
        return false;
    }

    // Measures one run into the text's measure.
    void Add(const Run& run, Measure& m)
    {
        const DrawCommand& c = *run.command;
        if (c.rotation != 0.f || Trimmed(c.text).empty()) return;
        FontMetrics& metrics = ActiveFontMetrics();
        const float width = metrics.Advance(c.text, static_cast<float>(c.fontSize), c.bold, c.italic, c.font);
        const Rect box{c.rect.x, c.rect.y, width, metrics.LineHeight(static_cast<float>(c.fontSize))};
        if (Veiled(c, box)) return;
        const std::vector<Rect> covers = CoversOver(c, box);
        auto hidden = [&covers](int x, int y) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            for (const Rect& r : covers)
                if (px >= r.x - 0.5f && px <= r.xMax() + 0.5f && py >= r.y - 0.5f && py <= r.yMax() + 0.5f) return true;
            return false;
        };
        const Rect screen{0.f, 0.f, float(m_Full.width), float(m_Full.height)};
        Rect visible = box.Intersect(screen);
        if (run.clipped) visible = visible.Intersect(run.clip);
        if (visible.width < 1.f || visible.height < 1.f) return;
        const int x0 = std::max(0, int(std::floor(visible.x))), y0 = std::max(0, int(std::floor(visible.y)));
        const int x1 = std::min(m_Full.width, int(std::ceil(visible.xMax())));
        const int y1 = std::min(m_Full.height, int(std::ceil(visible.yMax())));
        // The letters: the pixels the text changed, their colour that of the most changed (the cores of the strokes,
        // where the edges' smoothing leaves the ink whole).
        int strongest = 0, seen = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!hidden(x, y)) {
                    strongest = std::max(strongest, m_Full.Difference(x, y, m_Behind));
                    ++seen;
                }
        // Wholly under later opaque fills: covered, not faint.
        if (seen == 0) return;
        float r = 0.f, g = 0.f, b = 0.f;
        float backR = 0.f, backG = 0.f, backB = 0.f;
        int letters = 0;
        std::vector<float> behind;
        behind.reserve(static_cast<std::size_t>((x1 - x0) * (y1 - y0)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (hidden(x, y)) continue;
                const Color under = m_Behind.At(x, y);
                behind.push_back(TextAudit::Luminance(under));
                backR += under.r;
                backG += under.g;
                backB += under.b;
                if (strongest < 6 || m_Full.Difference(x, y, m_Behind) * 20 < strongest * 19) continue;
                const Color p = m_Full.At(x, y);
                r += p.r;
                g += p.g;
                b += p.b;
                ++letters;
            }
        // None changed: the text is hidden by what is drawn after it, or drawn in the colour of its backdrop. Its
        // own colour over the backdrop tells which: one that would stand out was hidden; one that would not is a
        // text no one can read. A wholly transparent text is not drawn at all.
        if (letters == 0) {
            if (c.color.a < 0.05f) return;
            const float n = static_cast<float>(behind.size());
            const float a = c.color.a;
            r = c.color.r * a + backR / n * (1.f - a);
            g = c.color.g * a + backG / n * (1.f - a);
            b = c.color.b * a + backB / n * (1.f - a);
            letters = 1;
            const bool large = c.fontSize >= TextAudit::LargePixels * m_Scale - 0.01f;
            const float own = TextAudit::ContrastRatio({r, g, b, 1.f}, {backR / n, backG / n, backB / n, 1.f});
            if (own >= (large ? TextAudit::LargeContrast : TextAudit::BodyContrast)) return;
        }
        const float ink = TextAudit::Luminance({r / letters, g / letters, b / letters, 1.f});
        // The contrast against the backdrop where it is closest to the letters' own lightness, leaving out the
        // tenth of the pixels nearest to it (an edge or a glint).
        std::vector<float> ratios;
        ratios.reserve(behind.size());
        for (float l : behind) ratios.push_back((std::max(l, ink) + 0.05f) / (std::min(l, ink) + 0.05f));
        const std::size_t worst = ratios.size() / 10;
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(worst), ratios.end());
        const float ratio = ratios[worst];
        const bool large = c.fontSize >= TextAudit::LargePixels * m_Scale - 0.01f;
        const float limit = large ? TextAudit::LargeContrast : TextAudit::BodyContrast;
        if (!m.seen || ratio / limit < m.worstContrast / m.contrastLimit) {
            m.worstContrast = ratio;
            m.contrastLimit = limit;
        }
        m.seen = true;
        m.smallest = std::min(m.smallest, c.fontSize);
        // Cut: the part of the letters' box a mask or the screen's edge hides. The line box holds room above
        // and below the letters, so only a deeper cut there loses ink.
        Rect kept = box.Intersect(screen);
        if (run.clipped && !run.scrolled) kept = kept.Intersect(run.clip);
        const float across =
            std::max(box.x - kept.x, 0.f) + std::max(kept.x - box.x, 0.f) + std::max(box.xMax() - kept.xMax(), 0.f);
        const float down = std::max(kept.y - box.y, 0.f) + std::max(box.yMax() - kept.yMax(), 0.f);
        const float cut = std::max(across - 0.15f * c.fontSize, 0.f) + std::max(down - 0.3f * c.fontSize, 0.f);
        m.cut = std::max(m.cut, cut);
        m.box = m.hasBox ? m.box.Union(box) : box;
        m.hasBox = true;
    }

    void Report(const std::string& place, const std::string& text, const Measure& m, std::vector<TextFinding>& out)
    {
        if (!m.seen) return;
        const int floor = static_cast<int>(TextAudit::FloorPixels * m_Scale + 0.01f);
        auto add = [&](TextFinding::Kind kind, std::string detail) {
            out.push_back({kind, place, Shown(text), m.box, std::move(detail)});
        };
        if (m.smallest < floor)
            add(TextFinding::Kind::TooSmall, Format("%.0f px, the floor is %.0f px", m.smallest, floor));
        if (m.worstContrast < m.contrastLimit)
            add(TextFinding::Kind::LowContrast,
                Format("contrast %.2f:1 against what is behind it, at least %.1f:1", m.worstContrast, m.contrastLimit));
        if (m.cut > 0.5f)
            add(TextFinding::Kind::Clipped, Format("%.0f px of it cut off by a mask or the screen's edge", m.cut, 0));
        const std::string plain = Trimmed(StripRichText(text));
        if ((KeyTest() && KeyTest()(plain)) || TextAudit::LooksLikeTextKey(plain))
            add(TextFinding::Kind::TextKey, "a text key shown in place of its text");
    }

private:
    const DrawList& m_Frame;
    const Pixels& m_Full;
    const Pixels& m_Behind;
    float m_Scale;
    std::vector<std::pair<std::size_t, Rect>> m_Veils;
    std::vector<std::pair<std::size_t, Rect>> m_Covers;
};

// Lines a truncating label leaves out for want of height.
int LinesLeftOut(const Text& text, const Rect& screen, float scale)
{
    if (text.verticalOverflow != Text::VerticalWrapMode::Truncate || text.ellipsis) return 0;
    const TextLayoutResult& layout = text.GetLayout();
    const Vector2 block = text.BlockOffset(layout, {0.f, 0.f, screen.width / scale, screen.height / scale});
    int left = 0;
    for (const TextLine& line : layout.lines)
        if (screen.y + (block.y + line.y + line.height) * scale > screen.yMax() + 0.5f) ++left;
    return left;
}

using RunKey = std::tuple<std::string, int, int, int>;
RunKey KeyOf(const DrawCommand& c)
{
    return {c.text, c.fontSize, int(std::lround(c.rect.x)), int(std::lround(c.rect.y))};
}

}  // namespace

std::string TextFinding::Describe() const
{
    char at[64];
    std::snprintf(at, sizeof at, " at %.0f,%.0f: ", box.x, box.y);
    return place + " \"" + text + "\"" + at + detail;
}

void TextAudit::SetTextKeyTest(std::function<bool(const std::string&)> test) { KeyTest() = std::move(test); }

bool TextAudit::LooksLikeTextKey(const std::string& text)
{
    // Words of letters, digits and underscores joined by slashes, the first word capitalised: "EndGame/Callout".
    if (text.empty() || !(text[0] >= 'A' && text[0] <= 'Z')) return false;
    int slashes = 0, word = 0, lower = 0;
    for (char c : text) {
        if (c == '/') {
            if (word < 2) return false;
            ++slashes;
            word = 0;
            continue;
        }
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
        if (c >= 'a' && c <= 'z') ++lower;
        ++word;
    }
    return slashes > 0 && word >= 2 && lower > 0;
}

float TextAudit::Luminance(Color c)
{
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float TextAudit::ContrastRatio(Color a, Color b)
{
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<TextFinding> TextAudit::Run()
{
    std::vector<TextFinding> findings;
    Renderer* renderer = Display::GetRenderer();
    if (!renderer) return findings;
    const DrawList& frame = Display::LastDrawList();
    DrawList withoutText;
    for (const DrawCommand& c : frame.Commands())
        if (c.kind != DrawCommand::Kind::Text) withoutText.Add(c);
    Pixels full, behind;
    if (!Draw(*renderer, frame, full) || !Draw(*renderer, withoutText, behind)) return findings;
    Auditor auditor(frame, full, behind);
    // The frame's text runs, to tell the labels' runs from those drawn without a label (the board's, overlays').
    std::multimap<RunKey, const DrawCommand*> unclaimed;
    for (const DrawCommand& c : frame.Commands())
        if (c.kind == DrawCommand::Kind::Text) unclaimed.emplace(KeyOf(c), &c);
    std::vector<UiDrawItem> items;
    UiSystem::CollectGraphics(items);
    for (const UiDrawItem& item : items) {
        auto* text = dynamic_cast<Text*>(item.graphic);
        if (!text || !item.visible || item.alpha <= 0.f || Trimmed(StripRichText(text->GetText())).empty()) continue;
        if (item.clipped && !item.clip.Overlaps(item.screenRect)) continue;
        bool scrolled = false;
        for (const GameObject* o = text->GetGameObject(); o && !scrolled; o = o->GetParent())
            scrolled = o->GetComponent<ScrollRect>() != nullptr;
        DrawList mine;
        text->Populate(DrawContext{&mine, item.screenRect, item.scale, item.alpha});
        Measure m;
        for (const DrawCommand& c : mine.Commands()) {
            if (c.kind != DrawCommand::Kind::Text) continue;
            auto it = unclaimed.find(KeyOf(c));
            // A run the frame did not draw where the label would (turned with its parent, or not drawn).
            if (it == unclaimed.end()) continue;
            const DrawCommand* drawn = it->second;
            unclaimed.erase(it);
            auditor.Add({drawn, item.clip, item.clipped, scrolled}, m);
        }
        const std::string place = PathOf(text->GetGameObject());
        auditor.Report(place, text->GetText(), m, findings);
        if (m.seen)
            if (const int left = LinesLeftOut(*text, item.screenRect, item.scale); left > 0)
                findings.push_back({TextFinding::Kind::Clipped, place, Shown(text->GetText()), m.box,
                                    std::to_string(left) + " of its lines left out for want of height"});
    }
    // Texts drawn straight into the frame: under the clips the frame gives them.
    std::vector<Rect> clips;
    for (const DrawCommand& c : frame.Commands()) {
        if (c.kind == DrawCommand::Kind::PushClip)
            clips.push_back(clips.empty() ? c.rect : clips.back().Intersect(c.rect));
        else if (c.kind == DrawCommand::Kind::PopClip && !clips.empty()) clips.pop_back();
        if (c.kind != DrawCommand::Kind::Text) continue;
        bool ours = false;
        for (auto [it, end] = unclaimed.equal_range(KeyOf(c)); it != end; ++it)
            if (it->second == &c) {
                ours = true;
                unclaimed.erase(it);
                break;
            }
        if (!ours) continue;
        Measure m;
        auditor.Add({&c, clips.empty() ? Rect{} : clips.back(), !clips.empty(), false}, m);
        auditor.Report("(drawn without a label)", c.text, m, findings);
    }
    return findings;
}

}  // namespace engine
