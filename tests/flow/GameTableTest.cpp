// The table of a game: seats and ids, who may act, replaced seats, clocks.
#include <gtest/gtest.h>

#include "flow/QV_AIAgent.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "tests/flow/FlowGameTestUtil.h"
#include "tests/support/ScopedHook.h"

using namespace Fennick::CorvaneModule;

namespace {

// The two ids are passed separately so that a test can give a seat a wwwId of 0, as the online
// test does for the seat it expects to be played by the AI.
quillory::Player Record(int id, int wwwId)
{
    quillory::Player record;
    record.id = id;
    record.w_w_w_id = wwwId;
    record.name = "p" + std::to_string(id);
    return record;
}

}  // namespace

TEST(GameTable, SeatsTakeTheFreePositionsAndAFullTableRefusesASixth)
{
    auto dataSet = MakeFlowDataSet();
    // The table takes a raw pointer to the data set. The owner is therefore declared first, which
    // makes it the last of the two to be destroyed.
    QV_GameInfo info(dataSet.get());
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, ""), nullptr);
    // With five seats taken there is no free position, which is told as -1. Creating a sixth
    // player then returns null and leaves the count at five.
    EXPECT_EQ(info.GetNextFreePlayerPos(), -1);
    EXPECT_EQ(info.CreatePlayer(std::nullopt, EAgentType::AI, EPresence::inGame, ""), nullptr);
    EXPECT_EQ(info.GetPlayerCount(), 5);
    // Seat 3 is taken from the middle: the gap becomes the next free position, and the remaining
    // seats keep their ids 1, 2, 4 and 5 rather than closing up.
    info.RemovePlayer(3);
    EXPECT_EQ(info.GetNextFreePlayerPos(), 3);
    EXPECT_EQ(info.GetPlayersLocalIDs(), (std::vector<int>{1, 2, 4, 5}));
}

TEST(GameTable, AnAISeatIsInGameWithOnePresenceEventAndAgentKindsAreTold)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    int presenceEvents = 0;
    // The seat is built by hand instead of through CreatePlayer so that the counter is subscribed
    // before AddPlayer touches the presence. Ownership then moves to the table, and the test goes
    // on with the pointer AddPlayer returns.
    auto seat = std::make_unique<QV_Player>(std::nullopt, EPresence::unknown, "ai");
    seat->OnPresenceChanged.Subscribe([&] { ++presenceEvents; });
    Fennick::CorvaneModule::Player* ai = info.AddPlayer(std::move(seat), 1, EAgentType::AI);
    EXPECT_EQ(ai->Presence(), EPresence::inGame);
    // The change from unknown to inGame has to be told once; a count of two would mean that the
    // presence was set or raised twice on the way in.
    EXPECT_EQ(presenceEvents, 1);
    info.CreatePlayer(std::nullopt, 2, EAgentType::Human, EPresence::absent, "");

    EXPECT_TRUE(info.IsPlayerAgentType<AiAgent>(1));
    EXPECT_TRUE(info.IsPlayerAgentType<QV_AIAgent>(1));
    // The overload taking a type_info matches the exact class, so QV_AIAgent holds and AiAgent
    // does not, while the template form accepts both for the same seat. A position without a seat,
    // such as 3 here, answers false.
    EXPECT_TRUE(info.IsPlayerAgentType(1, typeid(QV_AIAgent)));
    EXPECT_FALSE(info.IsPlayerAgentType(1, typeid(AiAgent)));
    EXPECT_TRUE(info.IsPlayerAgentType<HumanAgent>(2));
    EXPECT_FALSE(info.IsPlayerAgentType<AiAgent>(3));
}

TEST(GameTable, TheCurrentPlayerEventFiresOnChangesOnlyAndOfflineMyIdFollowsIt)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    std::vector<Fennick::CorvaneModule::Player*> changes;
    info.OnCurrentPlayerChanged.Subscribe([&](Fennick::CorvaneModule::Player* p) { changes.push_back(p); });

    // The first id of the list becomes the current player, so {2, 1} makes it seat 2. No
    // connection is set up in this test, and "my" id and the allowed seat go to 2 as well.
    info.SetNextPlayers({2, 1});
    EXPECT_EQ(info.CurrentPlayerLocalId(), 2);
    EXPECT_EQ(info.GetMyPlayerLocalId(), 2);
    EXPECT_EQ(info.UserAllowedToPlayLocalID, 2);
    info.ForbidLocalPlayerToPlay();
    // Seat 2 is already current, so this call raises no second event and the list of changes stays
    // at one entry. It still has to restore the allowed seat that the line before took away.
    info.SetCurrentPlayerLocalId(2);
    EXPECT_EQ(info.UserAllowedToPlayLocalID, 2) << "the allowed seat is recomputed";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], info._Players.at(2).get());
    EXPECT_TRUE(info.AmIAllowedToPlay());
    EXPECT_EQ(info.GetFirstPlayerLocalId(), 2);
}

