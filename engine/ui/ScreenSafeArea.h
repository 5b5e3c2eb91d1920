// The part of the screen a device's frame or cut-out leaves uncovered, and the way the device is turned. A
// desktop window is safe all over; a device that knows its frame says so here.
#pragma once

#include "engine/ui/UiTypes.h"

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, LandscapeLeft = 3, LandscapeRight = 4 };

class ScreenSafeArea {
public:
    // The width nothing covers: the whole screen's unless a device set its own.
    static float Width() { return s_Width > 0.f ? s_Width : static_cast<float>(Screen::Width()); }
    static void SetWidth(float width) { s_Width = width; }
    static ScreenOrientation Orientation() { return s_Orientation; }
    static void SetOrientation(ScreenOrientation orientation) { s_Orientation = orientation; }

private:
    // 0: the whole width.
    static inline float s_Width = 0.f;
    static inline ScreenOrientation s_Orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace engine
