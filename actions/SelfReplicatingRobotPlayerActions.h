// The self-replicating robot's two actions: putting a building or space card from the hand onto the robot, and
// doubling the robot count of a card already on it. Both record the picked card in the event's ChosenCards.
#pragma once

#include <functional>
#include <vector>

#include "actions/PlayerAction.h"

// The robot's card pick pop-up. Without one installed nothing is shown and the AI's pick stands in.
class ISelfReplicatingRobotPage {
public:
    using Picked = std::function<void(const std::vector<int>& cardIds)>;
    virtual ~ISelfReplicatingRobotPage() = default;
    // fromHand: the player's candidate hand cards; otherwise the cards on the robot. One card is picked, without
    // cancel. False when nothing is shown.
    virtual bool ShowCardPick(int player, bool fromHand, Picked onPicked) = 0;
};

class SelfReplicatingRobotPlayerAction : public PlayerAction {
public:
    static constexpr int NB_CARD_TO_SELECT = 1;

    // The pick: the event's ChosenCards becomes the picked cards and the end-of-play callback runs.
    void OnCardsSelected(const std::vector<int>& cardIds);

    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    bool AskUserForInput(PlayerActionCallback callback) override;

protected:
    // The cards the pick is made among, in order.
    virtual std::vector<int> Candidates() const = 0;
    virtual bool PicksFromHand() const = 0;
    // The play action of a candidate for the AI's trial, or none to pass the card over.
    virtual PlayerAction* TrialPlayAction(int cardId) const = 0;
    // The trial's change to the card's robot count; the count held before is put back after it.
    virtual void ApplyTrial(QV_PlayerBoardData& board, int cardId) const = 0;

    // Tries each candidate on the live board and keeps the one whose card play the AI values most.
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return !Candidates().empty(); }
    GameActionEventPtr CreateActionEventSpecific() override;
    // The pick is asked only of this device's player outside replays and reloads.
    bool IsInteractive() const;
};

class ChooseSRRCardPlayerAction : public SelfReplicatingRobotPlayerAction {
public:
    std::string ClassName() const override { return "ChooseSRRCardPlayerAction"; }
    // The hand cards bearing a building or space tag that are not on the robot yet, in hand order.
    std::vector<int> GetPossibleSRRCards() const;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    static void RegisterFactories();

protected:
    std::vector<int> Candidates() const override { return GetPossibleSRRCards(); }
    bool PicksFromHand() const override { return true; }
    PlayerAction* TrialPlayAction(int cardId) const override;
    void ApplyTrial(QV_PlayerBoardData& board, int cardId) const override;
};

class AddSRRResourceToCardPlayerAction : public SelfReplicatingRobotPlayerAction {
public:
    std::string ClassName() const override { return "AddSRRResourceToCardPlayerAction"; }
    // The cards on the owner's robot.
    std::vector<int> GetRobotCards() const;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    std::vector<int> Candidates() const override { return GetRobotCards(); }
    bool PicksFromHand() const override { return false; }
    // Cards that already cost less than 1 are not worth doubling.
    PlayerAction* TrialPlayAction(int cardId) const override;
    void ApplyTrial(QV_PlayerBoardData& board, int cardId) const override;
};
