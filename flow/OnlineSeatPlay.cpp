#include "flow/OnlineSeatPlay.h"

#include <algorithm>

#include "actions/PlayerAction.h"
#include "actions/RecordedPayment.h"
#include "flow/FlowStateContext.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/RequestInputState.h"
#include "flow/SimpleStateMachine.h"
#include "flow/ScoreManager.h"
#include "foundation/Format.h"
#include "foundation/GameEnumerableExtensions.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/EventProvider.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_RulesTypes.h"
#include "model/OnlineSynchronizationService.h"
#include "model/RequestedPlayerService.h"

using namespace Fennick::CorvaneModule;

namespace {
const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

bool Awaits(const EventProvider& provider)
{
    return provider.CurrentEvent &&
           (static_cast<int>(provider.CurrentStatus) & static_cast<int>(EventProvider::EStatus::ToInput)) != 0;
}
}  // namespace

OnlineSeatPlay::OnlineSeatPlay(QV_Game& game, IServerConnectionHandler& link, std::int64_t gameId, int mySeat)
    : m_Game(game), m_Link(link), m_GameId(gameId), m_MySeat(mySeat)
{
    m_ServerEvents = LocalEvents();
    m_ListToken = m_Link.StartedGameListReceived.Subscribe([this] {
        if (m_AwaitingServerLog) TakeServerLogFromReport();
    });
}

OnlineSeatPlay::~OnlineSeatPlay() { m_Link.StartedGameListReceived.Unsubscribe(m_ListToken); }

OnlineSynchronizationService* OnlineSeatPlay::Sync() const { return m_Game.GetOnlineSynchronization(); }

bool OnlineSeatPlay::ServerWaitsForCommit() const
{
    const OnlineSynchronizationService* sync = Sync();
    return sync && sync->needCommit;
}

int OnlineSeatPlay::LocalEvents() const
{
    const GameState* state = m_Game.GameInfo ? m_Game.GameInfo->GameState.get() : nullptr;
    return state ? state->EventsCount() : 0;
}

void OnlineSeatPlay::NoteServerLog(int events) { m_ServerEvents = std::max(m_ServerEvents, events); }

std::vector<std::int32_t> OnlineSeatPlay::OrderFrom(int seat) const
{
    std::vector<std::int32_t> order;
    for (int id : m_Game.GameInfo->GetPlayersLocalIDs()) order.push_back(id);
    // The seat the turn goes to comes first, the others after it in table order.
    QVD::EnumerableExtensions::Rearrange(order, static_cast<std::int32_t>(seat));
    return order;
}

bool OnlineSeatPlay::PlaysSeat(int seat) const
{
    return seat == m_MySeat || std::find(m_TakenSeats.begin(), m_TakenSeats.end(), seat) != m_TakenSeats.end();
}

void OnlineSeatPlay::Stop(std::string why)
{
    m_Failure = std::move(why);
    m_Over = true;
}

void OnlineSeatPlay::TakeOverSeat(int seat)
{
    if (PlaysSeat(seat) || !m_Game.GameInfo) return;
    auto* player = m_Game.GameInfo->GetPlayerWithLocalId(seat);
    if (!player) return;
    m_TakenSeats.push_back(seat);
    Orvo::Log::Info(Orvo::Format("Seat {0} plays seat {1} from now on", m_MySeat, seat), kTag);
    // This client commits for that seat now; the next commit that the server takes settles it.
    if (OnlineSynchronizationService* sync = Sync()) sync->needCommitForOpponent = true;
    auto ai = std::make_unique<QV_AIAgent>(player);
    ai->SetAILevel(EAILevel::Hard);
    player->SetAgent(std::move(ai));
    EventProvider* provider = m_Game.GetEventProvider();
    if (!provider || !Awaits(*provider) || AskedSeat() != seat) return;
    // The seat's former agent was asked and will never answer: the request starts again for the new one.
    auto [owner, request] = CurrentRequest();
    if (!owner || !request) return;
    provider->Reset();
    owner->SetCurrentState(nullptr);
    owner->SetCurrentState(request);
}

std::pair<SimpleStateMachine*, PlayerRequestState*> OnlineSeatPlay::CurrentRequest() const
{
    SimpleStateMachine* owner = m_Game.GetRootStateMachine();
    PlayerRequestState* request = nullptr;
    while (owner && !request) {
        IState* current = owner->GetCurrentState();
        request = dynamic_cast<PlayerRequestState*>(current);
        if (!request) owner = dynamic_cast<SimpleStateMachine*>(current);
    }
    return {request ? owner : nullptr, request};
}

