// The base of tooltip panels.
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace UI {

class PanelTooltip : public engine::MonoBehaviour {};

}  // namespace UI
