/*
 * Applies game events to the model and the view, one state class per kind of event. The base
 * class's Begin loads the shared pointers (_Game, _Context, _GameData, _EventProvider) and passes
 * the typed event to HandleEvent, which changes the model, asks the presenter for logs or
 * animations and finishes with UpdateEventStatus. That last call may sit in a callback that runs
 * after HandleEvent has returned. CleanData nulls the shared pointers, so late callbacks test them
 * again, and UpdateEventStatus does nothing once the provider is gone.
 */
#include "flow/HandleEventStates.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerAction.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "foundation/EnumInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace HandleEventStateDetail {

std::string LogText(IFlowGame* game, const IEvent& event)
{
    // With no game, offline, or for this user's own seat, the full ToString text is used; another
    // seat's event online is reduced to these four fields.
    if (game && game->IsOnline() && event.GetPlayerLocalID() != game->GetMyPlayerLocalId())
        return Orvo::Format("{0} PlayerLocalID:{1} ProxyPlayerLocalID:{2} Time:{3}", event.TypeName(),
                            event.GetPlayerLocalID(), event.GetProxyPlayerLocalID(), event.GetTime());
    return event.ToString();
}

// Gives 0 without game data, so the history record and the pass-device title can ask for it
// untested.
int CurrentGeneration(QV_GameData* data) { return data ? data->GenerationLevel : 0; }

}  // namespace HandleEventStateDetail

namespace {

// Null when the board or its bank is missing, so callers test the result before changing or
// reading the amount.
QV_PlayerResourceData* Money(QV_PlayerBoardData* board)
{
    return board && board->ResourceBank ? board->ResourceBank->MegaCredits() : nullptr;
}

}  // namespace

// ---- game actions ----

void HandleGameActionEventState::HandleEvent(const std::shared_ptr<GameActionEvent>& event)
{
    if (_Context) _Context->StatesPresenter().LogPlayerAction(*event);
    // Without an event player nothing can be played, yet the ending still runs so that the event
    // gets marked handled and the flow can go on.
    GameActionEventPlayer* player = _Game ? _Game->GetEventPlayer() : nullptr;
    if (!player) {
        OnActionEventEnded(event);
        return;
    }
    // The callback holds the event by shared pointer, which keeps it alive during playback, but
    // holds this state by plain pointer, so the state must outlive the playback.
    player->PlayAll(event, [this, event] { OnActionEventEnded(event); });
}

// Reached directly or from the end of PlayAll. If CleanData ran in between, _Game is null and the
// event is left unmarked.
void HandleGameActionEventState::OnActionEventEnded(const std::shared_ptr<GameActionEvent>& event)
{
    if (!_Game) {
        Orvo::Log::Error("OnActionEventEnded : Game is null ref", Orvo::GameLogTags::HandlingEvent);
        return;
    }
    // Only an event that names an action has a root to look up by its path; the triggered children
    // of that root are reset before the event is closed.
    if (event->GameActionID)
        if (PlayerAction* root =
                PlayerAction::GetPlayerActionByPathID(*event->GameActionID, event->PlayerLocalID, _GameData))
            root->ResetTriggeredChildActions(true);
    // Kept as a closure because the presenter decides when to run it. The phase is read at that
    // moment, and the event is marked handled before the other listeners are told, so they find
    // its status already updated.
    auto finish = [this, event] {
        const EPhase phase = _Context ? _Context->GetCurrentPhase() : EPhase::None;
        Orvo::Log::InfoLazy(
            [&] {
                return Orvo::Format("{0} Phase has finished handling event of type: {1}",
                                    Orvo::EnumInfo<EPhase>::GetName(phase), event->ActionType);
            },
            Orvo::GameLogTags::HandlingEvent);
        UpdateEventStatus();
        TellOtherPlayerHasPlayed(*event);
    };
    if (_Context) _Context->StatesPresenter().OnActionDone(*event, finish);
    else finish();
}

void HandleGameActionEventState::TellOtherPlayerHasPlayed(const GameActionEvent& event)
{
    // The seat check and GameInfo belong to the concrete game, not to IFlowGame, so any other
    // implementation ends here quietly. A reload is also silent, since its events are played again
    // rather than new.
    auto* game = dynamic_cast<QV_Game*>(_Game);
    if (!game || game->IsReloadingGame() || !game->ActionContext().IsSeatDecidedElsewhere(event.PlayerLocalID)) return;
    QV_Player* player = game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(event.PlayerLocalID) : nullptr;
    game->GameFlowEvents().OtherPlayerHasPlayed.Raise(OtherPlayerHasPlayedArgs{player});
}

// ---- player changes ----

