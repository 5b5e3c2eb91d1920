/*
 * Turns drags, wheel notches and two-finger touches into Pan and ZoomAt calls on one BoardCamera.
 * Drag events pan only for the pointer held in m_DragPointer, while Update reads the touches
 * itself through StepPinch. A running pinch shuts the drag path out, so a finger's movement is not
 * applied twice.
 */
#include "engine/render/BoardCameraController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void BoardCameraController::FollowRect()
{
    if (auto* r = dynamic_cast<RectTransform*>(GetTransform())) {
        Rect s = r->GetScreenRect();
        // An empty rectangle leaves the last viewport in use.
        if (s.width > 0.f && s.height > 0.f) camera.viewport = s;
    }
}

void BoardCameraController::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = true; }

void BoardCameraController::OnBeginDrag(PointerEventData& data)
{
    if (m_Pinching || m_DragPointer != -2) return;
    m_DragPointer = data.pointerId;
}

void BoardCameraController::OnDrag(PointerEventData& data)
{
    if (m_Pinching || data.pointerId != m_DragPointer) return;
    FollowRect();
    camera.Pan(data.delta);
}

void BoardCameraController::OnEndDrag(PointerEventData& data)
{
    if (data.pointerId == m_DragPointer) m_DragPointer = -2;
}

void BoardCameraController::OnScroll(PointerEventData& data)
{
    FollowRect();
    camera.ZoomAt(data.position, std::pow(zoomPerNotch, data.scrollDelta.y));
    data.Use();
}

void BoardCameraController::StepPinch()
{
    if (Input::TouchCount() < 2) {
        m_Pinching = false;
        return;
    }
    Vector2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
    float distance = std::hypot(b.x - a.x, b.y - a.y);
    Vector2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    if (!m_Pinching) {
        auto* r = dynamic_cast<RectTransform*>(GetTransform());
        // Checked only until the pinch starts, so the fingers may leave the rectangle later.
        if (r && !r->GetScreenRect().Contains(mid)) return;
        m_Pinching = true;
        m_DragPointer = -2;  // a drag that began with one finger stops panning
    } else {
        FollowRect();
        // The pan carries the world point from the old midpoint to the new one, then the zoom
        // holds it there; fingers going from 200 to 300 pixels apart give a factor of 1.5.
        camera.Pan(mid - m_PinchMid);
        if (m_PinchDistance > 1.f && distance > 1.f) camera.ZoomAt(mid, distance / m_PinchDistance);
    }
    m_PinchDistance = distance;
    m_PinchMid = mid;
}

void BoardCameraController::Update()
{
    FollowRect();
    StepPinch();
}

}  // namespace engine
