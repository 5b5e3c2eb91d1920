#include "foundation/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace Orvo::CurlLibrary {

namespace {

struct Loaded {
    Api api{};
    bool ok = false;
    std::string error;
};

std::atomic<bool> s_open{false};

template <class F>
bool Bind(void* library, const char* name, F& into, std::string& error)
{
    into = reinterpret_cast<F>(dlsym(library, name));
    if (!into && error.empty()) error = std::string("libcurl has no ") + name;
    return into != nullptr;
}

Loaded Open()
{
    Loaded l;
    // The library's ABI has kept this name since 2006.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        l.error = std::string("cannot open libcurl: ") + (why ? why : "not found");
        return l;
    }
    s_open = true;
    CURLcode (*globalInit)(long) = nullptr;
    Api& a = l.api;
    bool ok = Bind(library, "curl_global_init", globalInit, l.error);
    ok &= Bind(library, "curl_easy_init", a.easy_init, l.error);
    ok &= Bind(library, "curl_easy_setopt", a.easy_setopt, l.error);
    ok &= Bind(library, "curl_easy_perform", a.easy_perform, l.error);
    ok &= Bind(library, "curl_easy_getinfo", a.easy_getinfo, l.error);
    ok &= Bind(library, "curl_easy_cleanup", a.easy_cleanup, l.error);
    ok &= Bind(library, "curl_easy_strerror", a.easy_strerror, l.error);
    ok &= Bind(library, "curl_slist_append", a.slist_append, l.error);
    ok &= Bind(library, "curl_slist_free_all", a.slist_free_all, l.error);
    ok &= Bind(library, "curl_url", a.url, l.error);
    ok &= Bind(library, "curl_url_set", a.url_set, l.error);
    ok &= Bind(library, "curl_url_get", a.url_get, l.error);
    ok &= Bind(library, "curl_url_cleanup", a.url_cleanup, l.error);
    ok &= Bind(library, "curl_free", a.free, l.error);
    if (!ok) return l;
    // Once for the process, before any handle (the library's global set-up is not thread-safe on its own).
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        l.error = "libcurl could not set itself up";
        return l;
    }
    l.ok = true;
    return l;
}

const Loaded& Library()
{
    static const Loaded loaded = Open();
    return loaded;
}

}  // namespace

const Api* Get()
{
    const Loaded& l = Library();
    return l.ok ? &l.api : nullptr;
}

const std::string& Error() { return Library().error; }

bool IsOpen() { return s_open; }

}  // namespace Orvo::CurlLibrary
