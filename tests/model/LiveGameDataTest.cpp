// Game data: creation, queries, the deep copy, the decks with their dealing order, Hestrel tiles, custom set-up.
#include <gtest/gtest.h>

#include "foundation/ListExtension.h"
#include "model/CopyOf.h"
#include "model/DeckMap.h"
#include "model/GameDataDigest.h"
#include "model/QV_GameData.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// Exercises a game's data object from its creation through queries, copying, deck handling, tiles
// and custom set-up, with the expected values written out by hand. Googletest builds a new fixture
// for each test, so a game changed in one test does not carry over to the next. The game is built
// from the data set and the settings, and the context then ties game, settings, random generator
// and presenter together for the methods that take it. Tests steer a case by redirecting one
// context field, such as the custom set-up or the generator, and read the presenter's recorded
// calls to see what reached the interface.
struct GameData : ::testing::Test {
    // Members are built in declaration order and destroyed in reverse, so the banks are in place
    // before the data set is made and outlast both it and the game.
    ScopedFakeBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    // Takes the data set and the settings in its constructor, so both have to be declared above
    // it.
    QV_GameData game{*data, settings};
    // The seed is fixed because the deck tests repeat the shuffles on a second generator started
    // from 42 and compare the results.
    QVD::SeededRandom random{42};
    RecordingPresenter presenter;
    TestContext context;

    // The context is given raw pointers to the fixture's own members. They stay valid for the
    // whole test body, and the context owns none of them here.
    void SetUp() override
    {
        context.DataSet = data.get();
        context.Data = &game;
        context.Settings = &settings;
        context.Random = &random;
        context.Presenter = &presenter;
    }
    static CardDeck Deck(std::vector<int> ids)
    {
        CardDeck deck;
        deck.CardIds = std::move(ids);
        return deck;
    }
    static CorporationDeck Corporations(ECorporationDeckId id, std::vector<ECorporationType> list)
    {
        CorporationDeck deck;
        deck.DeckId = id;
        deck.Corporations = std::move(list);
        return deck;
    }
};

TEST_F(GameData, CreatedFromTheDataSetAndTheSettings)
{
    EXPECT_EQ(game.CopyCount, 0);
    EXPECT_EQ(game.GenerationLevel, 1);
    EXPECT_EQ(game.TemperatureLevel->Value, -30);
    EXPECT_EQ(game.OceanLevel->MaxValue, 9);
    ASSERT_EQ(game.PlayerBoardData.size(), 2u);
    // The boards are kept as pairs of player id and board, in seat order: position 0 holds player
    // 1. Lookups by position and by id therefore differ by one in these tests.
    EXPECT_EQ(game.PlayerBoardData[0].first, 1);
    EXPECT_EQ(game.BoardData->AllTileSlots().size(), 25u);
    EXPECT_EQ(game.AwardsData->AvailableNumberOfAchievements(), 3);
    EXPECT_EQ(game.MilestonesData->GetRequirementValue(EMilestoneType::Mayor), 3);
    EXPECT_EQ(game.MilestonesData->GetRequirementValue(EMilestoneType::Planner), -1);
    EXPECT_EQ(game.HestrelsTiles, nullptr);
    // An unknown parameter is answered with null, so a caller has to check before it dereferences.
    // A known one gives the very object the game holds, not a copy.
    EXPECT_EQ(game.GetGlobalParameterData(EGlobalParameter::INVALID), nullptr);
    EXPECT_EQ(game.GetGlobalParameterData(EGlobalParameter::OxygenLevel), game.OxygenLevel.get());
    EXPECT_EQ(game.GetCurrentPlayerBoardData(context), game.GetPlayerBoardData(1));
    game.GetPlayerBoardData(2)->SetCorporationType(ECorporationType::Ziduzu);
    EXPECT_EQ(game.GetCorporationPlayerBoardData(ECorporationType::Ziduzu), game.GetPlayerBoardData(2));
}

TEST_F(GameData, PlanetParameterQueries)
{
    // Temperature starts at -30 and still counts as zero progress, so completion is measured from
    // where a parameter starts, not from the number zero.
    EXPECT_FLOAT_EQ(game.GetGlobalParameterCompletionPercentage(), 0.0f);
    // These three are the maxima: 9 oceans, temperature 8 and oxygen 14. Together they bring the
    // completion to exactly 1.
    game.OceanLevel->Value = 9;
    game.TemperatureLevel->Value = 8;
    game.OxygenLevel->Value = 14;
    EXPECT_TRUE(game.IsFullyTerraformed());
    // Three full parameters do not satisfy the Drovia variant of the question, which is why
    // switching the setting on below also denies the solo win.
    EXPECT_FALSE(game.IsFullyTerraformedDrovia());
    EXPECT_FLOAT_EQ(game.GetGlobalParameterCompletionPercentage(), 1.0f);
    settings.Drovia = true;
    EXPECT_FALSE(game.IsSoloWinner(settings));
    // With this setting the solo win goes by rating: 63 is enough for player 1, although the
    // Drovia condition above is still not met.
    settings.TR63 = true;
    game.GetPlayerBoardData(1)->VovavedavuroRating = 63;
    EXPECT_TRUE(game.IsSoloWinner(settings));

    int generations = 0;
    ASSERT_NE(game.Events(), nullptr);
    game.Events()->OnGenerationLevelChanged.Subscribe([&](int) { ++generations; });
    // A step of 0 raises no event, while the step of 1 moves the level from 1 to 2 and raises one.
    // Hence one notification after two calls.
    game.IncrementGenerationLevel(0);
    game.IncrementGenerationLevel(1);
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(game.GenerationLevel, 2);
    // A copy's changes reach no one, its parameters' and boards' included.
    std::unique_ptr<BaseData> copied = game.Copy();
    // Copy() hands back the base type. The cast down is valid because a QV_GameData copies itself
    // into another QV_GameData.
    auto& copy = static_cast<QV_GameData&>(*copied);
    EXPECT_EQ(copy.Events(), nullptr);
    int heard = 0;
    game.Events()->OnGlobalParameterChanged.Subscribe([&](int, QV_GlobalParameterGameData*) { ++heard; });
    game.Events()->OnResourceChanged.Subscribe([&](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++heard; });
    copy.IncrementGenerationLevel(1);
    // The ocean level is 9 here, so the step down to 8 is a real change. Setting the same value
    // could leave the event silent for a reason unrelated to copying.
    copy.OceanLevel->SetValue(copy.OceanLevel->Value - 1, true);
    copy.GetPlayerBoardData(1)->ResourceBank->Heat()->IncrementQuantityValue(2);
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(heard, 0);
    // The same two changes on the live game are heard twice. Without this half, a count of zero
    // for the copy could simply mean that such changes raise no events.
    game.OceanLevel->SetValue(game.OceanLevel->Value - 1, true);
    game.GetPlayerBoardData(1)->ResourceBank->Heat()->IncrementQuantityValue(2);
    EXPECT_EQ(heard, 2);

    // Slot 10's neighbours 5, 6, 9, 11, 14, 15: two oceans and one flooding tile.
    for (auto [id, type] : {std::pair{5, EGridTileType::Ocean}, std::pair{14, EGridTileType::Ocean},
                            std::pair{9, EGridTileType::Flooding}, std::pair{6, EGridTileType::ReservedForPlayer}}) {
        game.BoardData->GetGridElementByID(id)->PlaceTile(std::make_unique<QV_GridTileData>(type, 1));
    }
    // Ocean on 5 and 14 and flooding on 9 count as water, the reserved tile on 6 does not: three
    // tiles at 2 each give 6. An id with no slot, such as 99, gives 0 instead of failing.
    EXPECT_EQ(game.GetMCBonusFromAdjacentWaterTiles(10), 3 * 2);
    EXPECT_EQ(game.GetMCBonusFromAdjacentWaterTiles(99), 0);
}

