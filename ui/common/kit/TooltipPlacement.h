// Where a tooltip goes: beside the thing it explains, never over it, inside the screen.
#pragma once

#include "engine/ui/UiTypes.h"

namespace UI::TooltipPlacement {

// The top-left corner (screen pixels, y down) for a panel of the given size next to the target: below it, else
// above, else to the right, else to the left (a target taller than wide: right, left, below, above), slid along
// that side to stay on the screen. When no side has room the side with the most room is taken (the panel then
// overlaps the target as little as it can).
engine::Vector2 Choose(const engine::Rect& target, engine::Vector2 panelSize, const engine::Rect& screen,
                       float gap = 8.f);

}  // namespace UI::TooltipPlacement
