// solwend-peer: the loopback game server of the tests as a program. It prints its port and pinned key, serves
// games until it is told to stop (SIGTERM or SIGINT), and can inject link faults into everything it writes, and,
// once a game is under way, into the links one after another: dropped, a frame of zero or oversized length, or a
// spell of silence. With -Accounts it also serves one web API per account (sign-in and account details over
// HTTPS), for clients that sign in as a person would; with -AutoStart a full lobby game starts by itself; with
// -Buddies the accounts of each pair are each other's buddies from the start; with -MoveTimeMs every move has
// that long on the seats' clocks.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <ctime>

#include <memory>

#include "support/GameServerPeer.h"
#include "support/HttpsPeer.h"
#include "support/PeerGameServer.h"
#include "support/WebServicePeer.h"

namespace {

void Usage() {
    std::cerr << "usage: solwend-peer [-Info FILE] [-DelayMs N] [-SplitBytes N] [-Merge] [-AutoStart] [-MoveTimeMs N]\n"
                 "                    [-Accounts LOGIN:PASSWORD,...] [-Buddies LOGIN:LOGIN,...]\n"
                 "                    [-Faults drop,zero,oversized,silence] [-FaultEveryMs N] [-SilenceMs N] [-FaultCount N]\n"
                 "  serves games on 127.0.0.1; prints \"port N\" and \"key HEX\" (also to FILE) and runs until\n"
                 "  it receives SIGTERM or SIGINT. Each account of -Accounts gets a web API of its own, printed as\n"
                 "  \"webapi LOGIN URL KEY\". With -MoveTimeMs every seat has N ms for each move; a seat whose\n"
                 "  time runs out is played by the robot, for which the next seat's client commits.\n"
                 "  With -Faults, once a game has had a few turns, every N ms\n"
                 "  (2000) the next fault of the list hits the next open link, N faults in all (0: no end); each fault\n"
                 "  is printed. A silence lasts until every link it caught is closed by its client, -SilenceMs\n"
                 "  (3000) at most.\n";
}

// Whether some game has had a few turns and none has ended: the faults fall mid-game.
bool MidGame(SolwendTest::GameServerPeer& peer) {
    bool under = false, ended = false;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        for (const auto& [id, game] : server.Games()) {
            under = under || (game.Status == com::quillory::async::IN_PROGRESS && game.Commits >= 4);
            ended = ended || game.Status == com::quillory::async::OUTCOME;
        }
    });
    return under && !ended;
}

