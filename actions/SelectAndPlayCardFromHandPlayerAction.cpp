/*
 * Plays one other hand card under a temporary discount and requirement relief, both written to the
 * player's shared passive values. Playability checks and AI evaluation set these, judge the hand
 * and reset them before returning. Asking the player leaves them set while the view is open.
 * Either way the choice lands in the event as a target action ID and a sub-event, and handling
 * that event sets the temporaries again for the card's play.
 */
#include "actions/SelectAndPlayCardFromHandPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/CardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"

void SelectAndPlayCardFromHandPlayerAction::Init(const PlayerActionCreationArgs& args, int cardDiscount,
                                                 ECardRequirementIgnoring ignoring)
{
    PlayerAction::Init(args);
    // The ID of the card carrying this action, kept so that the hand scan can leave it out.
    m_CardID = args.CardId;
    m_CardDiscount = cardDiscount;
    m_IgnoringGlobalParameterRequirements = ignoring;
}

void SelectAndPlayCardFromHandPlayerAction::Reset()
{
    // Cleared because instances come from a pool, and the next user must not inherit this card or
    // its discount.
    m_CardID = 0;
    m_CardDiscount = 0;
    m_IgnoringGlobalParameterRequirements = ECardRequirementIgnoring::None;
    PlayerAction::Reset();
}

// Any check that reads the player's passive values sees these until ResetTemporaries runs, so each
// call needs a matching reset on every way out.
void SelectAndPlayCardFromHandPlayerAction::SetTemporaries()
{
    if (QV_PassiveValues* passive = PlayerPassiveValues()) {
        passive->TemporaryCardDiscount = m_CardDiscount;
        passive->TemporaryIgnoringGlobalParameterRequirements = m_IgnoringGlobalParameterRequirements;
    }
}

void SelectAndPlayCardFromHandPlayerAction::ResetTemporaries()
{
    if (QV_PassiveValues* passive = PlayerPassiveValues()) {
        passive->ResetTemporaryCardDiscount();
        passive->ResetTemporaryIgnoringGlobalParameterRequirements();
    }
}

std::vector<CardPlayerAction*> SelectAndPlayCardFromHandPlayerAction::HandCardActions(bool includeCarryingCard) const
{
    std::vector<CardPlayerAction*> actions;
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return actions;
    for (int id : board->HandCards) {
        if (id == m_CardID && !includeCarryingCard) continue;
        // Hand cards without a card play among the available actions are left out, so the result
        // can be shorter than the hand.
        if (CardPlayerAction* card = PlayerActionBank::FindCardPlayerAction(id, bank->AvailableActions))
            actions.push_back(card);
    }
    return actions;
}

bool SelectAndPlayCardFromHandPlayerAction::CanActionBeExecuted()
{
    SetTemporaries();
    for (CardPlayerAction* card : HandCardActions(false)) {
        // The verdict is saved first because the next call wipes the card's cached one.
        const bool playable = card->CanPlayAction(false);
        // Nothing judged under the temporary discount may outlive this check.
        card->ResetCachedPlayabilityValues(true);
        // One playable card settles the question, but this early exit must undo the temporaries as
        // well.
        if (playable) {
            ResetTemporaries();
            return true;
        }
    }
    ResetTemporaries();
    return false;
}

GameActionEventPtr SelectAndPlayCardFromHandPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::SelectAndPlayCardFromHand);
    // The discount and the relief travel in the event, as Quantity and TemporaryDiscountType,
    // because HandleGameActionEvent reads them from there and not from the members.
    event->Quantity = m_CardDiscount;
    event->TemporaryDiscountType = static_cast<std::int32_t>(m_IgnoringGlobalParameterRequirements);
    event->ResourcesToSpend.emplace();
    event->ResourcesToSpend->reserve(4);
    // -1 stands for no card chosen: RequireInputToCompleteAction asks for input while it is there.
    event->TargetChildActionID = -1;
    return event;
}

void SelectAndPlayCardFromHandPlayerAction::Choose(CardPlayerAction& card)
{
    GameActionEventPtr event = GetActionEvent();
    // Setting the ID ends the need for input, and the sub-event carries the play itself.
    // HandleGameActionEvent needs both before it applies the temporaries.
    event->TargetChildActionID = card.GetActionID();
    event->SubActionEvents = std::vector<GameActionEventPtr>{card.GetActionEvent()};
}

void SelectAndPlayCardFromHandPlayerAction::FinishWithNothingPlayable()
{
    // The stored callback is consumed from the function handed to the notice, so the action
    // completes when that function is called. No choice is written to the event here.
    ICardActionViews::ShowNoCardToPlay(ViewsOf(m_Service).CardActionViews, m_Service && m_Service->IsReplay(),
                                       [this] { ConsumeEndOfPlayCallback(); });
}

bool SelectAndPlayCardFromHandPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    if (!views) return false;
    // Stored before the check below because FinishWithNothingPlayable consumes it; otherwise it
    // waits for the player's confirmation in OnCardPlayed.
    SetEndOfPlayCallback(std::move(callback));
    if (!CanActionBeExecuted()) {
        FinishWithNothingPlayable();
        return true;
    }
    GameActionEventPtr event = GetActionEvent();
    // Drops any earlier choice; HandleGameActionEvent treats an empty list as nothing chosen.
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    // The temporaries stay set while the player chooses, so the view shows each card under them.
    SetTemporaries();
    std::vector<int> hand;
    // Clearing after the temporaries are set makes the next check of each card judge it with the
    // discount.
    for (CardPlayerAction* card : HandCardActions(false)) card->ResetCachedPlayabilityValues(true);
    // The view gets the whole hand, including the carrying card if it is still there; OnCardPlayed
    // turns that card down.
    if (QV_PlayerBoardData* board = PlayerBoardData()) hand = board->HandCards;
    views->ShowCardsToPlay(OwnerPlayerID(), ECardsToPlayMode::ViewHandCardsDuringAction, hand,
                           [this](const CardPlayedParameters& played) { OnCardPlayed(played); });
    return true;
}

