// The framework's storable map: kept as parallel key and value lists for storage, rebuilt after loading
// (first of repeated keys wins, the lists are emptied once the map is rebuilt).
#pragma once

#include <functional>
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ADictionary.h"
#include "foundation/IReadDictionary.h"
#include "foundation/Log.h"

namespace Orvo {

// Drawn by the authoring tool as a dictionary.
class DrawableDictionary {
public:
    virtual ~DrawableDictionary() = default;

    // Percentages of a row's width given to the key and to the value column.
    struct SplitAttribute {
        float Key;
        float Value;
        SplitAttribute(float key, float value) : Key(key), Value(value) {}
    };
    // The type whose values the authoring tool offers as keys.
    struct KeyPickerAttribute {
        std::type_index KeyType;
        explicit KeyPickerAttribute(std::type_index keyType) : KeyType(keyType) {}
    };
};

template <typename TKey, typename TValue, typename TKeyComparer = void>
class SerializableDictionary : public DrawableDictionary, public IReadDictionary<TKey, TValue> {
    using Hash = std::conditional_t<std::is_void_v<TKeyComparer>, std::hash<TKey>, TKeyComparer>;
    using Eq = std::conditional_t<std::is_void_v<TKeyComparer>, std::equal_to<TKey>, TKeyComparer>;

public:
    using Map = ADictionary<TKey, TValue, Hash, Eq>;

    SerializableDictionary() : m_dictionary(CreateDictionary(-1)) {}

    int Count() const override { return m_dictionary.Count(); }
    bool IsReadOnly() const { return false; }
    Map& RawAccess() { return m_dictionary; }
    const Map& RawAccess() const { return m_dictionary; }

    const TValue& At(const TKey& key) const override { return m_dictionary.At(key); }
    TValue& operator[](const TKey& key) { return m_dictionary[key]; }
    void Set(const TKey& key, const TValue& value) { m_dictionary[key] = value; }
    // An existing key is logged as an error and changes nothing.
    bool Add(const TKey& key, const TValue& value)
    {
        if (m_dictionary.Add(key, value)) return true;
        Log::Error("SerializableDictionary: an item with the same key has already been added");
        return false;
    }
    void Clear() { m_dictionary.Clear(); }
    bool Contains(const std::pair<TKey, TValue>& pair) const
    {
        const TValue* v = m_dictionary.Find(pair.first);
        return v && *v == pair.second;
    }
    bool ContainsKey(const TKey& key) const override { return m_dictionary.ContainsKey(key); }
    bool ContainsValue(const TValue& value) const override { return m_dictionary.ContainsValue(value); }
    bool Remove(const TKey& key) { return m_dictionary.Remove(key); }
    // Removes the pair's key whatever its value.
    bool Remove(const std::pair<TKey, TValue>& pair) { return m_dictionary.Remove(pair.first); }
    bool TryGetValue(const TKey& key, TValue& value) const override { return m_dictionary.TryGetValue(key, value); }
    const TKey& KeyAt(int position) const override { return m_dictionary.KeyAt(position); }
    const TValue& ValueAt(int position) const override { return m_dictionary.ValueAt(position); }
    void CopyTo(std::pair<TKey, TValue>* array, int arrayIndex) const
    {
        for (const auto& e : m_dictionary) array[arrayIndex++] = e;
    }
    auto begin() const { return m_dictionary.begin(); }
    auto end() const { return m_dictionary.end(); }

    static Map CreateDictionary(int capacity) { return capacity >= 1 ? Map(capacity) : Map(); }

    // The stored lists, as the storage reads and writes them.
    std::vector<TKey>& StoredKeys() { return m_keys; }
    std::vector<TValue>& StoredValues() { return m_values; }

    virtual void OnBeforeSerialize()
    {
        m_keys.clear();
        m_values.clear();
        for (const auto& e : m_dictionary) m_keys.push_back(e.first);
        for (const auto& e : m_dictionary) m_values.push_back(e.second);
    }
    virtual void OnAfterDeserialize()
    {
        m_dictionary = CreateDictionary(static_cast<int>(m_keys.size()));
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (i >= m_values.size()) break;
            if constexpr (std::is_pointer_v<TKey>) {
                if (!m_keys[i]) break;
            }
            m_dictionary.Add(m_keys[i], m_values[i]);
        }
        std::vector<TKey>().swap(m_keys);
        std::vector<TValue>().swap(m_values);
    }

private:
    std::vector<TKey> m_keys;
    std::vector<TValue> m_values;
    Map m_dictionary;
};

// Rectangles side by side over source, one per cut, each cut a percentage of the width.
template <typename Rect>
std::vector<Rect> Split(const Rect& source, const std::vector<float>& cuts)
{
    std::vector<Rect> result;
    float x = source.x;
    for (float cut : cuts) {
        Rect r = source;
        r.x = x;
        r.width = source.width * (cut / 100.f);
        x += r.width;
        result.push_back(r);
    }
    return result;
}

}  // namespace Orvo
