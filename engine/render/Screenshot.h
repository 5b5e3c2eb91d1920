// Renders the widget gallery offscreen to a PNG, then plays a scripted click, drag, scroll and typing and
// renders the changed page to "<name>-after.png".
#pragma once

#include <string>

namespace engine {

// The second file's path for a screenshot path: "out.png" gives "out-after.png".
std::string AfterPath(const std::string& path);
// Returns 0 when both files were written.
int RunScreenshot(const std::string& path, int width = 1280, int height = 720);

}  // namespace engine
