/*
 * Counts a player's tags in two parallel tables, one visible and one hidden, whose slots follow
 * the order of TagsHelperMethods::AllTags. Adding a card raises the counts and reports each
 * counted tag through OnTagQuantityChanged; the tags of event cards go to the hidden table, except
 * the Event tag itself. The query methods turn a tag into its slot with IndexOf and can let wild
 * tags stand in for others.
 */
#include "model/QV_TagDataBank.h"

#include <algorithm>

#include "foundation/Log.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameDataSet.h"

// The position in this list is the slot in both count tables, so its length and order must stay in
// step with them.
const std::vector<ETagType>& TagsHelperMethods::AllTags()
{
    static const std::vector<ETagType> s_Tags = {
        ETagType::None,   ETagType::Building, ETagType::Space, ETagType::Power,   ETagType::Science,
        ETagType::Jovian, ETagType::Earth,    ETagType::Plant, ETagType::Microbe, ETagType::Animal,
        ETagType::City,   ETagType::Event,    ETagType::Wild,  ETagType::Drovia,  ETagType::Any};
    return s_Tags;
}

QV_TagDataBank::QV_TagDataBank() { BindPool(); }

// The stored function captures this, so it belongs to one bank at one address.
void QV_TagDataBank::BindPool()
{
    TemporaryNumberOfWildTagsRemaining =
        QVD::CachedValue<int>([this] { return EvaluateTemporaryNumberOfWildTagsRemaining(); });
}

int QV_TagDataBank::IndexOf(ETagType tag)
{
    const auto& tags = TagsHelperMethods::AllTags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i] == tag) return static_cast<int>(i);
    }
    return -1;
}

// With Building 2 and Wild 1, asking for Building gives 3 with wild tags and 2 without. Wild
// itself is never added twice. A combination of flags has no slot and counts as 0 before wild tags
// are added.
int QV_TagDataBank::GetTagQuantity(ETagType tag, bool countWild) const
{
    const int wild = m_TagQuantities[static_cast<std::size_t>(IndexOf(ETagType::Wild))];
    if (tag == ETagType::Any) {
        return countWild ? GetAllTagQuantities() : GetAllTagQuantities() - wild;
    }
    const int index = IndexOf(tag);
    const int w = (countWild && tag != ETagType::Wild) ? wild : 0;
    return (index < 0 ? 0 : m_TagQuantities[static_cast<std::size_t>(index)]) + w;
}

int QV_TagDataBank::GetAllTagQuantities() const
{
    int sum = 0;
    for (int q : m_TagQuantities) sum += q;
    return sum;
}

// None, Wild and Any are slots like the rest, so a caller who does not want them counted must name
// them in leftOut.
int QV_TagDataBank::GetDifferentTagsAmoutWithQuantity(int minimum, const std::vector<ETagType>& leftOut) const
{
    int count = 0;
    const auto& tags = TagsHelperMethods::AllTags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (m_TagQuantities[i] >= minimum && std::find(leftOut.begin(), leftOut.end(), tags[i]) == leftOut.end()) {
            ++count;
        }
    }
    return count;
}

int QV_TagDataBank::GetHiddenTagQuantity(ETagType tag) const
{
    const int index = IndexOf(tag);
    return index < 0 ? 0 : m_HiddenTagQuantities[static_cast<std::size_t>(index)];
}

void QV_TagDataBank::AddTagsBasedOnCard(int cardId, const QV_GameDataSet& dataSet)
{
    const QV_ProjectCardData* card = dataSet.Cards.GetCardById(cardId);
    if (!card) {
        Orvo::Log::Error("Card " + std::to_string(cardId) + " not found in dataset.", Orvo::GameLogTags::Cards);
        return;
    }
    AddTagsBasedOnCard(*card);
}

void QV_TagDataBank::AddTagsBasedOnCard(const QV_ProjectCardData& card)
{
    auto& target = card.Color == ECardColor::Events ? m_HiddenTagQuantities : m_TagQuantities;
    if (card.Tags.empty()) {
        m_TagQuantities[static_cast<std::size_t>(IndexOf(ETagType::None))] += 1;
        OnTagQuantityChanged.Raise(ETagType::None, 1);
        return;
    }
    for (ETagType tag : card.Tags) {
        const int index = IndexOf(tag);
        if (index < 0) continue;
        // An event card with Space and Event adds Space to the hidden table and Event to the
        // visible one.
        auto& map = tag == ETagType::Event ? m_TagQuantities : target;
        map[static_cast<std::size_t>(index)] += 1;
        OnTagQuantityChanged.Raise(tag, 1);
    }
}

void QV_TagDataBank::SetTagQuantity(ETagType tag, int quantity)
{
    const int index = IndexOf(tag);
    if (index >= 0) {
        m_TagQuantities[static_cast<std::size_t>(index)] = quantity < 0 ? 0 : quantity;
    }
    OnTagQuantityChanged.Raise(tag, quantity);
}

void QV_TagDataBank::IncreaseTagQuantity(ETagType flags, int quantity)
{
    const auto bits = static_cast<std::uint32_t>(flags);
    const auto& tags = TagsHelperMethods::AllTags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto v = static_cast<std::uint32_t>(tags[i]);
        // None is 0, and a mask test with 0 would succeed for every input, so it takes part only
        // when no flag is given. Building | Space, 3, changes two slots.
        const bool takesPart = v == 0 ? bits == 0 : (bits & v) == v;
        if (!takesPart) continue;
        const int value = m_TagQuantities[i] + quantity;
        // Counts stop at 0: 1 with a change of -3 is stored as 0.
        m_TagQuantities[i] = value < 0 ? 0 : value;
        OnTagQuantityChanged.Raise(flags, quantity);
    }
}

void QV_TagDataBank::ResetAllTagQuantities() { m_TagQuantities.fill(0); }

std::unique_ptr<BaseData> QV_TagDataBank::Copy() const
{
    // Constructing a new bank runs BindPool for it, so its cached value reads the copy's counts
    // and not the source's.
    auto copy = std::make_unique<QV_TagDataBank>();
    copy->OnTagQuantityChanged = OnTagQuantityChanged;
    copy->m_TagQuantities = m_TagQuantities;
    copy->m_HiddenTagQuantities = m_HiddenTagQuantities;
    return copy;
}

// Shows the visible counts only; banks that differ just in hidden tags give the same text.
std::string QV_TagDataBank::ToString() const
{
    std::string text;
    const auto& tags = TagsHelperMethods::AllTags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (i) text += ",";
        text += EnumName(tags[i]) + ":" + std::to_string(m_TagQuantities[i]);
    }
    return text;
}
