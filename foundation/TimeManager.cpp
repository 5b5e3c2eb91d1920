/*
 * Manages the engine's time scale and a set of countdowns. Each owner holds at most one time scale
 * request, and the last one in m_requests governs; UpdateTimeScale carries it to the engine and
 * Tick continues any blend. Countdowns are pooled objects that Tick counts down and fires. During
 * its pass, finished and removed ones are queued by index and dropped afterwards, so the indexes
 * stay valid.
 */
#include "foundation/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {

TimeManager::TimeManager() { m_delegatesIndexesToRemove.reserve(4); }

void TimeManager::Awake()
{
    Singleton<TimeManager>::Awake();
    if (Instance() != this) return;
    // Must be read before SetDefaultTimeScale, which derives the fixed step of the first request
    // from it.
    m_defaultFixedDeltaTime = engine::Time::GetFixedDeltaTime();
    SetDefaultTimeScale(engine::Time::GetTimeScale(), false);
}

void TimeManager::OnDestroy()
{
    Singleton<TimeManager>::OnDestroy();
    for (TimeDelegate* d : m_timeDelegates) PoolManager::Release(std::move(d));
    m_timeDelegates.clear();
    m_delegatesIndexesToRemove.clear();
}

float TimeManager::DefaultTimeScale() const
{
    // The default scale is simply the request owned by the manager itself; until there is one, the
    // engine's current scale stands in.
    const int own = IndexOfOwner(this);
    return own >= 0 ? m_requests[std::size_t(own)].TimeScale : engine::Time::GetTimeScale();
}

bool TimeManager::IsPaused() { return engine::Time::GetTimeScale() == 0.f; }

// Owners are compared by address only and never dereferenced.
int TimeManager::IndexOfOwner(const void* owner) const
{
    for (std::size_t i = 0; i < m_requests.size(); ++i)
        if (m_requests[i].Owner == owner) return static_cast<int>(i);
    return -1;
}

// A new owner goes to the end and governs at once; a known owner keeps its place. With a default
// of 1, A asking 0.5 and then B asking 0, the game stands at 0. If A now asks 2, that is only
// stored, and it applies when B restores.
void TimeManager::SetTimeScale(const void* owner, float timeScale, bool scaleFixedDeltaTime, float blendDuration)
{
    // With a default step of 0.02 and a scale of 0.5, the scaled fixed step is 0.01, which keeps
    // the number of fixed steps per real second unchanged.
    const float fixed = scaleFixedDeltaTime ? m_defaultFixedDeltaTime * timeScale : m_defaultFixedDeltaTime;
    const int index = IndexOfOwner(owner);
    if (index >= 0) {
        m_requests[std::size_t(index)].TimeScale = timeScale;
        m_requests[std::size_t(index)].FixedDeltaTime = fixed;
        if (index != static_cast<int>(m_requests.size()) - 1) return;  // stored; applies once later ones leave
    } else {
        m_requests.push_back(Request{timeScale, fixed, owner});
    }
    // Negative durations are raised to 0, because UpdateTimeScale reads a negative value as
    // "continue the current blend".
    UpdateTimeScale(std::max(blendDuration, 0.f));
}

void TimeManager::RestoreTimeScale(const void* owner, float blendDuration)
{
    const int index = IndexOfOwner(owner);
    if (index < 0) return;
    const bool wasLast = index == static_cast<int>(m_requests.size()) - 1;
    m_requests.erase(m_requests.begin() + index);
    // Removing an earlier request leaves the governing one in place, so the engine needs no
    // change.
    if (wasLast) UpdateTimeScale(std::max(blendDuration, 0.f));
}

void TimeManager::PauseGame(const void* owner, bool pause)
{
    // The fixed step is left unscaled, as scaling by 0 would make it 0. The pause uses the owner's
    // single request: an earlier scale of that owner is overwritten, and unpausing removes the
    // request instead of bringing the scale back.
    if (pause) SetTimeScale(owner, 0.f, false, 0.f);
    else RestoreTimeScale(owner, 0.f);
}

