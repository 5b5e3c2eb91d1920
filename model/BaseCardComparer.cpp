/*
 * Orders cards and Hestrel tiles for the sorting methods of the lists. A factory maps a method to
 * a comparer object, creates it on first request and keeps it in a static map, so all callers
 * share that object and its Modifier. For most card orders Modifier is a sign that flips the
 * direction, but for colour and tags it is a rotation that moves another value to the front.
 * Comparers return -1, 0 or 1, mostly by way of one shared helper.
 */
#include "model/BaseCardComparer.h"

#include <algorithm>

#include "foundation/Log.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_Localization.h"

namespace {

// Needs only operator<, and for bool false comes before true, which the playability and tag orders
// rely on.
template <typename T>
int ThreeWay(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One comparer per method, made on first use; a method without a comparer is remembered as none, so its error is
// logged once.
template <typename Comparer, typename Make>
Comparer* CachedComparer(std::map<ESortingMethod, std::unique_ptr<Comparer>>& cache, ESortingMethod method, Make make)
{
    if (auto it = cache.find(method); it != cache.end()) return it->second.get();
    // A null result is stored too, and the lookup above then finds it as an entry. The map keeps
    // ownership; callers get a borrowed pointer.
    return (cache[method] = make(method)).get();
}

// Corporation cards are turned away even when they are of the project card type, so their Cost
// never takes part in the cost order.
const QV_ProjectCardData* AsProjectCard(const QV_CardData& card)
{
    auto* project = dynamic_cast<const QV_ProjectCardData*>(&card);
    return project && !project->IsCorporationCard() ? project : nullptr;
}

}  // namespace

int CardCostComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const
{
    const QV_ProjectCardData* pa = AsProjectCard(a);
    const QV_ProjectCardData* pb = AsProjectCard(b);
    if (!pa || !pb) return 0;
    // Modifier starts at -1 for this comparer, so expensive cards come first: costs 5 and 12 give
    // -1 * -1 = 1, which places the 12 ahead.
    return ThreeWay(pa->Cost, pb->Cost) * Modifier;
}

// The final comparison takes b before a on purpose: with Modifier 1, a playable a and an
// unplayable b compare false with true and give -1, so playable cards lead.
int CardPlayabilityComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const
{
    std::optional<bool> playableA = game ? game->GetCardActionPlayability(a.CardId) : std::nullopt;
    std::optional<bool> playableB = game ? game->GetCardActionPlayability(b.CardId) : std::nullopt;
    if (!playableB) return Modifier;
    // A card without an action on any board counts as not playable.
    return ThreeWay(*playableB, playableA.value_or(false)) * Modifier;
}

int CardColorComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const
{
    auto key = [this](const QV_CardData& card) {
        // Modifier shifts the colours round a ring of m_TotalEnumCount. With Modifier 1, colour 6
        // gets (1 + 7 + 6) % 7 = 0 and leads, with colour 0 next at 1. ChangeModifier steps the
        // shift back by one, after which colour 0 leads.
        return (Modifier + m_TotalEnumCount + static_cast<int>(card.Color)) % m_TotalEnumCount;
    };
    return ThreeWay(key(a), key(b));
}

int CardTagComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const
{
    // Cards without tags come before tagged ones whatever the rotation, and two untagged cards are
    // equal.
    if (a.Tags.empty() || b.Tags.empty()) return ThreeWay(!a.Tags.empty(), !b.Tags.empty());
    auto key = [this](const QV_CardData& card) {
        long long best = 0;
        for (ETagType tag : card.Tags) {
            // The tag is read as a signed 32-bit number, so it may be negative, and is widened so
            // that the additions cannot overflow. The second modulo brings a negative remainder
            // back into range: with Modifier 1, -20 gives -5 and then 9.
            long long flag = static_cast<std::int32_t>(tag);
            long long k =
                ((Modifier + flag + m_TotalEnumCount) % m_TotalEnumCount + m_TotalEnumCount) % m_TotalEnumCount;
            // The highest key among the card's tags represents the card: with Modifier 1, tags 4
            // and 8 give 5 and 9, so 9 is used.
            best = std::max(best, k);
        }
        return best;
    };
    return ThreeWay(key(a), key(b));
}

// Without a game both orders are -1 and all cards are equal. Within one, a card no board knows
// keeps -1 and so precedes the numbered cards while Modifier is 1.
int CardChronologicalComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const
{
    int orderA = game ? game->GetCardOrder(a.CardId) : -1;
    int orderB = game ? game->GetCardOrder(b.CardId) : -1;
    return ThreeWay(orderA, orderB) * Modifier;
}

int CardNameComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const
{
    int order = QV_Localization::CompareText(a.GetLocalizedName(false), b.GetLocalizedName(false));
    // Only the sign of the text comparison is kept, so the result does not depend on how large a
    // number CompareText returns.
    return ThreeWay(order, 0) * Modifier;
}

int CardIDComparer::Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext*) const
{
    // Project cards, then Ondrel cards, then corporations (and other negative ids), whatever the modifier.
    auto group = [](const QV_CardData& card) {
        if (card.IsCorporationCard() || card.CardId < 0) return 2;
        return card.IsOndrelCard() ? 1 : 0;
    };
    int groupA = group(a), groupB = group(b);
    if (groupA != groupB) return ThreeWay(groupA, groupB);
    bool ascending = Modifier >= 1;
    // The last group runs the other way, so that negative ids go outwards from zero: with Modifier
    // 1, -1 comes before -3, just as project card 1 comes before 3.
    if (groupA == 2) ascending = !ascending;
    return ascending ? ThreeWay(a.CardId, b.CardId) : ThreeWay(b.CardId, a.CardId);
}

