// A card effect that lets the player play one other card from the hand now, optionally cheaper and free of its
// global-parameter requirements. The chosen card's play is this action's only sub-event.
#pragma once

#include "actions/ICardActionViews.h"
#include "actions/PlayerAction.h"

class CardPlayerAction;

class SelectAndPlayCardFromHandPlayerAction : public PlayerAction {
public:
    static constexpr float LowestValue = -3.4028235e38f;

    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int cardDiscount, ECardRequirementIgnoring ignoring);
    void Reset() override;
    std::string ClassName() const override { return "SelectAndPlayCardFromHandPlayerAction"; }

    int CardDiscount() const { return m_CardDiscount; }
    ECardRequirementIgnoring IgnoringGlobalParameterRequirements() const
    {
        return m_IgnoringGlobalParameterRequirements;
    }
    // Some other hand card can be played with the discount and the relief (each card's cached playability is
    // read, then cleared).
    bool CanActionBeExecuted();

    bool RequireInputToCompleteAction(const GameActionEvent& event) override { return event.TargetChildActionID == -1; }
    bool AskUserForInput(PlayerActionCallback callback) override;
    void OnCardPlayed(const CardPlayedParameters& played);
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return CanActionBeExecuted(); }
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    void SetTemporaries();
    void ResetTemporaries();
    // The card plays of the hand, skipping the carrying card unless asked, in hand order.
    std::vector<CardPlayerAction*> HandCardActions(bool includeCarryingCard) const;
    void Choose(CardPlayerAction& card);
    void FinishWithNothingPlayable();

    int m_CardID = 0;
    int m_CardDiscount = 0;
    ECardRequirementIgnoring m_IgnoringGlobalParameterRequirements = ECardRequirementIgnoring::None;
};
