// Discards cards from the hand, a fixed number or freely up to it, and carries out what the discard buys.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"
#include "model/QV_CardAction.h"

class DiscardCardFromHandPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int amountToDiscard, bool forcedDiscard,
              const CardActionList& gainedActions, int actionPriority);
    void Reset() override;
    std::string ClassName() const override { return "DiscardCardFromHandPlayerAction"; }

    int AmountToDiscard() const { return m_AmountToDiscard; }
    bool ForcedDiscard() const { return m_ForcedDiscard; }
    // The completion of the pick: the cards chosen (an empty pick when it was cancelled).
    void OnCardsSelected(const std::vector<int>& selectedCardIds);

    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    bool AskUserForInput(PlayerActionCallback callback) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The card-component factory of the discard definition.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // The hand less the action's own card.
    std::vector<int> CandidateCards() const;

    int m_AmountToDiscard = 0;
    int m_CardId = 0;
    bool m_ForcedDiscard = false;
};
