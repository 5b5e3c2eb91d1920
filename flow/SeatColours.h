// How a new game deals its seat colours. An offline game gives the local human seat the user's preferred colour
// (the pool's first with a random preference) and the other seats the rest of the pool in turn; an online game
// keeps the colour bank's order, the same on every client. The program installs the dealer that reads the
// user's preference; without one a game deals as for a random preference.
#pragma once

#include <functional>
#include <vector>

#include "saves/UserGameData.h"

class QV_GameInfo;

namespace SeatColours {

// The program's dealer: the colours by local id for the number of seats, or none to keep the colour bank's order.
inline std::function<std::vector<int>(int seatCount)> Deal;

// The seat a person plays here: the current seat when a person plays it, else the first such seat; 0 for none.
int PersonSeat(const QV_GameInfo& info);
// The colours of an offline game's seats for the preferred colour (None for a random preference), by local id.
std::vector<int> DealFor(const QV_GameInfo& info, int seatCount, Fennick::SaveModule::EPlayerColor preferred);

}  // namespace SeatColours
