// A player's conversions of plants into greenery tiles at the end of the game: one conversion per chosen tile,
// none of which raises the oxygen.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"

class LastPlantConversionPlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const std::vector<int>& tileIds);
    std::string ClassName() const override { return "LastPlantConversionPlayerAction"; }

    void HandleGameActionEvent(const GameActionEventPtr& /*event*/, PlayerActionCallback callback) override
    {
        callback();
    }

protected:
    float EvaluateAIValueSpecific() override { return 0.0f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::ConvertResource); }
};
