// One cross-promotion visit: its session id, its kind ("more_games", "interstitial", "banner"), the more-games
// category in view and its screen bookkeeping.
#pragma once

#include <optional>
#include <string>

#include "analytics/AnalyticsContext.h"

namespace CorvaneNet::Analytics {

class CrossPromoAnalyticsContext : public AnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(CrossPromoAnalyticsContext)
public:
    explicit CrossPromoAnalyticsContext(std::string crossPromoType)
        : CrossPromoSessionId(NewSessionId()), CrossPromoType(std::move(crossPromoType)), _startScreenTime(Now())
    {}

    std::string CrossPromoSessionId;
    std::string CrossPromoType;
    std::optional<std::string> MoreGameCategory;
    int ScreenCount = 0;
    std::optional<std::string> ScreenPrevious;
    int ScreenPreviousTime = 0;
    bool CrossPromoOpenedEventLogged = false;

    const std::optional<std::string>& ScreenCurrent() const { return m_ScreenCurrent; }
    void SetScreenCurrent(const std::string& name);
    // The version of the showcase call of this kind, as decimal text; none for another kind.
    std::optional<std::string> ApiVersion() const;

protected:
    void OnResume(float pausedFor) override { _startScreenTime += pausedFor; }

private:
    std::optional<std::string> m_ScreenCurrent;
    float _startScreenTime = 0;
};

}  // namespace CorvaneNet::Analytics
