/*
 * Builds the starting event of each kind of decision and puts the question to a seat or a page.
 * RequestInputState::BeginState calls GetDefaultInput, publishes the result and then calls
 * RequestInput, which fetches the same event through CurrentInput; the answer is written into that
 * shared event. Turn order and remaining actions are not stored but worked out from the event
 * history each time. The event provider is shared by the requests, which is why the starting-card
 * request sets its own event aside while its parts are being asked. Player changes ask no seat, as
 * their default event already holds the whole answer.
 */
#include "flow/RequestStates.h"

#include <algorithm>
#include <set>

#include "foundation/Log.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/ContentRegistry.h"
#include "model/GameState.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_TagDataBank.h"
#include "model/RandomGeneratorService.h"

namespace {

// The first two are compared with ActionType, the last two with TurnEndType. A TurnEndType is read
// only from an action whose type is kEndTurn.
constexpr int kEndTurn = 1;
constexpr int kTradeWithHestrel = 45;
constexpr int kPass = 0;
constexpr int kPassOndrel = 2;

// Only a trade on one of these tiles starts the chain of hand-overs in
// RequestPlayerChangeSubActionState.
bool IsOwnerAskedTile(int hestrel)
{
    return hestrel == static_cast<int>(EHestrelType::Dovidudud) || hestrel == static_cast<int>(EHestrelType::Nyssal) ||
           hestrel == static_cast<int>(EHestrelType::Harvek);
}

std::shared_ptr<IEvent> LastHistoryEvent(EventHistory* history)
{
    if (!history || history->History().empty()) return nullptr;
    return history->History().back().GameStateEvent;
}

int MaxActionsPerTurn(IFlowGame* game)
{
    const QV_GameDataSet* dataSet = game ? game->GetGameDataSet() : nullptr;
    return dataSet ? dataSet->MaxNbActionPerTurn : 0;
}

// Returns a copy, so callers can erase players from it without touching the tile. Empty covers
// both a tile that is not in the game and one without owners.
std::vector<int> HestrelOwners(QV_GameData* data, int hestrel)
{
    if (!data || !data->HestrelsTiles) return {};
    QV_HestrelsTile* tile = (*data->HestrelsTiles)[static_cast<EHestrelType>(hestrel)];
    return tile ? tile->PlayerIDsHestrels() : std::vector<int>{};
}

}  // namespace

// ---- game actions ----

std::shared_ptr<GameActionEvent> RequestGameActionEventState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    // The -1 is the action type, which keeps GameActionEventInputDoneCondition unsatisfied until
    // an action is chosen.
    return std::make_shared<GameActionEvent>(aPlayerID, aProxyPlayerID, -1);
}

void RequestGameActionEventState::RequestInput()
{
    auto input = CurrentInput();
    if (!input) return;
    IFlowSeat* seat = Seat(input->PlayerLocalID);
    if (!seat) return;
    auto last = std::dynamic_pointer_cast<PlayerChange>(LastHistoryEvent(GetEventHistory()));
    // True while another seat answers within someone's turn. If player 1 trades and 2 and 3 are
    // asked, the changes to 2 and 3 with proxy 1 come through here; the last one, back to 1 with
    // proxy 1, has equal ids and takes the ordinary path below.
    if (last && last->SubAction && last->PlayerLocalID != last->ProxyPlayerLocalID) {
        // Only the trade overwrites the count with -1; for other sub-actions the seat keeps the
        // count it had.
        if (last->ActionType == kTradeWithHestrel) seat->SetNbActionsLeft(-1);
        seat->SelectAction(seat->LocalID());
        return;
    }
    seat->SetNbActionsLeft(GetRemainingActionsCount(seat->LocalID()));
    seat->SelectAction(input->ProxyPlayerLocalID);
}

