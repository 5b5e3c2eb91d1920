// The lookups of a player's action bank by kind of action.
#include <typeinfo>

#include "actions/AwardPlayerAction.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "actions/TradeWithHestrelPlayerAction.h"

// The first match in filing order wins. A null entry fails the cast and is skipped, and a miss
// returns null without the log line that GetSpecificPlayerAction writes.
StandardProjectPlayerAction* PlayerActionBank::GetStandardProjectPlayerAction(EStandardProject project) const
{
    for (PlayerAction* action : AllActions)
        if (auto* standard = dynamic_cast<StandardProjectPlayerAction*>(action);
            standard && standard->StandardProjectType() == project)
            return standard;
    return nullptr;
}

PlayerAction* PlayerActionBank::GetConversionPlayerAction(EResourceType resource) const
{
    // Picks the exact class to look for; null marks a resource with no conversion, which ends the
    // lookup before the scan.
    const std::type_info* wanted = resource == EResourceType::Plant  ? &typeid(PlantConversionPlayerAction)
                                   : resource == EResourceType::Heat ? &typeid(HeatConversionPlayerAction)
                                                                     : nullptr;
    if (!wanted) return nullptr;
    // Comparing typeid rejects derived classes, which dynamic_cast would accept. The null test
    // must come first, since typeid on a dereferenced null pointer throws std::bad_typeid.
    for (PlayerAction* action : AllActions)
        if (action && typeid(*action) == *wanted) return action;
    return nullptr;
}

// The type number has meaning only together with the category: type 2 under Milestone matches the
// milestone whose enum value is 2, and under Award the award with value 2.
PlayerAction* PlayerActionBank::GetAchievementPlayerAction(EAchievementCategory category, int type) const
{
    for (PlayerAction* action : AllActions) {
        if (category == EAchievementCategory::Milestone) {
            if (auto* milestone = dynamic_cast<MilestonePlayerAction*>(action);
                milestone && static_cast<int>(milestone->MilestoneType()) == type)
                return milestone;
        } else if (category == EAchievementCategory::Award) {
            if (auto* award = dynamic_cast<AwardPlayerAction*>(action);
                award && static_cast<int>(award->AwardType()) == type)
                return award;
        } else {
            // No action can match another category, so the scan stops at the first entry.
            return nullptr;
        }
    }
    return nullptr;
}

// An action is listed at most once, and classes derived from either kind count too. The vector is
// a fresh copy of the pointers, so later filing doesn't change it.
std::vector<PlayerAction*> PlayerActionBank::GetAllActionPopupPlayerActions() const
{
    std::vector<PlayerAction*> list;
    for (PlayerAction* action : AllActions)
        if (dynamic_cast<BlueCardPlayerAction*>(action) || dynamic_cast<TradeWithHestrelPlayerAction*>(action))
            list.push_back(action);
    return list;
}
