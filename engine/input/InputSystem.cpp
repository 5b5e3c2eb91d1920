/*
 * Translates SDL events into the engine's input and window events. Install hooks the work into the
 * loop's Poll phase, where PollPlatform empties SDL's queue and Input::Update then applies what
 * was queued, so input polled in a frame is visible in that same frame. Keyboard, text, pointer,
 * touch and controller events go to Input's queue, while window events are raised during polling,
 * before Update has run. Minimise, restore and focus changes also go to Engine, filtered by the
 * two flags that remember what was last told. Positions are converted to drawable pixels on the
 * way.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

bool g_QuitOnClose = true;
// What the behaviours were last told: a minimised window is the application in the background (paused), and a
// window without the keyboard focus is the application without focus. Each change is told once.
bool g_Paused = false;
bool g_Focused = true;

// The flag changes before Engine is called, so a handler that leads back here with the same kind
// returns at once instead of telling it twice.
void DeliverApplicationState(WindowEvent::Kind kind)
{
    switch (kind) {
    case WindowEvent::Kind::Minimized:
        if (g_Paused) return;
        g_Paused = true;
        Engine::SetApplicationPause(true);
        break;
    case WindowEvent::Kind::Restored:
        if (!g_Paused) return;  // also raised when a maximised window goes back to its size
        g_Paused = false;
        Engine::SetApplicationPause(false);
        break;
    case WindowEvent::Kind::FocusLost:
        if (!g_Focused) return;
        g_Focused = false;
        Engine::SetApplicationFocus(false);
        break;
    case WindowEvent::Kind::FocusGained:
        if (g_Focused) return;
        g_Focused = true;
        Engine::SetApplicationFocus(true);
        break;
    default: break;
    }
}

// Letters, digits and function keys run consecutively in both enums, so an offset is enough:
// SDLK_c gives 97 + 2 = 99, KeyCode::C. Keys without a counterpart give None, which the caller
// drops.
KeyCode MapKey(SDL_Keycode k)
{
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

// Window coordinates to drawable pixels (they differ on high-density screens).
Vector2 ToPixels(Uint32 windowId, float x, float y)
{
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return {x, y};
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    // A window with no size would make the division below fail, so the coordinates pass through
    // unscaled.
    if (ww <= 0 || wh <= 0) return {x, y};
    // In a window 800 wide with 1600 drawable pixels, x = 100 becomes 100 * 1600 / 800 = 200.
    return {x * pw / ww, y * ph / wh};
}

// The size used for touches when no window can be found. At 1 by 1 the normalised coordinates pass
// through unchanged.
int g_TouchSurfaceWidth = 1, g_TouchSurfaceHeight = 1;

// SDL reports fingers as fractions of the surface, so 0.5 across 1920 pixels gives 960. If the
// event names no known window, the one with keyboard focus is used, then the stored surface size.
Vector2 FingerToPixels(Uint32 windowId, float nx, float ny)
{
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) w = SDL_GetKeyboardFocus();
    int pw = g_TouchSurfaceWidth, ph = g_TouchSurfaceHeight;
    if (w) SDL_GetWindowSizeInPixels(w, &pw, &ph);
    return {nx * pw, ny * ph};
}

// Holds the open controllers by instance id. Each handle is closed and erased when its device is
// removed.
std::map<SDL_JoystickID, SDL_GameController*>& Controllers()
{
    static std::map<SDL_JoystickID, SDL_GameController*> c;
    return c;
}

// For events that need neither a key nor text; those two fields keep their defaults.
void Queue(InputEvent::Kind kind, int button, Vector2 pos = {}, Vector2 delta = {}, float value = 0.f)
{
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.position = pos;
    e.delta = delta;
    e.value = value;
    Input::QueueEvent(std::move(e));
}

}  // namespace

// Built on first use, so a listener can subscribe before polling has started.
Event<const WindowEvent&>& InputSystem::WindowEvents()
{
    static Event<const WindowEvent&> e;
    return e;
}

void InputSystem::SetQuitOnClose(bool quit) { g_QuitOnClose = quit; }

// Sizes of zero or less become 1, so touch positions are never multiplied by zero or mirrored.
void InputSystem::SetTouchSurfaceSize(int width, int height)
{
    g_TouchSurfaceWidth = width > 0 ? width : 1;
    g_TouchSurfaceHeight = height > 0 ? height : 1;
}

void InputSystem::Install()
{
    // Polling comes first so that Update finds this frame's events. Update has to run once per
    // frame: a second run would clear the down and up flags the first had just set.
    Engine::AddHook(LoopPhase::Poll, [] {
        PollPlatform();
        Input::Update();
    });
}

void InputSystem::PollPlatform()
{
    // Without SDL's event subsystem there is nothing to poll; the hook still runs Update, so
    // simulated events work without a window.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    // The input method's candidate list goes beside the focused field.
    static Vector2 shownAt{-1.f, -1.f};
    Vector2 at, size;
    // SDL is told only when the corner has moved, not on every frame. Starting shownAt at (-1, -1)
    // lets a first field at the origin count as a move.
    if (Input::GetCompositionRect(at, size) && SDL_WasInit(SDL_INIT_VIDEO) != 0 && !(at == shownAt)) {
        SDL_Rect r{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(size.x), static_cast<int>(size.y)};
        SDL_SetTextInputRect(&r);
        shownAt = at;
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            WindowEvents().Raise(WindowEvent{WindowEvent::Kind::CloseRequested, 0, 0});
            // The flag is read after the event has been raised, so CloseRequested goes out whether
            // or not the application then quits.
            if (g_QuitOnClose) Application::Quit(0);
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
            // SDL can send both events for one resize, so listeners have to cope with the same
            // size arriving twice.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: {
                SDL_Window* w = SDL_GetWindowFromID(ev.window.windowID);
                // The event carries window units; they stand in only if the window is gone,
                // otherwise the pixel size replaces them.
                int pw = ev.window.data1, ph = ev.window.data2;
                if (w) SDL_GetWindowSizeInPixels(w, &pw, &ph);
                WindowEvents().Raise(WindowEvent{WindowEvent::Kind::Resized, pw, ph});
                break;
            }
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // Listeners of WindowEvents get every such event; DeliverApplicationState passes
                // on only real changes.
                WindowEvents().Raise({WindowEvent::Kind::FocusGained, 0, 0});
                DeliverApplicationState(WindowEvent::Kind::FocusGained);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                WindowEvents().Raise({WindowEvent::Kind::FocusLost, 0, 0});
                DeliverApplicationState(WindowEvent::Kind::FocusLost);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                WindowEvents().Raise({WindowEvent::Kind::Minimized, 0, 0});
                DeliverApplicationState(WindowEvent::Kind::Minimized);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                WindowEvents().Raise({WindowEvent::Kind::Restored, 0, 0});
                DeliverApplicationState(WindowEvent::Kind::Restored);
                break;
            case SDL_WINDOWEVENT_EXPOSED: WindowEvents().Raise({WindowEvent::Kind::Exposed, 0, 0}); break;
            case SDL_WINDOWEVENT_LEAVE: break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode k = MapKey(ev.key.keysym.sym);
            // Only the key state is skipped for an unmapped key; characters it types still arrive
            // as SDL_TEXTINPUT.
            if (k == KeyCode::None) break;
            InputEvent e;
            // SDL sends auto-repeat as further SDL_KEYDOWN events. They are queued like the first,
            // and Input tells them apart by the key already being held.
            e.kind = ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            e.key = k;
            Input::QueueEvent(std::move(e));
            break;
        }
        case SDL_TEXTEDITING: {
            InputEvent e;
            e.kind = InputEvent::Kind::Composition;
            e.text = ev.edit.text;
            e.button = ev.edit.start;
            Input::QueueEvent(std::move(e));
            break;
        }
        case SDL_TEXTEDITING_EXT: {
            InputEvent e;
            e.kind = InputEvent::Kind::Composition;
            e.text = ev.editExt.text ? ev.editExt.text : "";
            e.button = ev.editExt.start;
            // SDL allocates the text of the extended event and leaves freeing it to the receiver,
            // so this comes after the copy into e.text.
            SDL_free(ev.editExt.text);
            Input::QueueEvent(std::move(e));
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = InputEvent::Kind::Text;
            e.text = ev.text.text;
            Input::QueueEvent(std::move(e));
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. Skipping them, here and for
            // buttons and wheel, keeps one finger from counting as both touch and mouse.
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            Queue(InputEvent::Kind::MouseMove, 0, ToPixels(ev.motion.windowID, ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers the buttons left 1, middle 2, right 3, while Input uses left 0, right 1,
            // middle 2.
            int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Queue(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, b,
                  ToPixels(ev.button.windowID, ev.button.x, ev.button.y));
            break;
        }
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            Queue(InputEvent::Kind::Scroll, 0, {}, {ev.wheel.preciseX, ev.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputEvent::Kind k = ev.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                                 : ev.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                           : InputEvent::Kind::TouchMove;
            // SDL's finger id has 64 bits; the mask keeps the low 31, so the int is never
            // negative. Down, motion and up are masked alike, so they still match: 0x80000005
            // becomes 5 in all three.
            Queue(k, static_cast<int>(ev.tfinger.fingerId & 0x7fffffff),
                  FingerToPixels(ev.tfinger.windowID, ev.tfinger.x, ev.tfinger.y));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, while the removal event carries an instance id, so the
            // map is keyed by the instance id of the opened controller. A controller that fails to
            // open is not counted.
            if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
                Controllers()[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                Queue(InputEvent::Kind::ControllerAdded, 0);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Only a controller opened above is reported as removed, which keeps Input's count in
            // step with the map.
            if (auto it = Controllers().find(ev.cdevice.which); it != Controllers().end()) {
                SDL_GameControllerClose(it->second);
                Controllers().erase(it);
                Queue(InputEvent::Kind::ControllerRemoved, 0);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // ControllerButton follows SDL's order up to DpadRight, so the number passes through
            // unchanged; SDL's further buttons, such as paddles, are ignored.
            if (ev.cbutton.button < static_cast<int>(ControllerButton::Count))
                Queue(ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::ControllerDown
                                                          : InputEvent::Kind::ControllerUp,
                      ev.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis < static_cast<int>(ControllerAxis::Count))
                Queue(InputEvent::Kind::ControllerAxisMotion, ev.caxis.axis, {}, {}, ev.caxis.value / 32767.f);
            break;
        default: break;
        }
    }
}

}  // namespace engine
