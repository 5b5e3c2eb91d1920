// One result row of the end of a game: the player tab, the race bar and the score table of one record.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "ui/board/results/PlayerResultHorseRace.h"
#include "ui/board/results/PlayerResultScore.h"
#include "ui/board/results/PlayerResultTab.h"

namespace UI {

class PlayerResultUI : public engine::MonoBehaviour {
public:
    static PlayerResultUI* Build(engine::Transform* parent, const std::string& name);

    // The race flag starts the row on its race bar, else on its score table.
    void Initialize(const PlayerScoreData& data, bool race);
    void SetState(EPlayerResultState state, EScoreType type, bool instant);
    std::string ToString() const;
    const PlayerScoreData* ScoreData() const { return m_ScoreData; }

    PlayerResultTab* PlayerTab = nullptr;
    PlayerResultScore* PlayerScore = nullptr;
    PlayerResultHorseRace* HorseRace = nullptr;

private:
    const PlayerScoreData* m_ScoreData = nullptr;
};

}  // namespace UI
