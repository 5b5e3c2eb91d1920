/*
 * Ties a card's gains to the tags held. The source is either a GainOnTagEffect or a
 * GainOnTagAction: the matching Init records the definition and its tags, then InitActions turns
 * the gains into child actions that carry the tag rule. The node itself only checks whether enough
 * tags are held and adjusts the AI's tag bonuses. It reads the definition again for both through a
 * raw pointer, so the definition must outlive its use here.
 */
#include "actions/GainOnTagPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/DrawCardPlayerAction.h"
#include "actions/IncreaseVovavedavuroRatingPlayerAction.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardEffect.h"
#include "model/QV_EnumNames.h"

using Orvo::Format;
using Orvo::Log;

void GainOnTagPlayerAction::Init(const PlayerActionCreationArgs& args, GainOnTagEffect* effect)
{
    PlayerAction::Init(args);
    m_GainOnTagEffect = effect;
    // The two definition pointers exclude each other. Clearing the other one keeps a reused
    // instance from applying two rules in the playability check and two sets of bonuses.
    m_GainOnTagAction = nullptr;
    // Has to be set before InitActions, which reads m_RequiredTags while it builds the children.
    m_RequiredTags = effect ? effect->RequiredTags : ETagType::None;
    if (effect)
        InitActions(args, effect->GainedActions, effect->RequiredTagCountForEffect, effect->IncludeThisCard,
                    effect->Target, effect->CalculateWildTags);
}

void GainOnTagPlayerAction::Init(const PlayerActionCreationArgs& args, GainOnTagAction* action)
{
    PlayerAction::Init(args);
    m_GainOnTagAction = action;
    m_GainOnTagEffect = nullptr;
    m_RequiredTags = action ? action->RequiredTags : ETagType::None;
    if (action)
        InitActions(args, action->GainedActions, action->RequiredTagCountForAction, action->IncludeThisCard,
                    action->Target, action->CalculateWildTags);
}

// Builds a child for each supported gain and gives it the tag rule in the form its class takes.
// Null entries are skipped.
void GainOnTagPlayerAction::InitActions(const PlayerActionCreationArgs& args, const CardActionList& gainedActions,
                                        int tagsPerUnit, bool includeThisCard, ECardTarget target, bool countWildTags)
{
    for (const auto& gained : gainedActions) {
        if (!gained) continue;
        PlayerAction* child = nullptr;
        switch (gained->ActionType) {
        case ECardAction::ModifyResourceQuantity: {
            auto& definition = static_cast<ModifyResourceQuantityAction&>(*gained);
            // Works on a copy, so the multiplier set below doesn't change the card's definition.
            ResourceActionParameters parameters = definition.Parameters;
            MultiplierParameter multiplier;
            multiplier.m_SourceType = EMultiplierSourceType::Tag;
            multiplier.m_QuantityPerMultiplier = 1;
            multiplier.m_RequiredTagCountForEffect = tagsPerUnit;
            multiplier.m_TargetTag = m_RequiredTags;
            multiplier.m_IncludePlayedCard = includeThisCard;
            multiplier.m_MultiplierTarget = target;
            multiplier.m_CountWildTags = countWildTags;
            multiplier.m_MaxMultiplier = 0;
            // Replaces any multiplier the definition's parameters already had: the tag rule is the
            // one that counts for this child.
            parameters.MultiplierParameter = multiplier;
            auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
            action->Init(args, parameters);
            child = action;
            break;
        }
        case ECardAction::DrawCard: {
            auto& definition = static_cast<DrawCardAction&>(*gained);
            auto* draw = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
            // The same rule as the multiplier above, passed as separate arguments; mind the order,
            // as the tag count per unit comes after includeThisCard.
            draw->Init(args, definition.Value, target, m_RequiredTags, includeThisCard, tagsPerUnit, countWildTags);
            child = draw;
            break;
        }
        case ECardAction::IncreaseVovavedavuroRating: {
            auto& definition = static_cast<IncreaseVovavedavuroRatingAction&>(*gained);
            auto* rating = Orvo::PoolManager::Acquire<IncreaseVovavedavuroRatingPlayerAction>();
            // No includeThisCard is passed here, so that flag has no bearing on a rating gain.
            rating->Init(args, target, definition.Value, m_RequiredTags, tagsPerUnit, countWildTags);
            child = rating;
            break;
        }
        // An unsupported gain is logged and left out: the continue skips AddChildAction and moves
        // on to the next gain, so the rest of the list is still built.
        default:
            Log::Error(Format("Action of type {0} has not yet been implemented in {1}.", EnumName(gained->ActionType),
                              "GainOnTagPlayerAction"),
                       s_LogTag());
            continue;
        }
        AddChildAction(child);
    }
}

