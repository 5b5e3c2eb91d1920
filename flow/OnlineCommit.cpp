/*
 * Lets the flow graph poll the online state. Begin fetches the service or context from the
 * provider, IsSatisfied reads its present value, so the answer can change between polls, and End
 * lets the pointer go. Where the service or context is missing, the condition reads as not
 * satisfied. The started-games condition also acts: its first poll sends the request and an event
 * subscribed in Begin records the reply.
 */
#include "flow/OnlineCommit.h"

#include <algorithm>

#include "flow/FlowStateContext.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/IServiceProvider.h"
#include "model/OnlineSynchronizationService.h"

namespace {

OnlineSynchronizationService* SyncOf(IServiceProvider* provider)
{
    return provider ? provider->GetOnlineSynchronization() : nullptr;
}

IServerConnectionHandler* LinkOf(IFlowStateContext* context)
{
    return context ? context->GetServerConnectionHandler() : nullptr;
}

}  // namespace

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
            // A list that arrives before the first poll was not requested by this condition and
            // does not count.
            if (checking) startedGameListReceived = true;
        });
}

bool ReceivedStartedGameListCondition::IsSatisfied()
{
    if (!checking) {
        // Set before the request, so that a reply raised during the call itself is still counted.
        // It also keeps later polls from sending the request again.
        checking = true;
        if (serverConnectionHandler) serverConnectionHandler->GetStartedGameList();
    }
    return startedGameListReceived;
}

void ReceivedStartedGameListCondition::End()
{
    // Unsubscribing must come before the pointer is cleared, as the callback captures this
    // condition. The flags are reset so that the next Begin starts with a new request.
    if (serverConnectionHandler && m_Token) serverConnectionHandler->StartedGameListReceived.Unsubscribe(m_Token);
    m_Token = 0;
    serverConnectionHandler = nullptr;
    checking = false;
    startedGameListReceived = false;
}

void HasPendingOnlineActionCondition::Begin(IServiceProvider* provider)
{
    m_GameInfo = IFlowStateContext::Of(provider);
    // The id is read once here; a change of seat is not seen until the next Begin.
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
    // Events before the current index are already behind the game. With index 3 and five events,
    // entries 3 and 4 are examined. A negative index is raised to 0, since converting it to an
    // unsigned value would give a huge start and skip the whole log.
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
    // The context decides, using the seat id taken at Begin.
    return m_GameInfo && m_GameInfo->IsPlayerResumingSynchronousGame(m_MyPlayerID);
}
