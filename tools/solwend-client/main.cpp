// solwend-client: a headless client of the game server. With --online --login NAME --autoplay it signs in,
// creates (-Create N) or joins a lobby game, or takes up the game it already plays, plays its seat by its AI
// through the game-server client and prints "digest HEX" of the final state. The server is the settings' one,
// or SOLWEND_GAME_SERVER ("host:port") and SOLWEND_GAME_SERVER_KEY, or -Host, -Port and -Key.
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "foundation/Log.h"
#include "tools/solwend-client/OnlineAutoplay.h"
#include "tools/solwend-sim/SimRunner.h"

#include <fstream>
#include <sstream>

namespace {

int Usage()
{
    std::cerr << "usage: solwend-client --online --login NAME --autoplay [-Create N] [-Async] [-Seed S]\n"
                 "                      [-AILevel Easy|Medium|Hard] [-Host H] [-Port P] [-Key HEX] [-Assets DIR]\n"
                 "                      [-StallSeconds S] [-ServerTimeout S] [-Chat LINE] [-Progress] [-Verbose]\n"
                 "       solwend-client -Replay LOG [-Players N] [-Seed S]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    OnlineAutoplayOptions options;
    options.Assets = SOLWEND_DEFAULT_ASSETS;
    if (const char* server = std::getenv("SOLWEND_GAME_SERVER")) {
        const std::string text = server;
        const auto colon = text.rfind(':');
        if (colon != std::string::npos) {
            options.Host = text.substr(0, colon);
            options.Port = std::atoi(text.c_str() + colon + 1);
        }
    }
    if (const char* key = std::getenv("SOLWEND_GAME_SERVER_KEY")) options.PinnedKeys = {key};
    std::string replay;
    int replayPlayers = 2;
    bool online = false;
    bool autoplay = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--online") online = true;
        else if (arg == "--autoplay") autoplay = true;
        else if (arg == "-Async") options.RealTime = false;
        else if (arg == "-Verbose") options.Verbose = true;
        else if (arg == "-Progress") options.Progress = true;
        else if (arg == "-Replay" && hasValue) replay = argv[++i];
        else if (arg == "-Players" && hasValue) replayPlayers = std::atoi(argv[++i]);
        else if ((arg == "--login" || arg == "-Login") && hasValue) options.Login = argv[++i];
        else if (arg == "-Create" && hasValue) options.Create = std::atoi(argv[++i]);
        else if (arg == "-Seed" && hasValue) options.Seed = std::atoi(argv[++i]);
        else if (arg == "-Host" && hasValue) options.Host = argv[++i];
        else if (arg == "-Port" && hasValue) options.Port = std::atoi(argv[++i]);
        else if (arg == "-Key" && hasValue) options.PinnedKeys = {argv[++i]};
        else if (arg == "-Assets" && hasValue) options.Assets = argv[++i];
        else if (arg == "-StallSeconds" && hasValue) options.StallSeconds = std::atof(argv[++i]);
        else if (arg == "-ServerTimeout" && hasValue) options.ServerTimeout = std::atof(argv[++i]);
        else if (arg == "-Chat" && hasValue) options.Chat = argv[++i];
        else if (arg == "-AILevel" && hasValue) {
            const std::string level = argv[++i];
            if (level == "Easy") options.Level = EAILevel::Easy;
            else if (level == "Medium") options.Level = EAILevel::Medium;
            else if (level == "Hard") options.Level = EAILevel::Hard;
            else return Usage();
        } else {
            return Usage();
        }
    }
    if (!replay.empty()) {
        // An event log (as the server holds it) replayed offline: the digest a client ends with.
        if (options.Verbose) {
            engine::Debug::LogMessageReceived().Subscribe(
                [](const std::string& text, const std::string&, engine::LogType) { std::cerr << text << "\n"; });
        } else {
            Orvo::Log::SetDisabled(Orvo::Log::Verbosity::DEBUG, true);
            Orvo::Log::SetDisabled(Orvo::Log::Verbosity::INFO, true);
        }
        SimOptions sim;
        sim.Players = replayPlayers;
        sim.Seed = options.Seed;
        sim.Assets = options.Assets;
        SimRunner runner(sim);
        std::string error;
        if (!runner.Load(error)) {
            std::cout << "failed: " << error << std::endl;
            return 1;
        }
        std::string bytes, refused;
        if (!engine::ReadRegularFile(replay, bytes, refused)) {
            std::cout << "failed: " << refused << std::endl;
            return 1;
        }
        const SimGameResult result = runner.ReplayLog(options.Seed, bytes);
        if (!result.Failure.empty()) {
            std::cout << "failed: " << result.Failure << std::endl;
            return 1;
        }
        std::cout << "digest " << result.Digest << std::endl;
        return 0;
    }
    if (!online || !autoplay || options.Login.empty() || options.Port <= 0 || options.PinnedKeys.empty())
        return Usage();
    if (options.Verbose) {
        Orvo::LogTags::Multiplayer.SetRuntimeValue(true);
        engine::Debug::LogMessageReceived().Subscribe(
            [](const std::string& text, const std::string&, engine::LogType) { std::cerr << text << "\n"; });
    } else {
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::DEBUG, true);
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::INFO, true);
    }
    const OnlineAutoplayResult result = RunOnlineAutoplay(options);
    std::cout << "game " << result.GameId << " seat " << result.Seat << " events " << result.Events << " commits "
              << result.Commits << " signins " << result.SignIns << (result.Resumed ? " resumed" : "") << "\n";
    if (!result.Finished) {
        std::cout << "failed: " << result.Failure << std::endl;
        return 1;
    }
    std::cout << "digest " << result.Digest << std::endl;
    return 0;
}
