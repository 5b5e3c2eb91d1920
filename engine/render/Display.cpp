#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Concat.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the leak checker the libraries loaded by the video system (the GL driver) stay mapped after it closes:
// a leak inside one is then reported with its library's name instead of an unknown module, and can be told apart.
void KeepLoadedLibrariesMapped()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepLoadedLibrariesMapped() {}
#endif

struct DisplayState {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
    Color background = Color::FromBytes(24, 28, 38);
    std::function<void(DrawList&)> world, overlay;
    DrawList last;
    DrawList previous;  // the frame before, for damage rectangles
    MaskCompositor masks;
    std::uint64_t previousContent = 0;
    bool havePrevious = false;
    long repaintedPixels = 0;
    bool subscribed = false;
    // The window's renderer draws in software into a surface kept between presents: frames repaint only what
    // changed there too. An accelerated renderer's back buffer holds nothing to trust after a present.
    bool softwareWindow = false;
    // Set once showing only the repainted rectangles has failed and been said in the log.
    bool partialShowFailed = false;
    // The last frame was not shown yet (the window was uncovered since).
    bool presentPending = false;
    // Where the last frame's list was drawn anew in place of the list before.
    std::vector<DrawListPatch> patches;
    bool lastStill = false;
    long stillFrames = 0;
    bool screenNeverDims = false;
};

DisplayState& D()
{
    static DisplayState d;
    return d;
}

void Subscribe()
{
    if (D().subscribed) return;
    D().subscribed = true;
    InputSystem::WindowEvents().Subscribe([](const WindowEvent& e) {
        if (Display::IsOffscreen()) return;
        if (e.kind == WindowEvent::Kind::Resized) Display::RefreshSize();
        if (e.kind == WindowEvent::Kind::Exposed || e.kind == WindowEvent::Kind::Restored) D().presentPending = true;
    });
}

// SDL's video keeps the screen awake unless told otherwise; the program's setting decides instead.
void ApplyScreenSaverSetting()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (D().screenNeverDims) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace

bool Display::OpenWindow(const std::string& title, int width, int height, bool fullscreen)
{
    Close();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, D().screenNeverDims ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogError(Concat("Render: no video: ", SDL_GetError()));
        return false;
    }
    ApplyScreenSaverSetting();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    DisplayState& d = D();
    d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!d.window) {
        Debug::LogError(Concat("Render: cannot open a window: ", SDL_GetError()));
        return false;
    }
    SDL_SetWindowMinimumSize(d.window, 640, 360);
    d.sdlRenderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!d.sdlRenderer) d.sdlRenderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.sdlRenderer) {
        Debug::LogError(Concat("Render: no renderer: ", SDL_GetError()));
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    d.softwareWindow = SDL_GetRendererInfo(d.sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Debug::Log(Concat(
        "Render: the window draws with the ", info.name ? info.name : "unknown", " renderer (",
        d.softwareWindow ? "software: frames repaint only what changed" : "accelerated: frames are drawn whole", ")"));
    d.renderer = std::make_unique<Renderer>(d.sdlRenderer);
    if (d.softwareWindow)
        if (SDL_Surface* screen = SDL_GetWindowSurface(d.window)) d.renderer->SetOutputFormat(screen->format->format);
    d.havePrevious = false;
    Screen::SetFullScreenFlag(fullscreen);
    RefreshSize();
    SDL_StartTextInput();
    Clipboard::Install(
        [] {
            char* t = SDL_GetClipboardText();
            std::string s = t ? t : "";
            SDL_free(t);
            return s;
        },
        [](const std::string& s) { SDL_SetClipboardText(s.c_str()); });
    TtfFontMetrics::InstallIfAvailable();
    Subscribe();
    return true;
}

void Display::SetScreenNeverDims(bool neverDims)
{
    D().screenNeverDims = neverDims;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, neverDims ? "0" : "1");
    ApplyScreenSaverSetting();
}

bool Display::ScreenNeverDims() { return D().screenNeverDims; }

