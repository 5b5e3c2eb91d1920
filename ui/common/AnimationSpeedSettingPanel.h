// The animation-speed setting of the option pages: one view per selectable speed, shown one at a time and cycled
// with the previous and next arrows; the view shown is the user's choice, handed on as a change record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SettingsChangedArgs.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "saves/DesignerVariables.h"

namespace UI {

// One selectable speed: its name and what it does (how much faster, which moves it skips).
class HUD_AnimationSpeedPanel : public engine::MonoBehaviour {
public:
    std::shared_ptr<Fennick::Variables::AnimationSpeedVariable> m_AnimationSpeedFactor;
    engine::Text* m_Name = nullptr;
    engine::Text* m_Detail = nullptr;

    // The speed and skip setting of the entry; the neutral speed when it has none.
    Fennick::Variables::AnimationSpeedConfig AnimationSpeedConfig() const;
    // Writes the entry's name and detail.
    void Refresh();
};

class AnimationSpeedSettingPanel : public engine::MonoBehaviour {
public:
    // Raised with the panel and the change record when the user picks another speed; the handler stores it.
    engine::Event<AnimationSpeedSettingPanel*, const Fennick::SaveModule::AnimationSpeedSettingsChangedArgs*>
        SettingsAnimationSpeedFactorChangedEvent;
    std::vector<HUD_AnimationSpeedPanel*> m_AnimationSpeedPanelList;
    engine::Text* m_Title = nullptr;
    std::string m_KeyTitle;
    engine::Text* m_PopupDescription = nullptr;
    std::string m_PopupDescriptionKey;
    int m_CurrentAnimSpeedPanelIndex = 0;

    // Makes one view per entry of the application's speeds, when there are none yet.
    void BuildPanels();
    // Shows the view of the stored speed (the last view when none matches).
    void SelectStoredSpeed();
    void OnAnimationSpeedPreviousClick();
    void OnAnimationSpeedNextClick();
    void UpdateSetting(const std::shared_ptr<Fennick::Variables::AnimationSpeedVariable>& speed);
    void ChangeAnimationSpeedPanelIndex(int direction);
    void RefreshPanelDisplay();
    HUD_AnimationSpeedPanel* m_CurrentAnimationSpeedPanel() const;

    // The row: its title, the arrows and the views, at the given top of the parent (canvas units).
    static AnimationSpeedSettingPanel* Build(engine::Transform* parent, float y, const std::string& titleKey);

protected:
    void Start() override;

private:
    void Step(int direction);
    engine::RectTransform* m_ViewArea = nullptr;
};

}  // namespace UI
