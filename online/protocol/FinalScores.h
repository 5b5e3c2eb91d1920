// The final results a client reports when an online game ends.
#pragma once

#include <cstdint>
#include <vector>

#include "game.pb.h"

namespace online::protocol {

// One seat's result, given in the order of the end-of-game results (best first).
struct SeatResult {
    std::int32_t PlayerId = 0;  // the seat's id in the game
    std::int32_t Points = 0;
    std::int32_t Credits = 0;
};

// One FinalScore per seat in the given order: game_rank is the 1-based position; game_score is the place,
// shared with the seat before when both points and credits are equal, else one more than that seat's.
std::vector<com::quillory::FinalScore> BuildFinalScores(const std::vector<SeatResult>& orderedResults);

}  // namespace online::protocol
