// The tutorial's answer to the HUD's reminders: a tutorial is reminded while the achievement tied to it is not
// unlocked. The program installs one as the reminders' source.
#pragma once

#include <string>

#include "ui/common/TutorialReminders.h"

namespace Fennick::TutorialModule {

class TutorialReminderSource : public UI::ITutorialReminderSource {
public:
    // False for an id the tutorial manager does not list, a tutorial with no achievement, or no achievement manager.
    bool HasReminder(const std::string& tutorialId) const override;
};

}  // namespace Fennick::TutorialModule
