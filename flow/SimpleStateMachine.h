// The data-driven hierarchical state machine: states, transitions tried in list order, at most one per step.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "flow/FlowGameLookup.h"
#include "flow/USerializableState.h"

class SimpleStateMachine : public USerializableStateMachine {
    SOLWEND_CONTENT_CLASS(SimpleStateMachine)
public:
    // Configuration: the first state is the start state.
    std::vector<std::shared_ptr<USerializableState>> States;
    // Configuration: tried in list order, the order is the priority.
    std::vector<std::shared_ptr<USerializableStateTransition>> Transitions;
    // Configuration: begun and ended with the machine, never evaluated by it.
    std::vector<std::shared_ptr<USerializableCondition>> AdditionalConditions;

    // Listeners called with the machine after each change of its current state; the game's flow events tell
    // StateChanged as well.
    engine::Event<SimpleStateMachine*> m_CurrentStateChangedEvent;

    IServiceProvider* ServiceProvider = nullptr;

    USerializableState* StartState() const;

    void Begin(IServiceProvider* provider) override;
    void Update() override;
    void End() override;

    IState* GetCurrentState() const override { return m_CurrentState; }
    void SetCurrentState(IState* state) override;
    bool IsStarted() const override { return m_IsStarted; }

    virtual bool TryToTransition();
    virtual void InitializeData(IServiceProvider* provider);
    virtual void CleanData();
    virtual void BeginState(IServiceProvider* provider);
    virtual void EndState();
    virtual void BeginSubComponents();
    virtual void EndSubComponents();

protected:
    USerializableState* FindState(const std::function<bool(USerializableState*)>& accept) override;
    USerializableCondition* FindCondition(const std::function<bool(USerializableCondition*)>& accept) override;
    USerializableState* FindStateOnPath(const std::function<bool(USerializableState*)>& accept,
                                        std::vector<const SimpleStateMachine*>& path);

    IState* m_CurrentState = nullptr;
    bool m_IsStarted = false;

private:
    FlowGameLookup m_FlowGame;  // the game told of each change of state
    // The transitions allowed from each state the machine has been in, in list order with the empty entries
    // (reported at each try): found once per state and run while the list stays the same, not at every step.
    std::vector<std::pair<const IState*, std::vector<USerializableStateTransition*>>> m_TransitionsByState;
    const void* m_TransitionsListed = nullptr;
    std::size_t m_TransitionsCount = 0;
};

// A waiting node: all its behaviour lies in the transitions leaving it.
class SimpleState : public USerializableState {
    SOLWEND_CONTENT_CLASS(SimpleState)
public:
    void Begin(IServiceProvider*) override {}
    void Update() override {}
    void End() override {}
};
