// The server connection of a table played on this machine alone: the table's settings reach the flow as the
// game-server client would hand them, nobody is signed in, and a commit fails at once (nothing is sent).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/GameInfo.h"
#include "flow/OnlineRecords.h"

namespace Fennick::CorvaneModule {

class OfflineConnection final : public IServerConnectionHandler {
public:
    explicit OfflineConnection(::QV_GameInfo* info = nullptr) { m_Info = info; }
    // The table's settings, owned by the caller; none once that table is gone.
    void SetGameInfo(::QV_GameInfo* info) { m_Info = info; }

    ::QV_GameInfo* GameInfo() override { return m_Info.get(); }
    std::int32_t MyLocalId() const override { return -1; }
    const std::optional<quillory::Player>& ConnectedPlayer() const override { return m_None; }
    void SetConnectedPlayer(const quillory::Player&) override {}
    std::optional<GameConfiguration> CurrentGameConfiguration() const override { return std::nullopt; }
    bool IsAuthenticated() const override { return false; }
    const std::vector<StatusReport>& StartedGamesList() const override { return m_Reports; }
    void GetStartedGameList() override {}
    void ForfeitGame(std::int64_t) override {}
    void LeaveGame(bool) override {}
    void ResetOutgoingPacketState() override {}
    std::optional<GameConfigurationData> DecodeGameConfigurationData(const std::string&) const override
    {
        return std::nullopt;
    }
    StatusReport* FindStartedGame(std::int64_t) override { return nullptr; }
    std::optional<std::int32_t> TurnIndex() const override { return std::nullopt; }
    std::vector<std::uint8_t> SerializeEventLog(const GameStateBase&) override { return {}; }
    void CommitAction(const CommitActionRequest&, std::function<void(const CommitOutcome&)> completion) override
    {
        completion({CommitOutcome::EKind::Failed, 0});
    }

private:
    HeldGameInfo<::QV_GameInfo> m_Info;
    std::optional<quillory::Player> m_None;
    std::vector<StatusReport> m_Reports;
};

}  // namespace Fennick::CorvaneModule
