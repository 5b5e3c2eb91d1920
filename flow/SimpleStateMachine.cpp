/*
 * Runs a machine built from listed states and transitions, and searches its nested graph for
 * states and conditions. Begin stores the provider, begins the transitions and conditions, then
 * enters the first state. Update tries the transitions and then updates whichever state is
 * current, and End takes everything down in reverse. State changes made here pass through
 * SetCurrentState, which ends the old state, begins the new one and tells the listeners. Searches
 * by type can share a StatePathTable between machines, so a place found by one is reused by the
 * others.
 */
#include "flow/SimpleStateMachine.h"

#include <algorithm>

#include "flow/IFlowGame.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

std::string UNamedFlowObject::GetName() const
{
    // The explicit name wins, then the file stem of ContentPath, then the class name:
    // "flow/Draft.json" gives "Draft". A file called just ".json" keeps its name, since the size
    // test leaves no empty stem.
    if (!name.empty()) return name;
    if (!ContentPath.empty()) {
        std::string stem = ContentPath;
        std::size_t slash = stem.find_last_of('/');
        if (slash != std::string::npos) stem = stem.substr(slash + 1);
        if (stem.size() > 5 && stem.ends_with(".json")) stem.resize(stem.size() - 5);
        return stem;
    }
    return ClassName();
}

bool USerializableStateTransition::IsAllowedFrom(const IState* state) const
{
    if (!state) return false;
    for (const auto& allowed : AllowedPreviousStates)
        if (allowed && static_cast<const IState*>(allowed.get()) == state) return true;
    return false;
}

std::string StateName(const IState* state)
{
    if (const auto* named = dynamic_cast<const UNamedFlowObject*>(state)) return named->GetName();
    return "null";
}

USerializableState* SimpleStateMachine::StartState() const { return States.empty() ? nullptr : States.front().get(); }

void SimpleStateMachine::Begin(IServiceProvider* provider)
{
    if (m_IsStarted) return;
    m_TransitionsByState.clear();
    InitializeData(provider);
    BeginState(ServiceProvider);
    BeginSubComponents();
    // Transitions and conditions are begun before the start state is entered. m_IsStarted follows
    // last, which makes an Update called during this entry do nothing.
    SetCurrentState(StartState());
    m_IsStarted = true;
}

void SimpleStateMachine::Update()
{
    if (!m_IsStarted) return;
    TryToTransition();
    if (m_CurrentState) m_CurrentState->Update();
}

void SimpleStateMachine::End()
{
    if (!m_IsStarted) return;
    // Cleared first, so an End called again from a state's End or from a listener returns at once.
    // The current state ends while ServiceProvider is still set; CleanData drops it last.
    m_IsStarted = false;
    SetCurrentState(nullptr);
    EndSubComponents();
    EndState();
    CleanData();
}

void SimpleStateMachine::SetCurrentState(IState* state)
{
    if (state == m_CurrentState) return;
    if (IServiceUser* current = m_CurrentState ? m_CurrentState->AsServiceUser() : nullptr) current->End();
    // Switched between the old state's End and the new one's Begin: during End, GetCurrentState
    // still gives the old state, during Begin already the new one. Listeners hear of the change
    // after both.
    m_CurrentState = state;
    if (state) {
        Orvo::Log::InfoLazy([&] { return Orvo::Format("{0} enters {1} state.", GetName(), StateName(state)); },
                            Orvo::GameLogTags::StateMachine);
        if (IServiceUser* user = state->AsServiceUser()) user->Begin(ServiceProvider);
    }
    m_CurrentStateChangedEvent.Raise(this);
    if (IFlowGame* game = m_FlowGame.Of(ServiceProvider)) game->GameFlowEvents().StateChanged.Raise();
}

bool SimpleStateMachine::TryToTransition()
{
    // The cached lists hold raw pointers taken from Transitions, so a change of its storage or
    // length throws them away.
    if (m_TransitionsListed != Transitions.data() || m_TransitionsCount != Transitions.size()) {
        m_TransitionsByState.clear();
        m_TransitionsListed = Transitions.data();
        m_TransitionsCount = Transitions.size();
    }
    auto known = std::find_if(m_TransitionsByState.begin(), m_TransitionsByState.end(),
                              [this](const auto& entry) { return entry.first == m_CurrentState; });
    if (known == m_TransitionsByState.end()) {
        std::vector<USerializableStateTransition*> allowed;
        // With Transitions [A from S, null, B from T, C from S], the list for S is [A, null, C]:
        // if A refuses, the null is logged as an error and C is tried next.
        for (const auto& transition : Transitions)
            if (!transition || transition->IsAllowedFrom(m_CurrentState)) allowed.push_back(transition.get());
        known = m_TransitionsByState.emplace(m_TransitionsByState.end(), m_CurrentState, std::move(allowed));
    }
    const std::vector<USerializableStateTransition*>& fromCurrent = known->second;
    for (std::size_t index = 0; index < fromCurrent.size(); ++index) {
        USerializableStateTransition* transition = fromCurrent[index];
        if (!transition) {
            Orvo::Log::Error("Transi is null in " + GetName());
            continue;
        }
        if (transition->CanTransitionToNextState(m_CurrentState)) {
            Orvo::Log::InfoLazy(
                [&] {
                    return Orvo::Format("Transition {0} used from {1} to {2}", transition->GetName(),
                                        StateName(m_CurrentState), StateName(transition->GetNextState()));
                },
                Orvo::GameLogTags::StateMachine);
            // The message is logged first, as this call may change m_CurrentState. Nothing cached
            // is read afterwards, so the call may also restart this machine, which clears
            // m_TransitionsByState.
            transition->TransitionToNextState(this);
            return true;
        }
    }
    return false;
}

