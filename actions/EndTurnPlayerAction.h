// Every player's built-in end of turn: a pass, the end of one turn in a generation, or the end of the Ondrel
// turn. Its id is fixed, so its path never collides with the bank's numbers.
#pragma once

#include "actions/PlayerAction.h"

class EndTurnPlayerAction : public PlayerAction {
public:
    static constexpr int END_TURN_ACTION_ID = 2147483647;
    // The event's TurnEndType.
    static constexpr int PassTurnEnd = 0;
    static constexpr int ActedTurnEnd = 1;
    static constexpr int OndrelTurnEnd = 2;

    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    std::string ClassName() const override { return "EndTurnPlayerAction"; }
    int GetActionID() const override { return END_TURN_ACTION_ID; }

    // The kind of turn end the player's situation gives now.
    int ComputeTurnEndType();

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;
};
