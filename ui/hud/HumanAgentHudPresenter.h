// The human seat's presenter as the HUD serves it: confirmations and pop-ups, the callouts and end-turn button
// of the final plant conversion, and the user's settings. The card pages and the board input are forwarded to
// the views the card and board libraries register; while one is missing, the seat's own AI decides that page.
#pragma once

#include "flow/QV_HumanAgent.h"

namespace UI {

class HumanAgentHudPresenter : public IHumanAgentPresenter {
public:
    bool DoDisableConfirmDialogs() const override;
    bool DoAutomaticallyEndTurn() const override;
    bool TutorialSkipsActionConfirmation() const override;
    // The user's settings remember that the Ondrel introduction was offered.
    bool IsOndrelTutorialDone() const override;
    void AskForTutorialOndrel() override;

    void ShowPopup(const std::string& titleKey, const std::string& text, EPopupIcon icon,
                   std::function<void()> closed) override;
    void ShowYesNo(const std::string& titleKey, const std::string& text, EPopupIcon icon, std::function<void()> yes,
                   std::function<void()> no) override;

    bool IsPageOpen(EHumanAgentPage page) const override;
    void PopPage(EHumanAgentPage page) override;
    void PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                  std::function<void(ECorporationType)> selected) override;
    void PushCardSelectionPage(const CardSelectionPageParameters& parameters) override;
    void PushViewOndrelCardsPage(int playerLocalId, const std::vector<int>& cards) override;
    void PushExpandPlayerCardsPage(int playerLocalId, int cardId, EExpandedCardState state,
                                   const std::vector<int>& cards) override;
    void PushSellPatentPage(const SellPatentPageParameters& parameters) override;
    void PushCardActionsPopup(int playerLocalId) override;
    void PushGlobalParameterSelection(std::function<void(int)> selected) override;
    void HideResourcePanel() override;

    void RemoveAllHighlights() override;
    void HighlightTiles(const std::vector<int>& tileIds) override;
    void ShowTileBonusPreview(int tileId) override;
    void ShowStickyCallout(const std::string& text) override;
    void HideCallout() override;
    void SetEndTurnPanelText(const std::string& text) override;
    void ShowEndTurnButton(bool shown) override;
    void RefreshPlayerTab(int playerLocalId) override;
    void SetBoardTouchListener(std::function<void(int tileId)> listener) override;
};

}  // namespace UI
