// The options page: sound volumes, language, animation speed, the confirmations and turn helpers, and the
// window (its size when windowed, the screen's resolution in full screen, full screen, frame-rate cap) and the
// quality level. Every change is applied at once; the resolution and the quality are the display's state, the
// others are stored. Its
// entries lead to the language page, the rules, the compendium, the achievements, the credits, the legal texts, the
// support page, the export of the logs and the maker's social pages.
#pragma once

#include <string>

#include "ui/common/AnimationSpeedSettingPanel.h"
#include "ui/common/PageBase.h"
#include "ui/common/SettingsPanels.h"

namespace QVD {
class GraphicQualityPanel;
class PostProcessQualitySettings;
class ResolutionScreenPanel;
}  // namespace QVD

namespace UI {

class OptionPage : public PageBase {
public:
    static OptionPage* Build(engine::Transform* parent);

    SliderSettingPanel* m_SoundVolume = nullptr;
    SliderSettingPanel* m_MusicVolume = nullptr;
    ChoiceSettingPanel* m_Language = nullptr;
    AnimationSpeedSettingPanel* m_AnimationSpeed = nullptr;
    ChoiceSettingPanel* m_WindowSize = nullptr;
    // In full screen the screen's resolution stands in the window size's place.
    ChoiceSettingPanel* m_Resolution = nullptr;
    QVD::ResolutionScreenPanel* m_ResolutionPanel = nullptr;
    ChoiceSettingPanel* m_DisplayMode = nullptr;
    ChoiceSettingPanel* m_FrameRate = nullptr;
    // The quality level's row and the panel that sets the level.
    ChoiceSettingPanel* m_Quality = nullptr;
    QVD::GraphicQualityPanel* m_QualityPanel = nullptr;
    // The entries to the language, rules, compendium, achievement, credits and legal pages.
    std::vector<std::pair<engine::Button*, EPage>> m_Entries;
    engine::Button* m_SupportButton = nullptr;
    engine::Button* m_ExtractLogButton = nullptr;
    engine::Button* m_TwitterButton = nullptr;
    engine::Button* m_FacebookButton = nullptr;
    engine::Button* m_YoutubeButton = nullptr;
    engine::Button* m_InstagramButton = nullptr;
    engine::Text* VersionTxt = nullptr;

    // The support page and the maker's social pages (https addresses, opened in the browser).
    static inline std::string SupportUrl = "https://solwend.example/support";
    static inline std::string TwitterLink = "https://solwend.example/social/twitter";
    static inline std::string FacebookLink = "https://solwend.example/social/facebook";
    static inline std::string YoutubeLink = "https://solwend.example/social/youtube";
    static inline std::string InstagramLink = "https://solwend.example/social/instagram";

    void OnSupportButtonTriggered();
    // Starts the export of the current and the previous run's log files.
    void OnExtractLogTriggered();
    void OnTwitterButtonTriggered();
    void OnFacebookButtonTriggered();
    void OnYoutubeButtonTriggered();
    void OnInstagramButtonTriggered();

    // The window sizes offered, and the frame-rate caps (0: none).
    static const std::vector<std::pair<int, int>>& WindowSizes();
    static const std::vector<int>& FrameRateCaps();

protected:
    void InitializePage() override;

private:
    void ApplyDisplayChoice();
    // Shows the window-size row when windowed and the resolution row in full screen.
    void ShowSizeRows();
    void FillResolutions();
    // The application delegate's quality settings, through the online root; none without it.
    static QVD::PostProcessQualitySettings* QualitySettings();
};

}  // namespace UI
