// A value computed on demand by a function and kept until its owner resets it.
#pragma once

#include <functional>
#include <utility>

namespace QVD {

template <typename TValue>
class CachedValue {
public:
    bool IsSet = false;
    TValue Value{};

    CachedValue() = default;
    explicit CachedValue(std::function<TValue()> aValueSetter) : m_ValueSetter(std::move(aValueSetter)) {}

    void Copy(const CachedValue& aCachedValue) { *this = aCachedValue; }
    // Runs the setter when unset and a setter is present.
    void SetValue()
    {
        if (!IsSet && m_ValueSetter) {
            Value = m_ValueSetter();
            IsSet = true;
        }
    }
    const TValue& GetSetValue()
    {
        if (!IsSet) SetValue();
        return Value;
    }
    void ForceSetValue(TValue aValue)
    {
        Value = std::move(aValue);
        IsSet = true;
    }
    void Reset()
    {
        IsSet = false;
        Value = TValue{};
    }
    void SetSetter(std::function<TValue()> aValueSetter) { m_ValueSetter = std::move(aValueSetter); }
    // The stored value as it is: never computes.
    operator TValue() const { return Value; }  // NOLINT: implicit on purpose

private:
    std::function<TValue()> m_ValueSetter;
};

}  // namespace QVD
