// The page on which a local human picks cards out of a list: buying research cards (and the starting hand),
// keeping drawn cards, one pick of a draft, and the Ondrel opening cards. It edits the human agent's selection,
// shows what the selection costs against the player's money and calls back the opener on confirmation.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "flow/QV_HumanAgent.h"
#include "ui/cards/BaseCardsPage.h"

class QV_PlayerBoardData;

namespace UI {

class CardCostDecreaseController;

enum class ESelectCardsState : int { BuyCards = 0, SelectCards = 1, ViewOnly = 2, DraftSelection = 3, OndrelCards = 4 };

class CardSelectionPage : public BaseCardsPage {
public:
    class PageParameters : public PageBase::PageParameters {
    public:
        std::vector<int> AvailableCards;
        ESelectCardsState State = ESelectCardsState::BuyCards;
        std::function<void()> OnCardsSelectedCallback;
        std::vector<int> SelectedDraftCards;
        QV_PlayerBoardData* PlayerBoardData = nullptr;
        QV_HumanAgent* Agent = nullptr;
        int CardPurchaseCost = 0;

        static PageParameters* Create(std::vector<int> availableCards, ESelectCardsState state,
                                      std::function<void()> callback, QV_PlayerBoardData* board, QV_HumanAgent* agent,
                                      int purchaseCost, std::vector<int> draftedCards);
        PageBase::PageParameters* CreateCopy() const override;
        void Reset() override;
    };

    static CardSelectionPage* Build(engine::Transform* parent);

    std::vector<int> GetCardIDsList() const override { return m_AvailableCards; }
    void OnConfirmSelected();
    void OnBackToSelectionSelected();
    bool OnBackButtonClick() override;
    void OnCardSelectionToggleClicked(int cardId);
    void SetNumCardsToSelect(int count) { m_NumCardsToSelect = count; }
    // The tutorial's cards replace the offer.
    void ForceAvailableCards(const std::vector<int>& availableCards, std::vector<int>& selectedCards);
    // Answers the pending decision when the game is left with the page open.
    void CancelCardSelection();

    int BaseCost() const;
    int FinalCost() const;
    ESelectCardsState State() const { return m_SelectCardsState; }
    int NumCardsToSelect() const { return m_NumCardsToSelect; }
    engine::Button* DoneButton = nullptr;
    engine::Text* TotalCostText = nullptr;

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    void ConfigureVisuals();
    void InstantiateCards();
    void ToggleSelectedCard(int cardId);
    void OnSelectedCardsChanged();
    void UpdateCostDisplay(int cost);
    void InitializeResourceConversionUIController();
    void OnResourceConversionDiscountChanged(int discount);
    void ConfirmSelection();
    void Unsubscribe();
    bool IsSetUp() const;
    bool IsBeginnerCorporation() const;

    engine::Text* SubtitleText = nullptr;
    engine::GameObject* SubtitleObj = nullptr;
    engine::GameObject* CostEachPanel = nullptr;
    engine::Text* CostEachText = nullptr;
    engine::GameObject* PanelTotalCost = nullptr;
    engine::Text* DoneText = nullptr;
    engine::Button* BackToSelectionButton = nullptr;
    engine::GameObject* NextPlayerPanel = nullptr;
    engine::Text* nextPlayerName = nullptr;
    CardCostDecreaseController* m_ResourceConversionUIController = nullptr;

    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    HumanAgentLink m_RequestedAgent;
    std::vector<int> m_AvailableCards;
    std::vector<int> m_DraftSelectedCards;
    ESelectCardsState m_SelectCardsState = ESelectCardsState::BuyCards;
    std::function<void()> m_OnCardsSelectedConfirmed;
    Cards::ECardState m_CardState = Cards::ECardState::ViewOnly;
    int m_CardPurchaseCost = 0;
    int m_NumCardsToSelect = 0;
    bool m_DisableUnselectedCards = false;
    bool m_Answered = false;
    engine::EventToken m_GameLeftToken = 0;
    QV_Game* m_SubscribedGame = nullptr;
};

}  // namespace UI
