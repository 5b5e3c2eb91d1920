// A one-slot stash of the whole game, for undo.
#pragma once

#include <memory>

#include "model/BaseData.h"
#include "model/RandomGeneratorService.h"

struct StashedGameData {
    // The replay position when the stash was made.
    int GameStateEventIndex = 0;
    // A deep copy of the game data.
    std::unique_ptr<BaseData> GameData;
    // A copy of both generators.
    std::unique_ptr<RandomGeneratorService> RNGService;
};

class StashGameDataService {
public:
    std::unique_ptr<StashedGameData> CurrentStash;

    // Returns the stash and leaves none.
    std::unique_ptr<StashedGameData> Consume() { return std::move(CurrentStash); }
};
