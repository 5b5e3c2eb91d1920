// Registers the page templates of the planet board, the Hestrel board and the results with the page registry, and their
// views with the presenter bridge.
#pragma once

namespace UI {
void RegisterBoardPages();
}
