#include "model/BaseCardComparer.h"

#include <algorithm>

#include "foundation/Log.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_Localization.h"

namespace {

template <typename T>
int ThreeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

const QV_ProjectCardData* AsProjectCard(const QV_CardData& card) {
    auto* project = dynamic_cast<const QV_ProjectCardData*>(&card);
    return project && !project->IsCorporationCard() ? project : nullptr;
}

}  // namespace

int CardCostComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const {
    const QV_ProjectCardData* pa = AsProjectCard(a);
    const QV_ProjectCardData* pb = AsProjectCard(b);
    if (!pa || !pb) return 0;
    return ThreeWay(pa->Cost, pb->Cost) * Modifier;
}

int CardPlayabilityComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const {
    std::optional<bool> playableA = game ? game->GetCardActionPlayability(a.CardId) : std::nullopt;
    std::optional<bool> playableB = game ? game->GetCardActionPlayability(b.CardId) : std::nullopt;
    if (!playableB) return Modifier;
    // A card without an action on any board counts as not playable.
    return ThreeWay(*playableB, playableA.value_or(false)) * Modifier;
}

int CardColorComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const {
    auto key = [this](const QV_CardData& card) {
        return (Modifier + m_TotalEnumCount + static_cast<int>(card.Color)) % m_TotalEnumCount;
    };
    return ThreeWay(key(a), key(b));
}

int CardTagComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const {
    if (a.Tags.empty() || b.Tags.empty()) return ThreeWay(!a.Tags.empty(), !b.Tags.empty());
    auto key = [this](const QV_CardData& card) {
        long long best = 0;
        for (ETagType tag : card.Tags) {
            long long flag = static_cast<std::int32_t>(tag);
            long long k = ((Modifier + flag + m_TotalEnumCount) % m_TotalEnumCount + m_TotalEnumCount) % m_TotalEnumCount;
            best = std::max(best, k);
        }
        return best;
    };
    return ThreeWay(key(a), key(b));
}

int CardChronologicalComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const {
    int orderA = game ? game->GetCardOrder(a.CardId) : -1;
    int orderB = game ? game->GetCardOrder(b.CardId) : -1;
    return ThreeWay(orderA, orderB) * Modifier;
}

int CardNameComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const {
    int order = QV_Localization::CompareText(a.GetLocalizedName(false), b.GetLocalizedName(false));
    return ThreeWay(order, 0) * Modifier;
}

int CardIDComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const {
    // Project cards, then Ondrel cards, then corporations (and other negative ids), whatever the modifier.
    auto group = [](const QV_CardData& card) {
        if (card.IsCorporationCard() || card.CardId < 0) return 2;
        return card.IsOndrelCard() ? 1 : 0;
    };
    int groupA = group(a), groupB = group(b);
    if (groupA != groupB) return ThreeWay(groupA, groupB);
    bool ascending = Modifier >= 1;
    if (groupA == 2) ascending = !ascending;
    return ascending ? ThreeWay(a.CardId, b.CardId) : ThreeWay(b.CardId, a.CardId);
}

std::map<ESortingMethod, std::unique_ptr<BaseCardComparer>>& CardComparerFactory::Comparers() {
    static std::map<ESortingMethod, std::unique_ptr<BaseCardComparer>> s_Comparers;
    return s_Comparers;
}

void CardComparerFactory::Reset() { Comparers().clear(); }

BaseCardComparer* CardComparerFactory::GetCardComparer(ESortingMethod method) {
    auto& comparers = Comparers();
    auto it = comparers.find(method);
    if (it != comparers.end()) return it->second.get();
    std::unique_ptr<BaseCardComparer> comparer;
    switch (method) {
        case ESortingMethod::Cost: comparer = std::make_unique<CardCostComparer>(); break;
        case ESortingMethod::Playability: comparer = std::make_unique<CardPlayabilityComparer>(); break;
        case ESortingMethod::CardColor: comparer = std::make_unique<CardColorComparer>(); break;
        case ESortingMethod::Tags: comparer = std::make_unique<CardTagComparer>(); break;
        case ESortingMethod::Chronological: comparer = std::make_unique<CardChronologicalComparer>(); break;
        case ESortingMethod::Name: comparer = std::make_unique<CardNameComparer>(); break;
        case ESortingMethod::ID: comparer = std::make_unique<CardIDComparer>(); break;
        default:
            Orvo::Log::Error("[CardComparerFactory] - No comparer for sorting method of type " + EnumName(method));
            break;
    }
    BaseCardComparer* raw = comparer.get();
    comparers[method] = std::move(comparer);
    return raw;
}

int HestrelsTileIDComparer::Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const {
    return Modifier >= 1 ? ThreeWay(a.CardId, b.CardId) : ThreeWay(b.CardId, a.CardId);
}

int HestrelsTileNameComparer::Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const {
    const int order = ThreeWay(QV_Localization::CompareText(a.GetLocalizedName(false), b.GetLocalizedName(false)), 0);
    return Modifier >= 1 ? order : -order;
}

std::map<ESortingMethod, std::unique_ptr<HestrelsTileComparer>>& HestrelsTilesComparerFactory::Comparers() {
    static std::map<ESortingMethod, std::unique_ptr<HestrelsTileComparer>> s_Comparers;
    return s_Comparers;
}

HestrelsTileComparer* HestrelsTilesComparerFactory::GetHestrelsTileComparer(ESortingMethod method) {
    auto& comparers = Comparers();
    if (auto it = comparers.find(method); it != comparers.end()) return it->second.get();
    std::unique_ptr<HestrelsTileComparer> comparer;
    switch (method) {
        case ESortingMethod::ID: comparer = std::make_unique<HestrelsTileIDComparer>(); break;
        case ESortingMethod::Name: comparer = std::make_unique<HestrelsTileNameComparer>(); break;
        default:
            Orvo::Log::Error("[HestrelsTilesComparerFactory] - No comparer for sorting method of type " + EnumName(method));
            break;
    }
    HestrelsTileComparer* raw = comparer.get();
    comparers[method] = std::move(comparer);
    return raw;
}
