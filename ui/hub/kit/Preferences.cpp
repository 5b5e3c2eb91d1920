/*
 * Tracks the window's display mode, aspect and orientation, and raises an event when one of them
 * changes. Install resets the remembered values and hooks Refresh into the poll phase. Each getter
 * works out the present value, compares it with the remembered one and raises the event itself, so
 * calling a getter can notify listeners. A stored display mode takes the place of the one derived
 * from the window size.
 */
#include "ui/hub/kit/Preferences.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/UiTypes.h"

namespace CorvaneNet::Foundation {
namespace {

constexpr const char* kDisplayModeKey = "DisplayMode";

// Leaves mode untouched and returns false when the key is missing or its text matches no known
// name; the caller then goes by the window size.
bool ReadStored(Preferences::DisplayMode& mode) {
    if (!engine::PlayerPrefs::HasKey(kDisplayModeKey)) return false;
    std::string name = engine::PlayerPrefs::GetString(kDisplayModeKey);
    for (auto m : {Preferences::DisplayMode::Unknown, Preferences::DisplayMode::Small,
                   Preferences::DisplayMode::Regular, Preferences::DisplayMode::Big})
        if (name == Preferences::Name(m)) {
            mode = m;
            return true;
        }
    return false;
}

}  // namespace

Preferences& Preferences::Current() {
    static Preferences preferences;
    return preferences;
}

void Preferences::Install() {
    Preferences& p = Current();
    p.m_DisplayMode = DisplayMode::Unknown;
    p.m_Orientation = Orientation::Unknown;
    p.m_Aspect = 0.f;
    engine::Engine::AddHook(engine::LoopPhase::Poll, [] { Current().Refresh(); });
}

bool Preferences::IsQuitting() { return engine::Application::IsQuitRequested(); }

const char* Preferences::Name(DisplayMode mode) {
    switch (mode) {
    case DisplayMode::Small: return "Small";
    case DisplayMode::Regular: return "Regular";
    case DisplayMode::Big: return "Big";
    case DisplayMode::Unknown: break;
    }
    return "Unknown";
}

// Both sides must reach a limit: 1920x1080 is Big, 1920x1000 is Regular and 1280x700 is Small.
Preferences::DisplayMode Preferences::DisplayModeForWindow(int width, int height) {
    if (width >= 1920 && height >= 1080) return DisplayMode::Big;
    if (width >= 1280 && height >= 720) return DisplayMode::Regular;
    return DisplayMode::Small;
}

Preferences::DisplayMode Preferences::GetInterfaceDisplayMode() {
    DisplayMode mode;
    if (!ReadStored(mode)) mode = DisplayModeForWindow(engine::Screen::Width(), engine::Screen::Height());
    if (mode != m_DisplayMode) {
        // Going from Unknown to a first mode is not a change, so listeners hear nothing.
        bool first = m_DisplayMode == DisplayMode::Unknown;
        // Remembered before the event is raised, so a listener that asks for the mode again does
        // not set off a second event.
        m_DisplayMode = mode;
        if (!first) InterfaceDisplayModeDidChange.Raise();
    }
    return mode;
}

void Preferences::SetInterfaceDisplayMode(DisplayMode mode) {
    engine::PlayerPrefs::SetString(kDisplayModeKey, Name(mode));
    m_DisplayMode = mode;
    InterfaceDisplayModeDidChange.Raise();
}

void Preferences::ClearStoredDisplayMode() {
    engine::PlayerPrefs::DeleteKey(kDisplayModeKey);
    // Read again at once, so that listeners learn of a changed mode without waiting for the next
    // poll.
    GetInterfaceDisplayMode();
}

float Preferences::GetAspect() {
    float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (aspect != m_Aspect) {
        bool first = m_Aspect == 0.f;
        m_Aspect = aspect;
        if (!first) AspectDidChange.Raise();
    }
    return aspect;
}

Preferences::Orientation Preferences::GetInterfaceOrientation() {
    // A square window has an aspect of exactly 1 and counts as horizontal.
    Orientation o = GetAspect() < 1.f ? Orientation::Vertical : Orientation::Horizontal;
    if (o != m_Orientation) {
        bool first = m_Orientation == Orientation::Unknown;
        m_Orientation = o;
        if (!first) InterfaceOrientationDidChange.Raise();
    }
    return o;
}

void Preferences::Refresh() {
    GetInterfaceOrientation();
    GetInterfaceDisplayMode();
}

}  // namespace CorvaneNet::Foundation
