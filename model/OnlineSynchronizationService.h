// The flags of an online game's synchronization with the server.
#pragma once

#include <cstdint>
#include <optional>

class OnlineSynchronizationService {
public:
    bool IsActionSynchronized = true;
    bool IsGameStateSynchronized = true;
    bool needCommit = false;
    bool receivedCommit = false;
    bool needCommitForOpponent = false;
    // The game server's error code of the last failed commit (its numeric value); empty after a success.
    std::optional<std::int32_t> errorCode;
    int errorPlayerTurnID = -1;
    bool waitingForPussycat = false;

    bool IsSynchronized() const { return IsGameStateSynchronized && IsActionSynchronized; }
    bool CommitHasFailed() const { return errorCode.has_value(); }
    void Desynchronize()
    {
        IsActionSynchronized = false;
        IsGameStateSynchronized = false;
    }
};
