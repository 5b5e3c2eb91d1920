// Screen navigation: the current screen, the previous one and the whole seconds spent on it, and a count.
#pragma once

#include <optional>
#include <string>

#include "analytics/AnalyticsContext.h"

namespace CorvaneNet::Analytics {

class ScreenDisplayAnalyticsContext : public AnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(ScreenDisplayAnalyticsContext)
public:
    // Count 1, no previous screen, no previous time, the screen's timer started.
    explicit ScreenDisplayAnalyticsContext(const std::string& screenCurrent);

    int ScreenCount = 0;
    std::optional<std::string> ScreenPrevious;
    std::optional<std::string> Context;
    std::optional<int> ScreenPreviousTime;

    const std::string& ScreenCurrent() const { return m_ScreenCurrent; }
    // The same name again counts as a new screen.
    void SetScreenCurrent(const std::string& name);

protected:
    void OnResume(float pausedFor) override { _startScreenTime += pausedFor; }

private:
    std::string m_ScreenCurrent;
    float _startScreenTime = 0;
};

}  // namespace CorvaneNet::Analytics
