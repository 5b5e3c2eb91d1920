/*
 * Runs the widget gallery without a window and saves two images, one before and one after a
 * scripted session. The offscreen target is opened first, then the hooks are installed and the
 * gallery is built, so that the driver's steps have something to update and draw. Simulated input
 * is followed by at least one step, which gives the frame loop a chance to take it in before the
 * next event.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGallery.h"

namespace engine {
namespace {

// Falls back to the origin when the component's transform is not a RectTransform.
Vector2 CentreOf(Component* c)
{
    auto* r = dynamic_cast<RectTransform*>(c->GetTransform());
    return r ? r->GetScreenRect().center() : Vector2{};
}

// Move, press and release each get a frame of their own, so the press comes after a frame with the
// pointer already in place.
void Click(HeadlessDriver& d, Vector2 p)
{
    Input::SimulateMouseMove(p);
    d.Step();
    Input::SimulateMouseDown(p);
    d.Step();
    Input::SimulateMouseUp(p);
    d.Step();
}

}  // namespace

std::string AfterPath(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "shots.v1/out" gives "shots.v1/out-after".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-after";
    return path.substr(0, dot) + "-after" + path.substr(dot);
}

int RunScreenshot(const std::string& path, int width, int height)
{
    HeadlessDriver driver;
    Input::Reset();
    if (!Display::OpenOffscreen(width, height)) return 1;
    InputSystem::Install();
    UiSystem::Install();
    Display::Install();
    WidgetGallery* g = BuildWidgetGallery();
    driver.Step(3);
    if (!Display::SavePng(path)) {
        Display::Close();
        return 1;
    }

    // Scripted interaction: a click, a slider drag, a wheel scroll, typing, a toggle, an opened dropdown.
    Click(driver, CentreOf(g->button));
    Click(driver, CentreOf(g->button));
    Click(driver, CentreOf(g->toggle));
    Click(driver, CentreOf(g->radioB));
    Vector2 handle = CentreOf(g->slider->handleRect.Get());
    Rect track = dynamic_cast<RectTransform*>(g->slider->GetTransform())->GetScreenRect();
    Input::SimulateMouseMove(handle);
    driver.Step();
    Input::SimulateMouseDown(handle);
    driver.Step();
    for (int i = 1; i <= 6; ++i) {
        // Six equal moves end 20 pixels short of the track's right edge: from x 100 with the edge
        // at 420, they go to 150, 200 and so on up to 400.
        Input::SimulateMouseMove({handle.x + (track.xMax() - 20.f - handle.x) * i / 6.f, handle.y});
        driver.Step();
    }
    Input::SimulateMouseUp({track.xMax() - 20.f, handle.y});
    driver.Step();
    Vector2 list = CentreOf(g->scrollView);
    Input::SimulateMouseMove(list);
    driver.Step();
    for (int i = 0; i < 6; ++i) {
        Input::SimulateScroll({0.f, -2.f});
        driver.Step();
    }
    Click(driver, CentreOf(g->input));
    Input::SimulateText("Ada of the Reach");
    driver.Step(2);
    Click(driver, CentreOf(g->dropdown));
    driver.Step(20);
    int rc = Display::SavePng(AfterPath(path)) ? 0 : 1;
    TweenManager::KillAll();
    Display::Close();
    return rc;
}

}  // namespace engine
