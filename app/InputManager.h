// Turns the engine's touches and mouse button into per-pointer gesture state and per-frame gesture events:
// touch down, tap, touch up, hold, drag and touching, plus the pinch (two-finger distance or the wheel),
// the summed drag movement and whether a pointer is over the interface. Three variants: touch, mouse, and
// mouse-and-touch.
#pragma once

#include <map>
#include <vector>

#include "app/InputData.h"
#include "app/QV_StandaloneInputModule.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "foundation/Singleton.h"

namespace Fennick::InputModule {

// Scene layers of our objects. Widgets are on Default unless they say otherwise; the board's tiles sit on
// Board so that a touch on them is not a touch on the interface.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Board = 8;
}  // namespace Layers

class InputManager : public Orvo::Singleton<InputManager> {
public:
    using Listener = engine::Event<InputData&>;

    Listener OnTapTrigger, OnTouchDownTrigger, OnTouchUpTrigger, OnTouchDragTrigger, OnTouchHoldTrigger, OnTouchTrigger;
    // The Escape key (a phone's back key).
    engine::Event<> OnAndroidBackButtonClick;

    float TimeToBeInHoldMode = 0.6f;
    // Pixels in one frame beyond which a pointer drags.
    float MaxMagnitudeDragDelta = 6.f;
    // A drag threshold for the event system scaled by the screen's density; 0 leaves it alone.
    int EventSystemBasePixelDragThreshold = 0;
    int EventSystemBasePixelPerInch = 160;
    // Bit mask of the layers that count as interface.
    int UILayers = (1 << Layers::Default) | (1 << Layers::UI);

    engine::WeakRef<QV_StandaloneInputModule> standardInputModule;
    // Pointer id to its entry: -1 the mouse, 0 and up the fingers. Entries are never removed.
    std::map<int, InputData> touches;

    bool OnHold() const { return m_OnHold; }
    bool OnDrag() const { return m_OnDrag; }
    bool OnTouchDown() const { return m_OnTouchDown; }
    bool OnTouchUp() const { return m_OnTouchUp; }
    bool OnTap() const { return m_OnTap; }
    bool OnTouch() const { return m_OnTouch; }
    // The ids of this frame's notification of that kind; nullptr when there was none.
    const std::vector<int>* OnHoldFingerIds() const { return m_OnHold ? &m_HoldIds : nullptr; }
    const std::vector<int>* OnDragFingerIds() const { return m_OnDrag ? &m_DragIds : nullptr; }
    const std::vector<int>* OnTouchDownFingerIds() const { return m_OnTouchDown ? &m_TouchDownIds : nullptr; }
    const std::vector<int>* OnTouchUpFingerIds() const { return m_OnTouchUp ? &m_TouchUpIds : nullptr; }
    const std::vector<int>* OnTapFingerIds() const { return m_OnTap ? &m_TapIds : nullptr; }
    const std::vector<int>* OnTouchFingerIds() const { return m_OnTouch ? &m_TouchIds : nullptr; }

    engine::Vector2 SingleTouchPosition() const { return m_SingleTouchPosition; }
    int TouchCount() const { return m_TouchCount; }
    // The summed drag movement of the frame, in inches.
    engine::Vector2 DraggingDirection() const { return m_DragVector * (1.f / dpi()); }
    // The change of the pinch (inches, positive when spreading or scrolling up).
    float PinchDelta() const { return m_PinchDelta; }
    void SetPinchDelta(float pixels) { m_PinchDelta = pixels / dpi(); }
    // The screen's dots per inch, 90 when it reports none.
    static float dpi();

    // The entry of a pointer; one without an entry fails like a map lookup.
    InputData& operator[](int pointerId) { return touches.at(pointerId); }
    float GetMaxTouchedDuration() const;
    virtual bool IsOverUI(int pointerId) const;
    // Whether the interface widgets under the position hold one on a layer of UILayers.
    bool IsTouchOverUI(engine::Vector2 position) const;
    // The objects under the point that are not interface, topmost first, each once.
    std::vector<engine::WeakRef<engine::GameObject>> FindTouchedObjects(engine::Vector2 position) const;

    // One frame of analysis and notification (Update does it).
    void Tick();

protected:
    void Awake() override;
    void Update() override { Tick(); }

    virtual void AnalysePinch() = 0;
    virtual void AnalyseInputs() = 0;

    // The finger pass shared by the touch variants, and the mouse pass shared by the mouse variants.
    void AnalyseTouches();
    void AnalyseMouse();
    void TouchPinch(bool withMouse);
    void WheelPinch();

    bool IsInUILayers(const engine::GameObject* object) const { return object && (UILayers >> object->GetLayer()) & 1; }
    InputData& Entry(int id) { return touches[id]; }

    std::vector<int> m_Hold, m_Drag, m_TapReleased, m_TouchDown, m_TouchUp, m_Touch;
    bool m_OnMouseTouch = false;
    engine::Vector2 m_DragVector;
    engine::Vector2 m_PreviousMousePosition;

public:
    float scrollWheelFactor = 1.f;

private:
    void ResetVariables();
    void Notify(std::vector<int>& ids, Listener& listener, std::vector<int>& fingerIds, bool& flag);

    std::vector<int> m_LastTouchUp;
    std::vector<int> m_HoldIds, m_DragIds, m_TouchDownIds, m_TouchUpIds, m_TapIds, m_TouchIds;
    bool m_OnHold = false, m_OnDrag = false, m_OnTouchDown = false, m_OnTouchUp = false, m_OnTap = false,
         m_OnTouch = false;
    engine::Vector2 m_SingleTouchPosition;
    int m_TouchCount = 0;
    float m_DragCount = 0.f;
    float m_PreviousPinchDistance = 0.f;
    float m_PinchDelta = 0.f;
    long m_LastFrame = -1;
};

// Finger touches only.
class TouchInputManager : public InputManager {
protected:
    void AnalysePinch() override { TouchPinch(false); }
    void AnalyseInputs() override { AnalyseTouches(); }
};

// The left mouse button as pointer -1; the wheel pinches.
class MouseInputManager : public InputManager {
protected:
    void AnalysePinch() override { WheelPinch(); }
    void AnalyseInputs() override { AnalyseMouse(); }
};

// Fingers and the mouse together: the finger pass, then the mouse pass, every frame; the wheel pinches, else
// the fingers do.
class MouseAndTouchInputManager : public InputManager {
protected:
    void AnalysePinch() override;
    void AnalyseInputs() override
    {
        AnalyseTouches();
        AnalyseMouse();
    }
};

}  // namespace Fennick::InputModule