// Walks the generation's events from the newest back to the change that opened the current turn,
// taking one off for each event of this player. With a maximum of 2 and one action since that
// change, 1 is left. A solo game skips the walk and gets the maximum each time.
int RequestGameActionEventState::GetRemainingActionsCount(int playerLocalId)
{
    IFlowGame* game = FlowGameOf(this);
    const int max = MaxActionsPerTurn(game);
    if (game && game->IsSoloModeGame()) return max;
    int count = max;
    EventHistory* history = GetEventHistory();
    if (!history) return count;
    auto events = history->GetGenerationEventHistory(RequestInputStateDetail::CurrentGeneration(this),
                                                     EventHistory::EStatus::None);
    if (!events) return count;
    for (auto it = events->rbegin(); it != events->rend() && count > 0; ++it) {
        const auto& event = *it;
        if (auto change = std::dynamic_pointer_cast<PlayerChange>(event)) {
            // Hand-overs inside a turn do not end it, so actions made before them still count.
            if (change->SubAction) continue;
            break;
        }
        // Events of other seats, such as answers given during a sub-action, cost this player
        // nothing.
        if (event->GetPlayerLocalID() != playerLocalId) continue;
        auto action = std::dynamic_pointer_cast<GameActionEvent>(event);
        if (action && action->ActionType == kEndTurn) return 0;
        --count;
    }
    return count;
}

std::shared_ptr<GameActionEvent> RequestOndrelActionEventState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    return std::make_shared<GameActionEvent>(aPlayerID, aProxyPlayerID, -1);
}

void RequestOndrelActionEventState::RequestInput()
{
    auto input = CurrentInput();
    if (!input) return;
    IFlowSeat* seat = Seat(input->PlayerLocalID);
    if (!seat) return;
    seat->SetNbActionsLeft(GetRemainingActionsCount(input->ProxyPlayerLocalID));
    seat->SelectOndrelAction(input->ProxyPlayerLocalID);
}

// Stricter than the count for game actions: a change of player, sub-action or not, or an event of
// another seat ends the walk. With a maximum of 2 and the newest events being one by this player
// and then one by another, 1 is left.
int RequestOndrelActionEventState::GetRemainingActionsCount(int playerLocalId)
{
    IFlowGame* game = FlowGameOf(this);
    if (game && game->IsSoloModeGame()) return 2;
    int count = MaxActionsPerTurn(game);
    EventHistory* history = GetEventHistory();
    if (!history) return count;
    auto events = history->GetGenerationEventHistory(RequestInputStateDetail::CurrentGeneration(this),
                                                     EventHistory::EStatus::None);
    if (!events) return count;
    for (auto it = events->rbegin(); it != events->rend() && count > 0; ++it) {
        const auto& event = *it;
        if (std::dynamic_pointer_cast<PlayerChange>(event) || event->GetPlayerLocalID() != playerLocalId) break;
        auto action = std::dynamic_pointer_cast<GameActionEvent>(event);
        if (action && action->ActionType == kEndTurn) return 0;
        --count;
    }
    return count;
}

// ---- Redere hand-out ----

void RequestGiveRedereEffectInputState::BeginState(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(this);
    // Must exist before the base's BeginState, which reads the player to ask through
    // GetRequestedPlayerToPlay, overridden below to return this private service. The shared
    // service keeps its own player throughout.
    m_PrivateRequestedPlayer = std::make_unique<RequestedPlayerService>(game ? game->GetCurrentPlayerLocalId() : -1);
    RequestInputState::BeginState(provider);
}

void RequestGiveRedereEffectInputState::CleanData()
{
    RequestInputState::CleanData();
    m_PrivateRequestedPlayer.reset();
}

RequestedPlayerService* RequestGiveRedereEffectInputState::GetRequestedPlayerToPlay()
{
    // Falls back to the inherited service before BeginState and after CleanData.
    return m_PrivateRequestedPlayer ? m_PrivateRequestedPlayer.get() : QV_StateMachine::GetRequestedPlayerToPlay();
}

std::shared_ptr<GameActionEvent> RequestGiveRedereEffectInputState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    auto event = std::make_shared<GameActionEvent>();
    event->TargetChildActionID = -1;
    IFlowGame* game = FlowGameOf(this);
    // An id below 1 is replaced by the current player when there is a game; without one it is kept
    // as it came.
    event->PlayerLocalID = aPlayerID >= 1 || !game ? aPlayerID : game->GetCurrentPlayerLocalId();
    event->ProxyPlayerLocalID = aProxyPlayerID;
    return event;
}

