// The sell patents pop-up: the player picks cards from a list to sell them (the standard project), to put one on
// the self-replicating robots or take one of the cards on them, or to discard cards a card asks for.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "flow/QV_HumanAgent.h"
#include "flow/IFlowGame.h"
#include "ui/cards/BaseCardsPage.h"

namespace UI {

class SellPatentPopupPage : public BaseCardsPage {
public:
    static constexpr int SelfReplicatingRobotsCardId = 210;
    using Picked = std::function<void(const std::vector<int>& cardIds)>;

    class PageParameters : public PageBase::PageParameters {
    public:
        int CardId = 0;
        int MinAmountToSelect = 0;
        bool AreCardsFromSRR = false;
        bool CanCancelSell = true;
        // The card-driven uses (robots, discard, a card's sale) hear the pick here; none for the standard project,
        // which answers the agent's pending request.
        Picked OnSell;
        // The cards to list, when the opener gives them (a discard lists the hand without the card asking).
        std::vector<int> Cards;
        static PageParameters* Create(int cardId, int minAmount, bool canCancel, bool fromSRR, Picked onSell = nullptr);
        PageBase::PageParameters* CreateCopy() const override
        {
            PageParameters* copy = Create(CardId, MinAmountToSelect, CanCancelSell, AreCardsFromSRR, OnSell);
            copy->Cards = Cards;
            return copy;
        }
        void Reset() override;
    };

    static SellPatentPopupPage* Build(engine::Transform* parent);
    std::vector<int> GetCardIDsList() const override;
    void OnSellButtonTriggered();
    void OnCancelButtonTriggered();
    // The standard project's sale is being played: the chosen cards go to it and the page closes.
    void OnEndBehaviorSellButtonTriggered(const Picked& onSold);
    bool OnBackButtonClick() override;
    void OnCardSelectionToggleClicked(int cardId);
    int CardId() const { return m_CardId; }
    int MinAmountToSelect() const { return m_MinAmountToSelect; }
    // The in-game page's elements the page hides while it shows.
    static std::vector<EHudPageElements> CoveredHudElements();
    engine::Button* SellButton = nullptr;
    engine::Button* CancelButton = nullptr;
    engine::Text* TotalCostText = nullptr;

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    void ToggleSelectedCard(int cardId);
    void OnSelectedCardsChanged();
    void Answer(const std::vector<int>& cards);
    void Unsubscribe();

    engine::Text* CostEachText = nullptr;
    engine::GameObject* PanelCost = nullptr;
    HumanAgentLink m_HumanAgent;
    std::vector<int> m_CardsSelected;
    int m_CardId = -1;
    int m_MinAmountToSelect = 1;
    bool m_AreCardsFromSRR = false;
    bool m_CanCancelSell = true;
    bool m_Answered = false;
    std::vector<int> m_GivenCards;
    Picked m_OnSell;
};

}  // namespace UI
