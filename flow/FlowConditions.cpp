/*
 * Evaluates yes-or-no conditions on the running game, such as whether a phase has ended or an
 * event waits. Begin stores the provider and the game and then calls OnBegin, where some
 * conditions keep a phase, a seat or a count for later; IsSatisfied combines these with live
 * state, so Begin has to run first. End calls OnEnd before it clears the pointers, so clean-up can
 * still reach the game. With no game, HasPendingEventCondition and IsCalloutFinished answer true,
 * unlike the conditions that test m_Game first.
 */
#include "flow/FlowConditions.h"

#include <algorithm>
#include <utility>

#include "actions/ActionContext.h"
#include "flow/IFlowGame.h"
#include "flow/InitializationPhase.h"
#include "flow/ProductionPhases.h"
#include "flow/QV_StateMachine.h"
#include "flow/SimpleStateMachine.h"
#include "flow/SolarPhases.h"
#include "foundation/CastByType.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/EventHistory.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/IServiceProvider.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/SimultaneousTurnBuffer.h"
#include "model/StashGameDataService.h"

namespace {

constexpr int kTradeWithHestrelActionType = 45;

// A missing parameter counts as not being at its maximum.
bool AtMax(const BorrowedPart<QV_GlobalParameterGameData>& parameter)
{
    return parameter && parameter.Peek()->HasReachedMaxValue();
}

int LastOf(const std::vector<int>& order) { return order.empty() ? -1 : order.back(); }

// The last event of kind T registered in the generation: the one the generation's history of T ends with, found
// from the end without gathering the others.
template <typename T>
const T* LastOfGeneration(const EventHistory& history, int generation)
{
    // The index map holds, for each generation, the position just after its last entry, so a
    // generation begins where the one before it ends. With 5 stored for generation 2 and 9 for
    // generation 3, generation 3 is searched from entry 8 down to entry 5.
    const auto& entries = history.History();
    const auto& lastIndices = history.HistoryLastIndexPerGenerations;
    const auto it = lastIndices.find(generation);
    if (entries.empty() || it == lastIndices.end()) return nullptr;
    const auto previous = lastIndices.find(generation - 1);
    const int end = std::min(it->second, static_cast<int>(entries.size()));
    // Without an entry for the generation before, the search reaches back to 0. The clamps keep
    // both ends inside the history even if a stored index is larger than the list.
    const int start = std::clamp(previous == lastIndices.end() ? 0 : previous->second, 0, end);
    // Going backwards lets the first match be the latest one. The returned pointer still belongs
    // to the history.
    for (int i = end - 1; i >= start; --i)
        if (const auto* typed = dynamic_cast<const T*>(entries[static_cast<std::size_t>(i)].GameStateEvent.get()))
            return typed;
    return nullptr;
}

}  // namespace

void UFlowGameCondition::Begin(IServiceProvider* provider)
{
    m_Provider = provider;
    m_Game = m_FlowGame.Of(provider);
    OnBegin();
}

void UFlowGameCondition::End()
{
    OnEnd();
    m_Provider = nullptr;
    m_Game = nullptr;
}

QV_GameData* UFlowGameCondition::GameData() const { return m_Game ? m_Game->GetGameData() : nullptr; }

// ---- phase ends ----

bool EndInitializationPhaseCondition::IsSatisfied()
{
    if (!m_Game || !m_Game->InitializationComplete()) return false;
    if (!m_Game->IsCustomGame()) return true;
    // A custom game must also have finished playing its card actions, which the phase object keeps
    // track of. If the phase cannot be found, the condition stays false.
    SimpleStateMachine* root = m_Game->GetRootStateMachine();
    InitializationPhase* phase = root ? root->FirstStateOfType<InitializationPhase>() : nullptr;
    return phase && phase->HasFinishedPlayingCardActions;
}

