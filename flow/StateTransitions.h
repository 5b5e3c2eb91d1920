// The transitions of a state graph: to one state, to one of two by conditions, or by whether the game is online.
#pragma once

#include "flow/USerializableState.h"

class SimpleStateTransition : public USerializableStateTransition {
    SOLWEND_CONTENT_CLASS(SimpleStateTransition)
public:
    std::shared_ptr<USerializableState> m_NextState;

    USerializableState* GetNextState() const override { return m_NextState.get(); }
    void Begin(IServiceProvider* provider) override;
    void End() override;
    // Every condition is evaluated, also after a false one.
    bool CanTransitionToNextState(IState* currentState) override;
    void TransitionToNextState(IStateMachine* machine) override;
};

// Repeats the machine's allowed-states test, so other code may ask it directly.
class FromSpecificStateTransition : public SimpleStateTransition {
    SOLWEND_CONTENT_CLASS(FromSpecificStateTransition)
public:
    bool CanTransitionToNextState(IState* currentState) override;
};

class IfElseTransition : public USerializableStateTransition {
    SOLWEND_CONTENT_CLASS(IfElseTransition)
public:
    std::shared_ptr<USerializableState> IfState;
    std::shared_ptr<USerializableState> ElseState;

    USerializableState* GetNextState() const override { return m_NextState; }
    void Begin(IServiceProvider* provider) override;
    void End() override;
    // Always true; picks the branch, stopping at the first false condition.
    bool CanTransitionToNextState(IState* currentState) override;
    void TransitionToNextState(IStateMachine* machine) override;

private:
    USerializableState* m_NextState = nullptr;
};

class QV_GameInfo;

class OnlineDependantTransition : public USerializableStateTransition {
    SOLWEND_CONTENT_CLASS(OnlineDependantTransition)
public:
    std::shared_ptr<USerializableState> IsOnlineState;
    std::shared_ptr<USerializableState> IsOfflineState;
    std::vector<std::shared_ptr<USerializableCondition>> OnlineConditions;

    USerializableState* GetNextState() const override { return m_NextState; }
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool CanTransitionToNextState(IState* currentState) override;
    void TransitionToNextState(IStateMachine* machine) override;

private:
    bool IsOnlineGame() const;
    // The settings of the game the transition was begun in; kept after End.
    const class IFlowGame* m_GameInfo = nullptr;
    USerializableState* m_NextState = nullptr;
};
