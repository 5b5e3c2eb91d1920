// What the HUD's tutorial reminders ask: whether the user has still to complete the tutorial of an id. The
// tutorial answers it and the program installs the answer; without one, no reminder shows.
#pragma once

#include <string>

namespace UI {

class ITutorialReminderSource {
public:
    virtual ~ITutorialReminderSource() = default;
    // True when an achievement is tied to the tutorial and it is not yet unlocked.
    virtual bool HasReminder(const std::string& tutorialId) const = 0;
};

class TutorialReminders {
public:
    static ITutorialReminderSource* Source() { return s_Source; }
    static void SetSource(ITutorialReminderSource* source) { s_Source = source; }
    static bool HasReminder(const std::string& tutorialId) { return s_Source && s_Source->HasReminder(tutorialId); }

private:
    static inline ITutorialReminderSource* s_Source = nullptr;
};

}  // namespace UI
