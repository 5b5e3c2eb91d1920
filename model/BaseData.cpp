#include "model/BaseData.h"

#include <cxxabi.h>

#include <cstdlib>

std::string BaseData::ToString() const { return TypeName(typeid(*this)); }

std::string BaseData::TypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    // Only the type's own name, as "QV_GameData" for a record of that type.
    const auto templateStart = name.find('<');
    const auto scope = name.rfind("::", templateStart);
    if (scope != std::string::npos) {
        name = name.substr(scope + 2);
    }
    return name;
}
