/*
 * Looks the tutorial up by id in the manager's list and asks the achievement manager about the
 * achievement tied to it; the first entry with that id decides the answer.
 */
#include "extras/tutorial/TutorialReminderSource.h"

#include "extras/achievements/AchievementManager.h"
#include "extras/tutorial/TutorialFramework.h"

namespace Fennick::TutorialModule {

bool TutorialReminderSource::HasReminder(const std::string& tutorialId) const
{
    TutorialManager* tutorials = TutorialManager::Instance();
    auto* achievements = AchievementModule::AchievementManager::Instance();
    if (!tutorials || !achievements || !tutorials->AvailableTutorialList) return false;
    for (const auto& tutorial : *tutorials->AvailableTutorialList) {
        if (!tutorial || tutorial->ID != tutorialId) continue;
        EAchievement id = EAchievement::Invalid;
        // The lookup fills id, so it has to stay on the left of the activation check.
        return AchievementModule::AchievementManager::TryGetAssociatedAchievementID(tutorial.get(), id) &&
               !achievements->IsAchievementActivated(id);
    }
    return false;
}

}  // namespace Fennick::TutorialModule
