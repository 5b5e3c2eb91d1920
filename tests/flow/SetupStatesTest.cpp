/*
 * Runs the set-up states one at a time on a FlowStatesTestGame, without the flow that would
 * normally chain them. A test arranges boards, decks or variant values, calls Begin, and then
 * reads the result from the boards, the event provider or the game's journal. States that handle
 * an event find it in the event provider, so it must be placed there with status ToHandle before
 * Begin. Several states are begun twice on the same game to show what a changed input does, and
 * what the first run left behind is then still there.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "flow/HandleEventStates.h"
#include "flow/SetupStates.h"
#include "flow/StartingCardHandling.h"
#include "model/QV_CardAction.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

// Reads the production, which is separate from the money in hand: a starting sum of 40 does not
// show up here.
int MoneyProduction(FlowStatesTestGame& game, int player)
{
    return game.Board(player).ResourceBank->MegaCredits()->ProductionQuantity;
}

// Replaces the deck with cards 1 to the given number, the highest at the back. Draws come from the
// back, so a deck of 8 is dealt as 8, 7, 6, 5 and so on. A count of 0 leaves the deck empty.
void FillDeck(FlowStatesTestGame& game, int cards)
{
    game.Data->ActionCardsDeck.clear();
    for (int i = 1; i <= cards; ++i) game.Data->ActionCardsDeck.push_back(i);
}

TEST(InitAvailableCorporationsStateTest, TheBeginnerCorporationIsOfferedFirst)
{
    for (bool extended : {false, true}) {
        FlowStatesTestGame game;
        game.Beginner = true;
        game.ExtendedStart = extended;
        // Beginner is not in this list, so the state has to add it. Six entries are enough for two
        // seats to receive three each beside Beginner, the larger of the two cases.
        game.Data->Corporations = {ECorporationType::Ferazil,  ECorporationType::Ziduzu,  ECorporationType::Diriroru,
                                   ECorporationType::Zavedrin, ECorporationType::Ferazil, ECorporationType::Ziduzu};
        InitAvailableCorporationsState state;
        state.Begin(&game);
        const auto& offered = *game.Board(1).AvailableCorporations;
        ASSERT_EQ(offered.size(), extended ? 4u : 3u);
        EXPECT_EQ(offered.front(), ECorporationType::Beginner);
    }
}

TEST(InitAvailableOndrelCardsStateTest, FourOpeningCardsOrSixWithTheExtendedStart)
{
    for (bool extended : {false, true}) {
        FlowStatesTestGame game;
        game.ExtendedStart = extended;
        // Twenty cards cover the larger deal, two seats with six cards each, so the deck cannot
        // run short here.
        for (int i = 0; i < 20; ++i) game.Data->OndrelCardsDeck.push_back(100 + i);
        InitAvailableOndrelCardsState state;
        state.Begin(&game);
        EXPECT_EQ(game.Board(1).AvailableOndrelCards->size(), extended ? 6u : 4u);
        EXPECT_EQ(game.Board(2).AvailableOndrelCards->size(), extended ? 6u : 4u);
    }
}

TEST(InitAvailableCardsStateTest, TooFewCardsDealNothingAndPauseBehindThePopup)
{
    FlowStatesTestGame game;
    game.Variant.AmountOfCardsPerGeneration = 4;
    // Two seats with four cards each need 8, so 7 is one short. Even the first seat then gets
    // nothing, rather than a full hand for one and three cards for the other.
    FillDeck(game, 7);
    InitAvailableCardsState state;
    // Makes the state deal the amount per generation, 4 here, which CardCountToDraw confirms at
    // the end.
    state.m_isDrawingForNewGen = true;
    state.Begin(&game);
    // Either no list or an empty one counts as nothing dealt.
    EXPECT_TRUE(!game.Board(1).AvailableCards || game.Board(1).AvailableCards->empty());
    // The exact list also shows that the game was paused once and did not stay paused.
    EXPECT_EQ(game.Journal, (std::vector<std::string>{"pause", "resume"}));
    FillDeck(game, 8);
    // The same state object is begun again, so the failed first deal must leave nothing that
    // blocks the second.
    state.Begin(&game);
    // The first seat takes the four cards from the back of the deck in the order drawn, which
    // leaves 4 to 1 for the second seat.
    EXPECT_EQ(*game.Board(1).AvailableCards, (std::vector<int>{8, 7, 6, 5}));
    EXPECT_EQ(game.Board(2).AvailableCards->size(), 4u);
    EXPECT_EQ(state.CardCountToDraw(), 4);
}

TEST(InitAvailableCardsStateTest, OnlineTheLogShowsNoDeckOrder)
{
    std::vector<std::string> lines;
    // The log event is shared by the whole process and the lambda refers to the local list, so the
    // subscription has to be removed before this test returns.
    auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    for (bool online : {false, true}) {
        FlowStatesTestGame game;
        game.Online = online;
        // One card for each of two seats fits in a deck of three, so neither run stops for lack of
        // cards.
        game.Variant.AmountOfStartingCards = 1;
        FillDeck(game, 3);
        InitAvailableCardsState().Begin(&game);
    }
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    std::vector<std::string> deckLines;
    for (const auto& line : lines)
        if (line.find("Deck Order") != std::string::npos) deckLines.push_back(line);
    // One line per run, the offline one first because the loop starts with false.
    ASSERT_EQ(deckLines.size(), 2u);
    // All three cards are still listed, so the line is written before any are dealt.
    EXPECT_NE(deckLines[0].find("[1, 2, 3]"), std::string::npos);
    EXPECT_EQ(deckLines[1].find("1, 2"), std::string::npos);
    // Online the line gives only the size of the deck, so players cannot read coming cards from
    // their log.
    EXPECT_NE(deckLines[1].find("3 cards"), std::string::npos);
}

TEST(HandleEventStateTest, OnlineAnotherSeatsEventIsLoggedWithoutItsContents)
{
    FlowStatesTestGame game;
    auto draft = std::make_shared<DraftCardEvent>(2, 2);
    // The numbers 41 to 43 are easy to search for: finding one in the text means that the event's
    // contents were written out.
    draft->AvailableCards = OrderedIntSet{41, 42};
    draft->SelectedCards = OrderedIntSet{43};
    draft->Time = 0;  // the creation time could hold the digits looked for
    const std::string local = HandleEventStateDetail::LogText(&game, *draft);
    game.Online = true;
    const std::string online = HandleEventStateDetail::LogText(&game, *draft);
    EXPECT_NE(local.find("41"), std::string::npos);
    EXPECT_EQ(online.find("41"), std::string::npos);
    EXPECT_EQ(online.find("43"), std::string::npos);
    // The kind of event stays visible online, so the log can still be followed.
    EXPECT_NE(online.find("DraftCardEvent"), std::string::npos);
    game.MyPlayer = 2;  // this user's own event shows in full
    EXPECT_NE(HandleEventStateDetail::LogText(&game, *draft).find("41"), std::string::npos);
}

TEST(RotateRemainingDraftCardsStateTest, CardsPassForwardInEvenGenerationsAndBackInOddOnes)
{
    FlowStatesTestGame game({1, 2, 3});
    // Player p receives 10p and 10p + 1, so the tens digit tells whose cards they were after the
    // rotation.
    auto deal = [&] {
        for (int p : {1, 2, 3})
            game.Board(p).SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{p * 10, p * 10 + 1}));
    };
    RotateRemainingDraftCardsState rotate;
    deal();
    // An even generation passes to the next seat: 1 to 2, 2 to 3, and the last seat back to 1.
    game.Data->GenerationLevel = 2;
    rotate.Begin(&game);
    EXPECT_EQ(*game.Board(2).AvailableCards, (std::vector<int>{10, 11}));
    EXPECT_EQ(*game.Board(3).AvailableCards, (std::vector<int>{20, 21}));
    EXPECT_EQ(*game.Board(1).AvailableCards, (std::vector<int>{30, 31}));
    // The first rotation has moved the hands, so they are dealt afresh; otherwise the second check
    // would start from the rotated cards.
    deal();
    // An odd generation passes the other way: 1 to 3, 3 to 2 and 2 to 1.
    game.Data->GenerationLevel = 3;
    rotate.Begin(&game);
    EXPECT_EQ(*game.Board(3).AvailableCards, (std::vector<int>{10, 11}));
    EXPECT_EQ(*game.Board(2).AvailableCards, (std::vector<int>{30, 31}));
    EXPECT_EQ(*game.Board(1).AvailableCards, (std::vector<int>{20, 21}));
}

TEST(DraftStatesTest, PicksBecomeTheOfferedCards)
{
    FlowStatesTestGame game;
    InitDraftCardState().Begin(&game);
    // The picks exist as an empty set, not as null, so the dereference is valid straight after
    // this state.
    EXPECT_TRUE(game.Board(1).SelectedDraftCards()->empty());
    game.Board(1).SetSelectedDraftCards(std::make_unique<std::set<int>>(std::set<int>{3, 5}));
    SetDraftedCardsAsAvailableState().Begin(&game);
    // The picks come from a std::set, so they are offered in ascending order whatever the order of
    // picking.
    EXPECT_EQ(*game.Board(1).AvailableCards, (std::vector<int>{3, 5}));
    // A seat that picked nothing gets an empty list instead of keeping an old one or having none.
    EXPECT_TRUE(game.Board(2).AvailableCards->empty());
}

// The corporation set-up of a chosen corporation with a starting production effect and a starting money.
struct CorporationGame : FlowStatesTestGame {
    explicit CorporationGame(ECorporationType type, std::vector<int> players = {1})
        : FlowStatesTestGame(std::move(players))
    {
        auto corporation = std::make_shared<QV_CorporationData>(type);
        corporation->Tags = {ETagType::Building};
        auto start = std::make_shared<ModifyResourceQuantityAction>();
        start->Parameters.ResourceType = EResourceType::MegaCredit;
        start->Parameters.Value = 40;
        corporation->StartMCAction = start;
        auto& cards = DataSet->CorporationDataSet->Cards;
        // Entries of this type already in the data set are removed first, so that a lookup by type
        // can only find the one built here, with its known tag and 40 money.
        cards.erase(std::remove_if(cards.begin(), cards.end(),
                                   [type](const auto& card) { return card->m_CorporationType == type; }),
                    cards.end());
        cards.push_back(corporation);
        // The starting event handlers add this to the money production; the solo bonus test below
        // sees it as the 1 before the corporation set-up runs.
        Variant.InitialProductionLevel = 1;
    }
};

TEST(PlayerSetupCorporationPassiveEffectsStateTest, InstallsTheCorporationAndWaitsForItsReactions)
{
    // The two seats cover a corporation with a tag and one without. No starting event is handled
    // first, so the state works from the corporation types set on the boards.
    CorporationGame game(ECorporationType::OskarelRepublic, {1, 2});
    game.Board(1).SetCorporationType(ECorporationType::OskarelRepublic);
    game.Board(2).SetCorporationType(ECorporationType::Beginner);
    PlayerSetupCorporationPassiveEffectsState state;
    state.Begin(&game);
    // Already true when Begin returns, because no reaction is left to wait for in this game.
    EXPECT_TRUE(state.HasFinishedHandlePassiveEffects());
    EXPECT_EQ(game.Board(1).TagBank->GetTagQuantity(ETagType::Building, false), 1);
    EXPECT_EQ(game.Board(2).TagBank->GetTagQuantity(ETagType::None, false), 1);  // no tags: one None tag
    EXPECT_EQ(MoneyProduction(game, 1), 0);                                      // no solo bonus outside a solo game
    state.End();
    // End clears the finished mark, so a later Begin does not start out looking finished.
    EXPECT_FALSE(state.HasFinishedHandlePassiveEffects());
}

// The solo production bonus of OskarelRepublic is granted once, whichever way the corporation was handled.
TEST(OskarelRepublicSoloBonusTest, IsGrantedOnceByTheCorporationSetUp)
{
    // Flow 0 uses the combined starting card event, flows 1 and 2 the separate corporation event
    // with a different second argument. All three must end with the same production.
    for (int flow = 0; flow < 3; ++flow) {
        CorporationGame game(ECorporationType::OskarelRepublic);
        game.VariantType = EGameVariant::SoloMode;
        EventProvider& provider = *game.GetEventProvider();
        if (flow == 0) {
            auto starting = std::make_shared<StartingCardEvent>(1, 1);
            starting->Corporation = static_cast<int>(ECorporationType::OskarelRepublic);
            // An empty selection, as opposed to none at all: the player chose to buy no cards.
            starting->SelectedCards.emplace();
            provider.SetCurrentProvidedEvent(starting, EventProvider::EStatus::ToHandle);
            HandleStartingCardEventState handler;
            handler.Begin(&game);
            handler.End();
        } else {
            auto corporation = std::make_shared<StartingCorporationEvent>(1, flow == 2 ? 2 : 1);
            corporation->Corporation = static_cast<int>(ECorporationType::OskarelRepublic);
            provider.SetCurrentProvidedEvent(corporation, EventProvider::EStatus::ToHandle);
            HandleSoloStartingCorporationEventState handler;
            handler.Begin(&game);
            handler.End();
        }
        EXPECT_EQ(MoneyProduction(game, 1), 1) << flow;  // the variant's starting production only
        PlayerSetupCorporationPassiveEffectsState setup;
        setup.Begin(&game);
        setup.End();
        // The set-up state adds the bonus of 2 to the starting 1. Had the handler granted it as
        // well, the check above would already have seen 3 and this one 5.
        EXPECT_EQ(MoneyProduction(game, 1), 3) << flow;
    }
}

TEST(HandleStartingCardEventStateTest, ThePartsAreHandledAndTheStartingCardMarkedHandledOnce)
{
    CorporationGame game(ECorporationType::Ferazil, {1, 2});
    game.PhaseOverride = true;
    game.Phase = EPhase::PlayerSetup;
    // The selection below takes card 2 out of these three, and only that card may reach the hand
    // and be paid for.
    game.Board(1).SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3}));
    auto starting = std::make_shared<StartingCardEvent>(1, 1);
    starting->Corporation = static_cast<int>(ECorporationType::Ferazil);
    starting->SelectedCards = std::vector<int>{2};
    starting->SelectedOndrelCards = std::vector<int>{9};
    starting->SelectedHestrelsTiles = std::vector<int>{static_cast<int>(EHestrelType::Velmorin)};
    int handled = 0;
    // Counts only StartingCardEvent. The combined event is handled in several parts, yet listeners
    // must hear of it once, not once per part.
    auto token =
        game.GameFlowEvents().GameStateEventHandled<StartingCardEvent>().Subscribe([&](const auto&) { ++handled; });
    game.GetEventProvider()->SetCurrentProvidedEvent(starting, EventProvider::EStatus::ToHandle);
    HandleStartingCardEventState handler;
    handler.Begin(&game);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
    EXPECT_EQ(game.Board(1).Corporation, ECorporationType::Ferazil);
    // The corporation's 40 are paid in before the card is charged, and 40 - 3 = 37.
    EXPECT_EQ(game.Board(1).ResourceBank->MegaCredits()->Quantity(), 37);  // 40 minus one card bought
    EXPECT_EQ(game.Board(1).HandCards, std::vector<int>{2});
    // Without the Ondrel extension and outside a solo Hestrel game those parts are skipped.
    EXPECT_TRUE(game.Board(1).HandOndrelCards.empty());
    EXPECT_FALSE(game.Data->HestrelsTiles && game.Data->HestrelsTiles->Count() > 0);
    EXPECT_EQ(game.Seat(1).ClearedSelections, 0);  // an AI seat keeps no selections
    handler.End();
    // The lambda refers to the local counter, so it is detached before the counter goes out of
    // scope.
    game.GameFlowEvents().GameStateEventHandled<StartingCardEvent>().Unsubscribe(token);
}

TEST(HandleStartingCardEventStateTest, ExpansionPartsAreHandledWhenTheGameUsesThem)
{
    CorporationGame game(ECorporationType::Ferazil);
    // The solo variant and both extensions are needed together: the previous test leaves them out
    // and sees the same parts of the event skipped.
    game.VariantType = EGameVariant::SoloMode;
    game.Extensions = {EGameExtension::Ondrel, EGameExtension::Hestrels};
    auto starting = std::make_shared<StartingCardEvent>(1, 1);
    starting->Corporation = static_cast<int>(ECorporationType::Ferazil);
    starting->SelectedCards.emplace();
    starting->SelectedOndrelCards = std::vector<int>{9, 10};
    starting->SelectedHestrelsTiles = std::vector<int>{static_cast<int>(EHestrelType::Quelith)};
    game.GetEventProvider()->SetCurrentProvidedEvent(starting, EventProvider::EStatus::ToHandle);
    HandleStartingCardEventState handler;
    handler.Begin(&game);
    EXPECT_EQ(game.Board(1).HandOndrelCards, (std::vector<int>{9, 10}));
    ASSERT_TRUE(game.Data->HestrelsTiles);
    // An ASSERT, because the next line indexes the first tile and must not run on an empty
    // collection.
    ASSERT_EQ(game.Data->HestrelsTiles->Count(), 1);
    EXPECT_EQ((*game.Data->HestrelsTiles)[0u]->HestrelTileType(), EHestrelType::Quelith);
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
    handler.End();
}

TEST(HandleStartingCorporationEventStateTest, OnItsOwnTheCorporationMovesTheTakeBackOn)
{
    CorporationGame game(ECorporationType::Ferazil);
    // A human seat does keep selections, so handling the event has to clear them once; the AI seat
    // in the earlier test counted 0.
    game.Seat(1).Kind = EFlowAgentKind::Human;
    auto corporation = std::make_shared<StartingCorporationEvent>(1, 1);
    corporation->Corporation = static_cast<int>(ECorporationType::Ferazil);
    game.GetEventProvider()->SetCurrentProvidedEvent(corporation, EventProvider::EStatus::ToHandle);
    HandleStartingCorporationEventState handler;
    int finished = 0;
    // Subscribed before Begin, because handling finishes inside that call and a later subscriber
    // would miss it.
    handler.OnHandleFinished.Subscribe([&](const auto&) { ++finished; });
    handler.Begin(&game);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game.Journal, std::vector<std::string>{"take-back next"});
    EXPECT_EQ(game.Seat(1).ClearedSelections, 1);
    // The corporation handler never marks its event handled itself.
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToHandle);
    handler.End();
}

// The public effect itself is given in the running game's tests.
TEST(RedereStatesTest, TheHandOutEndsAfterTheLastSeatOfTheOrderAndHandsOver)
{
    FlowStatesTestGame game({1, 2});
    game.CurrentPlayer = 2;
    // The order decides which seat is last, not the seat number: here that is player 1.
    game.Order = {2, 1};
    auto change = std::make_shared<PlayerChange>(1, 1);
    // Player 2 opens the order, so one seat is still to come and the hand-out must not be reported
    // complete.
    change->LastPlayingPlayerLocalID = 2;
    game.GetEventHistory()->RegisterRequestedEvent(change, 1);
    LastPlayerHandleGiveRedereEffectState last;
    last.Begin(&game);
    EXPECT_FALSE(game.RedereComplete);
    // The history holds the same shared event, so changing it here changes what the state reads on
    // its second run.
    change->LastPlayingPlayerLocalID = 1;
    last.Begin(&game);
    EXPECT_TRUE(game.RedereComplete);

    // Set to true beforehand so that the check at the end proves the state resets it.
    game.GetOnlineSynchronization()->IsActionSynchronized = true;
    EndGiveRedereEffectState end;
    end.Begin(&game);
    auto handOver = std::dynamic_pointer_cast<PlayerChange>(game.GetEventProvider()->CurrentEvent);
    ASSERT_TRUE(handOver);
    EXPECT_EQ(handOver->PlayerLocalID, 1);
    EXPECT_FALSE(game.GetOnlineSynchronization()->IsActionSynchronized);
}

TEST(EndDroviaSolarPhaseStateTest, ASoloGameHasNoHandOver)
{
    FlowStatesTestGame game({1});
    game.VariantType = EGameVariant::SoloMode;
    // No event has been provided in this fresh game, so a null current event means that the state
    // created none.
    EndDroviaSolarPhaseState().Begin(&game);
    EXPECT_EQ(game.GetEventProvider()->CurrentEvent, nullptr);
    // Only the variant changes and the game still has one seat, so the hand-over depends on the
    // variant and not on the number of players.
    game.VariantType = EGameVariant::BaseGame;
    EndDroviaSolarPhaseState().Begin(&game);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerChange>(game.GetEventProvider()->CurrentEvent));
}

}  // namespace
