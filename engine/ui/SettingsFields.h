// Readers of a component's settings from its template or scene entry: an absent key keeps the default,
// a value of the wrong type fails the read.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/UiTypes.h"

namespace engine::settings {

// The type of out picks the overload, and so the JSON type accepted. out is written only once the
// checks have passed, so it keeps its old value on a false return. find on a value that is not an
// object gives end(), which counts as an absent key.
inline bool Read(const nlohmann::json& f, const char* key, float& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    // Integers pass as well, so 2 is read as 2.0f.
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}
inline bool Read(const nlohmann::json& f, const char* key, bool& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}
inline bool Read(const nlohmann::json& f, const char* key, std::string& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
inline bool Read(const nlohmann::json& f, const char* key, std::vector<std::string>& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_array()) return false;
    // Gathered aside, so ["a", 1] fails without touching out. On success the list replaces the old
    // one, and [] empties it.
    std::vector<std::string> values;
    for (const auto& v : *it) {
        if (!v.is_string()) return false;
        values.push_back(v.get<std::string>());
    }
    out = std::move(values);
    return true;
}
// [x, y]
inline bool Read(const nlohmann::json& f, const char* key, Vector2& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    // The size is tested before the elements, because indexing a const array past its end is
    // undefined.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}
// "#rrggbb[aa]" or [r, g, b(, a)]
inline bool Read(const nlohmann::json& f, const char* key, Color& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (it->is_string()) {
        auto c = Color::Parse(it->get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (!it->is_array() || (it->size() != 3 && it->size() != 4)) return false;
    for (const auto& v : *it)
        if (!v.is_number()) return false;
    // Components are taken as written, with no scaling: [1, 0.5, 0] gives 1, 0.5, 0 and an alpha
    // of 1.
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
           it->size() == 4 ? (*it)[3].get<float>() : 1.f};
    return true;
}

}  // namespace engine::settings
