// The view templates one card size draws with, by component kind: requirements, effects and actions, and
// the templates of the shared small parts.
#pragma once

#include "model/QV_CardTypes.h"
#include "ui/common/kit/CardUIDataSet.h"

namespace UI::Cards {

using UI::CardActionUIDataSet;
using UI::CardEffectUIDataSet;
using UI::CardRequirementUIDataSet;

struct CardViewSets {
    const CardRequirementUIDataSet* Requirements = nullptr;
    const CardEffectUIDataSet* Effects = nullptr;
    const CardActionUIDataSet* Actions = nullptr;
    engine::GameObject* ResourcePrefab = nullptr;
    engine::GameObject* TagPrefab = nullptr;
    engine::GameObject* OrPrefab = nullptr;
    engine::GameObject* SlashPrefab = nullptr;
    engine::GameObject* TerraRatingPrefab = nullptr;
};

}  // namespace UI::Cards
