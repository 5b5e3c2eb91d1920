// Builds a card's requirement row: one pooled view per requirement, chosen by the requirement's kind.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "model/QV_CardRequirement.h"
#include "ui/common/cardview/CardViewSets.h"

namespace UI::Cards {

class CardRequirementController : public engine::MonoBehaviour {
public:
    engine::Transform* m_RequirementContainer = nullptr;
    const CardRequirementUIDataSet* m_CardRequirementUIDataSet = nullptr;

    void ConfigureRequirements(const CardRequirementList& requirements);
    void ConfigureBaseRequirement(const QV_CardRequirement& requirement);
    void ResetInstance();
    const std::vector<engine::GameObject*>& Views() const { return requirementsToReset; }

private:
    std::vector<engine::GameObject*> requirementsToReset;
};

}  // namespace UI::Cards
