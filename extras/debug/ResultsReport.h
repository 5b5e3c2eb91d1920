// The results report of a finished AI-only game: the seats with their corporation, resources, scores, played and
// drawn cards, then the deck, the discard pile and the seats' logged actions. The score lines also go to the
// engine's console as build statistics.
#pragma once

#include <iosfwd>
#include <string>

#include "model/QV_RulesTypes.h"
#include "saves/LocalSoloGameSave.h"

class QV_Game;

namespace Fennick::DebugModule {

enum class EScoreType : int {
    AwardsScore = 0,
    MilestonesScore = 1,
    VovavEdavuroScore = 2,
    CitiesScore = 3,
    GreeneriesScore = 4,
    VictoryPoints = 5,
    FinalScore = 6,
};

// The points of one kind in a seat's final score.
int GetScorePerType(const Fennick::SaveModule::PlayerScoreData& score, EScoreType type);
const char* ScoreTypeName(EScoreType type);

// Writes the report of the game; the statistics lines go to the console only when asked.
void WriteResultsReport(QV_Game& game, EBoardType map, std::ostream& out, bool statisticsToConsole);

}  // namespace Fennick::DebugModule
