// The pooled map. Iteration follows insertion order (removal keeps the order of the others), so every
// client that replays the same moves walks it the same way; a replaced value keeps its key's place.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/IReadDictionary.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"

namespace Orvo {

// Keeps the entries in a vector, which gives the iteration order, and finds a key's position in it
// through m_index. Both hold the same keys between calls, so a method that adds or removes must
// update both. Pointers, references and iterators to values do not outlast an insertion that grows
// the vector, nor a removal at or before their place.
template <typename KEY, typename VALUE, typename Hash = std::hash<KEY>, typename KeyEqual = std::equal_to<KEY>>
class ADictionary : public IReadDictionary<KEY, VALUE>, public IObject {
public:
    using Entry = std::pair<KEY, VALUE>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using key_type = KEY;
    using mapped_type = VALUE;

    ADictionary() = default;
    explicit ADictionary(int capacity)
    {
        // Zero or less reserves nothing; a negative capacity cast to size_t would become a huge
        // request.
        if (capacity > 0) {
            m_entries.reserve(std::size_t(capacity));
            m_index.reserve(std::size_t(capacity));
        }
    }
    ADictionary(std::initializer_list<Entry> entries)
    {
        // A repeated key keeps its first place and takes the last value: {1,a}, {2,b}, {1,c} gives
        // 1:c, 2:b.
        for (const Entry& e : entries) (*this)[e.first] = e.second;
    }
    explicit ADictionary(const IReadDictionary<KEY, VALUE>& other)
    {
        for (auto [k, v] : other) (*this)[k] = v;
    }
    // Only the entries and the index are copied; the two bases start fresh. The index stores
    // positions, not pointers, so it fits the copied vector as it stands.
    ADictionary(const ADictionary& o)
        : IReadDictionary<KEY, VALUE>(), IObject(), m_entries(o.m_entries), m_index(o.m_index)
    {}
    ADictionary(ADictionary&& o) noexcept : m_entries(std::move(o.m_entries)), m_index(std::move(o.m_index)) {}
    ADictionary& operator=(const ADictionary& o)
    {
        m_entries = o.m_entries;
        m_index = o.m_index;
        return *this;
    }
    ADictionary& operator=(ADictionary&& o) noexcept
    {
        m_entries = std::move(o.m_entries);
        m_index = std::move(o.m_index);
        return *this;
    }

    // The value of key, inserted with the default value first when absent.
    VALUE& operator[](const KEY& key)
    {
        auto it = m_index.find(key);
        if (it != m_index.end()) return m_entries[std::size_t(it->second)].second;
        // The new position is the size before the append, so the index is written first.
        m_index.emplace(key, static_cast<int>(m_entries.size()));
        m_entries.emplace_back(key, VALUE{});
        return m_entries.back().second;
    }
    // Inserts; an existing key changes nothing and gives false.
    bool Add(const KEY& key, const VALUE& value)
    {
        if (m_index.find(key) != m_index.end()) return false;
        m_index.emplace(key, static_cast<int>(m_entries.size()));
        m_entries.emplace_back(key, value);
        return true;
    }
    bool TryAdd(const KEY& key, const VALUE& value) { return Add(key, value); }
    void Set(const KEY& key, const VALUE& value) { (*this)[key] = value; }
    bool Remove(const KEY& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        const int pos = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + pos);
        // The entries behind the removed one have moved up a place, so their positions are
        // renewed; the cost grows with their number. Removing B from A, B, C (0, 1, 2) leaves A,
        // C, and the loop sets C from 2 to 1.
        for (int i = pos; i < static_cast<int>(m_entries.size()); ++i) m_index[m_entries[std::size_t(i)].first] = i;
        return true;
    }
    void Clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    // Pointer to the value of key, or null.
    VALUE* Find(const KEY& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[std::size_t(it->second)].second;
    }
    const VALUE* Find(const KEY& key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[std::size_t(it->second)].second;
    }

    int Count() const override { return static_cast<int>(m_entries.size()); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const VALUE& At(const KEY& key) const override
    {
        // A missing key is logged and answered with a shared default value, so the reference is
        // valid but is no entry of the map.
        if (const VALUE* v = Find(key)) return *v;
        Log::Error("ADictionary: the given key was not present in the dictionary");
        static const VALUE s_default{};
        return s_default;
    }
    bool ContainsKey(const KEY& key) const override { return m_index.find(key) != m_index.end(); }
    bool ContainsValue(const VALUE& value) const override
    {
        // For a VALUE that cannot be compared the search is left out and the answer is false, even
        // when the value is present.
        if constexpr (std::equality_comparable<VALUE>) {
            for (const Entry& e : m_entries)
                if (e.second == value) return true;
        }
        return false;
    }
    bool TryGetValue(const KEY& key, VALUE& value) const override
    {
        if (const VALUE* v = Find(key)) {
            value = *v;
            return true;
        }
        // On a miss the caller's variable is overwritten with the default, not left as it was.
        value = VALUE{};
        return false;
    }
    // Positions are not checked: they must lie in 0 to Count() - 1, and those behind a removed
    // entry shift down by one.
    const KEY& KeyAt(int position) const override { return m_entries[std::size_t(position)].first; }
    const VALUE& ValueAt(int position) const override { return m_entries[std::size_t(position)].second; }
    VALUE& ValueAt(int position) { return m_entries[std::size_t(position)].second; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Keys and values are in insertion order; do not change a key through an iterator.
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    bool operator==(const ADictionary& o) const
    {
        // Order does not count: 1:a, 2:b equals 2:b, 1:a. Keys are unique, so with equal counts it
        // is enough to find each entry in the other map.
        if (Count() != o.Count()) return false;
        for (const Entry& e : m_entries) {
            const VALUE* v = o.Find(e.first);
            if (!v || !(*v == e.second)) return false;
        }
        return true;
    }

    void Reset() override { Clear(); }
    void Release() { PoolManager::Release(this); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<KEY, int, Hash, KeyEqual> m_index;
};

// A map whose key equality (and hash) is a default-constructed COMPARER.
template <typename KEY, typename VALUE, typename COMPARER>
using ADictionaryWith = ADictionary<KEY, VALUE, COMPARER, COMPARER>;

}  // namespace Orvo