std::map<ESortingMethod, std::unique_ptr<BaseCardComparer>>& CardComparerFactory::Comparers()
{
    static std::map<ESortingMethod, std::unique_ptr<BaseCardComparer>> s_Comparers;
    return s_Comparers;
}

// Destroys the comparers, so a pointer obtained from GetCardComparer earlier must not be used
// after this call; request it again.
void CardComparerFactory::Reset() { Comparers().clear(); }

// The comparer is shared, so ChangeModifier on it changes the order for everyone using that method
// until it is changed again or Reset is called.
BaseCardComparer* CardComparerFactory::GetCardComparer(ESortingMethod method)
{
    return CachedComparer(Comparers(), method, [](ESortingMethod m) -> std::unique_ptr<BaseCardComparer> {
        switch (m) {
        case ESortingMethod::Cost: return std::make_unique<CardCostComparer>();
        case ESortingMethod::Playability: return std::make_unique<CardPlayabilityComparer>();
        case ESortingMethod::CardColor: return std::make_unique<CardColorComparer>();
        case ESortingMethod::Tags: return std::make_unique<CardTagComparer>();
        case ESortingMethod::Chronological: return std::make_unique<CardChronologicalComparer>();
        case ESortingMethod::Name: return std::make_unique<CardNameComparer>();
        case ESortingMethod::ID: return std::make_unique<CardIDComparer>();
        default:
            Orvo::Log::Error("[CardComparerFactory] - No comparer for sorting method of type " + EnumName(m));
            return nullptr;
        }
    });
}

// Modifier only selects a direction here and never scales the result, so a rotation value such as
// 5 taken from a card comparer means ascending and 0 means descending.
int HestrelsTileIDComparer::Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const
{
    return Modifier >= 1 ? ThreeWay(a.CardId, b.CardId) : ThreeWay(b.CardId, a.CardId);
}

int HestrelsTileNameComparer::Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const
{
    const int order = ThreeWay(QV_Localization::CompareText(a.GetLocalizedName(false), b.GetLocalizedName(false)), 0);
    // Negating is enough to reverse the order because ThreeWay has already reduced it to -1, 0 or
    // 1.
    return Modifier >= 1 ? order : -order;
}

// A cache separate from that of the cards, so CardComparerFactory::Reset leaves these comparers
// and their modifiers alone.
std::map<ESortingMethod, std::unique_ptr<HestrelsTileComparer>>& HestrelsTilesComparerFactory::Comparers()
{
    static std::map<ESortingMethod, std::unique_ptr<HestrelsTileComparer>> s_Comparers;
    return s_Comparers;
}

HestrelsTileComparer* HestrelsTilesComparerFactory::GetHestrelsTileComparer(ESortingMethod method)
{
    return CachedComparer(Comparers(), method, [](ESortingMethod m) -> std::unique_ptr<HestrelsTileComparer> {
        switch (m) {
        case ESortingMethod::ID: return std::make_unique<HestrelsTileIDComparer>();
        case ESortingMethod::Name: return std::make_unique<HestrelsTileNameComparer>();
        default:
            Orvo::Log::Error("[HestrelsTilesComparerFactory] - No comparer for sorting method of type " + EnumName(m));
            return nullptr;
        }
    });
}
