// One running game: its per-game services (as the service provider of the game flow), its start, initialization,
// per-frame tick and quit, and beside it the contexts through which the model, the actions and the flow's states
// reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "actions/ActionContext.h"
#include "flow/CorporationSetup.h"
#include "flow/FlowStateContext.h"
#include "flow/GameViews.h"
#include "flow/QV_GameActionContext.h"
#include "flow/QV_GameFlowContext.h"
#include "engine/core/Event.h"
#include "model/Game.h"
#include "model/GameActionEvent.h"
#include "model/IGameModelContext.h"
#include "model/ModelEvents.h"
#include "model/QV_RulesTypes.h"

namespace Fennick::SaveModule {
struct LocalGameSettings;
}

class GameActionEventPlayer;
class ITriggeredPassivesRecorder;
class QV_CustomSetupData;
class GameFlow;
class QV_GameData;
class QV_GameDataLiveState;
class QV_GameDataSet;
class QV_GameInfo;
class QV_HestrelsTileData;
class QV_Player;
class ScoreManager;

class QV_Game;

// The game log of a running game, as the game flow feeds it. Installed by the HUD; none in headless runs.
class IGameLogger {
public:
    virtual ~IGameLogger() = default;
    virtual void LogPlayerAction(const GameActionEvent& event) = 0;
    virtual void LogSolarPhase(const IEvent& event) = 0;
    // Hides the move's description, then calls the completion.
    virtual void OnActionDone(const GameActionEvent& event, std::function<void()> completion) = 0;
};

// The scene and pages around a running game. Without an installed presenter everything completes at once.
class IQV_GamePresenter {
public:
    virtual ~IQV_GamePresenter() = default;
    // The game scene's presenter: one for the application, installed while the game scene shows.
    static IQV_GamePresenter* Instance();
    static void SetInstance(IQV_GamePresenter* presenter);

    // The game's views are filled by the presenter from now on (and its later views too), until the game
    // detaches them (nullptr) when it ends.
    virtual void AttachViews(GameViews* views) = 0;

    // Pushes the HUD page for the game.
    virtual void PushHUDPage(QV_Game& game) = 0;
    // Binds the board view to the board data, one tile per frame; calls back when done.
    virtual void InitializeBoard(QV_Game& game, std::function<void()> done) = 0;
    virtual void StartGameMusic() = 0;
    virtual void StopGameMusic() = 0;
    virtual void ShowErrorLoadingPopup() = 0;
    // Offers once the tutorial of the map.
    virtual void AskForMapTutorial(EBoardType board) = 0;
    // The game log of the game; none when no HUD listens.
    virtual std::unique_ptr<IGameLogger> CreateGameLogger(QV_Game& game) = 0;
    // The model's presenter (deck counter, reshuffle notice, callouts); none when no HUD listens.
    virtual IGameModelPresenter* ModelPresenter() = 0;
    // What the phases show on the HUD; none when no HUD listens.
    virtual IFlowPresenter* FlowPresenter() = 0;
    // What the request, handling and set-up states show; none when no HUD listens.
    virtual IFlowStatesPresenter* StatesPresenter() = 0;
    // A human picks a free ocean slot for the solar phase; the callback gets the slot id.
    virtual void AskOceanSlot(int playerLocalId, std::function<void(int)> done) = 0;
    // The user's settings skip the animations of that seat.
    virtual bool ShouldSkipAnimation(const QV_Game& game, int playerLocalId) const = 0;
};

class QV_Game;

// The model's view of the running game: its live data, settings, synchronized generator and presenter.
class QV_GameModelContext : public IGameModelContext {
public:
    explicit QV_GameModelContext(QV_Game& game) : m_Game(game) {}
    const QV_GameDataSet* GetGameDataSet() const override;
    QV_GameData* GetGameData() override;
    const IQV_GameSettings* GetGameSettings() const override;
    QVD::SeededRandom* GetSynchronizedRandom() override;
    IGameModelPresenter* GetPresenter() override;
    bool IsInActionOrOndrelPhase() const override;
    const QV_CustomSetupData* GetCustomSetup() const override;
    // Counts the opening corporations dealt from the custom set-up; none in ordinary play.
    int* GetCorporationDrawnCounter() override;

private:
    QV_Game& m_Game;
    int m_CorporationDrawnCounter = 0;
};

// One running game's lifecycle (its services, start, initialization, per-frame tick and quit) and the table's
// answers as the interface asks them. Its parts live beside it: the model's, the actions' and the flow states'
// contexts, each a view of this game alone.
class QV_Game : public Game, public IFlowGame {
public:
    QV_Game();
    ~QV_Game() override;
    QV_Game(const QV_Game&) = delete;
    QV_Game& operator=(const QV_Game&) = delete;

