// Opening web pages: only https addresses, passed to the opener as one argument with no shell between.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/UrlOpener.h"
#include "support/PumpUntil.h"

namespace {

TEST(UrlOpener, OnlyPlainHttpsAddressesAreAllowed)
{
    // The scheme is matched without regard to case, and a host must follow it. Spaces and line
    // breaks are refused anywhere, including before the scheme.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org", true},
        {"HTTPS://Example.org/rules?page=2#awards", true},
        {"https://user@example.org:8443/x", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {" https://example.org", false},
    };
    for (auto [url, allowed] : cases) EXPECT_EQ(engine::UrlOpener::IsAllowed(url), allowed) << url;
    EXPECT_FALSE(engine::UrlOpener::Open("ftp://example.org"));
}

TEST(UrlOpener, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell)
{
    namespace fs = std::filesystem;
    fs::path dir =
        std::getenv("SOLWEND_DATA_DIR") ? std::getenv("SOLWEND_DATA_DIR") : fs::temp_directory_path().string();
    fs::path opener = dir / "opener.sh", out = dir / "opened.txt";
    // A file left by an earlier run would end the wait below at once with old content.
    fs::remove(out);
    {
        std::ofstream script(opener);
        // The script writes its argument count and first argument to a temporary file, then
        // renames it. The awaited name therefore appears only when the content is complete.
        script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    setenv("SOLWEND_URL_OPENER", opener.c_str(), 1);
    // The address holds characters a shell would act on, but no literal space, which IsAllowed
    // refuses. If a shell expanded it, a file named pwned would appear.
    const std::string url = "https://example.org/x;$(touch${IFS}pwned)&y='1'";
    EXPECT_TRUE(engine::UrlOpener::Open(url));
    // The opener runs as a separate process, so its result has to be awaited.
    PumpUntil([&] { return fs::exists(out); }, [] {}, std::chrono::seconds(30));
    unsetenv("SOLWEND_URL_OPENER");
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    // The leading 1 is the argument count; the rest must match the address byte for byte.
    EXPECT_EQ(line, "1|" + url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

// Each start leaves this process no child at all: no exited one waiting to be reaped, none still running.
TEST(UrlOpener, AStartedProgramIsNoChildOfTheProgram)
{
    namespace fs = std::filesystem;
    // Linux lists child processes per thread, so the lists of all threads are joined.
    auto children = [] {
        std::string all;
        for (const auto& task : fs::directory_iterator("/proc/self/task")) {
            std::ifstream in(task.path() / "children");
            std::string list;
            std::getline(in, list);
            all += list;
        }
        return all;
    };
    // Without an empty list at the start, the check after the loop would prove nothing.
    ASSERT_EQ(children(), "");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(engine::UrlOpener::StartDetached("true", "x"));
    EXPECT_EQ(children(), "");
}

}  // namespace
