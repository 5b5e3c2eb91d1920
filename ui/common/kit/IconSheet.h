// A sheet of the whole icon set, grouped by category, each icon large and small with what it stands for: for
// reviewing the set (solwend --screenshot-icons) and for the tests' region checks.
#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Graphics.h"

namespace UI::IconSheet {

inline constexpr float CellWidth = 96.f;
inline constexpr float CellHeight = 92.f;
inline constexpr float IconSize = 48.f;
inline constexpr float SmallIconSize = 20.f;

// Builds the sheet under parent (a stretched rectangle of the given width); returns the height it needs.
float Build(engine::Transform* parent, float width);

}  // namespace UI::IconSheet
