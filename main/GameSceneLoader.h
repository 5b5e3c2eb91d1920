// The scene side of starting and ending a game: the background's exit into the loading page, then the game
// scene (or the main menu) through the scene manager.
#pragma once

#include "flow/GameManager.h"

namespace AppStartup {

class GameSceneLoader : public IGameSceneLoader {
public:
    bool IsGameSceneLoaded() const override;
    bool IsMainMenuLoaded() const override;
    void LoadGameScene(std::function<void()> loaded) override;
    void LoadMainMenu(std::function<void()> loaded) override;
    void OpenPage(int page) override;
    void ClearTouchListeners() override;
};

}  // namespace AppStartup
