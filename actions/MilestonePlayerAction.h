// Claiming one milestone: the player meets its requirement and pays its cost, fixed when the action is built.
#pragma once

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"

class MilestonePlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, EMilestoneType milestone);
    void Reset() override;

    EMilestoneType MilestoneType() const { return m_MilestoneType; }
    int MilestoneCost() const { return m_MilestoneCost; }
    // A milestone is left, the owner can pay the cost and the player meets the requirement.
    bool AreRequirementsMetForPlayer(int playerId);

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string GetPlayerLogString(const GameActionEvent& event) const override;
    std::string ClassName() const override { return "MilestonePlayerAction"; }
    std::string MilestoneActionName() const;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_MilestoneCost = 0;
    EMilestoneType m_MilestoneType = EMilestoneType::None;
};
