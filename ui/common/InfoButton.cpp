/*
 * Switches an information panel and its two icons between open and closed, with each object
 * optional.
 */
#include "ui/common/InfoButton.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"

namespace UI {

void InfoButton::OnInfoButtonClick()
{
    // The popup's own active flag is the only record of the state.
    if (InfoPopup && InfoPopup->GetActiveSelf()) CloseInfoPanel();
    else OpenInfoPanel();
}

void InfoButton::OpenInfoPanel()
{
    if (InfoPopupText) {
        // Rebuilt at each opening, with no separator between entries: keys A, empty, B give A's
        // text, a line break, then B's.
        std::string text;
        for (const std::string& key : popupText)
            text += key.empty() ? std::string("\n") : LocalizationInterface::GetLocalizedText(key);
        InfoPopupText->SetText(text);
    }
    if (InfoPopup) InfoPopup->SetActive(true);
    if (InfoIcon) InfoIcon->SetActive(false);
    if (CloseIcon) CloseIcon->SetActive(true);
}

void InfoButton::CloseInfoPanel()
{
    if (InfoPopup) InfoPopup->SetActive(false);
    if (InfoIcon) InfoIcon->SetActive(true);
    if (CloseIcon) CloseIcon->SetActive(false);
}

}  // namespace UI