void RequestGiveRedereEffectInputState::RequestInput()
{
    auto event = CurrentInput();
    IFlowStateContext* context = CurrentContext();
    EventProvider* provider = GetEventProvider();
    if (!event || !context || !provider) return;
    QV_GameData* data = context->FlowGame().GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    const QV_GameDataSet* dataSet = context->FlowGame().GetGameDataSet();
    if (!board || !dataSet) return;
    const int microbes = board->TagBank ? board->TagBank->GetTagQuantity(ETagType::Microbe, false) : 0;
    const QV_CorporationData* corporation =
        dataSet->CorporationDataSet ? dataSet->CorporationDataSet->GetCardByType(board->Corporation) : nullptr;
    // Writes the choice that GiveRedereEffectInputDoneCondition waits for. The event is captured
    // as a shared pointer, so it stays alive until a player answers; the provider is a raw pointer
    // and must outlive the question.
    auto toSave = [provider, event](int choice) {
        event->TargetChildActionID = choice;
        provider->SetCurrentProvidedEvent(event, EventProvider::EStatus::ToSave);
    };
    // With no microbes there is nothing to weigh between the two rewards, so choice 2 is stored
    // without asking anyone.
    if (microbes == 0) {
        toSave(2);
        return;
    }
    // The microbes cannot go on this corporation, which leaves the credits, choice 1.
    if (!corporation || !corporation->CanHoldResource || corporation->HeldResource != EResourceType::Microbe) {
        toSave(1);
        return;
    }
    IFlowSeat* seat = context->GetSeat(event->PlayerLocalID);
    // A missing seat is treated as an AI, so the request does not wait for an answer nobody can
    // give.
    const bool asAI = !seat || seat->PlayingAgentKind(event->ProxyPlayerLocalID) == EFlowAgentKind::AI;
    if (asAI) {
        // The two rewards by the seat's own weights: the microbes on the corporation, or twice as many credits.
        const AIPlayerDynamicValues* values = board->PlayerDynamicValues.get();
        const float microbeValue =
            values ? values->GetResourceValueByType(EResourceType::Microbe, false) * microbes : 0.f;
        const float moneyValue =
            values ? values->GetResourceValueByType(EResourceType::MegaCredit, false) * 2.f * microbes : 0.f;
        // Choice 0 takes the microbes, 1 the credits. With 3 microbes worth 2.5 each and credits
        // worth 1, it is 7.5 against 6 and the result is 0. A tie gives 1, and so does a board
        // without weights, where both sides are 0.
        toSave(microbeValue <= moneyValue ? 1 : 0);
        return;
    }
    context->AskRedereReward(event->PlayerLocalID, microbes, toSave);
}

// ---- player changes ----

std::shared_ptr<PlayerChange> RequestPlayerChangeState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    IFlowGame* game = FlowGameOf(this);
    GameState* state = game ? game->GetGameState() : nullptr;
    std::vector<int> nextPlayers;
    if (state && state->Base() && state->Base()->NextPlayers) nextPlayers = *state->Base()->NextPlayers;
    const int next = GetNextPlayerLocalID(nextPlayers, aPlayerID);
    auto change = std::make_shared<PlayerChange>(next, aProxyPlayerID);
    // The event is now filled in, so with valid ids PlayerChangeInputDoneCondition can hold at
    // once, unless every seat is decided elsewhere.
    change->LastPlayingPlayerLocalID = aPlayerID;
    change->NextPlayers.reset();
    return change;
}

// Takes the seat after the previous one and wraps at the end. In {1, 3, 2}, 3 is followed by 2 and
// 2 by 1; a previous player not in the list gives the front, 1. An empty list gives -1.
int RequestPlayerChangeState::GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int previousPlayerID)
{
    if (nextPlayers.empty()) return -1;
    auto it = std::find(nextPlayers.begin(), nextPlayers.end(), previousPlayerID);
    if (it == nextPlayers.end()) return nextPlayers.front();
    ++it;
    return it == nextPlayers.end() ? nextPlayers.front() : *it;
}

void RequestActionPlayerChangeState::BeginState(IServiceProvider* provider)
{
    // Prepared before the base's BeginState, because that call reaches GetNextPlayerLocalID, which
    // asks the condition. It is created by its registered name; if that fails, the error is logged
    // and the turn is treated as not the last.
    if (!m_StandardLastTurnCondition) {
        const ContentClass* cls = ContentRegistry::Instance().FindClass("LastTurnCondition");
        std::shared_ptr<ContentObject> object = cls && cls->Create ? cls->Create() : nullptr;
        m_StandardLastTurnCondition = std::dynamic_pointer_cast<USerializableCondition>(object);
        if (m_StandardLastTurnCondition) m_StandardLastTurnCondition->Begin(this);
        else
            Orvo::Log::Error("RequestActionPlayerChangeState: no LastTurnCondition class is registered",
                             Orvo::GameLogTags::StateMachine);
    }
    RequestPlayerChangeState::BeginState(provider);
}

