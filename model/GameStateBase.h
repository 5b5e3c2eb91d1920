// The event log: the events in order, the seats that act next, the seats of the table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/IEvent.h"
#include "model/IPlayerSeat.h"

class GameStateBase {
public:
    virtual ~GameStateBase() = default;

    // All three lists are absent in a new record.
    std::optional<std::vector<std::shared_ptr<IEvent>>> Events;
    std::optional<std::vector<std::int32_t>> NextPlayers;
    std::optional<std::vector<std::shared_ptr<IPlayerSeat>>> PlayerSeats;

    virtual void CheckGameState() {}
};
