// The expanded card page: a list of cards as big card views, one in view at a time, opened on the card the player
// tapped. A card is read in full here and, by the state it was opened in, played (with the payment of part of
// its cost in steel, titanium, heat, microbes or floaters), selected or bought.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "flow/QV_HumanAgent.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/cards/BaseCardsPage.h"
#include "ui/cards/CardPageHud.h"
#include "ui/common/cardview/ExpandCardPageParameters.h"

namespace UI {

class CardCostDecreaseController;

class ExpandPlayerCardsPage : public BaseCardsPage {
public:
    using PageParameters = ExpandCardPageParameters;

    static inline engine::Event<int> OnCardChanged;

    static ExpandPlayerCardsPage* Build(engine::Transform* parent);
    std::vector<int> GetCardIDsList() const override { return m_CardIds; }
    // The close button, the back key and the HUD: the window shrinks away, then the page closes.
    void OnCloseButtonClicked();
    void OnCloseAnimationComplete();
    bool IsClosing() const { return m_Closing; }
    // Whether the page took the tray's hand, buttons and card actions button away while it shows.
    bool ManagesHud() const { return m_ManagesHud; }
    bool OnBackButtonClick() override;
    void HandleOnCardChange(int pageIndex);
    void OnSelectCard(int cardId);
    // The use button: plays the card in view, or explains why it cannot be played.
    void OnConfirmPressed();
    int CurrentCardId() const { return m_CurrentCardID; }
    // The tutorial's hooks: exactly that card shown selected and in view (the agent's selection untouched), and
    // every card's select button as the running tutorial step allows it.
    void ForceSelection(int cardId);
    void UpdateBasedOnTutorialSelectableCards();
    bool CanAffordCard() const;
    bool IsCardPlayable() const;
    int ShownCost() const;
    CardCostDecreaseController* DecreaseCostController() const { return m_DecreaseCostController; }
    engine::Button* UseButton = nullptr;
    // Beside the button, why the card in view cannot be played now (empty when it can).
    engine::Text* UnplayableReason = nullptr;
    // The black background behind a card opened from the compendium.
    engine::GameObject* m_CompendiumBackground = nullptr;

    // The card view the page shows now.
    Cards::BaseCardPreview* CardInView() const;
    // What a card would take from the seats (stock or production), in the order of its actions and choices.
    static std::vector<QV_StolenResourceStructure> StolenResourcesOf(const QV_CardData& card);

protected:
    void InitializePage() override;
    void ResetPage() override;
    // While the page's object is enabled over a game the HUD's hologram beam shows; disabled, the beam and the
    // player tabs' resource panel go.
    void OnEnable() override;
    void OnDisable() override;
    // Leafing through the cards with a drag follows the card it settles on.
    void OnGridPageChanged(int page) override { HandleOnCardChange(page); }

private:
    bool IsBeginnerAtSetup() const;
    void ShowBeginnerCards();
    void HandleResourcePanel();
    bool IsPlayingState() const;
    void ShowCards();
    void ConfigureForCardInView();
    void ConfigureDecreaseCostPanel();
    void OnCostDecrease(int discount);
    void UpdateUseButton();
    void OnSelectedCardsChanged();
    void UpdateTextSelectionInfo();
    void Unsubscribe();

    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    engine::Text* TxtCostTotal = nullptr;
    engine::Text* TxtCardsSelected = nullptr;
    engine::GameObject* SelectCardsComponent = nullptr;
    engine::Button* CloseButton = nullptr;
    HumanAgentLink m_HumanAgent;
    CardPageHud m_Hud;
    bool m_ManagesHud = false;
    bool m_Closing = false;
    std::vector<int> m_CardIds;
    Cards::ECardState m_State = Cards::ECardState::ViewOnly;
    int m_PlayerId = -1;
    int m_NumCardsToSelect = 0;
    int m_CurrentCardID = 0;
    int m_CardCost = 0;
    std::function<void(const Cards::CardPlayedParameters&)> m_OnCardPlayed;
};

}  // namespace UI
