/*
 * Opens a drawing target, then installs the input, interface and display hooks in that order. The
 * hooks come last so that a failed open returns false with none of them installed.
 */
#include "engine/render/Startup.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool StartPresentation(const std::string& title)
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as not set.
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) return false;
    if (!Display::OpenWindow(title, 1280, 720)) {
        Debug::LogWarning("Render: drawing offscreen instead of in a window");
        // From here the hooks install the same way for both kinds of target.
        if (!Display::OpenOffscreen(1280, 720)) return false;
    }
    InputSystem::Install();
    UiSystem::Install();
    Display::Install();
    return true;
}

bool StartOffscreenPresentation(int width, int height)
{
    if (!Display::OpenOffscreen(width, height)) return false;
    InputSystem::Install();
    UiSystem::Install();
    Display::Install();
    return true;
}

void StopPresentation() { Display::Close(); }

}  // namespace engine
