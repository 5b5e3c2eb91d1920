#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname, std::string label) : m_Label(std::move(label))
{
    m_Handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (m_Handle) return;
    const char* why = dlerror();
    m_Error = "cannot open " + m_Label + ": " + (why ? why : "not found");
}

void* SharedLibrary::Symbol(const char* name)
{
    void* symbol = m_Handle ? dlsym(m_Handle, name) : nullptr;
    if (!symbol && m_Error.empty()) m_Error = m_Label + " has no " + name;
    return symbol;
}

void SharedLibrary::Fail(std::string why)
{
    if (m_Error.empty()) m_Error = std::move(why);
}

}  // namespace engine
