// A named stepped routine run on the resource manager's component; registered while it runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "foundation/PoolManager.h"

namespace Orvo {

class ResourceManager;

class ResourceCoroutine : public IObject {
public:
    // The index the next resource routine gets; never reset.
    static inline int s_globalIndex = 0;
    // The resource routine whose routine is being advanced; none outside such a step.
    static inline ResourceCoroutine* s_activeCoroutine = nullptr;

    static ResourceCoroutine* Create(const std::string& name, engine::Task routine,
                                     std::function<void()> finishCallback);
    static void Release(ResourceCoroutine*& coroutine);

    bool IsCoroutine(const engine::Coroutine& handle) const { return m_coroutine.IsValid() && m_coroutine == handle; }
    engine::Coroutine Start();
    void Stop();

    const std::string& Name() const { return m_name; }
    int Index() const { return m_index; }
    const engine::Coroutine& Handle() const { return m_coroutine; }

    void Reset() override;

private:
    friend class ResourceManager;
    engine::Task Run();

    std::string m_name;
    engine::Task m_routine;
    engine::Coroutine m_coroutine;
    std::function<void()> m_onFinishCallback;
    int m_index = 0;
    bool m_stopped = false;
    bool m_running = false;                                       // the wrapper's step is on the stack
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);  // false once released
};

}  // namespace Orvo