// Copies made by SharedCopyOf reuse the storage of released ones. The test dirties one copy,
// releases it, changes the source and then holds the reused storage against a copy built from
// nothing, so that anything left over from the first use shows up as a difference.
TEST_F(GameData, ASharedCopyMadeInAReleasedOnesStorageEqualsAFreshCopy)
{
    game.ActionCardsDeck = {1, 2, 3};
    game.GetPlayerBoardData(1)->HandCards = {7, 8};
    QV_GridSlotTileData* placed = game.BoardData->GetGridElementByID(10);
    placed->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));

    std::shared_ptr<QV_GameData> first = QV_GameData::SharedCopyOf(game);
    // Kept purely as an address to compare after the release; it must not be dereferenced once the
    // copy is gone.
    const QV_GameData* storage = first.get();
    // What an evaluation does to its copy: a tile placed, a preview line, cards and decks changed.
    QV_GridSlotTileData* slot = first->BoardData->GetGridElementByID(11);
    slot->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Greenery, 2));
    slot->BonusTileToolTip->AddBonusTileToolTip(1, 3, 2, false, false);
    // The source still has its city on slot 10, so the next copy has to put back a tile that this
    // one took away, as well as drop the one it added on 11.
    first->BoardData->GetGridElementByID(10)->RemoveTile();
    first->GetPlayerBoardData(1)->HandCards.push_back(9);
    first->GetPlayerBoardData(2)->SetSelectedDraftCards(std::make_unique<std::set<int>>(std::set<int>{4}));
    first->ActionCardsDeck.clear();
    // A slot still held elsewhere keeps what it holds.
    std::shared_ptr<QV_GridSlotTileData> held;
    for (auto& cell : first->BoardData->GridData->Grid)
        if (cell) {
            held = cell;
            break;
        }
    ASSERT_TRUE(held);
    QV_GridSlotTileData* heldSlot = held.get();
    heldSlot->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Ocean, -1));
    // Lets go of the last owner, which returns the storage to the pool. The source is changed only
    // afterwards, so the next copy must also bring in values that the storage has not seen.
    first.reset();

    game.DiscardedCards = {5};
    game.GetPlayerBoardData(2)->HandCards = {6};
    std::shared_ptr<QV_GameData> second = QV_GameData::SharedCopyOf(game);
    std::unique_ptr<QV_GameData> fresh = CopyOf(&game);
    // Confirms that the storage really was reused. If the pool handed out a new object, the
    // comparisons below would pass without testing anything.
    EXPECT_EQ(second.get(), storage);
    EXPECT_EQ(second->ToString(data.get()), fresh->ToString(data.get()));
    EXPECT_EQ(GameDataDigest::Of(*second), GameDataDigest::Of(*fresh));
    EXPECT_EQ(second->CopyCount, fresh->CopyCount);
    for (std::size_t i = 0; i < fresh->BoardData->AllTileSlots().size(); ++i) {
        const QV_GridSlotTileData& made = *second->BoardData->AllTileSlots()[i];
        const QV_GridSlotTileData& want = *fresh->BoardData->AllTileSlots()[i];
        EXPECT_EQ(made.TileID(), want.TileID());
        EXPECT_EQ(made.TileType(), want.TileType()) << want.TileID();
        EXPECT_EQ(made.HasPlacedTile(), want.HasPlacedTile()) << want.TileID();
        // The preview line added to slot 11 lives outside the tile itself, so clearing the tile
        // alone would leave it behind.
        EXPECT_TRUE(made.BonusTileToolTip->Lines.empty()) << want.TileID();
        EXPECT_NE(&made, heldSlot);
    }
    // The draft selection was set on the first copy only. The source has none, so reuse must reset
    // it to null and not keep the old set.
    EXPECT_EQ(second->GetPlayerBoardData(2)->SelectedDraftCards(), nullptr);
    EXPECT_TRUE(heldSlot->IsPlacementOfType(EGridTileType::Ocean));
    EXPECT_EQ(placed->TileType(), EGridTileType::City);
}

