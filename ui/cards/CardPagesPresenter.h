// The card half of a human seat's presenter: opens the card pages the human agent asks for and tells whether one
// is open. Registered with the presenter bridge, so no card decision of a local human falls back to the AI.
#pragma once

#include "engine/core/Event.h"
#include "ui/common/EPage.h"
#include "ui/common/HumanAgentPages.h"

namespace UI {

class CardPagesPresenter : public IHumanAgentCardPages {
public:
    static CardPagesPresenter& Instance();
    static void Register();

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
    void HideResourcePanel() override {}

private:
    // The listener of the solar phase's parameter choice being asked.
    engine::EventToken m_ParameterChoiceToken = 0;
};

}  // namespace UI
