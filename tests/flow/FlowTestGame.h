// A running game for the flow's tests: the services, the settings and the flags the machines read, all plain
// fields; no view, so every presentation step completes at once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "flow/IFlowGame.h"
#include "model/Game.h"
#include "model/GameState.h"

// Answers the flow's questions about a game from public fields that a test sets beforehand, so a
// state or condition can be put in front of a chosen situation without building a real game. The
// constructor creates only the services held by the Game base; the pointers to data, contexts,
// root machine and presenter start null and are borrowed, so whoever fills them keeps the targets
// alive. Calls that change the game, such as setting the actions left, starting an action bank or
// completing a solar step, only write to containers here, and the test reads those afterwards.
class FlowTestGame : public Game, public IFlowGame {
public:
    FlowTestGame()
    {
        // The fixed seed makes the random draws repeat from run to run. FlowLiveGame replaces this
        // service with one built from its own seed.
        m_RandomService = std::make_unique<RandomGeneratorService>(7);
        m_EventHistory = std::make_unique<EventHistory>();
        m_EventProvider = std::make_unique<EventProvider>();
        m_SimultaneousTurnBuffer = std::make_unique<SimultaneousTurnBuffer>();
        m_StashGameDataService = std::make_unique<StashGameDataService>();
        m_RequestedPlayerToPlay = std::make_unique<RequestedPlayerService>();
        m_OnlineSynchronizationService = std::make_unique<OnlineSynchronizationService>();
    }

    bool Paused = false;
    bool Reloading = false;
    bool Online = false;
    SimpleStateMachine* Root = nullptr;
    IState* Deepest = nullptr;
    // Order and Players are independent lists, so a test that changes the seats has to set both.
    // FlowLiveGame gives them the same list.
    std::vector<int> Order{1, 2};
    std::vector<int> Players{1, 2};
    int CurrentPlayer = 1;
    int MyPlayer = 1;
    bool AllowedToPlay = true;
    // Held apart from MyPlayer, so the server's answer and the local one can differ in a test. The
    // default -1 matches neither of the default seats 1 and 2.
    int ServerMyLocalId = -1;
    std::vector<int> Opponents;
    std::vector<int> WaitingToReplay;
    EGameVariant Variant = EGameVariant::BaseGame;
    std::vector<EGameExtension> Extensions;
    bool OndrelPhase = false, Drovia = false, DroviaSolar = false, Hestrels = false, Draft = false, PassAndPlay = false;
    const QV_CustomSetupData* CustomSetup = nullptr;
    // Held by value, so GetGameState never returns null, unlike Data and DataSet, which stay null
    // until a test sets them.
    GameState State;
    QV_GameData* Data = nullptr;
    const QV_GameDataSet* DataSet = nullptr;
    IActionContext* ActionContext = nullptr;
    IGameModelContext* ModelContext = nullptr;
    GameActionEventPlayer* EventPlayer = nullptr;
    bool SkipAnimation = true;
    bool AutoSwitch = false;
    bool InitComplete = false;
    std::map<EGameExtension, bool> SolarSteps;
    bool RedereComplete = false;
    IFlowPresenter* Presenter = nullptr;

    bool IsPaused() const override { return Paused; }
    bool IsReloadingGame() const override { return Reloading; }
    SimpleStateMachine* GetRootStateMachine() override { return Root; }
    IState* GetDeepestCurrentState() override { return Deepest; }
    bool IsOnline() const override { return Online; }
    // Null whatever the test sets. FlowLiveGame passes its settings through the model context
    // instead.
    const IQV_GameSettings* GetSettings() const override { return nullptr; }
    std::vector<int> GetGenerationPlayerOrder() const override { return Order; }
    std::vector<int> GetPlayersLocalIDs() const override { return Players; }
    int GetCurrentPlayerLocalId() const override { return CurrentPlayer; }
    int GetMyPlayerLocalId() const override { return MyPlayer; }
    bool AmIAllowedToPlay() const override { return AllowedToPlay; }
    int GetServerMyLocalId() const override { return ServerMyLocalId; }
    bool IsPlayerOpponent(int id) const override
    {
        for (int o : Opponents)
            if (o == id) return true;
        return false;
    }
    bool IsPlayerWaitingToReplay(int id) const override
    {
        for (int o : WaitingToReplay)
            if (o == id) return true;
        return false;
    }
    EGameVariant GetVariantType() const override { return Variant; }
    bool IsExtensionUsed(EGameExtension e) const override
    {
        // None is refused even when a test puts it in Extensions, so asking for no extension is
        // never answered with yes.
        for (auto x : Extensions)
            if (x == e && e != EGameExtension::None) return true;
        return false;
    }
    bool UseOndrelPhase() const override { return OndrelPhase; }
    bool UseDrovia() const override { return Drovia; }
    bool UseDroviaSolarPhase() const override { return DroviaSolar; }
    bool UseHestrels() const override { return Hestrels; }
    bool IsDraftUsed() const override { return Draft; }
    bool IsPassAndPlayGame() const override { return PassAndPlay; }
    const QV_CustomSetupData* GetCustomSetupData() const override { return CustomSetup; }
    GameState* GetGameState() override { return &State; }
    QV_GameData* GetGameData() override { return Data; }
    const QV_GameDataSet* GetGameDataSet() const override { return DataSet; }
    IActionContext* GetActionContext() override { return ActionContext; }
    IGameModelContext* GetModelContext() override { return ModelContext; }
    GameActionEventPlayer* GetEventPlayer() override { return EventPlayer; }
    // The argument is ignored; the SkipAnimation field alone decides.
    bool ShouldSkipAnimation(bool) const override { return SkipAnimation; }
    bool DoAutomaticallySwitchToCurrentPlayer() const override { return AutoSwitch; }
    bool InitializationComplete() const override { return InitComplete; }
    // Hands out the map itself, so a caller can change it directly, and such a change shows up
    // beside those made through CompleteSolarPhaseStep.
    std::map<EGameExtension, bool>& SolarPhasesComplete() override { return SolarSteps; }
    bool GiveRedereEffectPhaseHandledComplete() const override { return RedereComplete; }
    IFlowPresenter* GetPresenter() override { return Presenter; }
    // Keeps the last value set per player. A missing key means that SetNbActionsLeft was not
    // called for that player, which differs from a stored 0.
    std::map<int, int> ActionsLeft;
    // Grows by one entry per call, so a test can see both the order of the calls and a bank
    // initialized twice.
    std::vector<int> InitializedBanks;
    std::vector<int> RederePlayers;
    void SetNbActionsLeft(int id, int value) override { ActionsLeft[id] = value; }
    void InitializeActionBank(int id) override { InitializedBanks.push_back(id); }
    bool HasRederePublicEffect(int id) const override
    {
        for (int o : RederePlayers)
            if (o == id) return true;
        return false;
    }
    // A step that is not done is stored as false rather than erased, so finding the key does not
    // mean that the step is complete.
    void CompleteSolarPhaseStep(EGameExtension extension, bool done) override { SolarSteps[extension] = done; }

protected:
    bool IsRunningGame() const override { return true; }
};
