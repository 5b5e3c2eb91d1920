// A function without arguments that returns a flag.
#pragma once

#include <functional>

namespace Orvo {

using Predicate = std::function<bool()>;

}  // namespace Orvo
