// What a person can do through the interface of a tutorial game: of the milestones only Terraformer can be
// claimed and of the awards only Landlord funded, and with the beginner corporation every starting card is
// received (the page shows them chosen). A seat's AI follows them when it stands for a person there.
#pragma once

#include "model/QV_RulesTypes.h"

namespace TutorialLimits {

inline bool AllowsMilestone(EMilestoneType type) { return type == EMilestoneType::Terraformer; }
inline bool AllowsAward(EAwardType type) { return type == EAwardType::Landlord; }

}  // namespace TutorialLimits
