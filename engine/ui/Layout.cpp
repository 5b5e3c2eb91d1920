/*
 * Sizes and places trees of rects in two passes per axis: inputs run bottom-up, so that a parent
 * can total its children, then controllers run top-down, so that children are placed in a parent
 * whose size is settled. Width is finished before height begins, because wrapped content has a
 * height that depends on its width. LayoutRebuilder walks either a whole tree or the paths marked
 * dirty. Layout groups store their child list and totals in the input pass and read them in the
 * controller pass, so the passes cannot be reordered.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StructureWatch.h"

namespace engine {
namespace {

// The value of the highest priority wins, and among equals the largest. With 120 at priority 0 and
// 80 at priority 1 the result is 80; if the second gives -1, it is 120.
template <typename F>
float GetLayoutProperty(const RectTransform& rect, F getter, float defaultValue)
{
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const LayoutPart& part : rect.GetLayoutParts()) {
        ILayoutElement* e = part.element;
        if (!e || !part.Enabled()) continue;
        if (part.layoutElement && part.layoutElement->ignoreLayout) continue;
        int priority = e->GetLayoutPriority();
        if (priority < maxPriority) continue;
        float prop = getter(*e);
        // A negative value means not set. It must be skipped before maxPriority is raised, or an
        // unset property would hide the values of lower priorities.
        if (prop < 0.f) continue;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

RectTransform* RectOf(GameObject& o) { return dynamic_cast<RectTransform*>(o.GetTransform()); }

// Calls f for the enabled parts of an object, from the rect's cached list or, for a plain
// transform, by scanning its components. In the scan a part may have neither element nor
// controller, so callers test the pointer they need. f must not add or remove components, since
// the list being walked is the cache that GetLayoutParts refills.
template <typename F>
void ForEachPart(GameObject& o, F&& f)
{
    if (RectTransform* r = RectOf(o)) {
        for (const LayoutPart& part : r->GetLayoutParts())
            if (part.Enabled()) f(part);
        return;
    }
    for (std::size_t i = 0; i < o.GetComponentCount(); ++i) {
        Component* c = o.GetComponentAt(i);
        if (!c || !c->IsAlive()) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && !b->GetEnabled()) continue;
        auto* controller = dynamic_cast<ILayoutController*>(c);
        f(LayoutPart{c, b, dynamic_cast<ILayoutElement*>(c), controller,
                     dynamic_cast<ILayoutSelfController*>(c) != nullptr, dynamic_cast<LayoutElement*>(c)});
    }
}

// A count and not a flag, so that a rebuild started inside another does not report the end while
// the outer one still runs.
int g_Running = 0;
// Goes up once per object and axis visited, whether or not the object has a controller.
std::uint64_t g_ControllerRuns = 0;

// Ties the count to a scope, so it drops on every way out of a rebuild.
struct Running {
    Running() { ++g_Running; }
    ~Running() { --g_Running; }
};

void RunInputs(GameObject& o, int axis)
{
    ForEachPart(o, [&](const LayoutPart& p) {
        if (!p.element) return;
        if (axis == 0) p.element->CalculateLayoutInputHorizontal();
        else p.element->CalculateLayoutInputVertical();
    });
}

void RunControllers(GameObject& o, int axis)
{
    ++g_ControllerRuns;
    // Self controllers go first: they may resize the object itself, and the other controllers
    // place children by that size.
    for (bool self : {true, false})
        ForEachPart(o, [&](const LayoutPart& p) {
            if (p.controller && p.selfController == self)
                axis == 0 ? p.controller->SetLayoutHorizontal() : p.controller->SetLayoutVertical();
        });
}
float AxisSize(const RectTransform& r, int axis)
{
    Rect rc = r.GetRect();
    return axis == 0 ? rc.width : rc.height;
}

void CalcInputs(GameObject& o, int axis)
{
    if (!o.IsActiveInHierarchy()) return;
    // Children come before their parent, whose totals are built from their results.
    for (std::size_t i = 0; i < o.GetChildCount(); ++i) CalcInputs(*o.GetChild(i), axis);
    RunInputs(o, axis);
}

}  // namespace

// The incremental pass walks only marked paths: inputs bottom-up where something below changed, then
// controllers top-down where the object is marked, something below it is, or its size moved.
class LayoutPass {
public:
    // Lays out a whole subtree whatever its marks, parent before children, and records the sizes
    // that the incremental pass later compares against.
    static void SetLayouts(GameObject& o, int axis)
    {
        if (!o.IsActiveInHierarchy()) return;
        RunControllers(o, axis);
        if (RectTransform* r = RectOf(o)) {
            (axis == 0 ? r->m_LaidOutSize.x : r->m_LaidOutSize.y) = AxisSize(*r, axis);
            // The marks go after the vertical axis, when both axes are done.
            if (axis == 1) r->m_LayoutDirty = r->m_LayoutChildDirty = false;
        }
        for (std::size_t i = 0; i < o.GetChildCount(); ++i) SetLayouts(*o.GetChild(i), axis);
    }

    static void Inputs(GameObject& o, RectTransform& r, int axis)
    {
        // An unmarked branch is skipped with everything below it, so a change deep down is found
        // only if its ancestors carry m_LayoutChildDirty.
        if (!o.IsActiveInHierarchy() || !(r.m_LayoutDirty || r.m_LayoutChildDirty)) return;
        for (std::size_t i = 0; i < o.GetChildCount(); ++i) {
            GameObject& child = *o.GetChild(i);
            if (RectTransform* cr = RectOf(child)) Inputs(child, *cr, axis);
        }
        RunInputs(o, axis);
    }

    static void Controllers(GameObject& o, RectTransform& r, int axis)
    {
        if (!o.IsActiveInHierarchy()) return;
        float& laidOut = axis == 0 ? r.m_LaidOutSize.x : r.m_LaidOutSize.y;
        // Compares with the size at the last layout, which catches an object resized by its parent
        // in this same pass though nothing marked it.
        bool resized = AxisSize(r, axis) != laidOut;
        if (!resized && !r.m_LayoutDirty && !r.m_LayoutChildDirty) return;
        RunControllers(o, axis);
        // Read again, because a self controller may just have changed it.
        float now = AxisSize(r, axis);
        // A new width changes heights that wrap: the vertical inputs of this object and above are stale.
        if (axis == 0 && now != laidOut) r.MarkLayoutDirty();
        // Stored only after the test above, which needs the former size.
        laidOut = now;
        for (std::size_t i = 0; i < o.GetChildCount(); ++i) {
            GameObject& child = *o.GetChild(i);
            if (RectTransform* cr = RectOf(child)) Controllers(child, *cr, axis);
        }
        // The horizontal pass leaves the marks standing, as the vertical passes find their way by
        // them.
        if (axis == 1) r.m_LayoutDirty = r.m_LayoutChildDirty = false;
    }
};

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A missing key succeeds and leaves the default in place; only a value of the wrong type fails.
bool ReadFloat(const nlohmann::json& f, const char* key, float& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}
bool ReadBool(const nlohmann::json& f, const char* key, bool& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

}  // namespace

// A component that is not a Behaviour has no enabled switch and counts as enabled.
bool LayoutPart::Enabled() const { return !behaviour || behaviour->GetEnabled(); }

// The list is rebuilt when StructureWatch's revision has moved since the last call. Being enabled
// is not part of it: disabled components stay in the list and readers must ask Enabled()
// themselves. The reference shows new contents after a rebuild, so don't hold pointers into it.
const std::vector<LayoutPart>& RectTransform::GetLayoutParts() const
{
    std::uint64_t revision = StructureWatch::Revision();
    if (m_LayoutPartsRevision == revision) return m_LayoutParts;
    m_LayoutParts.clear();
    if (GameObject* o = GetGameObject())
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (!c || !c->IsAlive()) continue;
            auto* element = dynamic_cast<ILayoutElement*>(c);
            auto* controller = dynamic_cast<ILayoutController*>(c);
            if (!element && !controller) continue;
            m_LayoutParts.push_back({c, dynamic_cast<Behaviour*>(c), element, controller,
                                     dynamic_cast<ILayoutSelfController*>(c) != nullptr,
                                     dynamic_cast<LayoutElement*>(c)});
        }
    m_LayoutPartsRevision = revision;
    return m_LayoutParts;
}

bool RectTransform::IgnoresLayout() const
{
    // A disabled LayoutElement does not take its rect out of the layout.
    for (const LayoutPart& p : GetLayoutParts())
        if (p.layoutElement && p.Enabled() && p.layoutElement->ignoreLayout) return true;
    return false;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](ILayoutElement& e) { return e.GetMinWidth(); }, 0.f)
                     : GetLayoutProperty(
                           rect, [](ILayoutElement& e) { return e.GetMinHeight(); }, 0.f);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    float pref = axis == 0 ? GetLayoutProperty(
                                 rect, [](ILayoutElement& e) { return e.GetPreferredWidth(); }, 0.f)
                           : GetLayoutProperty(
                                 rect, [](ILayoutElement& e) { return e.GetPreferredHeight(); }, 0.f);
    // The preferred size is never below the minimum: a minimum of 80 with a preferred size of 50
    // gives 80.
    return std::max(GetMinSize(rect, axis), pref);
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0.f)
                     : GetLayoutProperty(
                           rect, [](ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0.f);
}

// Recomputes the whole subtree, marked or not. The vertical inputs must come after the horizontal
// controllers, since they may read the widths those have just set.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    Running running;
    GameObject& o = *rect.GetGameObject();
    CalcInputs(o, 0);
    LayoutPass::SetLayouts(o, 0);
    CalcInputs(o, 1);
    LayoutPass::SetLayouts(o, 1);
}

void LayoutRebuilder::RebuildDirty(RectTransform& root)
{
    Running running;
    GameObject& o = *root.GetGameObject();
    LayoutPass::Inputs(o, root, 0);
    LayoutPass::Controllers(o, root, 0);
    // This walk also covers objects whose width changed in the call before, as Controllers marks
    // them dirty.
    LayoutPass::Inputs(o, root, 1);
    LayoutPass::Controllers(o, root, 1);
}

bool LayoutRebuilder::IsRunning() { return g_Running > 0; }
std::uint64_t LayoutRebuilder::ControllerRuns() { return g_ControllerRuns; }

bool LayoutElement::Deserialize(const nlohmann::json& f)
{
    // Reading stops at the first value of the wrong type; fields before it have already been
    // assigned.
    return ReadBool(f, "ignoreLayout", ignoreLayout) && ReadFloat(f, "minWidth", minWidth) &&
           ReadFloat(f, "minHeight", minHeight) && ReadFloat(f, "preferredWidth", preferredWidth) &&
           ReadFloat(f, "preferredHeight", preferredHeight) && ReadFloat(f, "flexibleWidth", flexibleWidth) &&
           ReadFloat(f, "flexibleHeight", flexibleHeight);
}

// ---- LayoutGroup

RectTransform* LayoutGroup::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void LayoutGroup::SetDirty()
{
    if (RectTransform* r = GetRectTransform()) r->MarkLayoutDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // The list made here serves both axes and both passes, so the horizontal input must run before
    // the rest. Inactive children, those without a RectTransform and those that ignore layout get
    // no slot.
    m_RectChildren.clear();
    GameObject* o = GetGameObject();
    for (std::size_t i = 0; i < o->GetChildCount(); ++i) {
        GameObject* child = o->GetChild(i);
        if (!child->IsActiveInHierarchy() || !child->IsAlive()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->GetTransform());
        if (!rt || rt->IgnoresLayout()) continue;
        m_RectChildren.push_back(rt);
    }
}

// The second index of m_Total is 0 for minimum, 1 for preferred and 2 for flexible; the code that
// spreads out children reads it by these numbers.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis)
{
    m_Total[axis][0] = min;
    m_Total[axis][1] = preferred;
    m_Total[axis][2] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    int a = static_cast<int>(childAlignment);
    // The alignment counts row by row through a 3 by 3 grid. Value 5 gives 5 % 3 = 2, so 1.0
    // across (right), and 5 / 3 = 1, so 0.5 down (middle).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = Axis(GetRectTransform()->GetSize(), axis);
    // With 200 available, padding of 10 on both sides and 100 of content, the surplus is 80 and
    // centring starts at 10 + 40 = 50. A negative surplus moves the start back, so centred content
    // sticks out on both sides.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size)
{
    // A negative size means the child keeps the one it has.
    if (size < 0.f) size = Axis(child->GetSizeDelta(), axis);
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// Pins the child to the left or top edge so that its scaled edge lands on pos. With pos 10, size
// 100, pivot 0.5 and scale 2 the pivot goes to 110, and the scaled child covers 10 to 210.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size, float scale)
{
    if (size < 0.f) size = Axis(child->GetSizeDelta(), axis);
    Vector2 pivot = child->GetPivot();
    Vector2 amin = child->GetAnchorMin(), amax = child->GetAnchorMax();
    Vector2 sd = child->GetSizeDelta(), ap = child->GetAnchoredPosition();
    if (axis == 0) {
        amin.x = amax.x = 0.f;
        sd.x = size;
        ap.x = pos + size * pivot.x * scale;
    } else {
        // Positions grow upwards while pos counts down from the top, hence the anchor at 1 and the
        // minus signs below.
        amin.y = amax.y = 1.f;
        sd.y = size;
        ap.y = -pos - size * (1.f - pivot.y) * scale;
    }
    child->SetAnchors(amin, amax);
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

// ---- Horizontal and vertical groups

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};
ChildSizes GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand)
{
    ChildSizes s{};
    if (!controlSize) {
        // A child whose size the group does not control counts with its present size, as both
        // minimum and preferred.
        s.min = Axis(child->GetSizeDelta(), axis);
        s.preferred = s.min;
        s.flexible = 0.f;
    } else {
        s.min = LayoutUtility::GetMinSize(*child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(*child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(*child, axis);
    }
    // Forced expansion gives the child at least one share of the surplus. If its size is not
    // controlled, the share widens its slot and not the child.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}
float ScaleOf(RectTransform* child, int axis, bool useScale)
{
    if (!useScale) return 1.f;
    Vector3 s = child->GetLocalScale();
    return axis == 0 ? s.x : s.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // True across the direction of stacking: for a vertical group on axis 0 and for a horizontal
    // group on axis 1.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : m_RectChildren) {
        ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        float scale = ScaleOf(child, axis, useScale);
        if (alongOtherAxis) {
            // Across the stack the largest child decides; along it, in the other branch, sizes and
            // gaps add up.
            totalMin = std::max(s.min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min * scale + spacing;
            totalPreferred += s.preferred * scale + spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        // The loop added a gap after each child, one more than lies between them. An empty group
        // added none, so nothing is taken off.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Depends on CalcAlongAxis having run for the same axis, as it reads the totals and the child list
// left there.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    float size = Axis(GetRectTransform()->GetSize(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(m_RectChildren.size());
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : m_RectChildren) {
            ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
            float scale = ScaleOf(child, axis, useScale);
            // With an inner size of 180, a minimum of 50 and a preferred size of 100, the child
            // gets 100, or 180 if it is flexible. The minimum holds even when the group is
            // smaller, and the child then overflows.
            float required =
                std::clamp(innerSize, s.min, s.flexible > 0.f ? std::max(s.min, size) : std::max(s.min, s.preferred));
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned within its slot: 60 in a slot of 100 at
                // 0.5 moves by 20.
                float offsetInCell = (required - Axis(child->GetSizeDelta(), axis)) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, -1.f, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.f;
    // Surplus goes to the flexible children by share: 300 for a preferred total of 200 with shares
    // 1 and 3 is 25 per share, so they grow by 25 and 75. If nothing is flexible, the whole block
    // is aligned instead; its padding is taken off first because GetStartOffset adds it again.
    float surplus = size - m_Total[axis][1];
    if (surplus > 0.f) {
        if (m_Total[axis][2] == 0.f)
            pos = GetStartOffset(axis, m_Total[axis][1] - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else itemFlexibleMultiplier = surplus / m_Total[axis][2];
    }
    // Says how far children move from minimum to preferred size: with totals of 100 and 200 and a
    // size of 150 it is 0.5, so each gets half its difference. Equal totals skip the division by
    // zero.
    float minMaxLerp = 0.f;
    if (m_Total[axis][0] != m_Total[axis][1])
        minMaxLerp = std::clamp((size - m_Total[axis][0]) / (m_Total[axis][1] - m_Total[axis][0]), 0.f, 1.f);
    for (int k = 0; k < count; ++k) {
        // Reversing changes which child takes which slot; the slots still fill from the left or
        // top.
        RectTransform* child = m_RectChildren[reverseArrangement ? count - 1 - k : k];
        ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        float scale = ScaleOf(child, axis, useScale);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - Axis(child->GetSizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, -1.f, scale);
        }
        pos += childSize * scale + spacing;
    }
}

bool HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& f)
{
    return ReadFloat(f, "spacing", spacing) && ReadBool(f, "childForceExpandWidth", childForceExpandWidth) &&
           ReadBool(f, "childForceExpandHeight", childForceExpandHeight) &&
           ReadBool(f, "childControlWidth", childControlWidth) && ReadBool(f, "childControlHeight", childControlHeight);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base call refills m_RectChildren, which CalcAlongAxis reads next; the vertical input
    // reuses that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The children must be gathered before they are measured, as in the horizontal group.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- Grid

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(m_RectChildren.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // The small subtraction keeps a rounding error in an exact quotient from adding a column:
        // 6 children in 3 rows give 2 columns, and 7 give 3.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // One gap is taken off because the last column has none after it. The flexible size of -1 is
    // negative, which GetLayoutProperty treats as not set.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int n = static_cast<int>(m_RectChildren.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // Uses the width set by the horizontal controllers, so it must run after them. One spacing
        // is added because the last column needs none: a width of 320 with cells of 100 and gaps
        // of 10 holds 330 / 110 = 3 columns, and 7 children need 3 rows.
        float width = GetRectTransform()->GetSize().x;
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    int n = static_cast<int>(m_RectChildren.size());
    if (n == 0) return;
    Vector2 size = GetRectTransform()->GetSize();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        cellCountY = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        cellCountX = static_cast<int>(std::ceil(n / static_cast<float>(cellCountY) - 0.001f));
    } else {
        // Cells that take up no space would divide by zero, so their number is unlimited here and
        // is cut to the number of children below.
        cellCountX =
            cellSize.x + spacing.x <= 0.f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0.f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // The corner number holds right in its low bit and bottom in the next: 3 is the bottom right,
    // with both set.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // The actual counts cover the cells in use and not those that would fit: 3 children in a grid
    // 4 columns wide give an actualX of 3, so alignment and mirroring work on the occupied block.
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Filling from the right or bottom mirrors the index within the occupied block: of 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        // Both coordinates are worked out in either pass, but only the one for this axis is
        // written.
        if (axis == 0) SetChildAlongAxis(m_RectChildren[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        else SetChildAlongAxis(m_RectChildren[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

// ---- Fitter

void ContentSizeFitter::SetLayoutHorizontal() { HandleAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleAxis(1); }

void ContentSizeFitter::HandleAxis(int axis)
{
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (fit == FitMode::Unconstrained || !rect) return;
    // The sizes come from the layout elements on this same object, so their inputs for the axis
    // must have been calculated already.
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

bool ContentSizeFitter::Deserialize(const nlohmann::json& f)
{
    auto read = [&](const char* key, FitMode& out) {
        auto it = f.find(key);
        if (it == f.end()) return true;
        // The number is checked against 0 to 2 before the cast, so a value outside the range is
        // refused instead of becoming a mode that does not exist.
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 2) return false;
        out = static_cast<FitMode>(it->get<int>());
        return true;
    };
    return read("horizontalFit", horizontalFit) && read("verticalFit", verticalFit);
}

}  // namespace engine
