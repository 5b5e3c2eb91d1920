/*
 * Turns the compiler's type names into readable ones.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Orvo {

std::string DemangledTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && demangled) ? demangled : type.name();
    // __cxa_demangle allocates with malloc; freeing null after a failure is harmless.
    std::free(demangled);
    return result;
}

}  // namespace Orvo
