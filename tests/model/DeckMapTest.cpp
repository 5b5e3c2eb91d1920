/*
 * Checks how a deck map groups card and corporation data into decks and how it picks random cards
 * from them. The first test reads the map of the shared static fixture, so its expected ids and
 * positions depend on that data. The second builds a map from three hand-made cards, which pins
 * the grouping order without the fixture. The last one replays a seed on a second generator, so a
 * pick can be compared with a plain shuffle of the joined decks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/ListExtension.h"
#include "foundation/SeededRandom.h"
#include "tests/model/StaticDataTestUtil.h"

TEST(Decks, MapGroupsCardsInTheOrderDeckIdsAreMet)
{
    const auto& root = *StaticFixture::Get().Root;
    const DeckMap& map = root.DeckMap();
    EXPECT_EQ(&map, &root.DeckMap());
    ASSERT_EQ(map.CardDecks.size(), 3u);
    EXPECT_EQ(map.CardDecks[0].DeckId, ECardDeckId::Base);
    EXPECT_EQ(map.CardDecks[0].CardIds, (std::vector<int>{7, 12, 45}));
    EXPECT_EQ(map.CardDecks[1].DeckId, ECardDeckId::Corporate);
    EXPECT_EQ(map.CardDecks[2].DeckId, ECardDeckId::TrevanPromoPack);
    ASSERT_EQ(map.CorporationDecks.size(), 3u);
    EXPECT_EQ(map.CorporationDecks[0].DeckId, ECorporationDeckId::Bases);
    EXPECT_EQ(map.CorporationDecks[1].DeckId, ECorporationDeckId::BeginnerCorporation);  // whatever its era
    EXPECT_EQ(map.CorporationDecks[2].Corporations, (std::vector<ECorporationType>{ECorporationType::Deduzazud}));
    ASSERT_EQ(map.OndrelDecks.size(), 1u);
    EXPECT_EQ(map.GetOndrelDeckById(ECardDeckId::OndrelPhaseBaseDeck)->CardIds, (std::vector<int>{1005}));

    // One slot comes back for each requested id, and an id without a deck leaves a null slot, so
    // the entries have to be checked before use.
    auto used = map.GetUsedDecks({ECardDeckId::Base, ECardDeckId::Cheats});
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0], map.GetCardDeckById(ECardDeckId::Base));
    EXPECT_EQ(used[1], nullptr);
    EXPECT_EQ(map.GetUsedCorporationDecks({ECorporationDeckId::Drovia})[0], nullptr);
    EXPECT_EQ(DeckMap::GetDecksUsedString(map.GetUsedDecks({ECardDeckId::Base, ECardDeckId::Corporate})),
              "Base,Corporate,");
    EXPECT_EQ(CardDeck::GetCardByCardID(root.Cards, 200)->Cost, 8);
    EXPECT_EQ(CorporationDeck::GetCorporationDataByType(*root.CorporationDataSet, ECorporationType::Beginner)->CardId,
              -1);
    // Cards 45 and 7 share the Base deck, so three ids give two decks, each listed once.
    EXPECT_EQ(map.GetDecksFromCardsUsed({45, 1012, 7}),
              (std::vector<const CardDeck*>{map.GetCardDeckById(ECardDeckId::Base),
                                            map.GetCardDeckById(ECardDeckId::TrevanPromoPack)}));
}

TEST(Decks, BuildOrderFollowsFirstMeeting)
{
    auto set = std::make_shared<QV_ProjectCardDataSet>();
    // Corporate returns at card 3, so its deck must collect 1 and 3 around the Base card. Spelling
    // out the first std::pair lets the element type be deduced for the bare braces.
    for (auto [id, deck] :
         {std::pair{1, ECardDeckId::Corporate}, {2, ECardDeckId::Base}, {3, ECardDeckId::Corporate}}) {
        auto card = std::make_shared<QV_ProjectCardData>();
        card->CardId = id;
        card->DeckId = deck;
        set->Cards.push_back(card);
    }
    QV_ProjectCardDataSetList list;
    list.Add(set);
    DeckMap map(list, nullptr, nullptr);
    ASSERT_EQ(map.CardDecks.size(), 2u);
    EXPECT_EQ(map.CardDecks[0].DeckId, ECardDeckId::Corporate);
    EXPECT_EQ(map.CardDecks[0].CardIds, (std::vector<int>{1, 3}));
    EXPECT_EQ(map.CardDecks[1].DeckId, ECardDeckId::Base);
}

TEST(Decks, RandomPickShufflesWithTheLocalGeneratorAndRefusesOverlargeCounts)
{
    CardDeck a, b;
    a.CardIds = {1, 2, 3, 4, 5, 6};
    b.CardIds = {7, 8, 9, 10};
    std::vector<const CardDeck*> decks{&a, &b};
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QVD::SeededRandom reference(4242);
    QVD::ListExtension::ShuffleRandom(expected, reference);
    QVD::SeededRandom random(4242);
    auto all = DeckMap::GetCards(decks, 10, random);
    // The pool is the decks joined in the given order, so taking all ten cards equals the
    // reference shuffle.
    EXPECT_EQ(all, expected);
    // Guards against a shuffle that leaves the order as it was, which the comparison above would
    // not notice.
    EXPECT_NE(all, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(DeckMap::GetCards(decks, 11, random).empty());
    EXPECT_TRUE(DeckMap::GetCards(decks, -1, random).empty());
    // A count of 0 gives nothing but still draws the shuffle from the generator.
    QVD::SeededRandom zero(7), shadow(7);
    EXPECT_TRUE(DeckMap::GetCards(decks, 0, zero).empty());
    std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QVD::ListExtension::ShuffleRandom(pool, shadow);
    EXPECT_EQ(zero.Next(), shadow.Next());
    QVD::SeededRandom three(4242);
    // The whole pool is shuffled before the cut, so a pick of three is the start of the full
    // result.
    EXPECT_EQ(DeckMap::GetCards(decks, 3, three), (std::vector<int>(expected.begin(), expected.begin() + 3)));
}
