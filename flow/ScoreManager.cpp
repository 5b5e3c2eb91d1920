/*
 * Computes each seat's end score from the game data and keeps the result for later reads. The
 * first call to GetPlayerScores runs the whole calculation: award points for all seats first, then
 * one score per player board, since a board's total reads those award points. The same pass fills
 * the per-tile city and greenery lists and the award table, so their getters find nothing until it
 * has run. It also reports achievements to the sink, which makes a first read of the scores more
 * than a plain query.
 */
#include "flow/ScoreManager.h"

#include <algorithm>
#include <climits>

#include "actions/VictoryPointBank.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {
// Shared empty result for the getters that return a reference; it has to outlive the call, so a
// local vector would not do.
const std::vector<std::pair<int, int>> kNoEntries;
}  // namespace

// Needs a model context, since the pointer is dereferenced before delegating. m_Game is set in the
// body because a delegating constructor takes no member initialisers; once set, UnlockAchievements
// takes its sink from the game's views instead of m_Achievements.
ScoreManager::ScoreManager(QV_Game& game) : ScoreManager(*game.GetModelContext(), game.GameInfo) { m_Game = &game; }

ScoreManager::ScoreManager(IGameModelContext& context, const QV_GameInfo* gameInfo, IScoreAchievements* achievements)
    : m_Context(&context), m_GameData(context.GetGameData()), m_GameInfo(gameInfo), m_Achievements(achievements)
{}

// Calculates once and hands out the same vector while the cache is filled, so board changes made
// after the first call don't show in it. An empty result is cached too.
const std::vector<PlayerScoreData>& ScoreManager::GetPlayerScores()
{
    if (!m_CachedPlayerScores)
        m_CachedPlayerScores = std::make_unique<std::vector<PlayerScoreData>>(CalculateAllPlayersScore());
    return *m_CachedPlayerScores;
}

// A pair with no entry gives 0, which covers awards nobody bought as well as a table not yet
// filled.
int ScoreManager::GetAwardScore(EAwardType type, int playerLocalId) const
{
    auto it = m_AwardPlayerScores.find({type, playerLocalId});
    return it == m_AwardPlayerScores.end() ? 0 : it->second;
}

// Equal scores share a rank and the next lower score takes the following number: 90, 80, 80, 70
// rank as 1, 2, 2, 3. Gives -1 when there are no scores, no game info, or the local seat is not
// among the scores.
int ScoreManager::GetMyRank()
{
    const std::vector<PlayerScoreData>& scores = GetPlayerScores();
    if (scores.empty() || !m_GameInfo) return -1;
    std::vector<std::pair<int, int>> pairs;
    for (const PlayerScoreData& score : scores) pairs.emplace_back(score.PlayerLocalId(), score.FinalScore);
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const int me = m_GameInfo->GetMyPlayerLocalId();
    int rank = 0;
    int previous = 0;
    for (const auto& [id, finalScore] : pairs) {
        if (finalScore != previous) ++rank;
        previous = finalScore;
        if (id == me) return rank;
    }
    return -1;
}

const std::vector<std::pair<int, int>>& ScoreManager::GetCitiesScore(int playerLocalId) const
{
    auto it = m_CitiesScore.find(playerLocalId);
    return it == m_CitiesScore.end() ? kNoEntries : it->second;
}

const std::vector<std::pair<int, int>>& ScoreManager::GetGreeneriesScore(int playerLocalId) const
{
    auto it = m_GreeneriesScore.find(playerLocalId);
    return it == m_GreeneriesScore.end() ? kNoEntries : it->second;
}

std::vector<PlayerScoreData> ScoreManager::CalculateAllPlayersScore()
{
    std::vector<PlayerScoreData> scores;
    if (!m_GameData) return scores;
    scores.reserve(m_GameData->PlayerBoardData.size());
    std::vector<int> ids;
    for (const auto& [id, board] : m_GameData->PlayerBoardData) ids.push_back(id);
    // Must come before the loop below, as CalculatePlayerScore reads each seat's points back
    // through GetAwardScore.
    if (m_GameData->AwardsData) CalculatePurchasedAwardsScore(ids, *m_GameData->AwardsData);
    for (const auto& [id, board] : m_GameData->PlayerBoardData) scores.push_back(CalculatePlayerScore(*board));
    return scores;
}

