/*
 * Turns victory-point effects into pooled views under a container. For each effect it finds a
 * template by the effect's kind, acquires an instance, lets the view fill itself in and records
 * the instance. ResetController gives the recorded instances back; configuring again without it
 * adds to the views already there.
 */
#include "ui/common/kit/VictoryPointController.h"

#include "engine/core/Debug.h"
#include "engine/ui/Layout.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/VictoryPointEffectViews.h"

namespace UI {

void VictoryPointController::Awake()
{
    if (!m_VPContainer) m_VPContainer = GetTransform();
    // A set assigned beforehand is kept; the shared one is just the default.
    if (!m_VPEffectUIDataSet) m_VPEffectUIDataSet = &UIDataSets::VPEffects();
    BaseVictoryPointEffectUI::RegisterTemplates();
}

void VictoryPointController::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    m_VPContainer = map.Remap(m_VPContainer);
    // The clone must not keep the original's list, or its reset would release views that belong to
    // the original.
    m_InstantiatedVPEffects.clear();
}

void VictoryPointController::ConfigureVPEffects(const std::vector<const IncreaseVictoryPointEffect*>& effects)
{
    for (const IncreaseVictoryPointEffect* effect : effects)
        if (effect) ConfigureBaseVPEffect(*effect);
}

void VictoryPointController::ConfigureBaseVPEffect(const IncreaseVictoryPointEffect& effect)
{
    engine::GameObject* view =
        m_VPEffectUIDataSet ? m_VPEffectUIDataSet->GetPrefabByVPEffect(effect.VPEffect) : nullptr;
    if (!view) {
        engine::Debug::LogError("No prefab found for the VP effect " + EnumName(effect.VPEffect) + ".");
        return;
    }
    Orvo::ResourceManager* pools = Orvo::ResourceManager::Instance();
    engine::GameObject* instance = pools ? pools->AcquireInstance(view, m_VPContainer, true, true) : nullptr;
    if (!instance) return;
    if (auto* ui = instance->GetComponent<BaseVictoryPointEffectUI>()) ui->ConfigureVPEffectUI(effect);
    // The view's width depends on the texts just set, so it is laid out now.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(instance->GetTransform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    m_InstantiatedVPEffects.push_back(instance);
}

void VictoryPointController::ResetController()
{
    // The manager may already be gone, in which case there is no pool to return to and the list is
    // simply emptied.
    if (Orvo::ResourceManager::IsInstanced())
        for (engine::GameObject* instance : m_InstantiatedVPEffects)
            Orvo::ResourceManager::Instance()->ReleaseInstance(instance, Orvo::ReleaseOption::KEEP);
    m_InstantiatedVPEffects.clear();
}

}  // namespace UI
