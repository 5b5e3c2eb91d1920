// Throws away every Ondrel card the player still holds, when none of them can be played.
#pragma once

#include "actions/PlayerAction.h"

class DiscardUnplayableOndrelCardPlayerAction : public PlayerAction {
public:
    std::string ClassName() const override { return "DiscardUnplayableOndrelCardPlayerAction"; }
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override { return 0.0f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override
    {
        return NewEvent(EActionType::DiscardUnplayableOndrelCard);
    }
};
