// A scroll view: drags and wheel scrolls move the content inside the viewport, with clamped or elastic
// edges, inertia after a drag, and scroll bars kept in step both ways. Nested views pass on the drags and
// wheel scrolls along an axis they do not scroll.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 30.f;
    Event<Vector2> onValueChanged;

    void SetHorizontalScrollbar(Scrollbar* s);
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    // 0 at the left/bottom end, 1 at the right/top end.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // Steps the inertia and elastic return (LateUpdate does it with the frame's unscaled time).
    void Step(float deltaTime);
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void SetNormalizedOnAxis(float v, int axis);
    void UpdateScrollbars();

    WeakRef<Scrollbar> m_HorizontalScrollbar, m_VerticalScrollbar;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStartPosition;
    Vector2 m_PrevPosition;
    bool m_HasPrev = false;
    bool m_UpdatingBars = false;
    // A drag along an axis this view does not scroll goes to the nearest scroll view (or drag handler) above.
    WeakRef<GameObject> m_DragPassedTo;
};

}  // namespace engine
