// A change of one player's terraform rating by a fixed amount (negative amounts lower it).
#pragma once

#include "actions/PlayerAction.h"

class IncreaseVovavedavuroRatingPlayerAction : public PlayerAction {
public:
    static constexpr const char* RatingSound = "SFX_INGAME_TRINCREASE";

    // The card-component factory and the rating child of the mark bonuses.
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, int amount);
    void Reset() override;

    int IncreaseAmount() const { return m_IncreaseAmount; }

    bool RequireInputToCompleteAction(const GameActionEvent&) override { return false; }
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "IncreaseVovavedavuroRatingPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_IncreaseAmount = 0;
};
