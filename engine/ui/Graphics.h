// Things that draw: images (sprites, coloured and rounded shapes, nine-slice frames, fills), text with
// rich text, and masks that clip their children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A picture the renderer knows by id: a loaded PNG or one the renderer draws itself.
struct Sprite {
    std::string id;
    Vector2 size{32.f, 32.f};  // pixels
    // Nine-slice borders in pixels: x left, y bottom, width right, height top.
    Rect border;
    static std::shared_ptr<Sprite> Make(std::string id, Vector2 size = {32.f, 32.f}, Rect border = {})
    {
        auto s = std::make_shared<Sprite>();
        s->id = std::move(id);
        s->size = size;
        s->border = border;
        return s;
    }
};

// What the drawing pass gives a graphic: its rectangle in pixels and the scale of canvas units to pixels.
struct DrawContext {
    DrawList* list = nullptr;
    Rect screenRect;
    float scale = 1.f;
    float alpha = 1.f;  // from canvas groups
};

class Graphic : public MonoBehaviour {
public:
    Color color = Color::White();
    // Whether pointer raycasts can hit this graphic.
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    virtual void Populate(const DrawContext& ctx) = 0;
    // A summary of what Populate draws beyond the rectangle, clip and alpha it is given (colours, picture, text,
    // shape, anything else it reads): while every graphic's summary, the hierarchy and the placements stay the
    // same, the frame draws nothing new and is skipped. A graphic that cannot tell answers a new value at every
    // call, and is drawn every frame while it is on screen.
    virtual std::uint64_t DrawnState() const;
    // Whether a screen point counts as a hit; the rectangle by default.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;
    // Fades the colour multiplier used by selectable transitions (multiplied into color).
    Color GetTint() const { return m_Tint; }
    void SetTint(Color c) { m_Tint = c; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Update() override;
    // The colour and the tint, the start of every summary.
    std::uint64_t ColourState() const;
    Color m_Tint = Color::White();

private:
    Color m_FadeFrom, m_FadeTo;
    float m_FadeTime = 0.f, m_FadeDuration = 0.f;
    bool m_FadeUnscaled = true;
};

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };
    // Shape drawn when there is no sprite.
    enum class Shape { Rectangle = 0, RoundedRectangle = 1, Circle = 2, Hexagon = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;
    int fillOrigin = 0;  // 0 left/bottom, 1 right/top
    bool preserveAspect = false;
    Shape shape = Shape::Rectangle;
    float cornerRadius = 6.f;  // canvas units
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.f;
    // Shapes without a sprite shade from color to gradientColor: down, across, or out from the centre.
    enum class Gradient { None = 0, Vertical = 1, Horizontal = 2, Radial = 3 };
    Gradient gradient = Gradient::None;
    Color gradientColor = Color::Black();
    // Pointer hits need at least this alpha (of the colour here: there is no pixel read back).
    float alphaHitTestMinimumThreshold = 0.f;

    // The sprite shown: the override when set, else sprite.
    std::shared_ptr<Sprite> GetActiveSprite() const { return m_OverrideSprite ? m_OverrideSprite : sprite; }
    std::shared_ptr<Sprite> GetOverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s) { m_OverrideSprite = std::move(s); }

    void Populate(const DrawContext& ctx) override;
    std::uint64_t DrawnState() const override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0.f; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1.f; }
    float GetMinHeight() const override { return 0.f; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1.f; }

    bool Deserialize(const nlohmann::json& fields) override;

