// The data-driven hierarchical state machine: states, transitions tried in list order, at most one per step.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "flow/FlowGameLookup.h"
#include "flow/USerializableState.h"

// Where the first state of each type asked for lies in a graph: the indices into the States lists from the root
// machine down. The copies of one authored graph have the same states in the same places, so the games run on it
// share one table, and each game's searches follow a path instead of walking the whole graph.
class StatePathTable {
public:
    // True when the type was asked for before; then its path, and whether the graph has such a state at all.
    bool Find(const std::type_info& type, std::vector<std::size_t>& path, bool& exists) const;
    void Add(const std::type_info& type, std::vector<std::size_t> path, bool exists);

private:
    struct Entry {
        const std::type_info* Type = nullptr;
        std::vector<std::size_t> Path;
        bool Exists = false;
    };
    mutable std::mutex m_Guard;
    std::vector<Entry> m_Entries;
};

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

    // The table of state places this machine, a root copied from an authored graph, shares with the other copies.
    void ShareStatePaths(std::shared_ptr<StatePathTable> paths) { m_SharedStatePaths = std::move(paths); }

protected:
    USerializableState* FindState(const std::function<bool(USerializableState*)>& accept) override;
    USerializableCondition* FindCondition(const std::function<bool(USerializableCondition*)>& accept) override;
    USerializableState* FindFirstStateOfType(const std::type_info& type,
                                             const std::function<bool(USerializableState*)>& accept) override;
    // The search of FindState; with indices, the place of the state found is added to them.
    USerializableState* FindStateOnPath(const std::function<bool(USerializableState*)>& accept,
                                        std::vector<const SimpleStateMachine*>& path,
                                        std::vector<std::size_t>* indices = nullptr);
    // The state at the place (this machine for none); none when the graph has no state there.
    USerializableState* StateAtPath(const std::vector<std::size_t>& indices);

    IState* m_CurrentState = nullptr;
    bool m_IsStarted = false;

private:
    FlowGameLookup m_FlowGame;  // the game told of each change of state
    // The transitions allowed from each state the machine has been in, in list order with the empty entries
    // (reported at each try): found once per state and run while the list stays the same, not at every step.
    std::vector<std::pair<const IState*, std::vector<USerializableStateTransition*>>> m_TransitionsByState;
    const void* m_TransitionsListed = nullptr;
    std::size_t m_TransitionsCount = 0;
    std::shared_ptr<StatePathTable> m_SharedStatePaths;
};

// A waiting node: all its behaviour lies in the transitions leaving it.
class SimpleState : public USerializableState {
    SOLWEND_CONTENT_CLASS(SimpleState)
public:
    void Begin(IServiceProvider*) override {}
    void Update() override {}
    void End() override {}
};
