// Base of the authored card components (actions, effects, requirements) and the factories that turn them into runtime
// objects.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "model/ContentObject.h"
#include "model/QV_CardTypes.h"

class PlayerAction;
class PlayerPassiveEffect;
class IServicePlayerAction;
class CardComponent;
class QV_CardEffect;

// What every created action or effect is given: the owner, the card it comes from and the game context.
struct PlayerActionCreationArgs {
    int PlayerId = 0;
    int CardId = 0;
    IServicePlayerAction* Service = nullptr;
};

class IPlayerActionCreator {
public:
    virtual ~IPlayerActionCreator() = default;
    virtual PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) = 0;
    virtual std::string GetPlayerActionName() const = 0;
};

class IPlayerPassiveEffectCreator {
public:
    virtual ~IPlayerPassiveEffectCreator() = default;
    virtual PlayerPassiveEffect* CreatePassiveEffect(const PlayerActionCreationArgs& args) = 0;
};

// Runtime factories per component class name. The action layers register theirs at start-up;
// a class without one logs "<class> hasn't overridden CreatePlayerAction" (or CreatePassiveEffect).
class CardComponentFactories {
public:
    using ActionFactory = std::function<PlayerAction*(CardComponent& definition, const PlayerActionCreationArgs&)>;
    using PassiveEffectFactory =
        std::function<PlayerPassiveEffect*(QV_CardEffect& definition, const PlayerActionCreationArgs&)>;

    static void RegisterPlayerAction(const std::string& className, ActionFactory factory);
    static void RegisterPassiveEffect(const std::string& className, PassiveEffectFactory factory);
    static void Clear();

    static PlayerAction* CreatePlayerAction(CardComponent& definition, const PlayerActionCreationArgs& args);
    static PlayerPassiveEffect* CreatePassiveEffect(QV_CardEffect& definition, const PlayerActionCreationArgs& args);

private:
    static std::map<std::string, ActionFactory>& Actions();
    static std::map<std::string, PassiveEffectFactory>& Effects();
};

// What an authored action or effect brings when it runs, as the AI and the card views ask it without running it:
// the resources and global effects it touches, and whether it draws cards, raises the rating or gains a trade
// fleet. Each answers "nothing" unless its class says otherwise.
class CardOutcomeQueries {
public:
    virtual ~CardOutcomeQueries() = default;
    virtual void GetResourcesOnAction(EResourceType& resources) const { (void)resources; }
    virtual bool HaveDrawAction() const { return false; }
    virtual bool HaveTRAction() const { return false; }
    virtual bool HaveGainTradeFleetAction() const { return false; }
    virtual void GetGlobalEffectsOnAction(EGlobalEffect& effects) const { (void)effects; }

    EResourceType GetResourcesOnAction() const
    {
        EResourceType resources = EResourceType::None;
        GetResourcesOnAction(resources);
        return resources;
    }
    EGlobalEffect GetGlobalEffectsOnAction() const
    {
        EGlobalEffect effects = EGlobalEffect::None;
        GetGlobalEffectsOnAction(effects);
        return effects;
    }
};

class CardComponent : public ContentObject {
public:
    static constexpr const char* StaticClassName = "CardComponent";
    // The priority the created action is given; higher runs first.
    int ActionPriority = 0;

protected:
    // The base answer of GetPlayerActionName: a warning and the empty string.
    std::string MissingPlayerActionName() const;
};
