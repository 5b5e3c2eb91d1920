/*
 * Turns a class's run-time type into a short readable name and writes the log lines for a
 * singleton's awake, duplicate and destroy events. The Singleton template computes the name once
 * per concrete class, keeps it, and passes it to the log functions.
 */
#include "foundation/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo::detail {

std::string SimpleTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangled buffer belongs to the caller, so it is freed after name has copied it; free
    // accepts null.
    std::free(demangled);
    // Drop namespaces and enclosing classes, but not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    // For example, Orvo::Singleton<QVD::Foo> sets start to 6 and yields Singleton<QVD::Foo>.
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

void LogSingletonAwake(const std::string& typeName, const engine::Object* context)
{
    Log::Info(Format("{0}: awake", typeName), LogTags::Code, context);
}

void LogSingletonDuplicate(const std::string& typeName, const std::string& objectName)
{
    Log::Error(Format("{0}: already instanced -> destroying {1}", typeName, objectName));
}

void LogSingletonDestroy(const std::string& typeName, const engine::Object* context)
{
    Log::Info(Format("{0}: destroy", typeName), LogTags::Code, context);
}

}  // namespace Orvo::detail
