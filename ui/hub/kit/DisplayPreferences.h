// The kit's display preferences: the display mode (stored when the user picks one, else taken
// from the window at the breakpoints 1024x600, 1280x720 and 1920x1080), the orientation and the aspect of the
// screen, each with a change event. A frame hook reads the screen, so a resized window raises the events.
#pragma once

#include "engine/core/Event.h"

namespace CorvaneNet::UserInterface {

class DisplayPreferences {
public:
    enum class DisplayMode { Unknown = 0, Small = 1, Regular = 2, Big = 3 };
    enum class Orientation { Unknown = 0, Horizontal = 1, Vertical = 2 };

    // The preferences of the online root (one per application).
    static DisplayPreferences& Current();
    // Adds the frame hook that follows the screen; call after engine::Engine::Initialize (the hook ends with
    // the engine's shutdown). The screen at that moment is the start: changes from it raise the events.
    static void Install();
    // True once the application has begun to quit: components skip their disable work then.
    static bool IsQuitting();

    // The stored mode ("DisplayMode", by name) when there is one; else the window's: Small below 1280x720,
    // Big from 1920x1080, Regular between.
    DisplayMode GetInterfaceDisplayMode();
    // Stores the mode and raises InterfaceDisplayModeDidChange.
    void SetInterfaceDisplayMode(DisplayMode mode);
    // Forgets a stored mode: the window decides again.
    void ClearStoredDisplayMode();
    // Vertical below an aspect of 1, else Horizontal; raises InterfaceOrientationDidChange when it changes.
    Orientation GetInterfaceOrientation();
    // Width / height of the screen, read anew each time; raises AspectDidChange when it changes.
    float GetAspect();
    bool IsDesktop() const { return true; }

    // The display mode a window of that size takes.
    static DisplayMode DisplayModeForWindow(int width, int height);
    static const char* Name(DisplayMode mode);

    engine::Event<> InterfaceDisplayModeDidChange;
    engine::Event<> InterfaceOrientationDidChange;
    engine::Event<> AspectDidChange;

    // Reads the screen and raises what changed (the frame hook calls it).
    void Refresh();

private:
    DisplayMode m_DisplayMode = DisplayMode::Unknown;
    Orientation m_Orientation = Orientation::Unknown;
    float m_Aspect = 0.f;
};

}  // namespace CorvaneNet::UserInterface