bool EndProductionPhaseCondition::IsSatisfied()
{
    if (!m_Game) return false;
    // The phase is taken from the deepest current state, so the condition is false while any other
    // kind of state is the deepest.
    auto* phase = CastByType<ProductionPhase>(m_Game->GetDeepestCurrentState());
    return phase && phase->PlayerReadyCount >= static_cast<int>(m_Game->GetPlayersLocalIDs().size());
}

void EndPlayerOrderPhaseCondition::OnBegin()
{
    if (m_Game) m_StartingPhasePlayerOrder = m_Game->GetGenerationPlayerOrder();
    // The field is emptied before the stop function runs, so it is called once, and a second Begin
    // does not leave two subscriptions behind.
    if (m_StopPhaseStart) std::exchange(m_StopPhaseStart, nullptr)();
    if (m_Game)
        m_StopPhaseStart = SubscribeToGameEvent(m_Game->FlowEventsHandle(), &FlowEvents::PhaseStart, [this](QV_Phase*) {
            // The start of any phase takes a new reference order, so a change of order made before
            // that start is not counted as this phase's work.
            if (m_Game) m_StartingPhasePlayerOrder = m_Game->GetGenerationPlayerOrder();
        });
}

void EndPlayerOrderPhaseCondition::OnEnd()
{
    // The callback captures this, so the subscription must end before the condition goes away.
    if (m_StopPhaseStart) std::exchange(m_StopPhaseStart, nullptr)();
    m_StartingPhasePlayerOrder.clear();
}

bool EndPlayerOrderPhaseCondition::IsSatisfied()
{
    if (!m_Game) return false;
    const std::vector<int> order = m_Game->GetGenerationPlayerOrder();
    if (order.empty() || m_StartingPhasePlayerOrder.empty()) return false;
    // Only the first seat is compared: going from 1, 2, 3 to 2, 3, 1 ends the phase, going to 1,
    // 3, 2 does not.
    return order.front() != m_StartingPhasePlayerOrder.front();
}

bool EndSolarPhaseCondition::IsSatisfied()
{
    if (!m_Game) return false;
    // One unfinished extension is enough to hold the phase; with no extensions listed, it counts
    // as complete.
    for (const auto& [extension, done] : m_Game->SolarPhasesComplete())
        if (!done) return false;
    return true;
}

bool EndGiveRedereEffectPhaseCondition::IsSatisfied()
{
    return m_Game && m_Game->GiveRedereEffectPhaseHandledComplete();
}

void EndEndGamePhaseCondition::OnBegin()
{
    // The phase is looked up once here; its IsAnimationDone flag is read live on each check.
    m_EndGamePhase = m_EndGamePhaseOfRoot.Get(m_Game ? m_Game->GetRootStateMachine() : nullptr);
}

bool EndEndGamePhaseCondition::IsSatisfied() { return m_EndGamePhase && m_EndGamePhase->IsAnimationDone; }

// ---- the vocabulary ----

bool AmIAllowedToPlayCondition::IsSatisfied() { return m_Game && m_Game->AmIAllowedToPlay(); }

bool CanIncreaseGlobalParameter::IsSatisfied()
{
    QV_GameData* data = GameData();
    if (!data) return false;
    // One of the three below its maximum is enough. The Drovia scale is consulted only when all
    // three are full, and then only if Drovia is in use and the scale exists.
    if (!(AtMax(data->OceanLevel) && AtMax(data->OxygenLevel) && AtMax(data->TemperatureLevel))) return true;
    return m_Game->UseDrovia() && data->DroviaScaleLevel && !data->DroviaScaleLevel->HasReachedMaxValue();
}

bool CheckGameVariant::IsSatisfied()
{
    // Any is not a wildcard here: a condition left at Any is never satisfied.
    return m_Game && m_VariantToCheck != EGameVariant::Any && m_Game->GetVariantType() == m_VariantToCheck;
}

bool CheckIfExtensionIsUsedCondition::IsSatisfied() { return m_Game && m_Game->IsExtensionUsed(m_ExtensionToCheck); }

bool GenerationNumberCondition::IsSatisfied()
{
    QV_GameData* data = GameData();
    return data && data->GenerationLevel == m_GenerationNumberRequired;
}

