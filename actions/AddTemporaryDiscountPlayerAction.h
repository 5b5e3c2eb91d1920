// A one-card allowance: money off the next card, or a softening of its global-parameter requirements. The next
// card played clears it, whatever card that is.
#pragma once

#include "actions/PlayerAction.h"

class AddTemporaryDiscountPlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, ETemporaryDiscountType type, int amount);
    void Reset() override;
    std::string ClassName() const override { return "AddTemporaryDiscountPlayerAction"; }

    ETemporaryDiscountType TemporaryDiscountType() const { return m_TemporaryDiscountType; }
    int Amount() const { return m_Amount; }

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    float BestCardAllowanceValue();
    float BestRequirementAllowanceValue();

    ETemporaryDiscountType m_TemporaryDiscountType = ETemporaryDiscountType::Card;
    int m_Amount = 0;
};
