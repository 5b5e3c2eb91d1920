// What tooltips need from the running game's interface (the HUD, the board, the tutorial), registered with the
// presenter bridge (PresenterBridge::RegisterView<ITooltipHost>) by the library that has them. Without a host
// tooltips behave as in the front end.
#pragma once

#include "engine/core/Math.h"

namespace UI {

class ITooltipHost {
public:
    virtual ~ITooltipHost() = default;
    virtual bool IsTutorialActive() const = 0;
    virtual bool HasHUDPage() const = 0;
    virtual void ShowBlackOverlay(bool show) = 0;
    // The board's tooltip indicator, shown at a position (screen pixels for an interface element, else a world
    // position) or hidden.
    virtual void ShowBoardTooltipIndicator(bool show, engine::Vector3 position, bool isScreenPosition) = 0;
};

// A widget that holds tooltip triggers and marks while one of them shows (a global-parameter bar).
class ITooltipIndicatorHolder {
public:
    virtual ~ITooltipIndicatorHolder() = default;
    virtual void TooltipUiIndicator(bool show) = 0;
};

// A board tile that can be outlined while its tooltip may open: its look is kept before the outline and put
// back after it, unless something else (a highlight) changed the look meanwhile and the kept copy was forgotten.
class ITooltipOutlineTarget {
public:
    virtual ~ITooltipOutlineTarget() = default;
    virtual void SaveMaterial() = 0;
    virtual void SetOutline(bool opaqueWhite) = 0;
    // Puts the kept look back and forgets it.
    virtual void RestoreMaterial() = 0;
    virtual void ForgetMaterial() = 0;
    virtual bool HasSavedMaterial() const = 0;
};

}  // namespace UI
