/*
 * Passes achievement progress straight through to the save module's SaveManager, in both
 * directions, and returns its success flag unchanged.
 */
#include "extras/achievements/AchievementFileStore.h"

#include "saves/SaveManager.h"

bool AchievementFileStore::Load(std::vector<Fennick::SaveModule::AchievementProgression>& progression)
{
    return Fennick::SaveModule::SaveManager::LoadAchievements(progression);
}

bool AchievementFileStore::Save(const std::vector<Fennick::SaveModule::AchievementProgression>& progression)
{
    return Fennick::SaveModule::SaveManager::SaveAchievements(progression);
}