void ScoreManager::CalculatePurchasedAwardsScore(const std::vector<int>& playerIds, const QV_AwardsData& awards)
{
    m_AwardPlayerScores.clear();
    // PurchasedAchievements is a bit mask with one bit per award type. Stopping at bit 30 keeps
    // the shifted flag a positive int.
    for (int bit = 0; bit < 31; ++bit) {
        const int flag = 1 << bit;
        if ((awards.PurchasedAchievements & flag) != 0) {
            CalculateAwardPlayerScores(static_cast<EAwardType>(flag), awards, playerIds);
        }
    }
}

// Ranks all seats on one award and stores points for each, zero included. Values 7, 5, 5 give
// first place to one seat and second place to both others; 7, 7, 5 gives first place twice and no
// second.
void ScoreManager::CalculateAwardPlayerScores(EAwardType type, const QV_AwardsData& awards,
                                              const std::vector<int>& playerIds)
{
    if (type == EAwardType::None || !m_Context) return;
    std::vector<int> values;
    int best = INT_MIN;
    int second = INT_MIN;
    bool uniqueBest = false;
    for (int id : playerIds) {
        const int value = AchievementHandler::GetPlayerAwardProgressValue(type, id, *m_Context);
        values.push_back(value);
        if (value > best) {
            // The old leader drops to second. With 5, 7, 6 the second value becomes 5 here, then 6
            // in the last branch.
            second = best;
            best = value;
            uniqueBest = true;
        } else if (value == best) {
            uniqueBest = false;
        } else if (value > second) {
            second = value;
        }
    }
    // Second place pays only behind a sole leader and with at least three seats; in a two-player
    // game the loser gets 0.
    const bool secondPlaceScored = uniqueBest && playerIds.size() > 2;
    for (std::size_t i = 0; i < playerIds.size(); ++i) {
        int points = 0;
        if (values[i] == best) {
            points = awards.FirstScoreValue;
        } else if (secondPlaceScored && values[i] == second) {
            points = awards.SecondScoreValue;
        }
        m_AwardPlayerScores[{type, playerIds[i]}] = points;
    }
}

// One point per greenery found within range 1 of each city. Cities are counted separately, so a
// greenery in range of two of them scores twice. The lookup is given no player id for the
// greeneries.
int ScoreManager::CalculateCitiesScore(int playerId, PlayerScoreData& /*score*/, const QV_GameBoardData& board)
{
    int total = 0;
    auto& entries = m_CitiesScore[playerId];
    // Clearing first keeps a repeated calculation from listing the same tiles twice.
    entries.clear();
    for (QV_GridSlotTileData* city : board.GetPlacedTiles(playerId, GridTileTypeHelper::CityTileTypes())) {
        const int tileId = city->TileID();
        const int greeneries =
            static_cast<int>(board.GetTileSlotsInRange(tileId, EGridTileType::Greenery, 1, false).size());
        entries.emplace_back(tileId, greeneries);
        total += greeneries;
    }
    return total;
}

int ScoreManager::CalculateGreeneriesScore(int playerId, PlayerScoreData& /*score*/, const QV_GameBoardData& board)
{
    int total = 0;
    auto& entries = m_GreeneriesScore[playerId];
    entries.clear();
    for (QV_GridSlotTileData* greenery : board.GetPlacedTiles(EGridTileType::Greenery, playerId)) {
        entries.emplace_back(greenery->TileID(), POINT_PER_GREENERY);
        total += POINT_PER_GREENERY;
    }
    return total;
}

