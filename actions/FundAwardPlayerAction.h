// A card's funding of any award of the map at the card's price: the player picks the award, and the chosen
// award action's sub-event does the funding.
#pragma once

#include <functional>

#include "actions/PlayerAction.h"

class AwardPlayerAction;

// The fund-award page: offers the map's awards at a price and answers with the one picked.
class IFundAwardsPage {
public:
    virtual ~IFundAwardsPage() = default;
    virtual void Push(int price, std::function<void(EAwardType)> onAwardChosen) = 0;
    virtual void Pop() = 0;
};

class FundAwardPlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, int price);
    void Reset() override;

    int AwardPrice() const { return m_AwardPrice; }
    // The child of the type; none (logged as fatal) when there is none.
    AwardPlayerAction* GetAwardAction(EAwardType award) const;
    void OnAwardChosen(EAwardType award);

    // The chosen award's value is this action's own; the other awards add nothing.
    bool IsAIValueRecursive() const override { return false; }
    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override { return event.TargetChildActionID == -1; }
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "FundAwardPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    void SetChosenAward(AwardPlayerAction& child);

    int m_AwardPrice = 0;
};
