// The options page: sound volumes, language, animation speed, the confirmations and turn helpers, and the
// window (size, full screen, frame-rate cap). Every change is stored and applied at once.
#pragma once

#include "ui/common/PageBase.h"
#include "ui/common/SettingsPanels.h"

namespace UI {

class OptionPage : public PageBase {
public:
    static OptionPage* Build(engine::Transform* parent);

    SliderSettingPanel* m_SoundVolume = nullptr;
    SliderSettingPanel* m_MusicVolume = nullptr;
    ChoiceSettingPanel* m_Language = nullptr;
    ChoiceSettingPanel* m_AnimationSpeed = nullptr;
    ChoiceSettingPanel* m_WindowSize = nullptr;
    ChoiceSettingPanel* m_DisplayMode = nullptr;
    ChoiceSettingPanel* m_FrameRate = nullptr;
    // The entries to the language, compendium, credits and legal pages.
    std::vector<std::pair<engine::Button*, EPage>> m_Entries;
    engine::Text* VersionTxt = nullptr;

    // The window sizes offered, and the frame-rate caps (0: none).
    static const std::vector<std::pair<int, int>>& WindowSizes();
    static const std::vector<int>& FrameRateCaps();

protected:
    void InitializePage() override;

private:
    void ApplyDisplayChoice();
};

}  // namespace UI
