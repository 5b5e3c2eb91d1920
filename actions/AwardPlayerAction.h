// Funding one award: pays the running (or a forced) price and records the funder.
#pragma once

#include <map>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"

class AwardPlayerAction : public PlayerAction {
public:
    // Raises a funding (the award, the funder's local id) on the game's own events; nothing without a context.
    static void TriggerOnAwardPurchased(IActionContext* context, EAwardType award, int playerId);

    using PlayerAction::Init;
    // forcedCost -1: the board's running price.
    void Init(const PlayerActionCreationArgs& args, EAwardType award, int forcedCost);
    void Reset() override;

    EAwardType AwardType() const { return m_AwardType; }
    int GetAwardCost() const;

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string GetPlayerLogString(const GameActionEvent& event) const override;
    std::string ClassName() const override { return "AwardPlayerAction"; }
    std::string AwardActionName() const;

    void ApplyAIBenefitsForAwardPurchase(const GameActionEvent& event);
    // Each listed player's standing on the award, read from the given game data.
    void CalculateAwardProgressForPlayers(QV_GameData& data, const std::vector<int>& playerIds,
                                          std::vector<std::pair<int, int>>& standings);
    // The owner's standing minus the others', in the standings' order: the first negative lead, else the last.
    int CalculatePlayerLeadAmount(const std::vector<std::pair<int, int>>& standings) const;
    float EvaluateAwardValueBasedOnLead(int lead);

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    bool IsFundable() const;

    EAwardType m_AwardType = EAwardType::None;
    int m_OverrideCost = -1;
    bool m_IsCostOverride = false;
};
