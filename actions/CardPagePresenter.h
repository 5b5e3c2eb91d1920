// The pages that card plays, card actions and choices show. The interface installs one; without one (tests,
// headless AI games) nothing is shown and every play goes on at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/GameActionEvent.h"
#include "model/QV_PlayerResourceDataBank.h"

class PlayerAction;

class ICardPagePresenter {
public:
    using ChoiceCallback =
        std::function<void(int index, const std::vector<ResourceInformation>* otherResourcesToSpend)>;

    virtual ~ICardPagePresenter() = default;
    // Shows a played card, or the use of its action, to the other players; onClosed runs when the page closes.
    virtual void ShowOpponentCardPage(int owner, int cardId, bool isCardAction, const std::string& title,
                                      std::function<void()> onClosed) = 0;
    // Offers the alternatives of a choice (the HUD hides all but the player tabs and the callouts); the page answers
    // with the index of one of them or a negative index for none. False when the page cannot be shown.
    virtual bool ShowActionChoicePage(int owner, int cardId, const std::vector<PlayerAction*>& choices,
                                      ChoiceCallback onChosen) = 0;
    virtual void PopActionChoicePage() {}
    virtual void ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& /*resources*/) {}
    // Shows the HUD's player tray, its card hand active or not.
    virtual void ShowPlayerTray(bool /*cardHandActive*/) {}
    virtual void HideResourcePanel() {}
    // Refreshes the player's tab after a play changed it.
    virtual void UpdatePlayerTab(int /*playerLocalId*/) {}
};