int OnlineSeatPlay::AskedSeat() const
{
    const EventProvider* provider = m_Game.GetEventProvider();
    if (!provider || !provider->CurrentEvent) return 0;
    // The seat the request asks, which decides (a hand-over's event names the next seat instead).
    const RequestedPlayerService* requested = m_Game.GetRequestedPlayerToPlay();
    return requested && requested->PlayerID > 0 ? requested->PlayerID : provider->CurrentEvent->GetPlayerLocalID();
}

void OnlineSeatPlay::Commit(int nextSeat)
{
    OnlineSynchronizationService* sync = Sync();
    // A refused commit waits for the started-games answer before it is tried again.
    if (m_CommitInFlight || m_CommitRefused || (sync && sync->waitingForPussycat)) return;
    StatusReport* report = m_Link.FindStartedGame(m_GameId);
    // The server hands the turn on; until it is one of this client's seats, a commit would be refused.
    if (!report || !PlaysSeat(report->activePlayer)) return;
    GameState* state = m_Game.GameInfo->GameState.get();
    CommitActionRequest request;
    request.GameId = m_GameId;
    // A seat taken over commits as itself.
    request.LocalPlayerId = report->activePlayer;
    request.NextPlayerIds = OrderFrom(nextSeat);
    request.TurnIndex = m_Link.TurnIndex();
    request.NextState = m_Link.SerializeEventLog(*state->Base());
    const std::string summary = state->StateSummary.SerializeAsString();
    request.Summary.assign(summary.begin(), summary.end());
    const int sent = state->EventsCount();
    m_CommitInFlight = true;
    if (sync) {
        sync->receivedCommit = false;
        // Until the answer comes the server may not hold these moves.
        sync->Desynchronize();
    }
    Orvo::Log::Info(Orvo::Format("Seat {0} commits {1} events, turn to seat {2}", m_MySeat, sent, nextSeat), kTag);
    // The answer may come after this play was ended: the shared flag tells the completion so.
    std::weak_ptr<bool> alive = m_Alive;
    m_Link.CommitAction(request, [this, alive, sent, nextSeat](const CommitOutcome& outcome) {
        if (alive.expired()) return;
        m_CommitInFlight = false;
        if (outcome.Kind == CommitOutcome::EKind::Committed) {
            OnCommitted(sent, nextSeat);
            return;
        }
        OnCommitRefused(outcome);
    });
}

void OnlineSeatPlay::OnCommitted(int sent, int nextSeat)
{
    ++m_Commits;
    m_Overtaken = 0;
    NoteServerLog(sent);
    if (OnlineSynchronizationService* sync = Sync()) {
        sync->needCommit = false;
        sync->IsActionSynchronized = true;
        sync->IsGameStateSynchronized = true;
        sync->receivedCommit = true;
        sync->needCommitForOpponent = false;
        sync->errorCode.reset();
        sync->errorPlayerTurnID = -1;
    }
    // The server took it: the turn is the next seat's.
    if (StatusReport* report = m_Link.FindStartedGame(m_GameId)) report->activePlayer = nextSeat;
}

