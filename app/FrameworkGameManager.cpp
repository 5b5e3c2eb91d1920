/*
 * Runs game modes and their states, and passes level loads on to the scene loader. GameManager
 * refers weakly to one live mode; SetGameMode destroys it, makes the next one from a template and
 * tells the relay. A mode starts disabled, steps its state machine once StartGame enables it, and
 * is cleared and disabled again by StopGame. The machine's owner is the mode's game object, which
 * is how a GameState finds its mode in Init.
 */
#include "app/FrameworkGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"

namespace Orvo {

// ---- GameMode

void GameMode::Awake()
{
    SetEnabled(false);
    m_stateMachine = std::make_unique<HsmState::Machine>(
        GetGameObject(), [](const std::string& message) { return message; },
        [this]() -> const engine::Object* { return this; });
    m_stateMachine->SetLogTag(LogTags::GameState);
}

void GameMode::Update()
{
    if (m_stateMachine) m_stateMachine->Update(engine::Time::GetDeltaTime());
}

void GameMode::OnDestroy()
{
    SetParam(nullptr);
    m_stateMachine.reset();
}

void GameMode::SetParam(InitParam* param)
{
    // Without this test, setting the parameter already held would give it back to its pool and
    // then go on using it.
    if (param == m_param) return;
    if (m_param) PoolManager::ReleaseAbstract(m_param);
    m_param = param;
}

Relays::IRelayLink<engine::Object*, HsmState*, HsmState*>& GameMode::GameStateRelay()
{
    // Callable only between Awake and OnDestroy, because the machine is used here without a null
    // test.
    return m_stateMachine->GetStateRelay();
}

GameState* GameMode::CurrentGameState() const
{
    return m_stateMachine ? dynamic_cast<GameState*>(m_stateMachine->CurrentState()) : nullptr;
}

GameState* GameMode::FindStateInStack(const HsmState::Type* type) const
{
    return m_stateMachine ? dynamic_cast<GameState*>(m_stateMachine->FindStateInStack(type)) : nullptr;
}

void GameMode::ProcessMessage(HsmMessage* message)
{
    if (m_stateMachine) m_stateMachine->ProcessMessage(message);
}

void GameMode::RequestGameState(const HsmState::Type* type, HsmState::InitParam* param)
{
    ProcessMessage(HsmMessageState::Create(type, param));
}

void GameMode::StartGame(ISceneDesc*, InitParam*) { SetEnabled(true); }

void GameMode::StopGame()
{
    if (m_stateMachine) m_stateMachine->Clear();
    SetEnabled(false);
}

// ---- GameState

void GameState::SetDefaultValues()
{
    HsmState::SetDefaultValues();
    m_owner = nullptr;
}

bool GameState::Init(InitParam* param)
{
    if (HsmState::Init(param)) {
        auto* object = dynamic_cast<engine::GameObject*>(HsmState::Owner());
        m_owner = object ? object->GetComponent<GameMode>() : nullptr;
    }
    // When the base refuses, m_owner is still the null that SetDefaultValues gave it, so the
    // result is false.
    return m_owner != nullptr;
}

// ---- GameManager

GameManager::GameManager() : m_sceneLoader(std::make_unique<SceneLoader>()) {}

void GameManager::SetGameMode(GameMode* modeTemplate)
{
    GameMode* live = m_gameMode.Get();
    // The live mode is an instance, not its template, so passing the same template twice builds a
    // new mode. None while no mode is live returns here, without a dispatch.
    if (modeTemplate == live) return;
    ResourceManager* resources = ResourceManager::Instance();
    if (live) {
        if (resources) resources->ReleaseInstance(live->GetGameObject(), ReleaseOption::DESTROY);
        else engine::Object::Destroy(live->GetGameObject());
    }
    GameMode* created = nullptr;
    if (modeTemplate) {
        if (resources) created = resources->AcquireInstance(modeTemplate, GetGameObject()->GetTransform(), true, false);
        else Log::Error("GameManager: a game mode needs the resource manager", this);
        if (created) {
            created->SetEnabled(false);
            created->GetGameObject()->SetActive(true);
        }
    }
    m_gameMode = engine::WeakRef<GameMode>(created);
    // Sent after m_gameMode is stored, so a listener that asks for CurrentGameMode gets the mode
    // it is being told about.
    m_gameModeRelay.Dispatch(created);
}

void GameManager::LoadLevel(ISceneDesc* scene, GameModeInitParam* param)
{
    if (!scene) {
        Log::Error("Scene sent to loading is null.", this);
        return;
    }
    m_sceneLoader->Load(scene, param);
}

void GameManager::SetLoadingController(SceneLoader::EventDelegate controller, bool doRegister)
{
    m_sceneLoader->SetController(std::move(controller), doRegister);
}

void GameManager::SetLoadingListener(const Delegate<SceneLoaderEvent>& listener, bool doRegister)
{
    m_sceneLoader->Listeners().RegisterListener(listener, doRegister, false);
}

void GameManager::Clear()
{
    SetGameMode(nullptr);
    if (TimeManager* time = Time()) time->Reset(0.f);
}

bool GameManager::IsTimeScaled()
{
    if (!Instance()) return false;
    TimeManager* time = TimeManager::Instance();
    return time && engine::Time::GetTimeScale() != time->DefaultTimeScale();
}

void GameManager::OnApplicationQuit()
{
    Singleton<GameManager>::OnApplicationQuit();
    // StopGame comes before Clear, so the states leave while their mode still exists.
    if (GameMode* mode = m_gameMode.Get()) mode->StopGame();
    Clear();
}

void GameManager::OnDestroy()
{
    Singleton<GameManager>::OnDestroy();
    // After a quit this second Clear finds no live mode, so only the time manager is reset again.
    Clear();
}

}  // namespace Orvo
