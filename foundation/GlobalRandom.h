// The framework's process-wide random is the engine's (engine/core/Random.h), under the framework's names.
// Never used for shared game state: that draws from the game's SeededRandom.
#pragma once

#include "engine/core/Random.h"

namespace Orvo {

using RandomGenerator = engine::RandomGenerator;
using GlobalRandom = engine::Random;

}  // namespace Orvo
