// Plays AI-only games headless, replays each game's event log and compares the final model.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
                 "                   [-Graph ASSET] [-NoReplay] [-RotateLevels] [-Verbose]\n"
                 "       solwend-sim -Aggregate PATH[,PATH...]\n"
                 "  plays K AI-only games with seeds S, S+1, ...; prints one line per game and the statistics;\n"
                 "  exits 1 when a game stalls, logs a FATAL line or replays to another state.\n"
                 "  -RotateLevels shifts the per-seat levels by the seed; -LogDir also gets game-S.json per game.\n"
                 "  -Aggregate prints the statistics of the game-*.json records in the folders or files given.\n";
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

// Reads every record of the files, and of the game-*.json files under the folders, into the statistics.
int Aggregate(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
                const std::string name = entry.path().filename().string();
                if (entry.is_regular_file() && name.rfind("game-", 0) == 0 && entry.path().extension() == ".json")
                    files.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(path, error)) {
            files.emplace_back(path);
        } else {
            std::cerr << "solwend-sim: no such file or folder: " << path << "\n";
            return 1;
        }
    }
    std::sort(files.begin(), files.end());
    SimStats stats;
    int bad = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            SimGameRecord record;
            std::string error;
            if (!SimRecordFromJson(line, record, error)) {
                std::cerr << "solwend-sim: " << file.string() << ": " << error << "\n";
                ++bad;
                continue;
            }
            stats.Add(record);
        }
    }
    stats.Print(std::cout);
    std::cout << stats.Passed() << " passed, " << stats.Failed() << " failed" << std::endl;
    return stats.Failed() == 0 && bad == 0 ? 0 : 1;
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
        } else if (arg == "-RotateLevels") {
            options.RotateLevels = true;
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
        } else if (arg == "-Aggregate") {
            return Aggregate(Split(value));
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
    SimStats stats;
    double seconds = 0;
    int decisions = 0;
    for (int k = 0; k < options.Games; ++k) {
        const SimGameResult result = runner.Play(options.Seed + k);
        std::cout << SimResultLine(result) << std::endl;
        const SimGameRecord record = SimRecordOf(result);
        stats.Add(record);
        if (!options.LogDir.empty()) {
            std::filesystem::create_directories(options.LogDir);
            std::ofstream(options.LogDir / ("game-" + std::to_string(result.Seed) + ".json")) << SimRecordJson(record)
                                                                                                << "\n";
        }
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
    stats.Print(std::cout);
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
