// A choice among alternative actions, of which one (or none) is carried out: the chosen child's event becomes
// the only sub-event of the choice's event.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardEffect.h"

class ActionChoicePlayerAction : public PlayerAction {
public:
    static constexpr int NothingChosen = -1;
    static constexpr int ChoseNothing = -2;

    using PlayerAction::Init;
    // Ready-made alternatives; each is made optional.
    void Init(const PlayerActionCreationArgs& args, const std::vector<PlayerAction*>& choices);
    void Init(const PlayerActionCreationArgs& args, const CardEffectList& effects, bool isMandatory,
              bool canAutoResolve);
    void Init(const PlayerActionCreationArgs& args, const CardActionList& actions, bool isMandatory,
              bool canAutoResolve);
    void Reset() override;
    std::string ClassName() const override { return "ActionChoicePlayerAction"; }

    bool CanAutoResolve() const { return m_CanAutoResolve; }
    // The page's answer: a child's index, or a negative index for nothing; the resources go to the chosen
    // alternative's first child.
    void OnActionChosen(int index, const std::vector<ResourceInformation>* otherResourcesToSpend);
    ResourceMap ChildResourceModifiers();

    bool IsAIValueRecursive() const override { return false; }
    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override
    {
        return event.TargetChildActionID == NothingChosen;
    }
    void HandleGameActionEvent(const GameActionEventPtr& /*event*/, PlayerActionCallback callback) override
    {
        callback();
    }

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return CanPlayAnyChildAction(); }
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    void AddChoice(PlayerAction* choice);

    bool m_CanAutoResolve = false;
};
