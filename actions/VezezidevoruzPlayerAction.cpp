/*
 * The factory turns a card definition into a pooled action whose target is fixed to the card
 * itself, whatever the definition's parameters say. Init stores the tag and the two weights on top
 * of the base resource change. The weights feed the owner's dynamic AI values, while the action's
 * own AI value and its event are computed separately from them.
 */
#include "actions/VezezidevoruzPlayerAction.h"

#include <algorithm>

#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"

void VezezidevoruzPlayerAction::Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters,
                                     ETagType tagRequirement, float resourceTypeBonusValue,
                                     float tagRequirementBonusValue)
{
    ModifyResourceQuantityPlayerAction::Init(args, parameters);
    // Set after the base Init, so nothing the base stores there can override it.
    IsMandatory = true;
    m_TagRequirement = tagRequirement;
    m_ResourceTypeBonusValue = resourceTypeBonusValue;
    m_TagRequirementBonusValue = tagRequirementBonusValue;
}

// Instances come from a pool, so the weights and tag of one card must not survive into the next
// use.
void VezezidevoruzPlayerAction::Reset()
{
    m_ResourceTypeBonusValue = 0.0f;
    m_TagRequirementBonusValue = 0.0f;
    m_TagRequirement = ETagType::None;
    ModifyResourceQuantityPlayerAction::Reset();
}

void VezezidevoruzPlayerAction::AddDyamicValuesModifiers()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values) return;
    // These are increments: calling this twice on one action with a weight of 0.5 would raise the
    // value by 1.0.
    values->IncrementResourceValue(ResourceType(), false, m_ResourceTypeBonusValue);
    values->IncrementTagBonusValue(m_TagRequirement, m_TagRequirementBonusValue);
}

float VezezidevoruzPlayerAction::EvaluateAIValueSpecific()
{
    float value = ModifyResourceQuantityPlayerAction::EvaluateAIValueSpecific();
    // The plant bonus can raise the discount's worth but not lower it: a discount of 2 adds 2 with
    // a bonus of 0.5, and 6 with a bonus of 3.
    if (AIPlayerDynamicValues* values = PlayerDynamicValues())
        value += values->ConditionalDiscountAllCards * std::max(1.0f, values->GetBonusByTagType(ETagType::Plant));
    return value;
}

GameActionEventPtr VezezidevoruzPlayerAction::CreateActionEventSpecific()
{
    // The gain lands on the action's own card: the event is complete from the start, so a play without the AI
    // records the same change as one with it.
    GameActionEventPtr event = NewEvent(EActionType::Vezezidevoruz);
    event->ResourceInfo = ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), Quantity());
    event->TargetPlayerLocalID = OwnerPlayerID();
    event->Cards = std::vector<std::int32_t>{CardID()};
    return event;
}

void VezezidevoruzPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        VezezidevoruzAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast is unchecked and relies on the registration under VezezidevoruzAction's
            // class name.
            auto& vezezidevoruz = static_cast<VezezidevoruzAction&>(definition);
            ResourceActionParameters parameters = vezezidevoruz.BuildParameters();
            // Both targets have to be overwritten before Init, which receives the parameters.
            parameters.Target = ECardTarget::Self;
            parameters.CardResourceTarget = ECardResourceTarget::ThisCard;
            auto* action = Orvo::PoolManager::Acquire<VezezidevoruzPlayerAction>();
            action->Init(args, parameters, vezezidevoruz.m_TagRequirement, vezezidevoruz.m_ResourceTypeBonusValue,
                         vezezidevoruz.m_TagRequirementBonusValue);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
