// The framework's game manager, game modes and game states. The manager holds, for the application's
// lifetime, the live game mode and the scene loader that loads levels; a game mode is a component made from a
// template that a level names and owns a state machine whose states are game states. The game's own running
// game (flow/GameManager) is a different thing.
#pragma once

#include <memory>

#include "app/FrameworkSceneLoader.h"
#include "app/HsmMessage.h"
#include "app/HsmState.h"
#include "engine/core/WeakRef.h"
#include "foundation/Relay.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"

namespace Orvo {

class GameMode : public engine::MonoBehaviour {
public:
    using InitParam = GameModeInitParam;

    template <typename T>
    static T* GetInstance();

    // The machine's state relay: owner, previous state, new state.
    Relays::IRelayLink<engine::Object*, HsmState*, HsmState*>& GameStateRelay();
    class GameState* CurrentGameState() const;
    template <typename T>
    T* GetGameState() const
    {
        return dynamic_cast<T*>(CurrentGameState());
    }
    class GameState* FindStateInStack(const HsmState::Type* type) const;
    template <typename T>
    T* FindStateInStack() const
    {
        return dynamic_cast<T*>(FindStateInStack(HsmState::TypeOf<T>()));
    }
    void ProcessMessage(HsmMessage* message);
    void RequestGameState(const HsmState::Type* type, HsmState::InitParam* param);
    template <typename T>
    void RequestGameState(HsmState::InitParam* param)
    {
        RequestGameState(HsmState::TypeOf<T>(), param);
    }

    InitParam* Param() const { return m_param; }
    // Releases the current parameter to its pool when the new one differs.
    void SetParam(InitParam* param);

    virtual engine::Task OnLoadStarted(ISceneDesc* scene, InitParam* param) = 0;
    virtual engine::Task OnSceneLoaded(ISceneDesc* scene, InitParam* param) = 0;
    // Enables the mode: its machine steps every frame.
    virtual void StartGame(ISceneDesc* scene, InitParam* param);
    // Every state leaves; the mode is disabled.
    virtual void StopGame();

    HsmState::Machine* StateMachine() const { return m_stateMachine.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::unique_ptr<HsmState::Machine> m_stateMachine;
    InitParam* m_param = nullptr;
};

class GameState : public HsmState {
public:
    void SetDefaultValues() override;
    // Binds the state to the game mode of the machine's owner; false when the owner has none.
    bool Init(InitParam* param) override;
    template <typename T>
    T* GetGameMode() const
    {
        return dynamic_cast<T*>(m_owner);
    }
    GameMode* Owner() const { return m_owner; }

protected:
    GameMode* m_owner = nullptr;
};

class GameManager : public Singleton<GameManager> {
public:
    GameManager();

    GameMode* CurrentGameMode() const { return m_gameMode.Get(); }
    // Destroys the live mode and makes an inactive-component instance of the template (none clears).
    void SetGameMode(GameMode* modeTemplate);
    template <typename T>
    T* GetGameMode() const
    {
        return dynamic_cast<T*>(m_gameMode.Get());
    }
    Relays::IRelayLink<GameMode*>& GameModeRelay() { return m_gameModeRelay; }
    SceneLoader& GetSceneLoader() { return *m_sceneLoader; }
    ISceneDesc* StartScene() const { return m_startScene; }
    void SetStartScene(ISceneDesc* scene) { m_startScene = scene; }

    bool IsLoading() const { return m_sceneLoader->IsRunning(); }
    bool ParallelLoading() const { return m_sceneLoader->IsParallel(); }
    void SetParallelLoading(bool parallel) { m_sceneLoader->SetParallel(parallel); }
    ISceneDesc* CurrentLevel() const { return m_sceneLoader->LevelToLoad(); }
    TimeManager* Time() const { return TimeManager::Instance(); }

    void SetCurrentLevel(ISceneDesc* level) { m_sceneLoader->SetLevelToLoad(level); }
    // A none scene is refused with an error.
    void LoadLevel(ISceneDesc* scene, GameModeInitParam* param);
    void SetLoadingController(SceneLoader::EventDelegate controller, bool doRegister);
    void SetLoadingListener(const Delegate<SceneLoaderEvent>& listener, bool doRegister);
    // No live mode; the time manager, when there is one, reset at once.
    void Clear();
    static bool IsTimeScaled();

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::WeakRef<GameMode> m_gameMode;
    Relays::Relay<GameMode*> m_gameModeRelay{1, 0};
    std::unique_ptr<SceneLoader> m_sceneLoader;
    ISceneDesc* m_startScene = nullptr;
};

template <typename T>
T* GameMode::GetInstance()
{
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GetGameMode<T>() : nullptr;
}

}  // namespace Orvo
