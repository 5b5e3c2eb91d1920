// A real window on an X display (CTest runs this under Xvfb): SDL's events reach the widgets, closing
// the window asks the application to quit; and a window of SDL's offscreen video driver, shown in parts.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGallery.h"

// The test stands between the display and SDL to see how each frame is handed to the window: the calls are
// recorded, then passed on to SDL's own functions.
namespace shown {
int wholePresents = 0;
std::vector<SDL_Rect> rects;  // the last rectangles shown in part
int partUpdates = 0;
}  // namespace shown

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    ++shown::wholePresents;
    static auto real = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count)
{
    ++shown::partUpdates;
    shown::rects.assign(rects, rects + count);
    static auto real =
        reinterpret_cast<int (*)(SDL_Window*, const SDL_Rect*, int)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    return real(window, rects, count);
}

namespace {

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event Mouse(Uint32 type, engine::Vector2 p)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = static_cast<int>(p.y);
        e.motion.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
    }
    return e;
}

TEST(Window, AnswersMouseAndKeyboardAndClosesCleanly)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CTest runs this case under xvfb-run)";
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    ASSERT_TRUE(engine::Display::OpenWindow("Solwend test", 1280, 720));
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::Display::Install();
    engine::WidgetGallery* g = engine::BuildWidgetGallery();
    driver.Step(3);
    ASSERT_GT(engine::Screen::Width(), 0);

    auto centre = [](engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->GetScreenRect().center();
    };
    engine::Vector2 button = centre(g->button);
    Push(Mouse(SDL_MOUSEMOTION, button));
    driver.Step();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, button));
    driver.Step();
    Push(Mouse(SDL_MOUSEBUTTONUP, button));
    driver.Step();
    EXPECT_EQ(g->clicks, 1);

    engine::Vector2 field = centre(g->input);
    Push(Mouse(SDL_MOUSEMOTION, field));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, field));
    driver.Step();
    Push(Mouse(SDL_MOUSEBUTTONUP, field));
    driver.Step();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Kes", sizeof text.text.text);
    Push(text);
    driver.Step();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    driver.Step();
    EXPECT_EQ(g->input->GetText(), "Ke");

    // The screen's modes are listed; fullscreen toggles on and off.
    std::vector<engine::DisplayMode> modes = engine::Display::GetDisplayModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_LE(modes.front().width * modes.front().height, modes.back().width * modes.back().height);
    engine::Display::ToggleFullscreen();
    EXPECT_TRUE(engine::Screen::FullScreen());
    engine::Display::ToggleFullscreen();
    EXPECT_FALSE(engine::Screen::FullScreen());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    driver.Step();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    engine::TweenManager::KillAll();
    engine::Display::Close();
    EXPECT_FALSE(engine::Display::IsOpen());
}

// A window drawn by the software renderer keeps its last frame: a frame repaints only what changed, and after a
// change the window holds what a whole redraw gives.
TEST(Window, DrawnInSoftwareRepaintsOnlyWhatChanged)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CTest runs this case under xvfb-run)";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    ASSERT_TRUE(engine::Display::OpenWindow("Solwend test", 1024, 600));
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::Display::Install();
    engine::WidgetGallery* g = engine::BuildWidgetGallery();
    driver.Step(3);
    const long whole = static_cast<long>(engine::Screen::Width()) * engine::Screen::Height();
    // The gallery's own animations may repaint a little; never the whole window.
    driver.Step();
    EXPECT_LT(engine::Display::LastRepaintedPixels(), whole / 4);
    auto pixels = [] {
        const int w = engine::Screen::Width(), h = engine::Screen::Height();
        std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
        SDL_RenderReadPixels(engine::Display::GetRenderer()->GetSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             out.data(), w * 4);
        return out;
    };
    g->input->SetText("Changed here");
    driver.Step();
    EXPECT_GT(engine::Display::LastRepaintedPixels(), 0);
    EXPECT_LT(engine::Display::LastRepaintedPixels(), whole / 2);
    const std::vector<std::uint8_t> over = pixels();
    engine::Display::Invalidate();
    engine::Display::RenderFrame();
    EXPECT_EQ(engine::Display::LastRepaintedPixels(), whole);
    EXPECT_TRUE(over == pixels());
    engine::TweenManager::KillAll();
    engine::Display::Close();
}

// The screen saver follows the program's setting: left to the system by default, held off while the setting is
// on, at once when it changes with a window open and from the start in a window opened after.
TEST(Window, TheScreenSaverFollowsTheScreenSetting)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::Display::SetScreenNeverDims(false);
    ASSERT_TRUE(engine::Display::OpenWindow("Solwend test", 1024, 600));
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system's own settings hold";
    engine::Display::SetScreenNeverDims(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    engine::Display::Close();
    ASSERT_TRUE(engine::Display::OpenWindow("Solwend test", 1024, 600));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "a window opened with the setting on";
    engine::Display::SetScreenNeverDims(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    engine::Display::Close();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
}

// A window drawn in software is handed only the rectangles a frame repainted; the first frame, a whole redraw, a
// frame after a resize and a window uncovered since are shown whole.
TEST(Window, DrawnInSoftwareShowsOnlyTheRepaintedRectangles)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    const bool opened = engine::Display::OpenWindow("Solwend test", 1024, 600);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    ASSERT_TRUE(opened);
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::Display::Install();
    engine::WidgetGallery* g = engine::BuildWidgetGallery();
    auto step = [&driver] {
        shown::wholePresents = shown::partUpdates = 0;
        driver.Step();
    };
    step();
    EXPECT_EQ(shown::wholePresents, 1);
    EXPECT_EQ(shown::partUpdates, 0);
    driver.Step(2);

    g->input->SetText("Changed here");
    step();
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const long repainted = engine::Display::LastRepaintedPixels();
    ASSERT_GT(repainted, 0);
    ASSERT_LT(repainted, static_cast<long>(w) * h / 2);
    EXPECT_EQ(shown::wholePresents, 0);
    ASSERT_EQ(shown::partUpdates, 1);
    long area = 0;
    for (const SDL_Rect& r : shown::rects) {
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= w && r.y + r.h <= h);
        area += static_cast<long>(r.w) * r.h;
    }
    // Out to whole pixels, the rectangles cover what was repainted and little more.
    EXPECT_GE(area, repainted);
    EXPECT_LT(area, static_cast<long>(w) * h / 2);

    struct Case {
        const char* what;
        std::function<void()> cause;
    };
    const Case wholes[] = {
        {"whole redraw", [] { engine::Display::Invalidate(); }},
        {"resize",
         [g] {
             engine::Display::SetWindowSize(1100, 640);
             g->input->SetText("Changed again");
         }},
        {"uncovered",
         [g] {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_EXPOSED;
             Push(e);
             g->input->SetText("Changed once more");
         }},
    };
    for (const Case& c : wholes) {
        c.cause();
        step();
        EXPECT_EQ(shown::wholePresents, 1) << c.what;
        EXPECT_EQ(shown::partUpdates, 0) << c.what;
    }
    engine::TweenManager::KillAll();
    engine::Display::Close();
}

}  // namespace
