// A button that opens and closes an information panel: the panel's text is made of localized lines (an empty
// entry stands for a line break), and the button's icon turns into a close icon while the panel is open.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

namespace UI {

class InfoButton : public engine::MonoBehaviour {
public:
    engine::GameObject* InfoPopup = nullptr;
    engine::Text* InfoPopupText = nullptr;
    std::vector<std::string> popupText;
    engine::GameObject* InfoIcon = nullptr;
    engine::GameObject* CloseIcon = nullptr;

    // Closes an open panel, opens a closed one.
    void OnInfoButtonClick();
    void OpenInfoPanel();
    void CloseInfoPanel();
};

}  // namespace UI
