// Selling cards from the hand: they go to the discard pile and pay the board's sell price each.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"

class SellCardsPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Reset() override;
    std::string ClassName() const override { return "SellCardsPlayerAction"; }

    // The money one sold card pays on the current board.
    int GetSellPrice() const;
    // The hand cards whose requirements can never be met any more, in hand order: the only cards an AI sells.
    std::vector<int> GetUnplayableHandCards() const;

    bool RequireInputToCompleteAction(const GameActionEvent& event) override
    {
        return !event.Cards || event.Cards->empty();
    }
    bool AskUserForInput(PlayerActionCallback callback) override;
    // The sell page's answer: the cards the player marked.
    void OnCardsSelected(const std::vector<int>& cards);
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // The sell page's answer is taken only while this action waits for it.
    bool m_WaitingForSell = false;
};
