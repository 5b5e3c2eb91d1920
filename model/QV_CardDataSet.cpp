/*
 * Finds cards by id, colour or condition in single project sets, across a list of sets, and among
 * corporations and Hestrel tiles. The filters resolve each id through GetCardById and then test
 * the card, so their results follow the order of the ids and repeat a card whose id is repeated.
 * Project lookups answer a missing id with null or leave it out, while corporation and Hestrel
 * lookups log an error and return the first entry. Returned pointers are non-owning; the sets keep
 * the cards and summaries alive.
 */
#include "model/QV_CardDataSet.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/DeckMap.h"

// Each block of 1000 restarts its count at 1: 1000 gives "1000", 1001 gives "P1", 2000 gives
// "P1000", 2001 gives "X1" and 4001 gives "C1". Ids from 3001 to 4000 and above 5000 have no
// printed form and give an empty string.
std::string GetDisplayedCardIdFromId(int cardId)
{
    // The following two tests have no lower bound and rely on this one having returned first.
    // Negative ids also end here, so -5 gives "-5".
    if (cardId < 1001) return std::to_string(cardId);
    if (cardId <= 2000) return "P" + std::to_string(cardId - 1000);
    if (cardId <= 3000) return "X" + std::to_string(cardId - 2000);
    if (cardId >= 4001 && cardId <= 5000) return "C" + std::to_string(cardId - 4000);
    return {};
}

void QV_ProjectCardDataSet::RebuildCardsInfo()
{
    // Cleared first so that a repeated call does not add every summary twice. Raw pointers
    // obtained earlier from GetCardInfoById dangle afterwards unless something else shares those
    // infos.
    CardsInfo.clear();
    // Null cards get no summary, so positions can differ: with Cards holding A, null, B, the info
    // of B is at index 1, not 2. Match infos to cards by id, not by index.
    for (const auto& card : Cards)
        if (card) CardsInfo.push_back(card->CreateDataCardInfo());
}

QV_CardDataInfo* QV_ProjectCardDataSet::GetCardInfoById(int id) const
{
    for (const auto& info : CardsInfo)
        if (info && info->CardID == id) return info.get();
    return nullptr;
}

std::vector<QV_ProjectCardData*> QV_ProjectCardDataSet::GetCardsByColor(const std::vector<int>& ids,
                                                                        ECardColor color) const
{
    std::vector<QV_ProjectCardData*> result;
    // The null test must come before the colour test, because an unknown id yields null. Such ids
    // are dropped without a log entry.
    for (int id : ids)
        if (QV_ProjectCardData* card = GetCardById(id); card && card->Color == color) result.push_back(card);
    return result;
}

int QV_ProjectCardDataSet::GetCardsCountByColor(const std::vector<int>& ids, ECardColor color) const
{
    // Counts by building the list, so the count agrees with GetCardsByColor, repeated ids
    // included.
    return static_cast<int>(GetCardsByColor(ids, color).size());
}

std::vector<QV_ProjectCardData*> QV_ProjectCardDataSet::GetCardsByColors(const std::vector<int>& ids,
                                                                         const std::vector<ECardColor>& colors) const
{
    std::vector<QV_ProjectCardData*> result;
    // The result is grouped by colour in the order of colors, not in the order of ids. If cards 1
    // and 3 are red and 2 is blue, asking for blue then red gives 2, 1, 3. A colour listed twice
    // contributes its cards twice.
    for (ECardColor color : colors) {
        auto part = GetCardsByColor(ids, color);
        result.insert(result.end(), part.begin(), part.end());
    }
    return result;
}

int QV_ProjectCardDataSet::GetCardsCountByColors(const std::vector<int>& ids,
                                                 const std::vector<ECardColor>& colors) const
{
    int count = 0;
    for (ECardColor color : colors) count += GetCardsCountByColor(ids, color);
    return count;
}

// Builds a new flat list on each call, set by set. Cards with the same id in different sets all
// appear, although GetCardById reaches only the first of them.
std::vector<QV_ProjectCardData*> QV_ProjectCardDataSetList::Cards() const
{
    std::vector<QV_ProjectCardData*> result;
    for (const auto& set : Sets)
        if (set)
            for (const auto& card : set->Cards)
                if (card) result.push_back(card.get());
    return result;
}

