// Card sets: project card sets and their list, the corporation set and the Hestrel tile set, with their lookups.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/QV_CardData.h"

class CorporationDeck;

// The printed number of a card id: the id below 1001, "P", "X" or "C" with the offset, else empty.
std::string GetDisplayedCardIdFromId(int cardId);

template <typename T>
class ICardDataSet {
public:
    using Predicate = std::function<bool(const T&)>;
    // Virtual so that a set can be destroyed through a pointer to this interface.
    virtual ~ICardDataSet() = default;
    virtual const std::vector<std::shared_ptr<T>>& GetCards() const = 0;
    virtual T* GetCardById(int id) const = 0;
    virtual std::vector<T*> GetCardByIds(const std::vector<int>& ids) const = 0;
    virtual std::vector<T*> GetCardsByCondition(const std::vector<int>& ids, const Predicate& predicate) const = 0;
    virtual int GetCardsCountByCondition(const std::vector<int>& ids, const Predicate& predicate) const = 0;
};

// Shared lookups for one kind of card. The list and condition queries go through the virtual
// GetCardById, so a derived set that overrides it also changes what they return.
template <typename T>
class QV_CardDataSet : public ContentObject, public ICardDataSet<T> {
public:
    using Predicate = typename ICardDataSet<T>::Predicate;

    // Entries may be null, and the lookups skip them. Order matters: the first match wins, and the
    // corporation and Hestrel sets fall back to the front entry.
    std::vector<std::shared_ptr<T>> Cards;

    const std::vector<std::shared_ptr<T>>& GetCards() const override { return Cards; }
    T* GetCardById(int id) const override
    {
        // A linear search on each call, so resolving a list of ids costs one pass over the set per
        // id.
        for (const auto& card : Cards)
            if (card && card->CardId == id) return card.get();
        return nullptr;
    }
    std::vector<T*> GetCardByIds(const std::vector<int>& ids) const override
    {
        std::vector<T*> result;
        // In this class an unknown id is dropped. In the corporation and Hestrel sets the
        // overridden lookup returns the first entry instead, so an unknown id adds that entry to
        // the result, and it can then appear several times.
        for (int id : ids)
            if (T* card = GetCardById(id)) result.push_back(card);
        return result;
    }
    std::vector<T*> GetCardsByCondition(const std::vector<int>& ids, const Predicate& predicate) const override
    {
        std::vector<T*> result;
        for (T* card : GetCardByIds(ids))
            if (predicate(*card)) result.push_back(card);
        return result;
    }
    int GetCardsCountByCondition(const std::vector<int>& ids, const Predicate& predicate) const override
    {
        int count = 0;
        // Applies the same test as GetCardsByCondition without collecting the matches, so both
        // agree on the number.
        for (T* card : GetCardByIds(ids))
            if (predicate(*card)) ++count;
        return count;
    }
    // The leading :: selects the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    static std::string GetDisplayedCardIdFromId(int cardId) { return ::GetDisplayedCardIdFromId(cardId); }
    // Card ids are unique within a set.
    void Validate(std::vector<ContentDiagnostic>& problems) const override
    {
        // Compares each card with those before it and stops at the first match, so a duplicate
        // entry is reported once. Ids 10, 20, 10, 10 give two problems, for indexes 2 and 3, both
        // pointing to index 0. Null entries are ignored.
        for (std::size_t i = 0; i < Cards.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (Cards[i] && Cards[j] && Cards[i]->CardId == Cards[j]->CardId) {
                    problems.push_back({"", "$.Cards[" + std::to_string(i) + "]",
                                        "card id " + std::to_string(Cards[i]->CardId) + " is also at $.Cards[" +
                                            std::to_string(j) + "]"});
                    break;
                }
    }
};

class QV_ProjectCardDataSet : public QV_CardDataSet<QV_ProjectCardData> {
    SOLWEND_CONTENT_CLASS(QV_ProjectCardDataSet)
    std::vector<std::shared_ptr<QV_CardDataInfo>> CardsInfo;

    // Makes the summaries of the cards (once the cards are loaded or built in code).
    void RebuildCardsInfo();
    // Runs after loading, when the cards to summarize are present. A set filled in code does not
    // pass through here and has to call RebuildCardsInfo itself, again after each change to Cards.
    void OnContentLoaded() override { RebuildCardsInfo(); }

    // Searches CardsInfo, not Cards, so it returns null for an existing card until the summaries
    // have been built.
    QV_CardDataInfo* GetCardInfoById(int id) const;
    std::vector<QV_ProjectCardData*> GetCardsByColor(const std::vector<int>& ids, ECardColor color) const;
    int GetCardsCountByColor(const std::vector<int>& ids, ECardColor color) const;
    std::vector<QV_ProjectCardData*> GetCardsByColors(const std::vector<int>& ids,
                                                      const std::vector<ECardColor>& colors) const;
    int GetCardsCountByColors(const std::vector<int>& ids, const std::vector<ECardColor>& colors) const;
};

// The project card sets of the data set root, answering as one set.
class QV_ProjectCardDataSetList {
public:
    static constexpr const char* ContentRecordName = "QV_ProjectCardDataSetList";
    using Predicate = std::function<bool(const QV_ProjectCardData&)>;

    // The order is the lookup priority: when two sets contain the same id, the earlier set
    // answers. Null entries are skipped by the lookups.
    std::vector<std::shared_ptr<QV_ProjectCardDataSet>> Sets;

