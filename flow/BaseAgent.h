// The decision makers of a seat: the base and the two kinds the table tells apart.
#pragma once

#include "model/QV_CustomSetupData.h"

namespace Fennick::CorvaneModule {

class Player;

class BaseAgent {
public:
    explicit BaseAgent(Player* owner) : Owner(owner) {}
    virtual ~BaseAgent() = default;
    BaseAgent(const BaseAgent&) = delete;
    BaseAgent& operator=(const BaseAgent&) = delete;

    // The seat this agent decides for.
    Player* Owner = nullptr;
};

// Marks an AI-driven seat.
class AiAgent : public BaseAgent {
public:
    using BaseAgent::BaseAgent;
};

// Marks a human-driven seat.
class HumanAgent : public BaseAgent {
public:
    using BaseAgent::BaseAgent;
};

}  // namespace Fennick::CorvaneModule
