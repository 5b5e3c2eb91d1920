/*
 * Fills a parameters object taken from the pool; CreateCopy also comes through here, so a copy
 * gets its own list of scores.
 */
#include "ui/common/ResultPageParameters.h"

#include "foundation/PoolManager.h"

namespace UI {

ResultPageParameters* ResultPageParameters::Create(std::vector<Fennick::SaveModule::PlayerScoreData> scores,
                                                   bool fromSoloLeaderboard)
{
    auto* parameters = Orvo::PoolManager::Acquire<ResultPageParameters>();
    parameters->Scores = std::move(scores);
    parameters->FromSoloLeaderboard = fromSoloLeaderboard;
    return parameters;
}

}  // namespace UI
