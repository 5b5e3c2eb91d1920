/*
 * Builds the card page parameters from a pooled object. The single-card and id-list forms of
 * Create turn their input into OpponentCardData entries and hand over to the list form, which
 * alone fills the object.
 */
#include "ui/common/ShowCardPageParameters.h"

#include "foundation/PoolManager.h"

namespace UI {

ShowCardPageParameters* ShowCardPageParameters::Create(int playerId, std::vector<OpponentCardData> cards,
                                                       const std::string& title, std::function<void()> onComplete)
{
    auto* p = Orvo::PoolManager::Acquire<ShowCardPageParameters>();
    p->PlayerID = playerId;
    // The list is held by shared pointer, so copies of the parameters can refer to it without
    // duplicating the cards.
    p->Cards = std::make_shared<std::vector<OpponentCardData>>(std::move(cards));
    p->TitleLocID = title;
    p->OnComplete = std::move(onComplete);
    return p;
}

ShowCardPageParameters* ShowCardPageParameters::Create(int playerId, int cardId, bool isBlueCardAction,
                                                       const std::string& title, std::function<void()> onComplete)
{
    return Create(playerId, std::vector<OpponentCardData>{{cardId, isBlueCardAction}}, title, std::move(onComplete));
}

ShowCardPageParameters* ShowCardPageParameters::Create(int playerId, const std::vector<int>& cardIds,
                                                       bool isBlueCardAction, const std::string& title,
                                                       std::function<void()> onComplete)
{
    std::vector<OpponentCardData> cards;
    // Every id gets the same action flag; order and duplicates are kept, and no ids give an empty
    // list, not a null one.
    for (int id : cardIds) cards.push_back({id, isBlueCardAction});
    return Create(playerId, std::move(cards), title, std::move(onComplete));
}

PageBase::PageParameters* ShowCardPageParameters::CreateCopy() const
{
    auto* p = Orvo::PoolManager::Acquire<ShowCardPageParameters>();
    p->PlayerID = PlayerID;
    // Copies the pointer only, so a change to the list shows in both objects.
    p->Cards = Cards;
    p->TitleLocID = TitleLocID;
    p->OnComplete = OnComplete;
    return p;
}

void ShowCardPageParameters::Reset()
{
    PlayerID = 0;
    // Lets go of the list without clearing it, since a copy may still be using it.
    Cards = nullptr;
    OnComplete = nullptr;
    TitleLocID.clear();
}

}  // namespace UI