void TimeManager::SetDefaultTimeScale(float timeScale, bool scaleFixedDeltaTime)
{
    SetTimeScale(this, timeScale, scaleFixedDeltaTime, 0.f);
    // These listeners hear of the new default even while another owner's request governs and the
    // engine's scale stays as it was.
    m_defaultTimeScalelisteners.Dispatch(timeScale);
}

void TimeManager::Reset(float blendDuration)
{
    // The first entry survives; it is the manager's own when the list was empty at Awake.
    if (m_requests.size() > 1) m_requests.erase(m_requests.begin() + 1, m_requests.end());
    UpdateTimeScale(std::max(blendDuration, 0.f));
}

bool TimeManager::RegisterListener(const Delegate<float, float>& callback, bool doRegister)
{
    return m_listeners.RegisterListener(callback, doRegister);
}

bool TimeManager::RegisterDefaultTimeScaleListener(const Delegate<float>& callback, bool doRegister)
{
    return m_defaultTimeScalelisteners.RegisterListener(callback, doRegister);
}

// Moves by speed per unscaled second, so a blend can also leave a scale of 0. From 1 to 0 at speed
// 2, a frame of 0.1 s gives 0.8. The clamp stops an overshoot exactly on end, and a speed that is
// not positive jumps straight there.
float TimeManager::BlendTo(float start, float end, float speed) const
{
    if (!(speed > 0.f)) return end;
    const float signedSpeed = end < start ? -speed : speed;
    const float value = start + signedSpeed * engine::Time::GetUnscaledDeltaTime();
    return std::clamp(value, std::min(start, end), std::max(start, end));
}

// A positive duration only sets the speed and leaves the steps to Tick: going from 1 to 0 in 0.5 s
// gives a speed of 2. Zero jumps at once, and a negative value takes one step at the speed already
// set.
void TimeManager::UpdateTimeScale(float blendDuration)
{
    if (m_requests.empty()) return;
    const Request& target = m_requests.back();
    const float current = engine::Time::GetTimeScale();
    if (blendDuration > 0.f) m_blendSpeed = std::fabs(target.TimeScale - current) / blendDuration;
    else if (blendDuration == 0.f) m_blendSpeed = -1.f;

    bool stepped = false;
    if (blendDuration <= 0.f && current != target.TimeScale) {
        engine::Time::SetTimeScale(BlendTo(current, target.TimeScale, m_blendSpeed));
        // Once the target is reached the speed returns to -1, so if the engine's scale is later
        // changed elsewhere, Tick puts it back in one jump.
        if (engine::Time::GetTimeScale() == target.TimeScale) m_blendSpeed = -1.f;
        stepped = true;
    }
    // The fixed step is never blended; it switches at once, even when the scale has yet to start
    // moving. If neither value changed, nothing is logged or dispatched.
    if (engine::Time::GetFixedDeltaTime() != target.FixedDeltaTime) {
        engine::Time::SetFixedDeltaTime(target.FixedDeltaTime);
    } else if (!stepped) {
        return;
    }
    // Read back from the engine, since in mid-blend the scale differs from the request's.
    const float scale = engine::Time::GetTimeScale();
    const float fixed = engine::Time::GetFixedDeltaTime();
    Log::Info(Format("TimeScale: {0}; FixedDeltaTime: {1}", scale, fixed), LogTags::Code);
    m_listeners.Dispatch(scale, fixed);
}

bool TimeManager::IsQueued(int index) const
{
    return std::find(m_delegatesIndexesToRemove.begin(), m_delegatesIndexesToRemove.end(), index) !=
           m_delegatesIndexesToRemove.end();
}

void TimeManager::Queue(int index)
{
    if (!IsQueued(index)) m_delegatesIndexesToRemove.push_back(index);
}

