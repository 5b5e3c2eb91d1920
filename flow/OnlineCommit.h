// The online commit of a move: whether this client must commit, the wait for the server's permission, the commit
// of the whole event log and its outcome, and the synchronisation flags as conditions of the graph. The
// game-server client serves them through its IServerConnectionHandler.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "flow/OnlineRecords.h"
#include "flow/USerializableState.h"

class EventProvider;
class GameStateBase;
class IFlowStateContext;
class OnlineSynchronizationService;

using Fennick::CorvaneModule::CommitActionRequest;
using Fennick::CorvaneModule::CommitOutcome;
using Fennick::CorvaneModule::IServerConnectionHandler;

class NeedCommitCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(NeedCommitCondition)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool IsSatisfied() override;

private:
    OnlineSynchronizationService* onlineSynchronizationService = nullptr;
    IServerConnectionHandler* serverConnectionHandler = nullptr;
    IFlowStateContext* gameInfo = nullptr;
};

class CommitActionToServer : public USerializableState {
    SOLWEND_CONTENT_CLASS(CommitActionToServer)
public:
    void Begin(IServiceProvider* provider) override;
    void Update() override;
    void End() override;
    void SendActionToServer();
    // The next players sent with a commit: after a hand-over they start with the new current player.
    static std::vector<std::int32_t> GetNextPlayers(const EventProvider* provider, const GameStateBase& log);
    void OnCommitted(const CommitOutcome& outcome);

private:
    IFlowStateContext* gameInfo = nullptr;
    IServerConnectionHandler* serverConnectionHandler = nullptr;
    OnlineSynchronizationService* onlineSynchronizationService = nullptr;
    EventProvider* eventProvider = nullptr;
    bool isAllowedToCommitAction = false;
    bool isTryingToCommit = false;
    const std::string scriptName = "CommitActionToServer";
    // The commits sent by this state object; a completion of an older one is ignored.
    std::uint64_t m_CommitSerial = 0;
};

class CommitReceivedCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(CommitReceivedCondition)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override { onlineSynchronizationService = nullptr; }
    bool IsSatisfied() override;

private:
    OnlineSynchronizationService* onlineSynchronizationService = nullptr;
};

class ErrorCommitCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(ErrorCommitCondition)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override { onlineSynchronizationService = nullptr; }
    bool IsSatisfied() override;

private:
    OnlineSynchronizationService* onlineSynchronizationService = nullptr;
};

class ErrorCommitState : public USerializableState {
    SOLWEND_CONTENT_CLASS(ErrorCommitState)
public:
    void Begin(IServiceProvider* provider) override;
    void Update() override;
    void End() override {}

private:
    bool handlingError = false;
    EventProvider* m_EventProvider = nullptr;
    OnlineSynchronizationService* m_Service = nullptr;
};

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