// A set whose RebuildCardsInfo has not run contributes nothing here, even though its cards show up
// in Cards().
std::vector<QV_CardDataInfo*> QV_ProjectCardDataSetList::CardsInfo() const
{
    std::vector<QV_CardDataInfo*> result;
    for (const auto& set : Sets)
        if (set)
            for (const auto& info : set->CardsInfo)
                if (info) result.push_back(info.get());
    return result;
}

QV_ProjectCardData* QV_ProjectCardDataSetList::GetCardById(int id) const
{
    // The first set that knows the id wins, so the order of Sets decides between duplicates.
    // QV_CardDataSet::Validate compares ids within one set only and does not report such a clash.
    for (const auto& set : Sets)
        if (set)
            if (QV_ProjectCardData* card = set->GetCardById(id)) return card;
    return nullptr;
}

QV_CardDataInfo* QV_ProjectCardDataSetList::GetCardInfoById(int id) const
{
    for (const auto& set : Sets)
        if (set)
            if (QV_CardDataInfo* info = set->GetCardInfoById(id)) return info;
    return nullptr;
}

std::vector<QV_ProjectCardData*> QV_ProjectCardDataSetList::GetCardByIds(const std::vector<int>& ids) const
{
    std::vector<QV_ProjectCardData*> result;
    for (int id : ids)
        if (QV_ProjectCardData* card = GetCardById(id)) result.push_back(card);
    return result;
}

std::vector<QV_ProjectCardData*> QV_ProjectCardDataSetList::GetCardsByColor(const std::vector<int>& ids,
                                                                            ECardColor color) const
{
    std::vector<QV_ProjectCardData*> result;
    // The ids may belong to different sets. Where two sets share an id, only the card from the
    // earlier set is tested for colour, so a matching card in the later set is not found.
    for (int id : ids)
        if (QV_ProjectCardData* card = GetCardById(id); card && card->Color == color) result.push_back(card);
    return result;
}

int QV_ProjectCardDataSetList::GetCardsCountByColor(const std::vector<int>& ids, ECardColor color) const
{
    return static_cast<int>(GetCardsByColor(ids, color).size());
}

std::vector<QV_ProjectCardData*> QV_ProjectCardDataSetList::GetCardsByColors(
    const std::vector<int>& ids, const std::vector<ECardColor>& colors) const
{
    std::vector<QV_ProjectCardData*> result;
    for (ECardColor color : colors) {
        auto part = GetCardsByColor(ids, color);
        result.insert(result.end(), part.begin(), part.end());
    }
    return result;
}

int QV_ProjectCardDataSetList::GetCardsCountByColors(const std::vector<int>& ids,
                                                     const std::vector<ECardColor>& colors) const
{
    int count = 0;
    for (ECardColor color : colors) count += GetCardsCountByColor(ids, color);
    return count;
}

std::vector<QV_ProjectCardData*> QV_ProjectCardDataSetList::GetCardsByCondition(const std::vector<int>& ids,
                                                                                const Predicate& predicate) const
{
    std::vector<QV_ProjectCardData*> result;
    // The predicate runs once per resolved entry, so a repeated id calls it again. It must hold a
    // callable, since invoking an empty std::function throws std::bad_function_call.
    for (QV_ProjectCardData* card : GetCardByIds(ids))
        if (predicate(*card)) result.push_back(card);
    return result;
}

int QV_ProjectCardDataSetList::GetCardsCountByCondition(const std::vector<int>& ids, const Predicate& predicate) const
{
    return static_cast<int>(GetCardsByCondition(ids, predicate).size());
}

