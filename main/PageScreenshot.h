// Pictures of single pages for review without a display: any registered page or pop-up rendered offscreen.
#pragma once

#include <string>

namespace AppStartup {

// Prints the name of every registered page, one per line.
void ListPages();
// Renders the named page to a PNG of the given size; 0 on success, 2 for an unknown page, 1 on a failure.
int ScreenshotPage(const std::string& pageName, const std::string& path, int width, int height);
// Renders the named page as ScreenshotPage does and prints each text on it that cannot be read (too small, too
// faint, cut off, a text key), one a line; 0 when there is none, 3 when there are, 2 for an unknown page.
int CheckPageText(const std::string& pageName, int width, int height);
// Renders the sheet of the whole icon set to a PNG file (as tall as the sheet needs); 0 when written.
int ScreenshotIcons(const std::string& path, int width);

}  // namespace AppStartup
