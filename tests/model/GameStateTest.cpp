/*
 * Checks a game state that wraps a replaceable base holding the event list and the player order,
 * with a summary message kept beside it. Events are appended to the base and read through a
 * cursor, so replacing the base empties what the event queries return. The player order is the
 * exception, since a local order survives the arrival of a new base. The summary is filled by an
 * explicit refresh and compared as protobuf bytes.
 */
#include "model/GameState.h"

#include <gtest/gtest.h>

#include "model/GameEvents.h"
#include "model/EventLogTestUtil.h"

TEST(GameState, NewStateAndItsSummary)
{
    GameState state;
    EXPECT_EQ(state.EventsCount(), 0);
    EXPECT_FALSE(state.HasPendingEvent());
    EXPECT_EQ(state.GetWaitingEventCount(), 0);
    EXPECT_EQ(state.GetNextEvent(), nullptr);
    ASSERT_TRUE(state.Base()->Events);
    EXPECT_FALSE(state.Base()->NextPlayers);
    EXPECT_FALSE(state.Base()->PlayerSeats);
    ASSERT_EQ(state.StateSummary.players_size(), 5);
    // Five empty messages are still written, each as tag 0A (field 1, length-delimited) and length
    // 00, while scalar fields at zero add no bytes.
    EXPECT_EQ(Hex(state.StateSummary.SerializeAsString()), "0A 00 0A 00 0A 00 0A 00 0A 00");
}

TEST(GameState, CursorAndEvents)
{
    GameState state;
    auto first = std::make_shared<PlayerChange>(1, 1);
    auto second = std::make_shared<GameActionEvent>(2, 2, 4);
    state.SaveEvent(first);
    state.SaveEvent(second);
    EXPECT_EQ(state.GetNextEvent(), first);
    EXPECT_EQ(state.GetWaitingEventCount(), 2);
    state.CurrentEventIndex = 1;
    EXPECT_EQ(state.GetNextEvent(), second);
    // An index past the two saved events is accepted, and the waiting count stops at 0 instead of
    // becoming 2 - 5 = -3.
    state.ForceSetCurrentEventIndex(5);
    EXPECT_FALSE(state.HasPendingEvent());
    EXPECT_EQ(state.GetWaitingEventCount(), 0);
    EXPECT_EQ(state.GetNextEvent(), nullptr);
    EXPECT_EQ(state.EventsToString(), "Events :\n" + first->ToString() + "\n" + second->ToString() + "\n");

    EXPECT_EQ(state.GetEventCount<GameActionEvent>(), 1);
    EXPECT_EQ(state.GetEventCount<IEvent>(), 2);
    state.SaveEvent(std::make_shared<GameActionEvent>(3, 3, 5));
    EXPECT_EQ(state.GetEventCount<GameActionEvent>(), 2);
    EXPECT_EQ(state.GetLastEvent<GameActionEvent>()->ActionType, 5);
    EXPECT_EQ(state.GetLastEvent<SolarPhaseEvent>(), nullptr);

    state.SetBase(std::make_shared<GameStateBase>());
    EXPECT_EQ(state.EventsCount(), 0);
    EXPECT_EQ(state.GetEventCount<GameActionEvent>(), 0);
}

TEST(GameState, BaseKeepsTheLocalPlayerOrder)
{
    GameState state;
    state.SetStartingPlayerOrder({1, 2, 3});
    auto received = std::make_shared<GameStateBase>();
    received->NextPlayers = std::vector<std::int32_t>{2, 3, 1};
    state.SetBase(received);
    EXPECT_EQ(*state.Base()->NextPlayers, (std::vector<std::int32_t>{1, 2, 3}));

    GameState empty;
    // A null base has no local order to carry over, so the next base keeps the order it came with.
    empty.SetBase(nullptr);
    auto other = std::make_shared<GameStateBase>();
    other->NextPlayers = std::vector<std::int32_t>{2, 3, 1};
    empty.SetBase(other);
    EXPECT_EQ(*empty.Base()->NextPlayers, (std::vector<std::int32_t>{2, 3, 1}));
}

TEST(GameState, CyclePlayers)
{
    std::vector<std::int32_t> players{1, 2, 3, 4};
    GameState::CyclePlayers(players, 3);
    EXPECT_EQ(players, (std::vector<std::int32_t>{3, 4, 1, 2}));
    GameState::CyclePlayers(players, 3);
    EXPECT_EQ(players, (std::vector<std::int32_t>{3, 4, 1, 2}));
    // Player 9 is not in the list, so the order stays as it is.
    GameState::CyclePlayers(players, 9);
    EXPECT_EQ(players, (std::vector<std::int32_t>{3, 4, 1, 2}));

    GameState state;
    state.SetStartingPlayerOrder({1, 2, 3});
    state.CyclePlayers(2);
    EXPECT_EQ(*state.Base()->NextPlayers, (std::vector<std::int32_t>{2, 3, 1}));
}

TEST(GameState, SummaryRefreshAndProtoBehaviour)
{
    GameState state;
    // Local ids start at 1 and the players field at 0, so the callback's answer for id 1 lands in
    // players(0).
    state.RefreshStateSummary(
        2, [](std::int32_t localId) { return localId == 1 ? 7 : 0; }, 4);
    EXPECT_EQ(state.StateSummary.players(0).coporation(), 7);
    EXPECT_EQ(state.StateSummary.generation(), 4);

    SolwendProto::StateSummary back;
    ASSERT_TRUE(back.ParseFromString(state.StateSummary.SerializeAsString()));
    EXPECT_EQ(back.players(0).coporation(), 7);

    SolwendProto::StateSummary five;
    five.set_generation(5);
    SolwendProto::StateSummary zero;
    // `zero` never had its generation set, so merging it cannot bring 5 down to 0.
    five.MergeFrom(zero);
    EXPECT_EQ(five.generation(), 5);

    // Unknown fields survive a round trip.
    SolwendProto::StateSummary withUnknown;
    ASSERT_TRUE(withUnknown.ParseFromString(Bytes("10 03 18 09")));
    EXPECT_EQ(Hex(withUnknown.SerializeAsString()), "10 03 18 09");
}
