// libcurl, opened the first time the program makes a web request or reads a URL: a session that never goes
// online never maps it, nor the TLS, Kerberos, LDAP and SSH libraries it brings with it (about 4 MB resident).
// The functions are those of the library's own header, called through the table.
#pragma once

#include <curl/curl.h>

#include <string>

namespace Orvo::CurlLibrary {

struct Api {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLU* (*url)();
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
    void (*url_cleanup)(CURLU*);
    void (*free)(void*);
};

// The library, opened and initialised once (from any thread); nullptr when it cannot be opened or set up.
const Api* Get();
// Why Get() gave nullptr.
const std::string& Error();
// Whether the library is open in this process (it never closes).
bool IsOpen();

}  // namespace Orvo::CurlLibrary
