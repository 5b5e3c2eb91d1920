/*
 * Sorts score records and derives places and winners from the sorted order. DenseRanks works on
 * the records alone, while SortPlayers and SetWinners ask moneyOf for the tie-break. SetWinners
 * relies on the order SortPlayers leaves, so it has to run after it.
 */
#include "ui/common/ResultRanking.h"

#include <algorithm>

namespace UI::ResultRanking {

std::vector<std::pair<int, int>> DenseRanks(std::vector<PlayerScoreData>& scores)
{
    std::stable_sort(scores.begin(), scores.end(), [](const PlayerScoreData& a, const PlayerScoreData& b) {
        if (a.FinalScore != b.FinalScore) return a.FinalScore > b.FinalScore;
        return a.Credits > b.Credits;
    });
    std::vector<std::pair<int, int>> ranks;
    int rank = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool same =
            i > 0 && scores[i].FinalScore == scores[i - 1].FinalScore && scores[i].Credits == scores[i - 1].Credits;
        // The rank rises only when score or credits differ from the record before: 80/10, 80/10,
        // 75/30 gives 1, 1, 2. Each pair holds the player's local id, then the rank.
        if (!same) ++rank;
        ranks.emplace_back(scores[i].PlayerLocalId(), rank);
    }
    return ranks;
}

void SortPlayers(std::vector<PlayerScoreData*>& order, const std::function<int(int)>& moneyOf)
{
    // Every pair is compared, so this works on the unsorted list; marks are only set here, never
    // cleared.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (order[i]->FinalScore == order[j]->FinalScore) order[i]->HasEquality = order[j]->HasEquality = true;
    std::stable_sort(order.begin(), order.end(), [&moneyOf](const PlayerScoreData* a, const PlayerScoreData* b) {
        if (a == b) return false;
        if (a->FinalScore != b->FinalScore) return a->FinalScore > b->FinalScore;
        return moneyOf(a->PlayerLocalId()) > moneyOf(b->PlayerLocalId());
    });
}

void SetWinners(std::vector<PlayerScoreData*>& order, const std::function<int(int)>& moneyOf)
{
    for (PlayerScoreData* score : order) score->IsWinner = false;
    if (order.empty()) return;
    // A lone player is never marked as winner.
    order.front()->IsWinner = order.size() > 1;
    if (!order.front()->IsWinner) return;
    const int bestScore = order.front()->FinalScore;
    const int bestMoney = moneyOf(order.front()->PlayerLocalId());
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The list is sorted, so the first record below the best ends the search. With 80/12,
        // 80/12, 80/9 the first two win and the third stops the loop.
        if (order[i]->FinalScore < bestScore || moneyOf(order[i]->PlayerLocalId()) < bestMoney) break;
        order[i]->IsWinner = true;
    }
}

}  // namespace UI::ResultRanking
