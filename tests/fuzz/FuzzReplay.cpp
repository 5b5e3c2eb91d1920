// A saved game's event log replayed through the real game flow on a fresh game, with every expansion.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {
// Never destroyed: the content it holds unsubscribes from events that static destruction may already have ended.
SimRunner* s_Runner = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::DataFolder();
    SimOptions options;
    options.Players = 2;
    options.Ondrel = options.Drovia = options.Hestrel = true;
    options.Assets = fuzzsupport::SourceRoot() / "assets";
    // A broken log stops early: stalls are found in a few hundred frames.
    options.StallFrames = 300;
    options.MaxFrames = 200000;
    s_Runner = new SimRunner(options);
    std::string error;
    if (!s_Runner->Load(error)) {
        std::fprintf(stderr, "replay fuzzing cannot load the content: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)s_Runner->ReplayLog(1, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
