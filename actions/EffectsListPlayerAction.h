// Groups card actions or effects under one node: played as a whole (every child playable) or as whatever of
// it is playable.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"
#include "model/QV_CardEffect.h"

// A node with no effect of its own: its handler calls back at once, and what the list does lies in
// its children and their sub-events.
class EffectsListPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, const CardEffectList& effects, bool isMandatory,
              bool allChildsMustBeValid);
    void Init(const PlayerActionCreationArgs& args, const CardActionList& actions, bool isMandatory,
              bool allChildsMustBeValid);
    // Wraps actions the caller has already built; the other two overloads create theirs from card
    // definitions.
    void Init(const PlayerActionCreationArgs& args, const std::vector<PlayerAction*>& actions,
              bool allChildsMustBeValid);
    void Reset() override;
    std::string ClassName() const override { return "EffectsListPlayerAction"; }

    bool AllChildsMustBeValid() const { return m_AllChildsMustBeValid; }

    void HandleGameActionEvent(const GameActionEventPtr&, PlayerActionCallback callback) override { callback(); }

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    void AddListChild(PlayerAction* child);

    // True asks each child to be playable, false leaves the decision to CanPlayAnyChildAction().
    // Reset() puts it back to false, so a reused instance doesn't keep the stricter rule.
    bool m_AllChildsMustBeValid = false;
};
