/*
 * Binds libcurl's functions into one process-wide table on first need. Get and Error both trigger
 * that opening, while IsOpen only reads a flag and so never loads the library.
 */
#include "foundation/CurlLibrary.h"

#include <atomic>

#include "engine/core/SharedLibrary.h"

namespace Orvo::CurlLibrary {

namespace {

std::atomic<bool> s_open{false};

// The function-local static makes concurrent first callers wait for one initialisation; its
// outcome, failure included, is kept, so a failed opening is not retried.
const engine::LibraryTable<Api>& Library()
{
    // The library's ABI has kept this name since 2006.
    static const engine::LibraryTable<Api> table =
        engine::OpenLibrary<Api>("libcurl.so.4", "libcurl", [](engine::SharedLibrary& l, Api& a) {
            // Set before the binds, so IsOpen stays true even if a bind or the global set-up then
            // fails and Get gives nullptr.
            s_open = true;
            // Called only during this set-up, so it stays a local and callers cannot reach it
            // through Api.
            CURLcode (*globalInit)(long) = nullptr;
            l.Bind("curl_global_init", globalInit);
            l.Bind("curl_easy_init", a.easy_init);
            l.Bind("curl_easy_setopt", a.easy_setopt);
            l.Bind("curl_easy_perform", a.easy_perform);
            l.Bind("curl_easy_getinfo", a.easy_getinfo);
            l.Bind("curl_easy_cleanup", a.easy_cleanup);
            l.Bind("curl_easy_strerror", a.easy_strerror);
            l.Bind("curl_slist_append", a.slist_append);
            l.Bind("curl_slist_free_all", a.slist_free_all);
            l.Bind("curl_url", a.url);
            l.Bind("curl_url_set", a.url_set);
            l.Bind("curl_url_get", a.url_get);
            l.Bind("curl_url_cleanup", a.url_cleanup);
            l.Bind("curl_free", a.free);
            // Once for the process, before any handle (the library's global set-up is not thread-safe on its own).
            if (l.Ok() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) l.Fail("libcurl could not set itself up");
        });
    return table;
}

}  // namespace

const Api* Get() { return Library().Get(); }

const std::string& Error() { return Library().error; }

bool IsOpen() { return s_open; }

}  // namespace Orvo::CurlLibrary