    std::size_t Count() const { return Sets.size(); }
    // The index must be below Count(), because the vector's operator[] does not check it. The
    // result is null where a null set was added.
    QV_ProjectCardDataSet* operator[](std::size_t index) const { return Sets[index].get(); }
    // Appends at the lowest priority. It neither checks for ids already present in other sets nor
    // builds the summaries of the added set.
    void Add(std::shared_ptr<QV_ProjectCardDataSet> set) { Sets.push_back(std::move(set)); }
    // Releases this list's share of the sets. Card and info pointers obtained through it stay
    // valid only while something else owns them.
    void Clear() { Sets.clear(); }

    std::vector<QV_ProjectCardData*> Cards() const;
    std::vector<QV_CardDataInfo*> CardsInfo() const;
    QV_ProjectCardData* GetCardById(int id) const;
    QV_CardDataInfo* GetCardInfoById(int id) const;
    std::vector<QV_ProjectCardData*> GetCardByIds(const std::vector<int>& ids) const;
    std::vector<QV_ProjectCardData*> GetCardsByColor(const std::vector<int>& ids, ECardColor color) const;
    int GetCardsCountByColor(const std::vector<int>& ids, ECardColor color) const;
    std::vector<QV_ProjectCardData*> GetCardsByColors(const std::vector<int>& ids,
                                                      const std::vector<ECardColor>& colors) const;
    int GetCardsCountByColors(const std::vector<int>& ids, const std::vector<ECardColor>& colors) const;
    std::vector<QV_ProjectCardData*> GetCardsByCondition(const std::vector<int>& ids, const Predicate& predicate) const;
    int GetCardsCountByCondition(const std::vector<int>& ids, const Predicate& predicate) const;
};

class QV_CorporationDataSet : public QV_CardDataSet<QV_CorporationData> {
    SOLWEND_CONTENT_CLASS(QV_CorporationDataSet)
    // Ids below 1 name corporations; an unknown or positive id logs and falls back to the first corporation.
    QV_CorporationData* GetCardById(int id) const override;
    // The same negation as in QV_CorporationData::OnContentLoaded; the two must stay in step, or
    // GetCardByType stops finding loaded corporations.
    static int GetCardID(ECorporationType type) { return -static_cast<int>(type); }
    // The plain lookup by card id -type: no skipping, no logging.
    QV_CorporationData* GetCardByType(ECorporationType type) const
    {
        // The qualified call bypasses the override in this class. A missing type therefore gives
        // null rather than the first corporation, and entries typed Everything or None can be
        // returned.
        return QV_CardDataSet<QV_CorporationData>::GetCardById(GetCardID(type));
    }
    // The corporations the decks hold, each deck's in ascending value with Everything last.
    std::vector<ECorporationType> GetCorporations(const std::vector<const CorporationDeck*>& decks) const;
};

// A tile is a card identified by m_HestrelType, with its number, id, colour and era derived from
// that type.
class QV_HestrelsTileData : public QV_CardData {
    SOLWEND_CONTENT_CLASS(QV_HestrelsTileData)
    static constexpr const char* HESTRELS_LOCS_PREFIX = "Hestrels";
    static constexpr int HESTRELS_MAX_NUMBER_ON_TILE = 3;

    // The integer copy of m_HestrelType that GetCardNumber prints. Setting the enum alone leaves
    // the number and all localization keys on the old type until OnContentLoaded runs.
    int m_HestrelTypeValue = 0;
    EHestrelType m_HestrelType = EHestrelType::Any;
    std::string m_Sprite;
    CardActionList m_HestrelCreationBonuses;
    CardActionList m_TradeIncomesActions;
    CardActionList m_HestrelBonusesActions;

    // Fixes only what is the same for all tiles. The number value and card id stay 0 until
    // OnContentLoaded derives them from the type.
    QV_HestrelsTileData()
    {
        Color = ECardColor::Hestrels;
        Era = ECardEra::Hestrels;
    }
    explicit QV_HestrelsTileData(EHestrelType type);
    // The type fixes the number, the card id, the colour and the era.
    void OnContentLoaded() override;

    EHestrelType HestrelType() const { return m_HestrelType; }
    const std::string& Sprite() const { return m_Sprite; }
    const CardActionList& HestrelCreationBonuses() const { return m_HestrelCreationBonuses; }
    const CardActionList& TradeIncomesActions() const { return m_TradeIncomesActions; }
    const CardActionList& HestrelBonusActions() const { return m_HestrelBonusesActions; }

    std::string GetCardNumber() const override;
    std::string GetNameLocalizationID() const override { return Key("/cardname_"); }
    std::string GetDescriptionLocalizationID() const override { return Key("/carddescription_"); }
    std::string GetActionLocalizationID() const override { return Key("/cardaction_"); }
    std::string GetEffectLocalizationID() const override { return Key("/cardeffect_"); }
    std::string GetRequirementLocalizationID() const override { return Key("/cardrequirement_"); }
    std::string GetVictoryPointDescriptionLocalizationID() const override { return Key("/cardvpdescription_"); }
    std::string GetFlavourLocalizationID() const override { return Key("/cardflavor_"); }

private:
    // For type value 7 and the name family this gives Hestrels/cardname_007. The prefix is turned
    // into a std::string first because two character pointers cannot be joined with +.
    std::string Key(const char* middle) const { return std::string(HESTRELS_LOCS_PREFIX) + middle + GetCardNumber(); }
};

class QV_HestrelsTilesDataSet : public QV_CardDataSet<QV_HestrelsTileData> {
    SOLWEND_CONTENT_CLASS(QV_HestrelsTilesDataSet)
    // The tile whose type is -id; an unknown id logs and falls back to the first tile.
    QV_HestrelsTileData* GetCardById(int id) const override;
    // Unlike the corporation set's GetCardByType, this one logs an unknown type and returns the
    // first tile, so compare the tile's HestrelType() when an exact match matters.
    QV_HestrelsTileData* GetCardByType(EHestrelType type) const;
};
