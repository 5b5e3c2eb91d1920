// The placement of an interface object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own rectangle), the pivot's offset from the anchor point and the size beyond
// the anchors. Canvas units, y up; the canvas turns them into pixels.
#pragma once

#include <vector>

#include "engine/core/DrawnChanges.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;
class ILayoutElement;
class ILayoutController;
class LayoutElement;

// A component of an object that takes part in the layout, with the views of it the layout pass uses.
struct LayoutPart {
    Component* component = nullptr;
    Behaviour* behaviour = nullptr;  // null for a plain component: always enabled
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    bool selfController = false;
    LayoutElement* layoutElement = nullptr;
    bool Enabled() const;
};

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
    void SetAnchorMin(Vector2 v) { Assign(m_AnchorMin, v); }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v) { Assign(m_AnchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max)
    {
        Assign(m_AnchorMin, min);
        Assign(m_AnchorMax, max);
    }
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 v) { Assign(m_Pivot, v); }
    Vector2 GetAnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { Assign(m_AnchoredPosition, v); }
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v) { Assign(m_SizeDelta, v); }
    // Edge offsets from the anchors: offsetMin is the lower left corner's, offsetMax the upper right's.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own space (origin at the pivot).
    Rect GetRect() const;
    Vector2 GetSize() const
    {
        Rect r = GetRect();
        return {r.width, r.height};
    }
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

    // Asks the next layout pass to recompute this object's layout inputs and rerun its controllers (and
    // those of its ancestors, whose inputs depend on it). Changes to the placement mark the parent.
    void MarkLayoutDirty();
    bool IsLayoutDirty() const { return m_LayoutDirty; }
    // The engine's structure watch calls this when the object's children, activity or components changed.
    void OnStructureChanged();

    RectTransform();
    ~RectTransform() override;
    // The object's layout components, kept until the hierarchy's structure next changes.
    const std::vector<LayoutPart>& GetLayoutParts() const;
    // Whether an enabled layout element on the object asks to be left out of its parent's layout.
    bool IgnoresLayout() const;

    // Pixels per canvas unit and the screen height of the canvas, for turning canvas units into pixels.
    static Rect CanvasToScreen(const Rect& world, float scaleFactor, float screenHeight);

    // The rectangle in its own space and where its pivot sits, for a parent rectangle (parent's space).
    Rect LocalRectIn(const Rect& parentRect, Vector2* pivotPosition) const;

private:
    friend class Canvas;
    friend class LayoutPass;
    void Assign(Vector2& field, Vector2 value)
    {
        if (field.x == value.x && field.y == value.y) return;
        field = value;
        DrawnChanges::Bump();
        PlacementChanged();
    }
    void PlacementChanged();

    Canvas* m_Canvas = nullptr;  // the canvas on this object, kept by the canvas
    // Layout bookkeeping: this object's inputs or controllers are stale; something below it is; the size
    // each axis had when the layout pass last placed it.
    bool m_LayoutDirty = true;
    bool m_LayoutChildDirty = false;
    Vector2 m_LaidOutSize{-1.f, -1.f};
    mutable std::vector<LayoutPart> m_LayoutParts;
    mutable std::uint64_t m_LayoutPartsRevision = 0;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.f, 100.f};
};

}  // namespace engine
