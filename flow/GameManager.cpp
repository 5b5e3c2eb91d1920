#include "flow/GameManager.h"

#include "actions/PlayerPassiveEffectBank.h"
#include "flow/GameFlow.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "foundation/Log.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

namespace {
IGameSceneLoader* s_SceneLoader = nullptr;
constexpr int MaxPageId = 200;
}  // namespace

IGameSceneLoader* IGameSceneLoader::Instance() { return s_SceneLoader; }
void IGameSceneLoader::SetInstance(IGameSceneLoader* loader) { s_SceneLoader = loader; }

void GameManager::SetCurrentGame(std::unique_ptr<QV_Game> game)
{
    Orvo::Log::Info("Setting Game to GameManager", Orvo::GameLogTags::CoreApplication);
    // A game dropped without quitting ends its flow's run, so its states leave what they listen to.
    if (m_Game && m_Game != game && m_Game->GetGameFlow()) m_Game->GetGameFlow()->Stop();
    m_Game = std::move(game);
    if (m_Game) {
        if (auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance()) {
            if (handler->GameInfo()) m_Game->GameInfo = handler->GameInfo();
        }
    }
}

void GameManager::LoadGamescene(std::function<void()> callback)
{
    IGameSceneLoader* loader = IGameSceneLoader::Instance();
    if (loader && loader->IsGameSceneLoaded()) {
        Orvo::Log::Error("Loading GameScene but it's alreaady loading. Ignoring 2nd call to avoid concurrency.",
                         Orvo::LogTags::Code);
        return;
    }
    Orvo::Log::Info("Loading GameScene", Orvo::GameLogTags::CoreApplication);
    m_OnGameSceneLoadFinishedCallback = std::move(callback);
    QV_GameInfo* settings = m_Game ? m_Game->GameInfo : nullptr;
    SetCurrentGame(std::make_unique<QV_Game>());
    if (!m_Game->GameInfo) m_Game->GameInfo = settings;
    m_Game->DeveloperSetup = DeveloperSetup;
    m_Game->DebugCheatCorporations = DebugCheatCorporations;
    m_Game->InitializeServices();
    m_Game->StopGameMusic();
    if (loader) {
        loader->LoadGameScene([this] { OnGameSceneLoaded(); });
    } else {
        OnGameSceneLoaded();
    }
}

void GameManager::OnGameSceneLoaded()
{
    Orvo::Log::Info("Finished loading GameScene", Orvo::GameLogTags::CoreApplication);
    if (m_Game) m_Game->Begin();
    std::function<void()> callback = std::move(m_OnGameSceneLoadFinishedCallback);
    m_OnGameSceneLoadFinishedCallback = nullptr;
    if (callback) callback();
}

void GameManager::OnDestroy()
{
    // The manager destroyed while its game runs (the program closing): the game's flow run ends as the quit's
    // does, so the states and conditions that began on it leave the class-wide events they listen to; a game
    // begun later in the same process would otherwise reach this freed one through them.
    if (m_Game && m_Game->GetGameFlow()) m_Game->GetGameFlow()->Stop();
    // A table made with this manager's rules has none once they go: its connection is uninstalled, so a page of a
    // program built later in the same process (the tests build one after another) never reads freed rules through it.
    if (auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance())
        if (const QV_GameInfo* info = handler->GameInfo(); info && DataSet && info->GameDataSet() == DataSet.get())
            Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(nullptr);
    Orvo::Singleton<GameManager>::OnDestroy();
}

void GameManager::EndCurrentGame(int page, std::function<void()> afterQuit)
{
    IGameSceneLoader* loader = IGameSceneLoader::Instance();
    if (loader && loader->IsMainMenuLoaded()) {
        Orvo::Log::Error("Loading MainMenu but it's alreaady loading. Ignoring 2nd call to avoid concurrency.",
                         Orvo::LogTags::Code);
        return;
    }
    if (loader) loader->ClearTouchListeners();
    // Every game's flow runs on the manager's one set of machines: a game ended without its quit (another game
    // chosen to play) stops them here, or the next game would begin on machines still bound to this freed one.
    if (m_Game && m_Game->GetGameFlow()) m_Game->GetGameFlow()->Stop();
    if (m_Game) m_Game->End();
    DetachPlayerBoardListeners();
    // The game ends after this call returns: the quit task that called it is still on its stack.
    m_EndedGame = std::move(m_Game);
    if (loader) {
        loader->LoadMainMenu([this, page, afterQuit] { OnMainMenuLoad(page, afterQuit); });
    } else {
        OnMainMenuLoad(page, afterQuit);
    }
}

void GameManager::DetachPlayerBoardListeners()
{
    if (!m_Game || !m_Game->GetGameData()) return;
    for (auto& [id, board] : m_Game->GetGameData()->PlayerBoardData) {
        if (auto* effects = dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get())) {
            effects->DetachPassiveEffectsListeners();
        }
    }
}

void GameManager::OnMainMenuLoad(int page, std::function<void()> callback)
{
    IGameSceneLoader* loader = IGameSceneLoader::Instance();
    if (loader && page >= 0 && page < MaxPageId) loader->OpenPage(page);
    if (callback) callback();
}

void GameManager::Update()
{
    if (m_EndedGame && (!m_Game || m_EndedGame.get() != m_Game.get())) m_EndedGame.reset();
    if (!m_Game) return;
    m_Game->ResumeTasks();
    if (m_Game) m_Game->Update();
}

std::shared_ptr<StatePathTable> GameManager::StatePathsOfGraph()
{
    const std::lock_guard<std::mutex> lock(m_StatePathsGuard);
    if (!m_StatePaths || m_StatePathsGraph.lock() != StateMachine) {
        m_StatePathsGraph = StateMachine;
        m_StatePaths = std::make_shared<StatePathTable>();
    }
    return m_StatePaths;
}
