// Which of the player's own cards receives (or loses) resources: one entry per card and resource it holds, the
// eligible ones choosable, the first valid one preselected; confirm answers the chosen card (-1 for none).
#pragma once

#include <functional>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "ui/cards/ChoicePageBase.h"

class QV_PlayerBoardData;

namespace UI {

class CardResourceElement;

class PlayerCardResourcePage : public ChoicePageBase {
public:
    // Pooled request for one showing of the page; obtain it through Create.
    class PageParameters : public PageBase::PageParameters {
    public:
        int PlayerID = 0;
        // -1 lets the player choose the card; another id fixes it.
        int CardID = -1;
        // Left out of the list when the player chooses; -1 leaves none out.
        int CardIDToIgnore = -1;
        // Positive adds, negative removes.
        int ResourceQuantity = 0;
        int MinimumResourcesNeeded = 0;
        // None accepts whatever resource an entry holds; WildCard accepts all types.
        EResourceType ResourceToAdd = EResourceType::None;
        // Filters the cards when the player chooses; None filters nothing.
        ETagType RequiredTag = ETagType::None;
        std::function<void(int)> OnConfirmCallback;
        static PageParameters* Create(int playerId, int cardId, int cardIdToIgnore, EResourceType resource,
                                      int quantity, int minimum, ETagType tag, std::function<void(int)> callback);
        // Takes a second object from the pool, with its own copy of the callback, so resetting one
        // leaves the other intact.
        PageBase::PageParameters* CreateCopy() const override
        {
            return Create(PlayerID, CardID, CardIDToIgnore, ResourceToAdd, ResourceQuantity, MinimumResourcesNeeded,
                          RequiredTag, OnConfirmCallback);
        }
        void Reset() override;
    };

    static PlayerCardResourcePage* Build(engine::Transform* parent);
    void OnCardSelected(int cardId);
    int SelectedCardId() const { return m_SelectedCardID; }
    // The pointers are pooled entries, valid until ResetPage.
    const std::vector<CardResourceElement*>& Entries() const { return m_CardResourceElements; }

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Confirm() override;

private:
    void SelectFirstValidCard(int quantity);
    bool HasTag(int cardId, ETagType tag) const;

    std::vector<CardResourceElement*> m_CardResourceElements;
    std::function<void(int)> m_Callback;
    // Null when there is no board; the page then protects no card.
    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    int m_SelectedCardID = -1;
    int m_CardIDToIgnore = -1;
    // Signed, as ResourceQuantity.
    int m_AmountToAdd = 0;
    bool m_ChooseCard = true;
};

}  // namespace UI