void HandlePlayerChangeState::InitializeData(IServiceProvider* provider)
{
    HandleEventStateT::InitializeData(provider);
    m_RequestedPlayerToPlay = provider ? provider->GetRequestedPlayerToPlay() : nullptr;
}

void HandlePlayerChangeState::CleanData()
{
    HandleEventStateT::CleanData();
    m_RequestedPlayerToPlay = nullptr;
}

void HandlePlayerChangeState::HandleEvent(const std::shared_ptr<PlayerChange>& event)
{
    ChangePlayerToNextPlayer(event->PlayerLocalID);
}

// Virtual, so that the callbacks of a derived state reach the derived version. The context
// switches the player first, and only then is the event marked handled.
void HandlePlayerChangeState::ChangePlayerToNextPlayer(int playerLocalId)
{
    if (_Context) _Context->ChangePlayerToNextPlayer(playerLocalId);
    UpdateEventStatus();
}

void PlayerOrderHandlePlayerChangeState::HandleEvent(const std::shared_ptr<PlayerChange>& event)
{
    const int next = event->PlayerLocalID;
    // The plain ending: change the player at once. It is replaced below when a person must first
    // take over the device, so just one of the two versions runs.
    std::function<void()> continuation = [this, next] { ChangePlayerToNextPlayer(next); };
    if (_Context && _Context->IsDevicePassedToHuman(next) && !_Game->IsReloadingGame()) {
        IFlowStatesPresenter& presenter = _Context->StatesPresenter();
        // Title and text are built now and captured by value, so the popup shows the generation
        // and colour name as they stood before the reorder animation.
        const std::string title = Orvo::Format(presenter.GetLocalizedText("GameMessage/NewGenerationTitle"),
                                               HandleEventStateDetail::CurrentGeneration(_GameData));
        const std::string text =
            Orvo::Format(presenter.GetLocalizedText("GameMessage/PassDevice"), presenter.GetPlayerColorName(next));
        continuation = [this, next, title, text] {
            _Context->StatesPresenter().ShowPopupYesOnly(title, text, [this, next] { ChangePlayerToNextPlayer(next); });
        };
    }
    // The order is animation, then the popup if there is one, then the player change; without a
    // context the change happens immediately.
    if (_Context) _Context->StatesPresenter().TriggerReorderAnimation(continuation);
    else continuation();
}

void PlayerOrderHandlePlayerChangeState::ChangePlayerToNextPlayer(int playerLocalId)
{
    // The base step switches the current player before the generation order is changed.
    HandlePlayerChangeState::ChangePlayerToNextPlayer(playerLocalId);
    if (_Context) _Context->ChangeGenerationOrder();
    UpdateEventStatus();
}

// ---- draft and research ----

void HandleDraftCardEventState::HandleEvent(const std::shared_ptr<DraftCardEvent>& event)
{
    QV_PlayerBoardData* board = _GameData ? _GameData->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (board && event->SelectedCards) {
        // A set makes the lookup below cheap and drops duplicate ids. With 4, 9 and 12 available
        // and 9 selected, 4 and 12 stay available.
        auto selected = std::make_unique<std::set<int>>(event->SelectedCards->begin(), event->SelectedCards->end());
        if (board->AvailableCards) {
            auto& available = *board->AvailableCards;
            available.erase(std::remove_if(available.begin(), available.end(),
                                           [&selected](int card) { return selected->count(card) != 0; }),
                            available.end());
        }
        // Must come after the erase above: the move leaves the pointer empty, and the predicate
        // reads through it.
        board->SetSelectedDraftCards(std::move(selected));
    }
    UpdateEventStatus();
}

bool HandleSelectResearchCardsEventState::HasToPay(const QV_PlayerBoardData& board)
{
    // Without a context the phase counts as None, so the player pays.
    const EPhase phase = _Context ? _Context->GetCurrentPhase() : EPhase::None;
    return !(phase == EPhase::PlayerSetup && board.Corporation == ECorporationType::Beginner);
}