void RequestActionPlayerChangeState::EndState()
{
    RequestPlayerChangeState::EndState();
    // Ended and dropped here, so the next BeginState creates a fresh condition.
    if (m_StandardLastTurnCondition) m_StandardLastTurnCondition->End();
    m_StandardLastTurnCondition.reset();
}

// Passes over seats that have passed in this phase, and once everyone has, picks the opener of
// what follows from the generation's order.
int RequestActionPlayerChangeState::GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int previousPlayerID)
{
    IFlowGame* game = FlowGameOf(this);
    if (nextPlayers.empty() || !game)
        return RequestPlayerChangeState::GetNextPlayerLocalID(nextPlayers, previousPlayerID);
    IFlowStateContext* context = CurrentContext();
    const EPhase phase = context ? context->GetCurrentPhase() : EPhase::None;
    // The history read below covers the whole generation, so the kind of pass keeps a pass made in
    // another phase from counting in the Ondrel phase.
    const int passType = phase == EPhase::Ondrel ? kPassOndrel : kPass;
    std::set<int> passed;
    if (EventHistory* history = GetEventHistory()) {
        if (auto actions =
                history->GetGenerationEventHistory<GameActionEvent>(RequestInputStateDetail::CurrentGeneration(this)))
            for (const auto& action : *actions)
                if (action->ActionType == kEndTurn && action->TurnEndType == passType)
                    passed.insert(action->PlayerLocalID);
    }
    // The set holds each seat once however many passes it logged, so equal sizes are taken to mean
    // that everyone has passed.
    if (nextPlayers.size() == passed.size()) {
        const std::vector<int> order = game->GetGenerationPlayerOrder();
        const bool lastTurn = m_StandardLastTurnCondition && m_StandardLastTurnCondition->IsSatisfied();
        // The first seat of the order opens on the last turn, in the Ondrel phase, or outside the
        // solar phase when the Drovia solar phase is in use; otherwise the second does. With order
        // {2, 1, 3}, an action phase without Drovia and not the last turn, the result is 1.
        const bool firstOpens =
            (phase != EPhase::Solar && (game->UseDroviaSolarPhase() || phase == EPhase::Ondrel)) || lastTurn;
        const std::size_t index = firstOpens ? 0 : 1;
        if (order.empty()) return -1;
        // The clamp lets a one-seat order answer with its only seat when the index is 1.
        return order[std::min(index, order.size() - 1)];
    }
    const auto found = std::find(nextPlayers.begin(), nextPlayers.end(), previousPlayerID);
    // May equal the list's size when the previous player is last; the modulo below wraps it. With
    // {1, 2, 3}, previous 3 and 1 passed, start is 3, which lands on 1, is skipped, and 2 is
    // returned. The previous player is tried last and so plays again when alone.
    std::size_t start = found == nextPlayers.end() ? 0 : static_cast<std::size_t>(found - nextPlayers.begin()) + 1;
    for (std::size_t step = 0; step < nextPlayers.size(); ++step) {
        const int candidate = nextPlayers[(start + step) % nextPlayers.size()];
        if (!passed.count(candidate)) return candidate;
    }
    return nextPlayers.front();
}

