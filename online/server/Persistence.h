// The online game the local player is in, held in memory by the bridge: the connected player's server record
// and the current game's description. Nothing of it is written to storage.
#pragma once

#include <optional>

#include "online/server/CommonGameDetails.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager {

class Persistence {
public:
    std::optional<com::quillory::Player> ConnectedPlayer;
    std::optional<CommonGameDetails> CurrentGameDetails;
    // The server's report of the current game when it was taken up started, as this client keeps it (a game some
    // seats forfeited is marked as being aborted); none for a game joined in the lobby.
    std::optional<com::quillory::async::StatusReport> CurrentStatusReport;

    // None clears the current game.
    void SetCurrentGameDetails(const com::quillory::async::GameDetails* gameDetails);
    void SetCurrentStatusReport(const com::quillory::async::StatusReport* statusReport);
    // Whether a push for this game concerns the current game.
    bool IsCurrentGame(std::int64_t gameId) const { return CurrentGameDetails && CurrentGameDetails->GameId == gameId; }
};

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager
