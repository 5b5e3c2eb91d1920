// Sorts card views by one of the sorting methods with the shared card comparers, and remembers the choice on the
// seat and in the user's saved data.
#pragma once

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
    void SaveSortConfiguration(EViewCardsPageMode mode, int playerId) const;
    bool HaveModifierPositif() const { return m_CurrentModifier > 0; }
    ESortingMethod GetCurrentSortingMethod() const { return m_CurrentSortingMethod; }
    int CurrentModifier() const { return m_CurrentModifier; }

private:
    int m_CurrentModifier = 0;
    ESortingMethod m_CurrentSortingMethod = ESortingMethod::None;
};

}  // namespace UI
