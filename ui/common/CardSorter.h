// Sorts card views by one of the sorting methods with the shared card comparers, and remembers the choice on the
// seat and in the user's saved data.
#pragma once

#include <algorithm>
#include <vector>

#include "model/BaseCardComparer.h"
#include "model/QV_CardTypes.h"
#include "ui/common/CardPageViews.h"
#include "ui/common/cardview/BaseCardPreview.h"

namespace UI {

class CardSorter {
public:
    using Cards = std::vector<UI::Cards::BaseCardPreview*>;

    void InitializeSort(Cards& cards, ESortingMethod method, int modifier);
    // Choosing the current method again flips (or rotates) its order when changeModifier is set.
    void SortCards(Cards& cards, ESortingMethod method, bool changeModifier);
    void SortCards(Cards& cards, ESortingMethod method, BaseCardComparer& comparer);
    // game: the boards the playability and chronological orders read; none outside a game.
    int ComparePreviews(const UI::Cards::BaseCardPreview& a, const UI::Cards::BaseCardPreview& b,
                        const ICardSortContext* game) const;
    // Card definitions held by any list (a compendium's entries): cardOf gives each element's definition, or none.
    template <class It, class CardOf>
    void SortCardData(It first, It last, ESortingMethod method, bool changeModifier, CardOf cardOf);
    // Hestrel tiles by the method's tile comparer (only the number and the name have one; any other method leaves
    // the tiles as they are), in the direction of the last card sort. tileOf gives each element's tile, or none.
    template <class It, class TileOf>
    void SortHestrelsTiles(It first, It last, ESortingMethod method, TileOf tileOf) const;
    // The cards by the method (turned round when chosen again with changeModifier), then the tiles after them.
    template <class It, class CardOf, class TileOf>
    void SortCardsAndHestrelsTiles(It cardsFirst, It cardsLast, It tilesFirst, It tilesLast, ESortingMethod method,
                                   bool changeModifier, CardOf cardOf, TileOf tileOf)
    {
        SortCardData(cardsFirst, cardsLast, method, changeModifier, cardOf);
        SortHestrelsTiles(tilesFirst, tilesLast, method, tileOf);
    }
    // The two tiles by the tile comparer of the last method; 0 when it has none.
    int CompareTiles(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const;
    void SaveSortConfiguration(EViewCardsPageMode mode, int playerId) const;
    bool HaveModifierPositif() const { return m_CurrentModifier > 0; }
    ESortingMethod GetCurrentSortingMethod() const { return m_CurrentSortingMethod; }
    int CurrentModifier() const { return m_CurrentModifier; }

private:
    int m_CurrentModifier = 0;
    ESortingMethod m_CurrentSortingMethod = ESortingMethod::None;
};

template <class It, class CardOf>
void CardSorter::SortCardData(It first, It last, ESortingMethod method, bool changeModifier, CardOf cardOf)
{
    BaseCardComparer* comparer = CardComparerFactory::GetCardComparer(method);
    if (!comparer) return;
    if (changeModifier && method == m_CurrentSortingMethod) comparer->ChangeModifier();
    m_CurrentModifier = comparer->Modifier;
    m_CurrentSortingMethod = method;
    std::stable_sort(first, last, [comparer, &cardOf](const auto& a, const auto& b) {
        const QV_CardData* x = cardOf(a);
        const QV_CardData* y = cardOf(b);
        return x && y && comparer->Compare(*x, *y, nullptr) < 0;
    });
}

template <class It, class TileOf>
void CardSorter::SortHestrelsTiles(It first, It last, ESortingMethod method, TileOf tileOf) const
{
    HestrelsTileComparer* comparer = HestrelsTilesComparerFactory::GetHestrelsTileComparer(method);
    if (!comparer) return;
    comparer->Modifier = m_CurrentModifier;
    std::stable_sort(first, last, [comparer, &tileOf](const auto& a, const auto& b) {
        const QV_HestrelsTileData* x = tileOf(a);
        const QV_HestrelsTileData* y = tileOf(b);
        return x && y && comparer->Compare(*x, *y) < 0;
    });
}

}  // namespace UI
