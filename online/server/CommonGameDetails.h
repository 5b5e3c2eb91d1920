// One online game as the menus and the bridge describe it, built from either server record of a game: its id,
// the seats' server records and its settings, copied from the record.
#pragma once

#include <cstdint>
#include <vector>

#include "async.pb.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager {

class CommonGameDetails {
public:
    CommonGameDetails() = default;
    explicit CommonGameDetails(const com::quillory::async::GameDetails& details);
    explicit CommonGameDetails(const com::quillory::async::StatusReport& report);
    void Init(std::int64_t gameId, std::vector<com::quillory::Player> players,
              com::quillory::async::GameConfiguration configuration);

    std::int64_t GameId = 0;
    std::vector<com::quillory::Player> Players;
    com::quillory::async::GameConfiguration Configuration;
};

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager
