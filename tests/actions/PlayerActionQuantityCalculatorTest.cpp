// Counts over the players of a card target (tags, card resources, Hestrel markers) and the authored multiplier.
#include <gtest/gtest.h>

#include "actions/PlayerActionQuantityCalculator.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// Each test sets tags, card resources or markers on the boards of a small game and compares the
// calculator's counts with sums worked out by hand. Player 1 is the acting player throughout the
// multiplier checks, and player 2 supplies the opponents' share. The data set is shared by all
// games of a test, while game and context can be rebuilt for another set of players through Start.
struct QuantityCalculator : ::testing::Test {
    ScopedActionBanks banks;
    // The lambda is called on the spot, so the cards are already changed when the other members
    // are built. Cards 1 and 8 are made holders of animals so that the tests can put some on them.
    std::shared_ptr<QV_GameDataSet> data = [] {
        auto set = MakeLiveDataSet();
        for (int id : {1, 8}) {
            set->GetCardById(id)->CanHoldResource = true;
            set->GetCardById(id)->HeldResource = EResourceType::Animal;
        }
        return set;
    }();
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TestGameContext> context;
    void SetUp() override { Start({1, 2}); }
    void Start(std::vector<int> players)
    {
        // The context keeps a pointer to the game, so it is dropped before the game it points to
        // is replaced and made anew afterwards.
        context.reset();
        settings.Players = std::move(players);
        game = std::make_unique<QV_GameData>(*data, settings);
        context = std::make_unique<TestGameContext>(game.get(), data.get(), true);
    }
    QV_PlayerBoardData& Board(int player) { return *game->GetPlayerBoardData(player); }
    int Multiplier(const MultiplierParameter& parameter, int card = 0)
    {
        // The acting player is fixed to 1. The card id matters only to rules that look at a
        // particular card, so it defaults to 0.
        return PlayerActionQuantityCalculator::GetMultiplier(parameter, 1, *context, card);
    }
};

TEST_F(QuantityCalculator, MultipliersByTagWithDivisorsAndCaps)
{
    Board(1).TagBank->SetTagQuantity(ETagType::Jovian, 3);
    Board(2).TagBank->SetTagQuantity(ETagType::Jovian, 2);
    // Nine is odd on purpose of the check: divided by 2 it shows that the result is rounded down
    // to 4.
    Board(1).TagBank->SetTagQuantity(ETagType::Science, 9);
    Board(1).TagBank->SetTagQuantity(ETagType::Wild, 1);
    struct Case {
        const char* Name;
        MultiplierParameter Parameter;
        int Card;
        int Expected;
    };
    // The last argument is the cap, and 0 means none. Everyone's Jovian tags are 3 + 2 = 5, a cap
    // of 4 cuts that to 4, and the own wild tag raises it to 6. With a second divisor of 2 the
    // nine science tags give 4, which stays above the cap of 3. A first divisor of 0 gives 0
    // instead of dividing by it, and without a counting rule the fixed 1 comes back.
    const std::vector<Case> cases{
        {"everyone's tags", MultiplierParameter(1, 1, ETagType::Jovian, false, ECardTarget::Everyone, false, 0), 0, 5},
        {"capped", MultiplierParameter(1, 1, ETagType::Jovian, false, ECardTarget::Everyone, false, 4), 0, 4},
        {"the opponents' tags", MultiplierParameter(1, 1, ETagType::Jovian, false, ECardTarget::Opponents, false, 0), 0,
         2},
        {"own wild tags", MultiplierParameter(1, 1, ETagType::Jovian, false, ECardTarget::Everyone, true, 0), 0, 6},
        {"a second divisor ignores the cap",
         MultiplierParameter(1, 2, ETagType::Science, false, ECardTarget::Self, false, 3), 0, 4},
        {"the played card's two tags", MultiplierParameter(1, 1, ETagType::Building, true, ECardTarget::Self, false, 0),
         2, 2},
        {"a card without tags for None", MultiplierParameter(1, 1, ETagType::None, true, ECardTarget::Self, false, 0),
         4, 1},
        {"two per multiplier", MultiplierParameter(2, 1, ETagType::Science, false, ECardTarget::Self, false, 0), 0, 4},
        {"a fixed multiplier of 0",
         MultiplierParameter(EMultiplierSourceType::SimpleFixedMultiplier, 0, ECardTarget::Self, 0), 0, 0},
        {"no divisor", MultiplierParameter(0, 1, ETagType::Science, false, ECardTarget::Self, false, 0), 0, 0},
        {"no counting rule", MultiplierParameter(EMultiplierSourceType::None, 1, ECardTarget::Self, 0), 0, 1},
    };
    // EXPECT with the name of the case lets all rows run, so one wrong count does not hide the
    // others.
    for (const Case& c : cases) EXPECT_EQ(Multiplier(c.Parameter, c.Card), c.Expected) << c.Name;
}

