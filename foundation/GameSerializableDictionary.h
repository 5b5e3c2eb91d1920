// The game's storable maps: kept as key and value arrays (last of repeated keys wins, arrays kept).
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ADictionary.h"
#include "foundation/Log.h"

namespace QVD {

// The captions the authoring tool shows (the untyped base of the game's storable maps).
class SerializableDictionaryBase {
public:
    virtual ~SerializableDictionaryBase() = default;
    std::string keyName = "Key";
    std::string valueName = "Value";
    std::string newKeyName = "New Key";
    bool drawSelection = false;

protected:
    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(std::string aKeyName, std::string aValueName, std::string aNewKeyName)
        : keyName(std::move(aKeyName)), valueName(std::move(aValueName)), newKeyName(std::move(aNewKeyName))
    {}
};

template <typename TKey, typename TValue>
class AbstractSerializableDictionary : public SerializableDictionaryBase {
public:
    using Map = Orvo::ADictionary<TKey, TValue>;

    TKey newKey{};
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;

    // Reading through an absent map is logged as an error and gives the default value.
    const TValue& At(const TKey& key) const
    {
        if (!dict) {
            Orvo::Log::Error("SerializableDictionary: the dictionary is not created");
            static const TValue s_default{};
            return s_default;
        }
        return dict->At(key);
    }
    TValue& operator[](const TKey& key) { return Dict()[key]; }
    const Map& Keys() { return Dict(); }
    const Map& Values() { return Dict(); }
    bool ContainsKey(const TKey& key) const { return dict && dict->ContainsKey(key); }
    // An existing key is logged as an error and changes nothing.
    bool Add(const TKey& key, const TValue& value)
    {
        if (Dict().Add(key, value)) return true;
        Orvo::Log::Error("SerializableDictionary: an item with the same key has already been added");
        return false;
    }
    bool Add(const std::pair<TKey, TValue>& pair) { return Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return dict && dict->Remove(key); }
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        if (!dict) {
            value = TValue{};
            return false;
        }
        return dict->TryGetValue(key, value);
    }
    int Count() const { return dict ? dict->Count() : 0; }
    bool IsReadOnly() const { return false; }
    void Clear()
    {
        if (dict) dict->Clear();
    }
    void Reset() { Clear(); }
    bool Contains(const std::pair<TKey, TValue>& pair) const
    {
        const TValue* v = dict ? dict->Find(pair.first) : nullptr;
        return v && *v == pair.second;
    }
    // Only when the key is present with an equal value.
    bool Remove(const std::pair<TKey, TValue>& pair) { return Contains(pair) && dict->Remove(pair.first); }
    void CopyTo(std::pair<TKey, TValue>* array, int arrayIndex) const
    {
        if (!dict) return;
        for (const auto& e : *dict) array[arrayIndex++] = e;
    }
    template <typename Action>
    void ForEach(Action action) const
    {
        if (!dict) return;
        for (const auto& e : *dict) action(e);
    }
    template <typename Match>
    void RemoveAll(Match match)
    {
        if (!dict) return;
        Map kept;
        for (const auto& e : *dict)
            if (!match(e)) kept.Add(e.first, e.second);
        *dict = std::move(kept);
    }
    typename Map::iterator begin() { return Dict().begin(); }
    typename Map::iterator end() { return Dict().end(); }
    bool HasDictionary() const { return dict != nullptr; }

    void OnBeforeSerialize()
    {
        if (!dict) {
            keys.reset();
            values.reset();
            return;
        }
        keys.emplace();
        values.emplace();
        for (const auto& e : *dict) {
            keys->push_back(e.first);
            values->push_back(e.second);
        }
    }
    void OnAfterDeserialize()
    {
        if (!keys || !values) return;
        dict = std::make_unique<Map>(static_cast<int>(keys->size()));
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if constexpr (std::is_pointer_v<TKey>) {
                if (!(*keys)[i]) {
                    Orvo::Log::Error("SerializableDictionary: a stored key is missing; the rest is not read");
                    return;
                }
            }
            (*dict)[(*keys)[i]] = i < values->size() ? (*values)[i] : TValue{};
        }
    }
    void SetDictionary(std::vector<TKey> newKeys, std::vector<TValue> newValues)
    {
        keys = std::move(newKeys);
        values = std::move(newValues);
        OnAfterDeserialize();
    }
    std::vector<std::any> GetSerilizableObject()
    {
        OnBeforeSerialize();
        return {keys ? std::any(*keys) : std::any(), values ? std::any(*values) : std::any()};
    }
    bool SetSerilizableObject(const std::vector<std::any>& data)
    {
        if (data.size() < 2) return false;
        const auto* k = std::any_cast<std::vector<TKey>>(&data[0]);
        const auto* v = std::any_cast<std::vector<TValue>>(&data[1]);
        if (!k || !v) return false;
        SetDictionary(*k, *v);
        return true;
    }

protected:
    using SerializableDictionaryBase::SerializableDictionaryBase;
    AbstractSerializableDictionary() = default;
    AbstractSerializableDictionary(const AbstractSerializableDictionary& o)
        : SerializableDictionaryBase(o),
          newKey(o.newKey),
          keys(o.keys),
          values(o.values),
          dict(o.dict ? std::make_unique<Map>(*o.dict) : nullptr)
    {}
    AbstractSerializableDictionary& operator=(const AbstractSerializableDictionary& o)
    {
        SerializableDictionaryBase::operator=(o);
        newKey = o.newKey;
        keys = o.keys;
        values = o.values;
        dict = o.dict ? std::make_unique<Map>(*o.dict) : nullptr;
        return *this;
    }

private:
    Map& Dict()
    {
        if (!dict) dict = std::make_unique<Map>();
        return *dict;
    }
    std::unique_ptr<Map> dict;
};

template <typename TKey, typename TValue>
class SerializableDictionary : public AbstractSerializableDictionary<TKey, TValue> {
public:
    SerializableDictionary(std::string keyName = "Key", std::string valueName = "Value",
                           std::string newKeyName = "New Key")
        : AbstractSerializableDictionary<TKey, TValue>(std::move(keyName), std::move(valueName), std::move(newKeyName))
    {}
};

template <typename TKey, typename TValue>
class SerializableObjectDictionary : public AbstractSerializableDictionary<TKey, TValue> {
public:
    SerializableObjectDictionary(std::string keyName = "Key", std::string valueName = "Value",
                                 std::string newKeyName = "New Key")
        : AbstractSerializableDictionary<TKey, TValue>(std::move(keyName), std::move(valueName), std::move(newKeyName))
    {
        this->drawSelection = true;
    }
};

}  // namespace QVD