void HandleSelectResearchCardsEventState::HandleEvent(const std::shared_ptr<SelectResearchCardsEvent>& event)
{
    QV_PlayerBoardData* board = _GameData ? _GameData->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    IGameModelContext* model = _Game ? _Game->GetModelContext() : nullptr;
    if (!board || !model) {
        UpdateEventStatus();
        return;
    }
    // A missing selection counts as an empty one: nothing is bought and the whole offer is
    // discarded.
    const std::vector<int> selected = event->SelectedCards ? *event->SelectedCards : std::vector<int>{};
    board->AddCardsToHand(selected, *model);
    int change = 0;
    const QV_GameDataSet* dataSet = _Game->GetGameDataSet();
    IActionContext* service = _Game->GetActionContext();
    if (HasToPay(*board) && dataSet && service) {
        // The size is cast to int because multiplying a negative cost by an unsigned size would
        // wrap around. At a cost of 3, four cards give -12.
        change =
            -dataSet->GetCardPurchaseCostForPlayer(*service, event->PlayerLocalID) * static_cast<int>(selected.size());
        if (QV_PlayerResourceData* money = Money(board)) money->IncrementQuantityValue(change, true);
    }
    // Collects the offered cards that were not bought: an offer of 1, 2, 3, 4 with 2 and 4
    // selected discards 1 and 3. Being a copy, it is unaffected when the offer is cleared.
    std::vector<int> rest;
    if (board->AvailableCards)
        for (int card : *board->AvailableCards)
            if (std::find(selected.begin(), selected.end(), card) == selected.end()) rest.push_back(card);
    if (!rest.empty()) _GameData->DiscardActionCards(rest, *model);
    if (board->AvailableCards) board->AvailableCards->clear();

    IFlowSeat* current = _Context ? _Context->GetSeat(_Game->GetCurrentPlayerLocalId()) : nullptr;
    // The animation depends on the game's current seat, not on the event's, and is skipped when
    // nothing was paid. It receives the amount after payment together with the change, and the
    // event is marked handled only when it ends.
    if (current && current->IsMe() && change != 0) {
        QV_PlayerResourceData* money = Money(board);
        _Context->StatesPresenter().TriggerMoneyAnimation(event->PlayerLocalID, money ? money->Quantity() : 0, change,
                                                          [this] { UpdateEventStatus(); });
        return;
    }
    UpdateEventStatus();
}

// ---- final plant conversion ----

bool HandleFinalPlantConversionEventState::DoReplay(const FinalPlantConversionEvent& event) const
{
    // The emptiness test protects front() below. Only the first tile is examined; if its slot is
    // no longer available, the conversion is not played again.
    if (!event.GreeneryTilePositions || event.GreeneryTilePositions->empty()) return false;
    if (!_GameData || !_GameData->BoardData) return false;
    const QV_GridSlotTileData* slot = _GameData->BoardData->GetGridElementByID(event.GreeneryTilePositions->front());
    return slot && slot->IsAvailableForPlayer(event.PlayerLocalID);
}

void HandleFinalPlantConversionEventState::HandleEvent(const std::shared_ptr<FinalPlantConversionEvent>& event)
{
    IFlowSeat* seat = _Context ? _Context->GetSeat(event->PlayerLocalID) : nullptr;
    GameActionEventPlayer* player = _Game ? _Game->GetEventPlayer() : nullptr;
    // DoReplay comes first and also guarantees that the tile list dereferenced below exists.
    if (!DoReplay(*event) || !seat || !player) {
        UpdateEventStatus();
        return;
    }
    GameActionEventPtr root = seat->CreateLastPlantConversionAction(*event->GreeneryTilePositions);
    if (!root) {
        UpdateEventStatus();
        return;
    }
    // Set only after the early returns, because the playback callback is what clears it again.
    _Context->SetIsReplay(true);
    player->PlayAll(root, [this] {
        if (_Context) _Context->SetIsReplay(false);
        UpdateEventStatus();
    });
}

// ---- Redere reward ----

void HandleGiveRedereEffectEventState::HandleEvent(const std::shared_ptr<GameActionEvent>& event)
{
    QV_PlayerBoardData* board = _GameData ? _GameData->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    const QV_GameDataSet* dataSet = _Game ? _Game->GetGameDataSet() : nullptr;
    const QV_CorporationData* corporation = board && dataSet && dataSet->CorporationDataSet
                                                ? dataSet->CorporationDataSet->GetCardByType(board->Corporation)
                                                : nullptr;
    if (board && corporation) {
        // Counts repeated tags separately: two Microbe tags are worth either 2 microbes or 4
        // money. A target other than 0 or 1 gives nothing, but the event is still marked handled.
        const int microbes =
            static_cast<int>(std::count(corporation->Tags.begin(), corporation->Tags.end(), ETagType::Microbe));
        if (event->TargetChildActionID == 0) {
            // The corporation is addressed as a card by its negated type value, so type 12 becomes
            // card id -12.
            AddCardResource(_Game ? _Game->GetActionContext() : nullptr, *board, -static_cast<int>(board->Corporation),
                            EResourceType::Microbe, microbes);
        } else if (event->TargetChildActionID == 1) {
            if (QV_PlayerResourceData* money = Money(board)) money->IncrementQuantityValue(2 * microbes, true);
        }
    }
    UpdateEventStatus();
}

// ---- Drovia solar phase ----

