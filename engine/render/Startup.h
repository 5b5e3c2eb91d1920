// Starting the presentation side of the program: a window when a display is there, input, interface and
// render hooks in the frame loop.
#pragma once

#include <string>

namespace engine {

// Opens the window (1280x720, resizable) when $DISPLAY, $WAYLAND_DISPLAY or $SDL_VIDEODRIVER says there is
// a display (falling back to an offscreen target when the window cannot open) and installs the input,
// interface and render hooks. Returns false, and changes nothing, when there is no display.
bool StartPresentation(const std::string& title);
// Draws into an offscreen target of that size (no display needed) and installs the same hooks.
bool StartOffscreenPresentation(int width, int height);
// Closes the window; safe when none is open.
void StopPresentation();

}  // namespace engine
