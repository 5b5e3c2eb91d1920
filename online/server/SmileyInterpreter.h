// Turns typed smileys into inline sprites in received lines and names; a smiley sent alone is drawn larger.
// It reads the escaped display text, so a model is matched in its escaped form.
#pragma once

#include <map>

#include "online/server/ChatInterpreter.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

struct SmileyData {
    struct Data {
        std::vector<std::string> TextModels;  // the typed forms of one smiley
        std::string SpriteCode;
    };
    std::vector<Data> datas;
};

class SmileyInterpreter : public Interpreter {
public:
    explicit SmileyInterpreter(const SmileyData& smileyData);

    void Interpret(ChatEntry& entry) override;
    using Interpreter::Interpret;
    // Each single-space-separated word that is a model becomes its sprite.
    std::string Analyse(const std::string& text);

private:
    std::map<std::string, std::string> _modelToSpriteCode;
    std::string _stringBuilder;
};

}  // namespace CorvaneNet::Network::ScalableServer::Chat
