// The reusable settings panels of the option pages. Each shows one user setting of the configuration and hands
// the user's change, as a change record, to the application manager's handler; none writes the configuration
// itself. A panel takes the stored value again each time it is shown.
#pragma once

#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace UI {

// A volume: change records while dragging, the stored change on release.
class SliderSettingPanel : public engine::MonoBehaviour {
public:
    engine::Slider* m_Slider = nullptr;
    engine::Text* m_ValueText = nullptr;
    ApplicationManager::ESetting Setting = ApplicationManager::ESetting::SoundVolume;
    float m_OriginalSliderValue = 0.f;

    void OnValueChanged(float value);
    void OnPointerUp();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool m_WasPressed = false;
    engine::EventToken m_Token = 0;
};

// One bool setting; with m_DoInvertFlagValue the toggle shows the opposite.
class ToggleSettingPanel : public engine::MonoBehaviour {
public:
    engine::Toggle* m_Toggle = nullptr;
    ApplicationManager::ESetting Setting = ApplicationManager::ESetting::DisableConfirm;
    bool m_DoInvertFlagValue = false;

    void OnToggleChanged(bool shown);

protected:
    void OnEnable() override;

private:
    engine::EventToken m_Token = 0;
};

// A row of choices walked with previous and next arrows, wrapping around; the current one is shown.
class ChoiceSettingPanel : public engine::MonoBehaviour {
public:
    engine::Text* m_Label = nullptr;
    std::vector<std::string> Choices;
    int m_CurrentIndex = 0;

    void OnPreviousClick() { Move(-1); }
    void OnNextClick() { Move(1); }
    // Shows the choice without reporting it.
    void SetIndexWithoutNotify(int index);
    std::function<void(int index)> OnChoice;

private:
    void Move(int direction);
};

// Builds the panels' rows: a title, then the control, at the given top of the parent (canvas units).
namespace SettingsRows {
SliderSettingPanel* Slider(engine::Transform* parent, float y, const std::string& titleKey,
                           ApplicationManager::ESetting setting);
ToggleSettingPanel* Toggle(engine::Transform* parent, float y, const std::string& titleKey,
                           ApplicationManager::ESetting setting, bool invert = false);
ChoiceSettingPanel* Choice(engine::Transform* parent, float y, const std::string& titleKey, const std::string& name);
}  // namespace SettingsRows

}  // namespace UI
