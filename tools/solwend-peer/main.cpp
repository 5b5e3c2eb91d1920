// solwend-peer: the loopback game server of the tests as a program. It prints its port and pinned key, serves
// games until it is told to stop (SIGTERM or SIGINT), and can inject link faults into everything it writes, and,
// once a game is under way, into the links one after another: dropped, a frame of zero or oversized length, a
// spell of silence, or a well-framed message of wrong content. With -Accounts it also serves one web API per account
// (sign-in and account details over HTTPS), for clients that sign in as a person would; with -AutoStart a full lobby
// game starts by itself; with -Buddies the accounts of each pair are each other's buddies from the start; with
// -MoveTimeMs every move has that long on the seats' clocks.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <ctime>

#include <memory>

#include "GarbageFrames.h"
#include "PeerForgery.h"
#include "support/GameServerPeer.h"
#include "support/HttpsPeer.h"
#include "support/PeerGameServer.h"
#include "support/WebServicePeer.h"

namespace {

void Usage()
{
    std::cerr
        << "usage: solwend-peer [-Info FILE] [-DelayMs N] [-SplitBytes N] [-Merge] [-AutoStart] [-MoveTimeMs N]\n"
           "                    [-Accounts LOGIN:PASSWORD,...] [-Buddies LOGIN:LOGIN,...]\n"
           "                    [-Faults drop,zero,oversized,silence,garbage | -Faults forge | -Faults refuse]\n"
           "                    [-FaultEveryMs N] [-SilenceMs N] [-FaultCount "
           "N]\n"
           "  serves games on 127.0.0.1; prints \"port N\" and \"key HEX\" (also to FILE) and runs until\n"
           "  it receives SIGTERM or SIGINT. Each account of -Accounts gets a web API of its own, printed as\n"
           "  \"webapi LOGIN URL KEY\". With -MoveTimeMs every seat has N ms for each move; a seat whose\n"
           "  time runs out is played by the robot, for which the next seat's client commits.\n"
           "  With -Faults, once a game has had a few turns, every N ms\n"
           "  (2000) the next fault of the list hits the next open link, N faults in all (0: no end); each fault\n"
           "  is printed. A silence lasts until every link it caught is closed by its client, -SilenceMs\n"
           "  (3000) at most. A garbage fault is a well-framed message of wrong content: a message id that\n"
           "  names no message, another message's body, random fields or a huge repeated field, in turn.\n"
           "  With -Faults forge, once a game has had a few turns, each of its clients is sent\n"
           "  a game message as from another seat whose log rewrites a move already played, and a commit's\n"
           "  move is pushed to the other seats paying 500 heat more than was committed, and a few turns\n"
           "  later a part of a move does (the server keeps the moves as committed). With -Faults refuse, once a game "
           "has had a few turns, every commit is\n"
           "  refused as a bad request. On a stop signal it prints \"commit packets N, sent again M\", a line\n"
           "  \"game G holds N events\" for each game (and \"refused commits N\").\n";
}

// Whether some game has had a few turns and none has ended: the faults fall mid-game.
bool MidGame(SolwendTest::GameServerPeer& peer)
{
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
bool StillOpen(const SolwendTest::GameServerPeer& peer, const std::vector<int>& links)
{
    const std::vector<int> open = peer.OpenConnections();
    for (int link : links)
        if (std::find(open.begin(), open.end(), link) != open.end()) return true;
    return false;
}

// What the command line asks for.
struct PeerOptions {
    std::string InfoFile;
    int DelayMs = 0;
    int SplitBytes = 0;
    bool Merge = false;
    std::vector<std::string> Faults;
    int FaultEveryMs = 2000;
    int SilenceMs = 3000;
    int FaultCount = 0;
    bool AutoStart = false;
    int MoveTimeMs = 0;
    std::vector<std::pair<std::string, std::string>> Accounts, Buddies;
};

// Reads a list of LOGIN:SECOND pairs; false when one is not of that form.
bool ReadPairs(const std::string& text, std::vector<std::pair<std::string, std::string>>& into)
{
    std::stringstream list(text);
    for (std::string pair; std::getline(list, pair, ',');) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size()) return false;
        into.emplace_back(pair.substr(0, colon), pair.substr(colon + 1));
    }
    return true;
}

