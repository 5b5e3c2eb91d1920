// The framework's storable set: written to a key list before storage, rebuilt from it afterwards.
#pragma once

#include <vector>

#include "foundation/AHashSet.h"

namespace Orvo {

template <typename TKey>
class SerializableHashSet {
public:
    AHashSet<TKey>& HashSet()
    {
        if (m_serializing) OnAfterDeserialize();
        return m_hashSet;
    }
    operator AHashSet<TKey>&() { return HashSet(); }  // NOLINT: implicit on purpose
    auto begin() { return HashSet().begin(); }
    auto end() { return HashSet().end(); }

    std::vector<TKey>& StoredKeys() { return m_keys; }
    // Marks the stored list as holding newer contents than the set (data was just read into it).
    void SetStoredKeys(std::vector<TKey> keys)
    {
        m_keys = std::move(keys);
        m_serializing = true;
    }

    void OnBeforeSerialize()
    {
        if (m_serializing) return;
        m_serializing = true;
        m_keys.clear();
        m_keys.reserve(m_hashSet.size());
        for (const TKey& k : m_hashSet) m_keys.push_back(k);
    }
    void OnAfterDeserialize()
    {
        m_hashSet.Clear();
        for (const TKey& k : m_keys) m_hashSet.Add(k);
        m_keys.clear();
        m_serializing = false;
    }

private:
    AHashSet<TKey> m_hashSet;
    std::vector<TKey> m_keys;
    bool m_serializing = false;
};

}  // namespace Orvo