// Whether any of the links is still open.
bool StillOpen(const SolwendTest::GameServerPeer& peer, const std::vector<int>& links) {
    const std::vector<int> open = peer.OpenConnections();
    for (int link : links)
        if (std::find(open.begin(), open.end(), link) != open.end()) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string infoFile;
    int delayMs = 0;
    int splitBytes = 0;
    bool merge = false;
    std::vector<std::string> faults;
    int faultEveryMs = 2000;
    int silenceMs = 3000;
    int faultCount = 0;
    bool autoStart = false;
    int moveTimeMs = 0;
    std::vector<std::pair<std::string, std::string>> accounts, buddies;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-Info" && hasValue) infoFile = argv[++i];
        else if (arg == "-DelayMs" && hasValue) delayMs = std::atoi(argv[++i]);
        else if (arg == "-SplitBytes" && hasValue) splitBytes = std::atoi(argv[++i]);
        else if (arg == "-Merge") merge = true;
        else if (arg == "-AutoStart") autoStart = true;
        else if (arg == "-MoveTimeMs" && hasValue) moveTimeMs = std::atoi(argv[++i]);
        else if ((arg == "-Accounts" || arg == "-Buddies") && hasValue) {
            std::stringstream list(argv[++i]);
            for (std::string pair; std::getline(list, pair, ',');) {
                const auto colon = pair.find(':');
                if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size()) {
                    Usage();
                    return 2;
                }
                (arg == "-Accounts" ? accounts : buddies).emplace_back(pair.substr(0, colon), pair.substr(colon + 1));
            }
        }
        else if (arg == "-FaultEveryMs" && hasValue) faultEveryMs = std::atoi(argv[++i]);
        else if (arg == "-SilenceMs" && hasValue) silenceMs = std::atoi(argv[++i]);
        else if (arg == "-FaultCount" && hasValue) faultCount = std::atoi(argv[++i]);
        else if (arg == "-Faults" && hasValue) {
            std::stringstream list(argv[++i]);
            for (std::string fault; std::getline(list, fault, ',');) {
                if (fault != "drop" && fault != "zero" && fault != "oversized" && fault != "silence") {
                    Usage();
                    return 2;
                }
                faults.push_back(fault);
            }
        } else {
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
    peer.MergeFrames(merge);
    if (autoStart) peer.WithServer([](SolwendTest::PeerGameServer& server) { server.SetAutoStart(true); });
    if (moveTimeMs > 0)
        peer.WithServer([&](SolwendTest::PeerGameServer& server) { server.SetMoveTime(std::chrono::milliseconds(moveTimeMs)); });
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        for (const auto& [first, second] : buddies) server.MakeBuddies(first, second);
    });
    // One web API per account: its account details are the signed-in user's.
    struct WebApi {
        std::unique_ptr<SolwendTest::HttpsPeer> Https;
        std::unique_ptr<SolwendTest::WebServicePeer> Service;
    };
    std::vector<WebApi> webApis;
    std::string info = "port " + std::to_string(peer.Port()) + "\nkey " + peer.PublicKeyHex() + "\n";
    int accountId = 1001;
    for (const auto& [login, password] : accounts) {
        WebApi api{std::make_unique<SolwendTest::HttpsPeer>(), nullptr};
        api.Service = std::make_unique<SolwendTest::WebServicePeer>(*api.Https);
        api.Https->WithTokenEndpoint([&, login = login, password = password](SolwendTest::HttpsPeer::TokenEndpoint& t) {
            t.Users = {{login, password}};
        });
        const int id = accountId++;
        api.Service->With([&, login = login, id](SolwendTest::WebServicePeer::State& state) {
            state.Me = id;
            SolwendTest::WebServicePeer::Account account;
            account.Id = id;
            account.Login = login;
            account.Email = login + "@example.org";
            account.Name = login;
            state.Accounts[id] = account;
        });
        info += "webapi " + login + " " + api.Https->BaseUrl() + " " + api.Https->PublicKeyHex() + "\n";
        webApis.push_back(std::move(api));
    }
    if (!infoFile.empty()) {
        // Written whole, then renamed, so a reader never sees half of it.
        const std::string temporary = infoFile + ".tmp";
        std::ofstream(temporary) << info;
        std::rename(temporary.c_str(), infoFile.c_str());
    }
    std::cout << info << std::flush;
    int signal = 0;
    if (faults.empty()) {
        sigwait(&stop, &signal);
        return 0;
    }
    const timespec tick{0, 50 * 1000 * 1000};
    auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(faultEveryMs);
    std::size_t fault = 0, target = 0;
    for (;;) {
        if (sigtimedwait(&stop, nullptr, &tick) >= 0) return 0;
        if (faultCount > 0 && fault >= std::size_t(faultCount)) continue;
        if (std::chrono::steady_clock::now() < next || !MidGame(peer)) continue;
        const std::vector<int> open = peer.OpenConnections();
        if (open.empty()) continue;
        const int connection = open[target++ % open.size()];
        const std::string& kind = faults[fault++ % faults.size()];
        std::cout << "fault " << kind << " on link " << connection << std::endl;
        if (kind == "drop") {
            peer.DropConnection(connection);
        } else if (kind == "zero") {
            peer.SendRawTo(connection, std::string(4, '\0'));
        } else if (kind == "oversized") {
            peer.SendRawTo(connection, std::string("\x7F\xFF\xFF\xFF", 4));
        } else {
            // A stalled server: the links stay open and nothing comes; what was sent meanwhile is answered after.
            // The silence lasts until each link it caught has been given up by its client (so it outlasts any
            // client time-out however loaded the machine), or -SilenceMs at most.
            peer.SetHeld(true);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(silenceMs);
            while (std::chrono::steady_clock::now() < until && StillOpen(peer, open)) {
                if (sigtimedwait(&stop, nullptr, &tick) >= 0) return 0;
            }
            std::cout << (StillOpen(peer, open) ? "silence ended by time" : "silence ended: its links were given up")
                      << std::endl;
            peer.SetHeld(false);
        }
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(faultEveryMs);
    }
}
