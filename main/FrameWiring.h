// Application-frame wiring of the program: the lifecycle delegate on the online-layer root and the menu
// background's network indicator.
#pragma once

namespace engine {
class GameObject;
}

namespace AppStartup {

// In builds with developer tools the delegate's corner gesture shows and hides the developer pages in the community
// hub and its log console listens; other builds have no debug-tools parameters, so no gesture, console or pages.
void AddLifecycleDelegate(engine::GameObject* root);
// The menu background registers its network indicator with the game-server connection, when there is one.
void WireLagFeedback();

}  // namespace AppStartup
