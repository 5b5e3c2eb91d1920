/*
 * Looks up one category's points in a score record: awards and milestones are added up, while the
 * other categories are read as stored.
 */
#include "ui/board/results/ResultTypes.h"

namespace UI {

int GetScorePerType(const PlayerScoreData& data, EScoreType type)
{
    // Only the second of each pair counts, so {(1, 5), (4, 2)} gives 7 and an empty list gives 0.
    auto sum = [](const std::vector<std::pair<int, int>>& pairs) {
        int total = 0;
        for (const auto& [key, points] : pairs) total += points;
        return total;
    };
    switch (type) {
    case EScoreType::AwardsScore: return sum(data.AwardsScore);
    case EScoreType::MilestonesScore: return sum(data.MilestonesScore);
    case EScoreType::VovavEdavuroScore: return data.VovavedavuroScore;
    case EScoreType::CitiesScore: return data.CitiesScore;
    case EScoreType::GreeneriesScore: return data.GreeneriesScore;
    case EScoreType::VictoryPoints: return data.VictoryPoints;
    case EScoreType::FinalScore: return data.FinalScore;
    }
    return 0;
}

}  // namespace UI
