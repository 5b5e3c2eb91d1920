// The player board: rating records, offers, hand and played cards, card resources, payment and the copy.
#include <gtest/gtest.h>

#include "foundation/StringExtensions.h"
#include "model/CopyOf.h"
#include "model/QV_PlayerBoardData.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// Drives the board of seat 1 in a freshly built game and checks the state it keeps, the events it
// raises and the card plays that reach its action bank. The members depend on their order: the
// data set and settings come before the game built from them, and the board is a reference into
// that game. Tests change the shared context, mainly its phase flag and data pointer, to choose
// the rules a call runs under. The last two tests use CopyOf to show which state a copy owns and
// which listeners it still reaches.
struct PlayerBoard : ::testing::Test {
    // Declared first, so it exists before the game is built and is destroyed after it.
    ScopedFakeBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestContext context;
    // Points into game and is dereferenced without a null check, so seat 1 must exist in the game
    // that the fixture builds.
    QV_PlayerBoardData& board = *game.GetPlayerBoardData(1);

    // The context gets plain pointers to fixture members, so it must not be used after the fixture
    // is gone.
    void SetUp() override
    {
        context.DataSet = data.get();
        context.Data = &game;
        context.Settings = &settings;
    }
    // An unchecked cast: it holds only while the board's action bank really is a FakeActionBank,
    // otherwise the behaviour is undefined.
    FakeActionBank& ActionBank() { return static_cast<FakeActionBank&>(*board.PlayerActionBank); }
};

TEST_F(PlayerBoard, CreatedForTheSeat)
{
    EXPECT_EQ(board.PlayerLocalID, 1);
    EXPECT_EQ(board.PlayerColor, EPlayerColor::Green);
    EXPECT_EQ(game.GetPlayerBoardData(2)->PlayerColor, EPlayerColor::Grey);
    // A position without a colour gives None instead of failing.
    EXPECT_EQ(QV_PlayerBoardData::GetPlayerColorTypeAt(5), EPlayerColor::None);
    EXPECT_EQ(board.AvailableCorporations, nullptr);
    ASSERT_NE(board.AvailableCards, nullptr);
    EXPECT_FALSE(board.IsCorporationSet());
    // Everything is a value of the type but does not count as a chosen corporation; a single one
    // such as Ferazil does.
    board.SetCorporationType(ECorporationType::Everything);
    EXPECT_FALSE(board.IsCorporationSet());
    board.SetCorporationType(ECorporationType::Ferazil);
    EXPECT_TRUE(board.IsCorporationSet());
    EXPECT_FALSE(board.HaveTradeFleetAvailable());
    // A fleet added with false is not ready for use, so the answer stays false until
    // ResetTradeFleets.
    board.AddTradeFleets(false);
    EXPECT_FALSE(board.HaveTradeFleetAvailable());
    board.ResetTradeFleets();
    EXPECT_TRUE(board.HaveTradeFleetAvailable());
}

