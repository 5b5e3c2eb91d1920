/*
 * Fills a ContentRegistry with the classes a game-flow graph is built from: states, machines,
 * transitions and conditions, each with a parent name, a description and the fields its data may
 * set. RegisterFlowContent is the way in; it registers the model content, then the engine classes,
 * the game's machines and phases, the conditions, and last the classes of
 * RegisterFlowStatesContent. Parents are given as strings, and the groups run in an order that
 * puts each parent named here before its children. A guard on one class name makes a repeated call
 * on the same registry leave the flow classes alone.
 */
#include "flow/FlowContent.h"

#include "flow/FlowConditions.h"
#include "flow/FlowStatesContent.h"
#include "flow/InitializationPhase.h"
#include "flow/LogicalConditions.h"
#include "flow/PhaseEndConditions.h"
#include "flow/SetupStates.h"
#include "flow/ProductionPhases.h"
#include "flow/SolarPhases.h"
#include "flow/QV_StateMachine.h"
#include "flow/StateTransitions.h"
#include "flow/UnionState.h"
#include "model/ContentRegistry.h"
#include "model/QV_GameDataSet.h"

namespace {

// The leading flag of Class is true for states and machines, which are files of their own, and
// false for transitions and conditions, which are nested in their owner. A new class should take
// the flag of its kind. A field's quoted name and its member pointer are independent: the compiler
// checks the pointer but not the string, so renaming a member calls for a look at the string and
// at the descriptions that quote it.
void RegisterEngineClasses(ContentRegistry& r)
{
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
    // Has no fields or description of its own; it is here as the parent that SimpleStateMachine
    // names.
    r.Class<USerializableStateMachine>(true, "USerializableState");
    // List order carries meaning in two of these fields: moving another state to the front of
    // `States` changes where the machine starts, and when two transitions could both fire in a
    // step, the earlier one wins.
    r.Class<SimpleStateMachine>(true, "USerializableStateMachine")
        .Describe(
            "A machine of states: the first of `States` is the start state; `Transitions` are tried in list "
            "order, one per step; `AdditionalConditions` live as long as the machine.")
        .Field("States", &SimpleStateMachine::States)
        .Field("Transitions", &SimpleStateMachine::Transitions)
        .Field("AdditionalConditions", &SimpleStateMachine::AdditionalConditions);
    r.Class<SimpleState>(true, "USerializableState").Describe("A waiting state with no behaviour of its own.");
    r.Class<UnionState>(true, "USerializableState")
        .Describe(
            "Runs `States` side by side: entering, each step and leaving are passed on to each of them in list order.")
        .Field("States", &UnionState::States);

    r.Class<SimpleStateTransition>(false, "USerializableStateTransition")
        .Describe("Goes to `m_NextState` when every condition holds.")
        .Field("m_NextState", &SimpleStateTransition::m_NextState);
    // Adds no field: `m_NextState` is registered on the parent SimpleStateTransition, and the
    // allowed previous states and conditions on that one's own parent.
    r.Class<FromSpecificStateTransition>(false, "SimpleStateTransition")
        .Describe("A simple transition that also checks its allowed previous states when asked directly.");
    // Because one branch is always taken, this transition never leaves the machine waiting, and
    // transitions listed after it for the same previous state are not reached.
    r.Class<IfElseTransition>(false, "USerializableStateTransition")
        .Describe("Always fires: to `IfState` when every condition holds, else to `ElseState`.")
        .Field("IfState", &IfElseTransition::IfState)
        .Field("ElseState", &IfElseTransition::ElseState);
    // `Conditions`, used for the offline branch, comes from the parent entry; only the online list
    // is added here. The branches don't stand in for each other: an online game whose
    // `OnlineConditions` fail stays where it is, even if `Conditions` hold.
    r.Class<OnlineDependantTransition>(false, "USerializableStateTransition")
        .Describe(
            "Online games go to `IsOnlineState` when `OnlineConditions` hold; offline games to "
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

void RegisterGameMachines(ContentRegistry& r)
{
    r.Class<QV_StateMachine>(true, "SimpleStateMachine")
        .Describe("A machine of the game: serves the game's services to its states and stands still while paused.");
    r.Class<QV_Phase>(true, "QV_StateMachine")
        .Describe("A phase of a generation with its id `m_PhaseID`; announces its start and end.")
        .Field("m_PhaseID", &QV_Phase::m_PhaseID);
    r.Class<ActionPhase>(true, "QV_Phase").Describe("The action phase of a generation.");
    // Registered as a plain state and not as a QV_Phase, so it has no `m_PhaseID` to set, unlike
    // the phases around it.
    r.Class<InitializationPhase>(true, "USerializableState")
        .Describe(
            "The first state of a game: action banks, starting ratings, a solo game's neutral tiles and a "
            "custom set-up with the effects of its cards in play.");
    r.Class<ProductionPhase>(true, "QV_Phase")
        .Describe(
            "Every seat's production in generation order (`m_ChangePlayerCalloutDuration`: seconds of each "
            "seat's callout).")
        .Field("m_ChangePlayerCalloutDuration", &ProductionPhase::m_ChangePlayerCalloutDuration);
    r.Class<PlayerOrderPhase>(true, "QV_Phase").Describe("The change of generation and its presentation.");
    r.Class<SolarPhase>(true, "QV_Phase").Describe("The solar phase: registers the extension steps in use.");
    r.Class<DroviaSolarPhase>(true, "QV_Phase").Describe("The Drovia step of the solar phase.");
    r.Class<HestrelsSolarPhase>(true, "QV_Phase")
        .Describe("The Hestrels step of the solar phase: trade states cleared, every tile one level up.");
    r.Class<GiveRedereEffectPhase>(true, "QV_Phase").Describe("The Redere hand-out.");
    // `m_ZoomOutSpeed` is a duration despite its name: 4 zooms out over four seconds and 2 over
    // two, so a larger value is slower.
    r.Class<EndGamePhase>(true, "QV_Phase")
        .Describe("Zooms out over `m_ZoomOutSpeed` seconds, announces the end and opens the results.")
        .Field("m_ZoomOutSpeed", &EndGamePhase::m_ZoomOutSpeed);
}

// For conditions without fields of their own. The parent is USerializableCondition even where the
// C++ class derives from UFlowGameCondition, since that layer in between gets no entry here. A
// condition with settings calls Class directly, so that Field can follow.
template <typename T>
void Condition(ContentRegistry& r, const char* description)
{
    r.Class<T>(false, "USerializableCondition").Describe(description);
}

// A multi-turn phase end; `m_RequiredStatus` is the flags every seat must reach.
template <typename T>
ContentClassBuilder<T> MultiTurn(ContentRegistry& r, const char* description)
{
    auto builder = r.Class<T>(false, "USerializableCondition");
    builder.Describe(description).Field("m_RequiredStatus", &T::m_RequiredStatus);
    return builder;
}

void RegisterConditions(ContentRegistry& r)
{
    Condition<EndInitializationPhaseCondition>(r,
                                               "The running game's initialization is complete (and, in a custom "
                                               "game, the set-up's cards have been played).");
    Condition<EndProductionPhaseCondition>(r, "The current production phase has counted every seat.");
    Condition<EndPlayerOrderPhaseCondition>(r, "The generation's first seat changed since the last phase start.");
    Condition<EndSolarPhaseCondition>(r, "Every registered solar-phase step is done.");
    Condition<EndGiveRedereEffectPhaseCondition>(r, "Every seat has been served its Redere reward.");
    Condition<EndEndGamePhaseCondition>(r, "The end-game presentation is over.");
    Condition<ActionEndTurnEventCondition>(r, "The provided event is an end of turn, of any kind.");
    MultiTurn<EndActionPhaseCondition>(r, "Every seat has passed.");
    MultiTurn<EndDraftPhaseCondition>(r,
                                      "Every seat's draft selection is full (as many cards as "
                                      "`m_InitAvailableCardsState` deals).")
        .Field("m_InitAvailableCardsState", &EndDraftPhaseCondition::m_InitAvailableCardsState);
    MultiTurn<EndSubDraftPhaseCondition>(r, "Every seat has picked in this draft round.");
    MultiTurn<EndResearchPhaseCondition>(r, "Every seat has selected its research.");
    MultiTurn<EndPlayerSetupPhaseCondition>(r, "Every seat has chosen its start.");
    MultiTurn<EndFinalPlantConversionPhaseCondition>(r, "Every seat has made its final plant conversion.");
    // All flags must be present: with two flags in `m_StatusToCheck`, a status that carries only
    // one of them does not satisfy it.
    r.Class<CheckProvidedEventStatusCondition>(false, "USerializableCondition")
        .Describe("The provided event's status has every flag of `m_StatusToCheck`.")
        .Field("m_StatusToCheck", &CheckProvidedEventStatusCondition::m_StatusToCheck);
    Condition<IsPlayerSetupPassiveEffectDoneCondition>(r, "The player set-up's corporation effects have been played.");
    Condition<AmIAllowedToPlayCondition>(r, "This user may play now.");
    Condition<CanIncreaseGlobalParameter>(r, "Some global parameter can still rise.");
    // The member starts as `Any`, which matches none, so a graph that leaves the field out gets a
    // condition that does not hold.
    r.Class<CheckGameVariant>(false, "USerializableCondition")
        .Describe("The game's variant is `m_VariantToCheck` (`Any` matches none).")
        .Field("m_VariantToCheck", &CheckGameVariant::m_VariantToCheck);
    r.Class<CheckIfExtensionIsUsedCondition>(false, "USerializableCondition")
        .Describe("The game uses the extension `m_ExtensionToCheck`.")
        .Field("m_ExtensionToCheck", &CheckIfExtensionIsUsedCondition::m_ExtensionToCheck);
    // Tests for equality, so it holds during one generation only; SoloLastTurnCondition is the one
    // that goes on holding afterwards.
    r.Class<GenerationNumberCondition>(false, "USerializableCondition")
        .Describe("The generation number is `m_GenerationNumberRequired`.")
        .Field("m_GenerationNumberRequired", &GenerationNumberCondition::m_GenerationNumberRequired);
    // The count is per seat: with the default of 4 and three seats, deck and discard pile together
    // need 12 cards.
    r.Class<HasEnoughCardsToResearch>(false, "USerializableCondition")
        .Describe("Deck and discard pile hold `m_CardCountToDraw` cards for every seat.")
        .Field("m_CardCountToDraw", &HasEnoughCardsToResearch::m_CardCountToDraw);
    Condition<HasPendingEventCondition>(r, "An event of the log waits to be handled (true without settings).");
    Condition<IsTableWatchedOnlyCondition>(r, "Every seat is decided elsewhere: the game is only watched here.");
    Condition<HasSaveEventCondition>(r, "The provided event is to be saved.");
    Condition<HasSimultaneousTurnBufferedEvent>(r, "The simultaneous-turn buffer holds an event of the player.");
    Condition<HasRederePublicEffect>(r, "The current player holds the public Redere effect.");
    Condition<HasStashedGameData>(r, "A take-back stash is kept.");
    Condition<IsCalloutFinished>(r, "No callout is shown.");
    Condition<IsCurrentPlayerOpponent>(r, "The current player is an opponent of this user.");
    Condition<IsCustomGame>(r, "The game has a custom set-up.");
    Condition<IsDraft>(r, "The game uses the draft.");
    r.Class<IsExtensionSolarPhaseCompletedCondition>(false, "USerializableCondition")
        .Describe("The solar-phase step of `m_ExtensionToCheck` is done.")
        .Field("m_ExtensionToCheck", &IsExtensionSolarPhaseCompletedCondition::m_ExtensionToCheck);
    Condition<IsLastPlayerCondition>(r, "The current player is the generation's last.");
    Condition<IsOnline>(r, "The game is online.");
    // Not the opposite of IsOnline: an offline game with a single human satisfies neither.
    Condition<IsPassAndPlay>(r, "An offline game with more than one human.");
    Condition<IsPendingEventOpponentCondition>(r, "The next event of the log is another seat's.");
    Condition<IsPlayerOrderPhaseReadyToHandleCondition>(r, "The player-order phase is ready for the player change.");
    // Holds once the wait is over, although the name reads the other way; a transition meant for
    // the time of waiting wraps it in a NotCondition.
    Condition<IsPlayerWaitToReplay>(r, "The player current at the machine's start no longer waits to replay.");
    // With the Redere player second of four in the order, it holds for the second, third and
    // fourth seats and not for the first.
    Condition<IsPlayingAfterRedere>(r, "The current player is the Redere player or plays after it.");
    Condition<IsProvidedEventPlayerChange>(r, "The provided event is a player change.");
    Condition<IsRedereUsedCondition>(r, "Some seat plays the Redere corporation.");
    Condition<IsUsedOndrelPhase>(r, "The game uses the Ondrel phase.");
    Condition<IsUsedSolarPhase>(r, "The game has a solar phase.");
    Condition<IsWorldGovernement>(r, "The current player is the generation's first and may play.");
    // With the defaults, a solo game reaches its last generation at 14, or at 12 with the Ondrel
    // phase. Both limits are without effect in a game of several seats, where only the three
    // parameters count.
    r.Class<LastTurnCondition>(false, "USerializableCondition")
        .Describe(
            "The last generation: in a solo game `LastGenInSolo` (`LastGenInSoloWithOndrel` with the Ondrel "
            "phase) reached, otherwise oceans, temperature and oxygen at their maximum.")
        .Field("LastGenInSolo", &LastTurnCondition::LastGenInSolo)
        .Field("LastGenInSoloWithOndrel", &LastTurnCondition::LastGenInSoloWithOndrel);
    Condition<NeedSubActionHandlingCondition>(r, "Another seat still has to answer a sub-action.");
    Condition<ReorderAfterSolarPhaseCondition>(r, "The current player is the generation's last.");
    // Has a single limit, 14 by default, and no separate one for the Ondrel phase; a graph that
    // needs another limit sets the field.
    r.Class<SoloLastTurnCondition>(false, "USerializableCondition")
        .Describe("The generation number is at least `m_LastGenerationNumber`.")
        .Field("m_LastGenerationNumber", &SoloLastTurnCondition::m_LastGenerationNumber);
    // This and the next two share the template HasLocalPlayerPlayed, which has no entry of its
    // own. Only the draft one overrides IsEventValid, to narrow the match to the current round;
    // the others keep the template's test.
    Condition<HasLocalPlayedDraftCardEvent>(r, "This user picked a card in the draft's current round.");
    Condition<HasLocalPlayedStartingCardEvent>(r, "This user chose its start this generation.");
    Condition<HasLocalPlayerSelectedResearchCardsCondition>(r, "This user selected its research this generation.");
}

}  // namespace

void RegisterFlowContent(ContentRegistry& registry)
{
    // Stands before the guard, so it runs on every call, even when the flow classes are already
    // there.
    RegisterModelContent(registry);
    // One name stands for the whole set. It has to stay a class that RegisterEngineClasses
    // registers, otherwise a second call would go on and register everything again; and a registry
    // that got this class by another route would skip all the groups below.
    if (registry.FindClass("SimpleStateMachine")) return;
    RegisterEngineClasses(registry);
    RegisterGameMachines(registry);
    RegisterConditions(registry);
    RegisterFlowStatesContent(registry);
}

// Fills the shared registry; the overload above serves a caller that holds a registry of its own.
void RegisterFlowContent() { RegisterFlowContent(ContentRegistry::Instance()); }
