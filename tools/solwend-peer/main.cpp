// solwend-peer: the loopback game server of the tests as a program. It prints its port and pinned key, serves
// games until it is told to stop (SIGTERM or SIGINT), and can inject link faults into everything it writes.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include <csignal>

#include "support/GameServerPeer.h"

namespace {

void Usage() {
    std::cerr << "usage: solwend-peer [-Info FILE] [-DelayMs N] [-SplitBytes N]\n"
                 "  serves games on 127.0.0.1; prints \"port N\" and \"key HEX\" (also to FILE) and runs until\n"
                 "  it receives SIGTERM or SIGINT.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string infoFile;
    int delayMs = 0;
    int splitBytes = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-Info" && hasValue) infoFile = argv[++i];
        else if (arg == "-DelayMs" && hasValue) delayMs = std::atoi(argv[++i]);
        else if (arg == "-SplitBytes" && hasValue) splitBytes = std::atoi(argv[++i]);
        else {
            Usage();
            return 2;
        }
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before the peer's thread starts, so it inherits the mask
    SolwendTest::GameServerPeer peer;
    peer.ServeGames();
    if (delayMs > 0) peer.SetReplyDelay(std::chrono::milliseconds(delayMs));
    if (splitBytes > 0) peer.SplitFrames(static_cast<std::size_t>(splitBytes), std::chrono::milliseconds(0));
    const std::string info = "port " + std::to_string(peer.Port()) + "\nkey " + peer.PublicKeyHex() + "\n";
    if (!infoFile.empty()) {
        // Written whole, then renamed, so a reader never sees half of it.
        const std::string temporary = infoFile + ".tmp";
        std::ofstream(temporary) << info;
        std::rename(temporary.c_str(), infoFile.c_str());
    }
    std::cout << info << std::flush;
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