// The record moves when three things hold together: a context is passed, its phase allows it and
// the rating rises. The steps below take away one of them at a time.
TEST_F(PlayerBoard, OnlyARiseInTheActionOrOndrelPhaseRecordsTheGeneration)
{
    game.GenerationLevel = 3;
    std::vector<int> ratings;
    board.OnVovavedavuroRatingChanged.Subscribe([&](int r) { ratings.push_back(r); });
    // The rating goes from 0 to 20, so listeners hear of it, yet the record stays 0 because the
    // phase flag is still off.
    board.SetVovavedavuroRating(20, &context);  // set-up: outside the action phase
    EXPECT_EQ(board.LastVovavedavuroRatingGenerationIncrease, 0);
    context.ActionPhase = true;
    board.SetVovavedavuroRating(20, &context);  // unchanged: nothing
    EXPECT_EQ(ratings, (std::vector<int>{20}));
    board.IncreaseVovavedavuroRating(-1, &context);  // a fall records nothing
    EXPECT_EQ(board.LastVovavedavuroRatingGenerationIncrease, 0);
    // 19 + 2 = 21 is a rise in the action phase, so the record takes GenerationLevel, 3.
    board.IncreaseVovavedavuroRating(2, &context);
    EXPECT_EQ(board.LastVovavedavuroRatingGenerationIncrease, 3);
    EXPECT_EQ(ratings, (std::vector<int>{20, 19, 21}));
    // 21 to 25 is a rise too, but without a context there is no phase or generation to read.
    board.SetVovavedavuroRating(25);  // no context: no record
    EXPECT_EQ(board.LastVovavedavuroRatingGenerationIncrease, 3);

    // The generation comes from the game data the context evaluates, a copy's included.
    std::unique_ptr<QV_GameData> copy = CopyOf(&game);
    copy->GenerationLevel = 7;
    // Copying the context keeps ActionPhase on; redirecting Data is the one difference, so a
    // recorded 7 can only come from the copied game.
    TestContext evaluation = context;
    evaluation.Data = copy.get();
    copy->GetPlayerBoardData(1)->IncreaseVovavedavuroRating(1, &evaluation);
    EXPECT_EQ(copy->GetPlayerBoardData(1)->LastVovavedavuroRatingGenerationIncrease, 7);
    EXPECT_EQ(board.LastVovavedavuroRatingGenerationIncrease, 3);
}

TEST_F(PlayerBoard, HandAndPlayOrders)
{
    std::vector<int> handSizes;
    board.OnHandCardsAmountChanged.Subscribe([&](int, int size) { handSizes.push_back(size); });
    board.AddCardToHand(5, context);
    // Two cards added in one call raise one event with the final size, which is why the sizes go
    // from 1 straight to 3.
    board.AddCardsToHand({2, 7}, context);
    board.AddCardToHand(5, context);  // again: the order the map's size had
    // Card 5 first got order 0, then cards 2 and 7 got 1 and 2. Adding 5 again overwrites its
    // order with the map's size, 3, while the hand list gains a fourth entry.
    EXPECT_EQ(board.GetDrawnCardOrder(5), 3);
    EXPECT_EQ(board.GetDrawnCardOrder(2), 1);
    EXPECT_EQ(handSizes, (std::vector<int>{1, 3, 4}));
    // The repeated card 5 gets a card play of its own, so there are four plays for three different
    // ids.
    EXPECT_EQ(ActionBank().CardPlays.size(), 4u);

    game.GenerationLevel = 2;
    // A successful removal returns the card's id; a refusal returns -1.
    EXPECT_EQ(board.RemoveCardFromHand(2), 2);
    board.AddCardToUsedCards(2, context);
    EXPECT_EQ(board.GetUsedCardOrder(2), 1);
    // The second value of the entry is the generation in which the card was played, set to 2 just
    // above.
    EXPECT_EQ(board.m_UsedCardOrders.at(2).front().second, 2);
    EXPECT_EQ(board.GetCardOrder(2), 1);
    // Card 7 is still in the hand, so its 2 is the order in which it was drawn. Card 99 was
    // neither drawn nor played and gives -1.
    EXPECT_EQ(board.GetCardOrder(7), 2);
    EXPECT_EQ(board.GetCardOrder(99), -1);

    // A card in neither the hand nor on the robots card: refused, nothing changes.
    const std::size_t handBefore = board.HandCards.size();
    EXPECT_EQ(board.RemoveCardFromHand(42), -1);
    EXPECT_EQ(board.HandCards.size(), handBefore);
    // The four reports are 1, 3, 4 and then 3 for the removal of card 2; the refused removal adds
    // none.
    EXPECT_EQ(handSizes.size(), 4u);

    // A card held on the robots card leaves through the same door: its entry and card play go, the hand stays.
    board.AddSRRResourceToCard(8);
    // The play is put in by hand so that the removal has one to clear.
    ActionBank().CardPlays.push_back({8, false});
    EXPECT_TRUE(board.SelfReplicatingRobotContainCard(8));
    EXPECT_EQ(board.RemoveCardFromHand(8), 8);
    EXPECT_EQ(board.m_ResourcesOnCards.count(8), 0u);
    EXPECT_EQ(handSizes.back(), static_cast<int>(handBefore));
    for (const auto& play : ActionBank().CardPlays) EXPECT_NE(play.first, 8);
}

