// Reading the kit's data assets: enumerations by member name, colours, sprite names, with the first fault
// remembered so that the loader can say what did not fit.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/UiTypes.h"
#include "model/QV_EnumNames.h"

namespace UI::KitJson {

// Records the first fault of an asset being read.
struct Reader {
    std::string Asset;
    std::string Fault;
    bool Ok() const { return Fault.empty(); }
    void Fail(const std::string& where, const std::string& what)
    {
        if (Fault.empty()) Fault = Asset + ": " + where + ": " + what;
    }

    template <NamedEnum E>
    E Enum(const nlohmann::json& value, const std::string& where, E fallback = E{})
    {
        E out{};
        if (value.is_string() && TryParseEnum<E>(value.get<std::string>(), out)) return out;
        Fail(where, "not a member of " + EnumTypeName<E>() + ": " + value.dump());
        return fallback;
    }

    // "#RRGGBB", "#RRGGBBAA", a colour name, a key of the colour bank's named colours, or four numbers 0..1.
    engine::Color Colour(const nlohmann::json& value, const std::string& where);

    std::string Text(const nlohmann::json& object, const char* field, const std::string& where);
};

}  // namespace UI::KitJson