// Reads the list of faults; false when one is not known.
bool ReadFaults(const std::string& text, std::vector<std::string>& into)
{
    std::stringstream list(text);
    for (std::string fault; std::getline(list, fault, ',');) {
        if (fault != "drop" && fault != "zero" && fault != "oversized" && fault != "silence" && fault != "garbage" &&
            fault != "forge" && fault != "refuse")
            return false;
        into.push_back(fault);
    }
    return true;
}

// False when an argument is not known or its value is not of its form.
bool ParseOptions(int argc, char** argv, PeerOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-Info" && hasValue) o.InfoFile = argv[++i];
        else if (arg == "-DelayMs" && hasValue) o.DelayMs = std::atoi(argv[++i]);
        else if (arg == "-SplitBytes" && hasValue) o.SplitBytes = std::atoi(argv[++i]);
        else if (arg == "-Merge") o.Merge = true;
        else if (arg == "-AutoStart") o.AutoStart = true;
        else if (arg == "-MoveTimeMs" && hasValue) o.MoveTimeMs = std::atoi(argv[++i]);
        else if (arg == "-Accounts" && hasValue) {
            if (!ReadPairs(argv[++i], o.Accounts)) return false;
        } else if (arg == "-Buddies" && hasValue) {
            if (!ReadPairs(argv[++i], o.Buddies)) return false;
        } else if (arg == "-FaultEveryMs" && hasValue) o.FaultEveryMs = std::atoi(argv[++i]);
        else if (arg == "-SilenceMs" && hasValue) o.SilenceMs = std::atoi(argv[++i]);
        else if (arg == "-FaultCount" && hasValue) o.FaultCount = std::atoi(argv[++i]);
        else if (arg == "-Faults" && hasValue) {
            if (!ReadFaults(argv[++i], o.Faults)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The game server's behaviour the options ask for: reply delay, split or merged frames, the lobby's auto-start,
// the move time, the buddies.
void Configure(SolwendTest::GameServerPeer& peer, const PeerOptions& o)
{
    if (o.DelayMs > 0) peer.SetReplyDelay(std::chrono::milliseconds(o.DelayMs));
    if (o.SplitBytes > 0) peer.SplitFrames(static_cast<std::size_t>(o.SplitBytes), std::chrono::milliseconds(0));
    peer.MergeFrames(o.Merge);
    if (o.AutoStart) peer.WithServer([](SolwendTest::PeerGameServer& server) { server.SetAutoStart(true); });
    if (o.MoveTimeMs > 0)
        peer.WithServer(
            [&](SolwendTest::PeerGameServer& server) { server.SetMoveTime(std::chrono::milliseconds(o.MoveTimeMs)); });
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        for (const auto& [first, second] : o.Buddies) server.MakeBuddies(first, second);
    });
}

// One web API per account: its account details are the signed-in user's.
struct WebApi {
    std::unique_ptr<SolwendTest::HttpsPeer> Https;
    std::unique_ptr<SolwendTest::WebServicePeer> Service;
};

// Starts the accounts' web APIs; each one's line of the info is added to `info`.
std::vector<WebApi> StartWebApis(const PeerOptions& o, std::string& info)
{
    std::vector<WebApi> webApis;
    int accountId = 1001;
    for (const auto& [login, password] : o.Accounts) {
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
    return webApis;
}

// Written whole, then renamed, so a reader never sees half of it.
void WriteInfo(const std::string& path, const std::string& info)
{
    const std::string temporary = path + ".tmp";
    std::ofstream(temporary) << info;
    std::rename(temporary.c_str(), path.c_str());
}

// A well-framed message of wrong content, the next kind each time; the kind is printed.
void SendGarbage(SolwendTest::GameServerPeer& peer, int connection)
{
    static std::mt19937 random(20261231);
    static std::size_t next = 0;
    const std::size_t kind = next++;
    std::cout << "garbage " << SolwendPeer::GarbageKindName(kind) << " on link " << connection << std::endl;
    peer.SendRawTo(connection, SolwendPeer::GarbageFrame(kind, random));
}

// Once a game is under way, the next fault of the list hits the next open link every -FaultEveryMs, until a stop
// signal comes.
int InjectFaults(SolwendTest::GameServerPeer& peer, const PeerOptions& o, const sigset_t& stop)
{
    const timespec tick{0, 50 * 1000 * 1000};
    auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.FaultEveryMs);
    std::size_t fault = 0, target = 0;
    for (;;) {
        if (sigtimedwait(&stop, nullptr, &tick) >= 0) return 0;
        if (o.FaultCount > 0 && fault >= std::size_t(o.FaultCount)) continue;
        if (std::chrono::steady_clock::now() < next || !MidGame(peer)) continue;
        const std::vector<int> open = peer.OpenConnections();
        if (open.empty()) continue;
        const int connection = open[target++ % open.size()];
        const std::string& kind = o.Faults[fault++ % o.Faults.size()];
        std::cout << "fault " << kind << " on link " << connection << std::endl;
        if (kind == "drop") {
            peer.DropConnection(connection);
        } else if (kind == "zero") {
            peer.SendRawTo(connection, std::string(4, '\0'));
        } else if (kind == "oversized") {
            peer.SendRawTo(connection, std::string("\x7F\xFF\xFF\xFF", 4));
        } else if (kind == "garbage") {
            SendGarbage(peer, connection);
        } else {
            // A stalled server: the links stay open and nothing comes; what was sent meanwhile is answered after.
            // The silence lasts until each link it caught has been given up by its client (so it outlasts any
            // client time-out however loaded the machine), or -SilenceMs at most.
            peer.SetHeld(true);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.SilenceMs);
            while (std::chrono::steady_clock::now() < until && StillOpen(peer, open)) {
                if (sigtimedwait(&stop, nullptr, &tick) >= 0) return 0;
            }
            std::cout << (StillOpen(peer, open) ? "silence ended by time" : "silence ended: its links were given up")
                      << std::endl;
            peer.SetHeld(false);
        }
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.FaultEveryMs);
    }
}

