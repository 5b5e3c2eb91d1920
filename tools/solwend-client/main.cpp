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

// What the command line asks for: an online seat played by its AI, or an event log replayed offline.
struct ClientCommand {
    OnlineAutoplayOptions Options;
    std::string Replay;
    int ReplayPlayers = 2;
    bool Online = false;
    bool Autoplay = false;
};

// The server of the environment: SOLWEND_GAME_SERVER ("host:port") and SOLWEND_GAME_SERVER_KEY.
void ReadEnvironment(OnlineAutoplayOptions& options)
{
    if (const char* server = std::getenv("SOLWEND_GAME_SERVER")) {
        const std::string text = server;
        const auto colon = text.rfind(':');
        if (colon != std::string::npos) {
            options.Host = text.substr(0, colon);
            options.Port = std::atoi(text.c_str() + colon + 1);
        }
    }
    if (const char* key = std::getenv("SOLWEND_GAME_SERVER_KEY")) options.PinnedKeys = {key};
}

// False on a word it does not know or a value missing.
bool ParseArguments(int argc, char** argv, ClientCommand& c)
{
    OnlineAutoplayOptions& options = c.Options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--online") c.Online = true;
        else if (arg == "--autoplay") c.Autoplay = true;
        else if (arg == "-Async") options.RealTime = false;
        else if (arg == "-Verbose") options.Verbose = true;
        else if (arg == "-Progress") options.Progress = true;
        else if (arg == "-Replay" && hasValue) c.Replay = argv[++i];
        else if (arg == "-Players" && hasValue) c.ReplayPlayers = std::atoi(argv[++i]);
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
            else return false;
        } else {
            return false;
        }
    }
    return true;
}

// Verbose: every log line to the standard error; else the debug and info lines are not written.
void RouteLog(bool verbose)
{
    if (verbose) {
        engine::Debug::LogMessageReceived().Subscribe(
            [](const std::string& text, const std::string&, engine::LogType) { std::cerr << text << "\n"; });
    } else {
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::DEBUG, true);
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::INFO, true);
    }
}

// An event log (as the server holds it) replayed offline: the digest a client ends with.
int ReplayLog(const ClientCommand& c)
{
    RouteLog(c.Options.Verbose);
    SimOptions sim;
    sim.Players = c.ReplayPlayers;
    sim.Seed = c.Options.Seed;
    sim.Assets = c.Options.Assets;
    SimRunner runner(sim);
    std::string error;
    if (!runner.Load(error)) {
        std::cout << "failed: " << error << std::endl;
        return 1;
    }
    std::string bytes, refused;
    if (!engine::ReadRegularFile(c.Replay, bytes, refused)) {
        std::cout << "failed: " << refused << std::endl;
        return 1;
    }
    const SimGameResult result = runner.ReplayLog(c.Options.Seed, bytes);
    if (!result.Failure.empty()) {
        std::cout << "failed: " << result.Failure << std::endl;
        return 1;
    }
    std::cout << "digest " << result.Digest << std::endl;
    return 0;
}

// The seat played online by its AI to the end of its game.
int PlayOnline(const OnlineAutoplayOptions& options)
{
    if (options.Verbose) Orvo::LogTags::Multiplayer.SetRuntimeValue(true);
    RouteLog(options.Verbose);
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

}  // namespace

int main(int argc, char** argv)
{
    ClientCommand c;
    c.Options.Assets = SOLWEND_DEFAULT_ASSETS;
    ReadEnvironment(c.Options);
    if (!ParseArguments(argc, argv, c)) return Usage();
    if (!c.Replay.empty()) return ReplayLog(c);
    const OnlineAutoplayOptions& o = c.Options;
    if (!c.Online || !c.Autoplay || o.Login.empty() || o.Port <= 0 || o.PinnedKeys.empty()) return Usage();
    return PlayOnline(o);
}
