/*
 * Moves the program between the main menu and the game scene and keeps the page stack in step with
 * the scene. Each load first switches the presenter bridge, then clears pages, then asks the scene
 * manager for the scene, and finishes by calling the caller's callback. The managers are looked up
 * at each use and may be absent, in which case the step that needs them is left out.
 */
#include "main/GameSceneLoader.h"

#include "actions/TilePlacementServices.h"
#include "main/ScenesManager.h"
#include "ui/common/BackgroundPage.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/LoadingPage.h"

namespace AppStartup {

using ScenesManagment::EScene;

// Without a scene manager the answer is false, the same as for a scene that isn't loaded.
bool GameSceneLoader::IsGameSceneLoaded() const
{
    auto* scenes = ScenesManagment::SceneManager::Instance();
    return scenes && scenes->IsSceneLoaded(EScene::Gamescene);
}

bool GameSceneLoader::IsMainMenuLoaded() const
{
    auto* scenes = ScenesManagment::SceneManager::Instance();
    return scenes && scenes->IsSceneLoaded(EScene::MainMenu);
}

void GameSceneLoader::LoadGameScene(std::function<void()> loaded)
{
    UI::PresenterBridge::Install();
    // This may run later, when the background's transition calls it, so it holds the callback
    // itself and looks the managers up again instead of capturing pointers.
    auto load = [loaded = std::move(loaded)] {
        UI::UIManager* pages = UI::UIManager::Instance();
        if (pages) {
            pages->PopAllPages({EPage::LoadingPage});
            // The page is pushed only when it is available and not already in the stack, so it is
            // not stacked twice.
            if (pages->IsLoaded(EPage::LoadingPage) && !pages->IsPageInStack(EPage::LoadingPage))
                pages->Push(EPage::LoadingPage, false, nullptr);
        }
        auto* scenes = ScenesManagment::SceneManager::Instance();
        // With no scene to wait for, the callback is still called, so the caller isn't left
        // waiting.
        if (!scenes) {
            if (loaded) loaded();
            return;
        }
        scenes->LoadScene(EScene::Gamescene, engine::LoadSceneMode::Single, [loaded] {
            // The game goes on under the loading page while it fades out.
            UI::UIManager* p = UI::UIManager::Instance();
            auto* loading = p ? dynamic_cast<UI::LoadingPage*>(p->GetPage(EPage::LoadingPage)) : nullptr;
            // The fade is only started here; the callback below doesn't wait for it to end.
            if (loading && p->IsPageInStack(EPage::LoadingPage)) loading->FadePageOut(nullptr);
            else if (p) p->Pop(EPage::LoadingPage);
            if (loaded) loaded();
        });
    };
    UI::UIManager* pages = UI::UIManager::Instance();
    auto* background = pages ? dynamic_cast<UI::BackgroundPage*>(pages->GetPage(EPage::BackgroundPage)) : nullptr;
    // An active background plays its exit and is given the load to run; otherwise the load starts
    // at once.
    if (background && background->IsActive()) background->StartTransitionToGamescene(load);
    else load();
}

void GameSceneLoader::LoadMainMenu(std::function<void()> loaded)
{
    UI::PresenterBridge::Uninstall();
    if (UI::UIManager* pages = UI::UIManager::Instance()) pages->PopAllPages({});
    auto* scenes = ScenesManagment::SceneManager::Instance();
    if (!scenes) {
        if (loaded) loaded();
        return;
    }
    scenes->LoadScene(EScene::MainMenu, engine::LoadSceneMode::Single, [loaded = std::move(loaded)] {
        // The background goes onto the emptied stack before the callback, so pages pushed by the
        // callback come after it.
        if (UI::UIManager* p = UI::UIManager::Instance()) p->Push(EPage::BackgroundPage, false, nullptr);
        if (loaded) loaded();
    });
}

void GameSceneLoader::OpenPage(int page)
{
    // A page that isn't loaded is ignored without a message.
    if (UI::UIManager* pages = UI::UIManager::Instance(); pages && pages->IsLoaded(static_cast<EPage>(page)))
        pages->Push(static_cast<EPage>(page), false, nullptr);
}

void GameSceneLoader::ClearTouchListeners() { TilePlacementServices::OnTouchUpTrigger().Clear(); }

}  // namespace AppStartup
