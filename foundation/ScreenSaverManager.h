// Decides whether the device may dim and sleep: owners that need the screen on register themselves, and
// two switches relate the decision to application focus. The decision goes to the platform's sleep timeout.
#pragma once

#include <functional>
#include <vector>

#include "foundation/Singleton.h"

namespace Orvo {

class ScreenSaverManager : public Singleton<ScreenSaverManager> {
public:
    enum class SleepTimeout { SystemSetting, NeverSleep };

    ScreenSaverManager() { m_owners.reserve(10); }

    // disabled true adds the owner (once); false removes it.
    void SetDisabled(const void* owner, bool disabled);
    bool AlwaysAllowWhenOutOfFocus() const { return m_alwaysAllowWhenOutOfFocus; }
    void SetAlwaysAllowWhenOutOfFocus(bool value);
    bool AlwaysDisableWhenInFocus() const { return m_alwaysDisableWhenInFocus; }
    void SetAlwaysDisableWhenInFocus(bool value);
    // Writes a decision directly when it differs from the last one, bypassing the rules.
    void SetNeverSleep(bool neverSleep);
    bool NeverSleep() const { return m_neverSleep; }

    // The platform side: where the sleep timeout is written, and the application's focus at enable time.
    static void SetSleepTimeoutWriter(std::function<void(SleepTimeout)> writer);
    static void SetFocusSource(std::function<bool()> source);
    static SleepTimeout CurrentSleepTimeout();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Recompute();
    void Write(bool neverSleep);

    bool m_alwaysAllowWhenOutOfFocus = true;
    bool m_alwaysDisableWhenInFocus = false;
    std::vector<const void*> m_owners;
    bool m_appFocused = false;
    bool m_neverSleep = false;
    bool m_enabled = false;
};

}  // namespace Orvo