TEST_F(PlayerBoard, OndrelHandAndItsCardPlays)
{
    board.SetOndrelCardsToHand({301, 302, 303}, false, context);
    EXPECT_EQ(board.HandOndrelCards, (std::vector<int>{301, 302, 303}));
    board.CreateActionsFromOndrelCardsInHand(context);
    // The true in each pair sets these plays apart from the false used for the ordinary card play
    // above.
    EXPECT_EQ(ActionBank().CardPlays, (std::vector<std::pair<int, bool>>{{301, true}, {302, true}, {303, true}}));
    // The argument is the card to keep, not the one to remove: 301 and 303 go, together with their
    // plays.
    board.RemoveAllOndrelCardsFromHand(302);
    EXPECT_EQ(board.HandOndrelCards, (std::vector<int>{302}));
    EXPECT_EQ(ActionBank().CardPlays, (std::vector<std::pair<int, bool>>{{302, true}}));
    // The id comes back even though the card was not in the hand, so unlike RemoveCardFromHand the
    // result cannot tell success from failure.
    EXPECT_EQ(board.RemoveOndrelCardOnlyFromHand(999), 999);  // warned, nothing changes
    EXPECT_EQ(board.HandOndrelCards.size(), 1u);

    // Going back to the opening choice sets the hand two frames later.
    context.DeferRoutines = true;
    board.SetOndrelCardsToHand({304}, true, context);
    EXPECT_EQ(board.HandOndrelCards, (std::vector<int>{302}));
    ASSERT_EQ(context.Routines.size(), 1u);
    EXPECT_EQ(context.Routines[0].first, 2);
    // Running the stored routine replaces the hand: 302 is gone and 304 stands alone.
    context.Routines[0].second();
    EXPECT_EQ(board.HandOndrelCards, (std::vector<int>{304}));
}

TEST_F(PlayerBoard, PlayedCardCounts)
{
    board.UsedCards = {1, 3, 2, 99};
    // Four ids are played; the flag narrows the count from 2 to 1.
    EXPECT_EQ(board.GetPlayedCardWithRequirementsAmount(false), 2);
    EXPECT_EQ(board.GetPlayedCardWithRequirementsAmount(true), 1);
    // The listed colours are alternatives, so cards of either one add to the same total.
    EXPECT_EQ(board.GetPlayedCardAmountByColor({ECardColor::Instant, ECardColor::Events}), 2);
    board.AddToUsedStandardProjects(EStandardProject::City);
    // The second City is not stored again, so the size tells how many different projects were
    // used, not how often.
    board.AddToUsedStandardProjects(EStandardProject::City);
    EXPECT_EQ(board.UsedStandardProjects.size(), 1u);
}