// Either carries on a chain of hand-overs or starts one after a trade. Say 1 trades on a tile of 2
// and 3, with 1 as proxy: the first change goes to 2 with list {2, 3}, the next to 3 with {3}, and
// the last back to 1 without a list. Null means there is nobody to hand over to.
std::shared_ptr<PlayerChange> RequestPlayerChangeSubActionState::GetDefaultInput(int, int)
{
    IFlowStateContext* context = CurrentContext();
    EventHistory* history = GetEventHistory();
    if (!context || !history) return nullptr;
    const int current = context->FlowGame().GetCurrentPlayerLocalId();
    const int generation = RequestInputStateDetail::CurrentGeneration(this);
    auto changes = history->GetGenerationEventHistory<PlayerChange>(generation);
    if (changes && !changes->empty() && changes->back()->SubAction) {
        const auto& last = changes->back();
        std::vector<int> remaining = last->NextPlayers ? *last->NextPlayers : std::vector<int>{};
        remaining.erase(std::remove(remaining.begin(), remaining.end(), current), remaining.end());
        // With no owner left, the turn returns to the proxy, which each change of the chain
        // carries along unaltered.
        const int next = remaining.empty() ? last->ProxyPlayerLocalID : remaining.front();
        // Equal when the chain has already returned to its starter. The code below then looks at
        // the newest event, so another trade can start a chain of its own.
        if (next != current) {
            auto change = std::make_shared<PlayerChange>(next, last->ProxyPlayerLocalID);
            change->LastPlayingPlayerLocalID = current;
            change->SubAction = true;
            change->ActionType = last->ActionType;
            change->IntData = last->IntData;
            if (remaining.empty()) change->NextPlayers.reset();
            else change->NextPlayers = remaining;
            return change;
        }
    }
    auto all = history->GetGenerationEventHistory(generation, EventHistory::EStatus::None);
    std::shared_ptr<IEvent> newest = all && !all->empty() ? all->back() : nullptr;
    // A new chain can only start from an action that is the very last event of the generation.
    auto action = std::dynamic_pointer_cast<GameActionEvent>(newest);
    if (!action) {
        Orvo::Log::Error("HandleHestrelBonusState.Begin no GameActionEvent in History!",
                         Orvo::GameLogTags::StateMachine);
        return nullptr;
    }
    if (action->ActionType != kTradeWithHestrel || !action->ChosenCards || action->ChosenCards->empty()) return nullptr;
    const int tile = action->ChosenCards->front();
    if (!IsOwnerAskedTile(tile)) return nullptr;
    std::vector<int> owners = HestrelOwners(context->FlowGame().GetGameData(), tile);
    // The trader is not asked about their own trade; if no other owner remains, there is no
    // hand-over.
    owners.erase(std::remove(owners.begin(), owners.end(), current), owners.end());
    if (owners.empty()) return nullptr;
    auto change = std::make_shared<PlayerChange>(owners.front(), context->GetUserAllowedToPlayLocalID());
    change->LastPlayingPlayerLocalID = current;
    change->SubAction = true;
    change->ActionType = kTradeWithHestrel;
    change->IntData = tile;
    // The list still contains the owner addressed by this change; the next call removes that owner
    // as the current player.
    change->NextPlayers = owners;
    return change;
}

// ---- draft ----

std::shared_ptr<DraftCardEvent> RequestDraftCardEventState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    auto event = std::make_shared<DraftCardEvent>(aPlayerID, aProxyPlayerID);
    // Both lists must be present even when empty, since DraftCardEventInputDoneCondition rejects
    // an event in which either is unset.
    event->AvailableCards.emplace();
    event->SelectedCards.emplace();
    QV_GameData* data = CurrentGameData();
    if (QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(aPlayerID) : nullptr) {
        if (board->AvailableCards)
            for (int card : *board->AvailableCards) event->AvailableCards->Add(card);
        if (board->SelectedDraftCards())
            for (int card : *board->SelectedDraftCards()) event->SelectedCards->Add(card);
    }
    return event;
}

void RequestDraftCardEventState::RequestInput()
{
    auto input = CurrentInput();
    IFlowSeat* seat = input ? Seat(input->PlayerLocalID) : nullptr;
    if (!seat) return;
    m_Player = seat->LocalID();
    // Remembered so that Update can tell when another kind of agent takes over the seat.
    m_BaseAgentType = seat->PlayingAgentKind(input->ProxyPlayerLocalID);
    seat->SelectDraftCard(m_CardCountToSelect);
}

void RequestDraftCardEventState::Update()
{
    // m_Player is -1 until RequestInput has found a seat, which keeps Update idle before that and
    // after CleanData.
    if (CannotUpdate() || m_Player < 0) return;
    auto input = CurrentInput();
    IFlowSeat* seat = Seat(m_Player);
    if (!seat || !input) return;
    const EFlowAgentKind kind = seat->PlayingAgentKind(input->ProxyPlayerLocalID);
    // The new agent has not been asked yet, so the draft is put to the seat again. Storing the
    // kind first makes this happen once per change and not on every update.
    if (kind != m_BaseAgentType) {
        m_BaseAgentType = kind;
        seat->SelectDraftCard(m_CardCountToSelect);
    }
}

void RequestDraftCardEventState::CleanData()
{
    RequestInputState::CleanData();
    m_BaseAgentType = EFlowAgentKind::None;
    m_Player = -1;
}

// ---- thin requests ----

std::shared_ptr<FinalPlantConversionEvent> RequestFinalPlantConversionEventState::GetDefaultInput(int aPlayerID,
                                                                                                  int aProxyPlayerID)
{
    return std::make_shared<FinalPlantConversionEvent>(aPlayerID, aProxyPlayerID);
}

