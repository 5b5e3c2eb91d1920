// Registers the page templates of the in-game overlay and its log with the page registry, and their views with the
// presenter bridge.
#pragma once

namespace UI {
void RegisterHudPages();
}
