// Karma as the menus show it: five levels for minimum karma 0, 20, 40, 60 and 80 or more. The creation widget,
// the browser filter and the profile use these alone.
#pragma once

#include <algorithm>

namespace UI::KarmaLevels {

inline constexpr int MaxLevel = 5;

// The level a karma (or a minimum karma) stands for: min(karma / 20 + 1, 5), the division truncating toward zero
// (a karma of -25 is level 0).
inline int LevelOf(int karma) { return std::min(karma / 20 + 1, MaxLevel); }
// The minimum karma a level stands for: level × 20 − 20, at least 0.
inline int MinimumKarmaOf(int level) { return std::max(level * 20 - 20, 0); }
// The highest level a user of that karma may ask of others.
inline int HighestAllowedLevel(int userKarma) { return LevelOf(userKarma); }

}  // namespace UI::KarmaLevels
