// The rule data of one global parameter: its track range, step and printed bonuses.
#pragma once

#include <vector>

#include "model/QV_RulesTypes.h"

struct QV_GlobalParameterResourceBonus {
    static constexpr const char* ContentRecordName = "QV_GlobalParameterResourceBonus";
    int ResourceValue = 0;
    EBonusType BonusType = EBonusType::None;
};

struct QV_GlobalParameterData {
    static constexpr const char* ContentRecordName = "QV_GlobalParameterData";
    int MinValue = 0;
    int MaxValue = 0;
    int InitialAmount = 0;
    int IncreaseMultiplier = 1;
    std::vector<QV_GlobalParameterResourceBonus> Bonuses;
};
