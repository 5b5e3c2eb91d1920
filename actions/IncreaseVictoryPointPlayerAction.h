// The printed victory points of a card: counts them for the bank's change notice and gives the AI their value.
// The points themselves are counted through the owner's victory-point bank.
#pragma once

#include "actions/PlayerAction.h"

class IncreaseVictoryPointPlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, int amount);
    void Reset() override;

    int IncreaseAmount() const { return m_IncreaseAmount; }

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "IncreaseVictoryPointPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_IncreaseAmount = 0;
};
