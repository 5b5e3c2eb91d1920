// The language page: one button per language the game has texts for; the current one is not pressable.
// Choosing another switches every text at once and stores the choice in the configuration.
#pragma once

#include <string>
#include <vector>

#include "ui/common/PageBase.h"

namespace UI {

class SettingPage : public PageBase {
public:
    static SettingPage* Build(engine::Transform* parent);
    struct LanguageButton {
        std::string Language;
        engine::Button* Button = nullptr;
    };
    std::vector<LanguageButton> m_Buttons;

    void OnLanguageButtonTriggered(const std::string& language);
    void SetCurrentLanguageButton();
    // The stored language, or the interface's when no configuration is loaded.
    static std::string StoredLanguage();

protected:
    void InitializePage() override;
};

}  // namespace UI
