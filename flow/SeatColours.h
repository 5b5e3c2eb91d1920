// The program's dealer of seat colours for a new game, when it has one: the colours by local id for the number of
// seats, or none to keep the colour bank's order.
#pragma once

#include <functional>
#include <vector>

namespace SeatColours {

inline std::function<std::vector<int>(int seatCount)> Deal;

}  // namespace SeatColours
