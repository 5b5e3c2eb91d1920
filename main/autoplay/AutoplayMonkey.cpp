#include "main/autoplay/Autoplay.h"

namespace Autoplay {
int RunMonkey(const MonkeyOptions&, const std::function<void()>&) { return 1; }
}  // namespace Autoplay
