// Fixtures of the game-flow tests: a small data set with variants, a fake game-server client, and a running
// game on real action banks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/flow/FakeServerHandler.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_GameDataSet.h"
#include "tests/model/LiveStateTestUtil.h"

// The live model's small data set with the four variants.
inline std::shared_ptr<QV_GameDataSet> MakeFlowDataSet()
{
    auto data = MakeLiveDataSet();
    auto variants = std::make_shared<GameVariantDataSet>();
    for (EGameVariant type :
         {EGameVariant::BaseGame, EGameVariant::CorporateEra, EGameVariant::SoloMode, EGameVariant::Tutorial}) {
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
