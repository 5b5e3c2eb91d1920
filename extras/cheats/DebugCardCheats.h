// Developer commands that change the running game's hands, card resources, project deck and discard pile.
// Development builds only.
#pragma once

#include <vector>

#include "model/QV_RulesTypes.h"

class DebugCardCheats {
public:
    static void AddCard(int aPlayerID, int aCardID);
    static void ClearPlayerHand(int aPlayerID);
    // Only for a card that holds a resource.
    static void AddCardResource(int aPlayerID, int aCardID, int aAmount);
    // The ids from aFromCardID up to aToCardID, that one excluded; the hand is emptied first when asked.
    static void AddCardFromTo(int aPlayerID, bool aToEraseHand, int aFromCardID, int aToCardID);
    static void AddEveryCardToHand(int PlayerID);
    static void AddCardToHandMultipleTimes(int playerID, int cardID, int amount);
    // As many copies of the card as the hand held cards.
    static void ReplaceCardsInHand(int playerID, int cardID);
    // Keeps every card without the tag and one card with it: the one nearest the deck's top, else the first
    // in the discard pile.
    static void LeaveOnlyOneCardWithTagInActionAndDiscardedCardsDecks(ETagType aTagType);
    static void ClearActionAndDiscardedCardsDecks();

    static std::vector<int> GetPlayerList();
    static std::vector<int> GetCardsThatCanHoldResources();
    static std::vector<ETagType> GetTagList();
};
