// The end-of-game score of every player: terraform rating, cities and greeneries, milestones, awards and card
// victory points. Computed once, on the first request, and kept.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "saves/LocalSoloGameSave.h"
#include "model/QV_RulesTypes.h"

class IGameModelContext;
class QV_AwardsData;
class QV_GameBoardData;
class QV_GameData;
class QV_GameInfo;
class QV_Game;
class QV_PlayerBoardData;

using PlayerScoreData = Fennick::SaveModule::PlayerScoreData;

// Where score achievements go: the achievement manager and the user data (the game's views,
// GameViews::ScoreAchievements). None: nothing is unlocked.
class IScoreAchievements {
public:
    virtual ~IScoreAchievements() = default;

    enum class EAchievement : int { BiggestReward = 6, WinnerWinnerTerraformer = 19, GreatChampion = 27, Master = 28 };
    virtual void ActivateAchievement(EAchievement achievement) = 0;
    // The user's persistent all-awards flags of the two extra maps.
    virtual bool HasFullAwards(EBoardType board) const = 0;
    virtual void SetFullAwards(EBoardType board) = 0;
    virtual bool IsTutorialActive() const = 0;
};

class ScoreManager {
public:
    static constexpr int POINT_PER_GREENERY = 1;

    // Scores the game, unlocking the achievements of its views.
    explicit ScoreManager(QV_Game& game);
    // Scores the game data of a model context (the settings give the variant, the board and this user); this
    // user's achievements go to the sink when there is one.
    ScoreManager(IGameModelContext& context, const QV_GameInfo* gameInfo, IScoreAchievements* achievements = nullptr);

    // Computed on the first call; the same list afterwards.
    const std::vector<PlayerScoreData>& GetPlayerScores();
    int GetAwardScore(EAwardType type, int playerLocalId) const;
    // Equal final scores share a rank; -1 when this user has no score.
    int GetMyRank();
    // The (tile id, points) entries behind a player's city and greenery points.
    const std::vector<std::pair<int, int>>& GetCitiesScore(int playerLocalId) const;
    const std::vector<std::pair<int, int>>& GetGreeneriesScore(int playerLocalId) const;

    std::vector<PlayerScoreData> CalculateAllPlayersScore();
    void CalculatePurchasedAwardsScore(const std::vector<int>& playerIds, const QV_AwardsData& awards);
    void CalculateAwardPlayerScores(EAwardType type, const QV_AwardsData& awards, const std::vector<int>& playerIds);
    PlayerScoreData CalculatePlayerScore(const QV_PlayerBoardData& board);
    int CalculateCitiesScore(int playerId, PlayerScoreData& score, const QV_GameBoardData& board);
    int CalculateGreeneriesScore(int playerId, PlayerScoreData& score, const QV_GameBoardData& board);

private:
    void UnlockAchievements(const QV_PlayerBoardData& board, const PlayerScoreData& score) const;

    IGameModelContext* m_Context = nullptr;
    QV_GameData* m_GameData = nullptr;
    const QV_GameInfo* m_GameInfo = nullptr;
    IScoreAchievements* m_Achievements = nullptr;
    // The scored game, whose views give the achievements; none for a model context.
    const QV_Game* m_Game = nullptr;
    std::unique_ptr<std::vector<PlayerScoreData>> m_CachedPlayerScores;
    std::map<std::pair<EAwardType, int>, int> m_AwardPlayerScores;
    std::map<int, std::vector<std::pair<int, int>>> m_CitiesScore;
    std::map<int, std::vector<std::pair<int, int>>> m_GreeneriesScore;
};
