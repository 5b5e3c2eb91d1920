// The game messages that clients exchange during an online game.
#pragma once

#include <cstdint>
#include <memory>

#include "model/GameStateBase.h"

namespace Pavlune {

class IMessage {
public:
    virtual ~IMessage() = default;
};

enum class MessageType : std::int32_t { GameStateChanged = 0, PlayerChange = 1 };

// A seat finished its final plant conversion.
class FinalPlantConversionMessage : public IMessage {
public:
    FinalPlantConversionMessage() = default;
    explicit FinalPlantConversionMessage(std::int32_t playerLocalId) : PlayerLocalID(playerLocalId) {}
    std::int32_t PlayerLocalID = 0;
};

// Carries a log; the log is shared, not copied.
class Message : public IMessage {
public:
    Message() = default;
    Message(std::shared_ptr<GameStateBase> gameState, Pavlune::MessageType messageType)
        : GameState(std::move(gameState)), MessageType(messageType)
    {}
    std::shared_ptr<GameStateBase> GameState;
    Pavlune::MessageType MessageType = Pavlune::MessageType::GameStateChanged;
};

class PlayerReadyMessage : public IMessage {
public:
    PlayerReadyMessage() = default;
    explicit PlayerReadyMessage(std::int32_t playerLocalId) : PlayerLocalID(playerLocalId) {}
    std::int32_t PlayerLocalID = 0;
};

}  // namespace Pavlune
