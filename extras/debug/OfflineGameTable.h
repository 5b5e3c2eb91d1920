// The offline table of the developer runs' games: it hands the game's settings to the flow as the game-server
// client would, with no server behind it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"

namespace Fennick::DebugModule {

class OfflineGameTable : public Fennick::CorvaneModule::IServerConnectionHandler {
public:
    // The one table of the process, installed as the server bridge when a developer run starts a game.
    static OfflineGameTable& Shared();
    // Takes the settings and installs the table as the bridge.
    void Install(std::unique_ptr<::QV_GameInfo> info);

    ::QV_GameInfo* GameInfo() override { return m_Info.get(); }
    std::int32_t MyLocalId() const override { return -1; }
    const std::optional<quillory::Player>& ConnectedPlayer() const override { return m_None; }
    void SetConnectedPlayer(const quillory::Player&) override {}
    std::optional<Fennick::CorvaneModule::GameConfiguration> CurrentGameConfiguration() const override
    {
        return std::nullopt;
    }
    bool IsAuthenticated() const override { return false; }
    const std::vector<Fennick::CorvaneModule::StatusReport>& StartedGamesList() const override { return m_Reports; }
    void GetStartedGameList() override {}
    void ForfeitGame(std::int64_t) override {}
    void LeaveGame(bool) override {}
    void ResetOutgoingPacketState() override {}
    std::optional<Fennick::CorvaneModule::GameConfigurationData> DecodeGameConfigurationData(
        const std::string&) const override
    {
        return std::nullopt;
    }
    Fennick::CorvaneModule::StatusReport* FindStartedGame(std::int64_t) override { return nullptr; }
    std::optional<std::int32_t> TurnIndex() const override { return std::nullopt; }
    std::vector<std::uint8_t> SerializeEventLog(const GameStateBase&) override { return {}; }
    void CommitAction(const Fennick::CorvaneModule::CommitActionRequest&,
                      std::function<void(const Fennick::CorvaneModule::CommitOutcome&)> completion) override
    {
        completion({Fennick::CorvaneModule::CommitOutcome::EKind::Failed, 0});
    }

private:
    std::unique_ptr<::QV_GameInfo> m_Info;
    std::unique_ptr<::QV_GameInfo> m_Previous;
    std::optional<quillory::Player> m_None;
    std::vector<Fennick::CorvaneModule::StatusReport> m_Reports;
};

}  // namespace Fennick::DebugModule
