/*
 * Owns the states and transitions it hands out as raw pointers, which the owner uses to wire the
 * graph and to set CurrentState, since no method here picks a first state. Update then runs the
 * current state and tests the transitions in the order they were added, so the earliest one that
 * holds wins. Reset drops the graph but keeps the states that CurrentState and PreviousState point
 * at.
 */
#include "online/services/StateMachine.h"

#include "engine/core/Debug.h"

namespace CorvaneNet::Utils {

ActionState* StateMachine::AddActionState(const std::string& name, std::function<void()> enter,
                                          std::function<void()> update, std::function<void()> exit)
{
    _listState.push_back(std::make_unique<ActionState>(name, std::move(enter), std::move(update), std::move(exit)));
    // The pointer stays valid as the list grows, because the vector moves the unique_ptr and not
    // the state.
    return _listState.back().get();
}

Transition* StateMachine::AddTransition(ActionState* end, std::function<bool()> condition)
{
    return AddTransition(nullptr, end, std::move(condition));
}

Transition* StateMachine::AddTransition(ActionState* start, ActionState* end, std::function<bool()> condition)
{
    _listTransition.push_back(std::make_unique<Transition>(start, end, std::move(condition), TransitionType::Normal));
    return _listTransition.back().get();
}

Transition* StateMachine::AddTransition(ActionState* start, ActionState* end, float duration)
{
    _listTransition.push_back(std::make_unique<Transition>(start, end, duration, TransitionType::WithDuration));
    return _listTransition.back().get();
}

void StateMachine::Reset()
{
    // States stay alive while the machine may still point at them.
    std::vector<std::unique_ptr<ActionState>> keep;
    for (auto& s : _listState)
        if (s.get() == CurrentState || s.get() == PreviousState) keep.push_back(std::move(s));
    _listState.clear();
    _retired.insert(_retired.end(), std::make_move_iterator(keep.begin()), std::make_move_iterator(keep.end()));
    _listTransition.clear();
}

void StateMachine::Update()
{
    if (!Enabled || !CurrentState) return;
    if (CurrentState->ActionUpdate) CurrentState->ActionUpdate();
    // Cleared after ActionUpdate, so that callback still sees true on its first run after a
    // transition.
    FirstUpdate = false;
    for (const auto& transition : _listTransition) {
        // With no start, a transition to B fires from A but not while B is current; otherwise B
        // would be re-entered on each update while the condition holds.
        bool candidate = transition->ActionStateStart == CurrentState ||
                         (!transition->ActionStateStart && transition->ActionStateEnd != CurrentState);
        if (!candidate || !transition->Condition || !transition->ActionStateEnd) continue;
        if (!transition->Condition()) continue;
        if (IsDebug)
            engine::Debug::Log("FSM " + FSMName + " : " + CurrentState->Name + " -> " +
                               transition->ActionStateEnd->Name);
        if (CurrentState->ActionExit) CurrentState->ActionExit();
        PreviousState = transition->ActionStateStart;
        FirstUpdate = true;
        CurrentState = transition->ActionStateEnd;
        // CurrentState is already the new state here, but its ActionEnter has not run yet.
        if (OnStateChanged) OnStateChanged();
        if (CurrentState->ActionEnter) CurrentState->ActionEnter();
        break;
    }
}

}  // namespace CorvaneNet::Utils
