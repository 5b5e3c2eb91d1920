// How a seat is named in rows and tooltips: its corporation, or in an online game the player's name with it (cut
// to a length), or the AI that took the seat. Player names are outside text: the results are escaped for rich text.
#pragma once

#include <string>

class QV_PlayerBoardData;

namespace UI::PlayerNames {

// The neutral owner's text for no board; else the corporation's name (empty before one is chosen); online, the
// AI level and the corporation in brackets for a seat the AI took, else "name - corporation" with the name cut
// so that the whole stays within limit characters.
std::string GetPlayerNameOrCorporation(const QV_PlayerBoardData* board, int limit = 50);
// The name cut so that name + " - " + corporation fits the limit: the first (limit - 6 - corporation length)
// characters and "...". Counts characters, not bytes.
std::string CutName(const std::string& name, const std::string& corporation, int limit = 50);
// The corporation's localized name, or empty.
std::string CorporationName(const QV_PlayerBoardData* board);

}  // namespace UI::PlayerNames
