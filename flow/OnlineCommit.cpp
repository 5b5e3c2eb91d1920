#include "flow/OnlineCommit.h"

#include <algorithm>
#include <sstream>

#include "flow/FlowStateContext.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/IServiceProvider.h"
#include "model/OnlineSynchronizationService.h"

using Fennick::CorvaneModule::ErrorCode;
using Fennick::CorvaneModule::StatusReport;

namespace {

constexpr std::int32_t Code(ErrorCode code) { return static_cast<std::int32_t>(code); }

OnlineSynchronizationService* SyncOf(IServiceProvider* provider)
{
    return provider ? provider->GetOnlineSynchronization() : nullptr;
}

IServerConnectionHandler* LinkOf(IFlowStateContext* context)
{
    return context ? context->GetServerConnectionHandler() : nullptr;
}

StatusReport* ReportOf(IServerConnectionHandler* link, IFlowStateContext* context)
{
    return link && context ? link->FindStartedGame(context->GetGameID()) : nullptr;
}

}  // namespace

// ---- need commit ----

void NeedCommitCondition::Begin(IServiceProvider* provider)
{
    gameInfo = IFlowStateContext::Of(provider);
    serverConnectionHandler = LinkOf(gameInfo);
    onlineSynchronizationService = SyncOf(provider);
}

void NeedCommitCondition::End()
{
    onlineSynchronizationService = nullptr;
    serverConnectionHandler = nullptr;
    gameInfo = nullptr;
}

bool NeedCommitCondition::IsSatisfied()
{
    OnlineSynchronizationService* sync = onlineSynchronizationService;
    if (!sync || !gameInfo) return false;
    if (sync->needCommit || sync->waitingForPussycat) return sync->needCommit;
    const int me = gameInfo->FlowGame().GetMyPlayerLocalId();
    StatusReport* report = ReportOf(serverConnectionHandler, gameInfo);
    if (report && report->activePlayer == me && report->turnId != me) {
        if (gameInfo->IsPlayerReplaced(report->turnId)) {
            Orvo::Log::InfoLazy([&] { return std::to_string(me) + " will commit for AI"; },
                                Orvo::GameLogTags::GameWorkflow);
            return true;
        }
        return sync->needCommit;
    }
    if (serverConnectionHandler) serverConnectionHandler->GetStartedGameList();
    sync->waitingForPussycat = true;
    return sync->needCommit;
}

// ---- commit ----

void CommitActionToServer::Begin(IServiceProvider* provider)
{
    gameInfo = IFlowStateContext::Of(provider);
    serverConnectionHandler = LinkOf(gameInfo);
    onlineSynchronizationService = SyncOf(provider);
    eventProvider = provider ? provider->GetEventProvider() : nullptr;
    isAllowedToCommitAction = false;
    isTryingToCommit = false;
}

void CommitActionToServer::Update()
{
    if (isAllowedToCommitAction) return;
    StatusReport* report = ReportOf(serverConnectionHandler, gameInfo);
    if (!report) return;
    const int acting = report->turnId;
    if (acting == report->activePlayer) {
        isAllowedToCommitAction = true;
        if (!isTryingToCommit) SendActionToServer();
        return;
    }
    Orvo::Log::DebugLazy([&] {
        return Orvo::Format(
            "Waiting to be allowed to commit actions. ActingID:{0}; TurnID:{1}; ActivePlayerID:{2}; "
            "commiting player:{3} ",
            acting, report->turnId, report->activePlayer, gameInfo->FlowGame().GetCurrentPlayerLocalId());
    });
    report->activePlayer = acting;
}

std::vector<std::int32_t> CommitActionToServer::GetNextPlayers(const EventProvider* provider, const GameStateBase& log)
{
    std::vector<std::int32_t> next = log.NextPlayers ? *log.NextPlayers : std::vector<std::int32_t>{};
    auto change = provider ? std::dynamic_pointer_cast<PlayerChange>(provider->CurrentEvent) : nullptr;
    if (!change) return next;
    if (std::find(next.begin(), next.end(), change->PlayerLocalID) == next.end()) {
        Orvo::Log::Warning(
            Orvo::Format("The item \"{0}\" isn't present in this list. Rearrange did nothing.", change->PlayerLocalID));
        return next;
    }
    while (next.front() != change->PlayerLocalID) std::rotate(next.begin(), next.begin() + 1, next.end());
    return next;
}

