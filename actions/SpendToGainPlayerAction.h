// A card action that pays and then gains: its children are the spending actions, then the resulting ones.
#pragma once

#include "actions/PlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardEffect.h"

class SpendToGainPlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    // The spending children are made mandatory; the resulting ones keep the flag they were made with.
    void Init(const PlayerActionCreationArgs& args, const CardActionList& spendingActions,
              const CardActionList& resultingActions, bool isVOTRA);
    void Init(const PlayerActionCreationArgs& args, const CardEffectList& spendingEffects,
              const CardEffectList& resultingEffects);
    void Reset() override;
    std::string ClassName() const override { return "SpendToGainPlayerAction"; }

    bool IsVOTRA() const { return m_IsVOTRA; }

    void HandleGameActionEvent(const GameActionEventPtr& /*event*/, PlayerActionCallback callback) override
    {
        callback();
    }

    // The card-component factory of the spend-to-gain definitions.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override { return 0.0f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::SpendToGain); }

private:
    template <typename List>
    void AddChildren(const PlayerActionCreationArgs& args, const List& definitions, bool makeMandatory);

    bool m_IsVOTRA = false;
};
