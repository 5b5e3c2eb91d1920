/*
 * Checks the machine that walks a seat through its opening choices and lets it take them back. A
 * fixture runs HandlePlayerAsksState as the sole state of a root machine, and the tests move it
 * with GoToNextState and GoToPreviousState. Moving back also undoes the choice of the step it
 * returns to, at once or through a delayed routine, and the HasPlayerReverted conditions report
 * when that has happened. The game has to be configured before the root begins, because the list
 * of steps is fixed from it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/PlayerAsksStates.h"
#include "flow/QV_StateMachine.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/RequestedPlayerService.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

// A game whose root machine runs the take-back machine for seat 1.
struct TakeBackFixture {
    // The solo variant gets one seat, the others two. Variant, extensions, requested seat and
    // tiles are set before root.Begin, which enters the machine and makes it choose its steps.
    explicit TakeBackFixture(EGameVariant variant, std::vector<EGameExtension> extensions)
        : game(variant == EGameVariant::SoloMode ? std::vector<int>{1} : std::vector<int>{1, 2})
    {
        game.VariantType = variant;
        game.Extensions = std::move(extensions);
        game.GetRequestedPlayerToPlay()->PlayerID = 1;
        game.Data->HestrelsTiles =
            std::make_unique<QV_HestrelsTilesGameData>(std::vector<const QV_HestrelsTileData*>{}, game.DataSet.get());
        asks = std::make_shared<HandlePlayerAsksState>();
        root.States.push_back(asks);
        game.Root = &root;
        root.Begin(&game);
    }
    // One test has ended the root itself by the time this runs, so End has to bear a second call.
    ~TakeBackFixture() { root.End(); }

    std::vector<EPlayerAsksState> Steps() const
    {
        std::vector<EPlayerAsksState> steps;
        for (int i = 0; i < asks->ActiveStepCount(); ++i) steps.push_back(asks->GetActiveStepState(i));
        return steps;
    }

    // Declared before root and therefore destroyed after it; root was begun with a pointer to this
    // game.
    FlowStatesTestGame game;
    QV_StateMachine root;
    std::shared_ptr<HandlePlayerAsksState> asks;
};

// Puts a condition through a full Begin, IsSatisfied and End, so one object can be asked
// repeatedly. The forwarding reference accepts temporaries as well as a named condition whose
// fields the test changes.
template <typename TCondition>
bool Holds(TakeBackFixture& fixture, TCondition&& condition)
{
    condition.Begin(&fixture.game);
    const bool satisfied = condition.IsSatisfied();
    condition.End();
    return satisfied;
}

using S = EPlayerAsksState;

TEST(HandlePlayerAsksStateTest, TheActiveStepsFollowTheGame)
{
    struct Case {
        EGameVariant variant;
        std::vector<EGameExtension> extensions;
        std::vector<S> steps;
    };
    // The Hestrels step depends on the variant too: it appears in the solo game, while the third
    // case has the extension in a BaseGame and no such step.
    const std::vector<Case> cases = {
        {EGameVariant::BaseGame, {EGameExtension::Ondrel}, {S::Corporations, S::OndrelCards, S::ResearchCards}},
        {EGameVariant::SoloMode,
         {EGameExtension::Ondrel, EGameExtension::Hestrels},
         {S::Corporations, S::HestrelsTiles, S::OndrelCards, S::ResearchCards}},
        {EGameVariant::BaseGame, {EGameExtension::Hestrels}, {S::Corporations, S::ResearchCards}},
        {EGameVariant::BaseGame, {}, {S::Corporations, S::ResearchCards}},
    };
    for (const Case& c : cases) {
        TakeBackFixture fixture(c.variant, c.extensions);
        EXPECT_EQ(fixture.Steps(), c.steps);
        EXPECT_EQ(fixture.asks->CurrentAskState(), S::Corporations);
        // On the first step there is nothing before it, so the previous step equals the current
        // one.
        EXPECT_EQ(fixture.asks->PreviousAskState(), S::Corporations);
        EXPECT_EQ(fixture.asks->RequestedPlayerID(), 1);
    }
}

TEST(HandlePlayerAsksStateTest, GoingBackToTheOndrelCardsEmptiesTheHandTwoFramesLater)
{
    TakeBackFixture fixture(EGameVariant::BaseGame, {EGameExtension::Ondrel});
    // Keeps routines in Model.Routines as pairs of frame count and callback instead of running
    // them, which makes the state before the delay visible.
    fixture.game.Model.DeferRoutines = true;
    fixture.game.Board(1).HandOndrelCards = {4, 5};
    // OnGoToNextState returns a callable, and the second pair of parentheses runs it.
    fixture.asks->OnGoToNextState()();
    fixture.asks->OnGoToNextState()();
    ASSERT_EQ(fixture.asks->CurrentAskState(), S::ResearchCards);
    EXPECT_EQ(fixture.asks->PreviousAskState(), S::OndrelCards);
    EXPECT_EQ(HandlePlayerAsksState::GetBackLocalizationKey(fixture.asks.get()), "Board/OndrelChange");

    fixture.asks->OnGoToPreviousState()();
    EXPECT_EQ(fixture.asks->CurrentAskState(), S::OndrelCards);
    EXPECT_EQ(fixture.asks->PreviousAskState(), S::Corporations);
    // The step has changed already, but the hand still holds cards 4 and 5 until the routine runs.
    EXPECT_FALSE(Holds(fixture, HasPlayerRevertedOndrelCards{}));
    ASSERT_EQ(fixture.game.Model.Routines.size(), 1u);
    // The first member is the delay in frames; calling the second empties the hand.
    EXPECT_EQ(fixture.game.Model.Routines[0].first, 2);
    fixture.game.Model.Routines[0].second();
    EXPECT_TRUE(Holds(fixture, HasPlayerRevertedOndrelCards{}));

    CheckPlayerAsksStep check;
    check.m_PlayerAsksStateToCheck = S::OndrelCards;
    EXPECT_TRUE(Holds(fixture, check));
    check.m_PlayerAsksStateToCheck = S::ResearchCards;
    EXPECT_FALSE(Holds(fixture, check));
}

TEST(HandlePlayerAsksStateTest, GoingBackToTheCorporationErasesItAtOnce)
{
    TakeBackFixture fixture(EGameVariant::BaseGame, {EGameExtension::Ondrel});
    fixture.game.Board(1).SetCorporationType(ECorporationType::Ferazil);
    fixture.asks->GoToNextState();
    // Moving forward keeps the chosen corporation; the erasure belongs to the way back.
    EXPECT_FALSE(Holds(fixture, HasPlayerRevertedCorporation{}));
    fixture.asks->GoToPreviousState();
    EXPECT_EQ(fixture.game.Board(1).Corporation, ECorporationType::None);
    EXPECT_TRUE(Holds(fixture, HasPlayerRevertedCorporation{}));
    EXPECT_EQ(fixture.asks->CurrentAskState(), S::Corporations);
    EXPECT_EQ(fixture.asks->PreviousAskState(), S::Corporations);
}

TEST(HandlePlayerAsksStateTest, StepsCannotPassEitherEndAndTheBackButtonNamesThePreviousStep)
{
    TakeBackFixture fixture(EGameVariant::BaseGame, {});
    // Already on the first step, so the call has no effect.
    fixture.asks->GoToPreviousState();
    EXPECT_EQ(fixture.asks->CurrentAskState(), S::Corporations);
    fixture.asks->GoToNextState();
    EXPECT_EQ(HandlePlayerAsksState::GetBackLocalizationKey(fixture.asks.get()), "Board/CorporationChange");
    // With no extensions there are two steps, and this second move forward reaches past the last
    // one: the machine stays on ResearchCards.
    fixture.asks->GoToNextState();
    EXPECT_EQ(fixture.asks->CurrentAskState(), S::ResearchCards);
    EXPECT_EQ(fixture.asks->PreviousAskState(), S::Corporations);
    EXPECT_EQ(HandlePlayerAsksState::GetBackLocalizationKey(nullptr), "");
}

TEST(HandlePlayerAsksStateTest, SoloHestrelTilesAreErasedAndTheGameFindsTheMachine)
{
    TakeBackFixture fixture(EGameVariant::SoloMode, {EGameExtension::Hestrels});
    fixture.game.Data->HestrelsTiles.reset();
    // No tile data at all does not count as reverted; the condition needs a collection that exists
    // and is empty.
    EXPECT_FALSE(Holds(fixture, HasPlayerRevertedHestrelsTiles{}));
    fixture.game.Data->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(
        std::vector<const QV_HestrelsTileData*>{fixture.game.DataSet->HestrelsTiles->Cards[0].get()},
        fixture.game.DataSet.get());
    // One tile is still chosen, so nothing has been taken back yet.
    EXPECT_FALSE(Holds(fixture, HasPlayerRevertedHestrelsTiles{}));

    HandlePlayerAsksState* found = nullptr;
    // An assertion, because found is dereferenced right after it.
    ASSERT_TRUE(HandlePlayerAsksState::TryGetPlayerAsksState(&fixture.game, found));
    EXPECT_EQ(found, fixture.asks.get());
    found->GoToNextState();
    EXPECT_EQ(fixture.asks->CurrentAskState(), S::HestrelsTiles);
    EXPECT_EQ(HandlePlayerAsksState::GetBackLocalizationKey(found), "Board/CorporationChange");
    found->GoToNextState();
    EXPECT_EQ(HandlePlayerAsksState::GetBackLocalizationKey(found), "Board/HestrelsChange");
    // Returning from ResearchCards to HestrelsTiles removes the chosen tile, as the check two
    // lines below shows.
    found->GoToPreviousState();
    EXPECT_EQ(fixture.asks->CurrentAskState(), S::HestrelsTiles);
    EXPECT_TRUE(Holds(fixture, HasPlayerRevertedHestrelsTiles{}));

    // Ending the root makes the machine unreachable for the game and resets it: no requested seat,
    // no steps. A step check then finds no machine and reports false.
    fixture.root.End();
    EXPECT_FALSE(HandlePlayerAsksState::TryGetPlayerAsksState(&fixture.game, found));
    CheckPlayerAsksStep check;
    EXPECT_FALSE(Holds(fixture, check));
    EXPECT_EQ(fixture.asks->RequestedPlayerID(), -1);
    EXPECT_EQ(fixture.asks->ActiveStepCount(), 0);
}

}  // namespace
