// The framework's scaled number is the engine's (engine/core/ScaledFloat.h), under the framework's name.
#pragma once

#include "engine/core/ScaledFloat.h"

namespace Orvo {

using ScaledFloat = engine::ScaledFloat;

}  // namespace Orvo