// Sums rating, cities, greeneries, milestones, awards and card points. For example 30 + 4 + 6 + 5
// + 5 make a subtotal of 50, and 12 victory points bring FinalScore to 62. Credits are recorded
// but not added.
PlayerScoreData ScoreManager::CalculatePlayerScore(const QV_PlayerBoardData& board)
{
    const int id = board.PlayerLocalID;
    Orvo::Log::InfoLazy([&] { return "CalculatePlayerScore of player : " + std::to_string(id); },
                        Orvo::GameLogTags::GameState);
    PlayerScoreData score(id);
    score.VovavedavuroScore = board.VovavedavuroRating;
    score.Credits = board.ResourceBank ? board.ResourceBank->MegaCredits()->Quantity() : 0;

    if (m_GameData->BoardData) {
        score.CitiesScore = CalculateCitiesScore(id, score, *m_GameData->BoardData);
        score.GreeneriesScore = CalculateGreeneriesScore(id, score, *m_GameData->BoardData);
    }
    int milestones = 0;
    if (const QV_MilestonesData* data = m_GameData->MilestonesData.get()) {
        for (const auto& slot : data->Achievements) {
            if (slot && slot->PlayerID == id && slot->Type != EMilestoneType::None) {
                score.MilestonesScore.emplace_back(static_cast<int>(slot->Type), data->ScoreValue);
                milestones += data->ScoreValue;
            }
        }
    }
    int subtotal = score.CitiesScore + score.VovavedavuroScore + score.GreeneriesScore + milestones;

    const bool solo = m_GameInfo && m_GameInfo->IsSoloModeGame();
    // Solo games leave AwardsScore empty; without game info the game counts as not solo. Otherwise
    // every one of the 16 types gets an entry, with 0 where the seat earned nothing.
    if (!solo) {
        for (int bit = 0; bit < 16; ++bit) {
            const auto type = static_cast<EAwardType>(1 << bit);
            const int points = GetAwardScore(type, id);
            score.AwardsScore.emplace_back(static_cast<int>(type), points);
            subtotal += points;
        }
    }
    // A missing bank, or one of another type, yields 0 victory points.
    const auto* bank = dynamic_cast<const VictoryPointBank*>(board.VictoryPointBank.get());
    const QV_GameDataSet* dataSet = m_Context ? m_Context->GetGameDataSet() : nullptr;
    score.VictoryPoints = bank && dataSet ? bank->CalculateVictoryPoints(*m_GameData, *dataSet) : 0;
    score.FinalScore = subtotal + score.VictoryPoints;
    // Runs last because it reads the finished AwardsScore, VictoryPoints and FinalScore.
    UnlockAchievements(board, score);
    return score;
}

void ScoreManager::UnlockAchievements(const QV_PlayerBoardData& board, const PlayerScoreData& score) const
{
    IScoreAchievements* sink = m_Game ? m_Game->Views().ScoreAchievements : m_Achievements;
    if (!sink || !m_GameInfo) return;
    const QV_Player* seat = m_GameInfo->GetPlayerWithLocalId(board.PlayerLocalID);
    if (!seat || seat->IsAI()) return;
    // Online, only the local seat may unlock anything on this machine; offline, every human seat
    // can.
    if (m_GameInfo->IsOnline && board.PlayerLocalID != m_GameInfo->GetMyPlayerLocalId()) return;

    // Counts the awards that paid exactly 5 points to this seat.
    const int fullAwards = static_cast<int>(std::count_if(score.AwardsScore.begin(), score.AwardsScore.end(),
                                                          [](const auto& entry) { return entry.second == 5; }));
    if (fullAwards == 3) sink->ActivateAchievement(IScoreAchievements::EAchievement::BiggestReward);
    if (score.VictoryPoints > 14) sink->ActivateAchievement(IScoreAchievements::EAchievement::WinnerWinnerTerraformer);
    const EBoardType boardType = m_GameInfo->BoardType;
    if (fullAwards == 3 && (boardType == EBoardType::Tolvane || boardType == EBoardType::Vantis)) {
        sink->SetFullAwards(boardType);
    }
    // Checked after SetFullAwards so that a game completing the second of the two boards can count
    // at once.
    if (sink->HasFullAwards(EBoardType::Tolvane) && sink->HasFullAwards(EBoardType::Vantis)) {
        sink->ActivateAchievement(IScoreAchievements::EAchievement::GreatChampion);
    }
    if (!sink->IsTutorialActive() && score.FinalScore >= 100 &&
        (boardType == EBoardType::Tolvane || boardType == EBoardType::Vantis)) {
        sink->ActivateAchievement(IScoreAchievements::EAchievement::Master);
    }
}
