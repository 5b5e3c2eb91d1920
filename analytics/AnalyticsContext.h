// The base of the activity contexts: a start time on the unscaled clock that leaves out the time the application
// spends paused. Pause and resume are idempotent: a second pause, or a resume without a pause, changes nothing,
// so no paused span is counted twice and no duration goes negative.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace CorvaneNet::Analytics {

class AnalyticsContext {
public:
    virtual ~AnalyticsContext() = default;

    // Seconds on the unscaled clock; tests replace the source.
    static float Now();
    static void SetClockSource(std::function<float()> source);
    // Whole seconds of a duration, truncated toward zero; never below 0.
    static std::int32_t WholeSeconds(float seconds);
    // A new session id: a version 4 GUID in its 36-character lower-case form.
    static std::string NewSessionId();

    float LifeTime() const { return ClockNow() - _startContextTime; }
    bool IsPaused() const { return _paused; }

    void Pause();
    void Resume();
    virtual void Quit() {}

    // The class's full name ("CorvaneNet.Analytics.LobbyAnalyticsContext").
    virtual std::string ToString() const = 0;

protected:
    AnalyticsContext();
    // Now, or the moment of the pause while paused: durations read during a pause leave it out too.
    float ClockNow() const { return _paused ? _startPauseTime : Now(); }
    virtual void OnPause() {}
    // The paused span just ended, in seconds: the derived contexts move their own start times by it.
    virtual void OnResume(float pausedFor) { (void)pausedFor; }

    float _startContextTime = 0;
    float _startPauseTime = 0;

private:
    bool _paused = false;
};

// The store key and names of a context class.
#define SOLWEND_ANALYTICS_CONTEXT(NAME)                                                         \
public:                                                                                         \
    static constexpr const char* kShortName = #NAME;                                            \
    static std::string FullName() { return std::string("CorvaneNet.Analytics.") + kShortName; } \
    std::string ToString() const override { return FullName(); }

}  // namespace CorvaneNet::Analytics
