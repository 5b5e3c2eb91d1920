/*
 * Checks the order each card comparer gives, what ChangeModifier does to it, and how the factory
 * hands comparers out. A comparer takes two cards and an optional game context and returns a
 * negative, zero or positive number, which the Sorted helper feeds to a stable sort before reading
 * back the ids. The direction or rotation lives in the comparer's Modifier, so a comparer carries
 * state from one sort to the next. Comparers from the factory are shared, so the factory test
 * resets it before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/LogLines.h"
#include "model/BaseCardComparer.h"
#include "model/QV_Localization.h"
#include "tests/model/StaticDataTestUtil.h"
#include "tests/support/ScopedHook.h"

namespace {

std::shared_ptr<QV_ProjectCardData> Card(int id, ECardColor color, int cost = 0, std::vector<ETagType> tags = {})
{
    auto card = std::make_shared<QV_ProjectCardData>();
    card->CardId = id;
    card->Color = color;
    card->Cost = cost;
    card->Tags = std::move(tags);
    return card;
}

class FakeSortContext : public ICardSortContext {
public:
    std::map<int, bool> Playable;
    std::map<int, int> Order;
    // An empty result means the card has no action, which is different from an action that cannot
    // be played now.
    std::optional<bool> GetCardActionPlayability(int id) const override
    {
        auto it = Playable.find(id);
        return it == Playable.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    int GetCardOrder(int id) const override
    {
        // find is needed because the method is const; it also keeps an unknown card from being
        // added with order 0. The -1 returned instead sorts ahead of the first real position.
        auto it = Order.find(id);
        return it == Order.end() ? -1 : it->second;
    }
};

// The cards vector is taken by value and owns the cards while raw points at them. The sort is
// stable, so cards that compare as 0 keep their input order.
std::vector<int> Sorted(BaseCardComparer& comparer, std::vector<std::shared_ptr<QV_CardData>> cards,
                        const ICardSortContext* game = nullptr)
{
    std::vector<const QV_CardData*> raw;
    for (auto& c : cards) raw.push_back(c.get());
    std::stable_sort(raw.begin(), raw.end(), [&](auto* a, auto* b) { return comparer.Compare(*a, *b, game) < 0; });
    std::vector<int> ids;
    for (auto* c : raw) ids.push_back(c->CardId);
    return ids;
}

}  // namespace

TEST(CardSorting, FactoryCachesAndLogsOnceForNone)
{
    // The cache outlives a single test, so the log count and the starting modifiers below hold
    // only after a reset.
    CardComparerFactory::Reset();
    LogLines log;
    EXPECT_EQ(CardComparerFactory::GetCardComparer(ESortingMethod::None), nullptr);
    EXPECT_EQ(CardComparerFactory::GetCardComparer(ESortingMethod::None), nullptr);
    EXPECT_EQ(log.Count("[CardComparerFactory] - No comparer for sorting method of type None"), 1);
    BaseCardComparer* cost = CardComparerFactory::GetCardComparer(ESortingMethod::Cost);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost, CardComparerFactory::GetCardComparer(ESortingMethod::Cost));
    EXPECT_EQ(cost->Modifier, -1);
    // Cost starts at -1, which puts high costs first. The flip to 1 is seen through the next
    // lookup because the factory returns the same object.
    cost->ChangeModifier();
    EXPECT_EQ(CardComparerFactory::GetCardComparer(ESortingMethod::Cost)->Modifier, 1);  // shared by every sort
    for (ESortingMethod m : {ESortingMethod::Playability, ESortingMethod::CardColor, ESortingMethod::Tags,
                             ESortingMethod::Chronological, ESortingMethod::Name, ESortingMethod::ID})
        EXPECT_EQ(CardComparerFactory::GetCardComparer(m)->Modifier, 1) << EnumName(m);
    // Drops the flipped cost comparer so that later users of the factory start from -1 again.
    CardComparerFactory::Reset();
}

TEST(CardSorting, CostPutsTheMostExpensiveFirstAndIgnoresCorporations)
{
    CardCostComparer comparer;
    auto corporation = std::make_shared<QV_CorporationData>(ECorporationType::Ferazil);
    EXPECT_EQ(Sorted(comparer, {Card(1, ECardColor::Instant, 5), Card(2, ECardColor::Action, 20),
                                Card(3, ECardColor::Events, 12)}),
              (std::vector<int>{2, 3, 1}));
    // A corporation ties with a project card here, so neither is moved past the other on account
    // of cost.
    EXPECT_EQ(comparer.Compare(*corporation, *Card(1, ECardColor::Instant, 5), nullptr), 0);
    comparer.ChangeModifier();
    EXPECT_EQ(Sorted(comparer, {Card(1, ECardColor::Instant, 5), Card(2, ECardColor::Action, 20)}),
              (std::vector<int>{1, 2}));
}

TEST(CardSorting, ColourRotatesWithTheModifier)
{
    CardColorComparer comparer;
    EXPECT_LT(comparer.Compare(*Card(1, ECardColor::Action), *Card(2, ECardColor::Events), nullptr), 0);
    // The ids are unrelated to the colours: the expected order reads None, Action, Instant,
    // Events, Ondrel, Corporation, Hestrels.
    EXPECT_EQ(Sorted(comparer, {Card(6, ECardColor::Hestrels), Card(1, ECardColor::Corporation),
                                Card(2, ECardColor::None), Card(3, ECardColor::Ondrel), Card(4, ECardColor::Action),
                                Card(5, ECardColor::Instant), Card(7, ECardColor::Events)}),
              (std::vector<int>{2, 4, 5, 7, 3, 1, 6}));
    // Each change rotates the colour order instead of reversing it. At 0 None moves behind
    // Hestrels, and the next change wraps from 0 to 6.
    comparer.ChangeModifier();
    EXPECT_EQ(comparer.Modifier, 0);
    EXPECT_GT(comparer.Compare(*Card(1, ECardColor::None), *Card(2, ECardColor::Hestrels), nullptr), 0);
    comparer.ChangeModifier();
    EXPECT_EQ(comparer.Modifier, 6);
}

TEST(CardSorting, TagsByTheirFlagValue)
{
    CardTagComparer comparer;
    auto science = Card(1, ECardColor::Action, 0, {ETagType::Science});
    auto building = Card(2, ECardColor::Action, 0, {ETagType::Building});
    auto plant = Card(3, ECardColor::Action, 0, {ETagType::Plant});
    auto none = Card(4, ECardColor::Action);
    EXPECT_GT(comparer.Compare(*science, *building, nullptr), 0);
    // Science and Plant tie at the starting modifier, so different tags do not guarantee a
    // different place.
    EXPECT_EQ(comparer.Compare(*science, *plant, nullptr), 0);
    EXPECT_LT(comparer.Compare(*none, *building, nullptr), 0);
    // Two cards without tags tie even though their colours differ.
    EXPECT_EQ(comparer.Compare(*none, *Card(5, ECardColor::Instant), nullptr), 0);
    comparer.ChangeModifier();
    EXPECT_EQ(comparer.Modifier, 0);
}

TEST(CardSorting, IdGroupsProjectOndrelCorporation)
{
    CardIDComparer comparer;
    auto cards = std::vector<std::shared_ptr<QV_CardData>>{
        std::make_shared<QV_CorporationData>(ECorporationType::Dovedodo), Card(200, ECardColor::Instant),
        Card(1005, ECardColor::Ondrel), Card(12, ECardColor::Action),
        std::make_shared<QV_CorporationData>(ECorporationType::Deduzazud)};
    // Corporations have negative ids and go by magnitude, so -2 stands before -9.
    EXPECT_EQ(Sorted(comparer, cards), (std::vector<int>{12, 200, 1005, -2, -9}));
    comparer.ChangeModifier();
    // The change reverses the order inside each group only: 200 before 12 and -9 before -2, while
    // project cards, Ondrel cards and corporations keep their places.
    EXPECT_EQ(Sorted(comparer, cards), (std::vector<int>{200, 12, 1005, -9, -2}));
}

TEST(CardSorting, PlayabilityAndChronologyReadTheBoards)
{
    FakeSortContext context;
    context.Playable = {{1, false}, {2, true}};
    CardPlayabilityComparer playability;
    EXPECT_EQ(Sorted(playability, {Card(1, ECardColor::Action), Card(2, ECardColor::Action)}, &context),
              (std::vector<int>{2, 1}));
    EXPECT_EQ(playability.Compare(*Card(1, ECardColor::Action), *Card(3, ECardColor::Action), &context),
              1);  // b has no action
    EXPECT_GT(playability.Compare(*Card(3, ECardColor::Action), *Card(2, ECardColor::Action), &context), 0);
    // With the context, card 2 would go ahead of card 1; without one there is nothing to read and
    // the result is 1.
    EXPECT_EQ(playability.Compare(*Card(2, ECardColor::Action), *Card(1, ECardColor::Action), nullptr), 1);  // no game
    playability.ChangeModifier();
    // The input is given as 2, 1 so that the stable sort alone cannot produce the expected 1, 2.
    EXPECT_EQ(Sorted(playability, {Card(2, ECardColor::Action), Card(1, ECardColor::Action)}, &context),
              (std::vector<int>{1, 2}));

    // Card 12 has no entry and reads -1, so the ascending order is -1, 0, 2, that is 12, 11, 10.
    context.Order = {{10, 2}, {11, 0}};
    CardChronologicalComparer chronology;
    EXPECT_EQ(
        Sorted(chronology, {Card(10, ECardColor::Action), Card(12, ECardColor::Action), Card(11, ECardColor::Action)},
               &context),
        (std::vector<int>{12, 11, 10}));
}

TEST(CardSorting, NamesInTheCurrentLanguage)
{
    // The translated names run against the ids, Aquifer Pump being card 2, so sorting by id would
    // fail. The keys carry the id padded to three digits, and other keys get no translation.
    ScopedSetter<QV_Localization::Translator> language([] { return QV_Localization::Translator{}; },
                                                       &QV_Localization::SetTranslator,
                                                       [](const std::string& key) -> std::optional<std::string> {
                                                           if (key == "Card/cardname_001") return "Orbital Mirror";
                                                           if (key == "Card/cardname_002") return "Aquifer Pump";
                                                           return std::nullopt;
                                                       });
    CardNameComparer comparer;
    EXPECT_EQ(Sorted(comparer, {Card(1, ECardColor::Action), Card(2, ECardColor::Action)}), (std::vector<int>{2, 1}));
    comparer.ChangeModifier();
    EXPECT_EQ(Sorted(comparer, {Card(2, ECardColor::Action), Card(1, ECardColor::Action)}), (std::vector<int>{1, 2}));
}