TEST_F(PlayerBoard, CardResourcesNeverBelowZero)
{
    EXPECT_EQ(board.AddResourceToCard(5, EResourceType::Animal, 3), EResourceType::Animal);
    // 3 - 5 would be -2 and is stored as 0. The type is still returned, because cutting the amount
    // short is not a refusal.
    EXPECT_EQ(board.AddResourceToCard(5, EResourceType::Animal, -5), EResourceType::Animal);
    EXPECT_EQ(board.CountResourceOnCard(5, EResourceType::Animal), 0);
    // A card that cannot hold resources stores a wild card resource as its own, and refuses another one.
    EXPECT_EQ(board.AddResourceToCard(4, EResourceType::WildCard, 2), EResourceType::Microbe);
    EXPECT_EQ(board.CountResourceOnCard(4, EResourceType::Microbe), 2);
    // An empty optional means that nothing was stored; callers must check it before using the
    // type.
    EXPECT_EQ(board.AddResourceToCard(4, EResourceType::Floater, 2), std::nullopt);
    EXPECT_EQ(board.CountResourceOnCard(4, EResourceType::Floater), 0);

    board.AddSRRResourceToCard(7);
    board.AddSRRResourceToCard(7);
    EXPECT_EQ(board.CountResourceOnCard(7, EResourceType::SRR), 2);
    // Doubling makes 2 into 4, and three halvings give 2, 1 and 0, since integer division drops
    // the remainder of 1 / 2.
    board.DoubleSRRQuantity(7);
    board.AddResourceToCard(5, EResourceType::Animal, 5);
    board.HalveSRRQuantity(7);
    board.HalveSRRQuantity(7);
    board.HalveSRRQuantity(7);
    EXPECT_EQ(board.CountResourceOnCard(7, EResourceType::SRR), 0);
    // Written straight into the map to get an odd amount: 5 / 2 rounds down to 2.
    board.m_ResourcesOnCards[7][EResourceType::SRR] = 5;
    board.HalveSRRQuantity(7);
    EXPECT_EQ(board.CountResourceOnCard(7, EResourceType::SRR), 2);
    // None asks for a total across types. Cards 4, 5 and 7 hold 2 microbes, 5 animals and 2 SRR, 9
    // together, so the expected 7 shows that one of the groups of 2 stays out of the total.
    EXPECT_EQ(board.GetTotalNumberOfCardResources(EResourceType::None), 2 + 5);
    // The tag None sets no tag condition, while Science narrows the wild card search; both end at
    // card 5.
    for (auto [type, tag] :
         {std::pair{EResourceType::Animal, ETagType::None}, std::pair{EResourceType::WildCard, ETagType::Science}}) {
        // The caller holds a reference to the returned list and must give it back with Release,
        // after the last read of its elements.
        Orvo::AList<int>* cards = board.GetCardsThatHoldResources(type, tag);
        EXPECT_EQ(std::vector<int>(cards->begin(), cards->end()), (std::vector<int>{5}));
        cards->Release();
    }
    EXPECT_TRUE(board.HasAnyCardWithResource(5));
    EXPECT_FALSE(board.HasAnyCardWithResource(6));
}

