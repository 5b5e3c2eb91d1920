// Arbitrates the engine's time scale and fixed step between owners (the last request applies, optionally
// blended), and runs countdowns on scaled or unscaled time.
#pragma once

#include <string>
#include <vector>

#include "foundation/AHashSet.h"
#include "foundation/Delegate.h"
#include "foundation/PoolManager.h"
#include "foundation/Relay.h"
#include "foundation/Singleton.h"

namespace Orvo {

class TimeManager : public Singleton<TimeManager> {
public:
    using Action = Delegate<>;

    struct Request {
        float TimeScale = 1.f;
        float FixedDeltaTime = 0.02f;
        const void* Owner = nullptr;  // compared by identity
    };

    // A pooled countdown.
    class TimeDelegate : public IObject {
    public:
        void Reset() override
        {
            m_action = Action();
            m_timer = 0.f;
            m_useScaledTime = true;
            m_description.clear();
        }
        // "<class>.<operation>" when the adder named it; the record's type text otherwise.
        std::string Description() const
        {
            return m_description.empty() ? "Orvo.TimeManager+TimeDelegate" : m_description;
        }

        Action m_action;
        float m_timer = 0.f;
        bool m_useScaledTime = true;
        std::string m_description;
    };

    TimeManager();

    float DefaultTimeScale() const;
    float DefaultFixedDeltaTime() const { return m_defaultFixedDeltaTime; }
    static bool IsPaused();

    void SetTimeScale(const void* owner, float timeScale, bool scaleFixedDeltaTime, float blendDuration);
    void RestoreTimeScale(const void* owner, float blendDuration);
    void PauseGame(const void* owner, bool pause);
    void SetDefaultTimeScale(float timeScale, bool scaleFixedDeltaTime);
    // Drops every request but the manager's own and applies it.
    void Reset(float blendDuration);

    bool RegisterListener(const Delegate<float, float>& callback, bool doRegister);
    bool RegisterDefaultTimeScaleListener(const Delegate<float>& callback, bool doRegister);

    // A one-shot countdown; with unique, refused when a countdown of an equal callback exists.
    bool AddTimeDelegate(const Action& action, float timer, bool useTimeScale, bool unique,
                         std::string description = {});
    // Removes every countdown of an equal callback (queued while the countdowns run, and then never fired).
    bool RemoveTimeDelegates(const Action& action);
    bool HasTimeDelegate(const Action& action) const;
    // Logs each countdown still registered; with cleanIfError, removes them all.
    void CheckIsClear(bool cleanIfError);

    void DisableUpdate(const void* locker) { m_updateLockers.Add(locker); }
    void EnableUpdate(const void* locker) { m_updateLockers.Remove(locker); }

    int TimeDelegateCount() const { return static_cast<int>(m_timeDelegates.size()); }
    const std::vector<Request>& Requests() const { return m_requests; }
    // The per-frame work (also what the engine's Update runs).
    void Tick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override { Tick(); }

private:
    void UpdateTimeScale(float blendDuration);
    float BlendTo(float start, float end, float speed) const;
    void ApplyRemovalQueue();
    bool IsQueued(int index) const;
    void Queue(int index);
    int IndexOfOwner(const void* owner) const;

    float m_blendSpeed = -1.f;
    float m_defaultFixedDeltaTime = -1.f;
    std::vector<Request> m_requests;
    Relays::Relay<float, float> m_listeners{1, 0};
    Relays::Relay<float> m_defaultTimeScalelisteners{1, 0};
    std::vector<TimeDelegate*> m_timeDelegates;
    std::vector<int> m_delegatesIndexesToRemove;
    bool m_isUpdating = false;
    AHashSet<const void*> m_updateLockers;
};

}  // namespace Orvo
