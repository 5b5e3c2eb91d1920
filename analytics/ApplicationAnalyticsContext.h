// The application session: its boot session id, the session's and its gameplay's times, and the player's totals
// across sessions in the key-value store.
#pragma once

#include <optional>
#include <string>

#include "analytics/AnalyticsContext.h"

namespace CorvaneNet::Analytics {

class ApplicationAnalyticsContext : public AnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(ApplicationAnalyticsContext)
public:
    static constexpr const char* _kTimePreviousSession = "TimePreviousSession";
    static constexpr const char* _kCumulatedTimeFinishedSession = "CumulatedTimeFinishedSession";
    static constexpr const char* _kTimeGameplayPreviousSession = "TimeGameplayPreviousSession";
    static constexpr const char* _kCumulatedTimeGameplayFinishedSession = "CumulatedTimeGameplayFinishedSession";

    // Folds the last saved session into the stored totals.
    ApplicationAnalyticsContext();

    const std::string AppBootSessionId;

    void StartGameplay();
    void StopGameplay();
    bool IsGameplayRunning() const { return _startGameplayTime.has_value(); }

    int TimeSession() const;
    int TimeSessionGamePlay() const;
    int TimeLifeToDate() const;
    int TimeLifeToDateGameplay() const;

    void Quit() override;

protected:
    void OnPause() override;
    void OnResume(float pausedFor) override;

private:
    float _RunningTimeSessionGameplay() const;
    void _SaveLifeToDateInfo() const;

    float _startApplicationTime = 0;
    std::optional<float> _startGameplayTime;
    float _finishedTimeSessionGameplay = 0;
};

}  // namespace CorvaneNet::Analytics