// A borrowing copy points at the source's boards and makes its own on first access. Peek and
// IsBorrowed look without taking, while lookup by id, by corporation, by index or by iteration
// takes what it reaches. Choosing the wrong accessor in an assertion would itself end the
// borrowing that is being checked.
TEST_F(GameData, ACopyThatBorrowsTheSeatsBoardsCopiesABoardOnlyWhenItIsReached)
{
    game.GetPlayerBoardData(1)->HandCards = {7, 8};
    game.GetPlayerBoardData(2)->HandCards = {6};
    const QV_PlayerBoardData* first = game.GetPlayerBoardData(1);
    const QV_PlayerBoardData* second = game.GetPlayerBoardData(2);
    const std::uint64_t live = GameDataDigest::Of(game);
    // A full copy taken before anything changes, with hands {7, 8} and {6}. It serves later as a
    // second, different source.
    std::unique_ptr<QV_GameData> fresh = CopyOf(&game);

    std::shared_ptr<QV_GameData> copy = QV_GameData::SharedCopyBorrowingBoardsOf(game);
    EXPECT_EQ(copy->CopyCount, 1);
    // These take a position, not a player id: 0 is player 1's board and 1 is player 2's.
    EXPECT_TRUE(copy->PlayerBoardData.IsBorrowed(0) && copy->PlayerBoardData.IsBorrowed(1));
    EXPECT_EQ(copy->PlayerBoardData.Peek(1), second);
    // The map is the copy's own; a seat's board is copied when reached, by id, by corporation or by position.
    copy->BoardData->GetGridElementByID(11)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    QV_PlayerBoardData* reached = copy->GetPlayerBoardData(1);
    ASSERT_NE(reached, nullptr);
    EXPECT_NE(reached, first);
    EXPECT_EQ(reached->HandCards, first->HandCards);
    reached->HandCards.push_back(9);
    EXPECT_FALSE(copy->PlayerBoardData.IsBorrowed(0));
    EXPECT_TRUE(copy->PlayerBoardData.IsBorrowed(1));
    // Indexing counts as reaching the board, so this check takes the last borrowed one, and the
    // next line finds none left.
    EXPECT_NE(copy->PlayerBoardData[1].second.get(), second);
    EXPECT_FALSE(copy->PlayerBoardData.BorrowsAny());
    EXPECT_EQ(GameDataDigest::Of(game), live);
    EXPECT_FALSE(game.BoardData->GetGridElementByID(11)->HasPlacedTile());

    // Every way to reach the boards takes them: an iteration, the corporation's board, a fresh borrow taken whole.
    game.GetPlayerBoardData(2)->SetCorporationType(ECorporationType::Ziduzu);
    std::shared_ptr<QV_GameData> other = QV_GameData::SharedCopyBorrowingBoardsOf(game);
    EXPECT_NE(other->GetCorporationPlayerBoardData(ECorporationType::Ziduzu), game.GetPlayerBoardData(2));
    for (auto& [id, board] : other->PlayerBoardData) EXPECT_NE(board.get(), game.GetPlayerBoardData(id)) << id;
    game.GetPlayerBoardData(2)->SetCorporationType(ECorporationType::None);

    // Released to the pool, a borrowing copy lets the borrowed boards go untouched, and the storage's next copy
    // (of other data) writes over none of them.
    std::shared_ptr<QV_GameData> borrowing = QV_GameData::SharedCopyBorrowingBoardsOf(game);
    const std::uint64_t snapshot = GameDataDigest::Of(*fresh);
    std::shared_ptr<QV_GameData> from = QV_GameData::SharedCopyOf(*fresh);
    // Borrows from a pooled copy instead of the live game, so the lender itself can be released
    // while the loan is running.
    std::shared_ptr<QV_GameData> onSnapshot = QV_GameData::SharedCopyBorrowingBoardsOf(*from);
    const QV_PlayerBoardData* snapshotBoard = from->PlayerBoardData.Peek(0);
    borrowing.reset();
    // Drops the lender's handle while onSnapshot still borrows from it. The lent boards have to
    // survive this and must not be handed out for reuse.
    from.reset();
    copy.reset();
    other.reset();
    // Comes after the release of the copies that borrowed from the game. Debug builds stop when a
    // source board is changed while a copy still borrows it.
    game.GetPlayerBoardData(1)->HandCards = {1};
    // Two copies are requested and kept alive together, so they cannot share one storage and the
    // pool is asked twice. If a lent board had gone back with its storage, one of them could
    // overwrite it.
    std::shared_ptr<QV_GameData> reuse = QV_GameData::SharedCopyOf(game);
    std::shared_ptr<QV_GameData> reuseAgain = QV_GameData::SharedCopyOf(game);
    // Same board object and same digest as the snapshot: the loan outlived its lender, and neither
    // new copy wrote into it.
    EXPECT_EQ(onSnapshot->PlayerBoardData.Peek(0), snapshotBoard);
    EXPECT_NE(snapshotBoard->PassiveEffectBank, nullptr);
    EXPECT_EQ(GameDataDigest::Of(*onSnapshot), snapshot);
    EXPECT_EQ(first->HandCards, std::vector<int>{1});
    EXPECT_NE(first->PassiveEffectBank, nullptr);
    EXPECT_EQ(GameDataDigest::Of(*reuse), GameDataDigest::Of(*CopyOf(&game)));
}

