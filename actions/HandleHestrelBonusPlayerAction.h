// The carrier of one player's Hestrel bonuses: its event's sub-events are the player's bonus chains, played
// after it.
#pragma once

#include "actions/PlayerAction.h"

class HandleHestrelBonusPlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args) override;

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "HandleHestrelBonusPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override { return 0.f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::HandleHestrelBonus); }
};

// A card effect: the owner gets every Hestrel bonus owed for the markers the owner has, at once.
class GainAllHestrelsBonusesPlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    // The event's sub-events become the owner's bonus action with every owed chain.
    void UpdateGameActionEvent();

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "GainAllHestrelsBonusesPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::GainAllHestrelBonuses); }
};
