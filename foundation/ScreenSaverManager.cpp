/*
 * Reduces the registered owners, the focus state and two switches to one flag for keeping the
 * screen on. Each input change is stored and followed by Recompute, which does nothing while the
 * manager is disabled and calls Write only when the result changes. SetNeverSleep skips the rules,
 * so the next Recompute can reverse it.
 */
#include "foundation/ScreenSaverManager.h"

#include <algorithm>

namespace Orvo {

namespace {
ScreenSaverManager::SleepTimeout s_timeout = ScreenSaverManager::SleepTimeout::SystemSetting;
// A function-local static is built on first use, so a writer can be installed even during another
// file's static initialization.
std::function<void(ScreenSaverManager::SleepTimeout)>& Writer()
{
    static std::function<void(ScreenSaverManager::SleepTimeout)> writer;
    return writer;
}
std::function<bool()>& FocusSource()
{
    static std::function<bool()> source;
    return source;
}
}  // namespace

void ScreenSaverManager::SetSleepTimeoutWriter(std::function<void(SleepTimeout)> writer)
{
    Writer() = std::move(writer);
}
void ScreenSaverManager::SetFocusSource(std::function<bool()> source) { FocusSource() = std::move(source); }
ScreenSaverManager::SleepTimeout ScreenSaverManager::CurrentSleepTimeout() { return s_timeout; }

void ScreenSaverManager::Write(bool neverSleep)
{
    m_neverSleep = neverSleep;
    s_timeout = neverSleep ? SleepTimeout::NeverSleep : SleepTimeout::SystemSetting;
    if (Writer()) Writer()(s_timeout);
}

void ScreenSaverManager::SetDisabled(const void* owner, bool disabled)
{
    auto it = std::find(m_owners.begin(), m_owners.end(), owner);
    if (disabled && it == m_owners.end()) m_owners.push_back(owner);
    if (!disabled && it != m_owners.end()) m_owners.erase(it);
    Recompute();
}

void ScreenSaverManager::SetAlwaysAllowWhenOutOfFocus(bool value)
{
    m_alwaysAllowWhenOutOfFocus = value;
    Recompute();
}

void ScreenSaverManager::SetAlwaysDisableWhenInFocus(bool value)
{
    m_alwaysDisableWhenInFocus = value;
    Recompute();
}

void ScreenSaverManager::SetNeverSleep(bool neverSleep)
{
    if (neverSleep != m_neverSleep) Write(neverSleep);
}

void ScreenSaverManager::OnEnable()
{
    m_enabled = true;
    // A desktop application that reports nothing has the focus.
    m_appFocused = FocusSource() ? FocusSource()() : true;
    Recompute();
}

void ScreenSaverManager::OnDisable()
{
    m_enabled = false;
    // The owners stay registered, so the Recompute in OnEnable can bring the decision back.
    if (m_neverSleep) Write(false);
}

void ScreenSaverManager::OnApplicationFocus(bool focused)
{
    m_appFocused = focused;
    Recompute();
}

void ScreenSaverManager::Recompute()
{
    if (!m_enabled) return;
    bool wanted = !m_owners.empty();
    if (m_alwaysAllowWhenOutOfFocus) wanted = wanted && m_appFocused;
    // Applied last, so it wins over the switch above: with both on, focus and no owners, wanted
    // goes from false to true.
    if (m_alwaysDisableWhenInFocus) wanted = wanted || m_appFocused;
    if (wanted != m_neverSleep) Write(wanted);
}

}  // namespace Orvo
