/*
 * Keeps the last seen aspect, orientation and display mode, and raises an event when a fresh
 * reading differs from them. The getters do the comparing, so calling one can itself raise events;
 * the frame hook calls them through Refresh to catch a resize nobody asked about. Values still at
 * their unset state are filled in silently.
 */
#include "ui/hub/kit/DisplayPreferences.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/UiTypes.h"

namespace CorvaneNet::UserInterface {
namespace {

constexpr const char* kDisplayModeKey = "DisplayMode";

// Matches the stored text against the mode names. An unrecognised name counts as nothing stored
// and leaves the argument untouched.
bool ReadStored(DisplayPreferences::DisplayMode& mode)
{
    if (!engine::PlayerPrefs::HasKey(kDisplayModeKey)) return false;
    std::string name = engine::PlayerPrefs::GetString(kDisplayModeKey);
    for (auto m : {DisplayPreferences::DisplayMode::Unknown, DisplayPreferences::DisplayMode::Small,
                   DisplayPreferences::DisplayMode::Regular, DisplayPreferences::DisplayMode::Big})
        if (name == DisplayPreferences::Name(m)) {
            mode = m;
            return true;
        }
    return false;
}

}  // namespace

DisplayPreferences& DisplayPreferences::Current()
{
    static DisplayPreferences preferences;
    return preferences;
}

void DisplayPreferences::Install()
{
    DisplayPreferences& p = Current();
    // Resetting to the unset values makes the Refresh below record the current screen without
    // raising events.
    p.m_DisplayMode = DisplayMode::Unknown;
    p.m_Orientation = Orientation::Unknown;
    p.m_Aspect = 0.f;
    p.Refresh();
    engine::Engine::AddHook(engine::LoopPhase::Poll, [] { Current().Refresh(); });
}

bool DisplayPreferences::IsQuitting() { return engine::Application::IsQuitRequested(); }

const char* DisplayPreferences::Name(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Small: return "Small";
    case DisplayMode::Regular: return "Regular";
    case DisplayMode::Big: return "Big";
    case DisplayMode::Unknown: break;
    }
    return "Unknown";
}

DisplayPreferences::DisplayMode DisplayPreferences::DisplayModeForWindow(int width, int height)
{
    // Both sides must reach a breakpoint: 1920x1000 is Regular because of its height, and 1280x700
    // is Small.
    if (width >= 1920 && height >= 1080) return DisplayMode::Big;
    if (width >= 1280 && height >= 720) return DisplayMode::Regular;
    return DisplayMode::Small;
}

DisplayPreferences::DisplayMode DisplayPreferences::GetInterfaceDisplayMode()
{
    DisplayMode mode;
    if (!ReadStored(mode)) mode = DisplayModeForWindow(engine::Screen::Width(), engine::Screen::Height());
    if (mode != m_DisplayMode) {
        bool first = m_DisplayMode == DisplayMode::Unknown;
        // The new mode is recorded before the event, so a listener that asks for the mode again
        // does not raise it a second time.
        m_DisplayMode = mode;
        if (!first) InterfaceDisplayModeDidChange.Raise();
    }
    return mode;
}

void DisplayPreferences::SetInterfaceDisplayMode(DisplayMode mode)
{
    engine::PlayerPrefs::SetString(kDisplayModeKey, Name(mode));
    // Recording the mode here keeps the next frame's check from raising the event again. The event
    // is raised even if the mode is the same as before.
    m_DisplayMode = mode;
    InterfaceDisplayModeDidChange.Raise();
}

void DisplayPreferences::ClearStoredDisplayMode()
{
    engine::PlayerPrefs::DeleteKey(kDisplayModeKey);
    // Applies the window's mode at once. Clearing a stored Big in a 1280x720 window changes to
    // Regular and raises the event.
    GetInterfaceDisplayMode();
}

float DisplayPreferences::GetAspect()
{
    float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (aspect != m_Aspect) {
        bool first = m_Aspect == 0.f;
        m_Aspect = aspect;
        if (!first) AspectDidChange.Raise();
    }
    return aspect;
}

DisplayPreferences::Orientation DisplayPreferences::GetInterfaceOrientation()
{
    // A square screen counts as horizontal. Because the aspect is read through GetAspect, its
    // event comes before the orientation event, and Refresh needs no separate aspect call.
    Orientation o = GetAspect() < 1.f ? Orientation::Vertical : Orientation::Horizontal;
    if (o != m_Orientation) {
        bool first = m_Orientation == Orientation::Unknown;
        m_Orientation = o;
        if (!first) InterfaceOrientationDidChange.Raise();
    }
    return o;
}

void DisplayPreferences::Refresh()
{
    GetInterfaceOrientation();
    GetInterfaceDisplayMode();
}

}  // namespace CorvaneNet::UserInterface
