/*
 * Switches the rows to their final-score tables, labels winners and ties, then runs the caller's
 * callback and raises ScoreboardFinished, all within the one Enter call.
 */
#include "ui/board/results/Scoreboard.h"

namespace UI {

bool Scoreboard::ScoreboardFinished = false;

void Scoreboard::Enter(const std::vector<HorseRace::Row>& rows, std::function<void()> callback)
{
    for (const HorseRace::Row& row : rows) {
        row.first->SetState(EPlayerResultState::ScoreBoard, EScoreType::FinalScore, false);
        // A row without a record still switches, but gets no labels.
        if (!row.second) continue;
        row.first->PlayerScore->ShowWinner(row.second->IsWinner);
        if (row.second->HasEquality) row.first->PlayerScore->ShowEquality(*row.second);
    }
    m_Callback = [callback = std::move(callback)] {
        if (callback) callback();
        ScoreboardFinished = true;
    };
    m_Callback();
}

}  // namespace UI
