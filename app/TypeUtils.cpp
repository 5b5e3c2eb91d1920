/*
 * Looks types up in the engine's registry by name, with helpers for lower case and short names.
 */
#include "app/TypeUtils.h"

#include <cctype>

namespace Fennick::Edition::TypeUtils {

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string ShortName(std::string_view fullName)
{
    const std::size_t dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

Type GetTypeByName(std::string_view name)
{
    if (Type exact = engine::TypeRegistry::Find(name)) return exact;
    // Only the registered name is lowered: "ui.canvas" finds "UI.Canvas", but "UI.CANVAS" does
    // not.
    for (Type type : engine::TypeRegistry::Types())
        if (ToLower(type->Name) == name) return type;
    return nullptr;
}

}  // namespace Fennick::Edition::TypeUtils
