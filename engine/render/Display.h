// The place frames are drawn: a desktop window (resizable, high-DPI aware, fullscreen on request) or an
// offscreen surface of a fixed size; either can be saved as a PNG. Installs the frame's render hook.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/UiTypes.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class Renderer;

struct DisplayMode {
    int width = 0, height = 0;
    int refreshRate = 0;  // Hz, 0 when unknown
    bool operator==(const DisplayMode&) const = default;
};

class Display {
public:
    // The modes the window's screen offers, smallest size first, the highest refresh rate first within a size
    // (the offscreen target's size when offscreen).
    static std::vector<DisplayMode> GetDisplayModes();
    // That order over any list of modes (repeats dropped).
    static std::vector<DisplayMode> InScreenOrder(std::vector<DisplayMode> modes);
    // Fullscreen in one of those modes (exclusive); false (logged) when the mode cannot be set.
    static bool SetFullscreenMode(const DisplayMode& mode);
    // The mode the screen shows now: the window's display mode in full screen, else the desktop's mode (the
    // drawable size, refresh rate 0, without a window).
    static DisplayMode CurrentMode();
    // Opens a window with SDL's video driver; false (logged) when there is no display.
    static bool OpenWindow(const std::string& title, int width, int height, bool fullscreen = false);
    // Draws into a software surface; works without any display.
    static bool OpenOffscreen(int width, int height);
    static void Close();
    static bool IsOpen();
    static bool IsOffscreen();
    // The window system's id of the window (0 without one): the id its events carry.
    static std::uint32_t GetWindowId();

    // Whether the screen is kept from dimming and from the system's screen saver while the program runs; off by
    // default, so the system's own settings hold. A window follows the setting from when it opens, and at once
    // when it changes while a window is open.
    static void SetScreenNeverDims(bool neverDims);
    static bool ScreenNeverDims();

    static Renderer* GetRenderer();
    static void SetFullscreen(bool on);
    static void ToggleFullscreen();
    // Resizes the window (clamped to at least 1024x600), or the offscreen target.
    static void SetWindowSize(int width, int height);
    // Follows the window's drawable size (after a resize or a move to another screen).
    static void RefreshSize();
    // The offscreen surface takes a new size.
    static void ResizeOffscreen(int width, int height);

    // Draws the world passes, the interface and the overlays, then presents.
    static void RenderFrame();
    // Saves what was drawn last as a PNG; false (logged) when it cannot.
    static bool SavePng(const std::string& path);

    static Color& BackgroundColor();
    // Drawing before the interface (the board) and after it (particles, debug), in screen pixels.
    static void SetWorldPass(std::function<void(DrawList&)> pass);
    static void SetOverlayPass(std::function<void(DrawList&)> pass);

    // Adds the render hook (and the window event handling) to the frame loop.
    static void Install();

    // The commands of the frame shown, kept between frames and patched where a few graphics changed; for tests and
    // benchmarks. A graphic whose colour moved by less than a byte's step keeps the run it showed.
    static const DrawList& LastDrawList();
    // Pixels drawn again in the last frame (offscreen frames repaint only what changed).
    static long LastRepaintedPixels();
    // Whether the last frame was skipped whole: nothing the interface draws had changed since the frame before, or
    // only graphics that drew the same pixels again (no list built, no damage found, nothing drawn); and how many
    // frames were so far.
    static bool LastFrameWasStill();
    static long StillFrames();
    // The next frame is drawn whole (after drawing into the target from elsewhere).
    static void Invalidate();
};

}  // namespace engine