void RequestFinalPlantConversionEventState::RequestInput()
{
    auto input = CurrentInput();
    if (IFlowSeat* seat = input ? Seat(input->PlayerLocalID) : nullptr)
        seat->RequestLastPlantConversion(input->ProxyPlayerLocalID);
}

std::shared_ptr<SelectOndrelCardsEvent> RequestSelectOndrelCardsEventState::GetDefaultInput(int aPlayerID,
                                                                                            int aProxyPlayerID)
{
    return std::make_shared<SelectOndrelCardsEvent>(aPlayerID, aProxyPlayerID);
}

void RequestSelectOndrelCardsEventState::RequestInput()
{
    auto input = CurrentInput();
    IFlowSeat* seat = input ? Seat(input->PlayerLocalID) : nullptr;
    QV_PlayerBoardData* board = input ? Board(input->PlayerLocalID) : nullptr;
    // A missing list is passed on as an empty one and the seat is still asked; without a board it
    // is not asked at all.
    if (seat && board) seat->SelectOndrelCards(ListOrEmpty(board->AvailableOndrelCards), input->ProxyPlayerLocalID);
}

std::shared_ptr<SelectResearchCardsEvent> RequestSelectResearchCardsEventState::GetDefaultInput(int aPlayerID,
                                                                                                int aProxyPlayerID)
{
    return std::make_shared<SelectResearchCardsEvent>(aPlayerID, aProxyPlayerID);
}

void RequestSelectResearchCardsEventState::RequestInput()
{
    auto input = CurrentInput();
    IFlowSeat* seat = input ? Seat(input->PlayerLocalID) : nullptr;
    QV_PlayerBoardData* board = input ? Board(input->PlayerLocalID) : nullptr;
    if (seat && board) seat->SelectCardsToPurchase(ListOrEmpty(board->AvailableCards), input->ProxyPlayerLocalID);
}

std::shared_ptr<StartingCorporationEvent> RequestStartingCorporationEventState::GetDefaultInput(int aPlayerID,
                                                                                                int aProxyPlayerID)
{
    return std::make_shared<StartingCorporationEvent>(aPlayerID, aProxyPlayerID);
}

void RequestStartingCorporationEventState::RequestInput()
{
    auto input = CurrentInput();
    IFlowSeat* seat = input ? Seat(input->GetPlayerLocalID()) : nullptr;
    QV_PlayerBoardData* board = input ? Board(input->GetPlayerLocalID()) : nullptr;
    if (seat && board)
        seat->SelectCorporation(ListOrEmpty(board->AvailableCorporations), input->GetProxyPlayerLocalID());
}

// ---- Hestrel tiles ----

std::shared_ptr<SelectHestrelsTilesEvent> RequestSelectHestrelsTilesEventState::GetDefaultInput(int aPlayerID,
                                                                                                int aProxyPlayerID)
{
    // Kept because RequestInput passes the player to the selection page.
    m_PlayerID = aPlayerID;
    return std::make_shared<SelectHestrelsTilesEvent>(aPlayerID, aProxyPlayerID);
}

void RequestSelectHestrelsTilesEventState::RequestInput()
{
    IFlowStateContext* context = CurrentContext();
    QV_GameData* data = CurrentGameData();
    if (!context || !data) return;
    // No page is opened in this case: the tiles already in the game are recorded as the selection.
    if (context->SkipHestrelsSelection()) {
        std::vector<EHestrelType> inGame;
        if (data->HestrelsTiles)
            for (const auto& tile : data->HestrelsTiles->Tiles) inGame.push_back(tile->HestrelTileType());
        OnSelectionDone(inGame);
        return;
    }
    std::vector<const QV_HestrelsTileData*> unused;
    if (IGameModelContext* model = context->FlowGame().GetModelContext())
        data->GetUnusedHestrelsTilesData(*model, unused);
    std::vector<EHestrelType> offered;
    for (const auto* definition : unused)
        if (definition) offered.push_back(definition->HestrelType());
    // The callback holds this state by raw pointer, so the page must not call it once the state is
    // destroyed.
    context->StatesPresenter().OpenHestrelsSelection(
        m_PlayerID, offered, m_AmountHestrelsTilesToSelect,
        [this](const std::vector<EHestrelType>& selected) { OnSelectionDone(selected); });
}

