// libcurl opened when first asked for: a process that has not asked has not mapped it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/CurlLibrary.h"

namespace {

bool Mapped(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

TEST(CurlLibrary, IsMappedOnlyOnceAskedForAndCallsThroughItsTable)
{
    // Run alone (as each case is), nothing before asked for it: the program does not load it at start.
    EXPECT_EQ(Mapped("libcurl"), Orvo::CurlLibrary::IsOpen());
    const Orvo::CurlLibrary::Api* c = Orvo::CurlLibrary::Get();
    ASSERT_NE(c, nullptr) << Orvo::CurlLibrary::Error();
    EXPECT_TRUE(Orvo::CurlLibrary::IsOpen());
    EXPECT_TRUE(Mapped("libcurl"));
    EXPECT_EQ(Orvo::CurlLibrary::Get(), c);

    CURLU* url = c->url();
    ASSERT_NE(url, nullptr);
    ASSERT_EQ(c->url_set(url, CURLUPART_URL, "https://Games.Example:8443/a?b=1", 0), CURLUE_OK);
    char* host = nullptr;
    char* port = nullptr;
    ASSERT_EQ(c->url_get(url, CURLUPART_HOST, &host, 0), CURLUE_OK);
    ASSERT_EQ(c->url_get(url, CURLUPART_PORT, &port, 0), CURLUE_OK);
    EXPECT_STREQ(host, "Games.Example");
    EXPECT_STREQ(port, "8443");
    c->free(host);
    c->free(port);
    c->url_cleanup(url);

    // A request that cannot connect fails through the table with the library's own words.
    CURL* request = c->easy_init();
    ASSERT_NE(request, nullptr);
    c->easy_setopt(request, CURLOPT_URL, "http://127.0.0.1:1/");
    c->easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    c->easy_setopt(request, CURLOPT_TIMEOUT_MS, 2000L);
    const CURLcode code = c->easy_perform(request);
    EXPECT_NE(code, CURLE_OK);
    long status = -1;
    EXPECT_EQ(c->easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status), CURLE_OK);
    EXPECT_EQ(status, 0);
    EXPECT_STRNE(c->easy_strerror(code), "");
    c->easy_cleanup(request);
}

}  // namespace
