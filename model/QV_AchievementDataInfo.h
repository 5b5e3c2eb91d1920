// The milestone and award rule data of one map: prices, requirements and scores.
#pragma once

#include <vector>

#include "model/ContentObject.h"
#include "model/QV_GameAchievementsData.h"
#include "model/QV_RulesTypes.h"

// Pairs one milestone type with one number; the type does not say how the number is compared, and
// an untouched entry is None with 0.
struct QV_MilestoneRequirement {
    static constexpr const char* ContentRecordName = "QV_MilestoneRequirement";
    EMilestoneType MilestoneType = EMilestoneType::None;
    int RequirementValue = 0;
};

struct QV_AchievementDataInfo {
    static constexpr const char* ContentRecordName = "QV_AchievementDataInfo";
    // Both cost lists start empty and nothing here ties their lengths to each other or to
    // MilestonesRequirements, so check an index against the list it is used on.
    std::vector<int> AwardCosts;
    std::vector<int> MilestoneCosts;
    std::vector<QV_MilestoneRequirement> MilestonesRequirements;
    int FirstAwardScoreValue = 0;
    int SecondAwardScoreValue = 0;
    int MilestoneScoreValue = 0;
};

using QV_MilestoneDataInfo_UI = QV_AchievementDataInfo_UI<EMilestoneType>;
using QV_AwardDataInfo_UI = QV_AchievementDataInfo_UI<EAwardType>;

// The presentation of a map's milestones and awards.
class QV_AchievementDataSet_UI : public ContentObject {
    SOLWEND_CONTENT_CLASS(QV_AchievementDataSet_UI)
    std::vector<QV_MilestoneDataInfo_UI> MilestoneDataInfo;
    std::vector<QV_AwardDataInfo_UI> AwardDataInfo;
};

using QV_MilestoneRuleDataSet = QV_AchievementDataSet<EMilestoneType, EGameExtension>;
using QV_AwardRuleDataSet = QV_AchievementDataSet<EAwardType, EGameExtension>;

// Template instances get their record name from this trait, while the plain structs above carry a
// ContentRecordName member. The alias is not a new type, so this specializes the trait for
// QV_AchievementDataInfo_UI<EMilestoneType> itself, and it must be seen before any use that would
// instantiate the general trait.
template <>
struct ContentRecordTraits<QV_MilestoneDataInfo_UI> {
    static constexpr const char* Name = "QV_MilestoneDataInfo_UI";
};
template <>
struct ContentRecordTraits<QV_AwardDataInfo_UI> {
    static constexpr const char* Name = "QV_AwardDataInfo_UI";
};
template <>
struct ContentRecordTraits<QV_MilestoneRuleDataSet> {
    // The text leaves out the second template argument, EGameExtension, and differs from the
    // alias's own name.
    static constexpr const char* Name = "QV_AchievementDataSet<EMilestoneType>";
};
template <>
struct ContentRecordTraits<QV_AwardRuleDataSet> {
    static constexpr const char* Name = "QV_AchievementDataSet<EAwardType>";
};
// This instance has no alias here, so its type is written out in full.
template <>
struct ContentRecordTraits<QV_AchievementRequirementData<EMilestoneType, EGameExtension>> {
    static constexpr const char* Name = "QV_AchievementRequirementData<EMilestoneType>";
};
template <>
struct ContentRecordTraits<QV_AchievementRequirementData<EAwardType, EGameExtension>> {
    static constexpr const char* Name = "QV_AchievementRequirementData<EAwardType>";
};
