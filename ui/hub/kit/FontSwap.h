// A font per language for the text on the same object: the localization settings' swap of the default font for
// the current language, or the default font. Fonts are named by the engine's font roles ("UI", "Symbols",
// "Mono").
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"

class FontSwap : public engine::MonoBehaviour {
public:
    std::string DefaultFont = "UI";
    void OnLanguageChangedHandler(const std::string& aNewLanguage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::Text> m_Text;
    engine::EventToken m_Token = 0;
};