TEST_F(PlayerBoard, PaymentTestsWorkOnACopyOfTheBank)
{
    // A cost of zero can be paid before any stock is set, and a null bonus map is accepted.
    EXPECT_TRUE(board.CanPayCost(0, EResourceType::MegaCredit, nullptr));
    board.ResourceBank->MegaCredits()->SetQuantityValue(6, false);
    board.ResourceBank->Heat()->SetQuantityValue(5, false);
    EXPECT_FALSE(board.CanPayCost(10, EResourceType::MegaCredit, nullptr));
    // With heat allowed, 6 + 5 = 11 covers the cost of 10; before that only the 6 MegaCredits
    // counted.
    board.PassiveValues->CanPayWithHeat = true;
    EXPECT_TRUE(board.CanPayCost(10, EResourceType::MegaCredit, nullptr));
    board.ResourceBank->Heat()->SetQuantityValue(4, false);
    board.AddResourceToCard(5, EResourceType::Floater, 5);  // the card holds any resource
    // Heat is two short, and the floaters on card 5 do not count until the passive value lets them
    // stand in for it.
    EXPECT_FALSE(board.CanPayCost(6, EResourceType::Heat, nullptr));
    board.PassiveValues->CanTransformFloatersInHeat = true;
    EXPECT_TRUE(board.CanPayCost(6, EResourceType::Heat, nullptr));
    // The false in a key means stock, not production. Three bonus steel pay the whole cost, and
    // the microbe entry, which has no place in the bank, must not upset the trial.
    const std::map<QV_ResourceData, int> bonus{{{EResourceType::Steel, false}, 3},
                                               {{EResourceType::Microbe, false}, 9}};
    EXPECT_TRUE(board.CanPayCost(3, EResourceType::Steel, &bonus));
    // The bonus went to the copied bank; the real steel stock is still 0.
    EXPECT_EQ(board.ResourceBank->Steel()->Quantity(), 0);
    // The trial on the copied bank tells the interface nothing, not even through the shared production listeners.
    int production = 0;
    // The listener captures a local variable while the game lives on until the fixture is
    // destroyed, so the token is kept to unsubscribe before the test body ends.
    const auto token = game.Events()->OnResourceProductionChanged.Subscribe(
        [&](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++production; });
    const std::map<QV_ResourceData, int> productionBonus{{{EResourceType::Steel, true}, 2}};
    // A production bonus adds no stock, so even a cost of 1 steel cannot be paid with it.
    EXPECT_FALSE(board.CanPayCost(1, EResourceType::Steel, &productionBonus));
    EXPECT_EQ(production, 0);
    game.Events()->OnResourceProductionChanged.Unsubscribe(token);

    board.PassiveValues->IncrementStandardProjectDiscount(EStandardProject::City, 4);
    // The discount of 4 lowers 25 to 21 here, while the base cost leaves it out.
    EXPECT_EQ(board.GetStandardProjectCost(context, EStandardProject::City), 21);
    EXPECT_EQ(board.GetStandardProjectBaseCost(context, EStandardProject::City), 25);
    EXPECT_EQ(board.GetStandardProjectCost(context, EStandardProject::SellPatents), 0);
    EXPECT_EQ(board.GetStandardProjectCost(context, EStandardProject::NONE), 0);
    board.PassiveValues->ConversionRateModifiers[EResourceType::Steel] = 1;
    // The modifier is added to the value of one steel before multiplying: 2 * (2 + 1) = 6, not 2 *
    // 2 + 1.
    EXPECT_EQ(board.GetPlayerResourceToMegaCreditValue(EResourceType::Steel, 2, *data), 2 * (2 + 1));
}

TEST_F(PlayerBoard, ProtectionNeverAppliesToThePlayerHimself)
{
    board.PassiveValues->ProtectedResources.push_back({EResourceType::Plant, false});
    board.PassiveValues->ProtectedFromEveryoneCards[5] = {{EResourceType::Animal, false}};
    // The last argument is the player who asks. Player 2 is held off, but player 1 owns this board
    // and gets false for the same resource.
    EXPECT_TRUE(board.IsResourceProtected(EResourceType::Plant, false, 2));
    EXPECT_FALSE(board.IsResourceProtected(EResourceType::Plant, false, 1));
    // Protected stock does not protect the production of the same type, because the flag is part
    // of the match.
    EXPECT_FALSE(board.IsResourceProtected(EResourceType::Plant, true, 2));
    // This check takes no player id, so the owner gets no exception here. The protection belongs
    // to card 5 and does not reach card 4.
    EXPECT_TRUE(board.IsCardAndRessourceProtectedFromEveryone(5, QV_ResourceData{EResourceType::Animal, false}));
    EXPECT_FALSE(board.IsCardAndRessourceProtectedFromEveryone(4, EResourceType::Animal, false));
}

