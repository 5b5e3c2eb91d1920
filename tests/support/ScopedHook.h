// Installs a process-wide hook (a registration, an application service) for the scope of a test and puts back
// what was there before, also when the test ends early on a failed assertion. Per-game views and pages are not
// hooks: a test puts them in its own game's views.
#pragma once

#include <functional>
#include <utility>

// A hook held in a variable.
template <typename T>
class ScopedHook {
public:
    ScopedHook(T& slot, T value) : m_Slot(slot), m_Previous(std::exchange(slot, std::move(value))) {}
    ~ScopedHook() { m_Slot = std::move(m_Previous); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    T& m_Slot;
    T m_Previous;
};

// A hook behind a getter and a setter (Instance() and SetInstance(), a registration and its query), or behind a
// setter alone (a source or a store the program reads through its own default when none is set): that one is put
// back to its empty value (nullptr, an empty function).
template <typename T>
class ScopedSetter {
public:
    ScopedSetter(const std::function<T()>& get, std::function<void(T)> set, T value)
        : m_Set(std::move(set)), m_Previous(get())
    {
        m_Set(std::move(value));
    }
    ScopedSetter(std::function<void(T)> set, T value) : m_Set(std::move(set)), m_Previous() { m_Set(std::move(value)); }
    ~ScopedSetter() { m_Set(std::move(m_Previous)); }
    ScopedSetter(const ScopedSetter&) = delete;
    ScopedSetter& operator=(const ScopedSetter&) = delete;

private:
    std::function<void(T)> m_Set;
    T m_Previous;
};
