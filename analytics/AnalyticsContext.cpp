/*
 * Keeps activity durations free of paused time by moving start times forward on resume, using a
 * replaceable clock.
 */
#include "analytics/AnalyticsContext.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "foundation/Guid.h"

namespace CorvaneNet::Analytics {
namespace {
std::function<float()>& ClockSource()
{
    // Built on first use, so it is ready even for a context created during static initialisation.
    static std::function<float()> source;
    return source;
}
}  // namespace

float AnalyticsContext::Now()
{
    if (ClockSource()) return ClockSource()();
    return static_cast<float>(engine::Time::GetRealtimeSinceStartup());
}

void AnalyticsContext::SetClockSource(std::function<float()> source) { ClockSource() = std::move(source); }

std::int32_t AnalyticsContext::WholeSeconds(float seconds)
{
    // The negated test also turns NaN into 0.
    if (!(seconds > 0)) return 0;
    // Keeps the cast in range; 3.9 becomes 3.
    if (seconds >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(seconds));
}

std::string AnalyticsContext::NewSessionId() { return Orvo::Guid::NewGuid().ToString("D"); }

AnalyticsContext::AnalyticsContext() : _startContextTime(Now()) {}

void AnalyticsContext::Pause()
{
    if (_paused) return;
    _paused = true;
    _startPauseTime = Now();
    OnPause();
}

void AnalyticsContext::Resume()
{
    if (!_paused) return;
    _paused = false;
    const float pausedFor = Now() - _startPauseTime;
    if (pausedFor <= 0) return;
    // Start 10, paused from 30 to 50: the start becomes 30, so at 60 the lifetime is 30.
    _startContextTime += pausedFor;
    OnResume(pausedFor);
}

}  // namespace CorvaneNet::Analytics