// A table the game server plays runs as a local one on each client: only the seat the connection holds is this
// device's, whatever seat is to play; a table no connection serves (or a connection holding no seat) is all "me".
TEST(GameTable, AtAServerPlayedTableOnlyTheConnectionsSeatIsMe)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    info.SetNextPlayers({2, 1});
    // A second table gives the connection something else to serve, so that a seat held at another
    // table can be told apart from one held at this table.
    QV_GameInfo other(dataSet.get());
    FakeServerHandler handler(&info);
    // The setter is declared after the handler it is given, so it is destroyed first, while the
    // handler still exists.
    ScopedSetter<IServerConnectionHandler*> connection(&IServerConnectionHandler::Instance,
                                                       &IServerConnectionHandler::SetInstance, &handler);
    struct Case {
        QV_GameInfo* Served;
        int Seat;
        bool FirstIsMe, SecondIsMe;
    };
    // Holding seat 1 or 2 of this table makes just that seat "me". With -1 no seat is held, and
    // with the other table served the seat number says nothing about this one, so both seats are
    // "me" in those two cases.
    for (const Case& c : {Case{&info, 1, true, false}, Case{&info, 2, false, true}, Case{&info, -1, true, true},
                          Case{&other, 1, true, true}}) {
        // The handler is changed in place between the cases while the seats stay the same objects,
        // so IsMe has to follow the connection as it is when asked.
        handler.Info = c.Served;
        handler.MyId = c.Seat;
        SCOPED_TRACE(c.Seat);
        EXPECT_EQ(info.GetPlayerWithLocalId(1)->IsMe(), c.FirstIsMe);
        EXPECT_EQ(info.GetPlayerWithLocalId(2)->IsMe(), c.SecondIsMe);
        EXPECT_EQ(info.GetPlayerWithLocalId(2)->IsOpponent(), !c.SecondIsMe) << "the seat to play";
    }
}

TEST(GameTable, OnlineIdsAreTheServerRecordsAndLeftPlayersCountOnlyInSynchronousGames)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    FakeServerHandler handler(&info);
    handler.MyId = 11;
    handler.Connected = Record(11, 111);
    ScopedSetter<IServerConnectionHandler*> connection(&IServerConnectionHandler::Instance,
                                                       &IServerConnectionHandler::SetInstance, &handler);

    StatusReport report;
    report.gameId = 99;
    // Record 12 has no www id and is expected to come in as an AI seat that is in game; record 13
    // has one and is expected to be absent until its user shows up.
    report.players = {Record(11, 111), Record(12, 0), Record(13, 113)};
    report.nextPlayerIds = {12, 13, 11};
    info.LoadGame(report, handler);
    info.IsOnline = true;
    info.GameID = 99;
    EXPECT_EQ(info.GetPlayerWithLocalId(12)->Presence(), EPresence::inGame) << "a server robot plays as the AI";
    // The agent check takes the position at the table, 2, whereas GetPlayerWithLocalId takes the
    // server's id, 12. Offline the two numbers coincide; here they do not.
    EXPECT_TRUE(info.IsPlayerAgentType<AiAgent>(2));
    EXPECT_EQ(info.GetPlayerWithLocalId(13)->Presence(), EPresence::absent);
    EXPECT_EQ(info.GetLocalIDWithPlayer(info.GetPlayerWithLocalId(13)), 13);
    EXPECT_EQ(info.GetMyPlayerLocalId(), 11);
    EXPECT_TRUE(info.GetPlayerWithLocalId(11)->IsMe());
    EXPECT_FALSE(info.GetPlayerWithLocalId(13)->IsMe());
    EXPECT_TRUE(info.GetPlayerWithLocalId(13)->IsOpponent()) << "another user's human seat is an opponent online";

    StatusReport status = report;
    status.turnId = 13;
    status.activePlayer = 11;
    // The seat whose turn it is, 13, is also the one that left, while 11 is the active player. The
    // game mode alone decides between them below: asynchronous keeps 13 allowed and not replaced,
    // synchronous marks it replaced and allows 11.
    status.leftPlayers = {13};
    status.configuration = GameConfiguration{};
    status.configuration->gameMode = EGameMode::Asynchronous;
    handler.Started = {status};
    info.RefreshReplacedPlayers(status);
    EXPECT_FALSE(info.IsPlayerReplaced(13));
    EXPECT_EQ(info.UserAllowedToPlayLocalID, 13);

    status.configuration->gameMode = EGameMode::Synchronous;
    // The handler was given the status before the mode changed, so it is handed the new one as
    // well; both it and the refresh then see a synchronous game.
    handler.Started = {status};
    info.RefreshReplacedPlayers(status);
    EXPECT_TRUE(info.IsPlayerReplaced(13));
    EXPECT_EQ(info.UserAllowedToPlayLocalID, 11) << "this device plays for the replaced seat";

    // Online, acting needs a commit request of the server.
    EXPECT_FALSE(info.AmIAllowedToPlay());
}

