// The small reception interpreters of a chat panel: today's lines show their time only (DateInterpreter), the
// user's own name shows as the word for "me" (PseudoInterpreter), and each line picks the cell template that
// draws it (StyleInterpreter).
#pragma once

#include "online/server/ChatInterpreter.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

class DateInterpreter : public Interpreter {
public:
    // Today's date by default; tests give a fixed one.
    explicit DateInterpreter(std::function<QVD::DateTime()> now = {});
    void Interpret(ChatEntry& entry) override;
    using Interpreter::Interpret;

private:
    std::function<QVD::DateTime()> m_Now;
};

class PseudoInterpreter : public Interpreter {
public:
    explicit PseudoInterpreter(Localizer localize) : m_Localize(std::move(localize)) {}
    void Interpret(ChatEntry& entry) override;
    using Interpreter::Interpret;

private:
    Localizer m_Localize;
};

// The cell templates of the four kinds of line.
struct ChatCellTemplates {
    std::string TableViewCellPrefabRemotePlayer = "Chat/RemotePlayerCell";
    std::string TableViewCellPrefabBuddy = "Chat/BuddyCell";
    std::string TableViewCellPrefabLocalPlayer = "Chat/LocalPlayerCell";
    std::string TableViewCellPrefabSystem = "Chat/SystemCell";
};

class StyleInterpreter : public Interpreter {
public:
    using Templates = ChatCellTemplates;
    StyleInterpreter() = default;
    explicit StyleInterpreter(Templates templates) : m_Templates(std::move(templates)) {}
    void Interpret(ChatEntry& entry) override;
    using Interpreter::Interpret;

private:
    Templates m_Templates;
};

}  // namespace CorvaneNet::Network::ScalableServer::Chat
