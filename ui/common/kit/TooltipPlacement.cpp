#include "ui/common/kit/TooltipPlacement.h"

#include <algorithm>

namespace UI::TooltipPlacement {

engine::Vector2 Choose(const engine::Rect& target, engine::Vector2 panelSize, const engine::Rect& screen, float gap)
{
    auto slide = [](float at, float size, float min, float max) {
        return std::clamp(at, min, std::max(min, max - size));
    };
    const float cx = slide(target.center().x - panelSize.x / 2, panelSize.x, screen.x, screen.xMax());
    const float cy = slide(target.center().y - panelSize.y / 2, panelSize.y, screen.y, screen.yMax());
    struct Side {
        float Room;  // free space beyond the target on that side
        float Need;
        engine::Vector2 At;
    };
    const Side below{screen.yMax() - target.yMax() - gap, panelSize.y, {cx, target.yMax() + gap}};
    const Side above{target.y - gap - screen.y, panelSize.y, {cx, target.y - gap - panelSize.y}};
    const Side right{screen.xMax() - target.xMax() - gap, panelSize.x, {target.xMax() + gap, cy}};
    const Side left{target.x - gap - screen.x, panelSize.x, {target.x - gap - panelSize.x, cy}};
    // A tall target (a bar) is explained beside it, a wide one below or above.
    const bool tall = target.height > target.width;
    const Side sides[] = {tall ? right : below, tall ? left : above, tall ? below : right, tall ? above : left};
    for (const Side& side : sides)
        if (side.Room >= side.Need) return side.At;
    // No side has room: the side with the most, pushed back onto the screen.
    const Side* best = &sides[0];
    for (const Side& side : sides)
        if (side.Room - side.Need > best->Room - best->Need) best = &side;
    return {slide(best->At.x, panelSize.x, screen.x, screen.xMax()),
            slide(best->At.y, panelSize.y, screen.y, screen.yMax())};
}

}  // namespace UI::TooltipPlacement
