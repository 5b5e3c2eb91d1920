// Raising one global parameter by a number of steps, with the parameter's mark bonuses as children. The rating
// for the raise is paid by each player's built-in passive effect, which listens to the parameter change.
#pragma once

#include "actions/PlayerAction.h"

class IncreaseGlobalParameterPlayerAction : public PlayerAction {
public:
    static constexpr const char* RaiseSound = "SFX_INGAME_GPINCREASE";

    // The card-component factory and the temperature child of the mark bonuses.
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, EGlobalParameter parameter, int increaseTimes);
    void Reset() override;

    EGlobalParameter GetParameterType() const { return m_GlobalParameterType; }
    int IncreaseTimes() const { return m_IncreaseTimes; }

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "IncreaseGlobalParameterPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    EGlobalParameter m_GlobalParameterType = EGlobalParameter::INVALID;
    int m_IncreaseTimes = 1;
};