void TimeManager::ApplyRemovalQueue()
{
    // Runs from the highest index down so that an erase does not shift those still queued. With 1
    // and 3 queued, erasing 1 first would move the old 3 to 2.
    for (int i = static_cast<int>(m_timeDelegates.size()) - 1; i >= 0 && !m_delegatesIndexesToRemove.empty(); --i) {
        auto it = std::find(m_delegatesIndexesToRemove.begin(), m_delegatesIndexesToRemove.end(), i);
        if (it == m_delegatesIndexesToRemove.end()) continue;
        TimeDelegate* d = m_timeDelegates[std::size_t(i)];
        m_timeDelegates.erase(m_timeDelegates.begin() + i);
        m_delegatesIndexesToRemove.erase(it);
        PoolManager::Release(d);
    }
    m_delegatesIndexesToRemove.clear();
}

void TimeManager::Tick()
{
    // While any locker is present, both the countdowns and the time scale blend stand still.
    if (!m_updateLockers.empty()) return;
    ApplyRemovalQueue();
    m_isUpdating = true;
    // Going backwards, countdowns added by a callback land behind the current index and first
    // count on the next Tick.
    for (int i = static_cast<int>(m_timeDelegates.size()) - 1; i >= 0; --i) {
        // CheckIsClear may empty the list from within a callback, leaving i past its end.
        if (i >= static_cast<int>(m_timeDelegates.size())) continue;
        // A countdown removed by a callback earlier in this pass is only queued: it still counts this frame and
        // fires when its time is up; the queue drops it once the pass is over.
        TimeDelegate* d = m_timeDelegates[std::size_t(i)];
        // A scaled countdown stops while the game is paused; an unscaled one goes on.
        d->m_timer -= d->m_useScaledTime ? engine::Time::GetDeltaTime() : engine::Time::GetUnscaledDeltaTime();
        if (d->m_timer <= 0.f) {
            // Queued before the callback runs, so HasTimeDelegate no longer counts it and the
            // callback can add the same action again, even as unique.
            Queue(i);
            Action action = d->m_action;  // the callback may remove or add countdowns
            action();
        }
    }
    m_isUpdating = false;
    ApplyRemovalQueue();
    if (!m_requests.empty() && engine::Time::GetTimeScale() != m_requests.back().TimeScale) UpdateTimeScale(-1.f);
}

bool TimeManager::AddTimeDelegate(const Action& action, float timer, bool useTimeScale, bool unique,
                                  std::string description)
{
    // A refused call leaves the countdown already running with its old timer.
    if (unique && HasTimeDelegate(action)) return false;
    TimeDelegate* d = PoolManager::Acquire<TimeDelegate>();
    d->m_action = action;
    d->m_timer = timer;
    d->m_useScaledTime = useTimeScale;
    d->m_description = std::move(description);
    m_timeDelegates.push_back(d);
    return true;
}

// Removes every countdown with this action, not just the first. Outside a pass they go back to the
// pool at once.
bool TimeManager::RemoveTimeDelegates(const Action& action)
{
    bool found = false;
    for (int i = static_cast<int>(m_timeDelegates.size()) - 1; i >= 0; --i) {
        if (!(m_timeDelegates[std::size_t(i)]->m_action == action)) continue;
        found = true;
        if (m_isUpdating) {
            Queue(i);
        } else {
            TimeDelegate* d = m_timeDelegates[std::size_t(i)];
            m_timeDelegates.erase(m_timeDelegates.begin() + i);
            PoolManager::Release(d);
        }
    }
    return found;
}

bool TimeManager::HasTimeDelegate(const Action& action) const
{
    for (int i = 0; i < static_cast<int>(m_timeDelegates.size()); ++i)
        if (m_timeDelegates[std::size_t(i)]->m_action == action && !IsQueued(i)) return true;
    return false;
}

// Logs one error for each countdown still held, including queued ones.
void TimeManager::CheckIsClear(bool cleanIfError)
{
    for (const TimeDelegate* d : m_timeDelegates)
        Log::Error("TimerDelegate registered when it shouldn't. " + d->Description(), LogTags::Default);
    if (!cleanIfError) return;
    while (!m_timeDelegates.empty()) {
        TimeDelegate* d = m_timeDelegates.back();
        m_timeDelegates.pop_back();
        PoolManager::Release(d);
    }
    // The queued indexes refer to the list just emptied and would otherwise hit countdowns added
    // later.
    m_delegatesIndexesToRemove.clear();
}

}  // namespace Orvo