void SimpleStateMachine::InitializeData(IServiceProvider* provider) { ServiceProvider = provider; }

void SimpleStateMachine::CleanData()
{
    EndSubComponents();
    ServiceProvider = nullptr;
}

void SimpleStateMachine::BeginState(IServiceProvider*) {}
void SimpleStateMachine::EndState() {}

void SimpleStateMachine::BeginSubComponents()
{
    for (const auto& transition : Transitions) {
        if (!transition) {
            Orvo::Log::Error("Transition is null in " + GetName());
            continue;
        }
        transition->Begin(ServiceProvider);
    }
    for (const auto& condition : AdditionalConditions) {
        if (!condition) {
            Orvo::Log::Error("Additional condition is null in " + GetName());
            continue;
        }
        condition->Begin(ServiceProvider);
    }
}

void SimpleStateMachine::EndSubComponents()
{
    for (const auto& condition : AdditionalConditions) {
        if (!condition) {
            Orvo::Log::Error("Additional condition is null in " + GetName());
            continue;
        }
        condition->End();
    }
    for (const auto& transition : Transitions) {
        if (!transition) {
            Orvo::Log::Error("Transition is null in " + GetName());
            continue;
        }
        transition->End();
    }
}

USerializableState* SimpleStateMachine::FindState(const std::function<bool(USerializableState*)>& accept)
{
    std::vector<const SimpleStateMachine*> path;
    return FindStateOnPath(accept, path);
}

USerializableState* SimpleStateMachine::FindStateOnPath(const std::function<bool(USerializableState*)>& accept,
                                                        std::vector<const SimpleStateMachine*>& path,
                                                        std::vector<std::size_t>* indices)
{
    // A match on the root leaves indices empty, and StateAtPath turns an empty path back into the
    // root.
    if (accept(this)) return this;
    path.push_back(this);
    USerializableState* result = nullptr;
    for (std::size_t index = 0; index < States.size(); ++index) {
        const auto& state = States[index];
        if (!state) continue;
        if (accept(state.get())) {
            if (indices) indices->push_back(index);
            result = state.get();
            break;
        }
        if (auto* machine = dynamic_cast<SimpleStateMachine*>(state.get())) {
            // A machine listed inside itself (or inside one of its own sub-machines) would never end the search.
            if (std::find(path.begin(), path.end(), machine) != path.end()) {
                Orvo::Log::Warning("There should not be a reference to the state machine in sub state machines.");
                break;
            }
            // The index is added before going down and removed if nothing was found there. For
            // root States [A, M] and M States [B, C], a search for C adds 1 for M, passes B, adds
            // 1 for C and leaves {1, 1}.
            if (indices) indices->push_back(index);
            if ((result = machine->FindStateOnPath(accept, path, indices))) break;
            if (indices) indices->pop_back();
        }
    }
    // path holds just the machines above the one being searched, so a machine reached through two
    // separate branches is searched in both.
    path.pop_back();
    return result;
}

USerializableState* SimpleStateMachine::StateAtPath(const std::vector<std::size_t>& indices)
{
    USerializableState* state = this;
    for (std::size_t index : indices) {
        auto* machine = dynamic_cast<SimpleStateMachine*>(state);
        if (!machine || index >= machine->States.size()) return nullptr;
        state = machine->States[index].get();
    }
    return state;
}

// accept has to test for the given type, since the answer is stored under type alone. A type
// without a state is stored too, which spares later callers the full search; exists tells that
// case from the empty path of a root match.
USerializableState* SimpleStateMachine::FindFirstStateOfType(const std::type_info& type,
                                                             const std::function<bool(USerializableState*)>& accept)
{
    if (!m_SharedStatePaths) return FindState(accept);
    std::vector<std::size_t> indices;
    bool exists = false;
    if (m_SharedStatePaths->Find(type, indices, exists)) {
        if (!exists) return nullptr;
        USerializableState* state = StateAtPath(indices);
        if (state && accept(state)) return state;
        // Not a copy of the graph the table was made on: search this one.
        return FindState(accept);
    }
    std::vector<const SimpleStateMachine*> path;
    USerializableState* found = FindStateOnPath(accept, path, &indices);
    m_SharedStatePaths->Add(type, found ? std::move(indices) : std::vector<std::size_t>{}, found != nullptr);
    return found;
}

bool StatePathTable::Find(const std::type_info& type, std::vector<std::size_t>& path, bool& exists) const
{
    const std::lock_guard<std::mutex> lock(m_Guard);
    for (const Entry& entry : m_Entries) {
        // Compared by value, as one type may have several type_info objects.
        if (*entry.Type != type) continue;
        path = entry.Path;
        exists = entry.Exists;
        return true;
    }
    return false;
}

void StatePathTable::Add(const std::type_info& type, std::vector<std::size_t> path, bool exists)
{
    const std::lock_guard<std::mutex> lock(m_Guard);
    // FindFirstStateOfType searches without holding the lock, so two games may bring the same
    // type; the first entry stays.
    for (const Entry& entry : m_Entries)
        if (*entry.Type == type) return;
    m_Entries.push_back({&type, std::move(path), exists});
}

USerializableCondition* SimpleStateMachine::FindCondition(const std::function<bool(USerializableCondition*)>& accept)
{
    // Conditions on transitions are offered before the additional ones, each in list order;
    // sub-machines are not searched.
    for (const auto& transition : Transitions) {
        if (!transition) continue;
        for (const auto& condition : transition->Conditions)
            if (condition && accept(condition.get())) return condition.get();
    }
    for (const auto& condition : AdditionalConditions)
        if (condition && accept(condition.get())) return condition.get();
    return nullptr;
}
