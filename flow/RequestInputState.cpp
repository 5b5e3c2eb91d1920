/*
 * Decides which seat a request goes to, publishes the request's empty event, and judges when that
 * event has been filled in. A player-request state writes the seat into the shared
 * RequestedPlayerService; the request reads it from there and publishes its event through
 * PublishDefaultInput. Each condition then looks at the provider's current event: the base check
 * wants both player ids set, and the override wants the fields that make up the answer. The value
 * -1 stands for "not set" throughout.
 */
#include "flow/RequestInputState.h"

#include "flow/FlowConditions.h"
#include "flow/IFlowGame.h"
#include "flow/RequestStates.h"

namespace RequestInputStateDetail {

int RequestedPlayerID(IServiceProvider* provider)
{
    RequestedPlayerService* requested = provider ? provider->GetRequestedPlayerToPlay() : nullptr;
    // An event that still carries this -1 fails InputDoneCondition::IsEventValid, so a request
    // without a player stays open.
    return requested ? requested->PlayerID : -1;
}

int MyPlayerLocalID(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    return game ? game->GetMyPlayerLocalId() : -1;
}

int CurrentGeneration(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    return data ? data->GenerationLevel : 0;
}

void PublishDefaultInput(IServiceProvider* provider, const std::shared_ptr<IEvent>& input)
{
    if (!provider) return;
    // Published before RequestInput runs, because the request states read this same event back
    // through CurrentInput.
    if (EventProvider* events = provider->GetEventProvider())
        events->SetCurrentProvidedEvent(input, EventProvider::EStatus::ToInput);
    if (OnlineSynchronizationService* sync = provider->GetOnlineSynchronization()) sync->Desynchronize();
    if (IFlowStateContext* context = IFlowStateContext::Of(provider)) {
        context->ResetAllPlayerActionCachedValues();
        context->StatesPresenter().PopAllPagesButHudAndHestrels();
    }
}

}  // namespace RequestInputStateDetail

void DraftCardEventInputDoneCondition::InitializeData(IServiceProvider* provider)
{
    InputDoneCondition::InitializeData(provider);
    IFlowGame* game = FlowGameOf(provider);
    SimpleStateMachine* root = game ? game->GetRootStateMachine() : nullptr;
    // The first such state under the game's root supplies the number of cards. If none is found,
    // IsEventValid stays false.
    m_RequestState = root ? root->FirstStateOfType<RequestDraftCardEventState>() : nullptr;
}

void DraftCardEventInputDoneCondition::CleanData()
{
    m_RequestState = nullptr;
    InputDoneCondition::CleanData();
}

bool DraftCardEventInputDoneCondition::IsEventValid(const DraftCardEvent& event)
{
    if (!InputDoneCondition::IsEventValid(event) || !m_RequestState) return false;
    if (!event.AvailableCards || !event.SelectedCards) return false;
    // Counts this turn's picks and not SelectedCards, which the request prefills from the board.
    // The match is exact: with 2 to select, 1 or 3 picks leave the request open.
    return static_cast<int>(event.TurnSelectedCards().size()) == m_RequestState->CardCountToSelect();
}

bool FinalPlantConversionEventInputDoneCondition::IsEventValid(const FinalPlantConversionEvent& event)
{
    return InputDoneCondition::IsEventValid(event) && event.GreeneryTilePositions.has_value();
}

bool GameActionEventInputDoneCondition::IsEventValid(const GameActionEvent& event)
{
    return InputDoneCondition::IsEventValid(event) && event.ActionType != -1;
}

bool GiveRedereEffectInputDoneCondition::IsEventValid(const GameActionEvent& event)
{
    const bool base = InputDoneCondition::IsEventValid(event);
    return base && event.TargetChildActionID != -1;
}

void PlayerChangeInputDoneCondition::InitializeData(IServiceProvider* provider)
{
    InputDoneCondition::InitializeData(provider);
    m_Game = FlowGameOf(provider);
}

void PlayerChangeInputDoneCondition::CleanData()
{
    m_Game = nullptr;
    InputDoneCondition::CleanData();
}

bool PlayerChangeInputDoneCondition::EverySeatDecidedElsewhere() const { return IsEverySeatDecidedElsewhere(m_Game); }

bool PlayerChangeInputDoneCondition::IsEventValid(const PlayerChange& event)
{
    return InputDoneCondition::IsEventValid(event) && event.LastPlayingPlayerLocalID != -1 &&
           !EverySeatDecidedElsewhere();
}

bool SelectHestrelsTilesEventInputDoneCondition::IsEventValid(const SelectHestrelsTilesEvent& event)
{
    // Only presence is tested: an empty list is a complete answer, an unset one is not.
    return InputDoneCondition::IsEventValid(event) && event.SelectedHestrelsTiles.has_value();
}

bool SelectOndrelCardsEventInputDoneCondition::IsEventValid(const SelectOndrelCardsEvent& event)
{
    return InputDoneCondition::IsEventValid(event) && event.SelectedOndrelCards.has_value();
}

bool SelectResearchCardsEventInputDoneCondition::IsEventValid(const SelectResearchCardsEvent& event)
{
    return InputDoneCondition::IsEventValid(event) && event.SelectedCards.has_value();
}

bool StartingCardEventInputDoneCondition::IsEventValid(const StartingCardEvent& event)
{
    return InputDoneCondition::IsEventValid(event) && event.SelectedCards.has_value() && event.Corporation != -1;
}

bool StartingCorporationEventInputDoneCondition::IsEventValid(const StartingCorporationEvent& event)
{
    return InputDoneCondition::IsEventValid(event) && event.Corporation != -1;
}

bool DroviaSolarPhaseInputDoneCondition::IsEventValid(const SolarPhaseEvent& event)
{
    if (!InputDoneCondition::IsEventValid(event) || event.SelectedGlobalParameter == -1) return false;
    // A choice that needs an ocean is complete only with its tile: parameter set, OceanInputNeeded
    // true and TileID -1 still counts as open.
    return !event.OceanInputNeeded || event.TileID != -1;
}

void PlayerRequestState::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    m_RequestedPlayerService = provider ? provider->GetRequestedPlayerToPlay() : nullptr;
}

void PlayerRequestState::CleanData()
{
    QV_StateMachine::CleanData();
    m_RequestedPlayerService = nullptr;
}

void PlayerRequestState::BeginState(IServiceProvider* provider)
{
    QV_StateMachine::BeginState(provider);
    // Passing this sends the lookup through the machine's own getters, which InitializeData must
    // have filled.
    if (m_RequestedPlayerService) m_RequestedPlayerService->PlayerID = GetRequestedPlayerID(this);
}

void PlayerRequestState::EndState()
{
    QV_StateMachine::EndState();
    // Back to nobody, so that a later request does not inherit this seat.
    if (m_RequestedPlayerService) m_RequestedPlayerService->PlayerID = -1;
}

int CurrentPlayerRequestState::GetRequestedPlayerID(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    if (!game) return -1;
    // The provider cannot be null here, since FlowGameOf returns null for a null provider.
    OnlineSynchronizationService* sync = provider->GetOnlineSynchronization();
    if (sync && sync->needCommitForOpponent) return game->GetCurrentPlayerLocalId();
    return game->GetMyPlayerLocalId();
}

int LocalPlayerRequestState::GetRequestedPlayerID(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    return game ? game->GetMyPlayerLocalId() : -1;
}
