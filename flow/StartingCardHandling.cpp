/*
 * Applies a player's opening choices to the game data: the corporation, Ondrel cards, Hestrel
 * tiles, and the starting card that bundles them. HandleStartingCardEventState splits its event
 * into one event per choice and passes each to a child handler. The corporation, Ondrel and
 * Hestrel handlers also work alone: they look at the provider's current event, and when that is a
 * starting card they leave out the take-back step. The parent ends its event once four flags are
 * set; three it sets itself, the fourth comes through the corporation handler's OnHandleFinished.
 */
#include "flow/StartingCardHandling.h"

#include "actions/ActionContext.h"
#include "actions/HestrelsUtils.h"
#include "foundation/Log.h"
#include "model/GameState.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {

bool IsStartingCardProvided(EventProvider* provider)
{
    // Casting an empty pointer gives an empty pointer, so a provider without a current event
    // counts as having no starting card.
    return provider && std::dynamic_pointer_cast<StartingCardEvent>(provider->CurrentEvent) != nullptr;
}

// The game state's events for the debug lines; online only their number, the events carry hidden choices.
std::string EventsText(IFlowGame* game)
{
    GameState* state = game ? game->GetGameState() : nullptr;
    if (!state) return "";
    if (game->IsOnline()) return std::to_string(state->EventsCount()) + " events";
    return state->EventsToString();
}

}  // namespace

// ---- corporation ----

void HandleStartingCorporationEventState::HandleEvent(const std::shared_ptr<StartingCorporationEvent>& event)
{
    EventToHandle = event;
    const bool fromStartingCard = IsStartingCardProvided(_EventProvider);
    SetupStartingCorporation(static_cast<ECorporationType>(event->Corporation), event->GetPlayerLocalID(),
                             fromStartingCard);
    if (!fromStartingCard && _Context) _Context->TryGoToNextTakeBackStep();
    // Reached even when SetupStartingCorporation returns early, so a waiting starting card still
    // gets its signal.
    HandleFinished();
}

void HandleStartingCorporationEventState::SetupStartingCorporation(ECorporationType corporation, int playerLocalId,
                                                                   bool fromStartingCard)
{
    (void)fromStartingCard;
    QV_PlayerBoardData* board = _GameData ? _GameData->GetPlayerBoardData(playerLocalId) : nullptr;
    const QV_GameDataSet* dataSet = _Game ? _Game->GetGameDataSet() : nullptr;
    if (!board || !dataSet) return;
    const QV_CorporationData* definition =
        dataSet->CorporationDataSet ? dataSet->CorporationDataSet->GetCardByType(corporation) : nullptr;
    // Set even when no definition is found; the start money is then left out and the log says
    // "none".
    board->SetCorporationType(corporation);
    if (_Context) _Context->StatesPresenter().RefreshPlayerTray(playerLocalId);
    const GameVariantDataInfo* variant = _Context ? _Context->GetVariantData() : nullptr;
    board->ResetDataBanks(variant ? variant->InitialProductionLevel : 0, _Game->GetSettings());
    if (_Game->IsCustomGame() && _Context) _Context->SetupCustomPlayer(playerLocalId);
    // Comes after ResetDataBanks and the custom set-up, so the start money is added to the bank
    // they leave behind.
    if (definition && definition->StartMCAction)
        if (QV_PlayerResourceData* money = board->ResourceBank ? board->ResourceBank->MegaCredits() : nullptr)
            money->IncrementQuantityValue(definition->StartMCAction->Parameters.Value, true);
    // The OskarelRepublic solo production bonus is granted by the corporation set-up state alone, whichever
    // device handles this event and however the corporation was chosen.
    if (IActionContext* context = _Game->GetActionContext())
        context->Events().OnCorporationSet.Raise(playerLocalId, corporation);
    if (IFlowSeat* seat = _Context ? _Context->GetSeat(playerLocalId) : nullptr)
        if (seat->IsHuman()) seat->ClearSelectedCards();
    Orvo::Log::DebugLazy([&] {
        return "Corporation is set to " + std::string(definition ? definition->GetLocalizedName(false) : "none");
    });
}

void HandleStartingCorporationEventState::HandleFinished()
{
    if (!OnHandleFinished.Empty()) OnHandleFinished.Raise(EventToHandle);
}

void HandleStartingCorporationEventState::CleanData()
{
    HandleEventStateT::CleanData();
    EventToHandle.reset();
}

