// Walks the set bits of a flag value, lowest first, and reads the markers of an enumerator.
#pragma once

#include <cstdint>

#include "foundation/EnumInfo.h"
#include "foundation/Log.h"

namespace EnumUtility {

struct FlagEnumerator {
    std::int32_t value = 0;
    // The bit position of the current flag; -1 before the first step and after the last.
    std::int32_t currentPower = -1;

    // Moves to the next set bit above the current one.
    bool MoveNext()
    {
        for (int bit = currentPower + 1; bit < 31; ++bit) {
            if ((static_cast<std::uint32_t>(value) >> bit) & 1u) {
                currentPower = bit;
                return true;
            }
        }
        currentPower = -1;
        return false;
    }
    // 1 shifted by currentPower; reading outside an enumeration is an error (logged, 0).
    std::int32_t Current() const
    {
        if (currentPower < 0) {
            Orvo::Log::Error("FlagEnumerator.Current read outside the enumeration");
            return 0;
        }
        return static_cast<std::int32_t>(1u << currentPower);
    }
    void Reset() { currentPower = -1; }
};

// The flags of a value of the low 31 bits.
struct FlagEnumerable {
    std::int32_t value = 0;

    int Count() const
    {
        int count = 0;
        FlagEnumerator e{value};
        while (e.MoveNext()) {
            ++count;
        }
        return count;
    }
    // Stops counting as soon as n is passed.
    bool CountEquals(int n) const
    {
        int count = 0;
        FlagEnumerator e{value};
        while (e.MoveNext()) {
            if (++count > n) {
                return false;
            }
        }
        return count == n;
    }
    FlagEnumerator GetEnumerator() const { return FlagEnumerator{value}; }

    // Range-for support.
    struct iterator {
        FlagEnumerator e;
        bool done;
        std::int32_t operator*() const { return e.Current(); }
        iterator& operator++()
        {
            done = !e.MoveNext();
            return *this;
        }
        bool operator!=(const iterator& other) const { return done != other.done; }
    };
    iterator begin() const
    {
        iterator it{FlagEnumerator{value}, false};
        it.done = !it.e.MoveNext();
        return it;
    }
    iterator end() const { return iterator{FlagEnumerator{value}, true}; }
};

template <typename E>
FlagEnumerable GetFlags(E value)
{
    return FlagEnumerable{static_cast<std::int32_t>(value)};
}

// The first marker of kind T on the enumerator (looked up by its declared name), or null.
template <typename T, typename E>
const T* GetAttributeOfType(E aEnumVal)
{
    return Orvo::EnumInfo<E>::template GetMarker<T>(aEnumVal);
}

template <typename T, typename E>
bool TryGetAttributeOfType(E aEnumVal, const T*& aAttributeOut)
{
    aAttributeOut = GetAttributeOfType<T>(aEnumVal);
    return aAttributeOut != nullptr;
}

}  // namespace EnumUtility
