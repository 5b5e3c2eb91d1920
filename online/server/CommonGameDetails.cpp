/*
 * Copies id, players and configuration out of either protobuf record, so the result stays valid
 * after the record is gone.
 */
#include "online/server/CommonGameDetails.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager {

CommonGameDetails::CommonGameDetails(const com::quillory::async::GameDetails& details)
    : GameId(details.game_id()),
      Players(details.players().begin(), details.players().end()),
      Configuration(details.configuration())
{}

CommonGameDetails::CommonGameDetails(const com::quillory::async::StatusReport& report)
    : GameId(report.game_id()),
      Players(report.players().begin(), report.players().end()),
      Configuration(report.configuration())
{}

// Replaces all three fields together. Players and configuration arrive by value and are moved in,
// so a caller passing temporaries avoids a deep copy.
void CommonGameDetails::Init(std::int64_t gameId, std::vector<com::quillory::Player> players,
                             com::quillory::async::GameConfiguration configuration)
{
    GameId = gameId;
    Players = std::move(players);
    Configuration = std::move(configuration);
}

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager
