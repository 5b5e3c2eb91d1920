// A run of commands of a kept draw list drawn anew in place: where the new run lies and what the old one held.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine {

struct DrawListPatch {
    std::size_t begin = 0, count = 0;  // the new run, in the list as it is now
    std::vector<DrawCommand> before;   // the commands it replaced (drawn with the same clip)
};

}  // namespace engine
