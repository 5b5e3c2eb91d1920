/*
 * Lets content-driven flow ask how far the sign-in has got. Begin picks up the manager and each
 * condition compares its cached state, so a check starts no network call.
 */
#include "online/server/OnlineStateConditions.h"

#include "flow/FlowContent.h"
#include "model/ContentRegistry.h"
#include "online/server/CorvaneManager.h"

namespace Fennick::CorvaneModule {

using State = CorvaneManager::AuthenticationState;

// Until this has found a manager, all three conditions answer false.
void OnlineStateCondition::Begin(IServiceProvider*) { m_CorvaneManager = CorvaneManager::Instance(); }

bool IsErrorCondition::IsSatisfied()
{
    return m_CorvaneManager && m_CorvaneManager->StateCachedValue() == State::NoNetwork;
}

bool IsLoggedInCondition::IsSatisfied()
{
    return m_CorvaneManager && m_CorvaneManager->StateCachedValue() == State::Authenticated;
}

bool IsLoggingInCondition::IsSatisfied()
{
    if (!m_CorvaneManager) return false;
    const State state = m_CorvaneManager->StateCachedValue();
    // Signing in has two stages, the account service and the game server; either one counts.
    return state == State::AuthenticatingToRestAPI || state == State::AuthenticatingToScalableServer;
}

void RegisterOnlineContent(ContentRegistry& registry)
{
    RegisterFlowContent(registry);
    // One class stands for all three, so a second call adds nothing twice.
    if (registry.FindClass("IsLoggedInCondition")) return;
    registry.Class<IsErrorCondition>(false, "USerializableCondition").Describe("The online manager finds no network.");
    registry.Class<IsLoggedInCondition>(false, "USerializableCondition")
        .Describe("The user is signed in to the account service and the game server.");
    registry.Class<IsLoggingInCondition>(false, "USerializableCondition")
        .Describe("The user is being signed in to the account service or the game server.");
}

void RegisterOnlineContent() { RegisterOnlineContent(ContentRegistry::Instance()); }

}  // namespace Fennick::CorvaneModule
