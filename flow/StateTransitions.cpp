/*
 * Decides when a state graph leaves its state and which one it enters. Begin starts the conditions
 * with the game's services, CanTransitionToNextState asks them, TransitionToNextState hands the
 * target to the machine, and End ends the conditions. The transitions keep shared ownership of
 * their targets; the machine gets a raw pointer.
 */
#include "flow/StateTransitions.h"

#include "flow/IFlowGame.h"
#include "foundation/Log.h"
#include "model/IServiceProvider.h"

void SimpleStateTransition::Begin(IServiceProvider* provider)
{
    // A missing condition is logged and skipped, so the others still begin; in
    // CanTransitionToNextState it does not block.
    for (const auto& condition : Conditions) {
        if (!condition) {
            Orvo::Log::Error("Condition is null in " + GetName());
            continue;
        }
        condition->Begin(provider);
    }
}

void SimpleStateTransition::End()
{
    for (const auto& condition : Conditions) {
        if (!condition) {
            Orvo::Log::Error("Condition is null in " + GetName());
            continue;
        }
        condition->End();
    }
}

bool SimpleStateTransition::CanTransitionToNextState(IState*)
{
    // Stays true with no conditions. The loop has no early exit, so a condition that does work
    // inside IsSatisfied gets its call on every check.
    bool all = true;
    for (const auto& condition : Conditions)
        if (condition && !condition->IsSatisfied()) all = false;
    return all;
}

void SimpleStateTransition::TransitionToNextState(IStateMachine* machine)
{
    if (machine) machine->SetCurrentState(m_NextState.get());
}

bool FromSpecificStateTransition::CanTransitionToNextState(IState* currentState)
{
    // Tested first, so from a state that is not allowed the conditions are not asked at all.
    if (!IsAllowedFrom(currentState)) return false;
    return SimpleStateTransition::CanTransitionToNextState(currentState);
}

void IfElseTransition::Begin(IServiceProvider* provider)
{
    for (const auto& condition : Conditions)
        if (condition) condition->Begin(provider);
}

void IfElseTransition::End()
{
    for (const auto& condition : Conditions)
        if (condition) condition->End();
    m_NextState = nullptr;
}

// Must run before TransitionToNextState, which uses the branch chosen here. With conditions true,
// false, true, the third is not asked and ElseState is taken.
bool IfElseTransition::CanTransitionToNextState(IState*)
{
    bool all = true;
    for (const auto& condition : Conditions) {
        if (condition && !condition->IsSatisfied()) {
            all = false;
            break;
        }
    }
    m_NextState = all ? IfState.get() : ElseState.get();
    return true;
}

void IfElseTransition::TransitionToNextState(IStateMachine* machine)
{
    if (machine) machine->SetCurrentState(m_NextState);
}

bool OnlineDependantTransition::IsOnlineGame() const { return m_GameInfo && m_GameInfo->IsOnline(); }

void OnlineDependantTransition::Begin(IServiceProvider* provider)
{
    m_GameInfo = FlowGameOf(provider);
    if (IsOnlineGame()) {
        for (const auto& condition : OnlineConditions)
            if (condition) condition->Begin(provider);
        // The target is fixed at Begin, unlike in IfElseTransition, which picks it at each check.
        m_NextState = IsOnlineState.get();
    } else {
        for (const auto& condition : Conditions)
            if (condition) condition->Begin(provider);
        m_NextState = IsOfflineState.get();
    }
}

void OnlineDependantTransition::End()
{
    if (!m_GameInfo) return;
    for (const auto& condition : IsOnlineGame() ? OnlineConditions : Conditions)
        if (condition) condition->End();
    // The game does not outlive its machine's end; keeping it would leave the next End a stale game.
    m_GameInfo = nullptr;
}

bool OnlineDependantTransition::CanTransitionToNextState(IState*)
{
    bool online = IsOnlineGame();
    // Without a target for this kind of game the transition cannot fire, whatever its conditions
    // say.
    if (!(online ? IsOnlineState : IsOfflineState)) return false;
    for (const auto& condition : online ? OnlineConditions : Conditions)
        if (condition && !condition->IsSatisfied()) return false;
    return true;
}

void OnlineDependantTransition::TransitionToNextState(IStateMachine* machine)
{
    if (machine && m_NextState) machine->SetCurrentState(m_NextState);
}
