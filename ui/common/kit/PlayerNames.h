// How a seat is named: by the player's own name everywhere (the one given on the creation page, the account's
// online), drawn in the seat's colour; rows and tooltips about what a seat owns add its corporation. Player names
// are outside text: the results meant for rich text are escaped.
#pragma once

#include <string>

class QV_PlayerBoardData;

namespace UI::PlayerNames {

// The name a seat goes by, plain: its player's name, or "Player N" for a seat without one (an old save).
std::string SeatName(int playerLocalId);
// The name of seat N when no name was given: "Player N".
std::string DefaultSeatName(int seat);
// The seat's name escaped for rich text, in the seat's colour (the shade that reads on the dark surfaces) with
// the seat's marker before it.
std::string ColouredSeatName(int playerLocalId);

// The neutral owner's text for no board; else "name - corporation" (the name alone before a corporation is
// chosen), escaped, the name cut so that the whole stays within limit characters.
std::string GetPlayerNameOrCorporation(const QV_PlayerBoardData* board, int limit = 50);
// The name cut so that name + " - " + corporation fits the limit: the first (limit - 6 - corporation length)
// characters and "...". Counts characters, not bytes.
std::string CutName(const std::string& name, const std::string& corporation, int limit = 50);
// The corporation's localized name, or empty.
std::string CorporationName(const QV_PlayerBoardData* board);

}  // namespace UI::PlayerNames
