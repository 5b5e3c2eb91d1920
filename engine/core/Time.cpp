#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
const auto g_Start = std::chrono::steady_clock::now();
std::function<double()>& ClockSource() {
    static std::function<double()> source;
    return source;
}
}  // namespace

double Time::GetRealtimeSinceStartup() {
    if (ClockSource()) return ClockSource()();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_Start).count();
}

void Time::SetClockSource(std::function<double()> source) { ClockSource() = std::move(source); }

void Time::BeginFrame(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    s_UnscaledDeltaTime = static_cast<float>(realDelta);
    s_DeltaTime = static_cast<float>(realDelta * s_TimeScale);
    s_UnscaledTime += realDelta;
    s_Time += realDelta * s_TimeScale;
    ++s_FrameCount;
}

}  // namespace engine
