/*
 * Adds a tag test and an optional resource gain to the card drawing of
 * DrawAndSelectCardsPlayerAction. The factory builds the action from its card definition, and Init
 * attaches the gain as a child action. During AI evaluation the base runs first, then
 * UpdateChildAction counts the tagged cards and sets or drops the gain. When the event is handled,
 * the callback is wrapped so that the card is shown after the base has finished and before play
 * goes on.
 */
#include "actions/PeekAndGainOnTagPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ICardActionViews.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"

void PeekAndGainOnTagPlayerAction::Init(const PlayerActionCreationArgs& args, ETagType tag,
                                        EResourceType resourceToGain)
{
    DrawAndSelectCardsPlayerAction::Init(args, 1, 0, true, false);
    m_TagType = tag;
    m_AddCardResourcePlayerAction = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    // The quantity of 1 is a starting figure that UpdateChildAction replaces with the count of
    // matching cards.
    m_AddCardResourcePlayerAction->Init(
        args, ResourceActionParameters(resourceToGain, false, ECardTarget::Self, 1, EResourceType::None,
                                       ECardResourceTarget::ThisCard, ETagType::None, ERulesException::None,
                                       std::nullopt, false));
    m_AddCardResourcePlayerAction->IsMandatory = false;
    AddChildAction(m_AddCardResourcePlayerAction);
}

void PeekAndGainOnTagPlayerAction::Reset()
{
    m_TagType = ETagType::None;
    // UpdateChildAction returns at once on this null, so a reset action can't touch a child it no
    // longer has.
    m_AddCardResourcePlayerAction = nullptr;
    DrawAndSelectCardsPlayerAction::Reset();
}

void PeekAndGainOnTagPlayerAction::UpdateChildAction()
{
    if (!m_AddCardResourcePlayerAction) return;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    int count = 0;
    for (int id : CardsToDraw()) {
        const QV_CardData* card = dataSet ? dataSet->GetCardById(id) : nullptr;
        // A card counts once however often it bears the tag, and an id the data set doesn't know
        // counts as no match.
        if (card && std::find(card->Tags.begin(), card->Tags.end(), m_TagType) != card->Tags.end()) ++count;
    }
    GameActionEventPtr child = m_AddCardResourcePlayerAction->GetActionEvent();
    if (!child->ResourceInfo) child->ResourceInfo.emplace();
    child->ResourceInfo->Quantity = count;
    // A count of 1 leaves the gain in place with a quantity of 1. A count of 0 takes its event out
    // of the sub-events, matched by GameActionID and not by pointer.
    if (count != 0) return;
    GameActionEventPtr event = GetActionEvent();
    if (!event->SubActionEvents) return;
    auto& subs = *event->SubActionEvents;
    subs.erase(std::remove_if(
                   subs.begin(), subs.end(),
                   [&child](const GameActionEventPtr& sub) { return sub && sub->GameActionID == child->GameActionID; }),
               subs.end());
}

float PeekAndGainOnTagPlayerAction::EvaluateAIValueSpecific()
{
    // The base goes first because the count is taken from CardsToDraw, which belongs to its part
    // of the work.
    const float value = DrawAndSelectCardsPlayerAction::EvaluateAIValueSpecific();
    UpdateChildAction();
    return value;
}

void PeekAndGainOnTagPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    // A reload passes the callback through unwrapped, so no card is shown.
    if (m_Service && m_Service->IsReloadingGame()) {
        DrawAndSelectCardsPlayerAction::HandleGameActionEvent(event, std::move(callback));
        return;
    }
    // Read before the base handles the event and kept by value for the later callback. An id of 0
    // stands for no card, and Animate shows nothing for it.
    const int card = event->Cards && !event->Cards->empty() ? event->Cards->front() : 0;
    DrawAndSelectCardsPlayerAction::HandleGameActionEvent(
        event, [this, card, callback = std::move(callback)]() mutable { Animate(std::move(callback), card); });
}

void PeekAndGainOnTagPlayerAction::Animate(PlayerActionCallback callback, int cardId)
{
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    const bool local = m_Service && m_Service->GetUserAllowedToPlayLocalID() == OwnerPlayerID();
    // The card is shown to the local owner outside replays. The callback goes either to the view
    // or to the direct call below, not to both.
    if (views && local && cardId != 0 && !m_Service->IsReplay() && !ShouldSkipAnimation()) {
        views->ShowCards(OwnerPlayerID(), {cardId}, "Board/discarded", std::move(callback));
        return;
    }
    callback();
}

void PeekAndGainOnTagPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        PeekAndGainOnTagCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast relies on the registration under PeekAndGainOnTagCardAction's own class
            // name.
            auto& peek = static_cast<PeekAndGainOnTagCardAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<PeekAndGainOnTagPlayerAction>();
            action->Init(args, peek.DrawnCardTag, peek.CardResourceToGain);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
