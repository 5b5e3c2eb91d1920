// The small parameter records that a GameActionEvent carries.
#pragma once

#include <cstdint>
#include <string>

// Plain value records that a GameActionEvent holds by value, so assigning one copies it whole and
// nothing is shared between events. Their kinds are kept as raw 32-bit integers, not as enums.
enum class EAchievementCategory : std::int32_t { Award = 1, Milestone = 2 };

// The milestone claimed or the award funded.
struct AchievementEventParam {
    // The initial 0 matches neither EAchievementCategory value, so a default record names no
    // category.
    std::int32_t AchievementCategory = 0;
    std::int32_t AchievementType = 0;

    AchievementEventParam() = default;
    AchievementEventParam(std::int32_t category, std::int32_t type)
        : AchievementCategory(category), AchievementType(type)
    {}
    void Copy(const AchievementEventParam& source) { *this = source; }
    std::string ToString() const;
};

// The tile placed.
struct TilePlacementInfo {
    std::int32_t TileID = 0;
    std::int32_t TileType = 0;
    std::int32_t TileLocationName = 0;

    TilePlacementInfo() = default;
    // TileLocationName is not a parameter here and stays 0 until it is set separately.
    TilePlacementInfo(std::int32_t tileId, std::int32_t tileType) : TileID(tileId), TileType(tileType) {}
    void Copy(const TilePlacementInfo& source) { *this = source; }
    std::string ToString() const;
};

// A resource (stock or production) and an amount.
struct ResourceInformation {
    std::int32_t ResourceType = 0;
    bool IsProdResource = false;
    std::int32_t Quantity = 0;

    ResourceInformation() = default;
    // With the quantity left out, the record names a resource with amount 0.
    ResourceInformation(std::int32_t type, bool isProd, std::int32_t quantity = 0)
        : ResourceType(type), IsProdResource(isProd), Quantity(quantity)
    {}
    void Copy(const ResourceInformation& source) { *this = source; }
    std::string ToString() const;
};
