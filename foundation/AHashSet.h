// The pooled set. Iteration follows insertion order (removal keeps the order of the others), so every
// client that replays the same insertions and removals walks the set the same way.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "foundation/IReadHashSet.h"
#include "foundation/IReadList.h"
#include "foundation/PoolManager.h"

namespace Orvo {

// Keeps unique items in a vector, in insertion order, beside a hash index that maps an item to its
// position in that vector. Membership tests go through the index, while iteration and positional
// access read the vector. Adding appends to both, and removing closes the gap in the vector and
// renumbers the index, so the two must change together or positions go stale. Release hands the
// set to PoolManager, and Reset empties it.
template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class AHashSet : public IReadHashSet<T>, public IObject {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    AHashSet() = default;
    explicit AHashSet(int capacity) { Reserve(capacity); }
    AHashSet(std::initializer_list<T> items)
    {
        for (const T& i : items) Add(i);
    }
    explicit AHashSet(const IReadHashSet<T>& other)
    {
        for (const T& i : other) Add(i);
    }
    template <typename It>
    AHashSet(It first, It last)
    {
        for (; first != last; ++first) Add(*first);
    }
    // Only the contents are copied. Both bases start fresh, so whatever state they hold stays with
    // its own object.
    AHashSet(const AHashSet& o) : IReadHashSet<T>(), IObject(), m_items(o.m_items), m_index(o.m_index) {}
    AHashSet(AHashSet&& o) noexcept : m_items(std::move(o.m_items)), m_index(std::move(o.m_index)) {}
    AHashSet& operator=(const AHashSet& o)
    {
        m_items = o.m_items;
        m_index = o.m_index;
        return *this;
    }
    AHashSet& operator=(AHashSet&& o) noexcept
    {
        m_items = std::move(o.m_items);
        m_index = std::move(o.m_index);
        return *this;
    }

    static const IReadHashSet<T>& Empty()
    {
        // Allocated once on first use and never deleted, so the reference stays valid even while
        // other statics are destroyed at exit.
        static const AHashSet* empty = new AHashSet();
        return *empty;
    }

    // Adds the item when absent; whether it was added.
    bool Add(const T& item)
    {
        if (m_index.find(item) != m_index.end()) return false;
        // The size before the push is the position the item is about to take, so the first item
        // gets 0. Pushing first would put the entry one too high.
        m_index.emplace(item, static_cast<int>(m_items.size()));
        m_items.push_back(item);
        return true;
    }
    bool Remove(const T& item)
    {
        auto it = m_index.find(item);
        if (it == m_index.end()) return false;
        // Read before the erase, which invalidates the iterator.
        const int pos = it->second;
        m_index.erase(it);
        m_items.erase(m_items.begin() + pos);
        // The items behind the gap moved down one place, so their entries are rewritten. Removing
        // b from [a, b, c, d] has pos 1 and leaves [a, c, d] with c at 1 and d at 2.
        for (int i = pos; i < static_cast<int>(m_items.size()); ++i) m_index[m_items[i]] = i;
        return true;
    }
    // Removes every item for which the predicate holds; how many were removed.
    template <typename Pred>
    int RemoveWhere(Pred pred)
    {
        std::vector<T> kept;
        kept.reserve(m_items.size());
        // Kept items are moved out while the scan runs, so the predicate must judge by its
        // argument alone and not read this set.
        for (T& i : m_items)
            if (!pred(static_cast<const T&>(i))) kept.push_back(std::move(i));
        const int removed = static_cast<int>(m_items.size() - kept.size());
        m_items = std::move(kept);
        Reindex();
        return removed;
    }
    void Clear()
    {
        m_items.clear();
        m_index.clear();
    }
    void Reserve(int capacity)
    {
        // A negative capacity would become a huge size_t in the casts below.
        if (capacity <= 0) return;
        m_items.reserve(static_cast<std::size_t>(capacity));
        m_index.reserve(static_cast<std::size_t>(capacity));
    }

    int Count() const override { return static_cast<int>(m_items.size()); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    bool Contains(const T& value) const override { return m_index.find(value) != m_index.end(); }
    void CopyTo(T* array, int index) const override
    {
        for (const T& i : m_items) array[index++] = i;
    }
    T Peek() const override { return m_items.empty() ? T{} : m_items.front(); }
    const T& ItemAt(int position) const override { return m_items[static_cast<std::size_t>(position)]; }
    const std::vector<T>& Items() const { return m_items; }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    void UnionWith(const std::vector<T>& list)
    {
        for (const T& i : list) Add(i);
    }
    void UnionWith(const AHashSet& set)
    {
        for (const T& i : set.m_items) Add(i);
    }
    void UnionWith(const IReadHashSet<T>& set)
    {
        for (const T& i : set) Add(i);
    }
    void UnionWith(const IReadList<T>& list)
    {
        for (const T& i : list) Add(i);
    }

    // Scans in insertion order without the index, since the comparer may match on something other
    // than the hash. T{} stands for no match, and a stored default value looks the same to the
    // caller.
    template <typename T2, typename Comparer>
    T Find(Comparer comparer, const T2& valueToCompare) const
    {
        for (const T& item : m_items)
            if (comparer(item, valueToCompare)) return item;
        return T{};
    }

    // Any pair (x of this set, y of other) equal by comparer (default equality, not by lookup).
    template <typename Other>
    bool ContainsAnyOf(const Other* other, const std::function<bool(const T&, const T&)>& comparer = {}) const
    {
        if (!other) return false;
        for (const auto& y : *other)
            for (const T& x : m_items) {
                if (comparer ? comparer(x, y) : x == y) return true;
            }
        return false;
    }

    // Order does not count: [1, 2] equals [2, 1]. Items are unique, so with equal counts it is
    // enough that the other set contains each item of this one.
    bool operator==(const AHashSet& o) const
    {
        if (Count() != o.Count()) return false;
        for (const T& i : m_items)
            if (!o.Contains(i)) return false;
        return true;
    }

    void Reset() override { Clear(); }
    void Release() { PoolManager::Release(this); }

private:
    void Reindex()
    {
        m_index.clear();
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i) m_index.emplace(m_items[i], i);
    }

    std::vector<T> m_items;
    std::unordered_map<T, int, Hash, KeyEqual> m_index;
};

}  // namespace Orvo
