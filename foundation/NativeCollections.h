// Manually managed memory for plain values: allocator labels and a growable list outside the object heap.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace Orvo {

// Hands out zeroed, aligned memory and builds on it a growable list of plain values. A list object
// is just a pointer to a heap block holding the buffer, length, capacity and label, so a
// reallocation made through one copy is seen by the others. A list must be made with a capacity
// and label before its items are used.
enum class Allocator : std::int32_t { Invalid = 0, None = 1, Temp = 2, TempJob = 3, Persistent = 4 };

// Aligned, zero-filled memory by label; every label is served by the process heap.
class NativeMemory {
public:
    static void* Allocate(std::size_t size, std::size_t alignment, Allocator)
    {
        // A zero-byte request is widened to one alignment unit, so the returned pointer still
        // refers to real storage.
        if (size == 0) size = alignment;
        void* p = ::operator new(size, std::align_val_t(alignment));
        std::memset(p, 0, size);
        return p;
    }
    static void Free(void* p, std::size_t alignment, Allocator)
    {
        // The alignment must be the one given to Allocate, since an aligned delete has to match
        // its aligned new.
        if (p) ::operator delete(p, std::align_val_t(alignment));
    }
};

// A growable list of plain values; copies share the buffer and exactly one of them is disposed.
template <typename T>
class NativeList {
    static_assert(std::is_trivially_copyable_v<T>, "native lists hold plain values");

public:
    NativeList() = default;
    NativeList(int capacity, Allocator allocator) : m_block(new Block{allocator})
    {
        // At least one slot, because Add grows by doubling and zero doubled stays zero.
        SetCapacity(capacity > 0 ? capacity : 1);
    }

    bool IsCreated() const { return m_block != nullptr; }
    int Length() const { return m_block->length; }
    int Capacity() const { return m_block->capacity; }
    // Never below the length.
    void SetCapacity(int capacity)
    {
        if (capacity < m_block->length) capacity = m_block->length;
        T* data =
            static_cast<T*>(NativeMemory::Allocate(sizeof(T) * std::size_t(capacity), alignof(T), m_block->allocator));
        if (m_block->data) {
            std::memcpy(data, m_block->data, sizeof(T) * std::size_t(m_block->length));
            // Pointers, references and iterators taken before this point dangle once the old
            // buffer is freed.
            NativeMemory::Free(m_block->data, alignof(T), m_block->allocator);
        }
        m_block->data = data;
        m_block->capacity = capacity;
    }
    void Add(const T& item)
    {
        if (m_block->length == m_block->capacity) SetCapacity(m_block->capacity * 2);
        m_block->data[m_block->length++] = item;
    }
    void RemoveAt(int index)
    {
        // Closes the gap and keeps the order: removing index 1 of [4, 5, 6] moves one item and
        // leaves [4, 6]. The index must lie in 0 .. length - 1.
        std::memmove(m_block->data + index, m_block->data + index + 1,
                     sizeof(T) * std::size_t(m_block->length - index - 1));
        --m_block->length;
    }
    void Clear() { m_block->length = 0; }
    T& operator[](int index) { return m_block->data[index]; }
    const T& operator[](int index) const { return m_block->data[index]; }
    T* GetUnsafePtr() { return m_block->data; }
    const T* GetUnsafePtr() const { return m_block->data; }
    T* begin() { return m_block->data; }
    T* end() { return m_block->data + m_block->length; }
    const T* begin() const { return m_block->data; }
    const T* end() const { return m_block->data + m_block->length; }

    void Dispose()
    {
        if (!m_block) return;
        NativeMemory::Free(m_block->data, alignof(T), m_block->allocator);
        delete m_block;
        // Resets this copy alone; other copies still hold the freed block's address and must not
        // be used.
        m_block = nullptr;
    }

private:
    struct Block {
        Allocator allocator;
        T* data = nullptr;
        int length = 0;
        int capacity = 0;
    };
    Block* m_block = nullptr;
};

}  // namespace Orvo