bool Display::OpenOffscreen(int width, int height)
{
    Close();
    DisplayState& d = D();
    d.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d.surface) {
        Debug::LogError(Concat("Render: cannot make an offscreen surface: ", SDL_GetError()));
        return false;
    }
    d.sdlRenderer = SDL_CreateSoftwareRenderer(d.surface);
    if (!d.sdlRenderer) {
        Debug::LogError(Concat("Render: no software renderer: ", SDL_GetError()));
        Close();
        return false;
    }
    d.renderer = std::make_unique<Renderer>(d.sdlRenderer);
    d.renderer->SetOutputFormat(d.surface->format->format);
    d.renderer->SetScreen(d.surface);
    d.havePrevious = false;
    Screen::SetSize(width, height);
    Screen::SetDpi(96.f);
    InputSystem::SetTouchSurfaceSize(width, height);
    TtfFontMetrics::InstallIfAvailable();
    return true;
}

void Display::ResizeOffscreen(int width, int height)
{
    if (!IsOffscreen()) return;
    OpenOffscreen(width, height);
}

void Display::Close()
{
    DisplayState& d = D();
    // Before the renderer and the window go: destroying them unloads the GL driver.
    if (d.window) KeepLoadedLibrariesMapped();
    d.renderer.reset();
    d.masks = MaskCompositor{};
    if (d.sdlRenderer) SDL_DestroyRenderer(d.sdlRenderer);
    d.sdlRenderer = nullptr;
    d.softwareWindow = false;
    d.havePrevious = false;
    if (d.surface) SDL_FreeSurface(d.surface);
    d.surface = nullptr;
    if (d.window) {
        Clipboard::Install(nullptr, nullptr);
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    }
}

bool Display::IsOpen() { return D().renderer != nullptr; }
bool Display::IsOffscreen() { return D().surface != nullptr; }
std::uint32_t Display::GetWindowId() { return D().window ? SDL_GetWindowID(D().window) : 0; }
Renderer* Display::GetRenderer() { return D().renderer.get(); }
Color& Display::BackgroundColor() { return D().background; }
void Display::SetWorldPass(std::function<void(DrawList&)> pass) { D().world = std::move(pass); }
void Display::SetOverlayPass(std::function<void(DrawList&)> pass) { D().overlay = std::move(pass); }
const DrawList& Display::LastDrawList() { return D().last; }

std::vector<DisplayMode> Display::GetDisplayModes()
{
    DisplayState& d = D();
    std::vector<DisplayMode> modes;
    if (!d.window) {
        if (d.surface) modes.push_back({d.surface->w, d.surface->h, 0});
        return modes;
    }
    int index = std::max(0, SDL_GetWindowDisplayIndex(d.window));
    for (int i = 0, n = SDL_GetNumDisplayModes(index); i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(index, i, &m) != 0) continue;
        modes.push_back({m.w, m.h, m.refresh_rate});
    }
    return InScreenOrder(std::move(modes));
}

std::vector<DisplayMode> Display::InScreenOrder(std::vector<DisplayMode> modes)
{
    std::stable_sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        const long long areaA = static_cast<long long>(a.width) * a.height;
        const long long areaB = static_cast<long long>(b.width) * b.height;
        if (areaA != areaB) return areaA < areaB;
        if (a.width != b.width) return a.width < b.width;
        return a.refreshRate > b.refreshRate;
    });
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

bool Display::SetFullscreenMode(const DisplayMode& mode)
{
    DisplayState& d = D();
    if (!d.window) return false;
    SDL_DisplayMode want{0, mode.width, mode.height, mode.refreshRate, nullptr}, got{};
    int index = std::max(0, SDL_GetWindowDisplayIndex(d.window));
    if (!SDL_GetClosestDisplayMode(index, &want, &got) || SDL_SetWindowDisplayMode(d.window, &got) != 0 ||
        SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN) != 0) {
        Debug::LogWarning(Concat("Render: cannot use the mode ", mode.width, "x", mode.height, ": ", SDL_GetError()));
        return false;
    }
    Screen::SetFullScreenFlag(true);
    RefreshSize();
    return true;
}

DisplayMode Display::CurrentMode()
{
    DisplayState& d = D();
    DisplayMode mode{Screen::Width(), Screen::Height(), 0};
    SDL_DisplayMode shown{};
    if (!d.window) return mode;
    const int index = std::max(0, SDL_GetWindowDisplayIndex(d.window));
    if (Screen::FullScreen() ? SDL_GetWindowDisplayMode(d.window, &shown) == 0
                             : SDL_GetDesktopDisplayMode(index, &shown) == 0)
        mode = {shown.w, shown.h, shown.refresh_rate};
    return mode;
}

