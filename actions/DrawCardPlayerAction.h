// Draws project cards into the hands of the owner, the opponents or everyone: a fixed number each, or a number
// that grows with a tag count. The amount is fixed in the event, so a replay draws what was recorded.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"

class DrawCardPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int amount, ECardTarget target);
    // Draws amount per tagsPerDraw of the required tag held by the target players.
    void Init(const PlayerActionCreationArgs& args, int amount, ECardTarget target, ETagType requiredTag,
              bool includeThisCardTag, int tagsPerDraw, bool countWildTags);
    void Reset() override;
    std::string ClassName() const override { return "DrawCardPlayerAction"; }

    int AmountToDraw() const { return m_AmountToDraw; }
    ECardTarget Target() const { return m_Target; }
    // Changes the amount late: the event already built takes it as its quantity.
    void SetAmountToDraw(int amount);
    // The cards each target player draws now.
    int ComputeQuantity();

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The card-component factories of the card draw definitions, and the card bonus of the global parameters.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    GameActionEventPtr m_ActionEventRef;
    std::vector<QV_PlayerBoardData*> m_PlayerBoards;
    int m_AmountToDraw = 0;
    ECardTarget m_Target = ECardTarget::Self;
    ETagType m_RequiredTag = ETagType::None;
    int m_TagCountForOneDraw = 0;
    bool m_EnableWildTags = false;
    bool m_MultiplyByTag = false;
    bool m_IncludeThisCardTag = false;
    int m_CardIDRef = -1;
};
