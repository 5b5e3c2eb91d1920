// The pages of the application frame itself: background, black overlay and the generic pop-up.
#pragma once

namespace UI {
void RegisterCommonPages();
}