TEST_F(QuantityCalculator, MultipliersByResourcesAndHestrels)
{
    Board(1).AddResourceToCard(5, EResourceType::Animal, 7);
    Board(1).AddResourceToCard(8, EResourceType::Animal, 2);
    // Only the 7 animals on card 5 count here, in steps of 2: 7 / 2 rounds down to 3.
    EXPECT_EQ(Multiplier(MultiplierParameter(2, EResourceType::Animal, ECardResourceTarget::ThisCard, 0), 5), 3);
    // Both cards are added before dividing: (7 + 2) / 3 = 3. Dividing each card on its own would
    // give 2 + 0 = 2.
    EXPECT_EQ(Multiplier(MultiplierParameter(3, EResourceType::Animal, ECardResourceTarget::AnyOfYourCard, 0), 5), 3);
    // This target yields 0 although nine animals lie on the player's cards.
    EXPECT_EQ(Multiplier(MultiplierParameter(1, EResourceType::Animal, ECardResourceTarget::AnyCard, 0), 5), 0);

    // A negative stock: limited to 0 under a cap, kept without one.
    Board(1).ResourceBank->GetResourceByType(EResourceType::Plant)->SetQuantity(-3);
    // The two checks differ only in the last argument. A cap of 1 also brings in a lower bound of
    // 0, while a cap of 0 switches the limiting off, so the -3 passes through unchanged.
    EXPECT_EQ(Multiplier(MultiplierParameter(EMultiplierSourceType::PlayerResource, 1, EResourceType::Plant,
                                             ECardTarget::Self, 1)),
              0);
    EXPECT_EQ(Multiplier(MultiplierParameter(EMultiplierSourceType::PlayerResource, 1, EResourceType::Plant,
                                             ECardTarget::Self, 0)),
              -3);

    game->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(data.get());
    game->HestrelsTiles->Add(std::make_unique<QV_HestrelsTile>(EHestrelType::Velmorin, 1));
    game->HestrelsTiles->Add(std::make_unique<QV_HestrelsTile>(EHestrelType::Draskel, 1));
    // Player 1 builds on the first tile only and player 2 on both, which makes three markers: one
    // for player 1 and two for player 2.
    game->HestrelsTiles->Tiles[0]->BuildHestrel(1);
    game->HestrelsTiles->Tiles[0]->BuildHestrel(2);
    game->HestrelsTiles->Tiles[1]->BuildHestrel(2);
    EXPECT_EQ(Multiplier(MultiplierParameter(EMultiplierSourceType::OwnedHestrel, 1, ECardTarget::Self, 0)), 1);
    EXPECT_EQ(Multiplier(MultiplierParameter(EMultiplierSourceType::HestrelInPlay, 1, ECardTarget::Self, 0)), 3);
    // For this count Self takes in the markers of all players, 1 + 2 = 3, and not just the
    // player's own one. Opponents does leave the acting player out and gives 2.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByHestrelsOnBoard(*context, ECardTarget::Self, 1), 3);
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByHestrelsOnBoard(*context, ECardTarget::Opponents, 1),
              2);
    // A player id that belongs to nobody gives 0, even though three markers are on the tiles.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByHestrelsOnBoard(*context, ECardTarget::Self, -1), 0);
    // A game without these tiles has no object for them at all. The count must treat the null
    // pointer as 0 markers.
    game->HestrelsTiles.reset();
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByHestrelsOnBoard(*context, ECardTarget::Everyone, 1),
              0);
}

TEST_F(QuantityCalculator, CountsOverTheTargetPlayers)
{
    Board(1).TagBank->SetTagQuantity(ETagType::Science, 1);
    Board(1).TagBank->SetTagQuantity(ETagType::Jovian, 1);
    Board(1).TagBank->SetTagQuantity(ETagType::Wild, 1);
    Board(2).TagBank->SetTagQuantity(ETagType::Science, 2);
    const ETagType both = ETagType::Science | ETagType::Jovian;
    // The wild tag counts once per tag of the set, and only on the acting player's board.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(*context, ECardTarget::Self, both, 1, true),
              4);
    EXPECT_EQ(
        PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(*context, ECardTarget::Everyone, both, 1, true),
        6);
    // When the wild tag is itself part of the set, it is counted as a plain tag and no longer
    // stands in for the others: 1 + 1 + 1 = 3.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(*context, ECardTarget::Self,
                                                                            both | ETagType::Wild, 1, true),
              3);
    // For a single tag the wild one counts once: 1 + 1 for player 1 and 2 for player 2.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByPlayerTag(*context, ECardTarget::Everyone,
                                                                           ETagType::Science, 1, true),
              4);
    // This form takes the players as a list. Player 1 is not in it, so the own wild tag is not
    // added and only player 2's two tags remain.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByPlayerTag(*context, ETagType::Science, {2}, 1, true),
              2);

    Board(1).AddResourceToCard(5, EResourceType::Animal, 2);
    Board(2).AddResourceToCard(1, EResourceType::Animal, 3);
    // A card id of -1 means all cards, so both stocks are added: 2 + 3 = 5.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByCardResource(*context, ECardTarget::Everyone, -1,
                                                                              EResourceType::Animal, 1),
              5);
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByCardResource(*context, ECardTarget::Opponents, -1,
                                                                              EResourceType::Animal, 1),
              3);
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByCardResource(*context, ECardTarget::Everyone, 5,
                                                                              EResourceType::Animal, 1),
              2);
    // Player 2 holds three animals on card 1, but the result is 0 even for Everyone. A named card
    // is counted for the acting player, who has none there.
    EXPECT_EQ(PlayerActionQuantityCalculator::CalculateQuantityByCardResource(*context, ECardTarget::Everyone, 1,
                                                                              EResourceType::Animal, 1),
              0);

    // Starting again builds a new game, so none of the tags and resources set above carry over.
    // With a single seat the list of opponents must be empty and not fall back to the player.
    Start({1});
    EXPECT_TRUE(PlayerActionQuantityCalculator::GetPlayerIDsByCardTarget(*context, ECardTarget::Opponents, 1).empty());
    EXPECT_EQ(PlayerActionQuantityCalculator::GetPlayerIDsByCardTarget(*context, ECardTarget::Everyone, 1),
              std::vector<int>{1});
}

}  // namespace
