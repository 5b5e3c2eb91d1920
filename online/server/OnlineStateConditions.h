// The conditions that let data-driven state machines test the online manager's authentication state. Each
// keeps the live manager from Begin to End and reads its cached state, never recomputing it.
#pragma once

#include "flow/USerializableState.h"

class ContentRegistry;

namespace Fennick::CorvaneModule {

class CorvaneManager;

class OnlineStateCondition : public USerializableCondition {
public:
    void Begin(IServiceProvider* provider) override;
    void End() override { m_CorvaneManager = nullptr; }

protected:
    CorvaneManager* m_CorvaneManager = nullptr;
};

// The network is unreachable (a failed sign-in alone is not this condition's error).
class IsErrorCondition : public OnlineStateCondition {
    SOLWEND_CONTENT_CLASS(IsErrorCondition)
public:
    bool IsSatisfied() override;
};

class IsLoggedInCondition : public OnlineStateCondition {
    SOLWEND_CONTENT_CLASS(IsLoggedInCondition)
public:
    bool IsSatisfied() override;
};

// Signing in to the account service or to the game server.
class IsLoggingInCondition : public OnlineStateCondition {
    SOLWEND_CONTENT_CLASS(IsLoggingInCondition)
public:
    bool IsSatisfied() override;
};

// The state-machine classes with the three conditions, for the online layer's own content.
void RegisterOnlineContent(ContentRegistry& registry);
void RegisterOnlineContent();

}  // namespace Fennick::CorvaneModule
