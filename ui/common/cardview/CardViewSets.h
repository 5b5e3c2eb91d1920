// The view templates one card size draws with, by component kind: requirements, requirement changes,
// effects and actions.
#pragma once

#include "model/QV_CardTypes.h"
#include "ui/common/cardview/ViewTemplateSet.h"

namespace UI::Cards {

using CardRequirementUIDataSet = ViewTemplateSet<ECardRequirement>;
using CardEffectUIDataSet = ViewTemplateSet<ECardEffect>;
using CardActionUIDataSet = ViewTemplateSet<ECardAction>;

struct CardViewSets {
    CardRequirementUIDataSet Requirements;
    CardEffectUIDataSet Effects;
    CardActionUIDataSet Actions;
    // Templates of the shared small parts.
    engine::GameObject* ResourcePrefab = nullptr;
    engine::GameObject* TagPrefab = nullptr;
    engine::GameObject* OrPrefab = nullptr;
    engine::GameObject* SlashPrefab = nullptr;
    engine::GameObject* TerraRatingPrefab = nullptr;
};

}  // namespace UI::Cards