TEST_F(PlayerBoard, OnlineNamesAreShortenedToTheLimit)
{
    settings.Online = true;
    settings.Names[1] = std::string(40, 'n');
    board.SetCorporationType(ECorporationType::Ferazil);
    const std::string corporation =
        data->CorporationDataSet->GetCardByType(ECorporationType::Ferazil)->GetLocalizedName(false);
    const std::string text = board.GetPlayerNameOrCorporation(50, &context);
    // The 43 is the 40-character name plus the three characters of the separator. When the sum
    // passes 50, the name gives way and the corporation stays whole: with 8 characters there, 50 -
    // 8 - 6 = 36 letters remain, the 6 being the dots and the separator.
    if (corporation.size() + 43 > 50) {
        EXPECT_EQ(text, std::string(50 - corporation.size() - 6, 'n') + "... - " + corporation);
    } else {
        EXPECT_EQ(text, std::string(40, 'n') + " - " + corporation);
    }
    settings.Online = false;
    // Offline the player's name is left out altogether.
    EXPECT_EQ(board.GetPlayerNameOrCorporation(50, &context), corporation);

    // Names are counted and cut by characters, never inside one, and their markup prints as typed.
    settings.Online = true;
    const int room = 50 - static_cast<int>(Orvo::utf8::CodePointCount(corporation)) - 6;
    // Keeps the cut case meaningful: without some room the shortened name would be empty or its
    // length negative.
    ASSERT_GT(room, 2);
    std::string cyrillic;
    // Ten characters too many, so the name has to be cut. At two bytes each, a limit counted in
    // bytes would cut far too early or split a character.
    for (int i = 0; i < room + 10; ++i) cyrillic += "\u0436";  // two bytes each
    std::string fitting;
    for (int i = 0; i < room; ++i) fitting += "\u0436";
    // An accented name that fits, a name that is cut, and one with markup. In the last, wrapping
    // the opening brackets makes the text far longer than what was typed, and it is still shown
    // whole, so the added tags do not count against the limit.
    const struct {
        std::string name, shown;
    } cases[] = {
        {"\u00c9lodie", "\u00c9lodie"},
        {cyrillic, fitting + "..."},
        {"<b>Bo</b>", "<noparse><</noparse>b>Bo<noparse><</noparse>/b>"},
    };
    for (const auto& c : cases) {
        settings.Names[1] = c.name;
        EXPECT_EQ(board.GetPlayerNameOrCorporation(50, &context), c.shown + " - " + corporation);
    }
}

