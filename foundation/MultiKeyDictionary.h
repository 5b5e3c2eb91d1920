// A dictionary addressed by two keys: an outer map to inner maps, whose indexer creates the inner map.
#pragma once

#include "foundation/ADictionary.h"

namespace QVD {

template <typename T1, typename T2, typename T3>
class MultiKeyDictionary : public Orvo::ADictionary<T1, Orvo::ADictionary<T2, T3>> {
    using Outer = Orvo::ADictionary<T1, Orvo::ADictionary<T2, T3>>;

public:
    using Outer::ContainsKey;
    // The inner map of key, stored empty first when absent.
    Orvo::ADictionary<T2, T3>& operator[](const T1& key) { return Outer::operator[](key); }
    bool ContainsKey(const T1& key1, const T2& key2) const
    {
        const auto* inner = Outer::Find(key1);
        return inner && inner->ContainsKey(key2);
    }
};

}  // namespace QVD
