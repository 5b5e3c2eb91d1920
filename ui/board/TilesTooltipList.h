// The tooltip panels of the board's named locations, one entry per location name by its number: a cell at a named
// location shows its tooltip on its location's panel (outlined by the kind of place it is) instead of the plain one.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace UI {

class TilesTooltipList : public engine::MonoBehaviour {
public:
    struct TooltipParameters {
        engine::WeakRef<engine::GameObject> TooltipPanel, TooltipPanelPc;
    };
    // Indexed by the location name's number; the entry of None is empty.
    std::vector<TooltipParameters> LocationsTooltips;
};

}  // namespace UI
