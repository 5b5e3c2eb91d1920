// Moves a board camera from pointer input over its rectangle: drag to pan, wheel and two-finger pinch to
// zoom about the pointer (or the fingers' midpoint). The camera keeps its bounds and zoom limits, and its
// viewport follows the rectangle on the screen.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class BoardCameraController : public MonoBehaviour,
                              public IInitializePotentialDragHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IScrollHandler {
public:
    BoardCamera camera;
    // Zoom factor of one wheel notch.
    float zoomPerNotch = 1.15f;
    bool IsPinching() const { return m_Pinching; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // Follows two touches: their distance zooms, their midpoint pans. Update does it every frame.
    void StepPinch();

protected:
    void Update() override;

private:
    void FollowRect();
    bool m_Pinching = false;
    float m_PinchDistance = 0.f;
    Vector2 m_PinchMid;
    int m_DragPointer = -2;  // the pointer whose drag pans; others are ignored
};

}  // namespace engine
