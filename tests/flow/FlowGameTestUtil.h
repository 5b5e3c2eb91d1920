// Fixtures of the game-flow tests: a small data set with variants, a fake game-server client, and a running
// game on real action banks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_GameDataSet.h"
#include "tests/model/LiveStateTestUtil.h"

// The live model's small data set with the four variants.
inline std::shared_ptr<QV_GameDataSet> MakeFlowDataSet()
{
    auto data = MakeLiveDataSet();
    auto variants = std::make_shared<GameVariantDataSet>();
    for (EGameVariant type : {EGameVariant::BaseGame, EGameVariant::CorporateEra, EGameVariant::SoloMode,
                              EGameVariant::Tutorial}) {
        GameVariantDataInfo info;
        info.VariantType = type;
        info.StartingVovavedavuroRating = type == EGameVariant::SoloMode ? 14 : 20;
        info.InitialProductionLevel = type == EGameVariant::CorporateEra ? 0 : 1;
        variants->GameVariantDataInfos.push_back(info);
    }
    data->GameVariantDataSet = variants;
    data->MaxNbActionPerTurn = 2;
    data->m_BaseTradeFleetsAmount = 1;
    data->ConversionDataSet.PlantConversionQuantity = 8;
    data->ConversionDataSet.HeatConversionQuantity = 8;
    for (EHestrelType type : {EHestrelType::Dovidudud, EHestrelType::Tavoren, EHestrelType::Uvra, EHestrelType::Senthe,
                              EHestrelType::Peltra}) {
        data->HestrelsTiles->Cards.push_back(std::make_shared<QV_HestrelsTileData>(type));
    }
    return data;
}

// The game-server client as the flow sees it, answering from plain fields.
class FakeServerHandler : public Fennick::CorvaneModule::IServerConnectionHandler {
public:
    explicit FakeServerHandler(QV_GameInfo* info) : Info(info) {}
    QV_GameInfo* Info;
    int MyId = -1;
    std::optional<quillory::Player> Connected;
    std::optional<Fennick::CorvaneModule::GameConfiguration> Configuration;
    bool SignedIn = true;
    std::vector<Fennick::CorvaneModule::StatusReport> Started;
    std::optional<Fennick::CorvaneModule::GameConfigurationData> ConfigurationData;
    int ListRequests = 0;
    std::vector<std::int64_t> Forfeits;
    std::vector<bool> Leaves;
    int PacketResets = 0;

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
};