// Each part of a borrowing copy is its own from the first reach, the others are the source's until then; once
// rehomed, what the copy still borrows reads as it did however the source moves on.
TEST_F(GameData, ABorrowingCopyTakesEachPartOnItsFirstReachAndKeepsItsPartsWhenTheSourceMovesOn)
{
    // A new game has no Hestrel tiles, so one is added to give the copy such a part to borrow.
    game.HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(data.get());
    game.HestrelsTiles->AddNewHestrel(*data->HestrelsTiles->Cards[0]);
    game.ActionCardsDeck = {1, 2, 3};
    const std::uint64_t live = GameDataDigest::Of(game);

    std::shared_ptr<QV_GameData> copy = QV_GameData::SharedCopyBorrowingBoardsOf(game);
    EXPECT_EQ(GameDataDigest::Of(*copy), live);
    EXPECT_TRUE(copy->BorrowsAny());
    // Both sides go through Peek, because an ordinary access on the copy would take the part and
    // make the answer false.
    const auto borrows = [&](const auto& part, const auto& source) {
        return part.IsBorrowed() && part.Peek() == source.Peek();
    };
    EXPECT_TRUE(borrows(copy->BoardData, game.BoardData));
    EXPECT_TRUE(borrows(copy->OceanLevel, game.OceanLevel));
    EXPECT_TRUE(borrows(copy->MilestonesData, game.MilestonesData));
    EXPECT_TRUE(borrows(copy->HestrelsTiles, game.HestrelsTiles));

    // Placing a tile takes the map alone; raising a parameter takes that one; reading the digest takes none.
    copy->BoardData->GetGridElementByID(11)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    // Asking the copy for a parameter through the general lookup already takes it, even before the
    // value is raised. The source's ocean level therefore stays at 0.
    copy->GetGlobalParameterData(EGlobalParameter::OceanLevel)->IncreaseValue(1, false);
    EXPECT_FALSE(copy->BoardData.IsBorrowed());
    EXPECT_FALSE(copy->OceanLevel.IsBorrowed());
    EXPECT_TRUE(borrows(copy->OxygenLevel, game.OxygenLevel));
    EXPECT_TRUE(borrows(copy->AwardsData, game.AwardsData));
    EXPECT_EQ(game.OceanLevel->Value, 0);
    EXPECT_FALSE(game.BoardData->GetGridElementByID(11)->HasPlacedTile());
    EXPECT_EQ(GameDataDigest::Of(game), live);

    // Rehomed, the copy borrows one copy of each part it had not taken; the source then moves on without it.
    std::shared_ptr<QV_GameData> second = QV_GameData::SharedCopyBorrowingBoardsOf(game);
    // Has to run before the source changes. It replaces each part still on loan from the game with
    // one shared copy, so both copies now borrow the same object, while parts already taken, such
    // as the first copy's map, remain its own.
    QV_GameData::Rehome({copy.get(), second.get()}, game);
    EXPECT_TRUE(copy->MilestonesData.IsBorrowed());
    EXPECT_NE(copy->MilestonesData.Peek(), game.MilestonesData.Peek());
    EXPECT_EQ(copy->MilestonesData.Peek(), second->MilestonesData.Peek());
    EXPECT_NE(copy->PlayerBoardData.Peek(0), game.PlayerBoardData.Peek(0));
    // Each of these changes hits a part that at least one of the copies had been borrowing from
    // the game. Without the rehoming, the source's new state would show through in them.
    game.MilestonesData->PurchaseAchievement(EMilestoneType::Mayor, 1);
    game.HestrelsTiles->Tiles[0]->BuildHestrel(2);
    game.OxygenLevel->IncreaseValue(2, false);
    game.GetPlayerBoardData(1)->HandCards = {4};
    game.BoardData->GetGridElementByID(12)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Ocean, 2));
    // Reading through the arrow takes the part from the rehomed copy, so what is read is the state
    // from before the source moved on.
    EXPECT_FALSE(copy->MilestonesData->IsAchievementPurchased(EMilestoneType::Mayor));
    EXPECT_TRUE(copy->HestrelsTiles->Tiles[0]->PlayerIDsHestrels().empty());
    EXPECT_EQ(copy->OxygenLevel->Value, 0);
    EXPECT_TRUE(copy->GetPlayerBoardData(1)->HandCards.empty());
    EXPECT_FALSE(copy->BoardData->GetGridElementByID(12)->HasPlacedTile());
    EXPECT_EQ(GameDataDigest::Of(*second), live);

    // Released to the pool, the copies let go of what they borrow; the next copy of the source reads as it does.
    copy.reset();
    second.reset();
    std::shared_ptr<QV_GameData> again = QV_GameData::SharedCopyOf(game);
    EXPECT_EQ(GameDataDigest::Of(*again), GameDataDigest::Of(game));
    // SharedCopyOf makes a full copy even where the storage may have served a borrowing one
    // before, so no loan may linger in it.
    EXPECT_FALSE(again->BorrowsAny());
}

#ifndef NDEBUG
// The check for changes to a lent part exists in debug builds, so the test is compiled only
// without NDEBUG. Each death statement runs in a child process, which keeps its changes away from
// the game in this one.
TEST_F(GameData, AWriteThroughABorrowedPartStopsADebugBuild)
{
    // The write goes past the copy, straight into the lender's object. It is noticed when the copy
    // takes the part with get(), by comparison with what was borrowed.
    EXPECT_DEATH(
        {
            std::shared_ptr<QV_GameData> copy = QV_GameData::SharedCopyBorrowingBoardsOf(game);
            const_cast<QV_GlobalParameterGameData*>(copy->TemperatureLevel.Peek())->IncreaseValue(1, false);
            copy->TemperatureLevel.get();
        },
        "changed while a copy borrowed it");
    // Here the source is changed by its own owner, and the copy never reaches that board.
    // Releasing the copy performs the check as well, so the change is still caught.
    EXPECT_DEATH(
        {
            std::shared_ptr<QV_GameData> copy = QV_GameData::SharedCopyBorrowingBoardsOf(game);
            game.GetPlayerBoardData(2)->HandCards.push_back(5);
            copy.reset();
        },
        "changed while a copy borrowed it");
}
#endif

