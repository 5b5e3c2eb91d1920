// Choosing the entry of a display mode from a list of settings per mode: an entry with exactly the mode
// wins at once; otherwise the last entry for any mode (Unknown); otherwise none.
#pragma once

#include <vector>

#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

template <typename Entry>
const Entry* FindForDisplayMode(const std::vector<Entry>& entries, DisplayPreferences::DisplayMode mode)
{
    const Entry* any = nullptr;
    for (const Entry& e : entries) {
        if (e.displayMode == DisplayPreferences::DisplayMode::Unknown) any = &e;
        else if (e.displayMode == mode) return &e;
    }
    return any;
}

// The entry of the current mode; the list's generic (Unknown) entry when the mode has none.
template <typename Entry>
const Entry* FindForCurrentModeOrGeneric(const std::vector<Entry>& list)
{
    using Preferences = DisplayPreferences;
    Preferences::DisplayMode mode = Preferences::Current().GetInterfaceDisplayMode();
    bool found = false;
    for (const Entry& e : list) found = found || e.displayMode == mode;
    if (!found) mode = Preferences::DisplayMode::Unknown;
    for (const Entry& e : list)
        if (e.displayMode == mode) return &e;
    return nullptr;
}

// The engine's float comparison: relative 1e-6 of the larger magnitude, at least 8 times the smallest float.
bool KitApproximately(float a, float b);

}  // namespace CorvaneNet::UserInterface
