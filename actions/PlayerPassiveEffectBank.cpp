/*
 * Keeps a list of shared effect pointers whose deleter hands the object to the pool. Adding lists
 * an effect and then activates it, and the triggered walk later visits those with pending
 * triggers. Copying duplicates the pointers only, so a change inside an effect shows through every
 * bank that lists it, while adding or removing touches one list.
 */
#include "actions/PlayerPassiveEffectBank.h"

#include <algorithm>

#include "actions/PlayerPassiveEffect.h"
#include "foundation/PoolManager.h"

namespace {
// Call this once per raw pointer: a second call would start a separate count and release the same
// effect twice.
std::shared_ptr<PlayerPassiveEffect> Own(PlayerPassiveEffect* effect)
{
    return std::shared_ptr<PlayerPassiveEffect>(
        effect, [](PlayerPassiveEffect* released) { Orvo::PoolManager::ReleaseAbstract(released); });
}
}  // namespace

// A use count of 1 means this bank is the last holder. The body runs before the list is destroyed,
// so the effect drops its listeners before the deleter runs.
PlayerPassiveEffectBank::~PlayerPassiveEffectBank()
{
    // The boards around are going away: an effect released now must not reach into their tag banks.
    for (const auto& effect : m_PassiveEffects)
        if (effect && effect.use_count() == 1) effect->AbandonNonStaticListeners();
}

void PlayerPassiveEffectBank::AddPassiveEffect(PlayerPassiveEffect* effect)
{
    if (!effect) return;
    // The effect is listed before its hook runs, so a lookup from inside the hook finds it.
    m_PassiveEffects.push_back(Own(effect));
    effect->OnPassiveEffectAddedToBank();
}

bool PlayerPassiveEffectBank::HasPassiveEffect(const PlayerPassiveEffect* effect) const
{
    return std::any_of(m_PassiveEffects.begin(), m_PassiveEffects.end(),
                       [effect](const auto& listed) { return listed.get() == effect; });
}

void PlayerPassiveEffectBank::RemovePassiveEffects(const std::function<bool(const PlayerPassiveEffect&)>& predicate)
{
    // The remaining effects keep their order, and empty entries stay because the predicate needs
    // an object.
    m_PassiveEffects.erase(std::remove_if(m_PassiveEffects.begin(), m_PassiveEffects.end(),
                                          [&predicate](const auto& effect) { return effect && predicate(*effect); }),
                           m_PassiveEffects.end());
}

void PlayerPassiveEffectBank::ForEachTriggeredEffects(const std::function<void(PlayerPassiveEffect&)>& callback) const
{
    // Most events trigger no effect: the snapshot is taken only when there is one to call.
    const auto triggered = [](const auto& effect) {
        return effect && effect->TriggerCount > 0 && effect->HasBeenAddedToPassiveBank();
    };
    if (std::none_of(m_PassiveEffects.begin(), m_PassiveEffects.end(), triggered)) return;
    // A callback may change the list: walk a snapshot.
    const EffectList snapshot = m_PassiveEffects;
    // The condition is tested again because an earlier callback may have used up the triggers. The
    // snapshot also keeps a removed effect alive until the walk ends, and effects added meanwhile
    // are not visited.
    for (const auto& effect : snapshot)
        if (effect && effect->TriggerCount > 0 && effect->HasBeenAddedToPassiveBank()) callback(*effect);
}

void PlayerPassiveEffectBank::DetachPassiveEffectsListeners()
{
    for (const auto& effect : m_PassiveEffects)
        if (effect) effect->DetachListeners();
}

// Drops this bank's pointers only; removing listeners is a separate call,
// DetachPassiveEffectsListeners.
void PlayerPassiveEffectBank::ReleaseAllPassive() { m_PassiveEffects.clear(); }

ResourceMap PlayerPassiveEffectBank::GetResourcesForAction(PlayerAction* action) const
{
    ResourceMap result;
    for (const auto& effect : m_PassiveEffects)
        if (effect) AddResourceModifiers(result, effect->GetResourcesForAction(action, false));
    return result;
}

ResourceMap PlayerPassiveEffectBank::GetResourcesCostForAction(PlayerAction* action) const
{
    ResourceMap result;
    for (const auto& effect : m_PassiveEffects)
        if (effect) AddResourceModifiers(result, effect->GetResourcesCostForAction(action, false));
    return result;
}

std::unique_ptr<BaseData> PlayerPassiveEffectBank::Copy() const
{
    auto copy = std::make_unique<PlayerPassiveEffectBank>(m_PlayerID);
    // Sharing raises the use counts, so destroying one bank leaves the listeners of effects the
    // other still lists.
    copy->m_PassiveEffects = m_PassiveEffects;
    return copy;
}

std::string PlayerPassiveEffectBank::ToString() const
{
    std::string text = "PlayerPassiveEffectBank(player " + std::to_string(m_PlayerID) + ":";
    for (const auto& effect : m_PassiveEffects)
        if (effect) text += " " + effect->ClassName() + "[" + std::to_string(effect->CardID) + "]";
    return text + ")";
}