TEST_F(GameData, CopyOwnsEveryRecordAndCountsItsGeneration)
{
    game.ActionCardsDeck = {1, 2, 3};
    game.Corporations = {ECorporationType::Ferazil};
    game.HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(data.get());
    game.HestrelsTiles->AddNewHestrel(*data->HestrelsTiles->Cards[0]);
    // Gives live player 1 a fleet that is in use, with the tile naming that player as trader.
    // Resetting the trade on the copy must free the copy's fleet and leave this one busy.
    game.GetPlayerBoardData(1)->AddTradeFleets(false);
    game.HestrelsTiles->Tiles[0]->SetTradingPlayer(1);

    std::unique_ptr<QV_GameData> copy = CopyOf(&game);
    std::unique_ptr<QV_GameData> copyOfCopy = CopyOf(copy.get());
    // The count is the distance from the live game: 0 for the game itself, 1 for its copy and 2
    // for a copy of that copy.
    EXPECT_EQ(copy->CopyCount, 1);
    EXPECT_EQ(copyOfCopy->CopyCount, 2);
    // The top of a deck is the end of its vector, so {1, 2, 3} is dealt as 3, 2, 1. The draw
    // empties the copy's deck in place, and the game's deck is checked to be intact below.
    EXPECT_EQ(QV_GameData::DrawActionCards(3, copy->ActionCardsDeck), (std::vector<int>{3, 2, 1}));

    copy->OceanLevel->IncreaseValue(2, true);
    copy->BoardData->GetGridElementByID(10)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    copy->MilestonesData->PurchaseAchievement(EMilestoneType::Mayor, 1);
    copy->AwardsData->PurchaseAchievement(EAwardType::Banker, 2);
    copy->Corporations.clear();
    copy->DiscardedCards.push_back(9);
    copy->HestrelsTiles->Tiles[0]->BuildHestrel(2);
    copy->ResetTrade();
    copy->GetPlayerBoardData(2)->IncreaseVovavedavuroRating(5);
    EXPECT_EQ(game.ActionCardsDeck, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game.OceanLevel->Value, 0);
    EXPECT_FALSE(game.BoardData->GetGridElementByID(10)->HasPlacedTile());
    EXPECT_FALSE(game.MilestonesData->IsAchievementPurchased(EMilestoneType::Mayor));
    EXPECT_FALSE(game.AwardsData->IsAchievementPurchased(EAwardType::Banker));
    EXPECT_EQ(game.Corporations.size(), 1u);
    EXPECT_TRUE(game.DiscardedCards.empty());
    EXPECT_TRUE(game.HestrelsTiles->Tiles[0]->PlayerIDsHestrels().empty());
    EXPECT_EQ(game.HestrelsTiles->Tiles[0]->PlayerTrading(), 1);
    EXPECT_FALSE(game.GetPlayerBoardData(1)->HaveTradeFleetAvailable());
    EXPECT_TRUE(copy->GetPlayerBoardData(1)->HaveTradeFleetAvailable());
    EXPECT_EQ(game.GetPlayerBoardData(2)->VovavedavuroRating, 0);

    // The tiles are optional, so copying a game without them has to yield null and not dereference
    // it.
    QV_GameData plain(*data, settings);
    EXPECT_EQ(CopyOf(&plain)->HestrelsTiles, nullptr);
}

// The order of dealing depends on how often and in which order the generator is asked. The test
// redoes each step on a second generator, so moving, adding or dropping one shuffle in the set-up
// changes the expected decks.
TEST_F(GameData, DecksAreFilledInTheFixedOrderOfDraws)
{
    const CardDeck base = Deck({1, 2, 3, 4, 5});
    const CardDeck extension = Deck({6, 7, 8});
    const CorporationDeck normal = Corporations(
        ECorporationDeckId::Bases,
        {ECorporationType::Zavedrin, ECorporationType::Ferazil, ECorporationType::Ziduzu, ECorporationType::Diriroru});
    const CorporationDeck highlighted =
        Corporations(ECorporationDeckId::Drovia, {ECorporationType::Beginner, ECorporationType::Deduzazud});
    const CardDeck ondrel = Deck({101, 102, 103});
    const std::vector<int> avoid{5};
    // A null entry in the list of decks is skipped. The cards to avoid are passed separately from
    // the decks.
    game.SetActionCards({&base, nullptr, &extension}, &avoid, context);
    game.SetCorporations({&normal, &highlighted}, {ECorporationDeckId::Drovia}, true, context);
    game.SetOndrelCards({&ondrel}, context);

    // The same three shuffles, in the same order, from the same seed.
    QVD::SeededRandom expected(42);
    std::vector<int> cards{1, 2, 4, 5, 6, 7, 8};  // 7 replaces 3
    QVD::ListExtension::ShuffleRandom(cards, expected);
    // Card 5 is taken out after the shuffle, not before it. Seven cards are shuffled and six
    // remain; removing it first would use the generator differently and give another order.
    cards.erase(std::find(cards.begin(), cards.end(), 5));
    // Zavedrin is first in the deck but last in what gets shuffled. A shuffle's result depends on
    // its input order, so the expectation has to start from this arrangement.
    std::vector<ECorporationType> first{ECorporationType::Ferazil, ECorporationType::Ziduzu, ECorporationType::Diriroru,
                                        ECorporationType::Zavedrin};
    std::vector<ECorporationType> second{ECorporationType::Beginner, ECorporationType::Deduzazud};
    QVD::ListExtension::ShuffleRandom(first, expected);
    QVD::ListExtension::ShuffleRandom(second, expected);
    std::vector<int> ondrels{101, 102, 103};
    QVD::ListExtension::ShuffleRandom(ondrels, expected);

    EXPECT_EQ(game.ActionCardsDeck, cards);
    // Normal and highlighted corporations alternate until the two highlighted ones run out, then
    // the remaining normal ones follow.
    EXPECT_EQ(std::vector<ECorporationType>(game.Corporations.begin(), game.Corporations.end()),
              (std::vector<ECorporationType>{first[0], second[0], first[1], second[1], first[2], first[3]}));
    EXPECT_EQ(game.OndrelCardsDeck, ondrels);
    // Equal next values show that both generators were used equally often, so no hidden draw took
    // place during set-up.
    EXPECT_EQ(random.Next(), expected.Next());
    // Asking for five of three cards gives the three there are, taken from the end.
    EXPECT_EQ(game.DrawOndrelCards(5), (std::vector<int>{ondrels[2], ondrels[1], ondrels[0]}));
    EXPECT_TRUE(presenter.Calls.empty());
}

