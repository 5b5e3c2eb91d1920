/*
 * Turns ordered seat results into score records in one pass, comparing each seat with the one
 * before it, so tied seats must be adjacent.
 */
#include "online/protocol/FinalScores.h"

namespace online::protocol {

std::vector<com::quillory::FinalScore> BuildFinalScores(const std::vector<SeatResult>& orderedResults)
{
    std::vector<com::quillory::FinalScore> scores;
    scores.reserve(orderedResults.size());
    int place = 0;
    for (std::size_t i = 0; i < orderedResults.size(); ++i) {
        const SeatResult& seat = orderedResults[i];
        const bool tiedWithPrevious =
            i > 0 && seat.Points == orderedResults[i - 1].Points && seat.Credits == orderedResults[i - 1].Credits;
        // Places have no gaps after a tie: points and credits 10/5, 10/5, 8/3 give ranks 1, 2, 3
        // and scores 1, 1, 2.
        if (!tiedWithPrevious) {
            ++place;
        }
        com::quillory::FinalScore score;
        score.set_player_id(seat.PlayerId);
        score.set_game_rank(static_cast<std::int32_t>(i + 1));
        score.set_game_score(static_cast<float>(place));
        scores.push_back(std::move(score));
    }
    return scores;
}

}  // namespace online::protocol
