// The timings of the HUD's feedback: how long the resource, production and energy-to-heat sequences of the tray
// and the player tabs wait and show. Each is authored in seconds and read through the user's animation-speed
// setting, so that a change of the setting applies the next time a sequence is built.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/ScaledFloat.h"

namespace UI {

class HUDAnimationDataSet : public engine::Asset {
public:
    HUDAnimationDataSet();

    engine::ScaledFloat ResourceParticleSystemDelay;
    engine::ScaledFloat ResourceQuantityChangePostDelay;
    engine::ScaledFloat EnergyToHeatTransferPreDelay;
    engine::ScaledFloat EnergyToHeatTransferPostDelay;
    engine::ScaledFloat ResourceTickerAnimationSecondsPerUnit;
    engine::ScaledFloat ShowResourceAnimationLength;
    engine::ScaledFloat TimeResourceWonShown;
    engine::ScaledFloat DelayBetweenResourceWonAnimation;
    engine::ScaledFloat MaxRandomDelayBeforeProduction;

    // Every field is optional and keeps its default; a field that is not a non-negative number is refused.
    bool FromJson(const nlohmann::json& data) override;
};

}  // namespace UI
