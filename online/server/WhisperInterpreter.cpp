#include "online/server/WhisperInterpreter.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

WhisperInterpreter::WhisperInterpreter(Localizer localize) : m_Localize(std::move(localize)) {}

void WhisperInterpreter::Interpret(ChatEntry& entry)
{
    if (!entry.IsFromMe && entry.ReceiptedIdList && entry.ReceiptedIdList->size() == 1)
        entry.TextInterpreted = m_Localize("Chat.Whisper.Main") + entry.TextInterpreted;
    if (entry.CodeSystem <= 0 && !entry.IsFromMe) _pseudoToId[entry.PlayerName] = entry.GlobalPlayerID;
}

std::string WhisperInterpreter::Interpret(const std::string& message, std::int32_t, std::int32_t,
                                          std::vector<std::int32_t>& recipientIds)
{
    if (!message.starts_with(_commandStart)) return message;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = message.find(' ', start);
        parts.push_back(message.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    auto it = _pseudoToId.find(parts.front().substr(1));
    if (it == _pseudoToId.end()) return message;
    std::string text;
    for (std::size_t i = 1; i < parts.size(); ++i) text += " " + parts[i];
    recipientIds.push_back(it->second);
    return text;
}

}  // namespace CorvaneNet::Network::ScalableServer::Chat
