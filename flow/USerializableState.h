// The named data objects of a state graph: states, conditions, transitions and machines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flow/StateMachineInterfaces.h"
#include "model/ContentObject.h"

// A content object that the log names: its "name" field, else its file name, else its class.
class UNamedFlowObject : public ContentObject {
public:
    std::string name;
    std::string GetName() const;
    // A graph's objects hold the run of the game that uses them: each game reads a copy of its own.
    bool KeepsSource() const override { return true; }
};

class USerializableState : public UNamedFlowObject, public IState, public IServiceUser {
    SOLWEND_CONTENT_CLASS(USerializableState)
public:
    void Begin(IServiceProvider* provider) override = 0;
    void Update() override = 0;
    void End() override = 0;
    IServiceUser* AsServiceUser() final { return this; }
};

class USerializableCondition : public UNamedFlowObject, public ICondition, public IServiceUser {
    SOLWEND_CONTENT_CLASS(USerializableCondition)
public:
    void Begin(IServiceProvider* provider) override = 0;
    void End() override = 0;
    bool IsSatisfied() override = 0;
};

class USerializableStateTransition : public UNamedFlowObject, public IStateTransition, public IServiceUser {
    SOLWEND_CONTENT_CLASS(USerializableStateTransition)
public:
    std::vector<std::shared_ptr<USerializableCondition>> Conditions;
    std::vector<std::shared_ptr<USerializableState>> AllowedPreviousStates;

    virtual USerializableState* GetNextState() const = 0;
    void Begin(IServiceProvider* provider) override = 0;
    void End() override = 0;
    bool CanTransitionToNextState(IState* currentState) override = 0;
    void TransitionToNextState(IStateMachine* machine) override = 0;

    // Whether the state is one of AllowedPreviousStates (identity).
    bool IsAllowedFrom(const IState* state) const;
};

class USerializableStateMachine : public USerializableState, public IStateMachine {
    SOLWEND_CONTENT_CLASS(USerializableStateMachine)
};

// The display name of a state for log texts; "null" for none.
std::string StateName(const IState* state);
