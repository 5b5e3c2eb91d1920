// Gains per group of tags (resources, cards, rating): a container of one scaled child per gained action; the
// children count the tags when their events are built.
#pragma once

#include "actions/PlayerAction.h"
#include "model/QV_CardAction.h"

// Declares an action that is set up either from an effect or from an action definition, each
// through its own Init overload. Its own AI value and cost are zero and handling its event changes
// nothing, so a maintainer should look to the gained actions for results.
class GainOnTagEffect;

class GainOnTagPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, GainOnTagEffect* effect);
    void Init(const PlayerActionCreationArgs& args, GainOnTagAction* action);
    void InitActions(const PlayerActionCreationArgs& args, const CardActionList& gainedActions, int tagsPerUnit,
                     bool includeThisCard, ECardTarget target, bool countWildTags);
    void Reset() override;
    std::string ClassName() const override { return "GainOnTagPlayerAction"; }

    ETagType RequiredTags() const { return m_RequiredTags; }
    void AddDyamicValuesModifiers() override;
    void RemoveDyamicValuesModifiers() override;

    // Calls back at once, so whoever plays the event goes on without waiting for an animation or
    // an answer.
    void HandleGameActionEvent(const GameActionEventPtr&, PlayerActionCallback callback) override { callback(); }

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override { return 0.f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    bool HoldsEnoughTags(int required, bool countWild);
    void ApplyTagBonuses(float sign);

    ETagType m_RequiredTags = ETagType::None;
    // Null at first, like the pointer below; the Init that takes nothing but args sets neither of
    // them itself.
    GainOnTagEffect* m_GainOnTagEffect = nullptr;
    GainOnTagAction* m_GainOnTagAction = nullptr;
};
