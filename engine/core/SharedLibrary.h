// A shared library opened by its soname at run time, its functions bound by name into a table: the program then
// maps the library (and what it brings) only once something needs it.
#pragma once

#include <string>
#include <utility>

namespace engine {

// The library stays mapped for the rest of the process: the functions bound are called until exit.
class SharedLibrary {
public:
    // Opens the library now; label names it in the errors ("cannot open <label>: ...").
    SharedLibrary(const char* soname, std::string label);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return m_Handle != nullptr; }
    // Binds the function called name into into, nullptr when the library has none; the first one missing is
    // named in Error() ("<label> has no <name>").
    template <class F>
    bool Bind(const char* name, F& into)
    {
        into = reinterpret_cast<F>(Symbol(name));
        return into != nullptr;
    }
    // Keeps why the library cannot be used (a set-up call it refused), unless a reason came first.
    void Fail(std::string why);
    // Open, every function found, and nothing failed.
    bool Ok() const { return m_Handle && m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    void* Symbol(const char* name);

    void* m_Handle = nullptr;
    std::string m_Label, m_Error;
};

// A library's table of functions and why it cannot be used, when it cannot.
template <class Api>
struct LibraryTable {
    Api api{};
    bool ok = false;
    std::string error;
    const Api* Get() const { return ok ? &api : nullptr; }
};

// Opens the library and lets bind(SharedLibrary&, Api&) fill the table when it opened. Kept in a function's
// static, the library is opened once for the process, from whichever thread asks first.
template <class Api, class Binder>
LibraryTable<Api> OpenLibrary(const char* soname, std::string label, Binder bind)
{
    LibraryTable<Api> table;
    SharedLibrary library(soname, std::move(label));
    if (library.IsOpen()) bind(library, table.api);
    table.ok = library.Ok();
    table.error = library.Error();
    return table;
}

}  // namespace engine
