// The framework's facade over a platform's achievement service: unlock, report progress, and the platform's
// id of an achievement. One singleton slot for all variants; the local desktop variant keeps what it is told
// in a save file, the null variant does nothing, the store and console variants need a binding this build
// does not have.
#pragma once

#include <string>

#include "app/PlayerHandle.h"
#include "foundation/Singleton.h"

namespace Orvo {

class AchievementManager : public Singleton<AchievementManager> {
public:
    virtual void Init() = 0;
    virtual void UnlockAchievement(const std::string& achievementId, const OptionalPlayerId& ident) = 0;
    virtual void ReportProgress(const std::string& achievementId, float progress, const OptionalPlayerId& ident) = 0;
    virtual std::string FormatId(const std::string& baseId, bool forProgress)
    {
        (void)forProgress;
        return baseId;
    }
    virtual void CheckAchievement(const std::string& achievementId, const OptionalPlayerId& ident)
    {
        (void)achievementId;
        (void)ident;
    }
};

class AchievementManagerNull : public AchievementManager {
public:
    void Init() override {}
    void UnlockAchievement(const std::string&, const OptionalPlayerId&) override {}
    void ReportProgress(const std::string&, float, const OptionalPlayerId&) override {}
    void ResetAchievement(const std::string&) {}
};

class AchievementManagerGog : public AchievementManager {
public:
    std::string AchievementIdPrefix;
    std::string StatIdPrefix = "Stat_";
    void Init() override {}
    void UnlockAchievement(const std::string&, const OptionalPlayerId&) override {}
    void ReportProgress(const std::string&, float, const OptionalPlayerId&) override {}
    // The prefix of progress stats or of unlocks, when there is one, before the base id.
    std::string FormatId(const std::string& baseId, bool forProgress) override;
    void CheckAchievement(const std::string&, const OptionalPlayerId&) override {}
    void ResetAchievement(const std::string&) {}
};

class AchievementManagerWeGame : public AchievementManager {
public:
    void Init() override {}
    void UnlockAchievement(const std::string&, const OptionalPlayerId&) override {}
    void ReportProgress(const std::string&, float, const OptionalPlayerId&) override {}
};

// A platform whose achievement service this build has no binding for: every operation raises.
class AchievementManagerUnbound : public AchievementManager {
public:
    void Init() override;
    void UnlockAchievement(const std::string&, const OptionalPlayerId&) override;
    void ReportProgress(const std::string&, float, const OptionalPlayerId&) override;

protected:
    virtual const char* PlatformName() const = 0;
};

class AchievementManagerSteam : public AchievementManagerUnbound {
public:
    std::string AchievementIdPrefix;
    std::string StatIdPrefix = "Stat_";

protected:
    const char* PlatformName() const override { return "Steam"; }
};

#define ORVO_UNBOUND_ACHIEVEMENTS(NAME)                                 \
    class AchievementManager##NAME : public AchievementManagerUnbound { \
    protected:                                                          \
        const char* PlatformName() const override { return #NAME; }     \
    };
ORVO_UNBOUND_ACHIEVEMENTS(Android)
ORVO_UNBOUND_ACHIEVEMENTS(Epic)
ORVO_UNBOUND_ACHIEVEMENTS(GameCore)
ORVO_UNBOUND_ACHIEVEMENTS(IOS)
ORVO_UNBOUND_ACHIEVEMENTS(PS4)
ORVO_UNBOUND_ACHIEVEMENTS(PS5)
ORVO_UNBOUND_ACHIEVEMENTS(Switch)
ORVO_UNBOUND_ACHIEVEMENTS(XBOX)
#undef ORVO_UNBOUND_ACHIEVEMENTS

}  // namespace Orvo
