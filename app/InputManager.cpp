/*
 * Samples the pointers once per frame and turns them into gesture events. Tick drives it: it
 * clears the last frame's lists, lets the variant's AnalyseInputs sort pointer ids into one list
 * per gesture, derives the pinch and drag sums from the drag list, and has Notify raise the
 * listeners with each pointer's entry. The entries in touches carry state from frame to frame, so
 * a tap is decided at release from what earlier frames recorded. The pinch step needs the filled
 * drag list and must precede notification, so that listeners read this frame's values.
 */
#include "app/InputManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"

namespace Fennick::InputModule {

namespace {

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Approximate equality to zero: relative tolerance 1e-6, absolute tolerance eight float epsilons.
bool ApproximatelyZero(float value)
{
    // Eight epsilons are about 9.5e-7. The relative term exceeds that only for values near 1 and
    // above, which fail anyway, so in effect only a pointer that did not move passes.
    return std::fabs(value) <= std::max(1e-6f * std::fabs(value), 8.f * std::numeric_limits<float>::epsilon());
}

}  // namespace

float InputManager::dpi()
{
    // The fallback keeps the result usable as a divisor for the pinch and drag conversions.
    const float reported = engine::Screen::Dpi();
    return reported == 0.f ? 90.f : reported;
}

void InputManager::Awake()
{
    Singleton<InputManager>::Awake();
    // Another instance already holds the singleton, so this one must not touch the event system.
    if (Instance() != this) return;
    if (engine::EventSystem* events = engine::EventSystem::GetCurrent()) {
        auto* module = events->GetGameObject()->GetComponent<QV_StandaloneInputModule>();
        if (!module) module = events->GetGameObject()->AddComponent<QV_StandaloneInputModule>();
        standardInputModule = engine::WeakRef<QV_StandaloneInputModule>(module);
    }
    // Creating these entries up front lets operator[], which throws for an unknown id, work for
    // the mouse and fingers 0 to 10 before any of them is used.
    for (int id = -1; id <= 10; ++id) touches[id];
    if (EventSystemBasePixelDragThreshold != 0) {
        const int perInch = EventSystemBasePixelPerInch;
        // Integer arithmetic throughout: a base of 10 at 330 dpi with 160 per inch gives 3300 /
        // 160 = 20. A zero per-inch value yields 0, and the max below then keeps the event
        // system's own threshold.
        const int t = perInch == 0 ? 0 : EventSystemBasePixelDragThreshold * static_cast<int>(dpi()) / perInch;
        if (engine::EventSystem* events = engine::EventSystem::GetCurrent())
            events->pixelDragThreshold = std::max(events->pixelDragThreshold, t);
    }
}

// A pointer released this frame still counts, because its entry is reset only at the next Tick.
// The result is 0 when nothing is pressed.
float InputManager::GetMaxTouchedDuration() const
{
    float longest = 0.f;
    for (const auto& [id, entry] : touches) longest = std::max(longest, entry.TouchDuration);
    return longest;
}

// Casts a new ray at the pointer's last known position instead of reading the entry's IsOverUI
// flag. An id without an entry is treated like the mouse, and without an event system the answer
// is false.
bool InputManager::IsOverUI(int pointerId) const
{
    engine::EventSystem* events = engine::EventSystem::GetCurrent();
    if (!events) return false;
    auto it = touches.find(pointerId);
    const engine::Vector2 at =
        pointerId == -1 || it == touches.end() ? engine::Input::MousePosition() : it->second.CurrentPosition;
    return IsTouchOverUI(at);
}

// With the default mask, layers 0 and 5 give bits 1 + 32 = 33, so an object on Board (8) does not
// count. The static raycast stands in when the input module is gone.
bool InputManager::IsTouchOverUI(engine::Vector2 position) const
{
    QV_StandaloneInputModule* module = standardInputModule.Get();
    std::vector<engine::RaycastResult> hits;
    if (module) hits = module->RaycastAt(position);
    else engine::EventSystem::RaycastAll(position, hits);
    for (const engine::RaycastResult& hit : hits)
        if (engine::IsLive(hit.gameObject) && IsInUILayers(hit.gameObject)) return true;
    return false;
}

std::vector<engine::WeakRef<engine::GameObject>> InputManager::FindTouchedObjects(engine::Vector2 position) const
{
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(position, hits);
    std::vector<engine::WeakRef<engine::GameObject>> found;
    for (const engine::RaycastResult& hit : hits) {
        if (!engine::IsLive(hit.gameObject) || IsInUILayers(hit.gameObject)) continue;
        // Several hits may name the same object; keeping the first one preserves the raycast
        // order.
        const bool known =
            std::any_of(found.begin(), found.end(), [&](const auto& o) { return o.Get() == hit.gameObject; });
        if (!known) found.emplace_back(hit.gameObject);
    }
    return found;
}

void InputManager::Tick()
{
    // Tick is public and Update calls it too; a second run in the same frame would add the frame
    // time to the durations twice.
    if (m_LastFrame == engine::Time::GetFrameCount()) return;
    m_LastFrame = engine::Time::GetFrameCount();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnAndroidBackButtonClick.Raise();
    ResetVariables();
    AnalyseInputs();
    m_TouchCount = m_OnMouseTouch ? 1 : engine::Input::TouchCount();
    // TouchPinch only adds to this sum, so it has to start at zero each frame.
    m_DragVector = {};
    AnalysePinch();
    // Leaving here is enough on an idle frame: ResetVariables has already lowered the flags. The
    // wheel pinch is computed by now, so it works with no pointer down.
    if (m_TouchCount <= 0) return;
    // Set after AnalysePinch on purpose: TouchPinch compares its own count with the one from the
    // earlier frame.
    m_DragCount = static_cast<float>(m_Drag.size());
    if (m_OnMouseTouch) m_SingleTouchPosition = engine::Input::MousePosition();
    else if (engine::Input::TouchCount() > 0) m_SingleTouchPosition = engine::Input::GetTouch(0).position;
    Notify(m_TouchDown, OnTouchDownTrigger, m_TouchDownIds, m_OnTouchDown);
    Notify(m_TapReleased, OnTapTrigger, m_TapIds, m_OnTap);
    Notify(m_TouchUp, OnTouchUpTrigger, m_TouchUpIds, m_OnTouchUp);
    Notify(m_Hold, OnTouchHoldTrigger, m_HoldIds, m_OnHold);
    Notify(m_Drag, OnTouchDragTrigger, m_DragIds, m_OnDrag);
    Notify(m_Touch, OnTouchTrigger, m_TouchIds, m_OnTouch);
}

// A released pointer keeps its state through its frame's notifications and is reset here, at the start of
// the next frame, the mouse as the fingers: touch-up listeners read whether it dragged or began on a button.
void InputManager::ResetVariables()
{
    for (int id : m_LastTouchUp)
        if (auto it = touches.find(id); it != touches.end()) it->second.Reset();
    m_LastTouchUp.clear();
    for (std::vector<int>* list : {&m_Hold, &m_Drag, &m_TapReleased, &m_TouchDown, &m_TouchUp, &m_Touch}) list->clear();
    // The public id lists keep their old contents; their accessors return nullptr while the flag
    // is down.
    m_OnHold = m_OnDrag = m_OnTouchDown = m_OnTouchUp = m_OnTap = m_OnTouch = false;
    m_OnMouseTouch = false;
}

void InputManager::Notify(std::vector<int>& ids, Listener& listener, std::vector<int>& fingerIds, bool& flag)
{
    if (ids.empty()) return;
    fingerIds = ids;
    // Remembered before the listeners run, so that the next ResetVariables knows which entries to
    // clear.
    if (&ids == &m_TouchUp) m_LastTouchUp = ids;
    for (int id : fingerIds) {
        auto it = touches.find(id);
        if (it != touches.end()) listener.Raise(it->second);
    }
    // Raised after the listeners, so a listener does not yet see the flag of its own kind, but
    // does see those of kinds notified earlier.
    flag = true;
}

// Sorts each finger by phase. A finger that begins only enters the touch-down list; a moving or
// resting one enters the touching list, perhaps with drag or hold; any other phase counts as the
// release.
void InputManager::AnalyseTouches()
{
    const float dt = engine::Time::GetDeltaTime();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        const int id = touch.fingerId;
        InputData& entry = Entry(id);
        const bool over = IsTouchOverUI(touch.position);
        if (touch.phase == engine::TouchPhase::Began) {
            entry.Reset();
            m_TouchDown.push_back(id);
            entry.StartPosition = touch.position;
            entry.TouchID = id;
            entry.HasStartedOverUI = over;
        } else {
            entry.TouchDuration += dt;
            // CurrentPosition still holds the previous frame's point here, since it is overwritten
            // only at the end of the loop body.
            const engine::Vector2 delta = touch.position - entry.CurrentPosition;
            const bool stationary = touch.phase == engine::TouchPhase::Stationary;
            const bool moved = touch.phase == engine::TouchPhase::Moved;
            // The threshold applies to one frame's step, not the distance from the start: with 6
            // pixels, a step of 5 is no drag and one of 7 is. A resting finger goes on dragging
            // once it has dragged.
            const bool dragging =
                (stationary && entry.HasBeenDragged) || (moved && Length(delta) > MaxMagnitudeDragDelta);
            if (dragging) {
                entry.HasBeenDragged = true;
                entry.TouchDragDuration += dt;
                m_Drag.push_back(id);
                entry.DeltaPosition = delta;
            } else {
                entry.TouchDragDuration = 0.f;
                entry.DeltaPosition = {};
            }
            if (stationary) {
                if (entry.HasBeenDragged) {
                    entry.TouchHoldDuration = 0.f;
                } else {
                    // Only unbroken rest counts, as any movement zeroes the timer. With frames of
                    // 0.25 s and a limit of 0.6 s, the third resting frame reaches 0.75 and
                    // reports the hold, and so does each resting frame after it.
                    entry.TouchHoldDuration += dt;
                    if (entry.TouchHoldDuration >= TimeToBeInHoldMode) {
                        entry.HasBeenHeld = true;
                        m_Hold.push_back(id);
                    }
                }
                m_Touch.push_back(id);
            } else {
                entry.TouchHoldDuration = 0.f;
                if (moved) {
                    m_Touch.push_back(id);
                } else {
                    // A release is a tap only if the pointer neither dragged nor held at any time
                    // since it began.
                    if (!entry.HasBeenDragged && !entry.HasBeenHeld) m_TapReleased.push_back(id);
                    m_TouchUp.push_back(id);
                }
            }
        }
        entry.CurrentPosition = touch.position;
        entry.IsOverUI = over;
        entry.Touch = touch;
        entry.HasTouch = true;
        entry.TouchedObjects = FindTouchedObjects(touch.position);
    }
}

