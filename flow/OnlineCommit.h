// The synchronisation flags of an online game as conditions of the graph, and the conditions that wait for the
// server's started-games list or look for this user's pending moves. The moves themselves are committed by the seat
// play (OnlineSeatPlay), which keeps the flags; the game-server client serves them through its
// IServerConnectionHandler.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "flow/OnlineRecords.h"
#include "flow/USerializableState.h"

class IFlowStateContext;
class OnlineSynchronizationService;

using Fennick::CorvaneModule::IServerConnectionHandler;

class SynchronizationCondition : public USerializableCondition {
public:
    void Begin(IServiceProvider* provider) override;
    void End() override { m_OnlineSynchronizationService = nullptr; }

protected:
    OnlineSynchronizationService* m_OnlineSynchronizationService = nullptr;
};

class IsActionSynchronized : public SynchronizationCondition {
    SOLWEND_CONTENT_CLASS(IsActionSynchronized)
public:
    bool IsSatisfied() override;
};

class IsGameStateSynchronized : public SynchronizationCondition {
    SOLWEND_CONTENT_CLASS(IsGameStateSynchronized)
public:
    bool IsSatisfied() override;
};

class IsOnlineSynchronized : public SynchronizationCondition {
    SOLWEND_CONTENT_CLASS(IsOnlineSynchronized)
public:
    bool IsSatisfied() override;
};

class AmIPlayingForOpponent : public SynchronizationCondition {
    SOLWEND_CONTENT_CLASS(AmIPlayingForOpponent)
public:
    bool IsSatisfied() override;
};

class ReceivedStartedGameListCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(ReceivedStartedGameListCondition)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool IsSatisfied() override;

private:
    IServerConnectionHandler* serverConnectionHandler = nullptr;
    engine::EventToken m_Token = 0;
    bool startedGameListReceived = false;
    bool checking = false;
};

// Whether a pending event of the log is a hand-over or this user's own.
class HasPendingOnlineActionCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(HasPendingOnlineActionCondition)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool IsSatisfied() override;

private:
    IFlowStateContext* m_GameInfo = nullptr;
    int m_MyPlayerID = -1;
};

class IsLocalPlayerResumingSynchronousGame : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(IsLocalPlayerResumingSynchronousGame)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool IsSatisfied() override;

private:
    int m_MyPlayerID = -1;
    IFlowStateContext* m_GameInfo = nullptr;
};