void OnlineSeatPlay::OnCommitRefused(const CommitOutcome& outcome)
{
    using Fennick::CorvaneModule::ErrorCode;
    OnlineSynchronizationService* sync = Sync();
    const auto code = static_cast<ErrorCode>(outcome.ErrorCode);
    if (outcome.Kind == CommitOutcome::EKind::Failed) {
        if (sync) sync->errorCode = outcome.ErrorCode;
        Orvo::Log::Info("Commit has failed : " + std::to_string(outcome.ErrorCode), Orvo::GameLogTags::GameWorkflow);
    }
    // Another move came first, or the commit reached a link whose sign-in had not gone through yet (a commit left
    // from a broken link is written on the new one before its sign-in): not taken, and no sign that the two sides
    // disagree.
    const bool overtaken = outcome.Kind == CommitOutcome::EKind::Superseded || code == ErrorCode::NotYourTurn ||
                           code == ErrorCode::IndexConflict || code == ErrorCode::WrongState;
    if (overtaken && ++m_Overtaken <= kOvertakenRetries) {
        // A fresh report tells whose turn it is and what the server holds; the commit is tried again only once it
        // has come.
        Orvo::Log::Warning(Orvo::Format("Commit of seat {0} not taken (code {1}), asking the server's state", m_MySeat,
                                        outcome.ErrorCode),
                           kTag);
        if (sync) {
            sync->errorCode.reset();
            sync->waitingForPussycat = true;
        }
        m_Link.GetStartedGameList();
        return;
    }
    if (code == ErrorCode::YouForfeited || code == ErrorCode::YouRanOutOfTime || code == ErrorCode::YouLeft) {
        // The seat is no longer this client's: the server's own notice ends the play.
        Orvo::Log::Warning(Orvo::Format("Commit of seat {0} refused for good (code {1})", m_MySeat, outcome.ErrorCode),
                           kTag);
        m_CommitRefused = true;
        return;
    }
    // Any other refusal, or a turn still refused after fresh reports: the two sides no longer agree.
    m_CommitRefused = true;
    m_Desynced = true;
    m_Failure = Orvo::Format("the server refused the commit of seat {0} with code {1}", m_MySeat, outcome.ErrorCode);
    std::string info;
    if (const EventProvider* events = m_Game.GetEventProvider(); events && events->CurrentEvent)
        info = Orvo::Format("PlayerLocalID : {0} -- ProxyPlayerLocalID : {1} -- Time : {2}",
                            events->CurrentEvent->GetPlayerLocalID(), events->CurrentEvent->GetProxyPlayerLocalID(),
                            events->CurrentEvent->GetTime());
    Orvo::Log::Error("Commit has failed with error code : " + std::to_string(outcome.ErrorCode) +
                         " // Current event info -> " + info,
                     Orvo::GameLogTags::GameWorkflow);
    m_Over = true;
    IFlowStateContext* context = m_Game.GetFlowStateContext();
    if (!context) return;
    // The answer may come after the game was left some other way: it quits only the game that asked.
    QV_Game* game = &m_Game;
    context->StatesPresenter().ShowPopupYesOnly(
        "", "Game desynced, return to main menu. You may reload the game to keep playing", [game] {
            GameManager* games = GameManager::Instance();
            if (games && games->Game() == game)
                if (IFlowStateContext* still = game->GetFlowStateContext()) still->QuitGameToMenu();
        });
}

std::string OnlineSeatPlay::UnheldPayment(const IEvent& event) const
{
    const auto* action = dynamic_cast<const GameActionEvent*>(&event);
    QV_GameData* data = m_Game.GetGameData();
    if (!action || !data) return {};
    // The move and each of its parts (a card's follow-on placement, a chosen option, the effects it set off, at any
    // depth): none may pay its seat more than the seat holds as the move starts. What the move itself brings in
    // before a part pays, and what the parts before it took, are left to that part's own action when it runs.
    struct Part {
        const GameActionEvent* Event;
        std::string Path;
    };
    std::vector<Part> parts{{action, {}}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part part = parts[i];
        int index = 0;
        for (const GameActionEventList* list : {&part.Event->SubActionEvents, &part.Event->PassiveEffectsTriggered})
            if (*list)
                for (const GameActionEventPtr& sub : **list)
                    if (sub)
                        parts.push_back(
                            {sub.get(), part.Path + (part.Path.empty() ? "" : ".") + std::to_string(++index)});
        const int seat = part.Event->PlayerLocalID > 0 ? part.Event->PlayerLocalID : action->PlayerLocalID;
        const QV_PlayerBoardData* board = data->GetPlayerBoardData(seat);
        if (!board || !part.Event->ResourcesToSpend) continue;
        // What a move pays from its seat's stock is taken before anything else it does: it must be there now.
        std::vector<ResourceInformation> stock;
        for (const ResourceInformation& entry : *part.Event->ResourcesToSpend) {
            const auto type = static_cast<EResourceType>(entry.ResourceType);
            if (!entry.IsProdResource && (type == EResourceType::MegaCredit || type == EResourceType::Heat ||
                                          type == EResourceType::Steel || type == EResourceType::Titanium))
                stock.push_back(entry);
        }
        std::string unheld = RecordedPayment::Unheld(*board, stock);
        if (unheld.empty()) continue;
        if (part.Path.empty()) return unheld;
        return Orvo::Format("its part {0} ({1} of player {2}) {3}", part.Path,
                            ::ToString(static_cast<EActionType>(part.Event->ActionType)), seat,
                            unheld.substr(unheld.rfind("it ", 0) == 0 ? 3 : 0));
    }
    return {};
}

