// Turns the server's chat codes into localized sentences: the built-in administrative lines and the premade
// sentences of the chat panel, on received lines and on lines sent with a code.
#pragma once

#include <map>
#include <optional>

#include "online/server/ChatInterpreter.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

// The premade sentences a player can send with one button.
struct PremadeSentenceData {
    struct Data {
        std::int32_t Code = 0;
        std::string TranslationKeyResum;  // the button's short label
        std::string TranslationKey;       // the full sentence
    };
    std::vector<Data> datas;
};

class CodeInterpreter : public Interpreter {
public:
    CodeInterpreter(Localizer localize, std::optional<PremadeSentenceData> premadeSentenceData = std::nullopt);

    // The administrative lines the server sends, by code; a new map each call.
    static std::map<std::int32_t, std::string> GenerateCodeToTranslationKeys();

    void Interpret(ChatEntry& entry) override;
    std::string Interpret(const std::string& message, std::int32_t codeSystem, std::int32_t broadcastCode,
                          std::vector<std::int32_t>& recipientIds) override;
    using Interpreter::InterpretTyping;

private:
    std::optional<std::string> KeyOf(std::int32_t code) const;

    Localizer m_Localize;
    std::optional<PremadeSentenceData> _premadeSentenceData;
    std::map<std::int32_t, std::string> _codeToTranslationKeys;
};

}  // namespace CorvaneNet::Network::ScalableServer::Chat
