/*
 * Groups static card and corporation data into decks by deck id, then answers lookups and draws
 * card ids from chosen decks. The constructor fills three separate lists, and the lookup methods
 * hand out pointers into them, so those pointers hold only while the lists stay unchanged. The
 * result of GetUsedDecks can go straight to GetCards, which skips the null entries.
 */
#include "model/DeckMap.h"
#include <algorithm>

#include "foundation/ListExtension.h"
#include "foundation/SeededRandom.h"
#include "model/QV_CardDataSet.h"

QV_ProjectCardData* CardDeck::GetCardByCardID(const QV_ProjectCardDataSetList& cards, int cardId)
{
    return cards.GetCardById(cardId);
}

QV_CorporationData* CorporationDeck::GetCorporationDataByType(const QV_CorporationDataSet& corporations,
                                                              ECorporationType type)
{
    return corporations.GetCardByType(type);
}

namespace {
// Linear search that adds a deck when its id is first met, so decks stand in order of first
// appearance in the card data. The reference holds only until the next push_back on the same list,
// so it must be used at once.
template <typename DECK, typename ID>
DECK& DeckFor(std::vector<DECK>& decks, ID id)
{
    for (DECK& deck : decks)
        if (deck.DeckId == id) return deck;
    decks.push_back(DECK{});
    decks.back().DeckId = id;
    return decks.back();
}
template <typename DECK, typename ID>
const DECK* FindDeck(const std::vector<DECK>& decks, ID id)
{
    for (const DECK& deck : decks)
        if (deck.DeckId == id) return &deck;
    return nullptr;
}
}  // namespace

DeckMap::DeckMap(const QV_ProjectCardDataSetList& cards, const QV_ProjectCardDataSet* ondrelCards,
                 const QV_CorporationDataSet* corporations)
{
    // Cards() must hold no null entries; the two loops below test theirs. A null set leaves its
    // deck list empty.
    for (const QV_ProjectCardData* card : cards.Cards())
        DeckFor(CardDecks, card->DeckId).CardIds.push_back(card->CardId);
    if (corporations)
        for (const auto& corporation : corporations->Cards)
            if (corporation)
                DeckFor(CorporationDecks, corporation->DeckId()).Corporations.push_back(corporation->CorporationType());
    if (ondrelCards)
        for (const auto& card : ondrelCards->Cards)
            if (card) DeckFor(OndrelDecks, card->DeckId).CardIds.push_back(card->CardId);
}

const CardDeck* DeckMap::GetCardDeckById(ECardDeckId id) const { return FindDeck(CardDecks, id); }
const CorporationDeck* DeckMap::GetCorporationDeckById(ECorporationDeckId id) const
{
    return FindDeck(CorporationDecks, id);
}
const CardDeck* DeckMap::GetOndrelDeckById(ECardDeckId id) const { return FindDeck(OndrelDecks, id); }

std::vector<const CardDeck*> DeckMap::GetUsedDecks(const std::vector<ECardDeckId>& ids) const
{
    std::vector<const CardDeck*> result;
    for (ECardDeckId id : ids) result.push_back(GetCardDeckById(id));
    return result;
}

std::vector<const CorporationDeck*> DeckMap::GetUsedCorporationDecks(const std::vector<ECorporationDeckId>& ids) const
{
    std::vector<const CorporationDeck*> result;
    for (ECorporationDeckId id : ids) result.push_back(GetCorporationDeckById(id));
    return result;
}

std::vector<const CardDeck*> DeckMap::GetUsedOndrelDecks(const std::vector<ECardDeckId>& ids) const
{
    std::vector<const CardDeck*> result;
    for (ECardDeckId id : ids) result.push_back(GetOndrelDeckById(id));
    return result;
}

std::vector<int> DeckMap::GetCards(const std::vector<const CardDeck*>& decks, int count, QVD::SeededRandom& localRandom)
{
    std::vector<int> pool;
    for (const CardDeck* deck : decks)
        if (deck) pool.insert(pool.end(), deck->CardIds.begin(), deck->CardIds.end());
    // Too large a request gives nothing rather than a shorter pick: 6 from a pool of 5 becomes 0.
    // The pool keeps duplicates, so a deck passed twice can yield the same id twice.
    if (count < 0 || count > static_cast<int>(pool.size())) count = 0;
    QVD::ListExtension::ShuffleRandom(pool, localRandom);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

std::string DeckMap::GetDecksUsedString(const std::vector<const CardDeck*>& decks)
{
    std::string text;
    for (const CardDeck* deck : decks)
        if (deck) text += EnumName(deck->DeckId) + ",";
    return text;
}

std::vector<const CardDeck*> DeckMap::GetDecksFromCardsUsed(const std::vector<int>& cardIds) const
{
    std::vector<const CardDeck*> result;
    for (int id : cardIds) {
        // The search goes on after a match, so an id held by two decks brings in both. Decks are
        // compared by address, which keeps one that holds several of the ids from being added
        // again.
        for (const CardDeck& deck : CardDecks) {
            bool holds = false;
            for (int held : deck.CardIds) holds = holds || held == id;
            if (holds && std::find(result.begin(), result.end(), &deck) == result.end()) result.push_back(&deck);
        }
    }
    return result;
}
