// Turns the triggers the players' passive effects counted during one played event into that event's
// reactions: per player in the generation's order, by action priority, each reaction a copied event.
#pragma once

#include "actions/GameActionEventPlayer.h"

class IActionContext;
class PlayerPassiveEffect;

class TriggeredPassivesRecorder : public ITriggeredPassivesRecorder {
public:
    explicit TriggeredPassivesRecorder(IActionContext* game) : m_Game(game) {}

    // An event whose reactions are already known only has its triggers discarded.
    void HandleAllPlayersTriggeredPassives(GameActionEvent& event, bool wasAlreadyHandled) override;
    // Appends the effect's reactions for all its pending triggers to the event.
    void HandleTriggeredPassives(GameActionEvent& event, PlayerPassiveEffect& effect);

private:
    IActionContext* m_Game = nullptr;
};
