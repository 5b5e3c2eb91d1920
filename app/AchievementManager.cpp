/*
 * Builds prefixed platform ids, and makes each operation of an unbound platform throw an error
 * naming the class and call, such as "AchievementManagerSteam.Init".
 */
#include "app/AchievementManager.h"

#include "app/NotImplementedError.h"

namespace Orvo {

// With the default prefixes, "Win" becomes "Stat_Win" for progress and stays "Win" for an unlock.
std::string AchievementManagerGog::FormatId(const std::string& baseId, bool forProgress)
{
    const std::string& prefix = forProgress ? StatIdPrefix : AchievementIdPrefix;
    return prefix.empty() ? baseId : prefix + baseId;
}

void AchievementManagerUnbound::Init()
{
    throw NotImplementedError(std::string("AchievementManager") + PlatformName() + ".Init");
}
void AchievementManagerUnbound::UnlockAchievement(const std::string&, const OptionalPlayerId&)
{
    throw NotImplementedError(std::string("AchievementManager") + PlatformName() + ".UnlockAchievement");
}
void AchievementManagerUnbound::ReportProgress(const std::string&, float, const OptionalPlayerId&)
{
    throw NotImplementedError(std::string("AchievementManager") + PlatformName() + ".ReportProgress");
}

}  // namespace Orvo
