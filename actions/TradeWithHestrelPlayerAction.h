// Trading with a Hestrel tile: a fleet goes to the tile, the trader pays one of the trade costs and receives the
// tile's income at its track level, every marker owner receives bonuses, and the track drops back.
#pragma once

#include <string>
#include <vector>

#include "actions/PlayerAction.h"

class TradeWithHestrelAction;

class TradeWithHestrelPlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const TradeWithHestrelAction& definition);
    void Reset() override;

    bool AlreadyPaidFor() const { return m_AlreadyPaidFor; }
    // Fills the event: the tile, the trade level, the trader's income and the owners' bonus actions.
    void SetupSubActionEvent(EHestrelType tile, int extraSteps);
    void OnHestrelSelected(const std::vector<EHestrelType>& tiles, int extraSteps);
    void OnTradePaymentDone();

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "TradeWithHestrelPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // Why the recorded payment does not hold: more than the seat holds, or less than every one of the trade's costs.
    std::string TradePaymentRefusal(const GameActionEvent& event) const;

    bool m_AlreadyPaidFor = false;
};