    // Expires when this game is freed: a seat, which outlives its game in the settings, and whatever else keeps
    // the game past one call can tell that it is gone.
    std::weak_ptr<QV_Game*> Handle() const { return m_Handle; }
    // The events of the game's live data (resources, productions, global parameters, generation), whichever data
    // is live: the game gives them to each data it makes live. Held shared, like the rules' events.
    const std::shared_ptr<ModelEvents>& ModelEventsHandle() const { return m_ModelEvents; }
    ModelEvents& ModelEventsOfGame() { return *m_ModelEvents; }
    // The events the game's rules raise (card plays, placements, the event player's plays).
    ActionEvents& ActionEventsOfGame() { return m_ActionContext.Events(); }

    // The game's contexts: what the player actions and the flow's states ask of it.
    QV_GameActionContext& ActionContext() { return m_ActionContext; }
    const QV_GameActionContext& ActionContext() const { return m_ActionContext; }
    QV_GameFlowContext& FlowContext() { return m_FlowContext; }

    engine::Event<> OnCreateGameData;
    engine::Event<> OnCreateGameDataComplete;
    engine::Event<> OnGameLeft;
    engine::Event<> OnBeforeGameLeft;

    // The live data, the flow's driver, the final scoring and the game log (none in a headless game); the game
    // owns them.
    QV_GameData* GetGameData() const { return m_GameData.get(); }
    ::GameFlow* GetGameFlow() const { return m_GameFlow.get(); }
    ::ScoreManager* GetScoreManager() const { return m_ScoreManager.get(); }
    IGameLogger* GetPlayerLogger() const { return m_PlayerLogger.get(); }
    QV_GameInfo* GameInfo = nullptr;
    // Set by a developer cheat that changed the model directly: from then on the model no longer follows from the
    // game's event log.
    bool IsReplayDisabled = false;

    // Views.
    const QV_GameDataSet* DataSet() const;
    const std::map<EGameExtension, bool>& SolarPhasesComplete() const { return m_SolarPhasesComplete; }
    using IFlowGame::IsCustomGame;
    using IFlowGame::IsSoloModeGame;
    std::vector<const QV_HestrelsTileData*>& AvailableHestrelsTiles() { return m_AvailableHestrelsTiles; }
    bool IsInitializationRunning() const { return m_InitializationRunning; }
    bool IsQuitting() const { return m_Quitting; }
    // The game is being left by a forfeit.
    bool IsForfeiting() const { return m_QuitTask && m_QuitTask->Forfeit; }
    // The game's pages and views (empty in a headless game).
    GameViews& Views() { return m_Views; }
    const GameViews& Views() const { return m_Views; }
    RandomGeneratorService* GetRandomService() { return m_RandomService.get(); }
    std::int64_t GetGameID() const;
    // Pauses or resumes the flow.
    void SetPaused(bool paused);
    bool IsReplay() const { return m_ActionContext.IsReplay(); }

    // The per-game services, then the start.
    void InitializeServices();
    void Begin();
    // The per-frame tick of the game: the flow once initialised.
    void Update();
    // Resumes the game's running tasks (initialization, quit) by one step; the game manager calls it each frame.
    void ResumeTasks();
    void End();
    void StopGameMusic();
    void StartGameMusic();

    // Quitting.
    void QuitGame(bool forfeit, int pageToOpen, std::function<void()> afterQuit);
    void QuitGameAfterDelay(float seconds, bool forfeit, int pageToOpen, std::function<void()> afterQuit);
    void QuitGameIfHasAnErrorAtLoad(bool condition, bool forfeit, const Orvo::LogTag& tag, const std::string& message);
    void ShowErrorLoadingPopup();
    // The longest an online quit waits for a handled action's commit, in frames.
    static constexpr int QuitCommitWaitFrameLimit = 600;
    // The developer set-up of a cheat game (top-deck hestrels, skipped hestrel selection); none in ordinary play.
    const QV_CustomSetupData* DeveloperSetup = nullptr;
    // The developer cheats' corporations of the AI seats by seat position (None: no override); none when off.
    const std::vector<ECorporationType>* DebugCheatCorporations = nullptr;

    void CompleteSolarPhaseStep(EGameExtension extension, bool completed) override;
    int GetPlayerConversionCost(int playerLocalId, EResourceType resource) const;
    int GetPlayerConversionCost(const QV_Player& player, EResourceType resource) const;
    int GetPlayerResourceToMegaCreditRate(int playerLocalId, EResourceType resource) const;
    int GetPlayerResourceToMegaCreditValue(int playerLocalId, EResourceType resource, int quantity) const;
    // The live data takes the state of this one (a take-back, a developer's change); the live object stays.
    void ForceSetGameData(const QV_GameData& data);
    void GetUnusedHestrelsTiles(std::vector<EHestrelType>& types) const;
    GameActionEventPlayer* GetGameActionEventPlayer() const { return m_GameActionEventPlayer.get(); }
    void CreateGameData();
    // The seat's victory-point bank holds exactly this many points (custom set-ups).
    void SetVictoryPoints(int playerLocalId, int points);