TEST_F(PlayerBoard, CopyOwnsEverythingAndKeepsThreeSubscriberLists)
{
    int ratingEvents = 0, handEvents = 0, usedEvents = 0, setEvents = 0;
    board.OnVovavedavuroRatingChanged.Subscribe([&](int) { ++ratingEvents; });
    board.OnHandCardsAmountChanged.Subscribe([&](int, int) { ++handEvents; });
    board.OnUsedCardsAmountChanged.Subscribe([&](int) { ++usedEvents; });
    board.OnCardsSet.Subscribe([&] { ++setEvents; });
    // Set on the source so that the null in the copy proves that the selection is not carried
    // over.
    board.SetSelectedDraftCards(std::make_unique<std::set<int>>(std::set<int>{1, 2}));
    board.AddCardToHand(1, context);
    board.AddResourceToCard(5, EResourceType::Animal, 2);
    board.TagBank->SetTagQuantity(ETagType::Space, 2);
    board.AddTradeFleets(true);
    board.m_BlueActionsTracker->PlayedBlueAction(1, 5, false);

    std::unique_ptr<QV_PlayerBoardData> copy = CopyOf(&board);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SelectedDraftCards(), nullptr);
    // A new board has a null pointer here, but the copy gets an empty list, so null and empty must
    // not be told apart by code that may run on a copy.
    ASSERT_NE(copy->AvailableCorporations, nullptr);
    EXPECT_TRUE(copy->AvailableCorporations->empty());
    EXPECT_NE(copy->ResourceBank.get(), board.ResourceBank.get());
    EXPECT_NE(copy->PlayerActionBank.get(), board.PlayerActionBank.get());
    ASSERT_NE(copy->PlayerDynamicValues, nullptr);

    // From here the copy alone is changed, through the methods whose listeners are being counted.
    copy->SetVovavedavuroRating(30);
    copy->AddCardToHand(2, context);
    copy->AddCardToUsedCards(1, context);
    copy->SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{3}));
    EXPECT_EQ(ratingEvents, 1);
    // One call came from the source's own card and one from the copy's. OnCardsSet is the list
    // that is not carried over, so the new offer on the copy raises nothing here.
    EXPECT_EQ(handEvents, 2);
    EXPECT_EQ(usedEvents, 1);
    EXPECT_EQ(setEvents, 0);

    // One change to each owned part of the copy; the checks on the source further down fail for a
    // part that is still shared.
    copy->AddResourceToCard(5, EResourceType::Animal, 4);
    copy->ResourceBank->Plant()->SetQuantityValue(9, true);
    copy->TagBank->SetTagQuantity(ETagType::Space, 0);
    copy->m_TradeFleetsAvailable[0] = false;
    copy->m_BlueActionsTracker->PlayedBlueAction(1, 6, false);
    copy->PassiveValues->CanPayWithHeat = true;
    EXPECT_EQ(board.VovavedavuroRating, 0);
    EXPECT_EQ(board.HandCards, (std::vector<int>{1}));
    EXPECT_TRUE(board.UsedCards.empty());
    EXPECT_EQ(board.CountResourceOnCard(5, EResourceType::Animal), 2);
    EXPECT_EQ(board.ResourceBank->Plant()->Quantity(), 0);
    EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Space, false), 2);
    EXPECT_TRUE(board.m_TradeFleetsAvailable[0]);
    EXPECT_TRUE(board.m_BlueActionsTracker->CanPlayBlueCardAction(6));
    EXPECT_FALSE(board.PassiveValues->CanPayWithHeat);
    // The card added to the copy went to the copy's action bank, so the source's bank still has
    // its single play.
    EXPECT_EQ(ActionBank().CardPlays.size(), 1u);
}

TEST_F(PlayerBoard, ResourceRelaysReportTheBoardAndStopWhenItGoes)
{
    std::vector<QV_PlayerBoardData*> stock, production;
    ModelEvents& events = *game.Events();
    // Keeps the board that is reported, since the point is who is named as the sender and not just
    // that an event arrives.
    events.OnResourceChanged.Subscribe([&](QV_PlayerBoardData* b, QV_PlayerResourceData*) { stock.push_back(b); });
    events.OnResourceProductionChanged.Subscribe(
        [&](QV_PlayerBoardData* p, QV_PlayerResourceData*) { production.push_back(p); });
    board.ResourceBank->Steel()->IncrementQuantityValue(2);
    board.ResourceBank->Steel()->IncrementProductionQuantityValue(1);
    EXPECT_EQ(stock, (std::vector<QV_PlayerBoardData*>{&board}));
    EXPECT_EQ(production, (std::vector<QV_PlayerBoardData*>{&board}));

    auto source = std::make_unique<QV_PlayerBoardData>(3, EAILevel::Easy, data.get());
    source->SetEvents(&events);
    // The copy gets no SetEvents call, so what it reports to the game can only travel through
    // listeners taken over from its source.
    std::unique_ptr<QV_PlayerBoardData> copy = CopyOf(source.get());
    copy->ResourceBank->Steel()->IncrementProductionQuantityValue(1);
    EXPECT_EQ(production.back(), source.get());  // the copy's production reaches its source's listeners
    // The production list still holds the address of the destroyed board, so from here on only
    // sizes are compared.
    source.reset();
    copy->ResourceBank->Steel()->IncrementProductionQuantityValue(1);
    copy->ResourceBank->Steel()->IncrementQuantityValue(1);
    // The two entries are from before the reset. The relay ended with the source, and the copy's
    // stock change had no listener to reach.
    EXPECT_EQ(production.size(), 2u);
    EXPECT_EQ(stock.size(), 1u);
}

}  // namespace
