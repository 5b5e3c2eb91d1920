// The settings of the online root's service-status monitor: a designer asset, with a default asset
// "CoreApplicationDefaultData" in the content folder's "online" folder that the root falls back to. The asset is
// a JSON object in a ".asset" file: the online folder's ".json" files are the online layer's content graphs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CorvaneNet::Foundation {

struct CoreApplicationData {
    // The hosted status page's components whose state the monitor reports.
    std::vector<std::string> InfrastructureStatusComponentIdsToMonitor{"q7x2k9m4w1za"};
    // The monitor's polling period, in seconds.
    float InfrastructureStatusMonitoringRefreshInterval = 15.f;
    // Kept with the asset; nothing reads it.
    bool CheckInfrastructureStatusAtLaunchTime = true;
    // The template of the status display the monitor makes; none by default.
    std::string InfrastructureStatusController;

    static constexpr const char* kDefaultAssetName = "CoreApplicationDefaultData";

    // The JSON asset "<name>.asset" of the content folder's "online" folder: members missing from it keep the
    // defaults above. None (with the reason in error) when the file cannot be read or a member has the wrong kind.
    static std::optional<CoreApplicationData> LoadResource(const std::string& name, std::string* error = nullptr);
};

}  // namespace CorvaneNet::Foundation
