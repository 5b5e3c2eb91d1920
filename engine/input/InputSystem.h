// Reads the platform's events (SDL2) once per frame into Input, and reports window events to whoever
// draws into the window.
#pragma once

#include "engine/core/Event.h"

namespace engine {

struct WindowEvent {
    // Exposed: the window's pixels must be shown again (it was uncovered or its contents lost).
    enum class Kind { Resized, CloseRequested, FocusGained, FocusLost, Minimized, Restored, Exposed };
    Kind kind = Kind::Resized;
    int width = 0, height = 0;  // pixels, for Resized
};

class InputSystem {
public:
    // Adds the Poll hook: platform events (when SDL's event system runs), then Input::Update.
    static void Install();
    // Drains SDL's queue into Input's queue; nothing when SDL's events are not initialised.
    static void PollPlatform();
    static Event<const WindowEvent&>& WindowEvents();
    // Closing the window asks the application to quit (the default); turn off to handle it yourself.
    static void SetQuitOnClose(bool quit);
    // The pixel size that finger positions (0..1 of the touched surface) map to when no window has the
    // touch: the offscreen frame.
    static void SetTouchSurfaceSize(int width, int height);
};

}  // namespace engine
