#include <gtest/gtest.h>

#include "flow/EventBookkeepingStates.h"
#include "flow/HandleEventStates.h"
#include "flow/PhaseEndConditions.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/StashGameDataService.h"
#include "tests/flow/FlowTestGame.h"

namespace {

std::shared_ptr<GameActionEvent> EndTurn(int player, int turnEndType)
{
    auto event = std::make_shared<GameActionEvent>();
    event->PlayerLocalID = player;
    event->ActionType = 1;
    event->TurnEndType = turnEndType;
    return event;
}
std::shared_ptr<PlayerChange> ChangeFrom(int player)
{
    auto change = std::make_shared<PlayerChange>(player, player);
    change->LastPlayingPlayerLocalID = player;
    return change;
}
void Handled(IFlowGame& game, const std::shared_ptr<GameActionEvent>& e)
{
    game.GameFlowEvents().GameStateEventHandled<GameActionEvent>().Raise(e);
}
void Handled(IFlowGame& game, const std::shared_ptr<PlayerChange>& c)
{
    game.GameFlowEvents().GameStateEventHandled<PlayerChange>().Raise(c);
}

TEST(PhaseEndConditionsTest, ActionPhaseEndsAfterEveryPassAndThePlayerChangeAfterIt)
{
    FlowTestGame game;
    game.Players = {1, 2};
    EndActionPhaseCondition end;
    end.m_RequiredStatus = EMultiTurnPhaseStatus::HasSentGenericEvent | EMultiTurnPhaseStatus::HasSentPlayerChange;
    end.Begin(&game);
    EXPECT_FALSE(end.IsSatisfied());
    Handled(game, ChangeFrom(1));  // no pass yet: the change does not count
    EXPECT_EQ(end.StatusOf(1), 1);
    Handled(game, EndTurn(1, 1));  // a plain end of turn does not close the phase
    EXPECT_EQ(end.StatusOf(1), 1);
    Handled(game, EndTurn(1, 0));
    Handled(game, ChangeFrom(1));
    EXPECT_EQ(end.StatusOf(1), 7);
    Handled(game, EndTurn(2, 2));  // passing in the Ondrel phase closes it too
    Handled(game, EndTurn(9, 0));  // not a seat of the game
    EXPECT_FALSE(end.IsSatisfied());
    Handled(game, ChangeFrom(2));
    EXPECT_TRUE(end.IsSatisfied());
    // Any phase's end clears the progress.
    QV_Phase phase;
    game.GameFlowEvents().PhaseEnd.Raise(&phase);
    EXPECT_EQ(end.StatusOf(1), 1);
    EXPECT_FALSE(end.IsSatisfied());
    end.End();
    Handled(game, EndTurn(1, 0));  // no longer listening
    EXPECT_EQ(end.StatusOf(1), 0);

    // With the default requirement the passes alone close it; no seats: satisfied.
    EndActionPhaseCondition passes;
    passes.Begin(&game);
    Handled(game, EndTurn(1, 0));
    Handled(game, EndTurn(2, 0));
    EXPECT_TRUE(passes.IsSatisfied());
    passes.End();
    game.Players.clear();
    passes.Begin(&game);
    EXPECT_TRUE(passes.IsSatisfied());
    passes.End();
}

TEST(PhaseEndConditionsTest, ATakeBackRewindsOnlyTheFlagsOfTheEventsItRemoved)
{
    FlowTestGame game;
    game.Players = {1, 2};
    auto base = std::make_shared<GameStateBase>();
    base->Events.emplace();
    game.State.SetBase(base);
    EndActionPhaseCondition end;
    end.m_RequiredStatus = EMultiTurnPhaseStatus::HasSentGenericEvent | EMultiTurnPhaseStatus::HasSentPlayerChange;
    end.Begin(&game);
    auto log = [&](std::shared_ptr<IEvent> event) { base->Events->push_back(event); };
    auto pass1 = EndTurn(1, 0), pass2 = EndTurn(2, 0);
    auto change1 = ChangeFrom(1), change2 = ChangeFrom(2);
    for (auto e : {pass1, pass2}) {
        log(e);
        Handled(game, e);
    }
    log(change1);
    Handled(game, change1);
    log(change2);
    Handled(game, change2);
    EXPECT_TRUE(end.IsSatisfied());
    // Taking back from the second pass on: seat 2's pass and both changes after it are rewound.
    StashedGameData stash;
    stash.GameStateEventIndex = 1;
    game.GameFlowEvents().StashedGameDataApplied.Raise(stash);
    EXPECT_EQ(end.StatusOf(1), 3);  // its pass stays, its change was taken back
    EXPECT_EQ(end.StatusOf(2), 1);
    EXPECT_FALSE(end.IsSatisfied());
    end.End();
}

TEST(PhaseEndConditionsTest, ProvidedEventStatusAndEndOfTurn)
{
    FlowTestGame game;
    CheckProvidedEventStatusCondition status;
    status.m_StatusToCheck = EventProvider::EStatus::ToSave | EventProvider::EStatus::ToHandle;
    ActionEndTurnEventCondition endTurn;
    status.Begin(&game);
    endTurn.Begin(&game);
    EXPECT_FALSE(status.IsSatisfied());  // no event
    game.GetEventProvider()->SetCurrentProvidedEvent(EndTurn(1, 1), EventProvider::EStatus::ToSave);
    EXPECT_FALSE(status.IsSatisfied());
    EXPECT_TRUE(endTurn.IsSatisfied());  // any kind of end of turn
    game.GetEventProvider()->CurrentStatus = EventProvider::EStatus::ToSave | EventProvider::EStatus::ToHandle;
    EXPECT_TRUE(status.IsSatisfied());
    game.GetEventProvider()->SetCurrentProvidedEvent(ChangeFrom(1), EventProvider::EStatus::ToHandle);
    EXPECT_FALSE(endTurn.IsSatisfied());
    status.End();
    endTurn.End();
    EXPECT_FALSE(endTurn.IsSatisfied());
}

}  // namespace