private:
    // A gradient's triangles as last built, kept while what they are made from stays the same: the outline with
    // the screen rectangle, shape and corner radius; the colours with the two ends and the kind of gradient.
    struct GradientMesh {
        Rect rect;
        Shape shape = Shape::Rectangle;
        float radius = 0.f;
        Gradient gradient = Gradient::None;
        Color from, to;
        std::vector<Vector2> points;  // the centre, then the outline
        std::vector<Color> colors;
        std::vector<int> indices;
    };
    const GradientMesh& KeptGradientMesh(const Rect& r, float radius, Color from, Color to);

    std::shared_ptr<Sprite> m_OverrideSprite;
    std::unique_ptr<GradientMesh> m_GradientMesh;
};

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool supportRichText = true;
    float lineSpacing = 1.f;
    FontRole font = FontRole::UI;
    // Best fit: text that does not fit its rectangle at fontSize shrinks, down to bestFitMinSize.
    bool bestFit = false;
    int bestFitMinSize = 10;
    // Text that still does not fit ends with an ellipsis on its last line that fits.
    bool ellipsis = false;

    Text() { raycastTarget = false; }
    // The size best fit settled on (fontSize without best fit).
    int GetFittedSize() const;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // Raised when the text changes.
    Event<>& TextChanged() { return m_TextChanged; }

    // The layout of the text in its own rectangle width, in canvas units.
    const TextLayoutResult& GetLayout() const;
    const TextLayoutResult& LayoutFor(float width) const;
    // Marks the cached layout stale (after a change to size, style or fonts).
    void SetAllDirty()
    {
        m_CachedWidth = -1.f;
        ++m_TextRevision;
    }

    void Populate(const DrawContext& ctx) override;
    std::uint64_t DrawnState() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0.f; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1.f; }
    float GetMinHeight() const override { return 0.f; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1.f; }

    // Top-left of the laid-out block within the rectangle (canvas units, from the rectangle's top left,
    // y down), for carets and selections.
    Vector2 BlockOffset(const TextLayoutResult& layout, const Rect& rect) const;
    // The link id under a screen point, or empty.
    std::string FindLinkAt(Vector2 screenPoint) const;

    // The characters (UTF-8 code points) of the laid-out text runs, line by line; inline sprites not counted.
    std::vector<std::string> GetLaidOutCharacters() const;
    // Alpha (0..255) per laid-out character, multiplied into its colour; each character is then drawn on
    // its own. Empty: runs are drawn whole. Characters past the end keep their alpha.
    void SetCharacterAlphas(std::vector<std::uint8_t> alphas)
    {
        m_CharacterAlphas = std::move(alphas);
        ++m_TextRevision;
    }
    const std::vector<std::uint8_t>& GetCharacterAlphas() const { return m_CharacterAlphas; }

    bool Deserialize(const nlohmann::json& fields) override;
    Text& operator=(const Text& other);

private:
    std::vector<TextRun> Runs(int size) const;
    std::vector<TextRun> Runs() const { return Runs(fontSize); }
    const TextLayoutResult& FitLayout(float width, float height) const;

    std::string m_Text;
    std::vector<std::uint8_t> m_CharacterAlphas;
    std::uint64_t m_TextRevision = 0;  // the text or its character alphas changed
    Event<> m_TextChanged;
    mutable TextLayoutResult m_Cached;
    mutable float m_CachedWidth = -1.f;
    mutable std::string m_CachedText;
    mutable int m_CachedSize = 0;
    mutable FontStyle m_CachedStyle = FontStyle::Normal;
    mutable Color m_CachedColor;
    mutable bool m_CachedWrap = true;
    mutable float m_CachedSpacing = 1.f;
    mutable unsigned m_CachedMetrics = 0;
    mutable FontRole m_CachedFont = FontRole::UI;
    struct PreferredKey {
        std::string text;
        int size = 0;
        FontStyle style = FontStyle::Normal;
        float spacing = 1.f;
        bool rich = true;
        unsigned metrics = 0;
        FontRole font = FontRole::UI;
        bool operator==(const PreferredKey&) const = default;
    };
    mutable PreferredKey m_PreferredKey;
    struct FitKey {
        PreferredKey text;
        // The layout's runs carry the colour, so a new colour lays the text out again.
        Color color;
        float width = -1.f, height = -1.f;
        int minSize = 0;
        bool wrap = true, best = false, ellipsis = false;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey m_FitKey;
    mutable TextLayoutResult m_Fit;
    mutable int m_FittedSize = 0;
    mutable float m_PreferredWidth = -1.f;
};

// Clips the drawing and the raycasts of its children to its rectangle. With a graphic on the object,
// showMaskGraphic decides whether that graphic is drawn.
class Mask : public MonoBehaviour {
public:
    bool showMaskGraphic = true;
};
// Clips to its rectangle with no graphic of its own.
class RectMask2D : public MonoBehaviour {};

}  // namespace engine
