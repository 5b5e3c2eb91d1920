/*
 * Picks between two draw amounts by the owner's tag count and passes the result to a child action
 * that does the drawing. The child is created in Init with a provisional amount; handling the
 * event counts the tags, then updates the child and the matching sub-event before the callback
 * lets play continue. The factory registration also covers the search for cards by tag or icon,
 * which is built by a different action class.
 */
#include "actions/DrawCardByTagConditionPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/DrawCardPlayerAction.h"
#include "actions/DrawCardWithPropertiesPlayerAction.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"

void DrawCardByTagConditionPlayerAction::Init(const PlayerActionCreationArgs& args, int requiredTagCount,
                                              int defaultDrawAmount, int conditionalDrawAmount)
{
    PlayerAction::Init(args);
    m_RequiredTagCount = requiredTagCount;
    m_DefaultDrawAmount = defaultDrawAmount;
    m_ConditionalDrawAmount = conditionalDrawAmount;
    // The child gets the same creation arguments and an amount of 1 that only stands until the
    // event is handled. Being attached as a child gives it the path by which its sub-event is
    // found later.
    m_DrawCardPlayerAction = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
    m_DrawCardPlayerAction->Init(args, 1, ECardTarget::Self);
    AddChildAction(m_DrawCardPlayerAction);
}

void DrawCardByTagConditionPlayerAction::Reset()
{
    PlayerAction::Reset();
    // Only the pointer is dropped here; this method does not release the child itself.
    m_DrawCardPlayerAction = nullptr;
    m_DefaultDrawAmount = 0;
    m_ConditionalDrawAmount = 0;
    m_RequiredTagCount = 0;
}

// Wild tags count towards the requirement, and reaching it exactly is enough. With 3 required, a
// default of 1 and a conditional amount of 2, two tags draw 1 card and three draw 2. Without a
// service the count is 0.
int DrawCardByTagConditionPlayerAction::ComputeDrawAmount()
{
    const int tags = m_Service ? PlayerActionQuantityCalculator::CalculateQuantityByPlayerTag(
                                     *m_Service, ECardTarget::Self, ETagType::Drovia, OwnerPlayerID(), true)
                               : 0;
    return tags < m_RequiredTagCount ? m_DefaultDrawAmount : m_ConditionalDrawAmount;
}

void DrawCardByTagConditionPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                               PlayerActionCallback callback)
{
    // Counted now rather than at creation, so tags gained or lost in between are taken into
    // account.
    const int amount = ComputeDrawAmount();
    if (m_DrawCardPlayerAction) {
        m_DrawCardPlayerAction->SetAmountToDraw(amount);
        // The played event may be a logged copy (saved before it was handled): its draw takes the amount too.
        const std::string childPath = m_DrawCardPlayerAction->CreateGameActionIDString();
        // Sub-events are matched by the child's path, because a copied event is a different object
        // from the one the child remembers. Null entries and the events of other children are left
        // alone.
        if (event->SubActionEvents)
            for (const GameActionEventPtr& sub : *event->SubActionEvents)
                if (sub && sub->GameActionID == childPath) sub->Quantity = amount;
    }
    // Has to come last: whatever continues from here must already find the settled amount.
    callback();
}

void DrawCardByTagConditionPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        UvraSulphurResearchAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<DrawCardByTagConditionPlayerAction>();
            action->Init(args, UvraSulphurResearchAction::RequiredTagCount, UvraSulphurResearchAction::DefaultDraw,
                         UvraSulphurResearchAction::ConditionalDraw);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    CardComponentFactories::RegisterPlayerAction(
        DrawCardWithPropretiesAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& search = static_cast<DrawCardWithPropretiesAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<DrawCardWithPropertiesPlayerAction>();
            // The definition holds both a tag and an icon; this field decides which one is used,
            // and the argument type then selects the matching Init.
            if (search.m_CardDataToCheck == ECardDataToCheck::icon) {
                action->Init(args, search.Value, search.m_IconToSearch);
            } else {
                action->Init(args, search.Value, search.m_TagToSearch);
            }
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
