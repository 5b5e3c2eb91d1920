// The order of the result page: dense ranks by final score then recorded credits, and the race order with its
// winners by final score then the money on each board.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "flow/ScoreManager.h"

namespace UI::ResultRanking {

// Sorts the records by final score, then credits, both descending, and gives each its dense rank (1, 2, 2, 3):
// a record keeps the previous rank when both its final score and its credits equal the previous record's.
std::vector<std::pair<int, int>> DenseRanks(std::vector<PlayerScoreData>& scores);

// Orders the race: higher final score first; equal final scores mark both records HasEquality and put the richer
// board first. Then the winners: the first record wins when there is more than one player, and each following
// record wins too while neither its final score nor its money is below the first one's.
void SortPlayers(std::vector<PlayerScoreData*>& order, const std::function<int(int playerLocalId)>& moneyOf);
void SetWinners(std::vector<PlayerScoreData*>& order, const std::function<int(int playerLocalId)>& moneyOf);

}  // namespace UI::ResultRanking
