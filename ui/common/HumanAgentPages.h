// The halves of a human seat's presenter that the HUD does not draw itself: the card pages (selection, the
// player's cards, sell patents, card actions, the global-parameter choice) and the board's taps and highlights.
// The card and board libraries register them with the presenter bridge; the HUD's human presenter forwards to
// them and, while one is missing, lets the seat's own AI decide that page. The interfaces are the seat's own.
#pragma once

#include "flow/QV_HumanAgent.h"
#include "ui/common/EPage.h"

namespace UI {

using IHumanAgentCardPages = ::IHumanAgentCardPages;
using IHumanAgentBoardInput = ::IHumanAgentBoardInput;

// The page manager's page that shows a seat's page.
inline EPage PageOf(EHumanAgentPage page)
{
    switch (page) {
    case EHumanAgentPage::CorporationSelectionPopup: return EPage::CorporationSelectionPopup;
    case EHumanAgentPage::CardSelectionPage: return EPage::CardSelectionPage;
    case EHumanAgentPage::ViewPlayerCardsPage: return EPage::ViewPlayerCardsPage;
    case EHumanAgentPage::ExpandPlayerCardsPage: return EPage::ExpandPlayerCardsPage;
    case EHumanAgentPage::SellPatentPopupPage: return EPage::SellPatentPopupPage;
    case EHumanAgentPage::CardActionsPopup: return EPage::CardActionsPopup;
    case EHumanAgentPage::ActionPopup: return EPage::ActionPopup;
    case EHumanAgentPage::GlobalParameterSelection: return EPage::GlobalParameterSelection;
    }
    return EPage::HUDPage;
}

}  // namespace UI
