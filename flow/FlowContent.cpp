#include "flow/FlowContent.h"

#include "flow/FlowStatesContent.h"
#include "flow/LogicalConditions.h"
#include "flow/QV_StateMachine.h"
#include "flow/StateTransitions.h"
#include "model/QV_GameDataSet.h"

namespace {

void RegisterEngineClasses(ContentRegistry& r) {
    r.Class<USerializableState>(true)
        .Describe("A state of the game-flow graph; a file of its own, named by its file unless `name` is given.")
        .Field("name", &USerializableState::name);
    r.Class<USerializableCondition>(false)
        .Describe("A condition tested by a transition; nested in the transition or machine that owns it.")
        .Field("name", &USerializableCondition::name);
    r.Class<USerializableStateTransition>(false)
        .Describe("A transition of a machine: fires from one of `AllowedPreviousStates` when its `Conditions` hold.")
        .Field("name", &USerializableStateTransition::name)
        .Field("Conditions", &USerializableStateTransition::Conditions)
        .Field("AllowedPreviousStates", &USerializableStateTransition::AllowedPreviousStates);
    r.Class<USerializableStateMachine>(true, "USerializableState");
    r.Class<SimpleStateMachine>(true, "USerializableStateMachine")
        .Describe("A machine of states: the first of `States` is the start state; `Transitions` are tried in list "
                  "order, one per step; `AdditionalConditions` live as long as the machine.")
        .Field("States", &SimpleStateMachine::States)
        .Field("Transitions", &SimpleStateMachine::Transitions)
        .Field("AdditionalConditions", &SimpleStateMachine::AdditionalConditions);
    r.Class<SimpleState>(true, "USerializableState").Describe("A waiting state with no behaviour of its own.");

    r.Class<SimpleStateTransition>(false, "USerializableStateTransition")
        .Describe("Goes to `m_NextState` when every condition holds.")
        .Field("m_NextState", &SimpleStateTransition::m_NextState);
    r.Class<FromSpecificStateTransition>(false, "SimpleStateTransition")
        .Describe("A simple transition that also checks its allowed previous states when asked directly.");
    r.Class<IfElseTransition>(false, "USerializableStateTransition")
        .Describe("Always fires: to `IfState` when every condition holds, else to `ElseState`.")
        .Field("IfState", &IfElseTransition::IfState)
        .Field("ElseState", &IfElseTransition::ElseState);
    r.Class<OnlineDependantTransition>(false, "USerializableStateTransition")
        .Describe("Online games go to `IsOnlineState` when `OnlineConditions` hold; offline games to "
                  "`IsOfflineState` when `Conditions` hold.")
        .Field("IsOnlineState", &OnlineDependantTransition::IsOnlineState)
        .Field("IsOfflineState", &OnlineDependantTransition::IsOfflineState)
        .Field("OnlineConditions", &OnlineDependantTransition::OnlineConditions);

    r.Class<AndCondition>(false, "USerializableCondition")
        .Describe("Holds when every one of `Conditions` holds (an empty list holds).")
        .Field("Conditions", &AndCondition::Conditions);
    r.Class<OrCondition>(false, "USerializableCondition")
        .Describe("Holds when any of `Conditions` holds (an empty list does not).")
        .Field("Conditions", &OrCondition::Conditions);
    r.Class<NotCondition>(false, "USerializableCondition")
        .Describe("Holds when `Condition` does not.")
        .Required("Condition", &NotCondition::Condition);
}

void RegisterGameMachines(ContentRegistry& r) {
    r.Class<QV_StateMachine>(true, "SimpleStateMachine")
        .Describe("A machine of the game: serves the game's services to its states and stands still while paused.");
    r.Class<QV_Phase>(true, "QV_StateMachine")
        .Describe("A phase of a generation with its id `m_PhaseID`; announces its start and end.")
        .Field("m_PhaseID", &QV_Phase::m_PhaseID);
    r.Class<ActionPhase>(true, "QV_Phase").Describe("The action phase of a generation.");
}

}  // namespace

void RegisterFlowContent(ContentRegistry& registry) {
    RegisterModelContent(registry);
    if (registry.FindClass("SimpleStateMachine")) return;
    RegisterEngineClasses(registry);
    RegisterGameMachines(registry);
    RegisterFlowStatesContent(registry);
}

void RegisterFlowContent() { RegisterFlowContent(ContentRegistry::Instance()); }
