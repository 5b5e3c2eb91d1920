/*
 * Turns queued raw events into input state that holds still for a frame. Platform code and the
 * Simulate helpers hand events to QueueEvent; Update clears the one-frame flags and applies the
 * waiting batch in order of arrival, and the getters read the result. Held keys, pointer position,
 * composition and axes carry over between frames, while down, up, repeat, scroll and typed text
 * last until the next Update. The mutex guards the queue; the getters read the other fields
 * without it, so they belong on the thread that runs Update.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = static_cast<int>(ControllerButton::Count);

// Slot 0 of the key arrays stands for no key and is never set, so a lookup that falls back to it
// reads false.
struct State {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::array<bool, kKeys> repeat{};
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    Vector2 mouse;
    Vector2 scroll;
    bool mousePresent = false;
    std::string text;
    std::string composition;
    int compositionCursor = 0;
    Vector2 compositionAt, compositionSize;
    bool compositionRect = false;
    std::vector<Touch> touches;
    std::array<bool, kButtons> padHeld{};
    std::array<bool, kButtons> padDown{};
    std::array<bool, kButtons> padUp{};
    std::array<float, static_cast<int>(ControllerAxis::Count)> axes{};
    int controllers = 0;
    std::vector<InputEvent> queue;
};

State& S()
{
    static State s;
    return s;
}

// Sends None and values outside the arrays, such as Count (320), to slot 0, which Apply skips.
int KeyIndex(KeyCode k)
{
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : 0;
}

void Apply(State& s, const InputEvent& e)
{
    switch (e.kind) {
    case InputEvent::Kind::KeyDown: {
        int i = KeyIndex(e.key);
        if (i == 0) break;
        // A second KeyDown with no KeyUp between is a key repeat and sets repeat alone. The first
        // press sets both flags, so code that edits text can read GetKeyRepeat by itself and still
        // catch the first press.
        if (s.held[i]) s.repeat[i] = true;
        else s.down[i] = s.repeat[i] = true;
        s.held[i] = true;
        break;
    }
    case InputEvent::Kind::KeyUp: {
        int i = KeyIndex(e.key);
        // A release without a known press is dropped, for example one that arrives after Reset. A
        // press and release in the same batch leave held false but down and up both true, so a
        // quick tap is still seen.
        if (i == 0 || !s.held[i]) break;
        s.held[i] = false;
        s.up[i] = true;
        break;
    }
    case InputEvent::Kind::Text:
        // Appended, since several text events can arrive in one frame. Committed text also ends
        // the composition.
        s.text += e.text;
        s.composition.clear();
        s.compositionCursor = 0;
        break;
    case InputEvent::Kind::Composition:
        s.composition = e.text;
        s.compositionCursor = e.button;
        break;
    case InputEvent::Kind::MouseMove:
        s.mouse = e.position;
        s.mousePresent = true;
        break;
    case InputEvent::Kind::MouseDown:
        s.mouse = e.position;
        s.mousePresent = true;
        if (e.button >= 0 && e.button < 3) {
            s.mouseHeld[e.button] = s.mouseDown[e.button] = true;
        }
        break;
    case InputEvent::Kind::MouseUp:
        s.mouse = e.position;
        // Only a press seen here can be released, so a button that went down before Reset gives no
        // up.
        if (e.button >= 0 && e.button < 3 && s.mouseHeld[e.button]) {
            s.mouseHeld[e.button] = false;
            s.mouseUp[e.button] = true;
        }
        break;
    case InputEvent::Kind::Scroll: s.scroll = s.scroll + e.delta; break;
    // For touches, button carries the finger id that later moves and releases are matched by.
    case InputEvent::Kind::TouchDown: s.touches.push_back(Touch{e.button, e.position, {}, TouchPhase::Began}); break;
    case InputEvent::Kind::TouchMove:
        for (Touch& t : s.touches)
            if (t.fingerId == e.button && t.phase != TouchPhase::Ended) {
                // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 4 + 6
                // = 10. A touch that began in this batch stays Began, so its first frame is not
                // missed.
                t.deltaPosition = t.deltaPosition + (e.position - t.position);
                t.position = e.position;
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            }
        break;
    case InputEvent::Kind::TouchUp:
        for (Touch& t : s.touches)
            if (t.fingerId == e.button) {
                t.position = e.position;
                // The ended touch stays in the list for this frame; the next Update removes it.
                t.phase = TouchPhase::Ended;
            }
        break;
    case InputEvent::Kind::ControllerDown:
        if (e.button >= 0 && e.button < kButtons) {
            // All controllers share one set of buttons, so a second one pressing a button already
            // held gives no new down.
            if (!s.padHeld[e.button]) s.padDown[e.button] = true;
            s.padHeld[e.button] = true;
        }
        break;
    case InputEvent::Kind::ControllerUp:
        if (e.button >= 0 && e.button < kButtons && s.padHeld[e.button]) {
            s.padHeld[e.button] = false;
            s.padUp[e.button] = true;
        }
        break;
    case InputEvent::Kind::ControllerAxisMotion:
        if (e.button >= 0 && e.button < static_cast<int>(ControllerAxis::Count))
            s.axes[e.button] = std::clamp(e.value, -1.f, 1.f);
        break;
    case InputEvent::Kind::ControllerAdded: ++s.controllers; break;
    case InputEvent::Kind::ControllerRemoved:
        if (s.controllers > 0) --s.controllers;
        // The shared state does not record which controller held what, so it is cleared only when
        // the last one goes. No up is reported for buttons released this way.
        if (s.controllers == 0) {
            s.padHeld.fill(false);
            s.axes.fill(0.f);
        }
        break;
    }
}

}  // namespace

bool Input::GetKey(KeyCode key) { return S().held[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[KeyIndex(key)]; }
bool Input::GetKeyRepeat(KeyCode key) { return S().repeat[KeyIndex(key)]; }
bool Input::AnyKey()
{
    const State& s = S();
    return std::any_of(s.held.begin() + 1, s.held.end(), [](bool b) { return b; }) ||
           std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; });
}
bool Input::AnyKeyDown()
{
    const State& s = S();
    return std::any_of(s.down.begin() + 1, s.down.end(), [](bool b) { return b; }) ||
           std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}
bool Input::Shift() { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
bool Input::Control() { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
Vector2 Input::MousePosition() { return S().mouse; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::MousePresent() { return S().mousePresent; }
const std::string& Input::InputString() { return S().text; }
const std::string& Input::CompositionString() { return S().composition; }
int Input::CompositionCursor() { return S().compositionCursor; }

// The rectangle stays set until the next call or Reset; the platform layer reads it when it polls.
void Input::SetCompositionRect(Vector2 topLeft, Vector2 size)
{
    S().compositionAt = topLeft;
    S().compositionSize = size;
    S().compositionRect = true;
}

// Both outputs are written even when the result is false; they are then zero-state values, not a
// field's place.
bool Input::GetCompositionRect(Vector2& topLeft, Vector2& size)
{
    topLeft = S().compositionAt;
    size = S().compositionSize;
    return S().compositionRect;
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index)
{
    const auto& t = S().touches;
    // An index out of range gives a default Touch, which has finger 0 and phase Began, so callers
    // need TouchCount to tell it from a real one.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

bool Input::GetButton(ControllerButton b) { return S().padHeld[static_cast<int>(b)]; }
bool Input::GetButtonDown(ControllerButton b) { return S().padDown[static_cast<int>(b)]; }
bool Input::GetButtonUp(ControllerButton b) { return S().padUp[static_cast<int>(b)]; }
float Input::GetAxis(ControllerAxis a) { return S().axes[static_cast<int>(a)]; }
int Input::ControllerCount() { return S().controllers; }

namespace {
std::mutex& QueueMutex()
{
    static std::mutex m;
    return m;
}
}  // namespace

void Input::QueueEvent(InputEvent event)
{
    std::lock_guard lock(QueueMutex());
    S().queue.push_back(std::move(event));
}

void Input::Update()
{
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.repeat.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.padDown.fill(false);
    s.padUp.fill(false);
    s.scroll = {};
    s.text.clear();
    // Must come before the loop below, which would turn an ended touch into a Stationary one that
    // no longer gets removed.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        // Stationary is the starting point for the frame; a TouchMove in the batch raises it to
        // Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<InputEvent> events;
    {
        std::lock_guard lock(QueueMutex());
        // Swapping keeps the lock short. An event queued while the batch is being applied waits
        // for the next Update.
        events.swap(s.queue);
    }
    for (const InputEvent& e : events) Apply(s, e);
}

void Input::SimulateComposition(std::string text, int cursor)
{
    InputEvent e;
    e.kind = InputEvent::Kind::Composition;
    e.text = std::move(text);
    // Composition events carry the cursor in button.
    e.button = cursor;
    QueueEvent(std::move(e));
}

void Input::Reset()
{
    // The queue is part of State, so replacing State needs the same lock as queueing.
    std::lock_guard lock(QueueMutex());
    S() = State{};
}

void Input::SimulateMouseMove(Vector2 p)
{
    // The initialiser is positional: kind, key, button, position, delta, value, text. A change to
    // the field order of InputEvent has to be followed in the helpers below.
    QueueEvent({InputEvent::Kind::MouseMove, KeyCode::None, 0, p, {}, 0.f, {}});
}
void Input::SimulateMouseDown(Vector2 p, int b)
{
    QueueEvent({InputEvent::Kind::MouseDown, KeyCode::None, b, p, {}, 0.f, {}});
}
void Input::SimulateMouseUp(Vector2 p, int b)
{
    QueueEvent({InputEvent::Kind::MouseUp, KeyCode::None, b, p, {}, 0.f, {}});
}
void Input::SimulateScroll(Vector2 d) { QueueEvent({InputEvent::Kind::Scroll, KeyCode::None, 0, {}, d, 0.f, {}}); }
void Input::SimulateKey(KeyCode k, bool down)
{
    QueueEvent({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, k, 0, {}, {}, 0.f, {}});
}
void Input::SimulateText(std::string text)
{
    QueueEvent({InputEvent::Kind::Text, KeyCode::None, 0, {}, {}, 0.f, std::move(text)});
}

}  // namespace engine
