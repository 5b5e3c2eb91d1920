// Readable names of C++ types, for logs and usage reports.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Orvo {

// The demangled name of a type ("Orvo::AList<int>").
std::string DemangledTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName()
{
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}  // namespace Orvo
