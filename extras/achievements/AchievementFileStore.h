// The achievement progress in the data folder's enciphered achievement file of the save module.
#pragma once

#include "extras/achievements/IAchievementStore.h"

class AchievementFileStore : public IAchievementStore {
public:
    bool Load(std::vector<Fennick::SaveModule::AchievementProgression>& progression) override;
    bool Save(const std::vector<Fennick::SaveModule::AchievementProgression>& progression) override;
};
