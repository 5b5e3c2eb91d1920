// The content classes of the request, handling, bookkeeping, commit, set-up and starting-card states.
#include "flow/FlowStatesContent.h"

#include "flow/EventBookkeepingStates.h"
#include "flow/HandleEventStates.h"
#include "flow/OnlineCommit.h"
#include "flow/PlayerAsksStates.h"
#include "flow/RequestStates.h"
#include "flow/SetupStates.h"
#include "flow/StartingCardHandling.h"

namespace {

// States are assets (files of their own, shared by reference); conditions and transitions are nested.
template <typename T>
ContentClassBuilder<T> State(ContentRegistry& registry, const char* base)
{
    // The true marks an asset. The base goes in as text, so the compiler catches neither a
    // misspelt name nor a base that T does not derive from. The builder is handed back so that
    // Describe and Field chain onto the same class.
    return registry.Class<T>(true, base);
}

// The false is the sole difference from State: a state passed through here would be registered as
// nested instead of as a file shared by reference.
template <typename T>
ContentClassBuilder<T> Nested(ContentRegistry& registry, const char* base)
{
    return registry.Class<T>(false, base);
}

}  // namespace

// Each statement ties a C++ type to the name of its base and a description, and Field ties a name
// to a member pointer. QV_StateMachine, USerializableState, USerializableCondition and
// FromSpecificStateTransition are only named here as bases, while HandleEventState is registered
// in this same pass.
void RegisterFlowStatesContent(ContentRegistry& registry)
{
    // One class stands for the whole set: once it is found, a second call returns before
    // registering anything. If that class is renamed or its registration below is dropped, this
    // text must change too, or the guard no longer stops a repeated call.
    if (registry.FindClass("RequestGameActionEventState")) return;

    // Set-up take-backs.
    State<HandlePlayerAsksState>(registry, "QV_StateMachine")
        .Describe(
            "Runs the requested seat's opening choices in steps (corporation, solo Hestrel tiles, Ondrel cards, "
            "starting cards) and steps back to erase an earlier choice.");
    Nested<CheckPlayerAsksStep>(registry, "USerializableCondition")
        .Describe("The take-back machine's current step is `m_PlayerAsksStateToCheck`.")
        .Field("m_PlayerAsksStateToCheck", &CheckPlayerAsksStep::m_PlayerAsksStateToCheck);
    // This and the two conditions after it look at what the game holds now, not at whether a
    // take-back happened. A seat that has not chosen yet therefore meets the condition just like
    // one whose choice was erased.
    Nested<HasPlayerRevertedCorporation>(registry, "USerializableCondition")
        .Describe("The requested seat has no corporation.");
    Nested<HasPlayerRevertedOndrelCards>(registry, "USerializableCondition")
        .Describe("The requested seat's Ondrel hand is empty.");
    // Empty and absent differ here: tile data holding 0 tiles meets the condition, while a game
    // without tile data does not, so a game without Hestrel tiles is not taken for one whose
    // choice was undone.
    Nested<HasPlayerRevertedHestrelsTiles>(registry, "USerializableCondition")
        .Describe("The game's Hestrel tiles are empty (not with no tile data).");
    // Input-done conditions.
    Nested<DraftCardEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided draft pick holds as many cards of this round as the draft request asks.");
    // Converting nothing is a valid answer, so what counts is that the list is there, not its
    // length: a list of 0 slots is done, a missing list is not.
    Nested<FinalPlantConversionEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided final plant conversion has its greenery slots (an empty list counts).");
    Nested<GameActionEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided game action has an action type.");
    Nested<GiveRedereEffectInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided Redere reward has its chosen option.");
    // One condition serves all three hand-over requests below, since they differ in how the next
    // seat is chosen and not in the kind of input they fill.
    Nested<PlayerChangeInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided hand-over names the seat that played.");
    Nested<SelectHestrelsTilesEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided Hestrel tile selection is made.");
    Nested<SelectOndrelCardsEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided Ondrel card selection is made.");
    Nested<SelectResearchCardsEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided research selection is made.");
    Nested<StartingCardEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided opening choice has its cards and corporation.");
    Nested<StartingCorporationEventInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided corporation choice is made.");
    Nested<DroviaSolarPhaseInputDoneCondition>(registry, "USerializableCondition")
        .Describe("The provided solar-phase choice has its parameter, and its ocean slot when one is needed.");

    // Player-request machines and requests.
    State<CurrentPlayerRequestState>(registry, "QV_StateMachine")
        .Describe(
            "Asks the requests inside it of the current player when this device plays for an absent "
            "opponent, else of this device's seat.");
    // Unlike CurrentPlayerRequestState, this never turns to the current player. When the device of
    // seat 0 plays for absent seat 2, the other machine asks seat 2 and this one still asks seat
    // 0.
    State<LocalPlayerRequestState>(registry, "QV_StateMachine")
        .Describe("Asks the requests inside it of this device's seat.");
    State<RequestGameActionEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for an action of its turn.");
    State<RequestOndrelActionEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for an Ondrel card to play or discard.");
    State<RequestGiveRedereEffectInputState>(registry, "QV_StateMachine")
        .Describe("Asks the current player for the Redere reward of its Microbe tags.");
    State<RequestPlayerChangeState>(registry, "QV_StateMachine")
        .Describe("Hands the turn to the next seat of the log's order.");
    // Passed seats are skipped here but not in RequestPlayerChangeState. With the order 0, 1, 2
    // and seat 1 passed, the turn goes from 0 to 2 here, and from 0 to 1 there.
    State<RequestActionPlayerChangeState>(registry, "QV_StateMachine")
        .Describe("Hands the turn of the action phase to the next seat that has not passed.");
    State<RequestPlayerChangeSubActionState>(registry, "QV_StateMachine")
        .Describe("Hands the turn to the next seat that must answer a sub-action.");
    // The count is set in content, and DraftCardEventInputDoneCondition measures the pick against
    // it: with 2 asked, a pick of 1 card of this round is not done yet.
    State<RequestDraftCardEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for its draft pick of `m_CardCountToSelect` cards.")
        .Field("m_CardCountToSelect", &RequestDraftCardEventState::m_CardCountToSelect);
    State<RequestFinalPlantConversionEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for its final plant conversions.");
    State<RequestSelectHestrelsTilesEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for `m_AmountHestrelsTilesToSelect` Hestrel tiles.")
        .Field("m_AmountHestrelsTilesToSelect", &RequestSelectHestrelsTilesEventState::m_AmountHestrelsTilesToSelect);
    State<RequestSelectOndrelCardsEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for the Ondrel opening cards it keeps.");
    State<RequestSelectResearchCardsEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for the offered cards it buys.");
    State<RequestStartingCorporationEventState>(registry, "QV_StateMachine")
        .Describe("Asks the seat for its corporation.");
    // The outer request covers the whole opening choice while the requests nested in it fill its
    // parts, so StartingCardEventInputDoneCondition looks at cards and corporation together rather
    // than at a single answer.
    State<RequestStartingCardEventState>(registry, "QV_StateMachine")
        .Describe("The whole opening choice of the seat; its inner requests ask the parts.");
    State<RequestDroviaSolarPhaseInputState>(registry, "QV_StateMachine")
        .Describe("Asks the generation's first seat for the solar phase's parameter and ocean slot.");

    // Handle states.
    registry.Class<HandleEventState>(true, "USerializableState")
        .Describe("Base of the states that apply one kind of event.");
    // This handler and those that follow name HandleEventState as their base, the class registered
    // just above. They are registered as assets, so content can share one handler by reference
    // between several transitions.
    State<HandleGameActionEventState>(registry, "HandleEventState").Describe("Plays a game action and its reactions.");
    State<HandlePlayerChangeState>(registry, "HandleEventState")
        .Describe("Makes the hand-over's seat the current player.");
    // It takes the same kind of event as HandlePlayerChangeState but also changes the generation
    // order, so a flow should use it only for the hand-over that ends the player-order phase.
    State<PlayerOrderHandlePlayerChangeState>(registry, "HandleEventState")
        .Describe("The hand-over that closes the player-order phase: the generation order changes.");
    State<HandleDraftCardEventState>(registry, "HandleEventState").Describe("Keeps a draft pick.");
    State<HandleSelectResearchCardsEventState>(registry, "HandleEventState")
        .Describe("Buys the selected cards and discards the rest.");
    // The check against the board keeps a conversion from being applied twice: one whose tiles
    // were already placed while the player chose them is not replayed, while one that comes only
    // from the log is.
    State<HandleFinalPlantConversionEventState>(registry, "HandleEventState")
        .Describe("Replays a final plant conversion not yet on the board.");
    State<HandleGiveRedereEffectEventState>(registry, "HandleEventState").Describe("Gives the chosen Redere reward.");
    State<HandleDroviaSolarPhaseEventState>(registry, "HandleEventState")
        .Describe("Raises the solar phase's parameter, with its ocean.");
    State<HandleStartingCorporationEventState>(registry, "HandleEventState").Describe("Sets up a chosen corporation.");
    State<HandleSoloStartingCorporationEventState>(registry, "HandleEventState")
        .Describe("Sets up a chosen corporation in a solo flow.");
    State<HandleSelectOndrelCardsEventState>(registry, "HandleEventState")
        .Describe("Puts the kept Ondrel cards in hand.");
    State<HandleSelectHestrelsTilesEventState>(registry, "HandleEventState")
        .Describe("Puts the chosen Hestrel tiles in play.");
    // The four fields are the parts of one opening choice: corporation, Ondrel cards, research
    // cards and Hestrel tiles. Content may leave any of them unset, and a field needs setting only
    // when a part wants a particular handler.
    State<HandleStartingCardEventState>(registry, "HandleEventState")
        .Describe("Handles an opening choice through one handler per part; unset handlers are made on first use.")
        .Field("m_HandleStartingCorporationEventState",
               &HandleStartingCardEventState::m_HandleStartingCorporationEventState)
        .Field("m_HandleSelectOndrelCardsEventState",
               &HandleStartingCardEventState::m_HandleSelectOndrelCardsEventState)
        .Field("m_HandleSelectResearchCardsEventState",
               &HandleStartingCardEventState::m_HandleSelectResearchCardsEventState)
        .Field("m_HandleSelectHestrelsTilesEventState",
               &HandleStartingCardEventState::m_HandleSelectHestrelsTilesEventState);

    // Bookkeeping.
    State<SaveEventState>(registry, "USerializableState").Describe("Appends the provided event to the log and saves.");
    // The bookkeeping states work on one shared slot, the provided event. A simultaneous turn is
    // first buffered per seat, then put in the slot by SetBufferedEventToSaveState and logged by
    // SaveEventState. Later the log's pending event is put in the slot for a handler. A state that
    // fills the slot replaces what it held, so an event must be saved before the next one is
    // provided.
    State<BufferSimultaneousTurnEventState>(registry, "USerializableState")
        .Describe("Buffers the provided event of a simultaneous turn under its seat.");
    State<SetBufferedEventToSaveState>(registry, "USerializableState")
        .Describe("The current player's buffered event becomes the provided event, to be saved.");
    State<SetPendingEventToHandleState>(registry, "USerializableState")
        .Describe("The log's next pending event becomes the provided event, to be handled.");
    // Suppose the log's next two pending events are A, already handled, and B, not handled:
    // SetPendingEventToHandleState provides A again, while this one provides B.
    State<SetUnhandledPendingEventToHandleState>(registry, "USerializableState")
        .Describe("As SetPendingEventToHandleState, skipping events already handled.");
    // The status is added to what the event already carries and does not replace it, so using this
    // state twice with different values leaves both marks on the event.
    State<SetProvidedEventStatusState>(registry, "USerializableState")
        .Describe("Adds `m_StatusToSet` to the provided event's status.")
        .Field("m_StatusToSet", &SetProvidedEventStatusState::m_StatusToSet);
    State<ResetProvidedEventState>(registry, "USerializableState").Describe("Clears the provided event.");
    State<ReorderState>(registry, "USerializableState")
        .Describe("Provides the hand-over to the next seat, to be saved.");
    State<ReplayState>(registry, "QV_StateMachine").Describe("A machine during which the game replays.");
    // Pairs with ApplyStashedGameDataState: the stash must be made before the choice that may be
    // taken back, because applying it returns the game to the moment of stashing.
    State<StashGameDataState>(registry, "USerializableState").Describe("Stashes the game for a take-back.");
    State<ApplyStashedGameDataState>(registry, "USerializableState").Describe("Takes the game back to the stash.");
    // The order of the list matters. If two handlers accept the same event, the earlier one is
    // entered and the later is never reached, so a special handler such as
    // PlayerOrderHandlePlayerChangeState has to stand before a general one for the same kind.
    Nested<ToHandleTransition>(registry, "FromSpecificStateTransition")
        .Describe("Enters the first of `EventHandlerStates` that can handle the provided event.")
        .Field("EventHandlerStates", &ToHandleTransition::EventHandlerStates);

    // Online commit.
    Nested<IsActionSynchronized>(registry, "USerializableCondition").Describe("The local moves are on the server.");
    Nested<IsGameStateSynchronized>(registry, "USerializableCondition").Describe("The local log is on the server.");
    // Needs both of the conditions above. With the moves sent but the log still behind,
    // IsActionSynchronized holds while IsGameStateSynchronized and this one do not.
    Nested<IsOnlineSynchronized>(registry, "USerializableCondition").Describe("Moves and log are on the server.");
    Nested<AmIPlayingForOpponent>(registry, "USerializableCondition")
        .Describe("This client commits for a seat the AI took over.");
    // A list that arrived before the condition began does not count, so a flow waiting on it
    // cannot go on with an outdated list.
    Nested<ReceivedStartedGameListCondition>(registry, "USerializableCondition")
        .Describe("A fresh started-game list arrived since the condition began.");
    // A hand-over counts whichever seat it concerns, but another event counts only when it is this
    // user's own: another seat's pending action alone does not meet the condition.
    Nested<HasPendingOnlineActionCondition>(registry, "USerializableCondition")
        .Describe("A pending event of the log is a hand-over or this user's own.");
    Nested<IsLocalPlayerResumingSynchronousGame>(registry, "USerializableCondition")
        .Describe("This user resumes a synchronous online game.");

    // Set-up and draft.
    State<InitAvailableCardsState>(registry, "USerializableState")
        .Describe(
            "Deals each seat its offered cards: the starting hand, or a generation's research with "
            "`m_isDrawingForNewGen`.")
        .Field("m_isDrawingForNewGen", &InitAvailableCardsState::m_isDrawingForNewGen);
    // The registered names are texts apart from the members, so renaming a member alone leaves the
    // name content uses as it was. Changing the text breaks content that sets the field.
    State<InitAvailableCorporationsState>(registry, "USerializableState")
        .Describe("Deals each seat its offered corporations.")
        .Field("m_CorporationCountToDraw", &InitAvailableCorporationsState::m_CorporationCountToDraw)
        .Field("m_CorporationCountToDrawExtandedStart",
               &InitAvailableCorporationsState::m_CorporationCountToDrawExtandedStart);
    State<InitAvailableOndrelCardsState>(registry, "USerializableState")
        .Describe("Deals each seat its offered Ondrel opening cards.")
        .Field("m_OndrelCardsCountToDraw", &InitAvailableOndrelCardsState::m_OndrelCardsCountToDraw)
        .Field("m_OndrelCardsCountToDrawExtandedStart",
               &InitAvailableOndrelCardsState::m_OndrelCardsCountToDrawExtandedStart);
    // Picks left from an earlier draft would otherwise be turned into offered cards again by
    // SetDraftedCardsAsAvailableState.
    State<InitDraftCardState>(registry, "USerializableState").Describe("Empties each seat's draft selection.");
    State<RotateRemainingDraftCardsState>(registry, "USerializableState")
        .Describe("Passes the cards still offered to the next seat.");
    // The research request asks about a seat's offered cards, so after a draft this has to run
    // before it; otherwise the seat would be asked about the remaining offer instead of its own
    // picks.
    State<SetDraftedCardsAsAvailableState>(registry, "USerializableState")
        .Describe("Each seat's draft picks become its offered cards.");
    State<SetupColorState>(registry, "USerializableState").Describe("Gives the seats their colours.");
    State<SkipResearchState>(registry, "USerializableState").Describe("Tells that the research is skipped.");
    State<PlayerSetupCorporationPassiveEffectsState>(registry, "USerializableState")
        .Describe("Installs each seat's chosen corporation.");
    State<GiveRedereEffectState>(registry, "USerializableState")
        .Describe("Gives the current player the Redere public effect.");
    // Passes the Redere phase on seat by seat; LastPlayerHandleGiveRedereEffectState closes it,
    // and only after the generation's last seat, so that earlier seats do not end it for the
    // others.
    State<EndGiveRedereEffectState>(registry, "USerializableState")
        .Describe("Hands the Redere phase to the next seat.");
    State<LastPlayerHandleGiveRedereEffectState>(registry, "USerializableState")
        .Describe("Marks the Redere phase done after the generation's last seat.");
    State<DroviaSolarPhaseCalloutState>(registry, "USerializableState").Describe("Starts the solar-phase callout.");
    // A solo game has no other seat to receive the phase, so no hand-over is made there.
    State<EndDroviaSolarPhaseState>(registry, "USerializableState")
        .Describe("Hands the solar phase to the next seat (not in a solo game).");
    // The field holds a localization key and not the text itself, so the same asset serves every
    // language.
    State<DisplayPopupState>(registry, "USerializableState")
        .Describe("Pauses the game behind the pop-up of `m_LocalizationKey`.")
        .Field("m_LocalizationKey", &DisplayPopupState::m_LocalizationKey);
}
