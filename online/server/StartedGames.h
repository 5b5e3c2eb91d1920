// The started games of the signed-in user as the bridge to the game server keeps them: the list as the server last
// sent it, the flow's records of it, the games the user can enter now, the menus' list, the poll (one at a time),
// one game's news, and, once a session, the games this program cannot load settled: one without a readable
// configuration forfeited for every player, one made by another version with its outcome or abort confirmed for
// every seat. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "async.pb.h"
#include "flow/OnlineRecords.h"

namespace CorvaneNet::Network::ScalableServer {

class AuthenticationWorkflow;
class GameWorkflow;
class ServerConnection;
class ServerConnectionHandler;

class StartedGames {
public:
    // The bridge that owns it and keeps the current game, and the workflows the bridge is built with.
    StartedGames(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games,
                 ServerConnectionHandler& owner);
    StartedGames(const StartedGames&) = delete;
    StartedGames& operator=(const StartedGames&) = delete;

    // Asks the server for the whole news of a game (nothing when not signed in).
    void RequestGameNews(std::int64_t gameId);

    // The started games the menus list: the user's own, readable games that are not ignored. Reading the list
    // never forfeits a game: an unreadable one is left out.
    std::vector<Fennick::CorvaneModule::StatusReport> GetStartedGamesList() const;

    // The last started-games list as the server sent it.
    const std::vector<com::quillory::async::StatusReport>& StartedReports() const { return m_Reports; }

    // The games of that list the user can enter now: under way, not the current game, and the user's seat has
    // neither forfeited nor run out of time.
    bool CanConnectedPlayerJoinGame(const com::quillory::async::StatusReport& report) const;
    const std::vector<com::quillory::async::StatusReport>& StartedAndJoinableGameList() const { return m_Joinable; }
    const com::quillory::async::StatusReport* GetStartedGameStatusReport(std::int64_t gameId) const;
    bool IsStartedGame(std::int64_t gameId) const { return GetStartedGameStatusReport(gameId) != nullptr; }

    // The flow's records of the last list, and the report of one of them (none when it is not in the list).
    const std::vector<Fennick::CorvaneModule::StatusReport>& StartedGamesList() const { return m_Started; }

    // Asks the server for the started games, one poll at a time; the answer raises the bridge's
    // StartedGameListReceived.
    void GetStartedGameList();
    Fennick::CorvaneModule::StatusReport* FindStartedGame(std::int64_t gameId);

private:
    friend class ServerConnectionHandler;
    friend class GameInvitations;
    friend class GameLifecycle;

    void OnReports(const com::quillory::async::GameStatusReportRequest& reports);
    // A started game just taken up again: the first list after it, when it names this seat to play, starts the
    // loading wait, which sets the game's commit flags once the game runs (each frame, UpdateLoadingWait).
    void CheckReloadedGame(const com::quillory::async::GameStatusReportRequest& reports);
    void UpdateLoadingWait();
    void OnGameReport(const com::quillory::async::GameStatusReportRequest& answer);
    void RefillJoinable();
    void ConfirmGamesOfAnotherVersion(const com::quillory::async::GameStatusReportRequest& reports);
    std::vector<Fennick::CorvaneModule::StatusReport> m_Started;
    bool m_ListAsked = false;
    std::chrono::steady_clock::time_point m_LastPoll{}, m_LastList{};
    std::vector<com::quillory::async::StatusReport> m_Reports;
    std::vector<com::quillory::async::StatusReport> m_Joinable;
    bool m_HasPreviousList = false;
    std::optional<com::quillory::async::StatusReport> m_LoadingWait;

    // The games this session forfeited as unreadable, or whose outcome or abort it confirmed as made by another
    // version of the program.
    std::set<std::int64_t> m_ConfirmedOtherVersionGames;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    GameWorkflow& m_Games;
    ServerConnectionHandler& m_Owner;
};

}  // namespace CorvaneNet::Network::ScalableServer