void HasEnoughCardsToResearch::OnBegin()
{
    // The number of seats is fixed at Begin, while the remaining cards are counted on each check.
    m_PlayerCount = m_Game ? static_cast<int>(m_Game->GetPlayersLocalIDs().size()) : 0;
}

bool HasEnoughCardsToResearch::IsSatisfied()
{
    QV_GameData* data = GameData();
    // Each seat needs its full share: 4 cards for 3 players ask for at least 12 remaining.
    return data && data->CountRemaningActionCard() >= m_CardCountToDraw * m_PlayerCount;
}

bool IsEverySeatDecidedElsewhere(IFlowGame* game)
{
    IActionContext* context = game ? game->GetActionContext() : nullptr;
    if (!context) return false;
    const std::vector<int> seats = game->GetPlayersLocalIDs();
    // all_of is true for an empty list, so a game without seats is ruled out first.
    return !seats.empty() && std::all_of(seats.begin(), seats.end(),
                                         [context](int seat) { return context->IsSeatDecidedElsewhere(seat); });
}

bool IsTableWatchedOnlyCondition::IsSatisfied() { return IsEverySeatDecidedElsewhere(m_Game); }

bool HasPendingEventCondition::IsSatisfied()
{
    GameState* state = m_Game ? m_Game->GetGameState() : nullptr;
    // A missing game state reads as pending, so a check for a drained log cannot pass before there
    // is a log.
    return !state || state->HasPendingEvent();
}

bool HasSaveEventCondition::IsSatisfied()
{
    EventProvider* provider = m_Provider ? m_Provider->GetEventProvider() : nullptr;
    // The status is a set of flags, so the bit is tested instead of comparing the whole value. The
    // event itself is needed too, as the flag alone gives nothing to save.
    return provider && provider->CurrentEvent &&
           (static_cast<int>(provider->CurrentStatus) & static_cast<int>(EventProvider::EStatus::ToSave)) != 0;
}

bool HasSimultaneousTurnBufferedEvent::IsSatisfied()
{
    SimultaneousTurnBuffer* buffer = m_Provider ? m_Provider->GetSimultaneousTurnBuffer() : nullptr;
    if (!m_Game || !buffer) return false;
    // When this device may play, the question is about the current player; otherwise it is about
    // the device's own seat as the server numbers it.
    const int player = m_Game->AmIAllowedToPlay() ? m_Game->GetCurrentPlayerLocalId() : m_Game->GetServerMyLocalId();
    auto it = buffer->BufferedEvent.find(player);
    // An entry that exists but holds no event counts as nothing buffered.
    return it != buffer->BufferedEvent.end() && it->second != nullptr;
}

bool HasRederePublicEffect::IsSatisfied()
{
    if (!m_Game) return false;
    const int current = m_Game->GetCurrentPlayerLocalId();
    // -1 means there is no current player, so no seat is asked about.
    return current != -1 && m_Game->HasRederePublicEffect(current);
}

bool HasStashedGameData::IsSatisfied()
{
    StashGameDataService* stash = m_Provider ? m_Provider->GetStashGameDataService() : nullptr;
    return stash && stash->CurrentStash != nullptr;
}

void IsCalloutFinished::OnBegin() { m_Callout = m_Game ? m_Game->GetPresenter() : nullptr; }

// Without a presenter there is no callout to wait for, and the condition is met at once.
bool IsCalloutFinished::IsSatisfied() { return !m_Callout || !m_Callout->HasCallout(); }

bool IsCurrentPlayerOpponent::IsSatisfied()
{
    return m_Game && m_Game->IsPlayerOpponent(m_Game->GetCurrentPlayerLocalId());
}

bool IsCustomGame::IsSatisfied() { return m_Game && m_Game->IsCustomGame(); }

bool IsDraft::IsSatisfied() { return m_Game && m_Game->IsDraftUsed(); }

