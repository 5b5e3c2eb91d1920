// Small authored resource records: a resource kind, an amount of it, a production floor.
#pragma once

#include <string>

#include "model/QV_RulesTypes.h"

// A value key: the resource and whether its production is meant.
struct QV_ResourceData {
    static constexpr const char* ContentRecordName = "QV_ResourceData";

    EResourceType ResourceType = EResourceType::None;
    bool IsProduction = false;

    bool operator==(const QV_ResourceData& other) const = default;
    bool operator<(const QV_ResourceData& other) const
    {
        if (ResourceType != other.ResourceType) return ResourceType < other.ResourceType;
        return IsProduction < other.IsProduction;
    }
};

struct QV_ResourceConfig {
    static constexpr const char* ContentRecordName = "QV_ResourceConfig";

    EResourceType ResourceType = EResourceType::None;
    bool IsProduction = false;
    int Quantity = 1;
};

struct QV_PlayerResourceLimit {
    static constexpr const char* ContentRecordName = "QV_PlayerResourceLimit";

    EResourceType Resource = EResourceType::None;
    int ProductionMin = 0;
};
