/*
 * Turns a list of card effects, card actions or ready-made player actions into the children of one
 * node, then judges and scores that node through them. The Init overloads set the flags first and
 * pass each child through AddListChild; whether the node can be played then depends on the
 * all-must-be-valid flag. Scoring also writes the playable children's events into the node's own
 * event, so an AI evaluation changes that event.
 */
#include "actions/EffectsListPlayerAction.h"

#include "foundation/PoolManager.h"

// The child takes the node's mandatory flag as it stands at this moment, so IsMandatory must be
// set before the first child is added. A null child is dropped.
void EffectsListPlayerAction::AddListChild(PlayerAction* child)
{
    if (!child) return;
    child->IsMandatory = IsMandatory;
    AddChildAction(child);
}

void EffectsListPlayerAction::Init(const PlayerActionCreationArgs& args, const CardEffectList& effects,
                                   bool isMandatory, bool allChildsMustBeValid)
{
    PlayerAction::Init(args);
    IsMandatory = isMandatory;
    m_AllChildsMustBeValid = allChildsMustBeValid;
    for (const auto& effect : effects)
        if (effect) AddListChild(effect->CreatePlayerAction(args));
}

void EffectsListPlayerAction::Init(const PlayerActionCreationArgs& args, const CardActionList& actions,
                                   bool isMandatory, bool allChildsMustBeValid)
{
    PlayerAction::Init(args);
    IsMandatory = isMandatory;
    m_AllChildsMustBeValid = allChildsMustBeValid;
    for (const auto& action : actions)
        if (action) AddListChild(action->CreatePlayerAction(args));
}

// Takes no mandatory flag: the children, built by the caller, have their own flag overwritten with
// whatever this node holds after PlayerAction::Init.
void EffectsListPlayerAction::Init(const PlayerActionCreationArgs& args, const std::vector<PlayerAction*>& actions,
                                   bool allChildsMustBeValid)
{
    PlayerAction::Init(args);
    m_AllChildsMustBeValid = allChildsMustBeValid;
    for (PlayerAction* action : actions) AddListChild(action);
}

void EffectsListPlayerAction::Reset()
{
    m_AllChildsMustBeValid = false;
    PlayerAction::Reset();
}

bool EffectsListPlayerAction::EvaluateCanPlayActionSpecific()
{
    if (m_AllChildsMustBeValid) {
        for (PlayerAction* child : ChildActions())
            if (!child->CanPlayAction(true)) return false;
        // An empty list gets here too, so in this mode a node without children counts as playable.
        return true;
    }
    return CanPlayAnyChildAction();
}

GameActionEventPtr EffectsListPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::EffectList);
    event->SubActionEvents.emplace();
    return event;
}

float EffectsListPlayerAction::EvaluateAIValueSpecific()
{
    GameActionEventPtr event = GetActionEvent();
    if (!event->SubActionEvents) event->SubActionEvents.emplace();
    // Rebuilt from scratch, so that a second evaluation doesn't list the same children twice.
    event->SubActionEvents->clear();
    float sum = 0.f;
    for (PlayerAction* child : ChildActions()) {
        if (!child->CanPlayAction(false)) continue;
        sum += child->GetAIValue();
        event->SubActionEvents->push_back(child->GetActionEvent());
    }
    // Has to come before the average, which would otherwise divide by zero.
    if (ChildActions().empty()) return 0.f;
    // Unplayable children add no value but still count in the divisor: values 6 and 3 beside one
    // unplayable child give 9 / 3 = 3.
    const float average = sum / static_cast<float>(ChildActions().size());
    if (average > 0.f) event->TargetChildActionID = ChildActions().front()->GetActionID();
    return average;
}

void EffectsListPlayerAction::RegisterFactories()
{
    // The factory is registered under the definition's class name, and the unchecked cast below
    // relies on getting a definition of just that class.
    CardComponentFactories::RegisterPlayerAction(
        ActionsListAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& list = static_cast<ActionsListAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<EffectsListPlayerAction>();
            action->Init(args, list.Actions, list.IsMandatory, list.AllChildsMustBeValid);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    CardComponentFactories::RegisterPlayerAction(
        EffectsListEffect::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& list = static_cast<EffectsListEffect&>(definition);
            auto* action = Orvo::PoolManager::Acquire<EffectsListPlayerAction>();
            action->Init(args, list.Effects, list.IsMandatory, list.AllChildsMustBeValid);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