void CommitActionToServer::SendActionToServer()
{
    isTryingToCommit = true;
    GameState* state = gameInfo ? gameInfo->FlowGame().GetGameState() : nullptr;
    if (!state || !state->Base() || !serverConnectionHandler) return;
    const GameStateBase& log = *state->Base();
    StatusReport* report = ReportOf(serverConnectionHandler, gameInfo);
    CommitActionRequest request;
    request.GameId = gameInfo->GetGameID();
    request.LocalPlayerId = gameInfo->FlowGame().GetCurrentPlayerLocalId();
    request.NextPlayerIds = GetNextPlayers(eventProvider, log);
    request.TurnIndex = serverConnectionHandler->TurnIndex();
    std::ostringstream players;
    for (std::size_t i = 0; i < request.NextPlayerIds.size(); ++i)
        players << (i ? "," : "") << request.NextPlayerIds[i];
    Orvo::Log::DebugLazy([&] {
        return std::string("Committing player action.\n") +
               Orvo::Format("ActingPlayer (game.TurnId): {0}.\n", report ? report->turnId : -1) +
               Orvo::Format("CommittingPlayer (CurrentEvent.ProxyPlayerLocalID): {0}\n", request.LocalPlayerId) +
               Orvo::Format("Server.TurnIndex: {0}\n", request.TurnIndex ? std::to_string(*request.TurnIndex) : "") +
               "Next Players: " + players.str();
    });
    request.NextState = serverConnectionHandler->SerializeEventLog(log);
    const std::string summary = state->StateSummary.SerializeAsString();
    request.Summary.assign(summary.begin(), summary.end());
    const std::uint64_t serial = ++m_CommitSerial;
    serverConnectionHandler->CommitAction(request, [this, serial](const CommitOutcome& outcome) {
        if (serial == m_CommitSerial) OnCommitted(outcome);
    });
}

void CommitActionToServer::OnCommitted(const CommitOutcome& outcome)
{
    OnlineSynchronizationService* sync = onlineSynchronizationService;
    if (!sync) return;
    switch (outcome.Kind) {
    case CommitOutcome::EKind::Failed:
        sync->errorCode = outcome.ErrorCode;
        Orvo::Log::InfoLazy([&] { return "Commit has failed : " + std::to_string(outcome.ErrorCode); },
                            Orvo::GameLogTags::GameWorkflow);
        break;
    case CommitOutcome::EKind::Superseded:
        // A resynchronisation report overtook the commit: nothing is known to be on the server, so the game
        // stays unsynchronised; the commit may go out again once a fresh report allows it.
        Orvo::Log::Info("Commit superseded by a resynchronization report", Orvo::GameLogTags::GameWorkflow);
        isAllowedToCommitAction = false;
        isTryingToCommit = false;
        sync->waitingForPussycat = true;
        if (serverConnectionHandler) serverConnectionHandler->GetStartedGameList();
        break;
    case CommitOutcome::EKind::Committed:
        sync->needCommit = false;
        sync->IsActionSynchronized = true;
        sync->IsGameStateSynchronized = true;
        sync->receivedCommit = true;
        sync->needCommitForOpponent = false;
        sync->errorCode.reset();
        sync->errorPlayerTurnID = -1;
        break;
    }
}

void CommitActionToServer::End()
{
    if (onlineSynchronizationService) onlineSynchronizationService->receivedCommit = false;
    ++m_CommitSerial;
    gameInfo = nullptr;
    serverConnectionHandler = nullptr;
    onlineSynchronizationService = nullptr;
    eventProvider = nullptr;
    isAllowedToCommitAction = false;
    isTryingToCommit = false;
}

void CommitReceivedCondition::Begin(IServiceProvider* provider) { onlineSynchronizationService = SyncOf(provider); }

bool CommitReceivedCondition::IsSatisfied()
{
    return onlineSynchronizationService && onlineSynchronizationService->receivedCommit;
}

void ErrorCommitCondition::Begin(IServiceProvider* provider) { onlineSynchronizationService = SyncOf(provider); }

bool ErrorCommitCondition::IsSatisfied()
{
    return onlineSynchronizationService && onlineSynchronizationService->CommitHasFailed();
}