void SelectAndPlayCardFromHandPlayerAction::OnCardPlayed(const CardPlayedParameters& played)
{
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    CardPlayerAction* card = bank && played.CardId != m_CardID
                                 ? PlayerActionBank::FindCardPlayerAction(played.CardId, bank->AvailableActions)
                                 : nullptr;
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    // A card that is turned down or not found leaves the stored callback unused, so the action
    // does not complete on it.
    if (!card || !views) return;
    // The answer may come after this method has returned, so the parameters are captured by value.
    // The card is held as a plain pointer and must still exist by then.
    views->ConfirmCardPlay(OwnerPlayerID(), played.CardId, [this, card, played, views](bool yes) {
        // Declining shows the hand again with the same handler; the callback and the temporaries
        // are left as they were, so the player can pick another card.
        if (!yes) {
            std::vector<int> hand;
            if (QV_PlayerBoardData* owner = PlayerBoardData()) hand = owner->HandCards;
            views->ShowCardsToPlay(OwnerPlayerID(), ECardsToPlayMode::ViewHandCardsDuringAction, hand,
                                   [this](const CardPlayedParameters& again) { OnCardPlayed(again); });
            return;
        }
        views->CloseCardPagesForPlay();
        GameActionEventPtr cardEvent = card->GetActionEvent();
        if (!cardEvent->ResourcesToSpend) cardEvent->ResourcesToSpend.emplace();
        // Only these types are copied from the player's conversion choices; anything else in the
        // map is ignored.
        for (EResourceType type : {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat,
                                   EResourceType::Microbe, EResourceType::Floater, EResourceType::SRR}) {
            auto it = played.ResourcesToConvert.find(type);
            if (it != played.ResourcesToConvert.end())
                ResourcesHelperMethods::AddOrUpdate(*cardEvent->ResourcesToSpend, type, false, it->second);
        }
        // The payment is written to the card's event before the card is chosen, and the callback
        // runs last, so the event is complete when the action ends.
        Choose(*card);
        ConsumeEndOfPlayCallback();
    });
}

float SelectAndPlayCardFromHandPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    float value = 0.f;
    // With ConditionalDiscountAllCards at 0.5, a discount of 4 adds 2; a discount below 1 adds
    // nothing.
    if (values && m_CardDiscount >= 1)
        value += values->ConditionalDiscountAllCards * static_cast<float>(m_CardDiscount);
    if (values && m_IgnoringGlobalParameterRequirements != ECardRequirementIgnoring::None)
        value += values->ConditionalDiscountRequirements * 10.f;
    SetTemporaries();
    CardPlayerAction* best = nullptr;
    float bestPoints = LowestValue;
    for (CardPlayerAction* card : HandCardActions(false)) {
        // Cleared first, so that a verdict cached without the discount is not reused here.
        card->ResetCachedPlayabilityValues(true);
        if (!card->CanPlayAction(false)) continue;
        const float points = card->GetAIPoints();
        // Cards are ranked by their points, while the value added below is the winner's
        // GetAIValue. On equal points the earlier card in the hand wins.
        if (points > bestPoints) {
            bestPoints = points;
            best = card;
        }
    }
    if (best) {
        value += best->GetAIValue();
        // Evaluating also makes the choice, so the event already names a card and needs no input.
        Choose(*best);
    } else {
        // Replaces the bonuses added above, so the discount alone never makes the action look
        // worthwhile.
        value = LowestValue;
    }
    // This sweep includes the carrying card, which the loop above skips, so no hand card keeps a
    // verdict formed under the temporaries.
    for (CardPlayerAction* card : HandCardActions(true)) card->ResetCachedPlayabilityValues(true);
    ResetTemporaries();
    return value;
}

void SelectAndPlayCardFromHandPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                  PlayerActionCallback callback)
{
    // The chosen card's play, queued next, sees these in its checks and its payment; the play resets them.
    QV_PassiveValues* passive = PlayerPassiveValues();
    const bool chosen = event->TargetChildActionID != -1 && event->SubActionEvents && !event->SubActionEvents->empty();
    if (passive && chosen) {
        // Taken from the event, so a recorded play applies the discount it was recorded with.
        passive->TemporaryCardDiscount = event->Quantity;
        passive->TemporaryIgnoringGlobalParameterRequirements =
            static_cast<ECardRequirementIgnoring>(event->TemporaryDiscountType);
        // A chosen card that cannot be played is skipped by the event player and would never reset them: the
        // discount must not reach a later card.
        QV_PlayerBoardData* board = PlayerBoardData();
        auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        PlayerAction* card = bank ? bank->GetPlayerActionByID(event->TargetChildActionID) : nullptr;
        // The check runs with the temporaries already set, so a card affordable only through the
        // discount passes and keeps them for its play.
        if (!card || !card->CanPlayAction(true)) ResetTemporaries();
    }
    callback();
}

void SelectAndPlayCardFromHandPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        SelectAndPlayCardFromHandAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast is unchecked and relies on this factory being registered under that
            // definition's own class name.
            auto& select = static_cast<SelectAndPlayCardFromHandAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<SelectAndPlayCardFromHandPlayerAction>();
            action->Init(args, select.CardDiscount, select.IgnoringGlobalParameterRequirements);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
