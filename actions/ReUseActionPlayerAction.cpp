/*
 * Lets a seat repeat one of its blue card actions, with candidates taken from the action bank. For
 * the AI, evaluating the value also picks the best candidate and stores a copy of its event as the
 * sub-event. For a player, a pop-up takes over and this action's own event completes at once.
 * Handling the event therefore only runs the callback.
 */
#include "actions/ReUseActionPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/ICardActionViews.h"
#include "actions/PlayerActionBank.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_CardAction.h"
#include "model/QV_PlayerBoardData.h"

using Orvo::Log;

void ReUseActionPlayerAction::Init(const PlayerActionCreationArgs& args, bool isMandatory)
{
    PlayerAction::Init(args);
    IsMandatory = isMandatory;
}

std::vector<BlueCardPlayerAction*> ReUseActionPlayerAction::GetReplayableCandidates()
{
    // Stays empty when there is no board or its bank is not a PlayerActionBank, which makes the
    // action unplayable.
    std::vector<BlueCardPlayerAction*> candidates;
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return candidates;
    PlayerAction* holder = RootAction();
    for (BlueCardPlayerAction* blue : bank->GetAllSpecificPlayerAction<BlueCardPlayerAction>()) {
        // Two tests leave out the action that carries this one: the root comparison, and a search
        // of the blue action's tree for this very object.
        if (blue == holder || blue->ExistsPlayerActionRecursive([this](PlayerAction& a) { return &a == this; }))
            continue;
        if (blue->CanReplayAction()) candidates.push_back(blue);
    }
    return candidates;
}

bool ReUseActionPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board) return false;
    // A nonzero record in the tracker blocks the action whatever the candidates are; without a
    // tracker only the candidates count.
    if (board->BlueActionsTracker() && board->BlueActionsTracker()->BlueCardActionReplayedByRuzoz() != 0) return false;
    return !GetReplayableCandidates().empty();
}

GameActionEventPtr ReUseActionPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::ReUseActionCard);
    // The list starts empty, so RequireInputToCompleteAction asks for input until a card is added.
    event->ChosenCards.emplace();
    return event;
}

void ReUseActionPlayerAction::EvaluateBlueCardAction()
{
    BlueCardPlayerAction* best = nullptr;
    float bestValue = -2147483648.0f;
    for (BlueCardPlayerAction* blue : GetReplayableCandidates()) {
        const float value = blue->EvaluateOwnAIValue();
        // The strict comparison keeps the first of equal candidates: values 3, 5, 5 pick the
        // second one.
        if (value > bestValue) {
            bestValue = value;
            best = blue;
        }
    }
    if (!best) {
        Log::Fatal("No action playable", s_LogTag());
        return;
    }
    GameActionEventPtr event = GetActionEvent();
    // A copy, so the blue action's own event is not left marked as a reuse.
    auto reused = std::static_pointer_cast<GameActionEvent>(best->GetActionEvent()->CreateCopy());
    // A fresh play: the blue action's event may already have been handled once.
    GameActionEventExtension::ResetHasPlayedAction(*reused);
    reused->IsReuse = true;
    // Replaces the whole list, so the event holds one reused sub-event however often the choice is
    // made.
    event->SubActionEvents = std::vector<GameActionEventPtr>{reused};
    if (!event->ChosenCards) event->ChosenCards.emplace();
    event->ChosenCards->push_back(best->CardID());
}

float ReUseActionPlayerAction::EvaluateAIValueSpecific()
{
    // This call fills the event as a side effect. The value returned is the general ReUseAction
    // worth, not that of the chosen candidate.
    EvaluateBlueCardAction();
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    return values ? values->ReUseAction : 0.f;
}

bool ReUseActionPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    // Without a view the callback is not run, and false tells the caller that nobody was asked.
    if (!views) return false;
    // The pop-up hands the picked blue action to the seat as its next action; this event completes now.
    views->OpenCardActionsForReuse(OwnerPlayerID());
    callback();
    return true;
}

void ReUseActionPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        ReUseActionCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<ReUseActionPlayerAction>();
            action->Init(args, true);
            // Written after Init, so the definition's priority is the one that stands.
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
