// A whole online session without a window: signs in on the game server, creates or joins a lobby game (or takes up
// a game it already plays), plays its seat by its AI through the game-server client and reports the final state.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"

struct OnlineAutoplayOptions {
    std::string Login;
    std::string Host = "127.0.0.1";
    int Port = 0;
    std::vector<std::string> PinnedKeys;
    // Players of the game this client creates; 0 joins the first open game of the lobby instead.
    int Create = 0;
    bool RealTime = true;
    int Seed = 1;
    EAILevel Level = EAILevel::Easy;
    std::filesystem::path Assets;
    // Seconds without any progress before the client gives up.
    double StallSeconds = 120;
    bool Verbose = false;
    // Prints "commit N" on the standard output after each accepted commit.
    bool Progress = false;
    // Seconds of silence after which the link is taken as lost.
    double ServerTimeout = 60;
    // A line this client writes in the lobby and in its game; the lines of the others are printed as shown
    // ("chat lobby NAME: TEXT", "chat game NAME: TEXT"). Empty: no chat.
    std::string Chat;
};

struct OnlineAutoplayResult {
    bool Finished = false;
    std::string Failure;
    std::string Digest;
    std::int64_t GameId = -1;
    int Seat = -1;
    int Events = 0;
    int Commits = 0;
    bool Resumed = false;
    // Times the client signed in (again after every link that broke).
    int SignIns = 0;
};

OnlineAutoplayResult RunOnlineAutoplay(const OnlineAutoplayOptions& options);
