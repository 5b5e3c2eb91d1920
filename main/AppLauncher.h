// The component of the boot scene that brings the application up over several frames: the application
// manager, the modules one after another, the splash page, the modules' completion hooks, the main-menu scene,
// then the hand-over to the application manager; it then removes itself and the boot scene.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "main/AppModules.h"

namespace Fennick::App {

class AppLauncher : public engine::MonoBehaviour {
public:
    AppConfig Config;
    // Builds the application-manager object (with the page and scene managers) and returns it.
    std::function<engine::GameObject*()> ApplicationManagerPrefab;
    engine::GameObject* InitialPage = nullptr;
    engine::GameObject* m_ApplicationManagerObj = nullptr;

protected:
    void Start() override;

private:
    engine::Task Initialization_Coroutine();
    engine::Task InitializeAllModules();
};

}  // namespace Fennick::App
