// The player's banks that the action layers own (actions, passive effects, victory points), as the model sees
// them. The action layers implement them and register a factory; a board creates its banks through it.
#pragma once

#include <memory>

#include "model/BaseData.h"

class IGameModelContext;
class PlayerAction;

class IPlayerActionBank : public BaseData {
public:
    // Files a pooled card-play action of the card among the available actions.
    virtual void AddCardPlayAction(int cardId, bool isOndrelCard, IGameModelContext& context) = 0;
    // Removes the card's card-play action; false when the bank has none.
    virtual bool RemoveCardPlayAction(int cardId) = 0;
    virtual void AddForcedAction(PlayerAction* action) = 0;
    // The action that discards an unplayable Ondrel card, or none.
    virtual PlayerAction* GetDiscardOndrelAction() const = 0;
    virtual void RemoveDiscardOndrelAction() = 0;
    // Returns every action to its pool.
    virtual void ReleaseAllActions() = 0;
};

class IPlayerPassiveEffectBank : public BaseData {};

class IVictoryPointBank : public BaseData {};

class IPlayerBanksFactory {
public:
    virtual ~IPlayerBanksFactory() = default;
    virtual std::unique_ptr<IPlayerActionBank> CreateActionBank(int playerLocalId) const = 0;
    virtual std::unique_ptr<IPlayerPassiveEffectBank> CreatePassiveEffectBank(int playerLocalId) const = 0;
    virtual std::unique_ptr<IVictoryPointBank> CreateVictoryPointBank(int playerLocalId) const = 0;

    // The factory boards use; none until the action layers register theirs (boards then have no such banks).
    static const IPlayerBanksFactory* Get();
    static void Set(const IPlayerBanksFactory* factory);
};
