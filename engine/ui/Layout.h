// Automatic layout: elements report minimum, preferred and flexible sizes; groups place their children
// in rows, columns or grids; fitters size an object to its content. Every frame the layout pass runs the
// horizontal axis first (inputs bottom-up, then placement top-down), then the vertical one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float GetMinWidth() const = 0;
    virtual float GetPreferredWidth() const = 0;
    virtual float GetFlexibleWidth() const = 0;
    virtual float GetMinHeight() const = 0;
    virtual float GetPreferredHeight() const = 0;
    virtual float GetFlexibleHeight() const = 0;
    // Among an object's elements the highest priority that gives a value (>= 0) wins.
    virtual int GetLayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controllers of their own rectangle (fitters); they run before the object's group.
class ILayoutSelfController : public ILayoutController {};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutElement : public MonoBehaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    // -1: not set.
    float minWidth = -1.f, minHeight = -1.f;
    float preferredWidth = -1.f, preferredHeight = -1.f;
    float flexibleWidth = -1.f, flexibleHeight = -1.f;
    int layoutPriority = 1;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return minWidth; }
    float GetPreferredWidth() const override { return preferredWidth; }
    float GetFlexibleWidth() const override { return flexibleWidth; }
    float GetMinHeight() const override { return minHeight; }
    float GetPreferredHeight() const override { return preferredHeight; }
    float GetFlexibleHeight() const override { return flexibleHeight; }
    int GetLayoutPriority() const override { return layoutPriority; }

    bool Deserialize(const nlohmann::json& fields) override;
};

class LayoutGroup : public MonoBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return m_Total[0][0]; }
    float GetPreferredWidth() const override { return m_Total[0][1]; }
    float GetFlexibleWidth() const override { return m_Total[0][2]; }
    float GetMinHeight() const override { return m_Total[1][0]; }
    float GetPreferredHeight() const override { return m_Total[1][1]; }
    float GetFlexibleHeight() const override { return m_Total[1][2]; }

    // Active direct children with a rectangle that no layout element tells to ignore layout.
    const std::vector<RectTransform*>& GetRectChildren() const { return m_RectChildren; }
    RectTransform* GetRectTransform() const;
    // Marks the group for the next layout pass (after a change to its fields).
    void SetDirty();

protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.f);
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size, float scale);

    float m_Total[2][3] = {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}};  // [axis][min, preferred, flexible]
    std::vector<RectTransform*> m_RectChildren;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
};

class ContentSizeFitter : public MonoBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    bool Deserialize(const nlohmann::json& fields) override;

private:
    void HandleAxis(int axis);
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
};

class LayoutRebuilder {
public:
    // Runs the whole layout pass on the subtree of rect now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Marks rect for the next pass: its inputs, its ancestors' inputs and the controllers on that path
    // are run again; siblings and subtrees whose size did not change keep their layout.
    static void MarkLayoutForRebuild(RectTransform& rect) { rect.MarkLayoutDirty(); }
    // The frame's pass over one root: only what was marked, or whose size changed, is laid out again.
    static void RebuildDirty(RectTransform& root);
    // True while a pass runs (rectangles it moves do not mark themselves).
    static bool IsRunning();
    // Objects whose controllers ran in the passes so far; for tests and benchmarks.
    static std::uint64_t ControllerRuns();
};

}  // namespace engine
