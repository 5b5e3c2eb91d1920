/*
 * Holds the default HUD feedback durations and lets JSON data override them by name. The
 * constructor ties each duration to the shared duration scaler, and FromJson changes only the base
 * values, so the tie to the scaler stays in place.
 */
#include "ui/common/kit/HUDAnimationDataSet.h"

#include <nlohmann/json.hpp>

#include "app/ApplicationManager.h"
#include "foundation/Log.h"

namespace UI {
namespace {

// Stores the address of the scaler rather than its present value, so one setting serves all
// durations.
engine::ScaledFloat Scaled(float seconds) { return {seconds, &ApplicationManager::FeedbackDurationScaler}; }

}  // namespace

HUDAnimationDataSet::HUDAnimationDataSet()
    : ResourceParticleSystemDelay(Scaled(0.4f)),
      ResourceQuantityChangePostDelay(Scaled(0.5f)),
      EnergyToHeatTransferPreDelay(Scaled(2.f)),
      EnergyToHeatTransferPostDelay(Scaled(2.f)),
      ResourceTickerAnimationSecondsPerUnit(Scaled(0.33f)),
      ShowResourceAnimationLength(Scaled(1.f)),
      TimeResourceWonShown(Scaled(1.5f)),
      DelayBetweenResourceWonAnimation(Scaled(0.25f)),
      MaxRandomDelayBeforeProduction(Scaled(0.33f))
{}

bool HUDAnimationDataSet::FromJson(const nlohmann::json& data)
{
    // Used only to prefix the error messages; an asset without a path is named by its type.
    const std::string asset = GetPath().empty() ? "HUDAnimationDataSet" : GetPath();
    if (!data.is_object()) {
        Orvo::Log::Error(asset + ": not an object", Orvo::LogTags::UI);
        return false;
    }
    struct Field {
        const char* Name;
        engine::ScaledFloat* Value;
    };
    // The names are the JSON keys, matched exactly. A new duration needs a row here as well as a
    // member, or its key is refused as unknown.
    const Field fields[] = {{"ResourceParticleSystemDelay", &ResourceParticleSystemDelay},
                            {"ResourceQuantityChangePostDelay", &ResourceQuantityChangePostDelay},
                            {"EnergyToHeatTransferPreDelay", &EnergyToHeatTransferPreDelay},
                            {"EnergyToHeatTransferPostDelay", &EnergyToHeatTransferPostDelay},
                            {"ResourceTickerAnimationSecondsPerUnit", &ResourceTickerAnimationSecondsPerUnit},
                            {"ShowResourceAnimationLength", &ShowResourceAnimationLength},
                            {"TimeResourceWonShown", &TimeResourceWonShown},
                            {"DelayBetweenResourceWonAnimation", &DelayBetweenResourceWonAnimation},
                            {"MaxRandomDelayBeforeProduction", &MaxRandomDelayBeforeProduction}};
    for (const auto& [key, value] : data.items()) {
        if (key == "$type") continue;
        const Field* field = nullptr;
        for (const Field& f : fields)
            if (key == f.Name) field = &f;
        if (!field) {
            Orvo::Log::Error(asset + ": $." + key + ": unknown field", Orvo::LogTags::UI);
            return false;
        }
        // The type is tested first because get throws on a value that is not a number. Zero is
        // accepted, -0.5 is refused.
        if (!value.is_number() || value.get<double>() < 0.0) {
            Orvo::Log::Error(asset + ": $." + key + ": not a duration in seconds: " + value.dump(), Orvo::LogTags::UI);
            return false;
        }
        // Values are applied as they are read, so when a later key is refused the earlier ones
        // have already taken effect.
        field->Value->ChangeBaseValue(value.get<float>());
    }
    return true;
}

}  // namespace UI