TEST(GameTable, AReturningCurrentPlayerResumesAndStopsWhenTheSeatAllowedMoves)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    info.SetNextPlayers({1, 2});
    info.OnPlayerReplaced(1, true);
    EXPECT_TRUE(info.IsPlayerReplaced(1));
    // Seat 1 is first in the order and so the current player. Its return clears the replaced mark
    // and sets the resuming mark, which stays until it is cleared explicitly below.
    info.OnPlayerReplaced(1, false);
    EXPECT_TRUE(info.IsPlayerResumingSynchronousGame(1));
    EXPECT_FALSE(info.IsPlayerReplaced(1));
    info.OnPlayerReplaced(2, false);
    EXPECT_FALSE(info.IsPlayerResumingSynchronousGame(2)) << "only the current player resumes";
    info.ClearResumingSynchronousPlayers();
    EXPECT_FALSE(info.IsPlayerResumingSynchronousGame(1));
}

TEST(GameTable, ClockTexts)
{
    // This is 9 days, 3 hours, 4 minutes and 5 seconds, or 788645 seconds. Each unit has a
    // different figure, so a text shows which units it kept: 9 days read as 1 week and 2 days, and
    // HourMinSec drops the days altogether.
    const std::int64_t nineDays = ((9LL * 24 + 3) * 60 + 4) * 60 + 5;
    struct Case {
        std::int64_t Seconds;
        EClockStringType Type;
        const char* Text;
    } cases[] = {
        {nineDays, EClockStringType::WeekDayHourMinSecThreeHighest, "01W:02D:03H"},
        {nineDays, EClockStringType::DayHourMinSecThreeHighest, "09D:03H:04M"},
        {nineDays, EClockStringType::WeekDayHourSecTwoHighest, "01W02D"},
        {nineDays, EClockStringType::HourMinSec, "03H 04M 05S "},
        {nineDays, EClockStringType::DayHourMinSecHighest, "9D"},
        {125, EClockStringType::WeekDayHourMinSecThreeHighest, "02M:05S"},
        {125, EClockStringType::DayHourMinSecHighest, "2M"},
        {0, EClockStringType::DayHourMinSecHighest, "0S"},
    };
    for (const Case& c : cases) {
        // The table is written in seconds, while the clock counts milliseconds.
        EXPECT_EQ(Fennick::CorvaneModule::Player::GetClockString(GameClock{c.Seconds * 1000}, c.Type), c.Text)
            << c.Seconds << " s, type " << static_cast<int>(c.Type);
    }
    EXPECT_EQ(Fennick::CorvaneModule::Player::GetClockString(std::nullopt, EClockStringType::HourMinSec), "");

    Fennick::CorvaneModule::Player player(std::nullopt, EPresence::unknown, "");
    player.Clock = GameClock{1000};
    player.UpdateClock(0.0625f);  // 62.5 ms rounds to the even 62
    EXPECT_EQ(player.Clock->remaining, 938);
    // Five seconds is far more than the 938 ms left, and the clock stops at 0 instead of going
    // negative.
    player.UpdateClock(5.0f);
    EXPECT_EQ(player.Clock->remaining, 0);
}
