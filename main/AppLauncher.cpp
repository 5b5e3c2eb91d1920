#include "main/AppLauncher.h"

#include "app/ApplicationManager.h"
#include "engine/core/Application.h"
#include "foundation/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/YieldInstruction.h"
#include "main/ScenesManager.h"
#include "ui/common/PageLoadPacing.h"
#include "ui/common/UIManager.h"

namespace Fennick::App {

void AppLauncher::Start()
{
    Orvo::Log::Info("Game version " + engine::Application::GetVersion() + " (engine: Solwend engine " +
                    engine::Application::GetVersion() + ")");
    StartCoroutine(Initialization_Coroutine());
}

engine::Task AppLauncher::InitializeAllModules()
{
    engine::GameObject* modules = engine::GameObject::Create("Modules", m_ApplicationManagerObj->GetTransform());
    for (const auto& module : Config.Modules) {
        if (!module || module->UseInDebugOnly) continue;
        co_await module->GlobalInit(modules);
    }
}

engine::Task AppLauncher::Initialization_Coroutine()
{
    m_ApplicationManagerObj =
        ApplicationManagerPrefab ? ApplicationManagerPrefab() : engine::GameObject::Create("ApplicationManager");
    if (auto* manager = m_ApplicationManagerObj->GetComponent<ApplicationManager>()) manager->Initialize();
    engine::Object::DontDestroyOnLoad(m_ApplicationManagerObj);

    co_await InitializeAllModules();

    // The splash shows as soon as it is made, and plays while the main menu's pages load behind it; the
    // application manager's push at the hand-over finds it on top already.
    if (UI::UIManager* pages = UI::UIManager::Instance()) {
        co_await pages->Load(EPage::SplashPage, nullptr);
        if (pages->GetPage(EPage::SplashPage)) pages->Push(EPage::SplashPage, false, nullptr);
    }

    for (const auto& module : Config.Modules)
        if (module && module->HasBeenInitialized()) module->OnInitiationCompleted();
    auto* scenes = ScenesManagment::SceneManager::Instance();
    if (scenes) {
        // The main menu's pages load while the splash plays, the cheap ones several a frame.
        Orvo::PageLoadPacing::Scope pacing;
        scenes->LoadScene(ScenesManagment::EScene::MainMenu, engine::LoadSceneMode::Single, nullptr);
        co_await engine::WaitUntil([scenes] { return scenes->IsSceneLoaded(ScenesManagment::EScene::MainMenu); });
    }
    co_await engine::WaitForFrame();

    if (auto* manager = ApplicationManager::Instance()) manager->OnAppInitializationDone();
    Orvo::Log::Info("Finished AppLauncher");
    if (InitialPage) engine::Object::Destroy(InitialPage);
    engine::Scene boot = GetGameObject()->GetScene();
    engine::Object::Destroy(GetGameObject());
    engine::SceneManager::UnloadSceneAsync(boot);
}

}  // namespace Fennick::App
