// Milestones and awards of a game: the live records of claims and fundings, each player's progress and the
// lists a map offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/EventParameters.h"
#include "model/QV_AchievementDataInfo.h"
#include "model/QV_GameAchievementsData.h"
#include "model/QV_RulesTypes.h"

class IGameModelContext;

class QV_MilestonesData : public QV_GameAchievementsData<EMilestoneType> {
public:
    QV_MilestonesData() : QV_GameAchievementsData<EMilestoneType>(0) {}
    QV_MilestonesData(int allowed, int scoreValue, std::vector<QV_MilestoneRequirement> requirements)
        : QV_GameAchievementsData<EMilestoneType>(allowed),
          m_Requirements(std::move(requirements)),
          ScoreValue(scoreValue)
    {}

    std::vector<QV_MilestoneRequirement> m_Requirements;
    int ScoreValue = 5;

    // -1 (logged) for a milestone without requirement.
    int GetRequirementValue(EMilestoneType type) const;
    std::unique_ptr<BaseData> Copy() const override;
};

class QV_AwardsData : public QV_GameAchievementsData<EAwardType> {
public:
    explicit QV_AwardsData(int allowed) : QV_GameAchievementsData<EAwardType>(allowed) {}
    QV_AwardsData(int allowed, int firstScore, int secondScore)
        : QV_GameAchievementsData<EAwardType>(allowed), FirstScoreValue(firstScore), SecondScoreValue(secondScore)
    {}
    int FirstScoreValue = 0;
    int SecondScoreValue = 0;
    std::unique_ptr<BaseData> Copy() const override;
};

// Progress reads the game data and data set of the context, so it answers for evaluation copies too.
class AchievementHandler {
public:
    static int GetPlayerMilestoneProgressValue(EMilestoneType type, int playerLocalId, IGameModelContext& context);
    static int GetPlayerAwardProgressValue(EAwardType type, int playerLocalId, IGameModelContext& context);
    static bool HasMilestoneRequirement(EMilestoneType type, int playerLocalId, IGameModelContext& context);
    // actionType is an EActionType value: 2 milestone, 3 award.
    static bool HasRequirement(int actionType, int type, int playerLocalId, IGameModelContext& context);
    static int GetProgressValue(int actionType, int type, int playerLocalId, IGameModelContext& context);

    static constexpr int ActionTypeMilestone = 2;
    static constexpr int ActionTypeAward = 3;
};

class AchievementUtility {
public:
    // "Board/ms_<name>_title" and "Board/award_<name>_title", through the map's interface list.
    static std::string GetMilestoneLocalizationKey(EMilestoneType type, IGameModelContext* context);
    static std::string GetAwardLocalizationKey(EAwardType type, IGameModelContext* context);
    static std::string GetMilestoneLocalizedName(EMilestoneType type, IGameModelContext* context);
    static std::string GetAwardLocalizedName(EAwardType type, IGameModelContext* context);
    static std::string GetMilestoneLogLocalizedName();
    static std::string GetAwardLogLocalizedName();
    // The first entry of the map's interface list whose bits lie within the value; the value itself without one.
    static EMilestoneType UnflaggedMilestoneType(EMilestoneType value, IGameModelContext* context);
    static EAwardType UnflaggedAwardType(EAwardType value, IGameModelContext* context);
    static std::vector<EMilestoneType> AllMilestoneTypes();
    static std::vector<EAwardType> AllAwardTypes();
    static std::vector<EMilestoneType> MilestoneTypesByBoardType(EBoardType board);
    static std::vector<EAwardType> AwardTypesByBoardType(EBoardType board);
    static std::vector<EMilestoneType> GetEnabledMilestoneType(IGameModelContext& context, EBoardType board);
    static std::vector<EAwardType> GetEnabledAwardType(IGameModelContext& context, EBoardType board);
};