void InputManager::AnalyseMouse()
{
    const float dt = engine::Time::GetDeltaTime();
    const engine::Vector2 mouse = engine::Input::MousePosition();
    InputData& entry = Entry(-1);
    const bool over = IsTouchOverUI(mouse);
    if (engine::Input::GetMouseButtonDown(0)) {
        m_OnMouseTouch = true;
        entry.Reset();
        m_TouchDown.push_back(-1);
        // Measuring from the press point keeps cursor travel before the click from counting as a
        // drag.
        m_PreviousMousePosition = mouse;
        entry.HasStartedOverUI = over;
        entry.StartPosition = entry.CurrentPosition = mouse;
    }
    if (engine::Input::GetMouseButton(0)) {
        m_OnMouseTouch = true;
        entry.TouchDuration += dt;
        const float moved = Length(mouse - m_PreviousMousePosition);
        // Unlike a finger, the mouse reports a drag on every frame after the first one until the
        // button is up, however small the step.
        if (moved > MaxMagnitudeDragDelta || entry.HasBeenDragged) {
            entry.HasBeenDragged = true;
            entry.TouchDragDuration += dt;
            m_Drag.push_back(-1);
        } else if (ApproximatelyZero(moved)) {
            entry.TouchHoldDuration += dt;
            if (entry.TouchHoldDuration >= TimeToBeInHoldMode) {
                entry.HasBeenHeld = true;
                m_Hold.push_back(-1);
            }
        }
        m_Touch.push_back(-1);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        m_OnMouseTouch = true;
        if (!entry.HasBeenDragged && !entry.HasBeenHeld) m_TapReleased.push_back(-1);
        m_TouchUp.push_back(-1);
    }
    // Updated with no button down as well, so the mouse entry follows a hovering cursor.
    entry.IsOverUI = over;
    entry.DeltaPosition = mouse - m_PreviousMousePosition;
    entry.CurrentPosition = mouse;
    entry.TouchedObjects = FindTouchedObjects(mouse);
    m_PreviousMousePosition = mouse;
}

