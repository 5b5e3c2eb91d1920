// Type look-ups by name over the types the engine's registry knows (what templates, scene files and assets can
// name). A type's full name is its registered name ("UI.Canvas"); its name is the last dotted part ("Canvas").
// The order of the registry's types is the order in which the layers registered them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace Fennick::Edition::TypeUtils {

using Type = const engine::RegisteredType*;

std::string ToLower(std::string_view text);
// The last dotted part of a full name.
std::string ShortName(std::string_view fullName);

// The type registered under the name; otherwise the first type whose full name in lower case equals the name;
// none when there is no such type.
Type GetTypeByName(std::string_view name);

// Every type that derives from BASE, other than BASE itself, whose name or full name in lower case equals the
// name in lower case; every such type when no name is given.
template <typename BASE>
std::vector<Type> GetTypesByName(const std::optional<std::string>& name)
{
    const std::string wanted = name ? ToLower(*name) : std::string();
    std::vector<Type> found;
    for (Type type : engine::TypeRegistry::Types()) {
        if (type->Type == std::type_index(typeid(BASE)) || !type->template IsAssignableTo<BASE>()) continue;
        if (!name || ToLower(type->Name) == wanted || ToLower(ShortName(type->Name)) == wanted) found.push_back(type);
    }
    return found;
}

// The types deriving from BASE (BASE included) whose full name in lower case contains the text in lower case;
// as soon as one full name equals the text (letter case aside), that type alone.
template <typename BASE>
std::vector<Type> FindTypesContaining(std::string_view text)
{
    const std::string wanted = ToLower(text);
    std::vector<Type> found;
    for (Type type : engine::TypeRegistry::Types()) {
        if (!type->template IsAssignableTo<BASE>()) continue;
        const std::string full = ToLower(type->Name);
        if (full == wanted) return {type};
        if (full.find(wanted) != std::string::npos) found.push_back(type);
    }
    return found;
}

}  // namespace Fennick::Edition::TypeUtils
