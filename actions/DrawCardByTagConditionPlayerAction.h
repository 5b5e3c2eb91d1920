// Draws one card, or more when the owner holds enough Drovia tags; the amount is settled when it is played and
// given to its draw child.
#pragma once

#include "actions/PlayerAction.h"

class DrawCardPlayerAction;

class DrawCardByTagConditionPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int requiredTagCount, int defaultDrawAmount,
              int conditionalDrawAmount);
    void Reset() override;
    std::string ClassName() const override { return "DrawCardByTagConditionPlayerAction"; }

    DrawCardPlayerAction* DrawChild() const { return m_DrawCardPlayerAction; }
    int ComputeDrawAmount();

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override { return 0.f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::UvraSulphurResearch); }

private:
    DrawCardPlayerAction* m_DrawCardPlayerAction = nullptr;
    int m_DefaultDrawAmount = 0;
    int m_ConditionalDrawAmount = 0;
    int m_RequiredTagCount = 0;
};
