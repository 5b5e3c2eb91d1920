// Registers the menus' page templates with the page registry: splash, main menu, options, credits and loading.
#pragma once

namespace UI {
void RegisterFrontendPages();
}
