// The way out of the result page: from the solo leaderboard the page just closes; after a game the player confirms
// leaving, a solo game offers to save its score to the solo leaderboard, and the game's local save is removed
// before the game quits to the background page.
#pragma once

#include <vector>

#include "flow/ScoreManager.h"

namespace UI::ResultExit {

void OnDone(const std::vector<PlayerScoreData>& scores, bool fromSoloLeaderboard);
// Saves the best record of the scores (dense-rank order) to the solo leaderboard; false without a game.
bool SaveSoloScore(const std::vector<PlayerScoreData>& scores);
void QuitGame();

}  // namespace UI::ResultExit