    // IFlowGame.
    bool IsPaused() const override;
    bool IsReloadingGame() const override;
    SimpleStateMachine* GetRootStateMachine() override;
    IState* GetDeepestCurrentState() override;
    bool IsOnline() const override;
    const IQV_GameSettings* GetSettings() const override;
    std::vector<int> GetGenerationPlayerOrder() const override;
    std::vector<int> GetPlayersLocalIDs() const override;
    int GetCurrentPlayerLocalId() const override;
    int GetMyPlayerLocalId() const override;
    bool AmIAllowedToPlay() const override;
    int GetServerMyLocalId() const override;
    bool IsPlayerOpponent(int playerLocalId) const override;
    bool IsPlayerWaitingToReplay(int playerLocalId) const override;
    void SetNbActionsLeft(int playerLocalId, int value) override;
    EGameVariant GetVariantType() const override;
    bool IsExtensionUsed(EGameExtension extension) const override;
    bool UseOndrelPhase() const override;
    bool UseDrovia() const override;
    bool UseDroviaSolarPhase() const override;
    bool UseHestrels() const override;
    bool IsDraftUsed() const override;
    bool IsPassAndPlayGame() const override;
    const QV_CustomSetupData* GetCustomSetupData() const override;
    ::GameState* GetGameState() override;
    QV_GameData* GetGameData() override { return m_GameData.get(); }
    const QV_GameDataSet* GetGameDataSet() const override { return DataSet(); }
    IActionContext* GetActionContext() override { return &m_ActionContext; }
    IGameModelContext* GetModelContext() override { return &m_ModelContext; }
    GameActionEventPlayer* GetEventPlayer() override { return m_GameActionEventPlayer.get(); }
    bool ShouldSkipAnimation(bool forOpponent) const override;
    void InitializeActionBank(int playerLocalId) override;
    bool HasRederePublicEffect(int playerLocalId) const override;
    bool InitializationComplete() const override { return m_InitializationComplete; }
    std::map<EGameExtension, bool>& SolarPhasesComplete() override { return m_SolarPhasesComplete; }
    bool GiveRedereEffectPhaseHandledComplete() const override { return m_GiveRedereEffectPhaseHandledComplete; }
    IFlowPresenter* GetPresenter() override;
    IFlowStateContext* GetFlowStateContext() override { return &m_FlowContext; }

    // IServiceProvider's current game is the game itself.
    using Game::GetCurrentGame;

protected:
    bool IsRunningGame() const override { return true; }

private:
    friend class QV_GameActionContext;
    friend class QV_GameFlowContext;

    void InitializeGameStep1();
    void InitializeGameStep2();
    void OnInitializeGameFinished();
    void SetupProjectCards();
    void SetupCorporations();
    void SetupOndrel();
    void SetupHestrels();
    // One step of the quit task; true once it has ended.
    bool QuitStep();
    void FinishQuit();
    bool HasHandledActionToCommit() const;
    // Whether a plain quit waits: an online game with a move of this client not yet on the server.
    bool HasMovesToCommit() const;
    Fennick::SaveModule::LocalGameSettings SaveSettings() const;
    // Gives the game's views back to the presenter that fills them.
    void DetachViews();
    // The data becomes the live data (the first one) or the live data takes its state.
    void AdoptGameData(std::unique_ptr<QV_GameData> data);
    // The live data is this game's: its changes raise the game's events.
    void MakeLive(QV_GameData& data);

    std::unique_ptr<QV_GameData> m_GameData;
    std::unique_ptr<::GameFlow> m_GameFlow;
    std::unique_ptr<IGameLogger> m_PlayerLogger;
    std::unique_ptr<::ScoreManager> m_ScoreManager;
    GameViews m_Views;
    IQV_GamePresenter* m_ViewsPresenter = nullptr;
    QV_GameModelContext m_ModelContext{*this};
    QV_GameActionContext m_ActionContext{*this};
    QV_GameFlowContext m_FlowContext{*this};
    CorporationSetup m_CorporationSetup{m_ActionContext};
    bool m_InitializationComplete = false;
    bool m_GiveRedereEffectPhaseHandledComplete = false;
    std::shared_ptr<QV_Game*> m_Handle;
    std::shared_ptr<ModelEvents> m_ModelEvents = std::make_shared<ModelEvents>();
    std::map<EGameExtension, bool> m_SolarPhasesComplete;
    std::vector<const QV_HestrelsTileData*> m_AvailableHestrelsTiles;
    std::unique_ptr<GameActionEventPlayer> m_GameActionEventPlayer;
    std::unique_ptr<ITriggeredPassivesRecorder> m_PassivesRecorder;
    const QV_GameDataSet* m_DataSetOverride = nullptr;

    bool m_InitializationRunning = false;
    bool m_BoardReady = false;

    struct QuitTask {
        bool Forfeit = false;
        int Page = 0;
        std::function<void()> AfterQuit;
        float DelaySeconds = 0.0f;
        bool WaitingForCommit = false;
        int WaitedFrames = 0;
    };
    std::unique_ptr<QuitTask> m_QuitTask;
    // What the local save manager reads of this game while it runs (offline games).
    std::unique_ptr<Fennick::SaveModule::LocalGameSettings> m_SaveSettings;
    bool m_Quitting = false;
};

// The actions' context of a game; none without a game.
inline QV_GameActionContext* ActionContextOf(QV_Game* game) { return game ? &game->ActionContext() : nullptr; }
