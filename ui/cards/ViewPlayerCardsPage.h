// The player cards page: one player's hand, played, Ondrel, discarded or robot cards as small card views in pages,
// sorted by the player's chosen method. From the hand a card is opened to be played; in the action modes the
// page waits for the card a pending action needs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/cards/BaseCardsPage.h"
#include "ui/cards/CardPageHud.h"
#include "ui/common/CardSorter.h"
#include "ui/common/CardPageViews.h"

class PlayerAction;

namespace UI {

class ViewPlayerCardsPage : public BaseCardsPage, public IPlayerCardsPageView {
public:
    class InitParam : public PageBase::PageParameters {
    public:
        int PlayerID = 0;
        EViewCardsPageMode Mode = EViewCardsPageMode::ViewHandCards;
        std::vector<int> Cards;
        ::PlayerAction* MainPlayerAction = nullptr;
        std::function<void(const UI::Cards::CardPlayedParameters&)> OnCardsPlayed;
        // Cards shown by an action under its own title; OnClosed runs once when the page closes.
        std::string TitleKey;
        std::function<void()> OnClosed;
        static InitParam* Create(int playerId, EViewCardsPageMode mode, std::vector<int> cards,
                                 ::PlayerAction* mainAction,
                                 std::function<void(const UI::Cards::CardPlayedParameters&)> onCardsPlayed);
        PageBase::PageParameters* CreateCopy() const override
        {
            InitParam* copy = Create(PlayerID, Mode, Cards, MainPlayerAction, OnCardsPlayed);
            copy->TitleKey = TitleKey;
            copy->OnClosed = OnClosed;
            return copy;
        }
        void Reset() override;
    };

    static ViewPlayerCardsPage* Build(engine::Transform* parent);
    std::vector<int> GetCardIDsList() const override { return m_Cards; }

    void SortCards(ESortingMethod method);
    // The sound, then the window shrinks away and the page closes; nothing while the page waits for a card.
    void OnCloseButtonClick() override;
    void OnCloseAnimationComplete();
    bool IsClosing() const { return m_Closing; }
    // The board is inspected with the page set aside (only offered while an Ondrel card is to be chosen).
    void OnForceClickOnCheckGameStateToggle();
    engine::GameObject* CheckGameStateToggleContainer() const { return m_CheckGameStateToggleContainer; }
    bool OnBackButtonClick() override;
    // The chosen card of the hand is played.
    void OnUseCard(int cardId);
    const CardSorter& Sorter() const { return m_CardSorter; }
    EViewCardsPageMode Mode() const { return m_Mode; }
    // The state its cards show in: playable from the hand, or only looked at.
    Cards::ECardState CardState() const { return m_CardState; }
    bool IsViewingOndrelCardsDuringAction() const override
    {
        return m_Mode == EViewCardsPageMode::ViewOndrelCardsDuringAction;
    }
    // The card ids in the order shown.
    std::vector<int> ShownOrder() const;
    // Covered by another page, the strip's arrows go until the page is on top again.
    void EnableInputs(bool enable, engine::Object* owner) override;

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    bool WaitsForACard() const;
    Cards::ECardState StateOfMode() const;
    void ShowModeElements();
    void InitializeCardSorter();
    void ReorderCardsObjects();
    void UpdateSortImages();
    void OpenCard(int cardId);

    CardSorter m_CardSorter;
    Cards::ECardState m_CardState = Cards::ECardState::ViewOnly;
    EViewCardsPageMode m_Mode = EViewCardsPageMode::ViewHandCards;
    CardPageHud m_Hud;
    int m_PlayerId = 0;
    std::vector<int> m_Cards;
    ::PlayerAction* m_MainPlayerAction = nullptr;
    std::function<void(const UI::Cards::CardPlayedParameters&)> m_OnCardsPlayed;
    engine::GameObject* m_FilterContainer = nullptr;
    engine::Button* m_BtnFilterPlayability = nullptr;
    engine::Button* FilterChronologicalButton = nullptr;
    std::vector<std::pair<ESortingMethod, engine::Button*>> m_SortButtons;
    engine::Text* m_TxtNoPlayedCards = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::GameObject* m_CheckGameStateToggleContainer = nullptr;
    bool m_Closing = false;
    std::string m_TitleKey;
    std::function<void()> m_OnClosed;
};

}  // namespace UI
