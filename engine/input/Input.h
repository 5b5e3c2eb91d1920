// Per-frame input state: keyboard, mouse, touches and game controllers. Platform events (or a test) queue
// raw events; Update applies them once per frame, so "down" and "up" hold for exactly one frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    KeypadMultiply = 268,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert = 277,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    Count = 320
};

enum class ControllerButton {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class ControllerAxis { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // pixels, origin at the top left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A raw event as the platform (or a test) reports it.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        Text,
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        TouchDown,
        TouchMove,
        TouchUp,
        ControllerDown,
        ControllerUp,
        ControllerAxisMotion,
        ControllerAdded,
        ControllerRemoved,
        Composition
    };
    Kind kind = Kind::MouseMove;
    KeyCode key = KeyCode::None;
    int button = 0;  // mouse button 0 left, 1 right, 2 middle; controller button; touch finger id
    Vector2 position;
    Vector2 delta;      // scroll amount
    float value = 0.f;  // axis value in [-1, 1]
    std::string text;   // typed text; for Composition the text being composed (button: its cursor)
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held, or pressed this frame.
    static bool AnyKey();
    static bool AnyKeyDown();
    // Shift, Control or Alt on either side.
    static bool Shift();
    static bool Control();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    // Text typed this frame (UTF-8).
    static const std::string& InputString();
    // Text an input method is composing and not yet committed (empty when none), with the cursor in it as
    // a code point index. Committed text arrives through InputString and ends the composition.
    static const std::string& CompositionString();
    static int CompositionCursor();
    // Where the focused text field sits on the screen, so the input method's candidates appear beside it.
    static void SetCompositionRect(Vector2 topLeft, Vector2 size);
    static bool GetCompositionRect(Vector2& topLeft, Vector2& size);

    static int TouchCount();
    static Touch GetTouch(int index);

    static bool GetButton(ControllerButton button);
    static bool GetButtonDown(ControllerButton button);
    static bool GetButtonUp(ControllerButton button);
    static float GetAxis(ControllerAxis axis);
    static int ControllerCount();

    // Key repeat reported by the platform this frame (held keys that repeat for navigation and editing).
    static bool GetKeyRepeat(KeyCode key);

    static void QueueEvent(InputEvent event);
    // Ends the previous frame's transient state and applies the queued events.
    static void Update();
    // Clears everything (keys held, touches, queue).
    static void Reset();

    // Test and tool helpers that queue the matching events.
    static void SimulateMouseMove(Vector2 position);
    static void SimulateMouseDown(Vector2 position, int button = 0);
    static void SimulateMouseUp(Vector2 position, int button = 0);
    static void SimulateScroll(Vector2 delta);
    static void SimulateKey(KeyCode key, bool down);
    static void SimulateText(std::string text);
    static void SimulateComposition(std::string text, int cursor);
};

}  // namespace engine
