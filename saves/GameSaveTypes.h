// The game model's enumerations that save records hold, and deck maps keyed by the decks' names in JSON.
#pragma once

#include <map>
#include <string>

#include "model/QV_EnumNames.h"
#include "model/QV_RulesTypes.h"
#include "saves/SaveJson.h"

namespace Fennick::SaveModule {

// The member's name; a value without one is written as its number.
template <typename E>
std::string DeckName(E deck)
{
    if (IsEnumDefined(deck)) return EnumName(deck);
    return std::to_string(static_cast<int>(deck));
}

template <typename K>
Json DeckMapJson(const std::map<K, int>& map)
{
    Json out = Json::object();
    for (const auto& [k, v] : map) out[DeckName(k)] = v;
    return out;
}

// Keys by member name, or by number; false on any other key or a value that is not an integer.
template <typename K>
bool ReadDeckMap(const Json& j, std::map<K, int>& v)
{
    if (j.is_null()) {
        v.clear();
        return true;
    }
    if (!j.is_object()) return false;
    std::map<K, int> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        K key{};
        if (!TryParseEnum(it.key(), key) && !JsonIn::NumericKey(it.key(), key)) return false;
        int value = 0;
        if (!JsonIn::Read(it.value(), value)) return false;
        out[key] = value;
    }
    v = std::move(out);
    return true;
}

}  // namespace Fennick::SaveModule
