/*
 * Shows or hides a reminder's image whenever its object is enabled, by asking the virtual
 * HasReminder; Attach builds the note hidden under the parent but adds the component to the object
 * passed, whose enabling then decides whether the note is seen.
 */
#include "ui/hud/HUD_Reminders.h"

#include "engine/core/GameObject.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/TutorialReminders.h"

namespace UI {

void HUDReminder::OnEnable()
{
    // The weak reference gives null when no image is set or it has been destroyed, and then
    // nothing is switched. Nothing polls the answer, so it is renewed at the next enabling.
    if (engine::Image* sprite = m_ReminderSprite.Get()) sprite->GetGameObject()->SetActive(HasReminder());
}

bool HUDTutorialReminder::HasReminder() const { return TutorialReminders::HasReminder(m_Tutorial); }

HUDTutorialReminder* HUDTutorialReminder::Attach(engine::GameObject* object, const std::string& tutorialId,
                                                 engine::Transform* parent, const std::string& textKey, float x,
                                                 float y, float w, float h)
{
    using namespace HudWidgets;
    engine::Image* note = Panel(parent, "TutorialReminder", HudLook::SurfaceLight(), x, y, w, h, 8.f);
    note->outlineColor = HudLook::Accent();
    note->outlineWidth = 1.f;
    note->raycastTarget = false;
    engine::Image* badge = Panel(note->GetTransform(), "Badge", HudLook::AccentFace(), 8.f, 8.f, 22.f, 22.f, 11.f);
    badge->raycastTarget = false;
    engine::Text* mark =
        Label(badge->GetTransform(), "Mark", "?", 15, 0.f, 0.f, 22.f, 22.f, engine::TextAnchor::MiddleCenter);
    mark->raycastTarget = false;
    // The text starts at 38, past the badge that ends at 30, and leaves 8 free at the right: a
    // note 200 wide gives it 154.
    engine::Text* text = Label(note->GetTransform(), "Text", HudGame::Localized(textKey), 13, 38.f, 6.f, w - 46.f,
                               h - 12.f, engine::TextAnchor::UpperLeft);
    text->bestFitMinSize = 13;
    text->raycastTarget = false;
    note->GetGameObject()->SetActive(false);
    auto* reminder = object->AddComponent<HUDTutorialReminder>();
    reminder->m_Tutorial = tutorialId;
    reminder->m_ReminderSprite = note;
    return reminder;
}

}  // namespace UI
