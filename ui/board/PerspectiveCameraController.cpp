/*
 * Steers the view of the planet board through two points, m_Target and m_Camera, each holding a
 * board position in x and y and a distance in z, where a larger z means a closer view. Drags, the
 * wheel, pinches and MoveToSequence change the target, and LateUpdate eases the camera after it
 * every frame. UpdateView then turns the camera into the 2D position and zoom of m_View and raises
 * m_ViewRevision when what is drawn has changed. The planet's lean runs beside this in the same
 * manner, from m_TargetRotation through m_PlanetRotation to the drawn m_ViewRotation. The zoom-out
 * distance must stay below the zoom-in distance, since the clamps on z rely on that order.
 */
#include "ui/board/PerspectiveCameraController.h"

#include <algorithm>
#include <cmath>

#include "app/InputManager.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTypes.h"
#include "foundation/Log.h"

namespace UI {

using Fennick::InputModule::InputManager;

namespace {
float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
float Distance(const HexVector3& a, const HexVector3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
HexVector3 Lerp(const HexVector3& a, const HexVector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
// True for screens narrower than 3:2: 4:3 gives 1.33 and counts as small, 16:9 gives 1.78 and does
// not.
bool IsSmallAspectRatio() { return static_cast<float>(engine::Screen::Width()) / engine::Screen::Height() < 1.5f; }
}  // namespace

// On false nothing has changed. On success target and camera are both pulled into the new range,
// so the view is within it at once and does not ease there.
bool PerspectiveCameraController::SetZoomDistances(float zoomOut, float zoomIn)
{
    // Written as a negated "less than" so that equal distances and NaN are refused too. std::clamp
    // has undefined behaviour when its lower bound is above its upper one.
    if (!(zoomOut < zoomIn)) {
        Orvo::Log::Error("PerspectiveCameraController: the zoom-out distance " + std::to_string(zoomOut) +
                             " must be below the zoom-in distance " + std::to_string(zoomIn),
                         Orvo::LogTags::UI);
        return false;
    }
    MaxZoomOutDistance = zoomOut;
    MaxZoomInDistance = zoomIn;
    ZoomOutPosition.z = zoomOut;
    m_Target.z = std::clamp(m_Target.z, zoomOut, zoomIn);
    m_Camera.z = std::clamp(m_Camera.z, zoomOut, zoomIn);
    UpdateView();
    return true;
}

// fitZoom is the zoom shown at MaxZoomOutDistance; its floor keeps it above zero, as zooms derived
// from it are divisors elsewhere.
void PerspectiveCameraController::SetViewport(const engine::Rect& screenRect, float fitZoom, engine::Vector2 boardSize)
{
    m_View.viewport = screenRect;
    m_FitZoom = std::max(0.001f, fitZoom);
    m_BoardSize = boardSize;
    UpdateView();
}

// Zoom grows linearly with distance: with a fit zoom of 0.5 and a zoom-out distance of 200,
// distance 200 gives 0.5 and distance 400 gives 1.
float PerspectiveCameraController::ZoomOfDistance(float distance) const
{
    return m_FitZoom * distance / std::max(1.f, MaxZoomOutDistance);
}

// Limits the camera to the board, then publishes it to m_View. With nothing new to draw it returns
// before the revision rises, so it can be called every frame.
void PerspectiveCameraController::UpdateView()
{
    const float zoom = ZoomOfDistance(m_Camera.z);
    if (m_BoardSize.x > 0.f && m_BoardSize.y > 0.f && zoom > 0.f) {
        // Per side: the room left around the board (it fits) or the board's overflow (it does not), in world units.
        auto limit = [](float board, float room) { return std::abs(room - board) * 0.5f; };
        // A board 1000 wide in an 800 pixel viewport overflows by 200 at zoom 1, so the camera may
        // move 100 to each side. At zoom 0.5 the viewport shows 1600 units and the limit is 300,
        // which lets the board reach the viewport's edge but not leave it.
        const float x = limit(m_BoardSize.x, m_View.viewport.width / zoom),
                    y = limit(m_BoardSize.y, m_View.viewport.height / zoom);
        m_Camera.x = std::clamp(m_Camera.x, -x, x);
        m_Camera.y = std::clamp(m_Camera.y, -y, y);
    }
    // The drawn lean follows the planet in steps of a quarter degree (under two pixels at full zoom-out) and
    // lands on the lean it settles at: a full relayout every frame of a slow turn is too costly.
    const bool settled = m_PlanetRotation.x == m_TargetRotation.x && m_PlanetRotation.y == m_TargetRotation.y;
    // The last case draws the final remainder, which may be smaller than a step. Its exact
    // comparisons work because LateUpdate assigns the target lean itself once the planet is close
    // to it.
    const bool leanMoved =
        std::abs(m_ViewRotation.x - m_PlanetRotation.x) >= LEAN_DRAW_STEP ||
        std::abs(m_ViewRotation.y - m_PlanetRotation.y) >= LEAN_DRAW_STEP ||
        (settled && (m_ViewRotation.x != m_PlanetRotation.x || m_ViewRotation.y != m_PlanetRotation.y));
    if (m_View.position.x == m_Camera.x && m_View.position.y == m_Camera.y && m_View.zoom == zoom && !leanMoved) return;
    if (leanMoved) m_ViewRotation = m_PlanetRotation;
    m_View.position = {m_Camera.x, m_Camera.y};
    m_View.zoom = zoom;
    m_View.minZoom = ZoomOfDistance(MaxZoomOutDistance);
    m_View.maxZoom = ZoomOfDistance(MaxZoomInDistance);
    ++m_ViewRevision;
}

// Sets the lean without easing; pitch goes to x and yaw to y. All three rotations are written
// together, so UpdateView finds no difference in lean afterwards and the revision has to be raised
// here.
void PerspectiveCameraController::SetFreeLook(float roll, float pitch, float yaw)
{
    const engine::Vector2 lean{std::clamp(pitch, -FREE_LOOK_LIMIT, FREE_LOOK_LIMIT),
                               std::clamp(yaw, -FREE_LOOK_LIMIT, FREE_LOOK_LIMIT)};
    // Brings the roll into -180 to 180, so 270 becomes -90 and full turns compare as equal.
    const float rolled = std::remainder(roll, 360.f);
    if (lean.x == m_PlanetRotation.x && lean.y == m_PlanetRotation.y && lean.x == m_TargetRotation.x &&
        lean.y == m_TargetRotation.y && rolled == m_Roll)
        return;
    m_PlanetRotation = m_TargetRotation = m_ViewRotation = lean;
    m_Roll = rolled;
    ++m_ViewRevision;
}

// Only the goal moves; the camera glides there over the next frames unless SnapToTarget follows.
void PerspectiveCameraController::SetTarget(const HexVector3& target)
{
    m_Target = target;
    m_Target.z = std::clamp(m_Target.z, MaxZoomOutDistance, MaxZoomInDistance);
    LimitPlanetMovement();
}

void PerspectiveCameraController::SnapToTarget()
{
    m_Camera = m_Target;
    UpdateView();
}

// Checks the distances before anything clamps with them, and copies the zoom-out distance to
// ZoomOutPosition only after a possible fallback to the defaults.
void PerspectiveCameraController::Start()
{
    if (!(MaxZoomOutDistance < MaxZoomInDistance)) {
        Orvo::Log::Error("PerspectiveCameraController: zoom-out distance above zoom-in distance; the defaults are used",
                         Orvo::LogTags::UI);
        MaxZoomOutDistance = 200.f;
        MaxZoomInDistance = 400.f;
    }
    ZoomOutPosition.z = MaxZoomOutDistance;
    if (InputManager* input = InputManager::Instance())
        m_TouchDownToken = static_cast<int>(
            input->OnTouchDownTrigger.Subscribe([this](Fennick::InputModule::InputData&) { OnTouchDown(); }));
    if (IsSmallAspectRatio()) {
        // Small screens start 72% of the way from the closest to the farthest distance: 256 for a
        // range of 200 to 400. The camera gets the same value, so the board does not open with a
        // glide.
        m_Target.z = MaxZoomInDistance + (MaxZoomOutDistance - MaxZoomInDistance) * 0.72f;
        m_Camera.z = m_Target.z;
    }
    UpdateView();
}

void PerspectiveCameraController::OnDestroy()
{
    // The subscription made in Start captures a raw this, so it must end with the controller. A
    // token of zero means there was none.
    if (InputManager* input = InputManager::Instance(); input && m_TouchDownToken)
        input->OnTouchDownTrigger.Unsubscribe(static_cast<engine::EventToken>(m_TouchDownToken));
    if (m_Move) m_Move->Kill(false);
}

// The pointers held down in this frame, fingers first. The mouse stands in as a single pointer
// only when no finger is down, so the two are never mixed into a false pinch.
std::vector<PerspectiveCameraController::Pointer> PerspectiveCameraController::Pointers() const
{
    InputManager* input = InputManager::Instance();
    auto over = [input](int id, engine::Vector2 at) {
        if (!input) return false;
        auto it = input->touches.find(id);
        // A touch that began on the interface stays the interface's, even after it slides onto the
        // planet.
        const bool started = it != input->touches.end() && it->second.HasStartedOverUI;
        return started || input->IsTouchOverUI(at);
    };
    std::vector<Pointer> pointers;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A finger that lifts in this frame is left out at once, which ends a pinch or a drag
        // without one more step.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
        pointers.push_back({touch.position, over(touch.fingerId, touch.position)});
    }
    // The frame of the press itself is skipped, so a mouse drag begins one frame after the button
    // goes down.
    if (pointers.empty() && engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector2 mouse = engine::Input::MousePosition();
        pointers.push_back({mouse, over(-1, mouse)});
    }
    return pointers;
}

// An index without a pointer gives the zero vector, which cannot be told from a pointer at the
// screen's origin.
engine::Vector2 PerspectiveCameraController::GetPosition(int index) const
{
    const std::vector<Pointer> pointers = Pointers();
    return index >= 0 && index < static_cast<int>(pointers.size()) ? pointers[static_cast<std::size_t>(index)].Position
                                                                   : engine::Vector2{};
}

// Starts a pinch when a second finger lands and neither of the first two is over the interface.
// That is tested only here; afterwards the pinch lasts as long as two pointers remain.
void PerspectiveCameraController::OnTouchDown()
{
    const std::vector<Pointer> pointers = Pointers();
    if (pointers.size() < 2 || pointers[0].OverInterface || pointers[1].OverInterface) return;
    m_IsZooming = true;
    LastFinger0Position = pointers[0].Position;
    LastFinger1Position = pointers[1].Position;
    // Kept for the whole pinch, so zooming in aims at one fixed screen point even while the
    // fingers drift.
    m_PinchStartMid = (pointers[0].Position + pointers[1].Position) * 0.5f;
}

// Input moves the target first, then the camera eases after it, and UpdateView comes last to
// publish the result. HandleMobileInput runs before CheckIfMobileZooming, so it uses the pinch
// speed measured in the previous frame.
void PerspectiveCameraController::LateUpdate()
{
    if (!m_ZoomAnimationOngoing) {
        HandlePCInput();
        HandleMobileInput();
    }
    ManagePlanetMovement();
    CheckIfMobileZooming();
    const float dt = engine::Time::GetDeltaTime();
    // Sideways following depends on how close the target is. In units of dt * ZoomAcceleration the
    // share is 1 at half the zoom-in distance, 1.5 at three quarters, and, with the damping beyond
    // that, 1.33 at the full distance.
    const float r = m_Target.z / std::max(1.f, MaxZoomInDistance);
    float k = dt * ZoomAcceleration;
    if (r > 0.75f) k /= 1.5f;
    const float follow = std::clamp(r * k * 2.f, 0.f, 1.f);
    m_Camera.x += (m_Target.x - m_Camera.x) * follow;
    m_Camera.y += (m_Target.y - m_Camera.y) * follow;
    // Distance follows at a constant rate, whatever the zoom. The clamp to 1 keeps a long frame
    // from overshooting the target.
    m_Camera.z += (m_Target.z - m_Camera.z) * std::clamp(dt * ZoomAcceleration * 1.5f, 0.f, 1.f);
    // Easing alone only comes ever nearer; landing exactly lets UpdateView see an unchanged camera
    // and return early.
    if (Distance(m_Camera, m_Target) < 0.01f) m_Camera = m_Target;
    const bool shift = !PlanetShiftEnabled || PlanetShiftEnabled();
    // Acts only in the frame the shift goes from on to off, so a lean set later by SetFreeLook is
    // not levelled again.
    if (m_ShiftWasOn && !shift) OnDisablePlanetShift(true);
    m_ShiftWasOn = shift;
    // The planet leans only once the camera has all but arrived. Each frame covers a share dt of
    // what is left, so at 60 frames a second about a sixtieth.
    if (shift && Distance(m_Camera, m_Target) <= 1.f) {
        const float f = std::clamp(dt, 0.f, 1.f);
        m_PlanetRotation = m_PlanetRotation + (m_TargetRotation - m_PlanetRotation) * f;
        if (std::abs(m_PlanetRotation.x - m_TargetRotation.x) < 0.01f &&
            std::abs(m_PlanetRotation.y - m_TargetRotation.y) < 0.01f)
            m_PlanetRotation = m_TargetRotation;
    }
    UpdateView();
}

// Turns the measured pinch speed into zoom: fingers closing give a negative speed and zoom out,
// fingers parting zoom in.
void PerspectiveCameraController::HandleMobileInput()
{
    if (m_IsZoomLocked || !m_IsZooming) return;
    const float s = m_MobileZoomingSpeed;
    if (s < 0.f) {
        // Every closing speed zooms out, however fast the fingers close.
        ZoomOut(std::min(-0.5f * s, MAX_ZOOM_SPEED));
    } else if (s > 0.f) {
        ZoomIn(ZOOM_SPEED_MULTIPLIER * s, m_PinchStartMid);
    }
}

// Measures how much the gap between the first two pointers changed since the last frame, as a
// share of the screen width so that resolution does not matter. On a screen 1000 wide, a gap
// growing from 300 to 320 gives 20 / 1000 * 50 = 1.
void PerspectiveCameraController::CheckIfMobileZooming()
{
    if (!m_IsZooming) return;
    const std::vector<Pointer> pointers = Pointers();
    if (pointers.size() < 2) {
        m_IsZooming = false;
        m_MobileZoomingSpeed = 0.f;
        LastFinger0Position = LastFinger1Position = {};
        return;
    }
    // A zero position marks that no earlier frame exists to compare with, so the speed starts at 0
    // instead of jumping.
    const bool noLast = LastFinger0Position.x == 0.f && LastFinger0Position.y == 0.f;
    m_MobileZoomingSpeed = noLast ? 0.f
                                  : (Distance(pointers[0].Position, pointers[1].Position) -
                                     Distance(LastFinger0Position, LastFinger1Position)) /
                                        static_cast<float>(engine::Screen::Width()) * 50.f;
    LastFinger0Position = pointers[0].Position;
    LastFinger1Position = pointers[1].Position;
}

void PerspectiveCameraController::ZoomIn(float velocity, engine::Vector2 screenPoint)
{
    if (m_Target.z >= MaxZoomInDistance || velocity <= 0.f) return;
    const float f = std::clamp(ZoomSpeedMultiplier * velocity * engine::Time::GetDeltaTime(), 0.f, 1.f);
    // The board point under the pointer stays under it while the distance grows.
    engine::BoardCamera aim = m_View;
    // Works from the target, not from the drawn camera that still lags behind it, so several steps
    // in a row keep the same board point.
    aim.position = {m_Target.x, m_Target.y};
    aim.zoom = ZoomOfDistance(m_Target.z);
    const engine::Vector2 under = aim.ScreenToWorld(screenPoint);
    m_Target.z = std::min(m_Target.z + RayDistance * f, MaxZoomInDistance);
    const float zoom = ZoomOfDistance(m_Target.z);
    const engine::Vector2 centre = m_View.viewport.center();
    // For a pointer 100 pixels right of the centre and a target at x 0, zoom 0.5 puts board x 200
    // under it. At zoom 1 the target must move to 200 - 100 = 100 to keep it there. The movement
    // limits applied next can still shift the point.
    m_Target.x = under.x - (screenPoint.x - centre.x) / zoom;
    m_Target.y = under.y - (screenPoint.y - centre.y) / zoom;
    LimitPlanetMovement();
}

// Heads for ZoomOutPosition in x and y as well as in distance, so the board recentres while it
// shrinks. With a share of 0.25, a distance of 400 moves to 350 on the way to 200, and the
// sideways offset loses a quarter too.
void PerspectiveCameraController::ZoomOut(float velocity)
{
    if (m_Target.z <= MaxZoomOutDistance || velocity <= 0.f) return;
    // The interpolation would only creep towards the end, so the last 50 units are taken in one
    // step; small screens keep interpolating.
    if (Distance(m_Target, ZoomOutPosition) < 50.f && !IsSmallAspectRatio()) {
        m_Target = ZoomOutPosition;
    } else {
        m_Target = Lerp(m_Target, ZoomOutPosition,
                        std::clamp(ZoomSpeedMultiplier * velocity * engine::Time::GetDeltaTime(), 0.f, 1.f));
    }
    m_Target.z = std::max(m_Target.z, MaxZoomOutDistance);
    LimitPlanetMovement();
}

// Drags the board with exactly one pointer. Two fingers or the interface drop the remembered
// position, so a finger left over from a pinch starts a new drag and does not throw the board.
void PerspectiveCameraController::ManagePlanetMovement()
{
    const std::vector<Pointer> pointers = Pointers();
    if (pointers.size() != 1 || pointers[0].OverInterface) {
        m_HasOldTouch = false;
        return;
    }
    if (!m_HasOldTouch) {
        m_OldTouchPosition = pointers[0].Position;
        m_HasOldTouch = true;
        return;
    }
    engine::Vector2 now = pointers[0].Position;
    // A jump counts half.
    if (Distance(now, m_OldTouchPosition) > 100.f) now = (now + m_OldTouchPosition) * 0.5f;
    const engine::Vector2 delta = m_OldTouchPosition - now;
    // Divides by the zoom of the camera as drawn, so the board keeps pace with the finger: 50
    // pixels to the right at zoom 0.5 move the target 100 units to the left.
    const float zoom = std::max(0.001f, ZoomOfDistance(m_Camera.z));
    m_Target.x += delta.x / zoom;
    m_Target.y += delta.y / zoom;
    // After a jump this is the halfway point, not the pointer, so the rest follows in later
    // frames: a jump of 300 pixels to a resting finger arrives as 150, 75 and 75.
    m_OldTouchPosition = now;
    LimitPlanetMovement();
}

void PerspectiveCameraController::HandlePCInput()
{
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const engine::Vector2 moved = m_HasLastMouse ? mouse - m_LastMouse : engine::Vector2{};
    // Remembered before the tests below can return, so a pointer coming back onto the page or off
    // the interface does not count its whole way as one movement.
    m_LastMouse = mouse;
    m_HasLastMouse = true;
    const engine::Rect page{0.f, 0.f, static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height())};
    if (!page.Contains(mouse)) return;
    const float wheel = engine::Input::MouseScrollDelta().y;
    InputManager* input = InputManager::Instance();
    const bool overInterface = input && input->IsTouchOverUI(mouse);
    if (wheel != 0.f && !m_IsZoomLocked && !overInterface) {
        // Only the wheel's direction counts, with a fixed speed for each, not how far it turned.
        if (wheel < 0.f && m_Camera.z > MaxZoomOutDistance) ZoomOut(0.5f);
        else if (wheel > 0.f && m_Camera.z < MaxZoomInDistance) ZoomIn(1.5f, mouse);
        return;
    }
    // A pointer over the interface is not on the planet: it leans nothing.
    if (overInterface) return;
    // Screen y grows downwards; the mouse axis grows upwards.
    if (!PlanetShiftEnabled || PlanetShiftEnabled())
        HandleInputForPlanetRotation({moved.x * MOUSE_AXIS_PER_PIXEL, -moved.y * MOUSE_AXIS_PER_PIXEL});
}

// Angles above 180 stand for negative ones. With a min of -10, 345 is held at 350, which is -10.
// The ranges overlap around zero, up to 370 and down to -10, so a turn can cross it: 359 + 3 stays
// 362 and reads as 2, and 2 - 5 stays -3.
float PerspectiveCameraController::ClampAngle(float angle, float min, float max)
{
    return angle > 180.f ? std::clamp(angle, min + 360.f, 370.f) : std::clamp(angle, -10.f, max);
}

// Vertical movement tilts about x and horizontal movement turns about y. Only the target lean
// changes; LateUpdate eases the planet towards it.
void PerspectiveCameraController::HandleInputForPlanetRotation(engine::Vector2 mouseAxis)
{
    auto euler = [](float signedDegrees) { return signedDegrees < 0.f ? signedDegrees + 360.f : signedDegrees; };
    auto signedOf = [](float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; };
    const float pitch = ClampAngle(euler(m_TargetRotation.x) + mouseAxis.y * RotationSpeed, XAngleMin, XAngleMax);
    const float yaw = ClampAngle(euler(m_TargetRotation.y) + mouseAxis.x * RotationSpeed, YAngleMin, YAngleMax);
    m_TargetRotation = {signedOf(pitch), signedOf(yaw)};
}

// Levels the planet at once, without easing; false does nothing.
void PerspectiveCameraController::OnDisablePlanetShift(bool disabled)
{
    if (!disabled) return;
    m_PlanetRotation = m_TargetRotation = {};
    UpdateView();
}

// Holds the target's x and y in a fixed box around the origin. It leaves z alone, so callers that
// change the distance clamp it themselves.
void PerspectiveCameraController::LimitPlanetMovement()
{
    m_Target.x = std::clamp(m_Target.x, -static_cast<float>(MaxMovementX), static_cast<float>(MaxMovementX));
    m_Target.y = std::clamp(m_Target.y, -static_cast<float>(MaxMovementY), static_cast<float>(MaxMovementY));
}

// Animates the target and not the camera, which still eases behind it, so the camera may arrive
// after the callback has run. Wheel and pinch are ignored meanwhile.
std::shared_ptr<engine::Sequence> PerspectiveCameraController::MoveToSequence(const HexVector3& position,
                                                                              float duration,
                                                                              std::function<void()> callback)
{
    m_ZoomAnimationOngoing = true;
    if (m_Move) m_Move->Kill(false);
    // The end is limited beforehand, because the tween writes m_Target directly without
    // LimitPlanetMovement.
    const HexVector3 end{std::clamp(position.x, -static_cast<float>(MaxMovementX), static_cast<float>(MaxMovementX)),
                         std::clamp(position.y, -static_cast<float>(MaxMovementY), static_cast<float>(MaxMovementY)),
                         std::clamp(position.z, MaxZoomOutDistance, MaxZoomInDistance)};
    engine::WeakRef<PerspectiveCameraController> self(this);
    const HexVector3 start = m_Target;
    m_Move = engine::TweenManager::CreateSequence();
    m_Move->Append(engine::Tweens::Float(0.f, 1.f, std::max(0.f, duration), [self, start, end](float t) {
                       if (self) self->m_Target = Lerp(start, end, t);
                   }).shared_from_this());
    m_Move->AppendCallback([self, callback = std::move(callback)] {
        // Cleared before the caller's callback, so a callback that starts another move has its own
        // flag left standing. The weak reference covers a controller destroyed in the meantime;
        // the callback runs even then.
        if (self) self->m_ZoomAnimationOngoing = false;
        if (callback) callback();
    });
    return m_Move;
}

// Unlike MoveToSequence this drives the camera itself and sets the target to match, so no easing
// lags behind and the eased curve is what is seen.
std::shared_ptr<engine::Sequence> PerspectiveCameraController::CompleteZoomOut(float duration,
                                                                               std::function<void()> callback)
{
    m_ZoomAnimationOngoing = true;
    if (m_Move) m_Move->Kill(false);
    engine::WeakRef<PerspectiveCameraController> self(this);
    // Starts from the camera, which may still trail the target, so the picture does not jump when
    // the move begins.
    const HexVector3 start = m_Camera, end = ZoomOutPosition;
    m_Move = engine::TweenManager::CreateSequence();
    auto& tween = engine::Tweens::Float(0.f, 1.f, std::max(0.f, duration), [self, start, end](float t) {
        if (!self) return;
        self->m_Camera = Lerp(start, end, t);
        self->m_Target = self->m_Camera;
        self->UpdateView();
    });
    tween.SetEase(engine::Ease::InOutQuad);
    m_Move->Append(tween.shared_from_this());
    m_Move->AppendCallback([self, callback = std::move(callback)] {
        if (self) self->m_ZoomAnimationOngoing = false;
        if (callback) callback();
    });
    return m_Move;
}

}  // namespace UI