// ---- Ondrel opening cards ----

void HandleSelectOndrelCardsEventState::HandleEvent(const std::shared_ptr<SelectOndrelCardsEvent>& event)
{
    QV_PlayerBoardData* board = _GameData ? _GameData->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    IGameModelContext* model = _Game ? _Game->GetModelContext() : nullptr;
    if (!board || !model) return;
    // A missing selection is handled as an empty one.
    board->SetOndrelCardsToHand(event->SelectedOndrelCards ? *event->SelectedOndrelCards : std::vector<int>{}, false,
                                *model);
    // The actions are created from the hand, so this has to follow SetOndrelCardsToHand.
    if (IsStartingCardProvided(_EventProvider)) {
        board->CreateActionsFromOndrelCardsInHand(*model);
        return;
    }
    if (_Context) _Context->TryGoToNextTakeBackStep();
}

// ---- Hestrel tiles ----

void HandleSelectHestrelsTilesEventState::HandleEvent(const std::shared_ptr<SelectHestrelsTilesEvent>& event)
{
    const QV_GameDataSet* dataSet = _Game ? _Game->GetGameDataSet() : nullptr;
    if (!_GameData || !dataSet) return;
    if (!_GameData->HestrelsTiles)
        _GameData->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(std::vector<const QV_HestrelsTileData*>{},
                                                                              dataSet, _Game->GetCustomSetupData());
    // The old actions are removed while the tiles are still listed. Together with Clear this makes
    // a repeated event replace the earlier choice: after {1, 2}, a choice of {3} leaves tile 3
    // alone, if it has a definition.
    HestrelsUtils::RemoveHestrelsActions(*_GameData);
    _GameData->HestrelsTiles->Clear();
    const std::vector<int> selected = event->SelectedHestrelsTiles ? *event->SelectedHestrelsTiles : std::vector<int>{};
    for (int type : selected)
        if (const QV_HestrelsTileData* definition =
                dataSet->HestrelsTiles ? dataSet->HestrelsTiles->GetCardByType(static_cast<EHestrelType>(type))
                                       : nullptr)
            _GameData->HestrelsTiles->AddNewHestrel(*definition);
    if (IsStartingCardProvided(_EventProvider)) {
        if (_Context) _Context->RegisterHestrelsAndActions(selected);
        return;
    }
    if (_Context) _Context->TryGoToNextTakeBackStep();
}

// ---- the starting card ----

bool HandleStartingCardEventState::UsesOndrel() const
{
    return _Game && _Game->IsExtensionUsed(EGameExtension::Ondrel);
}

bool HandleStartingCardEventState::UsesSoloHestrels() const
{
    return _Game && _Game->IsExtensionUsed(EGameExtension::Hestrels) && _Game->IsSoloModeGame();
}

void HandleStartingCardEventState::InitializeData(IServiceProvider* provider)
{
    HandleEventStateT::InitializeData(provider);
    ResetHandleState();
    // Creates a handler the first time and keeps it for later runs, while InitializeData is passed
    // on each time. T comes from the field's own shared_ptr type, so one lambda serves all four
    // handlers.
    auto make = [this, provider](auto& field, const char* suffix) {
        using T = typename std::decay_t<decltype(field)>::element_type;
        if (!field) {
            field = std::make_shared<T>();
            field->name = GetName() + suffix;
        }
        field->InitializeData(provider);
    };
    make(m_HandleSelectResearchCardsEventState, "/HandleResearchFromHandleStartingCard");
    if (UsesOndrel()) make(m_HandleSelectOndrelCardsEventState, "/HandleSelectOndrelFromHandleStartingCard");
    make(m_HandleStartingCorporationEventState, "/HandleStartingCorporationFromHandleStartingCard");
    if (UsesSoloHestrels())
        make(m_HandleSelectHestrelsTilesEventState, "/HandleSelectHestrelsTilesFromHandleStartingCard");
}

