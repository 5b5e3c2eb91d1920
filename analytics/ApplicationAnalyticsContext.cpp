/*
 * Measures the application session and its gameplay, and keeps lifetime totals across runs. The
 * store holds two numbers for each: the total of finished sessions and the length of the last
 * saved one. Construction folds the second into the first; pause and quit save the running
 * session, and the lifetime getters add it to the total on reading.
 */
#include "analytics/ApplicationAnalyticsContext.h"

#include <cmath>

#include "app/KeyValueStore.h"

namespace CorvaneNet::Analytics {

using CorvaneNet::Foundation::KeyValueStore;

ApplicationAnalyticsContext::ApplicationAnalyticsContext()
    : AppBootSessionId(NewSessionId()), _startApplicationTime(Now())
{
    // With 500 seconds stored and a last session of 120, the new total is 620.
    KeyValueStore::SetInt(_kCumulatedTimeFinishedSession, KeyValueStore::GetInt(_kCumulatedTimeFinishedSession, 0) +
                                                              KeyValueStore::GetInt(_kTimePreviousSession, 0));
    KeyValueStore::SetInt(_kCumulatedTimeGameplayFinishedSession,
                          KeyValueStore::GetInt(_kCumulatedTimeGameplayFinishedSession, 0) +
                              KeyValueStore::GetInt(_kTimeGameplayPreviousSession, 0));
    KeyValueStore::Save();
}

void ApplicationAnalyticsContext::StartGameplay() { _startGameplayTime = ClockNow(); }

void ApplicationAnalyticsContext::StopGameplay()
{
    // The running part is added before the start is cleared, since it is measured from that start;
    // with no gameplay running it adds 0.
    _finishedTimeSessionGameplay += _RunningTimeSessionGameplay();
    _startGameplayTime.reset();
}

float ApplicationAnalyticsContext::_RunningTimeSessionGameplay() const
{
    if (!_startGameplayTime) return 0;
    return static_cast<float>(WholeSeconds(ClockNow() - *_startGameplayTime));
}

int ApplicationAnalyticsContext::TimeSession() const { return WholeSeconds(ClockNow() - _startApplicationTime); }

int ApplicationAnalyticsContext::TimeSessionGamePlay() const
{
    return WholeSeconds(_finishedTimeSessionGameplay + _RunningTimeSessionGameplay());
}

int ApplicationAnalyticsContext::TimeLifeToDate() const
{
    return KeyValueStore::GetInt(_kCumulatedTimeFinishedSession, 0) + TimeSession();
}

int ApplicationAnalyticsContext::TimeLifeToDateGameplay() const
{
    return KeyValueStore::GetInt(_kCumulatedTimeGameplayFinishedSession, 0) + TimeSessionGamePlay();
}

void ApplicationAnalyticsContext::_SaveLifeToDateInfo() const
{
    KeyValueStore::SetInt(_kTimePreviousSession, TimeSession());
    KeyValueStore::SetInt(_kTimeGameplayPreviousSession, TimeSessionGamePlay());
    KeyValueStore::Save();
}

void ApplicationAnalyticsContext::OnPause() { _SaveLifeToDateInfo(); }

void ApplicationAnalyticsContext::OnResume(float pausedFor)
{
    // Moving the start forward leaves the pause out: a start at 100 with a pause of 30 becomes
    // 130, so at 150 the session counts 20 seconds.
    _startApplicationTime += pausedFor;
    if (_startGameplayTime) *_startGameplayTime += pausedFor;
}

void ApplicationAnalyticsContext::Quit() { _SaveLifeToDateInfo(); }

}  // namespace CorvaneNet::Analytics