// Takes a fault that is no link fault ("forge", "refuse") out of the list; whether it was there.
bool TakeFault(std::vector<std::string>& faults, const std::string& kind)
{
    const auto forge = std::remove(faults.begin(), faults.end(), kind);
    const bool asked = forge != faults.end();
    faults.erase(forge, faults.end());
    return asked;
}

// Once a game is under way, its clients are sent the forged game message, once; then the peer serves on until a
// stop signal comes.
int Forge(SolwendTest::GameServerPeer& peer, const sigset_t& stop)
{
    const timespec tick{0, 50 * 1000 * 1000};
    bool sent = false;
    PeerForgery::ForgeRelayedMoves(peer);
    for (;;) {
        if (sigtimedwait(&stop, nullptr, &tick) >= 0) return 0;
        if (!sent && MidGame(peer)) sent = PeerForgery::SendLogReplacingMessage(peer);
    }
}

// Once a game is under way, every commit from then on is refused; then the peer serves on until a stop signal
// comes.
int Refuse(SolwendTest::GameServerPeer& peer, const sigset_t& stop)
{
    const timespec tick{0, 50 * 1000 * 1000};
    bool refusing = false;
    for (;;) {
        if (sigtimedwait(&stop, nullptr, &tick) >= 0) return 0;
        if (!refusing && MidGame(peer)) {
            PeerForgery::RefuseEveryCommit(peer);
            refusing = true;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    PeerOptions options;
    const bool parsed = ParseOptions(argc, argv, options);
    const bool forge = parsed && TakeFault(options.Faults, "forge");
    const bool refuse = parsed && TakeFault(options.Faults, "refuse");
    // The forgery and the refusals run alone: with link faults a refused message could not be told from a lost one.
    if (!parsed || ((forge || refuse) && !options.Faults.empty()) || (forge && refuse)) {
        Usage();
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before the peer's thread starts, so it inherits the mask
    SolwendTest::GameServerPeer peer;
    peer.ServeGames();
    Configure(peer, options);
    std::string info = "port " + std::to_string(peer.Port()) + "\nkey " + peer.PublicKeyHex() + "\n";
    const std::vector<WebApi> webApis = StartWebApis(options, info);
    if (!options.InfoFile.empty()) WriteInfo(options.InfoFile, info);
    std::cout << info << std::flush;
    int rc = 0;
    if (forge) {
        rc = Forge(peer, stop);
    } else if (refuse) {
        rc = Refuse(peer, stop);
    } else if (!options.Faults.empty()) {
        rc = InjectFaults(peer, options, stop);
    } else {
        int signal = 0;
        sigwait(&stop, &signal);
    }
    std::cout << PeerForgery::CommitPacketReport(peer) << std::endl;
    if (const std::string logs = PeerForgery::GameLogReport(peer); !logs.empty()) std::cout << logs << std::endl;
    if (refuse) std::cout << PeerForgery::RefusalReport(peer) << std::endl;
    return rc;
}
