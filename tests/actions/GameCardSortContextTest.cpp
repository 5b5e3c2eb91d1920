// The playability and chronological card orders over a game's own boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actions/GameCardSortContext.h"
#include "tests/actions/CardPlayTestUtil.h"

using namespace cardplay;

namespace {

struct CardSortInGame : CardPlayWorld {
    std::vector<int> Sorted(const BaseCardComparer& comparer, std::vector<int> ids, const ICardSortContext& game)
    {
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
            return comparer.Compare(*data->GetCardById(a), *data->GetCardById(b), &game) < 0;
        });
        return ids;
    }
};

TEST_F(CardSortInGame, PlayableCardsComeFirstAndCardsKeepTheOrderTheBoardsGotThem)
{
    // Seat 1 can pay for the foundry; the colonnade's requirement never holds; seat 2 got its cards later.
    world->Give(1, EResourceType::MegaCredit, 20);
    world->Hand(1, Colonnade);
    world->Hand(1, Foundry);
    world->Hand(2, Greenhouse);
    world->Hand(2, Colonnade);
    const GameCardSortContext game(*world->game);

    EXPECT_EQ(game.GetCardActionPlayability(Foundry), true);
    EXPECT_EQ(game.GetCardActionPlayability(Colonnade), false);
    EXPECT_EQ(game.GetCardActionPlayability(Strike), std::nullopt);  // in no hand
    CardPlayabilityComparer playability;
    EXPECT_EQ(Sorted(playability, {Colonnade, Foundry}, game), (std::vector<int>{Foundry, Colonnade}));

    // The first board in board order that knows a card gives its number: seat 1's for the colonnade.
    EXPECT_EQ(game.GetCardOrder(Colonnade), 0);
    EXPECT_EQ(game.GetCardOrder(Foundry), 1);
    EXPECT_EQ(game.GetCardOrder(Greenhouse), 0);
    EXPECT_EQ(game.GetCardOrder(Strike), -1);
    CardChronologicalComparer chronology;
    EXPECT_EQ(Sorted(chronology, {Foundry, Strike, Colonnade}, game), (std::vector<int>{Strike, Colonnade, Foundry}));
}

}  // namespace
