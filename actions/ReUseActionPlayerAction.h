// Plays again a blue card action already used this generation, once per generation; never itself.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"

class BlueCardPlayerAction;

class ReUseActionPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { Init(args, true); }
    void Init(const PlayerActionCreationArgs& args, bool isMandatory);
    std::string ClassName() const override { return "ReUseActionPlayerAction"; }

    bool IsReplayable() const override { return false; }
    // The owner's blue card actions that can be played again, the one holding this action left out.
    std::vector<BlueCardPlayerAction*> GetReplayableCandidates();
    // Puts the most valuable candidate into this event as its reused sub-event.
    void EvaluateBlueCardAction();

    bool RequireInputToCompleteAction(const GameActionEvent& event) override
    {
        return !event.ChosenCards || event.ChosenCards->empty();
    }
    bool AskUserForInput(PlayerActionCallback callback) override;
    void HandleGameActionEvent(const GameActionEventPtr&, PlayerActionCallback callback) override { callback(); }

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;
};
