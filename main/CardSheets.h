// Sheets of every authored card for review without a display: the small and the big view of each project
// card, Ondrel card and corporation, rendered offscreen into numbered PNG files.
#pragma once

#include <string>

namespace AppStartup {

// Writes small-NN.png and big-NN.png into the folder; 0 on success, 1 on a failure.
int ScreenshotCards(const std::string& folder);

}  // namespace AppStartup
