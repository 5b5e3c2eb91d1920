/*
 * Keeps the screen history of a cross-promotion visit and maps its kind to an endpoint version.
 */
#include "analytics/CrossPromoAnalyticsContext.h"

#include "online/services/ShowcaseCatalogue.h"

namespace CorvaneNet::Analytics {

void CrossPromoAnalyticsContext::SetScreenCurrent(const std::string& name)
{
    // The old name and the elapsed time are taken before they are overwritten. For the first
    // screen there is no previous name, and the time runs from the context's construction.
    ScreenPrevious = m_ScreenCurrent;
    m_ScreenCurrent = name;
    ++ScreenCount;
    ScreenPreviousTime = WholeSeconds(ClockNow() - _startScreenTime);
    _startScreenTime = ClockNow();
}

std::optional<std::string> CrossPromoAnalyticsContext::ApiVersion() const
{
    using namespace CorvaneNet::Network::RestApi;
    if (CrossPromoType == "banner") return std::to_string(ShowcaseProductGetBannerEndpoint::GetEndpointVersion());
    if (CrossPromoType == "interstitial")
        return std::to_string(ShowcaseProductGetInterstitialEndpoint::GetEndpointVersion());
    if (CrossPromoType == "more_games") return std::to_string(ShowcaseProductGetGameEndpoint::GetEndpointVersion());
    return std::nullopt;
}

}  // namespace CorvaneNet::Analytics
