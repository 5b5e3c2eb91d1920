// Waits for multi-frame tasks (all conditions, a condition on a kept value, several tasks side by side) and a
// tracker of ordered stages that calls one-shot callbacks when their stage is reached.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/EnumInfo.h"

namespace Orvo {

// Keeps waiting while a condition, in order, returns false; the ones after it are not asked that frame.
class WaitUntilAll final : public engine::YieldInstruction {
public:
    explicit WaitUntilAll(std::vector<std::function<bool()>> predicates) : m_Predicates(std::move(predicates)) {}
    bool KeepWaiting() const override
    {
        for (const auto& p : m_Predicates)
            if (!p()) return true;
        return false;
    }

private:
    std::vector<std::function<bool()>> m_Predicates;
};

template <typename T>
class WaitUntilParam final : public engine::YieldInstruction {
public:
    WaitUntilParam(T param, std::function<bool(const T&)> predicate)
        : m_Param(std::move(param)), m_Predicate(std::move(predicate))
    {}
    bool KeepWaiting() const override { return !m_Predicate(m_Param); }

private:
    T m_Param;
    std::function<bool(const T&)> m_Predicate;
};

// Starts every task on the owner at once; a task that waits on it resumes when all of them have ended.
class WaitParallel final : public engine::YieldInstruction {
public:
    WaitParallel(engine::MonoBehaviour* owner, std::vector<engine::Task> tasks)
        : m_owner(owner), m_waitCount(std::make_shared<int>(static_cast<int>(tasks.size())))
    {
        for (auto& task : tasks) m_owner->StartCoroutine(DependsOn(std::move(task), m_waitCount));
    }
    bool KeepWaiting() const override { return *m_waitCount != 0; }
    int Remaining() const { return *m_waitCount; }

private:
    static engine::Task DependsOn(engine::Task task, std::shared_ptr<int> count)
    {
        co_await std::move(task);
        --*count;
    }
    engine::MonoBehaviour* m_owner;
    std::shared_ptr<int> m_waitCount;
};

// T's values run from 0 to its count minus one, in stage order.
template <typename T>
class StateEventManager {
public:
    using Callback = std::function<void(T)>;
    explicit StateEventManager(T currentEvent) : m_relays(static_cast<std::size_t>(EnumInfo<T>::Count()))
    {
        for (auto& list : m_relays) list.reserve(10);
        SetCurrentEvent(currentEvent);
    }

    T CurrentEvent() const { return m_currentEvent; }
    void SetCurrentEvent(T stage)
    {
        m_currentEvent = stage;
        m_currentIndex = static_cast<int>(stage);
        auto& list = m_relays[static_cast<std::size_t>(m_currentIndex)];
        for (auto it = list.rbegin(); it != list.rend(); ++it) m_dispatcher.push_back(*it);
        list.clear();
        while (!m_dispatcher.empty()) {
            auto entry = m_dispatcher.back();
            m_dispatcher.pop_back();
            if (entry && *entry) (*entry)(stage);
        }
    }

    // Registers a callback (kept by the returned handle's identity) for a stage; a stage already reached calls it
    // at once and returns false. register false removes it, from a running dispatch too. A missing or empty
    // callback is never called.
    bool RegisterOnStateEvent(T eventToListen, const std::shared_ptr<Callback>& callback, bool doRegister)
    {
        auto& list = m_relays[static_cast<std::size_t>(static_cast<int>(eventToListen))];
        if (!doRegister) {
            m_dispatcher.erase(std::remove(m_dispatcher.begin(), m_dispatcher.end(), callback), m_dispatcher.end());
            list.erase(std::remove(list.begin(), list.end(), callback), list.end());
            return true;
        }
        if (m_currentIndex >= static_cast<int>(eventToListen)) {
            if (callback && *callback) (*callback)(eventToListen);
            return false;
        }
        // No callback: nothing to call when the stage comes, so nothing is kept.
        if (callback && *callback) list.push_back(callback);
        return true;
    }

private:
    T m_currentEvent{};
    int m_currentIndex = -1;
    std::vector<std::vector<std::shared_ptr<Callback>>> m_relays;
    std::vector<std::shared_ptr<Callback>> m_dispatcher;
};

}  // namespace Orvo
