// A max-heap of plain elements by float priority, in native memory, with in-place priority changes.
#pragma once

#include <cstring>
#include <type_traits>

#include "foundation/NativeCollections.h"

namespace Orvo {

// Keeps elements and priorities in two parallel arrays that form a binary heap with the largest
// priority in slot 1. Slot 0 is not used for entries, so the children of slot i are 2i and 2i + 1,
// its parent is i / 2, and index 0 can mean not found. Enqueue appends an entry and lifts it,
// while Dequeue takes the root and lowers its replacement. Copies share one block, which is
// disposed once through one of them.
template <typename TElement>
class NativePriorityQueue {
    static_assert(std::is_trivially_copyable_v<TElement>, "native queues hold plain values");

public:
    static constexpr int RESIZE_FACTOR = 2;

    struct Node {
        std::int32_t Priority;
        TElement Element;
        Node(std::int32_t priority, TElement element) : Priority(priority), Element(element) {}
    };

    NativePriorityQueue() = default;
    // Made for capacity + 1 entries and sized to capacity + 2, so Capacity reads capacity + 1.
    NativePriorityQueue(int capacity, Allocator allocator) : m_block(new Block{allocator}) { Resize(capacity + 2); }

    int Capacity() const { return m_block->size - 1; }
    int Count() const { return m_block->count; }

    void Enqueue(const TElement& item, float priority)
    {
        // Slot 0 is left out of Capacity(), so equality means the last slot is taken. A queue made
        // for 4 has size 6 and capacity 5; the sixth Enqueue grows it to capacity 10 and size 11.
        if (m_block->count == Capacity()) GrowCapacity(Capacity() * RESIZE_FACTOR);
        const int i = m_block->count + 1;
        m_block->nodes[i] = item;
        m_block->priorities[i] = priority;
        ++m_block->count;
        SiftUp(i);
    }
    // The highest priority first; the queue must not be empty.
    TElement Dequeue()
    {
        TElement result = m_block->nodes[1];
        // The last entry takes the root's place, and the count drops before Sink so that the
        // removed entry is out of its reach. Priorities 9, 7, 8 become 8, 7 and the element with 9
        // is returned.
        Swap(1, m_block->count);
        --m_block->count;
        Sink(1);
        return result;
    }
    // Refers into the buffer, so the reference is good only until the queue changes; the queue
    // must not be empty.
    const TElement& Peek() const { return m_block->nodes[1]; }
    void Clear() { m_block->count = 0; }
    bool Contains(const TElement& item) const { return GetItemIndex(item) > 0; }
    int GetItemIndex(const TElement& item) const
    {
        // With equal elements the lowest slot is found, and UpdatePriority then changes just that
        // one.
        for (int i = 1; i <= m_block->count; ++i)
            if (item == m_block->nodes[i]) return i;
        return 0;
    }
    void UpdatePriority(const TElement& item, float priority)
    {
        const int i = GetItemIndex(item);
        if (i == 0) {
            Enqueue(item, priority);
            return;
        }
        const float old = m_block->priorities[i];
        m_block->priorities[i] = priority;
        // A raised entry can only outrank its parent, and a lowered one can only be outranked by
        // its children, so one direction is enough. An equal priority needs no move.
        if (old < priority) SiftUp(i);
        else if (old > priority) Sink(i);
    }
    void Dispose()
    {
        if (!m_block) return;
        NativeMemory::Free(m_block->nodes, alignof(TElement), m_block->allocator);
        NativeMemory::Free(m_block->priorities, alignof(float), m_block->allocator);
        delete m_block;
        m_block = nullptr;
    }
    bool IsCreated() const { return m_block != nullptr; }

    static bool GreaterOrEqual(float x, float y) { return x >= y; }
    void GrowCapacity(int capacity) { Resize(capacity + 1); }

private:
    struct Block {
        Allocator allocator;
        TElement* nodes = nullptr;
        float* priorities = nullptr;
        int size = 0;
        int count = 0;
    };

    // The block must exist already, as its label and old size are read here. Both arrays are
    // always replaced together and share one size.
    void Resize(int size)
    {
        auto* nodes = static_cast<TElement*>(
            NativeMemory::Allocate(sizeof(TElement) * std::size_t(size), alignof(TElement), m_block->allocator));
        auto* priorities = static_cast<float*>(
            NativeMemory::Allocate(sizeof(float) * std::size_t(size), alignof(float), m_block->allocator));
        const int keep = m_block->size < size ? m_block->size : size;
        if (m_block->nodes) {
            std::memcpy(nodes, m_block->nodes, sizeof(TElement) * std::size_t(keep));
            std::memcpy(priorities, m_block->priorities, sizeof(float) * std::size_t(keep));
            NativeMemory::Free(m_block->nodes, alignof(TElement), m_block->allocator);
            NativeMemory::Free(m_block->priorities, alignof(float), m_block->allocator);
        }
        m_block->nodes = nodes;
        m_block->priorities = priorities;
        m_block->size = size;
    }
    void Swap(int i, int j)
    {
        std::swap(m_block->nodes[i], m_block->nodes[j]);
        std::swap(m_block->priorities[i], m_block->priorities[j]);
    }
    void SiftUp(int i)
    {
        while (i > 1) {
            const int p = i / 2;
            if (GreaterOrEqual(m_block->priorities[p], m_block->priorities[i])) break;
            Swap(p, i);
            i = p;
        }
    }
    void Sink(int i)
    {
        // This pointer stays valid through the loop because Swap exchanges contents, not arrays.
        const float* pr = m_block->priorities;
        for (int c = 2 * i; c <= m_block->count; c = 2 * i) {
            if (GreaterOrEqual(pr[i], pr[c]) && (c + 1 > m_block->count || GreaterOrEqual(pr[i], pr[c + 1]))) break;
            // The larger child must move up, or it would end below its smaller sibling: 3 above 5
            // and 8 trades places with 8. The check on c + 1 covers a node that has only a left
            // child.
            if (c + 1 <= m_block->count && !GreaterOrEqual(pr[c], pr[c + 1])) ++c;
            Swap(i, c);
            i = c;
        }
    }

    Block* m_block = nullptr;
};

}  // namespace Orvo