void HandleStartingCardEventState::CleanData()
{
    // Both answers depend on _Game, so they are read before any clean-up starts.
    const bool ondrel = UsesOndrel();
    const bool hestrels = UsesSoloHestrels();
    ResetHandleState();
    if (m_HandleSelectResearchCardsEventState) m_HandleSelectResearchCardsEventState->CleanData();
    if (ondrel && m_HandleSelectOndrelCardsEventState) m_HandleSelectOndrelCardsEventState->CleanData();
    if (m_HandleStartingCorporationEventState) {
        // A token of 0 stands for no subscription. One can still be open here if the corporation
        // handler has not reported back.
        if (m_CorpoToken) m_HandleStartingCorporationEventState->OnHandleFinished.Unsubscribe(m_CorpoToken);
        m_CorpoToken = 0;
        m_HandleStartingCorporationEventState->CleanData();
    }
    if (hestrels && m_HandleSelectHestrelsTilesEventState) m_HandleSelectHestrelsTilesEventState->CleanData();
    HandleEventStateT::CleanData();
}

void HandleStartingCardEventState::ResetHandleState()
{
    // All four have to be false before a card is handled, or TryEndHandle would pass too soon;
    // InitializeData and CleanData both see to it.
    m_SelectedCorpo = false;
    m_HandledOndrel = false;
    m_HandledActions = false;
    m_HandledHestrels = false;
}

void HandleStartingCardEventState::HandleEvent(const std::shared_ptr<StartingCardEvent>& event)
{
    // Added with OR, so other status bits already set remain.
    if (_EventProvider)
        _EventProvider->CurrentStatus = _EventProvider->CurrentStatus | EventProvider::EStatus::ToHandle;
    if (_Context) _Context->StatesPresenter().ShowPlayerTrayAndTabs(true);
    m_Index = m_Count;
    Orvo::Log::DebugLazy([&] { return "Begin Handle event cards " + GetName() + " " + EventsText(_Game); });
    // TryEndHandle takes this card off again: starting from 0, m_Index becomes 0 and m_Count stays
    // 1 until the card is done.
    ++m_Count;
    // Subscribed before the corporation event is passed on, because that HandleEvent raises
    // OnHandleFinished before it returns; a later subscription would miss it and the card would
    // never end.
    if (m_HandleStartingCorporationEventState)
        m_CorpoToken = m_HandleStartingCorporationEventState->OnHandleFinished.Subscribe(
            [this](const std::shared_ptr<StartingCorporationEvent>&) { OnStartingCorpoHandled(); });
    // The corporation goes first: its set-up resets the board's data banks, and the Ondrel handler
    // then works on that same board.
    if (m_HandleStartingCorporationEventState)
        m_HandleStartingCorporationEventState->HandleEvent(std::make_shared<StartingCorporationEvent>(*event));
    if (UsesOndrel() && m_HandleSelectOndrelCardsEventState)
        m_HandleSelectOndrelCardsEventState->HandleEvent(std::make_shared<SelectOndrelCardsEvent>(*event));
    // Set whether or not the extension is in use, as TryEndHandle waits for this flag either way.
    m_HandledOndrel = true;
    if (m_HandleSelectResearchCardsEventState)
        m_HandleSelectResearchCardsEventState->HandleEvent(std::make_shared<SelectResearchCardsEvent>(*event));
    m_HandledActions = true;
    if (UsesSoloHestrels() && m_HandleSelectHestrelsTilesEventState)
        m_HandleSelectHestrelsTilesEventState->HandleEvent(std::make_shared<SelectHestrelsTilesEvent>(*event));
    m_HandledHestrels = true;
    TryEndHandle();
}

void HandleStartingCardEventState::OnStartingCorpoHandled()
{
    m_SelectedCorpo = true;
    // Runs inside the very Raise it unsubscribes from. Clearing the token afterwards keeps
    // CleanData from unsubscribing a second time.
    if (m_HandleStartingCorporationEventState && m_CorpoToken)
        m_HandleStartingCorporationEventState->OnHandleFinished.Unsubscribe(m_CorpoToken);
    m_CorpoToken = 0;
    TryEndHandle();
}

void HandleStartingCardEventState::TryEndHandle()
{
    // For one card the first call comes from the corporation handler, with one flag of four set,
    // and returns here. The second, at the end of HandleEvent, finds all four and goes on.
    if (!m_SelectedCorpo || !m_HandledOndrel || !m_HandledActions || !m_HandledHestrels) return;
    if (_Context) _Context->StatesPresenter().ShowPlayerTrayAndTabs(false);
    UpdateEventStatus();
    --m_Count;
    Orvo::Log::DebugLazy([&] { return "End Handle event cards " + GetName() + " " + EventsText(_Game); });
}
