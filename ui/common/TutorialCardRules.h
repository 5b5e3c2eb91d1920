// What the running tutorial step allows on the card pages: which cards a click may select, and the offer a card
// selection page shows in place of the game's. The tutorial sets these while it runs; unset, every card may be
// selected and the game's offer stands.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace UI {

struct TutorialCardOffer {
    std::vector<int> AvailableCardIds;
    std::vector<int> SelectedCardIds;
};

struct TutorialCardRules {
    static inline std::function<bool(int cardId)> CanSelectCard;
    static inline std::function<std::optional<TutorialCardOffer>()> ForcedOffer;

    static bool Allows(int cardId) { return !CanSelectCard || CanSelectCard(cardId); }
};

}  // namespace UI
