/*
 * Keeps two tables of factories keyed by class name, one for actions and one for passive effects.
 * Registration fills them, and the create calls look up the definition's ClassName and pass the
 * definition and arguments on, so a class must be registered before its first creation.
 */
#include "model/CardComponent.h"

#include "foundation/Log.h"
#include "model/QV_CardEffect.h"

std::map<std::string, CardComponentFactories::ActionFactory>& CardComponentFactories::Actions()
{
    // Constructed on the first call, so registering from another file's static initialiser does
    // not depend on initialisation order.
    static std::map<std::string, ActionFactory> s_Actions;
    return s_Actions;
}

std::map<std::string, CardComponentFactories::PassiveEffectFactory>& CardComponentFactories::Effects()
{
    static std::map<std::string, PassiveEffectFactory> s_Effects;
    return s_Effects;
}

void CardComponentFactories::RegisterPlayerAction(const std::string& className, ActionFactory factory)
{
    // A second registration under the same name replaces the first.
    Actions()[className] = std::move(factory);
}

void CardComponentFactories::RegisterPassiveEffect(const std::string& className, PassiveEffectFactory factory)
{
    Effects()[className] = std::move(factory);
}

void CardComponentFactories::Clear()
{
    Actions().clear();
    Effects().clear();
}

PlayerAction* CardComponentFactories::CreatePlayerAction(CardComponent& definition,
                                                         const PlayerActionCreationArgs& args)
{
    auto it = Actions().find(definition.ClassName());
    // An empty std::function counts as missing, since calling it would throw. Callers must expect
    // null.
    if (it == Actions().end() || !it->second) {
        Orvo::Log::Error(std::string(definition.ClassName()) + " hasn't overridden CreatePlayerAction",
                         Orvo::GameLogTags::Cards);
        return nullptr;
    }
    return it->second(definition, args);
}

PlayerPassiveEffect* CardComponentFactories::CreatePassiveEffect(QV_CardEffect& definition,
                                                                 const PlayerActionCreationArgs& args)
{
    auto it = Effects().find(definition.ClassName());
    if (it == Effects().end() || !it->second) {
        Orvo::Log::Error(std::string(definition.ClassName()) + " hasn't overridden CreatePassiveEffect",
                         Orvo::GameLogTags::Cards);
        return nullptr;
    }
    return it->second(definition, args);
}

std::string CardComponent::MissingPlayerActionName() const
{
    // ClassName supplies the name of the actual class, so the warning points at the component
    // lacking the override.
    Orvo::Log::Warning(std::string(ClassName()) + " hasn't overridden GetPlayerActionName", Orvo::GameLogTags::Cards);
    return {};
}