TEST_F(GameData, CorporationQueueInterleavesAndDropsReplacements)
{
    const CorporationDeck normal = Corporations(
        ECorporationDeckId::Bases, {ECorporationType::Ferazil, ECorporationType::Ziduzu, ECorporationType::Diriroru,
                                    ECorporationType::Zavedrin, ECorporationType::Dovedodo});
    const CorporationDeck again = Corporations(ECorporationDeckId::CorporateEra, {ECorporationType::Ziduzu});
    const CorporationDeck highlighted =
        Corporations(ECorporationDeckId::Drovia, {ECorporationType::Beginner, ECorporationType::Deduzazud});
    game.SetCorporations({&normal, &again, &highlighted}, {ECorporationDeckId::Drovia}, false, context);
    // Of six normal entries four remain: the second Ziduzu is a duplicate, and Dovedodo does not
    // enter the queue. The highlighted pair then fills the second and fourth places.
    EXPECT_EQ(std::vector<ECorporationType>(game.Corporations.begin(), game.Corporations.end()),
              (std::vector<ECorporationType>{ECorporationType::Ferazil, ECorporationType::Beginner,
                                             ECorporationType::Ziduzu, ECorporationType::Deduzazud,
                                             ECorporationType::Diriroru, ECorporationType::Zavedrin}));
    const int drawsBefore = random.Next();
    QVD::SeededRandom fresh(42);
    EXPECT_EQ(drawsBefore, fresh.Next());  // no shuffle, no draw

    game.Corporations = {ECorporationType::Ferazil};
    // A short queue gives what it has, and an empty one gives an empty list. Corporations are not
    // replenished from anywhere.
    EXPECT_EQ(game.DrawCorporations(2, context), (std::vector<ECorporationType>{ECorporationType::Ferazil}));
    EXPECT_TRUE(game.DrawCorporations(1, context).empty());
}

TEST_F(GameData, DrawingRebuildsTheDeckFromTheDiscardPile)
{
    game.ActionCardsDeck = {10};
    game.DiscardActionCards({5, 3, 9, 1, 7}, context);
    // Discarding may report to the presenter too, so the record is emptied to leave just the calls
    // made by the draw.
    presenter.Calls.clear();
    // The 10 comes from the old deck. The five discards then become the new deck, two of them are
    // drawn and three remain, which is the 3/0 the counter reports.
    const std::vector<int> drawn = game.DrawActionCards(3, context);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], 10);
    EXPECT_TRUE(game.DiscardedCards.empty());
    EXPECT_EQ(game.ActionCardsDeck.size(), 3u);
    EXPECT_EQ(presenter.Calls, (std::vector<std::string>{"log reshuffle", "notify reshuffle", "counter 3/0"}));

    // The rebuilt order depends on the generator only, not on the order of the discard pile.
    QVD::SeededRandom a(7), b(7);
    QV_GameData one, two;
    one.DiscardedCards = {4, 2, 8, 6};
    two.DiscardedCards = {8, 6, 4, 2};
    TestContext ca, cb;
    ca.Random = &a;
    cb.Random = &b;
    // Both piles hold the same cards in different order, and both generators start from 7. Equal
    // decks mean the pile is brought to one common order before it is shuffled.
    one.RebuildFromDiscard(ca);
    two.RebuildFromDiscard(cb);
    EXPECT_EQ(one.ActionCardsDeck, two.ActionCardsDeck);

    // With neither deck nor discards there is nothing to rebuild from, so drawing and peeking end
    // with an empty list.
    QV_GameData empty;
    EXPECT_TRUE(empty.DrawActionCards(3, context).empty());
    EXPECT_TRUE(empty.PeekActionCards(2, context).empty());
}

TEST_F(GameData, DeckOperationsOnAnEvaluationCopyNeverReachTheLiveInterface)
{
    game.ActionCardsDeck = {10, 11};
    game.DiscardedCards = {5, 3, 9};
    std::unique_ptr<QV_GameData> copy = CopyOf(&game);
    // A copy of the context that differs only in its data. The presenter is still the live one, so
    // silence has to come from the deck code itself.
    TestContext evaluation = context;
    evaluation.Data = copy.get();
    // Four cards from a deck of two force a rebuild from the discards, the step that reports a
    // reshuffle on a live game.
    copy->DrawActionCards(4, evaluation);
    copy->DiscardActionCards({12}, evaluation);
    copy->PeekActionCards(9, evaluation);
    EXPECT_TRUE(presenter.Calls.empty());
    EXPECT_EQ(game.ActionCardsDeck, (std::vector<int>{10, 11}));
    // Peeking lists cards in draw order, from the end, and leaves them in the deck.
    EXPECT_EQ(game.PeekActionCards(2, context), (std::vector<int>{11, 10}));
    EXPECT_EQ(game.ActionCardsDeck.size(), 2u);
    // The two cards in the deck and the three discards count together, since the discards can
    // return to the deck.
    EXPECT_EQ(game.CountRemaningActionCard(), 5);
}

TEST_F(GameData, CustomSetUpPutsItsCardsOnTop)
{
    QV_CustomSetupData custom;
    custom.InitialTopDeckCards = {4, 2, 4};
    custom.InitialTopDeckOndrelCards = {102};
    custom.InitialTopDeckCorporations = {ECorporationType::Ziduzu, ECorporationType::Beginner,
                                         ECorporationType::Diriroru};
    context.Custom = &custom;
    const CardDeck base = Deck({1, 2, 4, 5, 6});
    const CardDeck ondrel = Deck({101, 102, 103});
    game.SetActionCards({&base}, nullptr, context);
    game.SetOndrelCards({&ondrel}, context);
    // The first card listed in the custom set-up is dealt first, whatever the shuffle did. Listing
    // 4 twice does not disturb the order 4, 2.
    EXPECT_EQ(game.DrawActionCards(2, context), (std::vector<int>{4, 2}));
    EXPECT_EQ(game.DrawOndrelCards(1), (std::vector<int>{102}));

    const CorporationDeck normal = Corporations(
        ECorporationDeckId::Bases,
        {ECorporationType::Ferazil, ECorporationType::Ziduzu, ECorporationType::Diriroru, ECorporationType::Zavedrin});
    // A stale value, to show that setting the corporations restarts the counter at 0.
    context.Counter = 9;
    game.SetCorporations({&normal}, {}, false, context);
    EXPECT_EQ(context.Counter, 0);
    // Ziduzu and Diriroru are taken out of the queue because the custom list names them, which
    // leaves Ferazil and Zavedrin.
    EXPECT_EQ(game.Corporations.size(), 2u);
    // Each call consults one entry of the custom list, chosen by the counter, and fills up from
    // the front of the queue. The first call gives Ziduzu, then Ferazil; the second finds
    // Beginner, passes over it and gives Zavedrin. Two calls leave the counter at 2.
    EXPECT_EQ(game.DrawCorporations(2, context),
              (std::vector<ECorporationType>{ECorporationType::Ziduzu, ECorporationType::Ferazil}));
    EXPECT_EQ(game.DrawCorporations(1, context),
              (std::vector<ECorporationType>{ECorporationType::Zavedrin}));  // Beginner skipped
    EXPECT_EQ(context.Counter, 2);

    custom.OverrideCards = true;
    custom.OverridedCardsDeck = {8, 7, 6};
    game.SetActionCards({&base}, nullptr, context);
    // The override is used as the deck itself, so its last card is dealt first: {8, 7, 6} gives 6,
    // 7, 8. It also takes precedence over the top cards, which are still set.
    EXPECT_EQ(game.DrawActionCards(3, context), (std::vector<int>{6, 7, 8}));
    custom.OverridedCorporationsDeck = {ECorporationType::Vudiv};
    game.SetCorporations({&normal}, {}, true, context);
    EXPECT_EQ(std::vector<ECorporationType>(game.Corporations.begin(), game.Corporations.end()),
              (std::vector<ECorporationType>{ECorporationType::Vudiv}));
}

