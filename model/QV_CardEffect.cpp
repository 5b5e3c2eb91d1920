/*
 * Builds player actions, scores and texts for card effects and answers what an effect list can do.
 * Creators return raw pointers and use null for "nothing made", so a caller must test the result.
 * Lists are walked in order and null entries are passed over; flag queries gather from the whole
 * list, while yes/no queries stop at the first yes.
 */
#include "model/QV_CardEffect.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardData.h"
#include "model/QV_Localization.h"

PlayerAction* QV_CardEffect::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    (void)args;
    Orvo::Log::Error(std::string(ClassName()) + " hasn't overridden CreatePlayerAction", Orvo::GameLogTags::Cards);
    return nullptr;
}

PlayerPassiveEffect* QV_CardEffect::CreatePassiveEffect(const PlayerActionCreationArgs& args)
{
    (void)args;
    Orvo::Log::Error(std::string(ClassName()) + " hasn't overridden CreatePassiveEffect", Orvo::GameLogTags::Cards);
    return nullptr;
}

int IncreaseVictoryPointEffect::CountPerAmount(int count, int amount)
{
    // Must come before the division, since integer division by zero is undefined.
    if (amount == 0) return 0;
    if (amount == -1) return -count;
    // Incomplete groups earn nothing: 7 per 3 gives 2, and 2 per 3 gives 0.
    return count / amount;
}

void IncreaseVictoryPointEffect::HandleDynamicValueModifier(int playerLocalId, IServicePlayerAction& service) const
{
    IPlayerLiveState* state = service.GetLiveState();
    AIPlayerDynamicValues* values = state ? state->GetAIDynamicValues(playerLocalId) : nullptr;
    // Without a live state or AI values for this player there is no weight to change.
    if (!values) return;
    switch (VPEffect) {
    case ECardVPEffect::ByTag: values->IncrementTagBonusValue(TagType, DynamicBonusMultiplier); break;
    case ECardVPEffect::ByTileType:
        values->IncrementTilePlacementBonusByTileType(TileType, DynamicBonusMultiplier);
        break;
    case ECardVPEffect::ByCardResource:
    case ECardVPEffect::MustHaveAtLeastXResourcesOnCard:
        values->IncrementResourceValue(ResourceType, false, DynamicBonusMultiplier);
        break;
    // Other rules, Static among them, leave the AI weights alone.
    default: break;
    }
}

std::string IncreaseVictoryPointEffect::GetLocalizeText(const QV_CardData& card) const
{
    if (VPEffect != ECardVPEffect::Static)
        return QV_Localization::GetLocalizedText(card.GetVictoryPointDescriptionLocalizationID());
    return Orvo::Format("{0} {1}", Value, QV_Localization::GetLocalizedText(m_KeyVpBaseLoc));
}

PlayerAction* OnGlobalParameterIncreaseEffect::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    // For a list of null, A, B this returns A's result, even when that result is null; B is not
    // tried.
    for (const auto& gained : GainedActions)
        if (gained) return gained->CreatePlayerAction(args);
    return nullptr;
}

::PlayerAction* OnIncreaseResourceEffect::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    // Leaves the remembered action untouched as well.
    if (!IncreaseResourceToCheck) return nullptr;
    ::PlayerAction* action = CreateRegisteredPlayerAction(args);
    // A failed creation keeps the earlier action instead of overwriting it with null.
    if (action) PlayerAction = action;
    return action;
}

std::function<int(const PlayerPassiveEffect&)> RederePublicEffect::s_GetActionChoiceID;

int RederePublicEffect::ActionChoiceID() const
{
    // Calling an empty std::function throws, so both are checked; 0 can therefore also mean that
    // no choice was available.
    if (!m_RederePassiveEffect || !s_GetActionChoiceID) return 0;
    return s_GetActionChoiceID(*m_RederePassiveEffect);
}

void EffectsListEffect::GetResourcesOnAction(EResourceType& resources) const
{
    // The same flag variable goes through each member, so the results add up.
    for (const auto& effect : Effects)
        if (effect) effect->GetResourcesOnAction(resources);
}

bool EffectsListEffect::HaveDrawAction() const
{
    for (const auto& effect : Effects)
        if (effect && effect->HaveDrawAction()) return true;
    return false;
}

bool EffectsListEffect::HaveTRAction() const
{
    for (const auto& effect : Effects)
        if (effect && effect->HaveTRAction()) return true;
    return false;
}

void EffectsListEffect::GetGlobalEffectsOnAction(EGlobalEffect& effects) const
{
    for (const auto& effect : Effects)
        if (effect) effect->GetGlobalEffectsOnAction(effects);
}
