// The three roles a chat interpreter can play (on each received entry, on each text before it is sent, on text
// being typed) and the base that plays all three without changing anything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "online/server/ChatEntry.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

// A localized text by key (the key itself when untranslated).
using Localizer = std::function<std::string(const std::string& key)>;

class IReceptionInterpreter {
public:
    virtual ~IReceptionInterpreter() = default;
    virtual void Interpret(ChatEntry& entry) = 0;
};

class ISendingInterpreter {
public:
    virtual ~ISendingInterpreter() = default;
    // The text to send; may add web ids to the recipients.
    virtual std::string Interpret(const std::string& message, std::int32_t codeSystem, std::int32_t broadcastCode,
                                  std::vector<std::int32_t>& recipientIds) = 0;
};

class IMessageTypingInterpreter {
public:
    virtual ~IMessageTypingInterpreter() = default;
    virtual std::string InterpretTyping(const std::string& message) = 0;
};

class Interpreter : public IReceptionInterpreter, public ISendingInterpreter, public IMessageTypingInterpreter {
public:
    void Interpret(ChatEntry&) override {}
    std::string Interpret(const std::string& message, std::int32_t, std::int32_t, std::vector<std::int32_t>&) override
    {
        return message;
    }
    std::string InterpretTyping(const std::string& message) override { return message; }
};

}  // namespace CorvaneNet::Network::ScalableServer::Chat
