// The game-server client as the game flow sees it, answering from plain fields and recording what it is asked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/OnlineRecords.h"
#include "model/GameState.h"

// A test sets the fields, runs the flow against the interface, then reads the counters and lists.
// Nothing is sent, and no call completes by itself.
class FakeServerHandler : public Fennick::CorvaneModule::IServerConnectionHandler {
public:
    explicit FakeServerHandler(QV_GameInfo* info = nullptr) : Info(info) {}
    // Not owned, and null unless the test supplies it.
    QV_GameInfo* Info;
    int MyId = -1;
    std::optional<quillory::Player> Connected;
    std::optional<Fennick::CorvaneModule::GameConfiguration> Configuration;
    bool SignedIn = true;
    std::vector<Fennick::CorvaneModule::StatusReport> Started;
    // Returned for whatever string is decoded; the text itself is ignored.
    std::optional<Fennick::CorvaneModule::GameConfigurationData> ConfigurationData;
    // Counts the requests only. Started changes when the test fills it, not when the list is asked
    // for.
    int ListRequests = 0;
    std::vector<std::int64_t> Forfeits;
    std::vector<bool> Leaves;
    int PacketResets = 0;
    std::vector<Fennick::CorvaneModule::CommitActionRequest> Commits;
    // Completions in the same order as Commits, so Pending[i] answers Commits[i]. They are held
    // until the test calls them, which lets it choose the outcome and the moment.
    std::vector<std::function<void(const Fennick::CorvaneModule::CommitOutcome&)>> Pending;
    // Set this to nullopt to play a server without a turn index.
    std::optional<std::int32_t> Index = 7;

    QV_GameInfo* GameInfo() override { return Info; }
    std::int32_t MyLocalId() const override { return MyId; }
    const std::optional<quillory::Player>& ConnectedPlayer() const override { return Connected; }
    void SetConnectedPlayer(const quillory::Player& player) override { Connected = player; }
    std::optional<Fennick::CorvaneModule::GameConfiguration> CurrentGameConfiguration() const override
    {
        return Configuration;
    }
    bool IsAuthenticated() const override { return SignedIn; }
    const std::vector<Fennick::CorvaneModule::StatusReport>& StartedGamesList() const override { return Started; }
    void GetStartedGameList() override { ++ListRequests; }
    void ForfeitGame(std::int64_t gameId) override { Forfeits.push_back(gameId); }
    void LeaveGame(bool enterLobby) override { Leaves.push_back(enterLobby); }
    void ResetOutgoingPacketState() override { ++PacketResets; }
    std::optional<Fennick::CorvaneModule::GameConfigurationData> DecodeGameConfigurationData(
        const std::string&) const override
    {
        return ConfigurationData;
    }
    // The pointer leads into Started and is invalid once that vector reallocates; an unknown id
    // gives null.
    Fennick::CorvaneModule::StatusReport* FindStartedGame(std::int64_t gameId) override
    {
        for (auto& report : Started)
            if (report.gameId == gameId) return &report;
        return nullptr;
    }
    std::optional<std::int32_t> TurnIndex() const override { return Index; }
    // One byte per event, so a test sees which log was sent.
    std::vector<std::uint8_t> SerializeEventLog(const GameStateBase& log) override
    {
        // Three events give the bytes 1, 1, 1; a log without an event list gives an empty vector.
        return std::vector<std::uint8_t>(log.Events ? log.Events->size() : 0, 1);
    }
    void CommitAction(const Fennick::CorvaneModule::CommitActionRequest& request,
                      std::function<void(const Fennick::CorvaneModule::CommitOutcome&)> completion) override
    {
        Commits.push_back(request);
        Pending.push_back(std::move(completion));
    }
    // The started game's report, added when there is none.
    Fennick::CorvaneModule::StatusReport& Report(std::int64_t gameId)
    {
        if (auto* report = FindStartedGame(gameId)) return *report;
        Started.push_back({});
        Started.back().gameId = gameId;
        return Started.back();
    }
};
