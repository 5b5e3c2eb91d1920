// The game's bridge to the game-server client: the started games of the signed-in user as the flow reads them,
// the commit of a turn, the turn index, the merge of a log another client committed into the local log, the
// strict reading of a game's configuration record, and the events the flow listens to. Main thread only.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "async.pb.h"
#include "flow/OnlineRecords.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/GameWorkflow.h"

class GameStateBase;

namespace CorvaneNet::Network::ScalableServer {

class ServerConnectionHandler : public Fennick::CorvaneModule::IServerConnectionHandler {
public:
    ServerConnectionHandler(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games);
    ~ServerConnectionHandler() override;
    ServerConnectionHandler(const ServerConnectionHandler&) = delete;
    ServerConnectionHandler& operator=(const ServerConnectionHandler&) = delete;

    // The table of the current online game and its id (none: no current game).
    void SetCurrentGame(::QV_GameInfo* table, std::optional<std::int64_t> gameId);
    std::optional<std::int64_t> CurrentGameId() const { return m_CurrentGame; }
    void SetMySeat(std::int32_t seat) { m_MySeat = seat; }

    // A log the server pushed was merged; the argument is the number of events the server holds.
    engine::Event<int> ServerLogMerged;

    // IServerConnectionHandler.
    ::QV_GameInfo* GameInfo() override { return m_Table; }
    std::int32_t MyLocalId() const override { return m_MySeat; }
    const std::optional<quillory::Player>& ConnectedPlayer() const override { return m_ConnectedPlayer; }
    void SetConnectedPlayer(const quillory::Player& player) override { m_ConnectedPlayer = player; }
    std::optional<Fennick::CorvaneModule::GameConfiguration> CurrentGameConfiguration() const override;
    bool IsAuthenticated() const override;
    const std::vector<Fennick::CorvaneModule::StatusReport>& StartedGamesList() const override { return m_Started; }
    void GetStartedGameList() override;
    void ForfeitGame(std::int64_t gameId) override;
    void LeaveGame(bool enterLobby) override;
    void ResetOutgoingPacketState() override { m_Connection.ResetOutgoingPacketState(); }
    std::optional<Fennick::CorvaneModule::GameConfigurationData> DecodeGameConfigurationData(
        const std::string& bytes) const override;
    Fennick::CorvaneModule::StatusReport* FindStartedGame(std::int64_t gameId) override;
    std::optional<std::int32_t> TurnIndex() const override { return m_TurnIndex; }
    std::vector<std::uint8_t> SerializeEventLog(const GameStateBase& log) override;
    void CommitAction(const Fennick::CorvaneModule::CommitActionRequest& request,
                      std::function<void(const Fennick::CorvaneModule::CommitOutcome&)> completion) override;

    // The record's bytes as the server carries them in a game configuration.
    static std::string EncodeGameConfigurationData(const Fennick::CorvaneModule::GameConfigurationData& record);
    static Fennick::CorvaneModule::StatusReport ToRecord(const com::quillory::async::StatusReport& report);
    static quillory::Player ToRecord(const com::quillory::Player& player);
    static Fennick::CorvaneModule::GameConfiguration ToRecord(const com::quillory::async::GameConfiguration& configuration);

    // Merges a log another client committed into the table's log: events before the local cursor stay, the tail
    // keeps each event once by identity in the received order. Returns whether the local log was sent back.
    bool OnGameStateUpdated(std::int64_t gameId, std::int32_t playerId, const std::string& state);

    // A status report's log, merged when it holds more events than the local log.
    void MergeServerLog(std::int64_t gameId, const std::string& state);

private:
    void OnReports(const com::quillory::async::GameStatusReportRequest& reports);
    void OnActionRequired(const com::quillory::async::ActionRequiredRequest& required);
    void SendLogTo(std::int32_t seat);

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    GameWorkflow& m_Games;
    ::QV_GameInfo* m_Table = nullptr;
    std::optional<std::int64_t> m_CurrentGame;
    std::int32_t m_MySeat = -1;
    std::optional<quillory::Player> m_ConnectedPlayer;
    std::vector<Fennick::CorvaneModule::StatusReport> m_Started;
    std::optional<std::int32_t> m_TurnIndex;
    bool m_ListAsked = false;
    std::mutex m_MergeLock;
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