// Set-up mistakes are only logged here. An extension missing from SolarPhasesComplete leaves
// IsSatisfied false, so the log is the place to find out why the flow does not move on.
void IsExtensionSolarPhaseCompletedCondition::OnBegin()
{
    if (m_ExtensionToCheck == EGameExtension::None) {
        Orvo::Log::Error(
            "The given extension to check is not defined m_ExtensionToCheck in  "
            "IsExtensionSolarPhaseCompletedCondition !");
        return;
    }
    if (m_Game && !m_Game->SolarPhasesComplete().contains(m_ExtensionToCheck))
        Orvo::Log::Error(Orvo::Format("The given extension isn't defined {0} : {1} in {2} !", "m_ExtensionToCheck",
                                      Orvo::EnumInfo<EGameExtension>::GetName(m_ExtensionToCheck),
                                      "SolarPhasesComplete"));
}

bool IsExtensionSolarPhaseCompletedCondition::IsSatisfied()
{
    if (!m_Game) return false;
    auto& steps = m_Game->SolarPhasesComplete();
    auto it = steps.find(m_ExtensionToCheck);
    return it != steps.end() && it->second;
}

bool IsLastPlayerCondition::IsSatisfied()
{
    return m_Game && m_Game->GetCurrentPlayerLocalId() == LastOf(m_Game->GetGenerationPlayerOrder());
}

bool IsOnline::IsSatisfied() { return m_Game && m_Game->IsOnline(); }

bool IsPassAndPlay::IsSatisfied() { return m_Game && m_Game->IsPassAndPlayGame(); }

bool IsPendingEventOpponentCondition::IsSatisfied()
{
    GameState* state = m_Game ? m_Game->GetGameState() : nullptr;
    // A look at the next event without taking it: the cursor stays, unlike in
    // SetPendingEventToHandleState, which advances it.
    std::shared_ptr<IEvent> next = state ? state->GetNextEvent() : nullptr;
    return next && next->GetPlayerLocalID() != m_Game->GetMyPlayerLocalId();
}

void IsPlayerOrderPhaseReadyToHandleCondition::OnBegin()
{
    m_PlayerOrderPhase = m_PlayerOrderPhaseOfRoot.Get(m_Game ? m_Game->GetRootStateMachine() : nullptr);
}

bool IsPlayerOrderPhaseReadyToHandleCondition::IsSatisfied()
{
    return m_PlayerOrderPhase && m_PlayerOrderPhase->ReadyForPlayerChangeEvent();
}

// The seat is fixed at Begin; a later change of current player is not followed. The condition
// holds when that seat is not waiting to replay.
void IsPlayerWaitToReplay::OnBegin() { m_Player = m_Game ? m_Game->GetCurrentPlayerLocalId() : -1; }

bool IsPlayerWaitToReplay::IsSatisfied() { return m_Game && !m_Game->IsPlayerWaitingToReplay(m_Player); }

bool IsPlayingAfterRedere::IsSatisfied()
{
    QV_GameData* data = GameData();
    if (!data) return false;
    const int current = m_Game->GetCurrentPlayerLocalId();
    bool afterRedere = false;
    for (int player : m_Game->GetGenerationPlayerOrder()) {
        QV_PlayerBoardData* board = data->GetPlayerBoardData(player);
        // The flag is raised before the seat is compared, so the Redere player counts as playing
        // after Redere too. For the order 2, 4, 1 with Redere on seat 4, seat 2 gives false and
        // seats 4 and 1 give true.
        if (!afterRedere && board && board->Corporation == ECorporationType::Redere) afterRedere = true;
        if (player == current) return afterRedere;
    }
    // A current player who is not in the generation order gives false.
    return false;
}

bool IsProvidedEventPlayerChange::IsSatisfied()
{
    EventProvider* provider = m_Provider ? m_Provider->GetEventProvider() : nullptr;
    return provider && CastByType<PlayerChange>(provider->CurrentEvent.get()) != nullptr;
}

