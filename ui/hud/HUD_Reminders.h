// Marks on objects of the HUD that remind the user of something left to do there: each time its object is enabled,
// the reminder shows its image exactly when its kind says there is something to remind.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"

namespace UI {

class HUDReminder : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Image> m_ReminderSprite;

    virtual bool HasReminder() const = 0;

protected:
    void OnEnable() override;
};

// Reminds of a tutorial whose achievement is not yet unlocked (asked through TutorialReminders).
class HUDTutorialReminder : public HUDReminder {
public:
    // The tutorial's id.
    std::string m_Tutorial;

    bool HasReminder() const override;

    // Puts a reminder of the tutorial on the object, its image a note at (x, y, w, h) of the parent saying the
    // localized text of the key.
    static HUDTutorialReminder* Attach(engine::GameObject* object, const std::string& tutorialId,
                                       engine::Transform* parent, const std::string& textKey, float x, float y, float w,
                                       float h);
};

}  // namespace UI
