// The board's camera: the target the camera follows (x and y on the board, z the zoom distance: larger is
// nearer), panned by one finger or the mouse, zoomed by the wheel or two fingers about the pointer, kept within
// its bounds, and the two tweened moves the placements and the end of the game ask for. The camera is drawn as
// the engine's 2D board camera: its zoom grows with the distance from full zoom-out.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/Tween.h"
#include "model/HexagonalGrid.h"

namespace UI {

class PerspectiveCameraController : public engine::MonoBehaviour {
public:
    float MovementSpeed = 250.f;
    int MaxMovementX = 50;
    int MaxMovementY = 30;
    float ZoomSpeedMultiplier = 10.f;
    float ZoomAcceleration = 5.f;
    // Zoom distances: full zoom-out is the lower bound, full zoom-in the upper one.
    float MaxZoomOutDistance = 200.f;
    float MaxZoomInDistance = 400.f;
    float RayDistance = 200.f;
    HexVector3 ZoomOutPosition{0.f, 0.f, 200.f};
    static constexpr float MAX_ZOOM_SPEED = 5.f;
    static constexpr float ZOOM_SPEED_MULTIPLIER = 4.f;

    // Sets both zoom distances; a zoom-out distance not below the zoom-in distance is refused (logged).
    bool SetZoomDistances(float zoomOut, float zoomIn);

    // The screen area the board shows in (pixels) and the pixels per board unit at full zoom-out.
    void SetViewport(const engine::Rect& screenRect, float fitZoom);
    const engine::BoardCamera& View() const { return m_View; }
    // Changes whenever the view moved.
    int ViewRevision() const { return m_ViewRevision; }

    const HexVector3& Target() const { return m_Target; }
    const HexVector3& CameraPosition() const { return m_Camera; }
    void SetTarget(const HexVector3& target);
    // Puts the camera on its target at once.
    void SnapToTarget();

    std::shared_ptr<engine::Sequence> MoveToSequence(const HexVector3& position, float duration, std::function<void()> callback);
    std::shared_ptr<engine::Sequence> CompleteZoomOut(float duration, std::function<void()> callback);
    void LockZoom(bool locked) { m_IsZoomLocked = locked; }
    bool IsZoomLocked() const { return m_IsZoomLocked; }
    bool IsZooming() const { return m_IsZooming; }
    bool IsMoveRunning() const { return m_ZoomAnimationOngoing; }

    void ZoomIn(float velocity, engine::Vector2 screenPoint);
    void ZoomOut(float velocity);
    // Two fingers: their spread speed zooms in about the start midpoint, a closing speed zooms out.
    void HandleMobileInput();
    void CheckIfMobileZooming();
    // One finger or the mouse pans; the frame's wheel zooms.
    void ManagePlanetMovement();
    void HandlePCInput();
    void LimitPlanetMovement();
    float MobileZoomingSpeed() const { return m_MobileZoomingSpeed; }
    // The current screen point of pointer index 0 or 1 (fingers first, else the mouse).
    engine::Vector2 GetPosition(int index) const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Pointer {
        engine::Vector2 Position;
        bool OverInterface = false;
    };
    std::vector<Pointer> Pointers() const;
    void OnTouchDown();
    void UpdateView();
    float ZoomOfDistance(float distance) const;

    engine::BoardCamera m_View;
    float m_FitZoom = 1.f;
    int m_ViewRevision = 0;
    HexVector3 m_Target{0.f, 0.f, 200.f};
    HexVector3 m_Camera{0.f, 0.f, 200.f};
    bool m_IsZooming = false;
    bool m_IsZoomLocked = false;
    bool m_ZoomAnimationOngoing = false;
    float m_MobileZoomingSpeed = 0.f;
    engine::Vector2 LastFinger0Position, LastFinger1Position;
    engine::Vector2 m_PinchStartMid;
    bool m_HasOldTouch = false;
    engine::Vector2 m_OldTouchPosition;
    int m_TouchDownToken = 0;
    std::shared_ptr<engine::Sequence> m_Move;
};

}  // namespace UI