bool IsRedereUsedCondition::IsSatisfied()
{
    QV_GameData* data = GameData();
    if (!data) return false;
    const int boards = static_cast<int>(data->PlayerBoardData.size());
    // Player ids count from 1, so the loop runs up to and including the number of boards.
    for (int player = 1; player <= boards; ++player) {
        QV_PlayerBoardData* board = data->GetPlayerBoardData(player);
        if (board && board->Corporation == ECorporationType::Redere) return true;
    }
    return false;
}

bool IsUsedOndrelPhase::IsSatisfied() { return m_Game && m_Game->UseOndrelPhase(); }

bool IsUsedSolarPhase::IsSatisfied() { return m_Game && (m_Game->UseDroviaSolarPhase() || m_Game->UseHestrels()); }

// The first seat of the generation order is remembered at Begin, so a change of order during the
// phase does not move the role to another seat. With no order, -1 keeps the condition false.
void IsWorldGovernement::OnBegin()
{
    const std::vector<int> order = m_Game ? m_Game->GetGenerationPlayerOrder() : std::vector<int>{};
    m_WorldGovernmentPlayer = order.empty() ? -1 : order.front();
}

bool IsWorldGovernement::IsSatisfied()
{
    // The right to play is checked as well, so a device that merely watches that seat's turn gets
    // false.
    return m_Game && m_WorldGovernmentPlayer != -1 && m_Game->GetCurrentPlayerLocalId() == m_WorldGovernmentPlayer &&
           m_Game->AmIAllowedToPlay();
}

bool LastTurnCondition::IsSatisfied()
{
    QV_GameData* data = GameData();
    if (!data) return false;
    // A solo game ends by generation number, with its own limit when the Ondrel phase is in use;
    // other games end when the board is fully terraformed.
    if (m_Game->IsSoloModeGame())
        return data->GenerationLevel >= (m_Game->UseOndrelPhase() ? LastGenInSoloWithOndrel : LastGenInSolo);
    return data->IsFullyTerraformed();
}

bool ReorderAfterSolarPhaseCondition::IsSatisfied()
{
    return m_Game && m_Game->GetCurrentPlayerLocalId() == LastOf(m_Game->GetGenerationPlayerOrder());
}

bool SoloLastTurnCondition::IsSatisfied()
{
    QV_GameData* data = GameData();
    return data && data->GenerationLevel >= m_LastGenerationNumber;
}

bool NeedSubActionHandlingCondition::IsSatisfied()
{
    if (!m_Game || !m_Provider) return false;
    EventProvider* provider = m_Provider->GetEventProvider();
    EventHistory* history = m_Provider->GetEventHistory();
    QV_GameData* data = GameData();
    if (!provider || !history || !data) return false;
    // A provided event that is itself a sub-action hand-over needs no further one.
    if (auto* change = CastByType<PlayerChange>(provider->CurrentEvent.get()); change && change->SubAction)
        return false;
    const int current = m_Game->GetCurrentPlayerLocalId();
    int pending = -1;
    bool subAction = false;
    // Only the latest hand-over of this generation matters: if it is not a sub-action one, earlier
    // sub-actions are ignored.
    const PlayerChange* lastChange = LastOfGeneration<PlayerChange>(*history, data->GenerationLevel);
    if (lastChange && lastChange->SubAction) {
        const PlayerChange& last = *lastChange;
        // Works on a copy, so that removing the current player does not change the list stored in
        // the history.
        std::vector<int> next = last.NextPlayers ? *last.NextPlayers : std::vector<int>{};
        next.erase(std::remove(next.begin(), next.end(), current), next.end());
        // With next players 2 and 3 and seat 2 current, 3 is pending and the result is true. With
        // only seat 2 listed, the hand-over's proxy player is used, and the result is true if that
        // is another seat.
        pending = next.empty() ? last.ProxyPlayerLocalID : next.front();
        subAction = true;
    }
    const bool result = subAction && pending != current;

    auto* action = CastByType<GameActionEvent>(provider->CurrentEvent.get());
    // For this action type the first chosen card is read as a tile, not as a card, which is why
    // the list must not be empty.
    if (action && action->ActionType == kTradeWithHestrelActionType && action->ChosenCards &&
        !action->ChosenCards->empty()) {
        const auto tile = static_cast<EHestrelType>(action->ChosenCards->front());
        // Only these three tiles make other owners answer; a trade with another tile is decided by
        // the hand-over history.
        if (tile == EHestrelType::Dovidudud || tile == EHestrelType::Nyssal || tile == EHestrelType::Harvek) {
            const QV_HestrelsTile* live = data->HestrelsTiles ? (*data->HestrelsTiles)[tile] : nullptr;
            std::vector<int> owners = live ? live->PlayerIDsHestrels() : std::vector<int>{};
            // A tile nobody owns a hestrel on asks nobody: the hand-over history alone decides, so the turn
            // cannot wait for an answer that never comes.
            if (owners.empty()) return result;
            // The current player needs no answer from themselves: owners 1 and 3 with seat 1
            // current give true, while owner 1 alone falls back to the history's result.
            owners.erase(std::remove(owners.begin(), owners.end(), current), owners.end());
            return !owners.empty() || result;
        }
    }
    return result;
}

