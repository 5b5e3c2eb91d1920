// The parameters of the results page opened on stored scores (the solo leaderboard's game) instead of the
// running game's.
#pragma once

#include <vector>

#include "saves/LocalSoloGameSave.h"
#include "ui/common/PageBase.h"

namespace UI {

class ResultPageParameters : public PageBase::PageParameters {
public:
    std::vector<Fennick::SaveModule::PlayerScoreData> Scores;
    bool FromSoloLeaderboard = false;

    void Reset() override
    {
        Scores.clear();
        FromSoloLeaderboard = false;
    }
    PageParameters* CreateCopy() const override { return Create(Scores, FromSoloLeaderboard); }
    static ResultPageParameters* Create(std::vector<Fennick::SaveModule::PlayerScoreData> scores,
                                        bool fromSoloLeaderboard);
};

}  // namespace UI
