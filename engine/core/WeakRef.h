// Weak handle to an engine object: tests false once the object is destroyed.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : m_Slot(object ? object->GetSlot() : nullptr), m_Object(object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : m_Slot(other.GetSlot()), m_Object(other.Raw())
    {}

    // The object, or nullptr once it has been destroyed.
    T* Get() const { return m_Slot && m_Slot->Alive ? m_Object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset()
    {
        m_Slot.reset();
        m_Object = nullptr;
    }

    // The pointer as stored, alive or not; for identity comparisons only.
    T* Raw() const { return m_Object; }
    const std::shared_ptr<detail::ObjectSlot>& GetSlot() const { return m_Slot; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.m_Object == b.m_Object; }
    friend bool operator==(const WeakRef& a, const T* b) { return a.m_Object == b; }

private:
    std::shared_ptr<detail::ObjectSlot> m_Slot;
    T* m_Object = nullptr;
};

}  // namespace engine