void RequestSelectHestrelsTilesEventState::OnSelectionDone(const std::vector<EHestrelType>& selected)
{
    if (auto event = CurrentInput()) {
        std::vector<int> types;
        for (EHestrelType type : selected) types.push_back(static_cast<int>(type));
        // Setting the list completes the request, even when nothing was selected.
        event->SelectedHestrelsTiles = types;
    }
    if (IFlowStateContext* context = CurrentContext()) context->StatesPresenter().CloseHestrelsSelection();
}

void RequestSelectHestrelsTilesEventState::CleanData()
{
    RequestInputState::CleanData();
    m_PlayerID = -1;
}

// ---- starting card ----

std::shared_ptr<StartingCardEvent> RequestStartingCardEventState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    return std::make_shared<StartingCardEvent>(aPlayerID, aProxyPlayerID);
}

// Lets the base publish and request the combined event, then moves it into a private provider. The
// part requests can now publish their own events on the shared provider, and each part sent is
// merged into the private one until EndState puts it back.
void RequestStartingCardEventState::BeginState(IServiceProvider* provider)
{
    RequestInputState::BeginState(provider);
    EventProvider* shared = GetEventProvider();
    if (!shared) return;
    m_BufferedEventProvider = std::make_unique<EventProvider>(*shared);
    shared->Reset();
    // Drops subscriptions left from an earlier begin, so a part is not merged twice.
    StopListening();
    const std::shared_ptr<FlowEvents> events = FlowEventsOfGame();
    auto listen = [this, &events](auto pick) {
        m_Unsubscribers.push_back(SubscribeToFlowEvent(events, pick, [this](const auto& sent) {
            if (sent) OnPartSent(*sent);
        }));
    };
    listen([](FlowEvents & of) -> auto& { return of.PlayerInputSent<SelectResearchCardsEvent>(); });
    listen([](FlowEvents & of) -> auto& { return of.PlayerInputSent<SelectOndrelCardsEvent>(); });
    listen([](FlowEvents & of) -> auto& { return of.PlayerInputSent<StartingCorporationEvent>(); });
    listen([](FlowEvents & of) -> auto& { return of.PlayerInputSent<SelectHestrelsTilesEvent>(); });
}

void RequestStartingCardEventState::OnPartSent(const IEvent& sent)
{
    if (!m_BufferedEventProvider) return;
    auto buffered = std::dynamic_pointer_cast<StartingCardEvent>(m_BufferedEventProvider->CurrentEvent);
    // Parts sent for another player are ignored; the rest are copied into the one combined event.
    if (buffered && sent.GetPlayerLocalID() == buffered->PlayerLocalID) buffered->Copy(sent);
}

void RequestStartingCardEventState::StopListening()
{
    for (auto& unsubscribe : m_Unsubscribers) unsubscribe();
    m_Unsubscribers.clear();
}

void RequestStartingCardEventState::EndState()
{
    StopListening();
    // Restored before the base's EndState, which looks at the shared provider for the ToInput flag
    // and an event of its own kind; otherwise it would find what the last part left there.
    if (m_BufferedEventProvider)
        if (EventProvider* shared = GetEventProvider()) shared->Copy(*m_BufferedEventProvider);
    RequestInputState::EndState();
}

void RequestStartingCardEventState::CleanData()
{
    // The subscriptions capture this, so they are also dropped when the state is cleaned without
    // EndState. A second call finds an empty list and does nothing.
    StopListening();
    RequestInputState::CleanData();
    m_BufferedEventProvider.reset();
}

// ---- Drovia solar phase ----

void RequestDroviaSolarPhaseInputState::BeginState(IServiceProvider* provider)
{
    RequestInputState::BeginState(provider);
    // Comes after the base's BeginState, whose PublishDefaultInput pops the open pages.
    if (IFlowStateContext* context = CurrentContext()) context->StatesPresenter().ShowGlobalParameters();
}

std::shared_ptr<SolarPhaseEvent> RequestDroviaSolarPhaseInputState::GetDefaultInput(int aPlayerID, int aProxyPlayerID)
{
    IFlowGame* game = FlowGameOf(this);
    const std::vector<int> order = game ? game->GetGenerationPlayerOrder() : std::vector<int>{};
    // The first seat of the generation's order chooses, whoever was requested; that player is used
    // only when there is no order.
    return std::make_shared<SolarPhaseEvent>(order.empty() ? aPlayerID : order.front(), aProxyPlayerID);
}

