// The placement of an interface object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own rectangle), the pivot's offset from the anchor point and the size beyond
// the anchors. Canvas units, y up; the canvas turns them into pixels.
#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Maps local points of a rectangle object to canvas units: world = offset + local * scale.
struct RectPlacement {
    Vector2 offset;
    Vector2 scale = Vector2::One();
    Vector2 Apply(Vector2 local) const { return {offset.x + local.x * scale.x, offset.y + local.y * scale.y}; }
};

class RectTransform : public Transform {
public:
    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 v) { m_AnchorMin = v; }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v) { m_AnchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { m_AnchorMin = min; m_AnchorMax = max; }
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 v) { m_Pivot = v; }
    Vector2 GetAnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; }
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v) { m_SizeDelta = v; }
    // Edge offsets from the anchors: offsetMin is the lower left corner's, offsetMax the upper right's.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own space (origin at the pivot).
    Rect GetRect() const;
    Vector2 GetSize() const { Rect r = GetRect(); return {r.width, r.height}; }
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one edge of the parent and places the rectangle inset from it with the given size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Stretches over the whole parent.
    void Stretch();

    // Rectangle of the parent in its own space; the root of a canvas uses the canvas size.
    Rect GetParentRect() const;
    RectPlacement GetPlacement() const;
    // The rectangle in canvas units (y up) and in screen pixels (y down).
    Rect GetWorldRect() const;
    Rect GetScreenRect() const;
    // Whether a screen pixel point lies inside the rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in the rectangle's own space (origin at the pivot, y up).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // The canvas this object draws into (nearest ancestor with one), or nullptr.
    Canvas* GetCanvas() const;
    RectTransform* GetParentRectTransform() const;

    // "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" ([x, y]) besides Transform's fields.
    bool Deserialize(const nlohmann::json& fields) override;

    RectTransform& operator=(const RectTransform& other);

    // Pixels per canvas unit and the screen height of the canvas, for turning canvas units into pixels.
    static Rect CanvasToScreen(const Rect& world, float scaleFactor, float screenHeight);

    // The rectangle in its own space and where its pivot sits, for a parent rectangle (parent's space).
    Rect LocalRectIn(const Rect& parentRect, Vector2* pivotPosition) const;

private:
    friend class Canvas;
    Canvas* m_Canvas = nullptr;  // the canvas on this object, kept by the canvas

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.f, 100.f};
};

}  // namespace engine
