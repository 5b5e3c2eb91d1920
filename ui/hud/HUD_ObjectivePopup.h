// The goal of a solo game, in a small pop-up at the HUD's lower left corner: its header folds the goal away and
// opens it again, and the whole pop-up steps aside while a page that covers the corner is open.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/EPage.h"
#include "ui/common/kit/OnOffToggler.h"

namespace UI {

class HUD_ObjectivePopup : public engine::MonoBehaviour {
public:
    // Everything the pop-up shows; hidden while a page of m_PageExceptionArr is stacked.
    engine::GameObject* Content = nullptr;
    engine::Text* txtGoal = nullptr;
    std::vector<EPage> m_PageExceptionArr{EPage::ViewPlayerCardsPage};
    // Folds the goal (its on layer) away and back; the header's button flips it.
    CorvaneNet::UserInterface::OnOffToggler* m_Toggler = nullptr;
    engine::Button* m_HeaderButton = nullptr;
    engine::Text* m_HeaderText = nullptr;

    // The pop-up in the corner left of the tray, inactive until the HUD shows it.
    static HUD_ObjectivePopup* Build(engine::Transform* parent);
    // The localization key of the running game's goal; empty without a game.
    static const char* GoalKey();

protected:
    void Update() override;

private:
    void RefreshHeader();
};

}  // namespace UI
