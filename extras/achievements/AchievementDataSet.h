// The authored achievement definitions ("ui/Achievements.txt" under the assets): per achievement its online tag
// number, the progression value that unlocks it, whether it is hidden and the achievements that progress it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "extras/achievements/EAchievement.h"

struct AchievementDataInfo {
    int SteamID = 0;
    EAchievement AchievementID = EAchievement::Invalid;
    int ValueToReach = 1;
    std::string TitleText;
    std::string DescText;
    bool IsHidden = false;
    std::vector<EAchievement> AchievementDependencyList;
};

class AchievementDataSet {
public:
    static constexpr const char* ASSET_PATH = "ui/Achievements.txt";

    // One line per achievement: "Name | tag number | value to reach | hidden (yes/no) | Name, Name...";
    // "#" starts a comment. False with the first problem when a line does not read.
    bool Read(const std::string& text, std::string& error);
    bool Load(const std::filesystem::path& file, std::string& error);

    const std::vector<AchievementDataInfo>& GetAchievements() const { return m_AchievementData; }
    std::vector<EAchievement> GetAchivementsId() const;
    int GetNbAchievement() const { return static_cast<int>(m_AchievementData.size()); }
    // Logs "Achievement with ID {0} don't exist" when there is none.
    const AchievementDataInfo* GetAchievementDataInfoById(EAchievement id) const;
    const AchievementDataInfo* Find(EAchievement id) const;

private:
    std::vector<AchievementDataInfo> m_AchievementData;
};