void OnlineSeatPlay::RefuseServerMove(const IEvent& event, const std::string& reason)
{
    Orvo::Log::Error(Orvo::Format("Refused the move of player {0} that the server pushed (event {1}): {2}; the "
                                  "server's own log is asked for",
                                  event.GetPlayerLocalID(), m_Game.GameInfo->GameState->CurrentEventIndex, reason),
                     kTag);
    GameState* state = m_Game.GameInfo->GameState.get();
    // The pushed moves not played yet go with it: the server's report brings its own.
    if (state->Base() && state->Base()->Events)
        state->Base()->Events->resize(static_cast<std::size_t>(std::max(state->CurrentEventIndex, 0)));
    m_AwaitingServerLog = true;
    m_Link.GetStartedGameList();
}

void OnlineSeatPlay::TakeServerLogFromReport()
{
    m_AwaitingServerLog = false;
    const StatusReport* report = m_Link.FindStartedGame(m_GameId);
    GameState* state = m_Game.GameInfo ? m_Game.GameInfo->GameState.get() : nullptr;
    if (!report || report->data.empty() || !state || !state->Base() || !state->Base()->Events) return;
    std::string error;
    std::shared_ptr<GameStateBase> held = CorvaneNetSerializer::DeserializeGameStateBase(report->data, &error);
    if (!held || !held->Events) {
        Orvo::Log::Error("The server's event log does not decode: " + error, kTag);
        return;
    }
    auto& mine = *state->Base()->Events;
    const std::size_t cursor = static_cast<std::size_t>(std::clamp<int>(state->CurrentEventIndex, 0, int(mine.size())));
    // A log behind what is played here brings nothing; the next push will.
    if (held->Events->size() <= cursor) return;
    mine.resize(cursor);
    for (std::size_t i = cursor; i < held->Events->size(); ++i) {
        const std::shared_ptr<IEvent>& event = (*held->Events)[i];
        if (!event) continue;
        // Played here as it was played there: fresh, not as a replayed record.
        if (auto* action = dynamic_cast<GameActionEvent*>(event.get()))
            GameActionEventExtension::ResetHasPlayedAction(*action);
        m_HeldByServer.insert({event->GetPlayerLocalID(), event->GetTime()});
        mine.push_back(event);
    }
    Orvo::Log::Info(Orvo::Format("Seat {0} takes the moves {1} to {2} from the server's log", m_MySeat, cursor,
                                 held->Events->size()),
                    kTag);
}

void OnlineSeatPlay::TakePending()
{
    // The outermost request of the phase: the seat's whole decision, whatever part of it is being asked.
    auto [owner, request] = CurrentRequest();
    if (!owner || !request) return;
    // The phase takes the event as it takes any pending one: through the pending state next to the request, or
    // through the step that chooses between pending and asking.
    std::string name = request->GetName();
    const std::string suffix = "Request";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name = name.substr(0, name.size() - suffix.size()) + "Pending";
    USerializableState* pending = nullptr;
    USerializableState* next = nullptr;
    for (const auto& state : owner->States) {
        if (!state) continue;
        if (state->GetName() == name) pending = state.get();
        if (state->GetName() == "Next") next = state.get();
    }
    USerializableState* target = pending ? pending : next;
    if (!target) {
        m_Failure = "no pending state next to " + request->GetName();
        Orvo::Log::Error(m_Failure, kTag);
        m_Over = true;
        return;
    }
    // The asked decision is withdrawn, so leaving the request registers nothing.
    if (EventProvider* provider = m_Game.GetEventProvider()) provider->Reset();
    owner->SetCurrentState(target);
}

bool OnlineSeatPlay::ReachedEnd()
{
    const EPhase phase = m_Game.GetGameFlow() ? m_Game.GetGameFlow()->CurrentPhase() : EPhase::None;
    if (phase == EPhase::EndGame) m_SawEndGame = true;
    return m_SawEndGame && phase != EPhase::EndGame && m_Game.GetScoreManager() != nullptr;
}