void HandleDroviaSolarPhaseEventState::HandleEvent(const std::shared_ptr<SolarPhaseEvent>& event)
{
    if (!_GameData || !_Game) {
        UpdateEventStatus();
        return;
    }
    const auto parameter = static_cast<EGlobalParameter>(event->SelectedGlobalParameter);
    // The fallback presenter lets the calls below go without a null test.
    IFlowStatesPresenter& presenter = _Context ? _Context->StatesPresenter() : IFlowStateContext::NullPresenter();
    presenter.LogSolarPhase(*event);
    IGameModelContext* model = _Game->GetModelContext();
    m_GlobalParameterData = _GameData->GetGlobalParameterData(parameter);
    // The raise happens before the switch, whose threshold tests therefore see the new value.
    if (m_GlobalParameterData) m_GlobalParameterData->IncreaseValue(1, true, model);

    m_IsReloadingGame = _Game->IsReloadingGame();
    // An action being played decides whose animation setting counts; otherwise the current player
    // does. A seat that can't be found is treated as an opponent.
    int acting = _Game->GetCurrentPlayerLocalId();
    if (GameActionEventPlayer* player = _Game->GetEventPlayer())
        if (player->CurrentlyHandledAction()) acting = player->CurrentlyHandledAction()->PlayerLocalID;
    IFlowSeat* actingSeat = _Context ? _Context->GetSeat(acting) : nullptr;
    m_ShouldSkipAnimations =
        m_IsReloadingGame || _Game->ShouldSkipAnimation(actingSeat ? actingSeat->IsOpponent() : true);
    if (_EventProvider)
        _EventProvider->SetCurrentProvidedEvent(_EventProvider->CurrentEvent, EventProvider::EStatus::ToHandle);

    auto* temperature = _GameData->GetGlobalParameterData(EGlobalParameter::TemperatureLevel);
    auto* oxygen = _GameData->GetGlobalParameterData(EGlobalParameter::OxygenLevel);
    auto* ocean = _GameData->GetGlobalParameterData(EGlobalParameter::OceanLevel);
    // Temperature landing exactly on 0 also brings an ocean, unless oceans are at their maximum.
    // It is shared because an oxygen bonus can lead here too.
    auto temperatureBranch = [&] {
        presenter.RefreshGlobalParameters(!m_ShouldSkipAnimations);
        if (temperature && temperature->Value == 0 && ocean && !ocean->HasReachedMaxValue())
            PlaceSolarPhaseOcean(*event, true);
    };
    switch (parameter) {
    case EGlobalParameter::OxygenLevel:
        presenter.RefreshGlobalParameters(!m_ShouldSkipAnimations);
        // Bonuses can chain: oxygen reaching 8 raises temperature one step, and if that step
        // reaches 0, an ocean follows.
        if (oxygen && oxygen->Value == 8 && temperature && !temperature->HasReachedMaxValue()) {
            temperature->IncreaseValue(1, true, model);
            temperatureBranch();
        }
        break;
    case EGlobalParameter::TemperatureLevel: temperatureBranch(); break;
    // Passes false because the ocean level was already raised above; true would count it twice.
    case EGlobalParameter::OceanLevel: PlaceSolarPhaseOcean(*event, false); break;
    case EGlobalParameter::DroviaScale: presenter.RefreshGlobalParameters(!m_ShouldSkipAnimations); break;
    default: break;
    }
    if (_Context) _Context->PlaySolarPhaseTriggeredEffects(parameter);
    if (!m_ShouldSkipAnimations) presenter.PlaySound("SFX_INGAME_GPINCREASE");
    UpdateEventStatus();
    // Comes after the event is marked handled. Marking runs listeners, so _Game is tested once
    // more.
    if (_Game) _Game->CompleteSolarPhaseStep(EGameExtension::Drovia, true);
}

void HandleDroviaSolarPhaseEventState::PlaceSolarPhaseOcean(const SolarPhaseEvent& event, bool raise)
{
    if (!_GameData) return;
    // Raises the level only for a bonus ocean; the tile is placed in both cases, on the tile the
    // event names.
    if (raise)
        if (auto* ocean = _GameData->GetGlobalParameterData(EGlobalParameter::OceanLevel))
            ocean->IncreaseValue(1, true, _Game ? _Game->GetModelContext() : nullptr);
    if (_Context) {
        _Context->StatesPresenter().RefreshGlobalParameters(!m_ShouldSkipAnimations);
        _Context->PlaceSolarPhaseOcean(event.PlayerLocalID, event.TileID);
    }
}

void HandleDroviaSolarPhaseEventState::CleanData()
{
    // The flags are reset along with the base pointers so that the next solar-phase event starts
    // from defaults.
    HandleEventStateT::CleanData();
    m_GlobalParameterData = nullptr;
    m_ShouldSkipAnimations = false;
    m_IsReloadingGame = false;
}
