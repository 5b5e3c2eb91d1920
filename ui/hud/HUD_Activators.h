// Components put on objects of the HUD so that an object shows, hides or reacts by itself: when the device is
// passed to the next player, on a replay of the event log, after the stashed game data was applied, on a game
// phase (through the text pop-up agent on the same object), when a state machine reaches a state, from a
// generation on, or only in chosen phases. Each subscribes when its object is first active and unsubscribes
// when it is destroyed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "flow/EPhase.h"

class GameFlow;
class HasEnoughCardsToResearch;
class IStateMachine;
class QV_Phase;
class USerializableState;
struct GameReplayStatusChangedArgs;

namespace UI {

// Base of the activators that deactivate their object at creation and later only activate it.
class HUD_Activator : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override;
    // Subscribes to the activator's event; the returned call unsubscribes.
    virtual std::function<void()> Subscribe() = 0;
    void Activate();

private:
    std::function<void()> m_Unsubscribe;
};

// Shows its object when a player change is handled, except while the players' order is set.
class ActivateOnDevicePassed : public HUD_Activator {
protected:
    std::function<void()> Subscribe() override;
};

// Shows its object when the replay starts (or ends, with m_DoActivateOnReplayStart false) in an allowed phase,
// unless the game is reloading.
class ActivateOnReplay : public HUD_Activator {
public:
    std::vector<EPhase> m_AllowedPhases;
    bool m_DoActivateOnReplayStart = true;

protected:
    std::function<void()> Subscribe() override;
    virtual void OnReplayStatusChanged(GameFlow* sender, const GameReplayStatusChangedArgs& args);
    bool BaseTestPasses(const GameReplayStatusChangedArgs& args) const;
};

// As the replay activator, and only when the next event to replay is not this user's own.
class ActivateOnOnlineReplay : public ActivateOnReplay {
protected:
    void OnReplayStatusChanged(GameFlow* sender, const GameReplayStatusChangedArgs& args) override;
};

// Shows its object once the stashed game data was applied (after an undo).
class ActivateOnStashedGameDataApplied : public HUD_Activator {
protected:
    std::function<void()> Subscribe() override;
};

// Drives the text pop-up agent on its object: the agent is activated while the phase is m_PhaseID and
// deactivated in any other, evaluated on each phase start (or end, with m_ActivateOnPhaseStart false).
class OnPhasePopupAgentEvaluator : public engine::MonoBehaviour {
public:
    EPhase m_PhaseID = EPhase::None;
    bool m_ActivateOnPhaseStart = true;

    void UpdatePopupAgentActiveState(EPhase phase);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Extra condition of derived evaluators; the agent is left alone when it fails.
    virtual bool ConditionHolds() const { return true; }
    virtual void OnSetUp() {}

private:
    // Stops listening to the shown game's phase starts or ends.
    std::function<void()> m_StopPhase;
};

// A phase evaluator that also requires the research condition of the game's root state machine to answer
// m_IsSatisfied; without that condition in the machine it never updates its agent.
class ActivateOnPhaseWithCanResearch : public OnPhasePopupAgentEvaluator {
public:
    bool m_IsSatisfied = true;
    HasEnoughCardsToResearch* Condition() const { return m_Condition; }

protected:
    void OnSetUp() override;
    bool ConditionHolds() const override;

private:
    HasEnoughCardsToResearch* m_Condition = nullptr;
};

// Runs its action when the state machine it is given is in the expected state.
class InvokeActionForExpectedState : public engine::MonoBehaviour {
public:
    IStateMachine* m_StateMachine = nullptr;
    const USerializableState* m_ExpectedState = nullptr;
    std::function<void(IStateMachine*)> m_Action;

    // Invokes the action with the sender when the sender's current state is the expected state.
    void TryInvokeAction(IStateMachine* sender);

protected:
    void OnEnable() override;
};

// Destroys its object once the generation reaches m_GenerationLevelToDestroy; listens only while enabled.
class DestroyOnGeneration : public engine::MonoBehaviour {
public:
    int m_GenerationLevelToDestroy = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Test(int generation);
    // Stops listening to the shown game's generations.
    std::function<void()> m_StopGeneration;
};

// At creation, removes only itself when the current phase is allowed, else destroys its whole object.
class KeepAliveOnFlow : public engine::MonoBehaviour {
public:
    std::vector<EPhase> m_AllowedFlows;

protected:
    void Awake() override;
};

}  // namespace UI
