// Registers the page templates of the community hub and its kit with the page registry, and their views with the
// presenter bridge.
#pragma once

namespace CorvaneNet::UserInterface {
class HubOnlineServices;
}

namespace UI {
// Also sets the menus' sign-in flow (SignInFlow) to the hub's sign-in pop-up.
void RegisterHubPages();
// The hub's online services: the current ones, else made from the settings (none before the online root's call
// queue exists).
CorvaneNet::UserInterface::HubOnlineServices* EnsureHubServices();
}  // namespace UI
