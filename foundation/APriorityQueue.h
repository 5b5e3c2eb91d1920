// A pooled array heap of comparable items that hands out the smallest first.
#pragma once

#include <string>
#include <vector>

#include "foundation/EnumerableExtensions.h"
#include "foundation/PoolManager.h"

namespace Orvo {

// Stores a binary heap in a vector: the children of index p sit at 2p + 1 and 2p + 2, and no
// parent is greater than its child. Enqueue lets a new item rise from the end, and Dequeue takes
// the root and lets the last item sink from the top. The smallest item is therefore at index 0,
// but the rest is not sorted, and equal items may come out in any order.
template <typename T>
class APriorityQueue : public IObject {
public:
    APriorityQueue() = default;
    explicit APriorityQueue(int capacity) { SetCapacity(capacity); }

    int Count() const { return static_cast<int>(m_data.size()); }
    int Capacity() const { return static_cast<int>(m_data.capacity()); }
    void SetCapacity(int capacity)
    {
        if (capacity > 0) m_data.reserve(std::size_t(capacity));
    }

    void Enqueue(const T& item)
    {
        m_data.push_back(item);
        int c = Count() - 1;
        while (c > 0) {
            // Integer division gives the parent of either child: indices 3 and 4 both lead to 1.
            // Adding 3 to [5] swaps once and gives [3, 5].
            const int p = (c - 1) / 2;
            if (Compare(m_data[std::size_t(c)], m_data[std::size_t(p)]) >= 0) break;
            std::swap(m_data[std::size_t(c)], m_data[std::size_t(p)]);
            c = p;
        }
    }
    // The queue must not be empty.
    T Dequeue()
    {
        T result = m_data[0];
        // The last item fills the root's place. From [3, 5, 4] this leaves [4, 5], where 4 already
        // sits right. With a single item the vector ends up empty, l is -1 and the loop stops at
        // once.
        m_data[0] = m_data.back();
        m_data.pop_back();
        const int l = Count() - 1;
        int p = 0;
        while (true) {
            int c = 2 * p + 1;
            if (c > l) break;
            // The smaller child must move up, or it would end below its larger sibling.
            if (c + 1 <= l && Compare(m_data[std::size_t(c + 1)], m_data[std::size_t(c)]) < 0) ++c;
            if (Compare(m_data[std::size_t(p)], m_data[std::size_t(c)]) <= 0) break;
            std::swap(m_data[std::size_t(p)], m_data[std::size_t(c)]);
            p = c;
        }
        return result;
    }
    // The queue must not be empty.
    const T& Peek() const { return m_data[0]; }
    void Clear() { m_data.clear(); }
    void Reset() override { m_data.clear(); }
    bool IsConsistent() const
    {
        for (int p = 0; p < Count(); ++p) {
            const int l = 2 * p + 1, r = 2 * p + 2;
            if (l < Count() && Compare(m_data[std::size_t(p)], m_data[std::size_t(l)]) > 0) return false;
            if (r < Count() && Compare(m_data[std::size_t(p)], m_data[std::size_t(r)]) > 0) return false;
        }
        return true;
    }
    std::string ToString() const
    {
        std::string text;
        for (const T& item : m_data) text += EnumerableExtensions::ItemText(item) + " ";
        return text + "count = " + std::to_string(Count());
    }
    const std::vector<T>& Data() const { return m_data; }
    void Release() { PoolManager::Release(this); }

private:
    // Needs only operator< from T; items where neither is less count as equal.
    static int Compare(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
    std::vector<T> m_data;
};

template <typename T>
APriorityQueue<T>* PoolManager::AcquirePriorityQueueWithCapacity(int capacity)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    APriorityQueue<T>* queue = Pool<APriorityQueue<T>>::Instance().AcquireNoLock();
    if (queue->Capacity() < capacity) queue->SetCapacity(capacity);
    return queue;
}

}  // namespace Orvo
