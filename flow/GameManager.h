// The holder of the current game and of the rule data; loads the game scene, begins the game and ends it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/Singleton.h"
#include "model/QV_CardTypes.h"

class QV_CustomSetupData;
class QV_Game;
class QV_GameDataSet;
class QV_StateMachine;
class StatePathTable;

// The scene side of starting and ending a game. Without an installed loader the scenes load at once.
class IGameSceneLoader {
public:
    virtual ~IGameSceneLoader() = default;
    static IGameSceneLoader* Instance();
    static void SetInstance(IGameSceneLoader* loader);
    virtual bool IsGameSceneLoaded() const = 0;
    virtual bool IsMainMenuLoaded() const = 0;
    // Loading page and planet transition, then the scene; calls back when it is loaded.
    virtual void LoadGameScene(std::function<void()> loaded) = 0;
    virtual void LoadMainMenu(std::function<void()> loaded) = 0;
    // Pushes the page (an EPage value) once the main menu is there.
    virtual void OpenPage(int page) = 0;
    // Drops every subscriber of the input manager's touch-up event.
    virtual void ClearTouchListeners() = 0;
};

class GameManager : public Orvo::Singleton<GameManager> {
public:
    // Raised by the game's Begin with the manager (the designer event). The event is there from the start with no
    // response; the scene adds one, and only a scene that clears it leaves it missing.
    std::function<void(GameManager*)> StartNewGame = [](GameManager*) {};
    std::shared_ptr<const QV_GameDataSet> DataSet;
    // The root of the game flow's state graph, loaded with the data set; each game runs a copy of its own.
    std::shared_ptr<QV_StateMachine> StateMachine;
    // The developer tools' set-up and AI corporations, given to each game the manager loads; none in ordinary play.
    const QV_CustomSetupData* DeveloperSetup = nullptr;
    const std::vector<ECorporationType>* DebugCheatCorporations = nullptr;

    QV_Game* Game() const { return m_Game.get(); }
    void SetCurrentGame(std::unique_ptr<QV_Game> game);
    void LoadGamescene(std::function<void()> callback);
    void OnGameSceneLoaded();
    void EndCurrentGame(int page, std::function<void()> afterQuit);
    void DetachPlayerBoardListeners();
    void OnMainMenuLoad(int page, std::function<void()> callback);
    // Resumes the current game's tasks and ticks it: one frame.
    void Update() override;
    // Where the states asked for by type lie in StateMachine's copies: one table for every game run on that graph,
    // a new one once the graph is another.
    std::shared_ptr<StatePathTable> StatePathsOfGraph();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<QV_Game> m_Game;
    std::unique_ptr<QV_Game> m_EndedGame;
    std::function<void()> m_OnGameSceneLoadFinishedCallback;
    std::mutex m_StatePathsGuard;
    std::weak_ptr<QV_StateMachine> m_StatePathsGraph;
    std::shared_ptr<StatePathTable> m_StatePaths;
};