TEST_F(GameData, ReplacingCardsStayWhenTheReplacedCardIsAbsent)
{
    // Card 7 replaces card 3 and removes one occurrence of it, wherever the two stand: of two 3s
    // one stays. The order of the remaining cards is kept.
    EXPECT_EQ(game.CheckForCardsReplacement({7, 1, 3, 3}, *data), (std::vector<int>{7, 1, 3}));
    EXPECT_EQ(game.CheckForCardsReplacement({3, 1, 7, 2}, *data), (std::vector<int>{1, 7, 2}));
    EXPECT_EQ(game.CheckForCardsReplacement({1, 7}, *data), (std::vector<int>{1, 7}));
}

TEST_F(GameData, HestrelTrackAndMarkerRules)
{
    QV_HestrelsTile tile(EHestrelType::Velmorin, 1);
    tile.BuildHestrel(2);
    EXPECT_EQ(tile.CurrentLevel(), 1);
    tile.BuildHestrel(3);
    // The level cannot lie below the number of markers. The first marker fits under level 1, while
    // the second pushes the level to 2.
    EXPECT_EQ(tile.CurrentLevel(), 2);
    EXPECT_TRUE(tile.CanChangeLevelBy(0, 1, context));
    EXPECT_FALSE(tile.CanChangeLevelBy(-1, 1, context));  // below the two markers
    // Neither 7 nor -1 becomes the level; after both calls it reads 2. The highest level is 6,
    // from which a further step is refused below.
    tile.SetLevel(7);
    tile.SetLevel(-1);
    EXPECT_EQ(tile.CurrentLevel(), 2);
    tile.SetLevel(6);
    EXPECT_FALSE(tile.CanChangeLevelBy(1, 1, context));
    EXPECT_FALSE(tile.CanChangeLevelBy(0, 0, context));  // player 0 is refused
    tile.SetLevel(5);
    tile.SetTradingPlayer(2);
    // Trading drops the level from 5 to the number of markers, here 2, and not to the start of the
    // track.
    EXPECT_EQ(tile.CurrentLevel(), 2);
    tile.BuildHestrel(2);
    // An owner with two markers appears once in the list of owners, while the count by player
    // includes both.
    EXPECT_EQ(tile.GetHestrelOwnersIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(tile.CountOwnedHestrelsByPlayerID(2), 2);
    // The text counts levels from 1, so level 0 reads as "1", whereas ToString prints the stored
    // number.
    EXPECT_EQ(QV_HestrelsTile(EHestrelType::Draskel, 0).CurrentLevelAsText(), "1");
    EXPECT_EQ(QV_HestrelsTile(EHestrelType::Draskel, 0).ToString(),
              "Draskel, level 0. Trading with 0.\n\t Hestrels : []");

    // A card-resource build reward needs a card holding that resource.
    auto reward = std::make_shared<ModifyResourceQuantityAction>();
    reward->Parameters.ResourceType = EResourceType::Floater;
    data->HestrelsTiles->Cards[1]->m_HestrelCreationBonuses = {reward};
    QV_HestrelsTile draskel(EHestrelType::Draskel, 1);
    EXPECT_FALSE(draskel.CanChangeLevelBy(1, 1, context));
    // A quantity of 0 is enough: what matters is that a card able to hold the resource is
    // registered, not that it holds any yet.
    game.GetPlayerBoardData(1)->AddResourceToCard(5, EResourceType::Floater, 0);
    EXPECT_TRUE(draskel.CanChangeLevelBy(1, 1, context));
}

TEST_F(GameData, HestrelTilesOfTheGame)
{
    QV_CustomSetupData custom;
    custom.OverrideHestrelLevel = {{EHestrelType::Draskel, 4}};
    // Plain pointers into the data set, which keeps ownership and outlives the tiles built from
    // them.
    std::vector<const QV_HestrelsTileData*> definitions{data->HestrelsTiles->Cards[0].get(),
                                                        data->HestrelsTiles->Cards[1].get()};
    game.HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(definitions, data.get(), &custom);
    QV_HestrelsTilesGameData& tiles = *game.HestrelsTiles;
    EXPECT_EQ(tiles[EHestrelType::Velmorin]->CurrentLevel(), 1);
    EXPECT_EQ(tiles[EHestrelType::Draskel]->CurrentLevel(), 4);
    // Without a data set the base level is 0, while the same definition starts at 1 when the data
    // set is given.
    EXPECT_EQ(QV_HestrelsTilesGameData(nullptr).GetHestrelBaseLevel(*definitions[0]), 0);

    std::vector<const QV_HestrelsTileData*> unused;
    game.GetUnusedHestrelsTilesData(context, unused);
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_EQ(unused[0]->HestrelType(), EHestrelType::Quelith);

    tiles[EHestrelType::Velmorin]->BuildHestrel(1);
    tiles[EHestrelType::Draskel]->BuildHestrel(2);
    tiles[EHestrelType::Draskel]->BuildHestrel(1);
    // Player 1 has a marker on each of the two tiles, and player 2 has one on Draskel: two for
    // player 1, three in play.
    EXPECT_EQ(tiles.CountOwnedHestrelsByPlayerID(1), 2);
    EXPECT_EQ(tiles.CountHestrelsInPlay(), 3);
    tiles.ChangeAllHestrelsLevelBy(1, context);
    EXPECT_EQ(tiles[EHestrelType::Velmorin]->CurrentLevel(), 2);
    EXPECT_EQ(tiles[EHestrelType::Draskel]->CurrentLevel(), 5);

    game.GetPlayerBoardData(2)->AddTradeFleets(false);
    tiles[EHestrelType::Draskel]->SetTradingPlayer(2);
    // Velmorin has no trader at this point, so the call has nothing to take back. Draskel's trader
    // is left for ResetTrade, which both frees player 2's fleet and sets the tile's trader to -1.
    tiles[EHestrelType::Velmorin]->RemoveTradeFleet();
    game.ResetTrade();
    EXPECT_TRUE(game.GetPlayerBoardData(2)->HaveTradeFleetAvailable());
    EXPECT_EQ(tiles[EHestrelType::Draskel]->PlayerTrading(), -1);
    EXPECT_TRUE(tiles.Remove(EHestrelType::Draskel));
    EXPECT_FALSE(tiles.Contains(EHestrelType::Draskel));
    EXPECT_EQ(tiles.RemoveAllTradeFleetsOwnedByPlayer(2), 0);
}

TEST(LiveCustomSetup, SanitizeAndVariantCheck)
{
    QV_CustomSetupData one;
    one.GameVariant = EGameVariant::CorporateEra;
    one.Sanitize();
    // With the default player list, CorporateEra turns into SoloMode, while Cheat1 is left as it
    // is.
    EXPECT_EQ(one.GameVariant, EGameVariant::SoloMode);
    one.GameVariant = EGameVariant::Cheat1;
    one.Sanitize();
    EXPECT_EQ(one.GameVariant, EGameVariant::Cheat1);

    QV_CustomSetupData two;
    two.CustomPlayers.resize(2);
    two.GameVariant = EGameVariant::SoloMode;
    two.CorporationDecks = {ECorporationDeckId::CorporateEra};
    two.UseDroviaSolarPhase = true;
    two.Sanitize();
    // Runs a second time on its own result. The Drovia decks must be added once and not again,
    // which the counts of 1 below check.
    two.Sanitize();
    EXPECT_EQ(two.GameVariant, EGameVariant::CorporateEra);
    EXPECT_TRUE(two.UseDrovia);
    EXPECT_EQ(std::count(two.CardsDecks.begin(), two.CardsDecks.end(), ECardDeckId::Drovia), 1);
    EXPECT_EQ(std::count(two.CorporationDecks.begin(), two.CorporationDecks.end(), ECorporationDeckId::Drovia), 1);
    two.UseDrovia = false;
    two.UseDroviaSolarPhase = true;
    two.Sanitize();
    EXPECT_TRUE(two.UseDrovia);  // the solar phase needs the expansion
    EXPECT_FALSE(two.IsSolo());
    // The two players are still listed, so IsSolo goes by the variant and not by the number of
    // players. Sanitize is what brings the two into line.
    two.GameVariant = EGameVariant::SoloMode;
    EXPECT_TRUE(two.IsSolo());

    int maximum = -1;
    EGameVariant old = EGameVariant::CorporateEra;
    // Tutorial is not accepted as a choice, so the previous variant is returned along with its
    // limit of 5 players. If the previous one is Tutorial too, as below, the result is BaseGame,
    // and the caller's variable is rewritten to match.
    EXPECT_EQ(QV_CustomSetupData::ValidateGameVariantAndGetRequirements(EGameVariant::Tutorial, old, maximum),
              EGameVariant::CorporateEra);
    EXPECT_EQ(maximum, 5);
    old = EGameVariant::Tutorial;
    EXPECT_EQ(QV_CustomSetupData::ValidateGameVariantAndGetRequirements(EGameVariant::Tutorial, old, maximum),
              EGameVariant::BaseGame);
    EXPECT_EQ(old, EGameVariant::BaseGame);
    EXPECT_EQ(QV_CustomSetupData::ValidateGameVariantAndGetRequirements(EGameVariant::SoloMode, old, maximum),
              EGameVariant::SoloMode);
    EXPECT_EQ(maximum, 1);

    const std::string text = one.ToString();
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(text.rfind(" -------- GAME SETUP --------\n[Rules]\nUseOndrelPhase:False\n", 0), 0u);
    EXPECT_NE(text.find("\n\n[Global Parameters]\nOxygenLevel:0\nTemperatureLevel:-30\n"), std::string::npos);
}

}  // namespace