void RequestDroviaSolarPhaseInputState::RequestInput()
{
    auto event = CurrentInput();
    if (!event) {
        m_CurrentEvent.reset();
        return;
    }
    m_CurrentEvent = event;
    // A parameter that is already set is left as it is and nobody is asked.
    if (event->SelectedGlobalParameter != -1) return;
    IFlowStateContext* context = CurrentContext();
    IFlowSeat* chooser = context ? context->GetSeat(event->PlayerLocalID) : nullptr;
    if (!chooser) return;
    // A human seat other than this device's own is answered by the helper AI. With local id 1,
    // human seat 2 gives true and human seat 1 false. An AI seat gives false here but still sets
    // askedTheAI, which later decides who picks the ocean slot.
    const bool useHelperAI = chooser->LocalID() != context->FlowGame().GetMyPlayerLocalId() && chooser->IsHuman();
    const bool askedTheAI = useHelperAI || chooser->IsAI();
    chooser->SelectSolarPhaseGlobalParameter(
        useHelperAI, [this, askedTheAI](int parameter) { OnParameterSelected(parameter, askedTheAI); });
}

// Raising the oceans needs a tile whatever the other values. The other two cases ask for exact
// values: oxygen 7 with temperature -2 and oceans below the maximum gives true, while oxygen 7
// with temperature -4 gives false.
bool RequestDroviaSolarPhaseInputState::IsOceanNeeded(int parameter, int temperature, int oxygen, bool oceansBelowMax)
{
    switch (static_cast<EGlobalParameter>(parameter)) {
    case EGlobalParameter::OceanLevel: return true;
    case EGlobalParameter::TemperatureLevel: return temperature == -2 && oceansBelowMax;
    case EGlobalParameter::OxygenLevel: return oxygen == 7 && temperature == -2 && oceansBelowMax;
    default: return false;
    }
}

void RequestDroviaSolarPhaseInputState::OnParameterSelected(int parameter, bool askedTheAI)
{
    // Null once the request is completed or cleaned, so an answer that comes later is dropped.
    auto event = m_CurrentEvent;
    IFlowStateContext* context = CurrentContext();
    QV_GameData* data = CurrentGameData();
    if (!event || !context || !data) return;
    event->SelectedGlobalParameter = parameter;
    auto* temperature = data->GetGlobalParameterData(EGlobalParameter::TemperatureLevel);
    auto* oxygen = data->GetGlobalParameterData(EGlobalParameter::OxygenLevel);
    auto* ocean = data->GetGlobalParameterData(EGlobalParameter::OceanLevel);
    const bool oceansBelowMax = ocean && !ocean->HasReachedMaxValue();
    // A parameter without data counts as 0, which matches neither -2 nor 7, so it does not call
    // for an ocean by itself.
    if (!IsOceanNeeded(parameter, temperature ? temperature->Value : 0, oxygen ? oxygen->Value : 0, oceansBelowMax))
        return;
    // From here DroviaSolarPhaseInputDoneCondition also waits for a TileID.
    event->OceanInputNeeded = true;
    if (askedTheAI) {
        std::vector<int> free;
        if (data->BoardData)
            for (const auto* slot : data->BoardData->GetAvailableOceanSlots(false)) free.push_back(slot->TileID());
        RandomGeneratorService* random = GetRandomGeneratorService();
        if (!free.empty())
            event->TileID =
                free[random ? static_cast<std::size_t>(random->LocalRandom.Next(static_cast<int>(free.size()))) : 0];
        return;
    }
    // Captures the event and not the state, so a late answer writes to this event alone, even
    // after the state has been cleaned.
    context->AskOceanSlot(event->PlayerLocalID, [event](int tileId) { event->TileID = tileId; });
}

void RequestDroviaSolarPhaseInputState::HandleCompletedInput(const std::shared_ptr<SolarPhaseEvent>& input)
{
    RequestInputState::HandleCompletedInput(input);
    // Follows the base call, which clears ToInput and registers the input; the same event is then
    // provided again under ToSave.
    if (EventProvider* provider = GetEventProvider())
        provider->SetCurrentProvidedEvent(provider->CurrentEvent, EventProvider::EStatus::ToSave);
    m_CurrentEvent.reset();
}

void RequestDroviaSolarPhaseInputState::CleanData()
{
    RequestInputState::CleanData();
    m_CurrentEvent.reset();
}
