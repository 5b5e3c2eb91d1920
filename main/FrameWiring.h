// Application-frame wiring of the program: the lifecycle delegate on the online-layer root and the menu
// background's network indicator.
#pragma once

namespace engine {
class GameObject;
}
namespace CorvaneNet::Foundation {
class CoreApplication;
}

namespace AppStartup {

// In builds with developer tools the delegate's corner gesture shows and hides the developer pages in the community
// hub and its log console listens; other builds have no debug-tools parameters, so no gesture, console or pages.
void AddLifecycleDelegate(engine::GameObject* root);
// The online root's template: the services it looks up beside it (and those it adds), the online parameters the
// session uses, the status data and the interface kit's skin. Call before the root's object is activated.
void ConfigureOnlineRoot(CorvaneNet::Foundation::CoreApplication& root);
// The menu background registers its network indicator with the game-server connection, when there is one.
void WireLagFeedback();

}  // namespace AppStartup
