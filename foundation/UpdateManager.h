// The system's frame loop: three passes (default, fixed step, late), each calling its callbacks by
// descending priority, the most recently registered first within a priority.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/Delegate.h"
#include "foundation/Relay.h"
#include "foundation/Singleton.h"

namespace Orvo {

enum class UpdateMode : std::int32_t { DEFAULT = 0, FIXED = 1, LATE = 2 };
std::string ToString(UpdateMode mode);

class UpdateManager : public Singleton<UpdateManager> {
public:
    using Callback = Delegate<>;

    static constexpr int UpdateModeCount = 3;
    static constexpr int DEFAULT_PRIORITY = 0;

    struct Request {
        UpdateMode Mode;
        std::int32_t Priority;
        Callback Update;
    };

    struct ExecutionState {
        bool IsRunning = false;
        std::int32_t Priority = 0;  // the priority being dispatched
        UpdateMode Mode = UpdateMode::DEFAULT;
    };

    UpdateManager() = default;
    // Registrations belong to one manager: clones start empty.
    UpdateManager& operator=(const UpdateManager&) = delete;

    // An equal callback already registered at that pass and priority is not added again. During a pass,
    // a registration at a priority of that pass that has no callbacks yet waits until the pass ends.
    void Add(const Callback& update, UpdateMode mode = UpdateMode::DEFAULT, std::int32_t priority = DEFAULT_PRIORITY);
    // True when a registration (or a waiting one) was removed.
    bool Remove(const Callback& update, UpdateMode mode = UpdateMode::DEFAULT,
                std::int32_t priority = DEFAULT_PRIORITY);

    // "UpdateManager.ProcessUpdates(Default)", "(Fixed)", "(Late)"; nullptr for any other value.
    static const char* GetProfilingName(UpdateMode mode);

    // Runs one pass. A callback that throws is logged and the rest of the pass still runs.
    void Process(UpdateMode mode);

    const ExecutionState& State() const { return m_updateState; }

protected:
    void Update() override { Process(UpdateMode::DEFAULT); }
    void FixedUpdate() override { Process(UpdateMode::FIXED); }
    void LateUpdate() override { Process(UpdateMode::LATE); }

private:
    // Descending priority; a priority's relay is never removed once created.
    using PriorityMap = std::map<std::int32_t, Relays::Relay<>, std::greater<std::int32_t>>;

    ExecutionState m_updateState;
    PriorityMap m_priorityUpdatesByMode[UpdateModeCount];
    std::vector<Request> m_pendingRegisterRequests;
    std::vector<Request> m_applying;  // reused so that a pass allocates nothing
};

}  // namespace Orvo
