// The context through which actions, effects and requirements reach the game: the static data and the live state.
#pragma once

#include "model/IPlayerLiveState.h"

// The context through which actions, effects and requirements reach the game.
class IServicePlayerAction {
public:
    virtual ~IServicePlayerAction() = default;
    virtual const QV_GameDataSet* GetGameDataSet() const = 0;
    // The live state; none when no game runs.
    virtual IPlayerLiveState* GetLiveState() = 0;
};
