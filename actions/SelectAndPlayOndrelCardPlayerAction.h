// Draws Ondrel cards, plays one of them and loses the others. The cards are drawn when the action is played and
// their ids travel in its event; choosing only looks at the top of the Ondrel deck, so evaluations and
// playability checks draw nothing.
#pragma once

#include <vector>

#include "actions/ICardActionViews.h"
#include "actions/PlayerAction.h"

class CardPlayerAction;

class SelectAndPlayOndrelCardPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int numberOfCards);
    void Reset() override;
    std::string ClassName() const override { return "SelectAndPlayOndrelCardPlayerAction"; }

    int NumberOfCards() const { return m_NumberOfCards; }
    // The cards this action offers or played, in draw order, with one card play each (its child at the same index).
    const std::vector<int>& OndrelCards() const { return m_OndrelCards; }
    const std::vector<CardPlayerAction*>& PlayerActions() const { return m_PlayerActions; }
    // The cards a draw would give now: the top of the Ondrel deck, left in place.
    std::vector<int> PeekOndrelCards() const;
    void RemoveOndrelCardsOnlyFromHand(const std::vector<int>& cards);

    bool RequireInputToCompleteAction(const GameActionEvent& event) override { return event.TargetChildActionID == -1; }
    bool AskUserForInput(PlayerActionCallback callback) override;
    void OnCardPlayed(const CardPlayedParameters& played);
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // Builds the card plays of these cards as children, unless they are built already.
    void SetOndrelCards(const std::vector<int>& cards);
    void ReleaseCardActions();
    void FinishWithNothingPlayable();

    std::vector<int> m_OndrelCards;
    std::vector<CardPlayerAction*> m_PlayerActions;
    int m_NumberOfCards = 0;
};
