// The events of a phase in which every player acts at once, one per player.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "model/IEvent.h"

class SimultaneousTurnBuffer {
public:
    // Player local id to the player's event; a consumed entry stays, empty.
    std::map<int, std::shared_ptr<IEvent>> BufferedEvent;

    void BufferEvent(std::shared_ptr<IEvent> event)
    {
        if (event) {
            const int player = event->GetPlayerLocalID();
            BufferedEvent[player] = std::move(event);
        }
    }
    // The player's event, or null when none is buffered; the entry is left empty.
    std::shared_ptr<IEvent> Consume(int playerId)
    {
        auto& entry = BufferedEvent[playerId];
        return std::exchange(entry, nullptr);
    }
};
