// The results of a finished game: one row per seat built from the score records of its parameters (or, pushed
// without, the running game's score manager), the score race, the rows sliding into the final ranking, then the
// scoreboard with winners and ties and the dense rank of every seat. An old solo result from the solo
// leaderboard goes straight to the scoreboard; after a game the board may be inspected and the page comes back
// on its scoreboard.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ui/board/results/HorseRace.h"
#include "ui/board/results/HorseRaceMobile.h"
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
    // The record of this device's player, or none.
    const PlayerScoreData* GetMatchScoreData() const;
    // The 1-based position of this device's player in the ranking, or 0.
    int GetMyPlayerRank() const;
    const std::vector<std::pair<int, int>>& RankByPlayerLocalId() const { return m_RankByPlayerLocalId; }
    bool IsFromSoloLeaderBoard() const { return m_IsFromSoloLeaderBoard; }
    bool HasShownHorseRace() const { return m_HasShownHorseRace; }
    // The end-of-game inspection of the board: the HUD takes over until the player comes back to this page.
    void OnShowBoard();
    // Dense ranks of the records sorted by final score then credits: equal score and credits share a rank.
    static std::vector<std::pair<int, int>> DenseRanks(std::vector<PlayerScoreData> scores);
    const std::vector<PlayerResultUI*>& Rows() const { return m_Rows; }
    const std::vector<PlayerScoreData>& Scores() const { return m_Scores; }
    HorseRace* Race() const { return m_HorseRace; }

    engine::RectTransform* m_PlayersContainer = nullptr;
    engine::Button* DoneButton = nullptr;
    engine::Button* ShowBoardButton = nullptr;
    engine::RectTransform* MiddleButtonAnchor = nullptr;

private:
    void SetState(EPlayerResultState state);
    // Tells the achievements how the running game ended, once the scoreboard shows.
    void RecordEndGameForAchievement();
    std::vector<HorseRace::Row> RowsInOrder(bool ranked) const;

    // The race of this showing: the wide one or the small window's.
    HorseRace* m_HorseRace = nullptr;
    HorseRace* m_WideRace = nullptr;
    HorseRaceMobile* m_SmallRace = nullptr;
    Scoreboard* m_Scoreboard = nullptr;
    std::vector<PlayerScoreData> m_Scores;
    std::vector<PlayerResultUI*> m_Rows;
    EPlayerResultState m_State = EPlayerResultState::None;
    std::vector<std::pair<int, int>> m_RankByPlayerLocalId;
    bool m_RecordedForAchievements = false;
    bool m_IsFromSoloLeaderBoard = false;
    bool m_HasShownHorseRace = false;
    engine::Vector2 m_DoneButtonPosition;
};

}  // namespace UI
