/*
 * Moves a content rectangle behind a view by drag, wheel, scrollbar and inertia. Pointer handlers
 * and Step compute a wanted position, ask CalculateOffset how far it would leave the view
 * uncovered, and pass the result to SetContentPosition, which raises the change event and
 * refreshes the bars. Step runs in LateUpdate: it springs or coasts the content while no drag is
 * on, and measures the velocity during one. Drags and wheel turns along an axis the view does not
 * scroll are handed to a handler above, if there is one.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.f) return 0.f;
    float s = overStretching < 0.f ? -1.f : 1.f;
    // Grows ever more slowly and stays below the view size: in a view of 100, a pull of 100 gives
    // (1 - 1 / 1.55) * 100, about 35.5. The sign of the pull is kept.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * s;
}
float& Ax(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::View() const
{
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::ViewBounds() const
{
    RectTransform* v = View();
    return v ? v->GetWorldRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const
{
    RectTransform* c = content.Get();
    if (!c) return {};
    Rect b = c->GetWorldRect();
    Rect view = ViewBounds();
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    Vector2 pivot = c->GetPivot();
    if (b.width < view.width) {
        // With a view 200 wide and content 100 wide, pivot 0 leaves the left edge in place and
        // pivot 1 moves it 100 to the left. The widened bounds make small content rest against the
        // edge its pivot names.
        float excess = view.width - b.width;
        b.x -= excess * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        float excess = view.height - b.height;
        b.y -= excess * pivot.y;
        b.height = view.height;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view = ViewBounds(), c = ContentBounds();
    // Finds the correction that makes the content cover the view again after a move by delta. With
    // the view at 0 to 100 and the content at 0 to 300, a delta of 20 opens a gap on the left and
    // gives -20; a delta of -220 ends the content at 80 and gives 20.
    float cmin[2] = {c.x + delta.x, c.y + delta.y};
    float cmax[2] = {c.xMax() + delta.x, c.yMax() + delta.y};
    float vmin[2] = {view.x, view.y}, vmax[2] = {view.xMax(), view.yMax()};
    bool on[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!on[a]) continue;
        if (cmin[a] > vmin[a]) Ax(offset, a) = vmin[a] - cmin[a];
        else if (cmax[a] < vmax[a]) Ax(offset, a) = vmax[a] - cmax[a];
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p)
{
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->GetAnchoredPosition();
    // A locked axis keeps its current value, so callers may pass a full two-axis position.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Without a real move no event is raised, which keeps listeners quiet while Step runs each
    // frame.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Raise(GetNormalizedPosition());
    UpdateScrollbars();
}

Vector2 ScrollRect::GetNormalizedPosition() const
{
    Rect view = ViewBounds(), c = ContentBounds();
    Vector2 n;
    float hx = c.width - view.width, hy = c.height - view.height;
    // 0 means the lower or left edges meet, 1 the upper or right ones. With the view at 0, 100
    // wide, and the content at -50, 300 wide, the result is 50 / 200 = 0.25. Overstretched content
    // gives values outside 0 to 1. With nothing hidden, only 0 or 1 comes out.
    n.x = hx <= 0.f ? (view.x > c.x ? 1.f : 0.f) : (view.x - c.x) / hx;
    n.y = hy <= 0.f ? (view.y > c.y ? 1.f : 0.f) : (view.y - c.y) / hy;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 p)
{
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis)
{
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds(), cb = ContentBounds();
    float hidden = axis == 0 ? cb.width - view.width : cb.height - view.height;
    float cmin = axis == 0 ? cb.x : cb.y;
    float vmin = axis == 0 ? view.x : view.y;
    // The inverse of GetNormalizedPosition: 0.25 with 200 hidden puts the content's edge 50 before
    // the view's.
    float target = vmin - value * hidden;
    float delta = target - cmin;
    if (std::abs(delta) <= 0.001f) return;
    Vector2 pos = c->GetAnchoredPosition();
    Ax(pos, axis) += delta;
    RectTransform* parent = c->GetParentRectTransform();
    (void)parent;
    // Written directly rather than through SetContentPosition, which would hold back an axis whose
    // scrolling is off. The velocity is cleared so that coasting does not carry the content away
    // from the requested place.
    c->SetAnchoredPosition(pos);
    m_Velocity = {};
    onValueChanged.Raise(GetNormalizedPosition());
    UpdateScrollbars();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s)
{
    m_HorizontalScrollbar = s;
    if (s)
        s->onValueChanged.Subscribe([w = WeakRef<ScrollRect>(this)](float v) {
            // The bar may outlive this view, hence the weak reference. The flag drops calls that
            // come while the view itself is setting the bars.
            if (w && !w->m_UpdatingBars) w->SetHorizontalNormalizedPosition(v);
        });
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s)
{
    m_VerticalScrollbar = s;
    if (s)
        s->onValueChanged.Subscribe([w = WeakRef<ScrollRect>(this)](float v) {
            if (w && !w->m_UpdatingBars) w->SetVerticalNormalizedPosition(v);
        });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars()
{
    if (!content) return;
    m_UpdatingBars = true;
    Rect view = ViewBounds(), c = ContentBounds();
    Vector2 n = GetNormalizedPosition();
    if (Scrollbar* h = m_HorizontalScrollbar.Get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        h->SetSize(c.width > 0.f ? std::clamp(view.width / c.width, 0.f, 1.f) : 1.f);
        // Elastic overstretch can leave the range, so the bar's value is clamped.
        h->SetValueWithoutNotify(std::clamp(n.x, 0.f, 1.f));
    }
    if (Scrollbar* v = m_VerticalScrollbar.Get()) {
        v->SetSize(c.height > 0.f ? std::clamp(view.height / c.height, 0.f, 1.f) : 1.f);
        v->SetValueWithoutNotify(std::clamp(n.y, 0.f, 1.f));
    }
    m_UpdatingBars = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    // A press stops coasting content at once, even if no drag follows.
    m_Velocity = {};
}

namespace {
// The nearest object above that takes drags, for a drag this view does not use.
template <typename H>
GameObject* HandlerAbove(GameObject* o)
{
    return o->GetParent() ? ExecuteEvents::GetEventHandler<H>(o->GetParent()) : nullptr;
}
}  // namespace

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) return;
    Vector2 moved = data.position - data.pressPosition;
    bool alongX = std::abs(moved.x) > std::abs(moved.y);
    // The dominant direction decides, a tie counting as vertical. If nothing above takes drags,
    // this view starts the drag itself and the locked axis simply does not move.
    if ((alongX && !horizontal) || (!alongX && !vertical)) {
        if (GameObject* above = HandlerAbove<IBeginDragHandler>(GetGameObject())) {
            m_DragPassedTo = above;
            // The handler above gets the initialise call first; a view like this one uses it to
            // stop coasting.
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                above, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
            ExecuteEvents::Execute<IBeginDragHandler>(above, data, &IBeginDragHandler::OnBeginDrag);
            return;
        }
    }
    RectTransform* v = View();
    // Both start values are kept so that OnDrag places the content from the start of the drag
    // instead of adding up small steps.
    m_PointerStartLocal = v->ScreenToLocal(data.position);
    m_ContentStartPosition = content->GetAnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (GameObject* above = m_DragPassedTo.Get()) {
        ExecuteEvents::Execute<IDragHandler>(above, data, &IDragHandler::OnDrag);
        return;
    }
    if (!m_Dragging || data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) return;
    Vector2 local = View()->ScreenToLocal(data.position);
    Vector2 pos = m_ContentStartPosition + (local - m_PointerStartLocal);
    Vector2 current = content->GetAnchoredPosition();
    Vector2 offset = CalculateOffset(pos - current);
    // First brings the content fully back to the edge, where Clamped leaves it. Elastic then lets
    // part of the pull through: 100 past the edge of a view 100 wide, the offset is -100 and the
    // content ends about 35.5 past it.
    pos = pos + offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0.f) pos.x = pos.x - RubberDelta(offset.x, view.width);
        if (offset.y != 0.f) pos.y = pos.y - RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    if (GameObject* above = m_DragPassedTo.Get())
        ExecuteEvents::Execute<IEndDragHandler>(above, data, &IEndDragHandler::OnEndDrag);
    // Reset even when the handler above has died, or the next drag would find old state.
    m_DragPassedTo.Reset();
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !content) return;
    // A wheel turned along the other axis of a one-axis view (a sideways wheel over a list inside a pager)
    // belongs to the view above.
    bool sideways = std::abs(data.scrollDelta.x) > std::abs(data.scrollDelta.y);
    if (sideways && !horizontal && vertical)
        if (GameObject* above = HandlerAbove<IScrollHandler>(GetGameObject())) {
            ExecuteEvents::Execute<IScrollHandler>(above, data, &IScrollHandler::OnScroll);
            return;
        }
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // A view with one axis takes whichever wheel direction is stronger, so either can scroll
        // it.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    // Holds off the elastic pull until the next Step, which clears the flag at its end.
    if (data.IsScrolling()) m_Scrolling = true;
    Vector2 pos = content->GetAnchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; Elastic may overshoot, and Step brings it back once the
    // wheel rests.
    pos = pos +
          CalculateOffset(pos - content->GetAnchoredPosition()) * (movementType == MovementType::Clamped ? 1.f : 0.f);
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() { Step(Time::GetUnscaledDeltaTime()); }

void ScrollRect::Step(float dt)
{
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 offset = CalculateOffset({});
    if (!m_Dragging && dt > 0.f && (offset.x != 0.f || offset.y != 0.f || m_Velocity.x != 0.f || m_Velocity.y != 0.f)) {
        Vector2 pos = c->GetAnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && Ax(offset, a) != 0.f && !m_Scrolling) {
                // Closes a share of the gap that depends on time, not on the frame count. With
                // elasticity 0.1 and dt 0.1, 0.001 to the power of a third is 0.1, so 90 of a gap
                // of 100 is closed; two steps of half the length leave the same 10. The floor of
                // 0.01 prevents a division by zero.
                float k = 1.f - std::pow(0.001f, dt / std::max(0.01f, elasticity * 3.f));
                float move = Ax(offset, a) * k;
                // The remainder shrinks but would never reach zero, so the last half unit is taken
                // in one go.
                if (std::abs(Ax(offset, a) - move) < 0.5f) move = Ax(offset, a);
                Ax(pos, a) += move;
                Ax(m_Velocity, a) = 0.f;
            } else if (inertia) {
                // The rate is the share of speed left after one second: 0.135 turns 1000 into 135.
                // Below 1 unit per second the motion ends.
                Ax(m_Velocity, a) *= std::pow(decelerationRate, dt);
                if (std::abs(Ax(m_Velocity, a)) < 1.f) Ax(m_Velocity, a) = 0.f;
                Ax(pos, a) += Ax(m_Velocity, a) * dt;
            } else {
                Ax(m_Velocity, a) = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Coasting may have passed the edge in this step, so the new position is corrected
            // before it is applied.
            Vector2 off = CalculateOffset(pos - c->GetAnchoredPosition());
            pos = pos + off;
        }
        SetContentPosition(pos);
    }
    if (m_Dragging && inertia && dt > 0.f && m_HasPrev) {
        Vector2 newVelocity = (c->GetAnchoredPosition() - m_PrevPosition) * (1.f / dt);
        // Blends towards the measured speed, by 0.2 at a dt of 0.02, so one jerky frame does not
        // decide the throw. From a dt of 0.1 on, the new speed replaces the old.
        float k = std::min(1.f, dt * 10.f);
        m_Velocity = m_Velocity + (newVelocity - m_Velocity) * k;
    }
    // Stored after all movement of this step, so the next difference holds only what happened
    // since.
    m_PrevPosition = c->GetAnchoredPosition();
    m_HasPrev = true;
    m_Scrolling = false;
    UpdateScrollbars();
}

void ScrollRect::OnCloned(const Component&, const CloneMap& map)
{
    // Content and viewport are remapped before the bars, because attaching a bar updates it from
    // them.
    if (RectTransform* c = content.Raw()) content = map.Remap(c);
    if (RectTransform* v = viewport.Raw()) viewport = map.Remap(v);
    // A fresh event keeps the clone from calling the listeners of its source.
    onValueChanged = Event<Vector2>{};
    Scrollbar* h = m_HorizontalScrollbar.Raw() ? map.Remap(m_HorizontalScrollbar.Raw()) : nullptr;
    Scrollbar* v = m_VerticalScrollbar.Raw() ? map.Remap(m_VerticalScrollbar.Raw()) : nullptr;
    m_HorizontalScrollbar.Reset();
    m_VerticalScrollbar.Reset();
    // Goes through the setter so that the clone subscribes to its own bars.
    if (h) SetHorizontalScrollbar(h);
    if (v) SetVerticalScrollbar(v);
}

void ScrollRect::OnDisable()
{
    // Drops a drag in progress; after enabling, moves are ignored until a new drag begins.
    m_DragPassedTo.Reset();
    m_Dragging = false;
    m_Velocity = {};
}

}  // namespace engine
