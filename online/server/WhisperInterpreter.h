// Whispers: "/name text" sends the text to that player alone, for names seen on other players' plain lines;
// a whisper received is shown with the whisper label in front.
#pragma once

#include <map>

#include "online/server/ChatInterpreter.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

class WhisperInterpreter : public Interpreter {
public:
    static constexpr const char* _commandStart = "/";

    explicit WhisperInterpreter(Localizer localize);

    void Interpret(ChatEntry& entry) override;
    std::string Interpret(const std::string& message, std::int32_t codeSystem, std::int32_t broadcastCode,
                          std::vector<std::int32_t>& recipientIds) override;
    using Interpreter::InterpretTyping;

private:
    Localizer m_Localize;
    std::map<std::string, std::int32_t> _pseudoToId;
};

}  // namespace CorvaneNet::Network::ScalableServer::Chat
