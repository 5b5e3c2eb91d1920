#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
const auto g_Start = std::chrono::steady_clock::now();
std::function<double()>& ClockSource()
{
    static std::function<double()> source;
    return source;
}
}  // namespace

double Time::GetRealtimeSinceStartup()
{
    if (ClockSource()) return ClockSource()();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_Start).count();
}

void Time::SetClockSource(std::function<double()> source) { ClockSource() = std::move(source); }

void Time::BeginFrame(double realDelta)
{
    if (realDelta < 0) realDelta = 0;
    const double scaled = std::min(realDelta * s_TimeScale, static_cast<double>(s_MaximumDeltaTime));
    s_UnscaledDeltaTime = static_cast<float>(realDelta);
    s_DeltaTime = static_cast<float>(scaled);
    s_UnscaledTime += realDelta;
    s_Time += scaled;
    s_InFixedTimeStep = false;
    ++s_FrameCount;
}

bool Time::BeginFixedStep()
{
    // A small tolerance keeps float steps from dropping one at an exact boundary.
    if (s_FixedTime + s_FixedDeltaTime <= s_Time + 1e-9) {
        s_FixedTime += s_FixedDeltaTime;
        s_InFixedTimeStep = true;
        return true;
    }
    s_InFixedTimeStep = false;
    return false;
}

void Time::Reset()
{
    s_Time = s_UnscaledTime = s_FixedTime = 0.0;
    s_DeltaTime = s_UnscaledDeltaTime = 0.f;
    s_TimeScale = 1.f;
    s_FixedDeltaTime = 0.02f;
    s_MaximumDeltaTime = 1.f / 3.f;
    s_FrameCount = 0;
    s_InFixedTimeStep = false;
}

}  // namespace engine
