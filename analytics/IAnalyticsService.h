// The analytics sink: where the manager hands every event, user-property update and user id.
#pragma once

#include <optional>
#include <string>

#include "analytics/AnalyticsValue.h"

namespace CorvaneNet::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Called on the caller's thread; the sink keeps what it needs.
    virtual void LogEvent(const std::string& eventType, const AnalyticsProperties& eventProperties) = 0;
    virtual void UpdateUserProperties(const AnalyticsProperties& userProperties) = 0;
    virtual void SetUserId(const std::optional<std::string>& userId) = 0;
};

}  // namespace CorvaneNet::Analytics
