// The scoreboard after the race: every row switches from its race bar to its score table, winners are labelled
// and tied players show their money.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/board/results/HorseRace.h"

namespace UI {

class Scoreboard : public engine::MonoBehaviour {
public:
    // Set after every scoreboard display, never cleared.
    static bool ScoreboardFinished;
    void Enter(const std::vector<HorseRace::Row>& rows, std::function<void()> callback);

private:
    std::function<void()> m_Callback;
};

}  // namespace UI
