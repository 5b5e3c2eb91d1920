// The engine's clock. Real time comes from a clock source that tests replace with a fake one.
#pragma once

#include <functional>

namespace engine {

class Time {
public:
    // Seconds since start-up, not affected by the time scale.
    static double GetRealtimeSinceStartup();
    static double GetUnscaledTime() { return s_UnscaledTime; }
    // Scaled game time at the start of this frame (of this step inside FixedUpdate).
    static double GetTime() { return s_InFixedTimeStep ? s_FixedTime : s_Time; }
    static double GetFixedTime() { return s_FixedTime; }
    // Scaled frame duration; inside FixedUpdate, the fixed step.
    static float GetDeltaTime() { return s_InFixedTimeStep ? s_FixedDeltaTime : s_DeltaTime; }
    static float GetUnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float GetTimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.f ? 0.f : scale; }
    static float GetFixedDeltaTime() { return s_FixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { s_FixedDeltaTime = step > 0.0001f ? step : 0.0001f; }
    // Longest scaled frame duration; a longer frame counts as this long (bounds the fixed steps run).
    static float GetMaximumDeltaTime() { return s_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { s_MaximumDeltaTime = seconds; }
    static long GetFrameCount() { return s_FrameCount; }
    static bool IsInFixedTimeStep() { return s_InFixedTimeStep; }

    // Replaces the real-time source (seconds); an empty function restores the steady clock.
    static void SetClockSource(std::function<double()> source);

    // Advances the frame clock; called by the frame loop once per frame with the measured real delta.
    static void BeginFrame(double realDelta);
    // Starts the next fixed step when one is due in this frame; false ends the frame's fixed steps.
    static bool BeginFixedStep();
    // Back to the start-up values (time 0, scale 1, step 0.02, frame 0); the clock source is kept.
    static void Reset();

private:
    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline double s_FixedTime = 0.0;
    static inline float s_DeltaTime = 0.f;
    static inline float s_UnscaledDeltaTime = 0.f;
    static inline float s_TimeScale = 1.f;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline float s_MaximumDeltaTime = 1.f / 3.f;
    static inline long s_FrameCount = 0;
    static inline bool s_InFixedTimeStep = false;
};

}  // namespace engine
