// The board's camera: the target the camera follows (x and y on the board, z the zoom distance: larger is
// nearer), panned by one finger or the mouse, zoomed by the wheel or two fingers about the pointer, kept within
// its bounds, and the two tweened moves the placements and the end of the game ask for. The camera is drawn as
// the engine's 2D board camera: its zoom grows with the distance from full zoom-out. With planet shift on, the
// mouse leans the planet a few degrees (pitch and yaw) and the planet turns towards that lean; the board draws
// the turn by moving each cell as a point of the planet's sphere would move.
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
    // The planet's lean limits (degrees) and the degrees per unit of mouse axis (a tenth of a pixel).
    float XAngleMin = -5.f, XAngleMax = 5.f, YAngleMin = -5.f, YAngleMax = 5.f;
    float RotationSpeed = 1.f;
    static constexpr float MOUSE_AXIS_PER_PIXEL = 0.1f;
    static constexpr float LEAN_DRAW_STEP = 0.25f;
    // Whether planet shift is on (the user setting); none: on.
    std::function<bool()> PlanetShiftEnabled;

    // Sets both zoom distances; a zoom-out distance not below the zoom-in distance is refused (logged).
    bool SetZoomDistances(float zoomOut, float zoomIn);

    // The screen area the board shows in (pixels) and the pixels per board unit at full zoom-out.
    // The screen room the board is drawn in, the zoom that fits the whole board in it, and the board's size in
    // world units: the view keeps the board inside that room along each side it fits in, and covering it along a
    // side it overflows, so the board never slides under the page's bars.
    void SetViewport(const engine::Rect& screenRect, float fitZoom, engine::Vector2 boardSize = {0.f, 0.f});
    const engine::BoardCamera& View() const { return m_View; }
    // Changes whenever the view moved.
    int ViewRevision() const { return m_ViewRevision; }

    const HexVector3& Target() const { return m_Target; }
    const HexVector3& CameraPosition() const { return m_Camera; }
    void SetTarget(const HexVector3& target);
    // Puts the camera on its target at once.
    void SnapToTarget();

    std::shared_ptr<engine::Sequence> MoveToSequence(const HexVector3& position, float duration,
                                                     std::function<void()> callback);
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

    // An Euler angle (0 to 360) kept within a small lean about 0: above 180 into [min + 360, 370], else into [-10,
    // max].
    static float ClampAngle(float angle, float min, float max);
    // The mouse moved by (dx, dy) axis units (dy up): the target lean follows within its limits.
    void HandleInputForPlanetRotation(engine::Vector2 mouseAxis);
    // Planet shift turned off: the planet stands straight again.
    void OnDisablePlanetShift(bool disabled);
    // The planet's lean now and the one it turns towards, as (pitch, yaw) in signed degrees; the view draws the
    // lean in steps of LEAN_DRAW_STEP and the lean it settles at. The mouse over the interface leans nothing.
    engine::Vector2 PlanetRotation() const { return m_PlanetRotation; }
    engine::Vector2 TargetRotation() const { return m_TargetRotation; }
    // A free look (the developers' flying camera): the view turns at once by the camera's pitch and yaw (within
    // FREE_LOOK_LIMIT degrees) and rolls about its centre by its roll; zero for all three gives the usual view.
    void SetFreeLook(float roll, float pitch, float yaw);
    // The view's roll about its centre in degrees (0 but in a free look).
    float ViewRoll() const { return m_Roll; }
    static constexpr float FREE_LOOK_LIMIT = 60.f;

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
    engine::Vector2 m_BoardSize{0.f, 0.f};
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
    engine::Vector2 m_PlanetRotation, m_TargetRotation, m_ViewRotation;
    float m_Roll = 0.f;
    engine::Vector2 m_LastMouse;
    bool m_HasLastMouse = false;
    bool m_ShiftWasOn = true;
};

}  // namespace UI