void Display::SetFullscreen(bool on)
{
    DisplayState& d = D();
    if (!d.window) return;
    if (SDL_SetWindowFullscreen(d.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning(Concat("Render: fullscreen switch failed: ", SDL_GetError()));
        return;
    }
    Screen::SetFullScreenFlag(on);
    RefreshSize();
}

void Display::ToggleFullscreen() { SetFullscreen(!Screen::FullScreen()); }

void Display::SetWindowSize(int width, int height)
{
    DisplayState& d = D();
    width = width < 1024 ? 1024 : width;
    height = height < 600 ? 600 : height;
    if (IsOffscreen()) {
        ResizeOffscreen(width, height);
        return;
    }
    if (!d.window) return;
    SDL_SetWindowSize(d.window, width, height);
    RefreshSize();
}

void Display::RefreshSize()
{
    DisplayState& d = D();
    if (!d.sdlRenderer) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(d.sdlRenderer, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
    // A new window surface holds none of the last frame.
    if (d.window) d.havePrevious = false;
    if (d.window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(d.window, &ww, &wh);
        float ddpi = 0.f;
        int index = SDL_GetWindowDisplayIndex(d.window);
        if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.f)
            Screen::SetDpi(ww > 0 ? ddpi * w / ww : ddpi);
    }
}

namespace {

// Shows the drawn frame. The software window's surface already holds every pixel of it, so after a repaint
// only the repainted rectangles are handed to the window; a whole frame (the first, after a resize, or damage
// past the whole-redraw share) and a window uncovered since are shown whole.
void Show(DisplayState& d, const std::optional<std::vector<Rect>>& damage, bool uncovered)
{
    if (d.window && d.softwareWindow && damage && !damage->empty() && !uncovered) {
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        std::vector<SDL_Rect> rects;
        rects.reserve(damage->size());
        for (const Rect& r : *damage) {
            const float x0 = std::max(0.f, std::floor(r.x)), y0 = std::max(0.f, std::floor(r.y));
            const float x1 = std::min(w, std::ceil(r.xMax())), y1 = std::min(h, std::ceil(r.yMax()));
            if (x1 <= x0 || y1 <= y0) continue;
            rects.push_back(
                {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
        }
        // The renderer queues its drawing until a present: flush it into the surface before showing parts of it.
        // A surface gone stale (the window resized under it) is shown through the renderer's own present.
        if (!rects.empty() && SDL_RenderFlush(d.sdlRenderer) == 0 &&
            SDL_UpdateWindowSurfaceRects(d.window, rects.data(), static_cast<int>(rects.size())) == 0)
            return;
        if (!rects.empty() && !d.partialShowFailed) {
            d.partialShowFailed = true;
            Debug::LogWarning(
                Concat("Render: cannot show only the repainted parts, such frames are shown whole: ", SDL_GetError()));
        }
    }
    SDL_RenderPresent(d.sdlRenderer);
}

// Draws again what the damage holds (a whole frame when there is none), and shows the frame.
void Present(DisplayState& d, const std::optional<std::vector<Rect>>& damage)
{
    if (!damage) {
        d.renderer->Clear(d.background);
        d.renderer->Execute(d.last);
        d.repaintedPixels = static_cast<long>(Screen::Width()) * Screen::Height();
    } else if (!damage->empty()) {
        d.renderer->Repaint(d.last, *damage, d.background);
        d.repaintedPixels = 0;
        for (const Rect& r : *damage) d.repaintedPixels += static_cast<long>(r.width * r.height);
    } else {
        d.repaintedPixels = 0;
    }
    d.havePrevious = true;
    d.previousContent = d.renderer->ContentRevision();
    // A frame that repainted nothing shows what is already shown; a window uncovered since shows it again.
    if (d.repaintedPixels == 0 && !d.presentPending) return;
    const bool uncovered = d.presentPending;
    d.presentPending = false;
    Show(d, damage, uncovered);
}

void ShowStill(DisplayState& d)
{
    UiSystem::KeepLastDrawn();
    d.lastStill = true;
    ++d.stillFrames;
    d.repaintedPixels = 0;
    if (d.presentPending) {
        d.presentPending = false;
        SDL_RenderPresent(d.sdlRenderer);
    }
}

Rect ScreenRect() { return {0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

void Display::RenderFrame()
{
    DisplayState& d = D();
    if (!d.renderer) return;
    // Offscreen, and in a window drawn in software, the surface keeps the last frame, so only what changed is
    // drawn again.
    const bool keeps = d.surface || d.softwareWindow;
    // Nothing changed since the last frame: the surface or the window already shows this one. Passes of
    // their own (world, overlay) may draw anything and keep every frame drawn; so does a window uncovered
    // since, unless the software renderer still holds the frame. Where only a few graphics changed, their
    // commands are drawn anew in the last frame's list and only what they covered and cover is drawn again.
    const UiSystem::DrawnDifference difference = UiSystem::CompareWithKept();
    if (d.havePrevious && !d.world && !d.overlay && d.renderer->ContentRevision() == d.previousContent) {
        if (difference == UiSystem::DrawnDifference::None && (keeps || !d.presentPending)) {
            ShowStill(d);
            return;
        }
        if (difference == UiSystem::DrawnDifference::Graphics) {
            if (!UiSystem::PatchKeptDrawList(d.last, d.previous, d.patches, FrameDamage::DrawnAlike)) {
                // They draw the same pixels as before.
                if (keeps || !d.presentPending) {
                    ShowStill(d);
                    return;
                }
            } else {
                std::swap(d.previous, d.last);
                UiSystem::KeepLastDrawn();
                d.lastStill = false;
                Renderer& r = *d.renderer;
                Present(d, keeps ? FrameDamage::OfPatches(d.last, d.patches, ScreenRect(),
                                                          [&r](const DrawCommand& c) { return r.Bounds(c); })
                                 : std::nullopt);
                return;
            }
        }
    }
    d.lastStill = false;
    std::swap(d.previous, d.last);
    d.last.Clear();
    if (d.world) d.world(d.last);
    UiSystem::BuildKeptDrawList(d.last);
    if (d.overlay) d.overlay(d.last);
    d.masks.Compose(*d.renderer, MaskLayers::Frame(), Screen::Width(), Screen::Height());
    std::optional<std::vector<Rect>> damage;
    if (keeps && d.havePrevious) {
        Renderer& r = *d.renderer;
        const std::uint64_t drawn = d.previousContent;
        damage = FrameDamage::Between(
            d.previous, d.last, ScreenRect(), [&r](const DrawCommand& c) { return r.Bounds(c); },
            [&r, drawn](const DrawCommand& c) {
                return (c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::Mesh) &&
                       !c.sprite.empty() && r.SpriteRevision(c.sprite) > drawn;
            });
    }
    Present(d, damage);
}

long Display::LastRepaintedPixels() { return D().repaintedPixels; }
bool Display::LastFrameWasStill() { return D().lastStill; }
long Display::StillFrames() { return D().stillFrames; }

void Display::Invalidate() { D().havePrevious = false; }

bool Display::SavePng(const std::string& path)
{
    DisplayState& d = D();
    if (!d.renderer) {
        Debug::LogError("Render: nothing to save, no display is open");
        return false;
    }
    SDL_Surface* target = d.surface;
    SDL_Surface* copy = nullptr;
    if (!target) {
        int w = Screen::Width(), h = Screen::Height();
        copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!copy ||
            SDL_RenderReadPixels(d.sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0) {
            Debug::LogError(Concat("Render: cannot read the window back: ", SDL_GetError()));
            if (copy) SDL_FreeSurface(copy);
            return false;
        }
        target = copy;
    }
    int rc = IMG_SavePNG(target, path.c_str());
    if (copy) SDL_FreeSurface(copy);
    if (rc != 0) {
        Debug::LogError(Concat("Render: cannot write ", path, ": ", IMG_GetError()));
        return false;
    }
    return true;
}

void Display::Install()
{
    Engine::AddHook(LoopPhase::Poll, [] {
        bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
        if (Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return))) ToggleFullscreen();
    });
    Engine::AddHook(LoopPhase::Render, [] { RenderFrame(); });
}

}  // namespace engine
