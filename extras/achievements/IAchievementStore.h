// Where the achievement progress is kept between runs. The manager reads and writes it through this one door.
#pragma once

#include <vector>

#include "saves/UserGameData.h"

class IAchievementStore {
public:
    virtual ~IAchievementStore() = default;
    // Replaces the list with the kept one; false (list unchanged) when nothing is kept or it cannot be read.
    virtual bool Load(std::vector<Fennick::SaveModule::AchievementProgression>& progression) = 0;
    virtual bool Save(const std::vector<Fennick::SaveModule::AchievementProgression>& progression) = 0;
};
