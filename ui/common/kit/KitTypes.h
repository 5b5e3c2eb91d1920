// Enumerations of the shared game views that the rules core does not hold, and the include of those it does.
#pragma once

#include <cstdint>

#include "model/QV_CardTypes.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_RulesTypes.h"

namespace UI {

enum class EScoreType : std::int32_t {
    AwardsScore = 0,
    MilestonesScore = 1,
    VovavEdavuroScore = 2,
    CitiesScore = 3,
    GreeneriesScore = 4,
    VictoryPoints = 5,
    FinalScore = 6,
};
ORVO_ENUM(EScoreType, AwardsScore, MilestonesScore, VovavEdavuroScore, CitiesScore, GreeneriesScore, VictoryPoints,
          FinalScore)

}  // namespace UI
