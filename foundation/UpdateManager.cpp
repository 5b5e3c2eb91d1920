/*
 * Keeps one priority-ordered map of callback relays per update mode and dispatches one map per
 * pass. Add and Remove edit those maps directly, except that a new priority for the running pass
 * goes to a pending list. Process records the running mode and priority in a shared state, which
 * Add reads to decide on waiting and the failure handler reads for its message. When a pass ends,
 * the pending list is fed back through Add.
 */
#include "foundation/UpdateManager.h"

#include <exception>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {

std::string ToString(UpdateMode mode)
{
    switch (mode) {
    case UpdateMode::DEFAULT: return "DEFAULT";
    case UpdateMode::FIXED: return "FIXED";
    case UpdateMode::LATE: return "LATE";
    }
    // An enum can hold a value outside its names; 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(mode));
}

const char* UpdateManager::GetProfilingName(UpdateMode mode)
{
    switch (mode) {
    case UpdateMode::DEFAULT: return "UpdateManager.ProcessUpdates(Default)";
    case UpdateMode::FIXED: return "UpdateManager.ProcessUpdates(Fixed)";
    case UpdateMode::LATE: return "UpdateManager.ProcessUpdates(Late)";
    }
    return nullptr;
}

void UpdateManager::Add(const Callback& update, UpdateMode mode, std::int32_t priority)
{
    int m = static_cast<int>(mode);
    // The mode indexes an array, so it is range-checked; an empty callback is dropped.
    if (m < 0 || m >= UpdateModeCount || !update) return;
    PriorityMap& map = m_priorityUpdatesByMode[m];
    auto it = map.find(priority);
    if (it == map.end()) {
        // Inserting into the map being walked would let the new priority run in this pass.
        if (m_updateState.IsRunning && m_updateState.Mode == mode) {
            m_pendingRegisterRequests.push_back({mode, priority, update});
            return;
        }
        it = map.try_emplace(priority, 1, 0).first;
    }
    // An existing priority takes the callback at once, even during a pass, because the map itself
    // does not change.
    it->second.AddListener(update, false);
}

bool UpdateManager::Remove(const Callback& update, UpdateMode mode, std::int32_t priority)
{
    int m = static_cast<int>(mode);
    if (m < 0 || m >= UpdateModeCount) return false;
    PriorityMap& map = m_priorityUpdatesByMode[m];
    auto it = map.find(priority);
    if (it != map.end() && it->second.RemoveListener(update)) return true;
    // A callback still waiting for the pass to end is in no relay yet, so its request is cancelled
    // here.
    for (std::size_t i = 0; i < m_pendingRegisterRequests.size(); ++i) {
        Request& r = m_pendingRegisterRequests[i];
        if (r.Mode == mode && r.Priority == priority && r.Update == update) {
            // The last request fills the gap, which avoids shifting but changes the waiting order.
            r = m_pendingRegisterRequests.back();
            m_pendingRegisterRequests.pop_back();
            return true;
        }
    }
    return false;
}

void UpdateManager::Process(UpdateMode mode)
{
    int m = static_cast<int>(mode);
    if (m < 0 || m >= UpdateModeCount) return;
    if (m_updateState.IsRunning) Log::Error(Format("{0} is already processing {1}", "UpdateManager", ToString(mode)));

    // The pass ends (and its waiting registrations apply) on every way out.
    struct PassScope {
        UpdateManager& manager;
        ~PassScope()
        {
            // Cleared before the requests are replayed; otherwise Add would queue them again
            // instead of creating their priorities.
            manager.m_updateState.IsRunning = false;
            // Swapping lets Add run without touching the list being walked, and both vectors keep
            // their capacity.
            manager.m_applying.swap(manager.m_pendingRegisterRequests);
            for (const Request& r : manager.m_applying) manager.Add(r.Update, r.Mode, r.Priority);
            manager.m_applying.clear();
        }
    } scope{*this};
    m_updateState.IsRunning = true;
    m_updateState.Mode = mode;

    auto onFailure = [this, mode](std::exception_ptr failure) {
        std::string what = "unknown failure";
        // An exception_ptr can only be read by rethrowing it; anything not derived from
        // std::exception keeps the default text.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {}
        Log::Error(Format("{0}: a callback of pass {1} at priority {2} failed: {3}", "UpdateManager", ToString(mode),
                          m_updateState.Priority, what));
    };
    // Higher priorities come first: 10, then 0, then -5.
    for (auto& [priority, relay] : m_priorityUpdatesByMode[m]) {
        m_updateState.Priority = priority;
        relay.DispatchGuarded(onFailure);
    }
}

}  // namespace Orvo
