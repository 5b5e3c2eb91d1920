// Plays AI-only games headless, replays each game's event log and compares the final model.
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

int Usage()
{
    std::cerr << "usage: solwend-sim [-Players N] [-Map Oskarel|Tolvane|Vantis] [-AILevel L[,L...]] [-Seed S]\n"
                 "                   [-Games K] [-Variant BaseGame|CorporateEra|SoloMode|Tutorial]\n"
                 "                   [-Expansions Ondrel,Drovia,Hestrel,Draft] [-Assets DIR] [-LogDir DIR]\n"
                 "                   [-Graph ASSET] [-NoReplay] [-Verbose]\n"
                 "  plays K AI-only games with seeds S, S+1, ...; prints one line per game and a summary;\n"
                 "  exits 1 when a game stalls, logs a FATAL line or replays to another state.\n";
    return 2;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

template <typename E>
bool ParseEnum(const std::string& text, E& value)
{
    auto parsed = Orvo::EnumInfo<E>::Parse(text);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    options.Assets = SOLWEND_DEFAULT_ASSETS;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&](std::string& value) {
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        std::string value;
        if (arg == "-NoReplay") {
            options.Replay = false;
        } else if (arg == "-Verbose") {
            verbose = true;
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (!next(value)) {
            return Usage();
        } else if (arg == "-Players") {
            options.Players = std::atoi(value.c_str());
            if (options.Players < 1 || options.Players > 5) return Usage();
        } else if (arg == "-Map") {
            if (!ParseEnum(value, options.Map)) return Usage();
        } else if (arg == "-AILevel") {
            options.Levels.clear();
            for (const std::string& level : Split(value)) {
                EAILevel parsed{};
                if (!ParseEnum(level, parsed) || parsed == EAILevel::None) return Usage();
                options.Levels.push_back(parsed);
            }
            if (options.Levels.empty()) return Usage();
        } else if (arg == "-Seed") {
            options.Seed = std::atoi(value.c_str());
        } else if (arg == "-Games") {
            options.Games = std::atoi(value.c_str());
        } else if (arg == "-Variant") {
            if (!ParseEnum(value, options.Variant)) return Usage();
        } else if (arg == "-Expansions") {
            for (const std::string& name : Split(value)) {
                if (name == "Ondrel") options.Ondrel = true;
                else if (name == "Drovia") options.Drovia = true;
                else if (name == "Hestrel") options.Hestrel = true;
                else if (name == "Draft") options.Draft = true;
                else if (name != "None") return Usage();
            }
        } else if (arg == "-Assets") {
            options.Assets = value;
        } else if (arg == "-LogDir") {
            options.LogDir = value;
        } else if (arg == "-Graph") {
            options.GraphPath = value;
        } else if (arg == "-StallFrames") {
            options.StallFrames = std::atoi(value.c_str());
        } else {
            return Usage();
        }
    }
    if (options.Variant == EGameVariant::SoloMode) options.Players = 1;
    if (verbose) {
        engine::Debug::LogMessageReceived().Subscribe(
            [](const std::string& text, const std::string&, engine::LogType) { std::cerr << text << "\n"; });
    } else {
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::DEBUG, true);
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::INFO, true);
    }

    SimRunner runner(options);
    std::string error;
    if (!runner.Load(error)) {
        std::cerr << "solwend-sim: " << error << "\n";
        return 1;
    }
    int passed = 0;
    int failed = 0;
    std::map<int, int> wins;
    double seconds = 0;
    int decisions = 0;
    for (int k = 0; k < options.Games; ++k) {
        const SimGameResult result = runner.Play(options.Seed + k);
        std::cout << SimResultLine(result) << std::endl;
        if (result.Failure.empty()) {
            ++passed;
            for (int seat : result.WinnerSeats) ++wins[seat];
            seconds += result.Seconds;
            decisions += result.Decisions;
        } else {
            ++failed;
        }
    }
    if (passed > 0) {
        std::cout << "wins by seat:";
        for (int seat = 1; seat <= options.Players; ++seat) std::cout << " " << seat << "=" << wins[seat];
        std::cout << "; " << (decisions > 0 ? 1000.0 * seconds / decisions : 0.0) << " ms per decision" << std::endl;
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
