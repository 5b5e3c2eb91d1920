/*
 * Settings are read from one JSON file into a struct that already holds its defaults, so a member
 * named in the file replaces a default and the rest stay. Failures go through one helper that
 * fills the caller's error text, when given, and returns no settings.
 */
#include "app/CoreApplicationData.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/FileRead.h"

namespace CorvaneNet::Foundation {

std::optional<CoreApplicationData> CoreApplicationData::LoadResource(const std::string& name, std::string* error)
{
    const auto fail = [error](const std::string& why) -> std::optional<CoreApplicationData> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::filesystem::path path = std::filesystem::path(engine::Assets::GetRoot()) / "online" / (name + ".asset");
    std::string bytes, why;
    if (!engine::ReadRegularFile(path, bytes, why, 64 * 1024)) return fail(why);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw; that
    // is no object, so the next check refuses it along with arrays and plain values.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object()) return fail(path.string() + " is not a JSON object");
    CoreApplicationData data;
    try {
        if (auto it = json.find("InfrastructureStatusComponentIdsToMonitor"); it != json.end())
            data.InfrastructureStatusComponentIdsToMonitor = it->get<std::vector<std::string>>();
        if (auto it = json.find("InfrastructureStatusMonitoringRefreshInterval"); it != json.end())
            data.InfrastructureStatusMonitoringRefreshInterval = it->get<float>();
        if (auto it = json.find("CheckInfrastructureStatusAtLaunchTime"); it != json.end())
            data.CheckInfrastructureStatusAtLaunchTime = it->get<bool>();
        // A null here keeps the empty default, while a null for a member above throws and fails
        // the load.
        if (auto it = json.find("InfrastructureStatusController"); it != json.end() && !it->is_null())
            data.InfrastructureStatusController = it->get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        return fail(path.string() + ": " + e.what());
    }
    // The negated test refuses NaN as well as 0 and -5.
    if (!(data.InfrastructureStatusMonitoringRefreshInterval > 0.f))
        return fail(path.string() + ": the refresh interval is not above 0");
    return data;
}

}  // namespace CorvaneNet::Foundation