void ErrorCommitState::Begin(IServiceProvider* provider)
{
    handlingError = false;
    m_EventProvider = provider ? provider->GetEventProvider() : nullptr;
    m_Service = SyncOf(provider);
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!m_Service || !m_Service->errorCode) return;
    const std::int32_t code = *m_Service->errorCode;
    if (code == Code(ErrorCode::IndexConflict)) {
        m_Service->errorCode.reset();
        return;
    }
    if (code == Code(ErrorCode::NotYourTurn)) {
        handlingError = true;
        m_Service->waitingForPussycat = true;
        if (IServerConnectionHandler* link = LinkOf(context)) link->GetStartedGameList();
        return;
    }
    if (!context) return;
    EventProvider* events = m_EventProvider;
    context->StatesPresenter().ShowPopupYesOnly(
        "", "Game desynced, return to main menu. You may reload the game to keep playing", [context, events, code] {
            std::string info;
            if (events && events->CurrentEvent)
                info = Orvo::Format("PlayerLocalID : {0} -- ProxyPlayerLocalID : {1} -- Time : {2}",
                                    events->CurrentEvent->GetPlayerLocalID(),
                                    events->CurrentEvent->GetProxyPlayerLocalID(), events->CurrentEvent->GetTime());
            Orvo::Log::Error(
                "Commit has failed with error code : " + std::to_string(code) + " // Current event info -> " + info,
                Orvo::GameLogTags::GameWorkflow);
            context->QuitGameToMenu();
        });
}

void ErrorCommitState::Update()
{
    if (handlingError && m_Service && !m_Service->waitingForPussycat) m_Service->errorCode.reset();
}

// ---- synchronisation conditions ----

void SynchronizationCondition::Begin(IServiceProvider* provider) { m_OnlineSynchronizationService = SyncOf(provider); }

bool IsActionSynchronized::IsSatisfied()
{
    return m_OnlineSynchronizationService && m_OnlineSynchronizationService->IsActionSynchronized;
}

bool IsGameStateSynchronized::IsSatisfied()
{
    return m_OnlineSynchronizationService && m_OnlineSynchronizationService->IsGameStateSynchronized;
}

bool IsOnlineSynchronized::IsSatisfied()
{
    return m_OnlineSynchronizationService && m_OnlineSynchronizationService->IsSynchronized();
}

bool AmIPlayingForOpponent::IsSatisfied()
{
    return m_OnlineSynchronizationService && m_OnlineSynchronizationService->needCommitForOpponent;
}

void ReceivedStartedGameListCondition::Begin(IServiceProvider* provider)
{
    serverConnectionHandler = LinkOf(IFlowStateContext::Of(provider));
    if (serverConnectionHandler)
        m_Token = serverConnectionHandler->StartedGameListReceived.Subscribe([this] {
            if (checking) startedGameListReceived = true;
        });
}

bool ReceivedStartedGameListCondition::IsSatisfied()
{
    if (!checking) {
        checking = true;
        if (serverConnectionHandler) serverConnectionHandler->GetStartedGameList();
    }
    return startedGameListReceived;
}

void ReceivedStartedGameListCondition::End()
{
    if (serverConnectionHandler && m_Token) serverConnectionHandler->StartedGameListReceived.Unsubscribe(m_Token);
    m_Token = 0;
    serverConnectionHandler = nullptr;
    checking = false;
    startedGameListReceived = false;
}

void HasPendingOnlineActionCondition::Begin(IServiceProvider* provider)
{
    m_GameInfo = IFlowStateContext::Of(provider);
    m_MyPlayerID = m_GameInfo ? m_GameInfo->FlowGame().GetMyPlayerLocalId() : -1;
}

void HasPendingOnlineActionCondition::End()
{
    m_GameInfo = nullptr;
    m_MyPlayerID = -1;
}

bool HasPendingOnlineActionCondition::IsSatisfied()
{
    GameState* state = m_GameInfo ? m_GameInfo->FlowGame().GetGameState() : nullptr;
    if (!state || !state->Base() || !state->Base()->Events) return false;
    const auto& events = *state->Base()->Events;
    for (std::size_t i = static_cast<std::size_t>(std::max(state->CurrentEventIndex, 0)); i < events.size(); ++i) {
        const auto& event = events[i];
        if (!event) continue;
        if (dynamic_cast<const PlayerChange*>(event.get()) || event->GetPlayerLocalID() == m_MyPlayerID) return true;
    }
    return false;
}

void IsLocalPlayerResumingSynchronousGame::Begin(IServiceProvider* provider)
{
    m_GameInfo = IFlowStateContext::Of(provider);
    m_MyPlayerID = m_GameInfo ? m_GameInfo->FlowGame().GetMyPlayerLocalId() : -1;
}

void IsLocalPlayerResumingSynchronousGame::End()
{
    m_GameInfo = nullptr;
    m_MyPlayerID = -1;
}

bool IsLocalPlayerResumingSynchronousGame::IsSatisfied()
{
    return m_GameInfo && m_GameInfo->IsPlayerResumingSynchronousGame(m_MyPlayerID);
}
