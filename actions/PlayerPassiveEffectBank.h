// A player's passive effects, in the order they were added. The live game data and all its copies share the
// same effect objects: an effect goes back to its pool once no bank lists it any more.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/PlayerAction.h"
#include "model/IPlayerBanks.h"

class PlayerPassiveEffect;

class PlayerPassiveEffectBank : public IPlayerPassiveEffectBank {
public:
    using EffectList = std::vector<std::shared_ptr<PlayerPassiveEffect>>;

    explicit PlayerPassiveEffectBank(int playerId) : m_PlayerID(playerId) {}
    ~PlayerPassiveEffectBank() override;

    int PlayerID() const { return m_PlayerID; }
    const EffectList& PassiveEffects() const { return m_PassiveEffects; }

    // Takes the pooled effect, appends it and activates it; listeners are attached by the caller (Initialize).
    void AddPassiveEffect(PlayerPassiveEffect* effect);
    bool HasPassiveEffect(const PlayerPassiveEffect* effect) const;
    // Removes the effects the predicate picks; the values they wrote stay.
    void RemovePassiveEffects(const std::function<bool(const PlayerPassiveEffect&)>& predicate);
    // In list order, every effect in its owner's bank with pending triggers.
    void ForEachTriggeredEffects(const std::function<void(PlayerPassiveEffect&)>& callback) const;
    void DetachPassiveEffectsListeners();
    void ReleaseAllPassive();
    // The per-key sums of the effects' estimates for the action.
    ResourceMap GetResourcesForAction(PlayerAction* action) const;
    ResourceMap GetResourcesCostForAction(PlayerAction* action) const;

    template <typename T>
    std::vector<T*> GetPassiveEffectsOfType() const
    {
        std::vector<T*> list;
        for (const auto& effect : m_PassiveEffects)
            if (auto* typed = dynamic_cast<T*>(effect.get())) list.push_back(typed);
        return list;
    }

    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;

private:
    int m_PlayerID = 0;
    EffectList m_PassiveEffects;
};