// The AI bonuses must be taken back before this runs: with both definition pointers null,
// RemoveDyamicValuesModifiers() finds no bonuses to subtract.
void GainOnTagPlayerAction::Reset()
{
    m_RequiredTags = ETagType::None;
    m_GainOnTagEffect = nullptr;
    m_GainOnTagAction = nullptr;
    PlayerAction::Reset();
}

// Counts the tags of the owner alone, whatever target the gains have. With 3 required, 2 held
// gives false and 3 held gives true; without a service the answer is false.
bool GainOnTagPlayerAction::HoldsEnoughTags(int required, bool countWild)
{
    if (!m_Service) return false;
    const int held = PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(
        *m_Service, m_RequiredTags, {OwnerPlayerID()}, OwnerPlayerID(), countWild);
    return held >= required;
}

bool GainOnTagPlayerAction::EvaluateCanPlayActionSpecific()
{
    if (m_GainOnTagAction) {
        // Tested before NeedTagAmountToPlay, so a count below 1 blocks the action even if no
        // minimum is asked for. With a minimum asked for, a count of 0 would otherwise be met by a
        // player without a single tag.
        if (m_GainOnTagAction->RequiredTagCountForAction < 1) {
            Log::Error(Format("The amount of tag required is <= 0 : Value is {0}",
                              m_GainOnTagAction->RequiredTagCountForAction),
                       s_LogTag());
            return false;
        }
        if (m_GainOnTagAction->NeedTagAmountToPlay)
            return HoldsEnoughTags(m_GainOnTagAction->RequiredTagCountForAction, m_GainOnTagAction->CalculateWildTags);
    }
    if (m_GainOnTagEffect) {
        if (m_GainOnTagEffect->RequiredTagCountForEffect < 1) {
            Log::Error(Format("The amount of tag required is <= 0 : Value is {0}",
                              m_GainOnTagEffect->RequiredTagCountForEffect),
                       s_LogTag());
            return false;
        }
        if (m_GainOnTagEffect->NeedTagAmountToPlay)
            return HoldsEnoughTags(m_GainOnTagEffect->RequiredTagCountForEffect, m_GainOnTagEffect->CalculateWildTags);
    }
    // Reached when the definition asks for no minimum, or when there is no definition. The number
    // of tags held doesn't matter then, and the children aren't asked whether they can be played.
    return true;
}

GameActionEventPtr GainOnTagPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::GainOnTag);
    event->TagType = static_cast<std::int32_t>(m_RequiredTags);
    return event;
}

// Adds each bonus of the definition times sign: a bonus of 2 goes in as +2 and comes out again as
// -2. Both calls read the definition's list, so it must stay the same between them.
void GainOnTagPlayerAction::ApplyTagBonuses(float sign)
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values) return;
    if (m_GainOnTagAction)
        for (const TagBonus& bonus : m_GainOnTagAction->TagBonuses)
            values->IncrementTagBonusValue(bonus.TagType, sign * bonus.BonusValue);
    if (m_GainOnTagEffect)
        for (const TagBonus& bonus : m_GainOnTagEffect->TagBonuses)
            values->IncrementTagBonusValue(bonus.TagType, sign * bonus.BonusValue);
}

// Adding isn't guarded against repeats, so each call needs exactly one matching removal.
void GainOnTagPlayerAction::AddDyamicValuesModifiers() { ApplyTagBonuses(1.f); }
void GainOnTagPlayerAction::RemoveDyamicValuesModifiers() { ApplyTagBonuses(-1.f); }

// Both class names lead to the same player action. The pointer type that each cast gives selects
// the Init overload, and with it which of the two definition pointers is set.
void GainOnTagPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        GainOnTagAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<GainOnTagPlayerAction>();
            action->Init(args, &static_cast<GainOnTagAction&>(definition));
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    CardComponentFactories::RegisterPlayerAction(
        GainOnTagEffect::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<GainOnTagPlayerAction>();
            action->Init(args, &static_cast<GainOnTagEffect&>(definition));
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
