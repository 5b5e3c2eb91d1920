// The halves of a human seat's presenter that the HUD does not draw itself: the card pages (selection, the
// player's cards, sell patents, card actions, the global-parameter choice) and the board's taps and highlights.
// The card and board libraries register them with the presenter bridge; the HUD's human presenter forwards to
// them and, while one is missing, lets the seat's own AI decide that page.
#pragma once

#include <functional>
#include <vector>

#include "flow/QV_HumanAgent.h"

namespace UI {

class IHumanAgentCardPages {
public:
    virtual ~IHumanAgentCardPages() = default;
    virtual bool IsPageOpen(EHumanAgentPage page) const = 0;
    virtual void PopPage(EHumanAgentPage page) = 0;
    virtual void PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                          std::function<void(ECorporationType)> selected) = 0;
    virtual void PushCardSelectionPage(const CardSelectionPageParameters& parameters) = 0;
    virtual void PushViewOndrelCardsPage(int playerLocalId, const std::vector<int>& cards) = 0;
    virtual void PushExpandPlayerCardsPage(int playerLocalId, int cardId, EExpandedCardState state,
                                           const std::vector<int>& cards) = 0;
    virtual void PushSellPatentPage(const SellPatentPageParameters& parameters) = 0;
    virtual void PushCardActionsPopup(int playerLocalId) = 0;
    virtual void PushGlobalParameterSelection(std::function<void(int)> selected) = 0;
    virtual void HideResourcePanel() {}
};

class IHumanAgentBoardInput {
public:
    virtual ~IHumanAgentBoardInput() = default;
    virtual void RemoveAllHighlights() = 0;
    virtual void HighlightTiles(const std::vector<int>& tileIds) = 0;
    virtual void ShowTileBonusPreview(int tileId) { (void)tileId; }
    virtual void SetBoardTouchListener(std::function<void(int tileId)> listener) = 0;
};

}  // namespace UI
