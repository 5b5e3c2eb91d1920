/*
 * Splits a text at single spaces and swaps each word that equals a known model for a sprite tag,
 * using a table the constructor fills once.
 */
#include "online/server/SmileyInterpreter.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

SmileyInterpreter::SmileyInterpreter(const SmileyData& smileyData)
{
    _stringBuilder.reserve(712);
    // Models are escaped like the text they are compared with; one listed twice keeps the last
    // sprite code.
    for (const auto& data : smileyData.datas)
        for (const auto& model : data.TextModels) _modelToSpriteCode[EscapeMarkup(model)] = data.SpriteCode;
}

void SmileyInterpreter::Interpret(ChatEntry& entry)
{
    entry.TextInterpreted = Analyse(entry.TextInterpreted);
    entry.PlayerNameInterpreted = Analyse(entry.PlayerNameInterpreted);
}

std::string SmileyInterpreter::Analyse(const std::string& text)
{
    const bool oneWord = text.find(' ') == std::string::npos;
    _stringBuilder.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        const std::string word = text.substr(start, space == std::string::npos ? std::string::npos : space - start);
        // Only a whole word matches. With ":)" mapped to "smile", "hi :)" gives "hi", a space,
        // then the normal-size tag; ":)" alone gets the size prefix.
        auto it = _modelToSpriteCode.find(word);
        if (it == _modelToSpriteCode.end()) {
            _stringBuilder += word;
        } else {
            _stringBuilder += oneWord ? "<size=250%><sprite name=\"" : "<sprite name=\"";
            _stringBuilder += it->second;
            _stringBuilder += "\"> ";
        }
        if (space == std::string::npos) break;
        _stringBuilder += ' ';
        start = space + 1;
    }
    return _stringBuilder;
}

}  // namespace CorvaneNet::Network::ScalableServer::Chat
