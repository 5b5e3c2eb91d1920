// Application-frame wiring of the program: the lifecycle delegate on the online-layer root and the menu
// background's network indicator.
#pragma once

namespace engine {
class GameObject;
}

namespace AppStartup {

// In builds with developer tools the delegate's corner gesture opens and closes the developer page and its log
// console listens; other builds have no debug-tools parameters, so no gesture, console or page.
void AddLifecycleDelegate(engine::GameObject* root);
// The menu background registers its network indicator with the game-server connection, when there is one.
void WireLagFeedback();

}  // namespace AppStartup
