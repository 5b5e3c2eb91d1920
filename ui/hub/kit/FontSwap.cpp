/*
 * Picks the font role of a text from its default font's name and the current language, once in
 * Awake and again on each language change until the component is destroyed.
 */
#include "ui/hub/kit/FontSwap.h"

#include "app/LocalizationInterface.h"

namespace {

// Returns false and leaves the role unset for an unknown name, so the caller must test the result
// before reading it.
bool RoleOf(const std::string& name, engine::FontRole& role)
{
    if (name == "UI") role = engine::FontRole::UI;
    else if (name == "Symbols") role = engine::FontRole::Symbols;
    else if (name == "Mono") role = engine::FontRole::Mono;
    else return false;
    return true;
}

}  // namespace

void FontSwap::Awake()
{
    m_Text = GetComponent<engine::Text>();
    // Without a text there is no subscription, and the token stays 0, which OnDestroy takes as
    // nothing to undo.
    if (!m_Text) return;
    engine::WeakRef<FontSwap> self(this);
    m_Token = LocalizationInterface::OnLanguageChanged().Subscribe([self](std::string language) {
        if (self) self->OnLanguageChangedHandler(language);
    });
    OnLanguageChangedHandler(LocalizationInterface::Language());
}

void FontSwap::OnDestroy()
{
    if (m_Token) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_Token);
}

void FontSwap::OnLanguageChangedHandler(const std::string& aNewLanguage)
{
    engine::Text* text = m_Text.Get();
    if (!text) return;
    std::string font = DefaultFont;
    if (const auto& settings = LocalizationInterface::Settings())
        for (const LocalizationFontSwap& swap : settings->FontSwaps) {
            // Only the first entry for the language counts. Inside it, a swap without a
            // replacement name is passed over and the search goes on.
            if (swap.LanguageID != aNewLanguage) continue;
            for (const LocalizationFontSwapInfo& info : swap.SwapInformations)
                if (info.ReplaceeFont == DefaultFont && !info.ReplacerFont.empty()) {
                    font = info.ReplacerFont;
                    break;
                }
            break;
        }
    engine::FontRole role;
    // An unknown font name leaves the text as it is, and an unchanged role costs no redraw.
    if (RoleOf(font, role) && text->font != role) {
        text->font = role;
        text->SetAllDirty();
    }
}
