/*
 * Times each screen and remembers the one before it. SetScreenCurrent does the bookkeeping for the
 * first screen too, so the constructor clears the previous values afterwards.
 */
#include "analytics/ScreenDisplayAnalyticsContext.h"

namespace CorvaneNet::Analytics {

ScreenDisplayAnalyticsContext::ScreenDisplayAnalyticsContext(const std::string& screenCurrent)
    : ScreenPreviousTime(0), _startScreenTime(Now())
{
    SetScreenCurrent(screenCurrent);
    ScreenPrevious.reset();
    ScreenPreviousTime.reset();
}

void ScreenDisplayAnalyticsContext::SetScreenCurrent(const std::string& name)
{
    if (ScreenCount > 0) ScreenPrevious = m_ScreenCurrent;
    m_ScreenCurrent = name;
    ++ScreenCount;
    // Must be computed before the timer restarts on the next line.
    ScreenPreviousTime = WholeSeconds(ClockNow() - _startScreenTime);
    _startScreenTime = ClockNow();
}

}  // namespace CorvaneNet::Analytics