void OnlineSeatPlay::Update()
{
    Step();
    // Whatever asked for input since, the flags say whether the server holds every move it would take from here:
    // a plain quit of the game waits on them.
    if (OnlineSynchronizationService* sync = Sync()) {
        const bool held = !HoldsUncommittedMoves();
        sync->IsActionSynchronized = held;
        sync->IsGameStateSynchronized = held;
    }
}

bool OnlineSeatPlay::HoldsUncommittedMoves() const
{
    // An observer commits nothing; a seat refused for good sends nothing more.
    if (m_MySeat <= 0 || m_CommitRefused) return false;
    if (m_CommitInFlight) return true;
    if (LocalEvents() <= m_ServerEvents) return false;
    // Only while the server waits for one of this client's seats would it take them.
    const StatusReport* report = m_Link.FindStartedGame(m_GameId);
    return report && PlaysSeat(report->activePlayer);
}

void OnlineSeatPlay::Step()
{
    m_Waiting = false;
    if (m_Over || !m_Game.GameInfo || !m_Game.GameInfo->GameState) return;
    if (ReachedEnd()) {
        if (m_MySeat > 0 && LocalEvents() > m_ServerEvents) {
            std::vector<int> others = m_Game.GameInfo->GetPlayersLocalIDs();
            others.erase(std::remove_if(others.begin(), others.end(), [this](int seat) { return PlaysSeat(seat); }),
                         others.end());
            Commit(others.empty() ? m_MySeat : others.front());
            m_Waiting = true;
            return;
        }
        m_Over = true;
        Winners winners;
        for (const auto& score : m_Game.GetScoreManager()->GetPlayerScores())
            winners.push_back({score.PlayerLocalId(), score.FinalScore, score.Credits});
        std::stable_sort(winners.begin(), winners.end(), [](const FinalSeat& a, const FinalSeat& b) {
            return a.Points != b.Points ? a.Points > b.Points : a.Credits > b.Credits;
        });
        if (OnGameOver) OnGameOver(winners);
        return;
    }
    EventProvider* provider = m_Game.GetEventProvider();
    if (!provider || !Awaits(*provider)) return;
    const int seat = AskedSeat();
    if (PlaysSeat(seat)) {
        // The player leaves the game in the middle of a turn: the moves so far go to the server, which keeps the
        // turn this seat's, so that the game is taken up again where it was left.
        if (m_Game.IsQuitting() && HoldsUncommittedMoves()) {
            m_Waiting = true;
            Commit(seat);
            return;
        }
        // Moving between seats this client plays, the moves so far go to the server, whose turn moves with them
        // (and so does the clock of the seat it waits for).
        const StatusReport* report = m_Link.FindStartedGame(m_GameId);
        if (!m_TakenSeats.empty() && report && report->activePlayer != seat && LocalEvents() > m_ServerEvents)
            Commit(seat);
        return;
    }
    m_Waiting = true;
    // An observer (no seat of its own) commits nothing: what its flow made on its own the players' logs hold too.
    if (m_MySeat > 0 && LocalEvents() > m_ServerEvents) {
        Commit(seat);
        return;
    }
    GameState* state = m_Game.GameInfo->GameState.get();
    if (m_AwaitingServerLog) return;
    std::shared_ptr<IEvent> next = state->GetNextEvent();
    if (!next) {
        // Waiting for another seat's move while the server still waits for this client: the hand-over did not
        // reach it (its answer was lost with the link), so it goes again.
        if (m_MySeat > 0 && ServerWaitsForCommit()) Commit(seat);
        return;
    }
    m_Waiting = false;
    // The decision is the seat's own or one it made for another (a hand-over names the next seat).
    if (next->GetPlayerLocalID() != seat && next->GetProxyPlayerLocalID() != seat) {
        m_Failure = Orvo::Format("the server's event {0} ({1}) is seat {2}'s, the flow asks seat {3}",
                                 state->CurrentEventIndex, next->TypeName(), next->GetPlayerLocalID(), seat);
        Orvo::Log::Error(m_Failure, kTag);
        m_Over = true;
        return;
    }
    // A move the server's own log holds is taken as it is: the flow's own checks refuse what it cannot pay, on
    // every client alike.
    if (!m_HeldByServer.count({next->GetPlayerLocalID(), next->GetTime()}))
        if (const std::string unheld = UnheldPayment(*next); !unheld.empty()) {
            m_Waiting = true;
            RefuseServerMove(*next, unheld);
            return;
        }
    TakePending();
}