// Keeps the history, the game data and the local seat for the later checks, so an override must
// call this first.
template <typename TEvent>
void HasLocalPlayerPlayed<TEvent>::OnBegin()
{
    m_EventHistory = m_Provider ? m_Provider->GetEventHistory() : nullptr;
    _GameData = GameData();
    _MyPlayerID = m_Game ? m_Game->GetMyPlayerLocalId() : -1;
}

template <typename TEvent>
bool HasLocalPlayerPlayed<TEvent>::IsEventValid(const TEvent& event)
{
    return event.PlayerLocalID == _MyPlayerID;
}

template <typename TEvent>
bool HasLocalPlayerPlayed<TEvent>::IsSatisfied()
{
    if (!m_EventHistory || !_GameData) return false;
    // Only events of the current generation are searched, so what the player did in an earlier
    // generation does not count. IsEventValid is virtual, which lets a derived condition narrow
    // the match.
    auto events = m_EventHistory->template GetGenerationEventHistory<TEvent>(_GameData->GenerationLevel);
    if (!events || events->empty()) return false;
    for (const auto& event : *events)
        if (event && IsEventValid(*event)) return true;
    return false;
}

// The template's members are defined in this source file, so each event type used elsewhere needs
// its instantiation here, or linking fails.
template class HasLocalPlayerPlayed<DraftCardEvent>;
template class HasLocalPlayerPlayed<StartingCardEvent>;
template class HasLocalPlayerPlayed<SelectResearchCardsEvent>;

void HasLocalPlayedDraftCardEvent::OnBegin()
{
    // The base call fills _GameData and _MyPlayerID, which the board lookup needs.
    HasLocalPlayerPlayed<DraftCardEvent>::OnBegin();
    m_LocalPlayerBoardData = _GameData ? _GameData->GetPlayerBoardData(_MyPlayerID) : nullptr;
}

bool HasLocalPlayedDraftCardEvent::IsEventValid(const DraftCardEvent& event)
{
    if (!HasLocalPlayerPlayed<DraftCardEvent>::IsEventValid(event)) return false;
    if (!m_LocalPlayerBoardData || !event.AvailableCards) return false;
    // A named list for the reference to bind to when the board has no available cards.
    const std::vector<int> empty;
    const std::vector<int>& offered =
        m_LocalPlayerBoardData->AvailableCards ? *m_LocalPlayerBoardData->AvailableCards : empty;
    // The event holds the cards as offered, the board what is left after the pick, so the event
    // must have exactly one more. An event with 5, 8 and 12 matches a board with 5 and 12; once
    // the board shows three new cards, the sizes no longer fit and the pick counts as an earlier
    // one.
    if (event.AvailableCards->size() != offered.size() + 1) return false;
    // Size alone is not enough: a different set of two cards would also fit, so each remaining
    // card must have been among those offered.
    for (int card : offered)
        if (!event.AvailableCards->Contains(card)) return false;
    return true;
}
