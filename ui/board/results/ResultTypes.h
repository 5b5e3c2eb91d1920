// What the end-of-game results show: the states of a result row and the points of a score record by category.
#pragma once

#include <cstdint>
#include <string>

#include "flow/ScoreManager.h"
#include "foundation/EnumInfo.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

enum class EPlayerResultState : std::int32_t { None = 0, HorseRace = 1, ReorderPlayers = 2, ScoreBoard = 3 };
ORVO_ENUM(EPlayerResultState, None, HorseRace, ReorderPlayers, ScoreBoard)

// The share of a result row the seat's tab takes, and where the race or the score table starts after it: wide
// enough for a seat's name and a long corporation name beside its logo.
constexpr float kResultTabShare = 0.27f, kResultTableStart = 0.28f;

// The points of one category of a record (the sums of its award and milestone pairs); 0 for any other value.
int GetScorePerType(const PlayerScoreData& data, EScoreType type);

}  // namespace UI