// Sums the drag movement, and the distances from each dragging finger to the next in a ring. A
// lone finger is its own neighbour and adds 0; pairs that include the mouse are left out.
void InputManager::TouchPinch(bool withMouse)
{
    m_PinchDelta = 0.f;
    if (m_Drag.empty()) return;
    const std::size_t n = m_Drag.size();
    const bool skipDistance = withMouse && engine::Input::MousePresent() && m_OnMouseTouch;
    float sum = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        const int id = m_Drag[i];
        const int next = m_Drag[(i + 1) % n];
        if (id != -1) m_DragVector = m_DragVector + touches[id].Touch.deltaPosition;
        else if (withMouse) m_DragVector = m_DragVector + touches[-1].DeltaPosition;
        if (id != -1 && next != -1) sum += Length(touches[id].Touch.position - touches[next].Touch.position);
    }
    if (skipDistance) return;
    // A sum growing from 600 to 650 pixels at 100 dpi gives 0.5.
    m_PinchDelta = (sum - m_PreviousPinchDistance) / dpi();
    m_PreviousPinchDistance = sum;
    // Sums over different numbers of pointers cannot be compared, so a finger joining or leaving
    // would look like a jump. The stored distance is already updated for the next frame.
    if (static_cast<float>(n) != m_DragCount) m_PinchDelta = 0.f;
}

void InputManager::WheelPinch()
{
    // Assigned on every call, so the pinch falls back to 0 once the wheel stops.
    const float axis = engine::Input::MouseScrollDelta().y;
    m_PinchDelta = axis == 0.f ? 0.f : axis * scrollWheelFactor / dpi();
}

void MouseAndTouchInputManager::AnalysePinch()
{
    // The wheel takes precedence, and on such a frame the drag sum stays zero because TouchPinch
    // does not run.
    if (engine::Input::MouseScrollDelta().y != 0.f) {
        WheelPinch();
        return;
    }
    TouchPinch(true);
}

}  // namespace Fennick::InputModule
