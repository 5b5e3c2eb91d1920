// Decks: the static cards grouped by deck id, and the random pick of card ids from chosen decks.
#pragma once

#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "model/QV_CardTypes.h"

namespace QVD {
class SeededRandom;
}

class QV_ProjectCardData;
class QV_ProjectCardDataSet;
class QV_ProjectCardDataSetList;
class QV_CorporationData;
class QV_CorporationDataSet;

class CardDeck {
public:
    ECardDeckId DeckId = ECardDeckId::Base;
    std::vector<int> CardIds;
    // The definition from the card sets, whether or not this deck holds it.
    static QV_ProjectCardData* GetCardByCardID(const QV_ProjectCardDataSetList& cards, int cardId);
};

class CorporationDeck {
public:
    ECorporationDeckId DeckId = ECorporationDeckId::None;
    std::vector<ECorporationType> Corporations;
    static QV_CorporationData* GetCorporationDataByType(const QV_CorporationDataSet& corporations,
                                                        ECorporationType type);
};

class DeckMap {
public:
    DeckMap(const QV_ProjectCardDataSetList& cards, const QV_ProjectCardDataSet* ondrelCards,
            const QV_CorporationDataSet* corporations);

    std::vector<CardDeck> CardDecks;
    std::vector<CorporationDeck> CorporationDecks;
    std::vector<CardDeck> OndrelDecks;

    const CardDeck* GetCardDeckById(ECardDeckId id) const;
    const CorporationDeck* GetCorporationDeckById(ECorporationDeckId id) const;
    const CardDeck* GetOndrelDeckById(ECardDeckId id) const;
    // One entry per requested id, in order; none where the map has no such deck.
    std::vector<const CardDeck*> GetUsedDecks(const std::vector<ECardDeckId>& ids) const;
    std::vector<const CorporationDeck*> GetUsedCorporationDecks(const std::vector<ECorporationDeckId>& ids) const;
    std::vector<const CardDeck*> GetUsedOndrelDecks(const std::vector<ECardDeckId>& ids) const;
    // A shuffled pick of count ids from the decks; empty when count is negative or above the pool.
    // The shuffle draws from the game's local generator, whatever the count.
    static std::vector<int> GetCards(const std::vector<const CardDeck*>& decks, int count,
                                     QVD::SeededRandom& localRandom);
    // "Base,Corporate," for two decks.
    static std::string GetDecksUsedString(const std::vector<const CardDeck*>& decks);
    // The decks holding any of the ids, each once, in the order they are first met.
    std::vector<const CardDeck*> GetDecksFromCardsUsed(const std::vector<int>& cardIds) const;
};
