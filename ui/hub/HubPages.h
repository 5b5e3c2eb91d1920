// Registers the page templates of the community hub and its kit with the page registry, and their views with the presenter bridge.
#pragma once

namespace UI {
void RegisterHubPages();
}
