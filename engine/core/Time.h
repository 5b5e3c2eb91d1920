// The engine's clock. Real time comes from a clock source that tests replace with a fake one.
#pragma once

#include <functional>

namespace engine {

class Time {
public:
    // Seconds since start-up, not affected by the time scale.
    static double GetRealtimeSinceStartup();
    static double GetUnscaledTime() { return s_UnscaledTime; }
    static double GetTime() { return s_Time; }
    static float GetDeltaTime() { return s_DeltaTime; }
    static float GetUnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float GetTimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.f ? 0.f : scale; }
    static float GetFixedDeltaTime() { return s_FixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { s_FixedDeltaTime = step; }
    static long GetFrameCount() { return s_FrameCount; }

    // Replaces the real-time source (seconds); an empty function restores the steady clock.
    static void SetClockSource(std::function<double()> source);

    // Advances the frame clock; called by the frame loop once per frame with the measured real delta.
    static void BeginFrame(double realDelta);

private:
    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline float s_DeltaTime = 0.f;
    static inline float s_UnscaledDeltaTime = 0.f;
    static inline float s_TimeScale = 1.f;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline long s_FrameCount = 0;
};

}  // namespace engine
