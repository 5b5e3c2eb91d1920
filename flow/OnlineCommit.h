// The online commit of a move: whether this client must commit, the wait for the server's permission, the commit
// of the whole event log and its outcome, and the synchronisation flags as conditions of the graph. The
// game-server client serves them through IGameServerLink.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "flow/USerializableState.h"

class EventProvider;
class GameStateBase;
class IFlowStateContext;
class OnlineSynchronizationService;

// The server's status of one game, as last received.
struct FlowStatusReport {
    std::int64_t gameId = 0;
    // The seat whose turn it is in the server's view.
    std::int32_t turnId = -1;
    // The seat the server expects to act now.
    std::int32_t activePlayer = -1;
};

namespace FlowErrorCode {
constexpr std::int32_t NotYourTurn = 1;
constexpr std::int32_t WrongState = 15;
constexpr std::int32_t IndexConflict = 18;
}  // namespace FlowErrorCode

// How a commit ended: accepted, refused with an error code, or cut short by a resynchronisation report.
struct CommitOutcome {
    enum class EKind { Committed, Failed, Superseded };
    EKind Kind = EKind::Committed;
    std::int32_t ErrorCode = 0;
};

struct CommitActionRequest {
    std::int64_t GameId = 0;
    std::int32_t LocalPlayerId = -1;
    std::vector<std::uint8_t> NextState;
    std::vector<std::int32_t> NextPlayerIds;
    std::vector<std::uint8_t> Summary;
    std::optional<std::int32_t> TurnIndex;
    bool NextTurnSimultaneous = false;
    std::vector<std::int32_t> SimultaneousPlayers;
    bool Broadcast = true;
    float InterruptionWindowDuration = 0;
    std::vector<std::int32_t> InterruptionPlayers;
    float PauseTime = 0;
    float IdleTime = 0;
};

// The game-server client's side of the game flow; every call and answer on the main thread.
class IGameServerLink {
public:
    virtual ~IGameServerLink() = default;
    // The report of one of this user's started games, as last received; none when there is none.
    virtual FlowStatusReport* FindStartedGame(std::int64_t gameId) = 0;
    // Asks for the started games' reports; nothing when not signed in to the server.
    virtual void GetStartedGameList() = 0;
    virtual engine::Event<>& StartedGameListReceived() = 0;
    // The turn index last received from the server.
    virtual std::optional<std::int32_t> TurnIndex() const = 0;
    // This user's seat as the server knows it, -1 when nobody is signed in.
    virtual std::int32_t MyLocalId() const = 0;
    virtual std::vector<std::uint8_t> SerializeEventLog(const GameStateBase& log) = 0;
    // Sends the commit; the completion runs once.
    virtual void CommitAction(const CommitActionRequest& request, std::function<void(const CommitOutcome&)> completion) = 0;
};

class NeedCommitCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(NeedCommitCondition)
public:
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool IsSatisfied() override;

private:
    OnlineSynchronizationService* onlineSynchronizationService = nullptr;
    IGameServerLink* serverConnectionHandler = nullptr;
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
    IGameServerLink* serverConnectionHandler = nullptr;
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
    IGameServerLink* serverConnectionHandler = nullptr;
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