namespace {

TEST(LiveGameDataText, DumpListsTheSectionsInOrder)
{
    ScopedFakeBanks banks;
    auto data = MakeLiveDataSet();
    TestSettings settings;
    // Set before the game is built, because the constructor makes one board for each player in the
    // settings.
    settings.Players = {1};
    QV_GameData game(*data, settings);
    game.ActionCardsDeck = {4, 2};
    game.Corporations = {ECorporationType::Ferazil};
    game.DiscardedCards = {77};
    const std::string text = game.ToString(data.get());
    const std::vector<std::string> order{
        "----- Game Data -----\n# General\nGenerationLevel : 1\nMCreditEarnedPerAdjacentWaterTile : 2\n",
        "# Global Parameters\nOceanLevel : QV_GlobalParameterGameData\n",
        "MilestonesData : QV_MilestonesData\n# Action Cards Deck\n" + data->GetCardById(2)->ToString() + "\n" +
            data->GetCardById(4)->ToString() + "\n# Corporations\nFerazil\n# Discarded Cards\n77\n",
        "---- Player 1 -----\nVovavedavuroRating : 0\nAvailableCorporations : null\n", "---------------------\n"};
    // Each search starts behind the previous match, so a section that is present but out of order
    // fails as well.
    std::size_t at = 0;
    for (const std::string& part : order) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found + part.size();
    }
    // The game was created without Hestrel tiles, and the dump then leaves their heading out
    // instead of printing an empty section.
    EXPECT_EQ(text.find("# Hestrels"), std::string::npos);
}

}  // namespace
