// The results of a finished game: one row per seat built from the score manager's records, the score race,
// the rows sliding into the final ranking, then the scoreboard with winners and ties. Every showing starts from
// the records of the game it shows.
#pragma once

#include <memory>
#include <vector>

#include "ui/board/results/HorseRace.h"
#include "ui/board/results/Scoreboard.h"
#include "ui/common/PageBase.h"

namespace UI {

class ResultPage : public PageBase {
public:
    static ResultPage* Build(engine::Transform* parent);

    void InitializePage() override;
    void ResetPage() override;

    // Shows the records (copied): marks winners and ties, builds the rows and starts the race.
    void ShowScores(std::vector<PlayerScoreData> scores, bool race);
    // The first-ranked player of two or more wins, and every further player with at least the same final score
    // and at least the same money; a player sharing another's final score has a tie.
    static void MarkWinnersAndTies(std::vector<PlayerScoreData>& scores);

    EPlayerResultState State() const { return m_State; }
    const std::vector<PlayerResultUI*>& Rows() const { return m_Rows; }
    const std::vector<PlayerScoreData>& Scores() const { return m_Scores; }
    HorseRace* Race() const { return m_HorseRace; }

    engine::RectTransform* m_PlayersContainer = nullptr;
    engine::Button* DoneButton = nullptr;

private:
    void SetState(EPlayerResultState state);
    // Tells the achievements how the running game ended, once the scoreboard shows.
    void RecordEndGameForAchievement();
    std::vector<HorseRace::Row> RowsInOrder(bool ranked) const;

    HorseRace* m_HorseRace = nullptr;
    Scoreboard* m_Scoreboard = nullptr;
    std::vector<PlayerScoreData> m_Scores;
    std::vector<PlayerResultUI*> m_Rows;
    EPlayerResultState m_State = EPlayerResultState::None;
    bool m_RecordedForAchievements = false;
};

}  // namespace UI
