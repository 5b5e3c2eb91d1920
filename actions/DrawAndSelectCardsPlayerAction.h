// Shows the top project cards to a player, who keeps some of them (free, bought or not at all); the rest are
// discarded.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"

class DrawAndSelectCardsPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int numCardsToDraw, int numCardsToKeep, bool isFree,
              bool canTakeCard);
    void Init(const PlayerActionCreationArgs& args, int numCardsToDraw, int numCardsToKeep)
    {
        Init(args, numCardsToDraw, numCardsToKeep, true, true);
    }
    void Reset() override;
    std::string ClassName() const override { return "DrawAndSelectCardsPlayerAction"; }

    int NumCardsToDraw() const { return m_NumCardsToDraw; }
    int NumCardsToKeep() const { return m_NumCardsToKeep; }
    bool IsFree() const { return m_IsFree; }
    bool CanTakeCard() const { return m_CanTakeCard; }
    const std::vector<int>& CardsToDraw() const { return m_CardsToDraw; }

    bool CanDrawEnoughCards();
    // Compares the freshly drawn cards with the recorded ones and corrects the record where the deck moved on.
    static void ValidateAndCorrectDrawnCards(QV_GameData& data, GameActionEvent& event,
                                             const std::vector<int>& drawnCards);
    // The drawn cards less each kept card once.
    static std::vector<int> GetDiscardedCards(const std::vector<int>& drawnCards, const std::vector<int>& chosenCards);

    bool RequireInputToCompleteAction(const GameActionEvent& event) override
    {
        return !event.Cards || event.Cards->empty();
    }
    bool AskUserForInput(PlayerActionCallback callback) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    // The HUD sequence of a handled draw: the payment on the tray and the player's tab, then the kept cards flying
    // to the hand; the callback runs at its end (at once when nothing is shown).
    void PlayCardDrawAndResourceAnimations(const QV_PlayerBoardData& board, const GameActionEvent& event, int playerId,
                                           PlayerActionCallback callback);

    // The card-component factories of the draw-and-keep and look-at definitions.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int CardPurchasePrice();
    // Applies the payment all-or-nothing: a refused payment leaves the bank as it was.
    bool Pay(QV_PlayerBoardData& board, const std::vector<ResourceInformation>& payment);

    std::vector<int> m_CardsToDraw;
    int m_NumCardsToDraw = 0;
    int m_NumCardsToKeep = 0;
    bool m_IsFree = false;
    bool m_CanTakeCard = false;
};
