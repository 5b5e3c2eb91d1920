// What the local desktop platform keeps between runs, in the save folder "LocalPlatform": each user's
// achievements (unlocked, progress) and the score rows of each numbered leaderboard.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "saves/SaveManager.h"

namespace Orvo {

class LocalPlatformSave : public Fennick::SaveModule::BaseSave {
public:
    static constexpr const char* SAVE_NAME = "LocalPlatform";

    struct AchievementState {
        bool Unlocked = false;
        float Progress = 0.f;
    };
    struct ScoreRow {
        std::string UserId;
        std::string Name;
        std::uint32_t Score = 0;
        std::uint64_t AdditionalData = 0;
    };

    // User (online id) to achievement id to its state.
    std::map<std::string, std::map<std::string, AchievementState>> Achievements;
    // Board number (as text) to its rows, one per user.
    std::map<std::string, std::vector<ScoreRow>> Boards;

    LocalPlatformSave() { SaveFileName = SAVE_NAME; }
    const char* SaveTypeName() const override { return "LocalPlatform"; }
    void WriteJson(Fennick::SaveModule::Json& out) const override;
    void ReadJson(Fennick::SaveModule::JsonIn& in) override;

    // The one record the platform's facades share: read from disk on first use (or after Reload), else empty.
    static LocalPlatformSave& Current();
    static void Reload();
    bool Write();

private:
    static inline std::unique_ptr<LocalPlatformSave> s_current;
};

}  // namespace Orvo
