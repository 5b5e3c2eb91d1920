// The simulator's count of corporation powers, checked against the game's own event log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "actions/PlayerAction.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

// Uses of a corporation's repeatable action by the seat in the recorded events, sub-events included: a card-less
// card-action event of the seat.
int CorporationActionEvents(const GameActionEventList& events, int seat)
{
    int count = 0;
    if (!events) return 0;
    for (const GameActionEventPtr& event : *events) {
        if (!event) continue;
        if (event->ActionType == static_cast<int>(EActionType::BlueCard) && event->PlayerLocalID == seat &&
            (!event->Cards || event->Cards->empty()))
            ++count;
        count += CorporationActionEvents(event->SubActionEvents, seat);
    }
    return count;
}

}  // namespace

TEST(CorporationPowerWatch, EachUseOfARepeatableCorporationActionCountsOnce)
{
    SimOptions options;
    options.Players = 4;
    options.Map = EBoardType::Vantis;
    options.Levels = {EAILevel::Hard};
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    SimRunner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Load(error)) << error;

    std::string log;
    const SimGameResult result = runner.PlayOnly(1, log);  // seed 1 deals VOTRA, whose one power is its action
    ASSERT_TRUE(result.Failure.empty()) << result.Failure;
    auto base = CorvaneNetSerializer::DeserializeGameStateBase(log, &error);
    ASSERT_TRUE(base && base->Events) << error;
    GameActionEventList recorded{std::vector<GameActionEventPtr>{}};
    for (const auto& event : *base->Events)
        if (auto action = std::dynamic_pointer_cast<GameActionEvent>(event)) recorded->push_back(action);

    bool sawVOTRA = false;
    for (const SimSeatRecord& seat : result.Seats) {
        if (seat.Corporation != ECorporationType::VOTRA) continue;
        sawVOTRA = true;
        const int uses = CorporationActionEvents(recorded, seat.Seat);
        EXPECT_GT(uses, 1);
        EXPECT_EQ(seat.Powers, 1);
        EXPECT_EQ(seat.PowerFirings, uses);
    }
    EXPECT_TRUE(sawVOTRA);
}
