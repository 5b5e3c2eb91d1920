/*
 * Works out where a rectangle lies by walking up its parents, and tells the layout pass and the
 * drawing when something moved. Nothing computed is cached: GetRect resolves sizes from the
 * parent's rectangle, GetPlacement composes offsets and scales, and both stop at a root canvas,
 * which supplies its own size. The world and screen rectangles and ScreenToLocal build on these
 * two. Setters go through Assign, which marks the layout only when a value really changes, while
 * Deserialize and the copy assignment write the fields directly and mark it themselves.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StructureWatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

bool ReadVec2(const nlohmann::json& fields, const char* key, Vector2& out)
{
    auto it = fields.find(key);
    // A missing key counts as success and leaves the current value; only a malformed one fails.
    if (it == fields.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

}  // namespace

Vector2 RectTransform::GetOffsetMin() const
{
    // With position 10, size 100 and pivot 0.5 the lower offset is 10 - 50 = -40 and the upper one
    // 10 + 50 = 60.
    return {m_AnchoredPosition.x - m_SizeDelta.x * m_Pivot.x, m_AnchoredPosition.y - m_SizeDelta.y * m_Pivot.y};
}
Vector2 RectTransform::GetOffsetMax() const
{
    return {m_AnchoredPosition.x + m_SizeDelta.x * (1.f - m_Pivot.x),
            m_AnchoredPosition.y + m_SizeDelta.y * (1.f - m_Pivot.y)};
}
void RectTransform::SetOffsetMin(Vector2 v)
{
    // The opposite corner is read before anything is written, since the new size alone would move
    // it. From offsets -40 and 60, setting the lower one to 0 gives size 60 and, with pivot 0.5,
    // position 30, so the upper one stays at 60.
    Vector2 max = GetOffsetMax();
    Vector2 size = max - v;
    SetSizeDelta(size);
    SetAnchoredPosition({v.x + size.x * m_Pivot.x, v.y + size.y * m_Pivot.y});
}
void RectTransform::SetOffsetMax(Vector2 v)
{
    Vector2 min = GetOffsetMin();
    Vector2 size = v - min;
    SetSizeDelta(size);
    SetAnchoredPosition({min.x + size.x * m_Pivot.x, min.y + size.y * m_Pivot.y});
}

void RectTransform::MarkLayoutDirty()
{
    m_LayoutDirty = true;
    DrawnChanges::Bump();
    // Always to the top: an inactive object between may hold a stale mark of its own.
    for (RectTransform* p = GetParentRectTransform(); p; p = p->GetParentRectTransform()) p->m_LayoutChildDirty = true;
}

void RectTransform::PlacementChanged()
{
    // A rectangle without a parent rectangle marks itself instead, so that the change still
    // reaches a layout pass.
    if (LayoutRebuilder::IsRunning()) return;  // the pass itself checks the sizes it sets
    if (RectTransform* parent = GetParentRectTransform()) parent->MarkLayoutDirty();
    else MarkLayoutDirty();
}

RectTransform::RectTransform()
{
    m_RectShaped = true;
    // Installed by the first rectangle made, before anything can change under it.
    static const bool listening = [] {
        // The watch reports every kind of object, so the listener checks the shape flag before the
        // static cast. The destructor clears that flag, which keeps a half-destroyed rectangle out
        // of here.
        StructureWatch::SetListener([](GameObject& o) {
            Transform* t = o.GetTransform();
            if (t && t->IsRectShaped() && t->IsAlive()) static_cast<RectTransform*>(t)->OnStructureChanged();
        });
        return true;
    }();
    (void)listening;
}

// From here on the object is no longer a rectangle, as a cast during the base classes' destruction would find.
RectTransform::~RectTransform() { m_RectShaped = false; }

void RectTransform::OnStructureChanged()
{
    MarkLayoutDirty();
    // The parent is marked as well because a child that appears, vanishes or changes its
    // components alters what the parent has to lay out.
    if (RectTransform* parent = GetParentRectTransform()) parent->MarkLayoutDirty();
}

RectTransform* RectTransform::GetParentRectTransform() const
{
    GameObject* p = GetGameObject() ? GetGameObject()->GetParent() : nullptr;
    Transform* t = p ? p->GetTransform() : nullptr;
    return t && t->IsRectShaped() ? static_cast<RectTransform*>(t) : nullptr;
}

Rect RectTransform::GetParentRect() const
{
    if (RectTransform* parent = GetParentRectTransform()) return parent->GetRect();
    return {0.f, 0.f, 0.f, 0.f};
}

Rect RectTransform::LocalRectIn(const Rect& parentRect, Vector2* pivotPosition) const
{
    // The anchors cut a box out of the parent and the size delta is added to it. In a parent 200
    // wide, anchors 0 and 1 with a delta of -20 give 180; equal anchors make the delta the whole
    // size.
    float ax0 = parentRect.x + parentRect.width * m_AnchorMin.x;
    float ay0 = parentRect.y + parentRect.height * m_AnchorMin.y;
    float ax1 = parentRect.x + parentRect.width * m_AnchorMax.x;
    float ay1 = parentRect.y + parentRect.height * m_AnchorMax.y;
    float w = (ax1 - ax0) + m_SizeDelta.x;
    float h = (ay1 - ay0) + m_SizeDelta.y;
    if (pivotPosition)
        *pivotPosition = {ax0 + (ax1 - ax0) * m_Pivot.x + m_AnchoredPosition.x,
                          ay0 + (ay1 - ay0) * m_Pivot.y + m_AnchoredPosition.y};
    return {-w * m_Pivot.x, -h * m_Pivot.y, w, h};
}

Rect RectTransform::GetRect() const
{
    // A root canvas takes its size from the canvas, so its own anchors and size delta have no
    // effect here.
    if (Canvas* canvas = m_Canvas; canvas && canvas->IsAlive() && canvas->IsRootCanvas()) {
        Vector2 s = canvas->GetCanvasSize();
        return {-s.x * m_Pivot.x, -s.y * m_Pivot.y, s.x, s.y};
    }
    return LocalRectIn(GetParentRect(), nullptr);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    Rect parent = GetParentRect();
    Vector2 sd = m_SizeDelta;
    // The anchored share of the parent is taken off first: for size 150 in a parent 200 wide with
    // anchors 0 and 1, the delta becomes -50.
    if (axis == RectAxis::Horizontal) sd.x = size - parent.width * (m_AnchorMax.x - m_AnchorMin.x);
    else sd.y = size - parent.height * (m_AnchorMax.y - m_AnchorMin.y);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = end ? 1.f : 0.f;
    Vector2 amin = m_AnchorMin, amax = m_AnchorMax, sd = m_SizeDelta, ap = m_AnchoredPosition;
    if (vertical) {
        amin.y = amax.y = anchor;
        sd.y = size;
        // The position is that of the pivot, measured from the chosen edge. For the top edge with
        // inset 10, size 50 and pivot 0.5 it is -10 - 25 = -35, as y points up.
        ap.y = end ? -inset - size * (1.f - m_Pivot.y) : inset + size * m_Pivot.y;
    } else {
        amin.x = amax.x = anchor;
        sd.x = size;
        ap.x = end ? -inset - size * (1.f - m_Pivot.x) : inset + size * m_Pivot.x;
    }
    SetAnchors(amin, amax);
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

void RectTransform::Stretch()
{
    SetAnchors({0.f, 0.f}, {1.f, 1.f});
    SetSizeDelta({0.f, 0.f});
    SetAnchoredPosition({0.f, 0.f});
}

RectPlacement RectTransform::GetPlacement() const
{
    Vector3 s3 = GetLocalScale();
    if (Canvas* canvas = m_Canvas; canvas && canvas->IsAlive() && canvas->IsRootCanvas()) {
        Vector2 size = canvas->GetCanvasSize();
        // The root's offset puts canvas zero at its lower left corner, and its local scale is left
        // out.
        return {{size.x * m_Pivot.x, size.y * m_Pivot.y}, {1.f, 1.f}};
    }
    RectTransform* parent = GetParentRectTransform();
    if (!parent) {
        Vector2 pivotPos;
        LocalRectIn({0.f, 0.f, 0.f, 0.f}, &pivotPos);
        return {pivotPos, {s3.x, s3.y}};
    }
    RectPlacement pp = parent->GetPlacement();
    Vector2 pivotPos;
    LocalRectIn(parent->GetRect(), &pivotPos);
    // The pivot is found in the parent's space and carried through the parent's placement, so
    // scales multiply down the chain. Only offset and scale are carried; rotation plays no part.
    return {pp.Apply(pivotPos), {pp.scale.x * s3.x, pp.scale.y * s3.y}};
}

Rect RectTransform::GetWorldRect() const
{
    RectPlacement p = GetPlacement();
    Rect local = GetRect();
    Vector2 a = p.Apply({local.x, local.y});
    Vector2 b = p.Apply({local.xMax(), local.yMax()});
    // A negative scale swaps the corners, hence the minimum and the absolute sizes.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect RectTransform::CanvasToScreen(const Rect& w, float scaleFactor, float screenHeight)
{
    // Flips y, so the top edge becomes the origin. With scale 2 and a screen 600 high, a rectangle
    // at y 10 with height 20 starts at 600 - 60 = 540 and is 40 high.
    return {w.x * scaleFactor, screenHeight - (w.y + w.height) * scaleFactor, w.width * scaleFactor,
            w.height * scaleFactor};
}

Rect RectTransform::GetScreenRect() const
{
    Canvas* canvas = GetCanvas();
    Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;
    float scale = root ? root->GetScaleFactor() : 1.f;
    return CanvasToScreen(GetWorldRect(), scale, static_cast<float>(Screen::Height()));
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const { return GetScreenRect().Contains(p); }

Vector2 RectTransform::ScreenToLocal(Vector2 p) const
{
    Canvas* canvas = GetCanvas();
    Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;
    float scale = root ? root->GetScaleFactor() : 1.f;
    Vector2 world{p.x / scale, (static_cast<float>(Screen::Height()) - p.y) / scale};
    RectPlacement pl = GetPlacement();
    // A zero scale has no inverse; dividing by 1 keeps the result finite.
    return {(world.x - pl.offset.x) / (pl.scale.x != 0.f ? pl.scale.x : 1.f),
            (world.y - pl.offset.y) / (pl.scale.y != 0.f ? pl.scale.y : 1.f)};
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject() ? GetComponentInParent<Canvas>(true) : nullptr; }

bool RectTransform::Deserialize(const nlohmann::json& fields)
{
    if (!Transform::Deserialize(fields)) return false;
    // Marked before reading, because a failure at a later key leaves the earlier fields already
    // changed.
    MarkLayoutDirty();
    return ReadVec2(fields, "anchorMin", m_AnchorMin) && ReadVec2(fields, "anchorMax", m_AnchorMax) &&
           ReadVec2(fields, "pivot", m_Pivot) && ReadVec2(fields, "anchoredPosition", m_AnchoredPosition) &&
           ReadVec2(fields, "sizeDelta", m_SizeDelta);
}

RectTransform& RectTransform::operator=(const RectTransform& o)
{
    Transform::operator=(o);  // m_Canvas stays: the copy's own canvas sets it
    m_AnchorMin = o.m_AnchorMin;
    m_AnchorMax = o.m_AnchorMax;
    m_Pivot = o.m_Pivot;
    m_AnchoredPosition = o.m_AnchoredPosition;
    m_SizeDelta = o.m_SizeDelta;
    MarkLayoutDirty();
    return *this;
}

}  // namespace engine
