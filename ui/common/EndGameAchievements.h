// What the results page reports to the achievements once its scoreboard shows the final ranking of a running
// game: the game and the seat ranked first. The achievements register the view; without one nothing is recorded.
#pragma once

class QV_Game;

namespace UI {

class IEndGameAchievements {
public:
    virtual ~IEndGameAchievements() = default;
    virtual void RecordEndGame(QV_Game& game, int firstPlayerLocalId) = 0;
};

}  // namespace UI
