// The lifecycle delegate on the online-layer root. In builds with developer tools its corner gesture opens and
// closes the developer page and the log console listens; other builds have no debug-tools parameters, so no
// gesture, console or page.
#pragma once

namespace engine {
class GameObject;
}

namespace AppStartup {

void AddLifecycleDelegate(engine::GameObject* root);

}  // namespace AppStartup