QV_CorporationData* QV_CorporationDataSet::GetCardById(int id) const
{
    // The fallback for both failure paths. It is null when the set is empty or its first entry is
    // null, so callers still need a null test.
    QV_CorporationData* first = Cards.empty() ? nullptr : Cards.front().get();
    // Corporation ids are negated type values: type 7 is asked for as -7, and passing 7 itself
    // ends here. Id 0 goes on to the search.
    if (id >= 1) {
        Orvo::Log::Error(Orvo::Format("CardId {0} is not a corporation.", id), Orvo::GameLogTags::Cards);
        return first;
    }
    for (const auto& corporation : Cards) {
        if (!corporation) continue;
        ECorporationType type = corporation->CorporationType();
        // Entries typed Everything or None do not match even when their id does; such a request
        // falls through to the error and the first corporation. GetCardByType can return them.
        if (type != ECorporationType::Everything && type != ECorporationType::None && corporation->CardId == id)
            return corporation.get();
    }
    Orvo::Log::Error("GetCardById : requested corporation id " + std::to_string(id) + " not found",
                     Orvo::GameLogTags::Cards);
    return first;
}

std::vector<ECorporationType> QV_CorporationDataSet::GetCorporations(
    const std::vector<const CorporationDeck*>& decks) const
{
    std::vector<ECorporationType> result;
    // Ascending by value, with Everything after every other type.
    auto order = [](ECorporationType t) { return t == ECorporationType::Everything ? 1 << 30 : static_cast<int>(t); };
    // Each deck is sorted on its own and appended, so the result is grouped by deck and a
    // corporation held by two decks appears twice.
    for (const CorporationDeck* deck : decks) {
        if (!deck) continue;
        std::vector<ECorporationType> types;
        // Walks the enum's values instead of the deck's list, so a type entered twice in one deck
        // is still taken once per enum value.
        for (ECorporationType type : Orvo::EnumInfo<ECorporationType>::Values())
            if (std::find(deck->Corporations.begin(), deck->Corporations.end(), type) != deck->Corporations.end())
                types.push_back(type);
        // Everything sorts as 1 << 30, that is 1073741824, which puts it behind the ordinary types
        // whatever its own enum value is.
        std::sort(types.begin(), types.end(), [&](auto a, auto b) { return order(a) < order(b); });
        result.insert(result.end(), types.begin(), types.end());
    }
    return result;
}

QV_HestrelsTileData::QV_HestrelsTileData(EHestrelType type)
    : m_HestrelTypeValue(static_cast<int>(type)), m_HestrelType(type)
{
    Color = ECardColor::Hestrels;
    Era = ECardEra::Hestrels;
    // Negated to fit GetCardById, which negates the id back into a type: type 4 has card id -4.
    CardId = -static_cast<int>(type);
}

// Derives the same four values as the typed constructor, overwriting whatever the fields held
// before.
void QV_HestrelsTileData::OnContentLoaded()
{
    m_HestrelTypeValue = static_cast<int>(m_HestrelType);
    CardId = -static_cast<int>(m_HestrelType);
    Color = ECardColor::Hestrels;
    Era = ECardEra::Hestrels;
}

std::string QV_HestrelsTileData::GetCardNumber() const
{
    // Reads the integer copy, not the enum, so the number is current only after the typed
    // constructor or OnContentLoaded has set it.
    std::string text = std::to_string(m_HestrelTypeValue);
    // Pads to three digits: 7 becomes "007", 42 becomes "042", and 1234 stays as it is. The size
    // test also keeps the unsigned subtraction from wrapping on longer numbers.
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

QV_HestrelsTileData* QV_HestrelsTilesDataSet::GetCardById(int id) const
{
    // Compares the type rather than CardId, so a tile is found even if its card id has not been
    // derived yet.
    for (const auto& tile : Cards)
        if (tile && static_cast<int>(tile->HestrelType()) == -id) return tile.get();
    Orvo::Log::Error("GetCardById : requested hestrel id " + std::to_string(id) + " not found",
                     Orvo::GameLogTags::Cards);
    // A non-null result does not prove that the id was found, and the result is null for an empty
    // set or a null first entry.
    return Cards.empty() ? nullptr : Cards.front().get();
}

QV_HestrelsTileData* QV_HestrelsTilesDataSet::GetCardByType(EHestrelType type) const
{
    for (const auto& tile : Cards)
        if (tile && tile->HestrelType() == type) return tile.get();
    Orvo::Log::Error("GetCardById : requested hestrel id " + EnumName(type) + " not found", Orvo::GameLogTags::Cards);
    return Cards.empty() ? nullptr : Cards.front().get();
}
