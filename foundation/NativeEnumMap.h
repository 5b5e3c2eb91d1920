// A small map from enumeration values to plain values in native memory: at most one entry per declared
// member, two flat buffers searched linearly, entries in insertion order.
#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "foundation/EnumInfo.h"
#include "foundation/FastEnumIntComparer.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/NativeCollections.h"

namespace Orvo {

// Keeps enumeration keys and their values in two parallel arrays, where slot i of one belongs to
// slot i of the other. The constructor sizes both from the declared member count, and they are
// never enlarged. Adding, replacing, removing and reading by key all rest on the linear
// IndexOfKey. Copies of a map share one header, so a change through one shows in the others and
// just one copy may be disposed. Reading or changing entries needs a map made with an allocator
// label.
template <typename TKey, typename TValue>
class NativeEnumMap {
    static_assert(std::is_trivially_copyable_v<TValue>, "native maps hold plain values");

public:
    // The shared header; the first m_length slots of both arrays are entries, and whatever lies
    // beyond them is ignored.
    struct UnsafeEnumMap {
        TKey* m_keys;
        TValue* m_values;
        int m_length;
    };

    NativeEnumMap() = default;
    explicit NativeEnumMap(Allocator allocator) : m_AllocatorLabel(allocator)
    {
        // At least one slot even for an enumeration without members. Capacity() must repeat this
        // formula, as TryAdd relies on it as the buffer size.
        const std::size_t n = std::size_t(std::max(EnumInfo<TKey>::Count(), 1));
        m_Buffer = static_cast<UnsafeEnumMap*>(
            NativeMemory::Allocate(sizeof(UnsafeEnumMap), alignof(UnsafeEnumMap), allocator));
        m_Buffer->m_keys = static_cast<TKey*>(NativeMemory::Allocate(sizeof(TKey) * n, alignof(TKey), allocator));
        m_Buffer->m_values =
            static_cast<TValue*>(NativeMemory::Allocate(sizeof(TValue) * n, alignof(TValue), allocator));
        m_Buffer->m_length = 0;
    }

    bool IsCreated() const { return m_Buffer != nullptr; }
    bool IsEmpty() const { return m_Buffer->m_length == 0; }
    int Length() const { return m_Buffer->m_length; }
    void Clear() { m_Buffer->m_length = 0; }

    int IndexOfKey(TKey key) const
    {
        for (int i = 0; i < m_Buffer->m_length; ++i)
            if (m_comparer.Equals(m_Buffer->m_keys[i], key)) return i;
        return -1;
    }
    bool ContainsKey(TKey key) const { return IndexOfKey(key) != -1; }
    bool TryAdd(TKey key, const TValue& item)
    {
        if (ContainsKey(key)) return false;
        // The buffers have a fixed size: three declared members give three slots, and a fourth
        // distinct key value is logged and refused instead of being written past the end.
        if (m_Buffer->m_length >= Capacity()) {
            Log::Error(Format("NativeEnumMap: no room for {0}", EnumInfo<TKey>::GetName(key)));
            return false;
        }
        m_Buffer->m_keys[m_Buffer->m_length] = key;
        m_Buffer->m_values[m_Buffer->m_length] = item;
        ++m_Buffer->m_length;
        return true;
    }
    // The outcome is dropped here; for a key already present the old value stays.
    void Add(TKey key, const TValue& item) { TryAdd(key, item); }
    bool Remove(TKey key)
    {
        const int i = IndexOfKey(key);
        if (i < 0) return false;
        // Both arrays shift by the same amount so that pairs stay aligned: with length 4 and i =
        // 1, two entries move down from slots 2 and 3.
        const std::size_t after = std::size_t(m_Buffer->m_length - i - 1);
        std::memmove(m_Buffer->m_keys + i, m_Buffer->m_keys + i + 1, sizeof(TKey) * after);
        std::memmove(m_Buffer->m_values + i, m_Buffer->m_values + i + 1, sizeof(TValue) * after);
        --m_Buffer->m_length;
        return true;
    }
    bool TryGetValue(TKey key, TValue& item) const
    {
        const int i = IndexOfKey(key);
        // The output is written on a miss too, so the caller's earlier value does not survive.
        item = i < 0 ? TValue{} : m_Buffer->m_values[i];
        return i >= 0;
    }
    // A zero value for an absent key.
    TValue operator[](TKey key) const
    {
        TValue v{};
        TryGetValue(key, v);
        return v;
    }
    // Replaces the value of a present key; an absent key is reported and nothing is written.
    bool Set(TKey key, const TValue& value)
    {
        const int i = IndexOfKey(key);
        if (i < 0) {
            ThrowKeyNotPresent(key);
            return false;
        }
        m_Buffer->m_values[i] = value;
        return true;
    }

    // The list is a separate copy that the caller must dispose; later changes to the map do not
    // reach it.
    NativeList<TKey> GetKeyArray(Allocator allocator) const
    {
        NativeList<TKey> keys(m_Buffer->m_length, allocator);
        for (int i = 0; i < m_Buffer->m_length; ++i) keys.Add(m_Buffer->m_keys[i]);
        return keys;
    }
    NativeList<TValue> GetValueArray(Allocator allocator) const
    {
        NativeList<TValue> values(m_Buffer->m_length, allocator);
        for (int i = 0; i < m_Buffer->m_length; ++i) values.Add(m_Buffer->m_values[i]);
        return values;
    }
    // Both lists follow the slot order, so equal indexes form a pair; the caller disposes each of
    // them.
    std::pair<NativeList<TKey>, NativeList<TValue>> GetKeyValueArrays(Allocator allocator) const
    {
        return {GetKeyArray(allocator), GetValueArray(allocator)};
    }

    // Walks the live header without copying it, so the map must not be disposed meanwhile. It
    // starts before the first entry: MoveNext must return true before Current is read.
    class Enumerator {
    public:
        explicit Enumerator(const UnsafeEnumMap* buffer) : m_buffer(buffer) {}
        bool MoveNext()
        {
            if (m_index < m_buffer->m_length) ++m_index;
            return m_index < m_buffer->m_length;
        }
        std::pair<TKey, TValue> Current() const { return {m_buffer->m_keys[m_index], m_buffer->m_values[m_index]}; }
        void Reset() { m_index = -1; }

    private:
        const UnsafeEnumMap* m_buffer;
        int m_index = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(m_Buffer); }

    void Dispose()
    {
        if (!m_Buffer) return;
        // The arrays go first, because their addresses are read from the header.
        NativeMemory::Free(m_Buffer->m_keys, alignof(TKey), m_AllocatorLabel);
        NativeMemory::Free(m_Buffer->m_values, alignof(TValue), m_AllocatorLabel);
        NativeMemory::Free(m_Buffer, alignof(UnsafeEnumMap), m_AllocatorLabel);
        m_Buffer = nullptr;
    }

    // Logs and returns normally, so the caller has to leave by itself, as Set does.
    static void ThrowKeyNotPresent(TKey key)
    {
        Log::Error(Format("Key: {0} is not present in the NativeEnumMap.", EnumInfo<TKey>::GetName(key)));
    }
    static void ThrowKeyAlreadyAdded(TKey) { Log::Error("An item with the same key has already been added"); }

private:
    static int Capacity() { return std::max(EnumInfo<TKey>::Count(), 1); }

    UnsafeEnumMap* m_Buffer = nullptr;
    FastEnumIntComparer<TKey> m_comparer;
    Allocator m_AllocatorLabel = Allocator::Invalid;
};

}  // namespace Orvo
