// Builds one view per victory-point rule of a card under its container, from the view set's templates.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardEffect.h"
#include "ui/common/kit/CardUIDataSet.h"

namespace UI {

class VictoryPointController : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    engine::Transform* m_VPContainer = nullptr;
    const VPEffectUIDataSet* m_VPEffectUIDataSet = nullptr;
    std::vector<engine::GameObject*> m_InstantiatedVPEffects;

    void ConfigureVPEffects(const std::vector<const IncreaseVictoryPointEffect*>& effects);
    void ConfigureBaseVPEffect(const IncreaseVictoryPointEffect& effect);
    void ResetController();
    void ResetInstance() override { ResetController(); }

protected:
    void Awake() override;
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;
};

}  // namespace UI
