/*
 * Turns a card's requirements into a row of pooled views. The requirement's type picks a prefab,
 * an instance of it is acquired under the container and configured, and ResetInstance releases
 * what was acquired. Configuring adds to the row already there, so reset before showing another
 * card.
 */
#include "ui/common/cardview/CardRequirementController.h"

#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "model/QV_EnumNames.h"
#include "ui/common/cardview/RequirementViews.h"

namespace UI::Cards {

void CardRequirementController::ConfigureRequirements(const CardRequirementList& requirements)
{
    for (const auto& requirement : requirements)
        if (requirement) ConfigureBaseRequirement(*requirement);
}

void CardRequirementController::ConfigureBaseRequirement(const QV_CardRequirement& requirement)
{
    engine::GameObject* prefab =
        m_CardRequirementUIDataSet ? m_CardRequirementUIDataSet->GetPrefabByRequirementType(requirement.RequirementType)
                                   : nullptr;
    // A missing data set and a type without a prefab both end here; the other requirements still
    // get their views.
    if (!prefab) {
        Orvo::Log::Fatal("No prefab found for the requirement " + EnumName(requirement.RequirementType));
        return;
    }
    auto* pools = Orvo::ResourceManager::Instance();
    engine::GameObject* instance = pools ? pools->AcquireInstance(prefab, m_RequirementContainer, true, true) : nullptr;
    if (!instance) return;
    if (auto* view = instance->GetComponent<BaseCardRequirementUI>()) view->ConfigureCardRequirementUI(requirement);
    // Recorded even without a requirement component, so that it is released too.
    requirementsToReset.push_back(instance);
}

void CardRequirementController::ResetInstance()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (engine::GameObject* view : requirementsToReset) pools->ReleaseInstance(view, Orvo::ReleaseOption::KEEP);
    requirementsToReset.clear();
}

}  // namespace UI::Cards
