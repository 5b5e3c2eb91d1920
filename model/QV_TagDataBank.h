// A player's tag counts: the visible ones, the hidden tags of played event cards, and the wild-tag pool.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/CachedValue.h"
#include "model/BaseData.h"
#include "model/QV_RulesTypes.h"

class QV_GameDataSet;
class QV_ProjectCardData;

struct QV_CustomTagQuantity {
    static constexpr const char* ContentRecordName = "QV_CustomTagQuantity";
    ETagType TagType = ETagType::None;
    int Quantity = 0;
};

class TagsHelperMethods {
public:
    // Every member in declaration order: None, Building, ..., Drovia, Any.
    static const std::vector<ETagType>& AllTags();
};

class QV_TagDataBank : public BaseData {
public:
    static constexpr std::size_t TagCount = 15;

    QV_TagDataBank();
    QV_TagDataBank(const QV_TagDataBank&) = delete;
    QV_TagDataBank& operator=(const QV_TagDataBank&) = delete;

    // (tag or flags, quantity as given).
    engine::Event<ETagType, int> OnTagQuantityChanged;
    QVD::CachedValue<int> TemporaryNumberOfWildTagsRemaining;

    int GetTagQuantity(ETagType tag, bool countWild) const;
    int GetAllTagQuantities() const;
    int GetDifferentTagsAmount() const { return static_cast<int>(TagCount); }
    int GetDifferentTagsAmoutWithQuantity(int minimum, const std::vector<ETagType>& leftOut) const;
    // The card from the data set's project cards; an unknown id is logged and adds nothing.
    void AddTagsBasedOnCard(int cardId, const QV_GameDataSet& dataSet);
    void AddTagsBasedOnCard(const QV_ProjectCardData& card);
    void SetTagQuantity(ETagType tag, int quantity);
    void IncreaseTagQuantity(ETagType flags, int quantity);
    void ResetAllTagQuantities();
    int EvaluateTemporaryNumberOfWildTagsRemaining() const { return GetTagQuantity(ETagType::Wild, true); }
    int GetHiddenTagQuantity(ETagType tag) const;

    // Shares the event's subscribers with this bank; the pool starts unset.
    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;

private:
    static int IndexOf(ETagType tag);
    void BindPool();
    std::array<int, TagCount> m_TagQuantities{};
    std::array<int, TagCount> m_HiddenTagQuantities{};
};
