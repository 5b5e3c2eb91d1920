// Registers the page templates of the card views and choice pages with the page registry, and their views with the
// presenter bridge.
#pragma once

namespace UI {
void RegisterCardPages();
}
