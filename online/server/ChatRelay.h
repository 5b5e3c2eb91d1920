// Chat lines of the lobby and of the games passed on to the pages, with the server's administrative codes put into
// words, and the lines and history requests sent to the chat workflow. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "online/server/ChatWorkflow.h"

namespace CorvaneNet::Network::ScalableServer {

class ServerConnection;
class ServerConnectionHandler;
class LobbyWorkflow;

class ChatRelay {
public:
    ChatRelay(ServerConnection& connection, ServerConnectionHandler& owner);
    ~ChatRelay();
    ChatRelay(const ChatRelay&) = delete;
    ChatRelay& operator=(const ChatRelay&) = delete;
    // The lobby's history is asked each time the lobby is entered.
    void Attach(ChatWorkflow& chat, LobbyWorkflow& lobby, std::function<std::string(const std::string&)> localize);

    // A chat line, and whether it came in a history.
    engine::Event<const ChatEntryRaw&, bool> ChatMessageReceived;
    void GetLobbyChatMessageHistory();
    // -1 stands for the current online game.
    void GetGameChatMessageHistory(std::int64_t gameId = -1);
    void SendGameChatMessage(const std::string& message, std::int64_t gameId = -1);
    // Only while no online game is current.
    void SendLobbyChatMessage(const std::string& message);

private:
    ChatEntryRaw InterpretCode(ChatEntryRaw entry);

    ServerConnection& m_Connection;
    ServerConnectionHandler& m_Owner;
    ChatWorkflow* m_Chat = nullptr;
    std::function<std::string(const std::string&)> m_Localize;
    std::optional<std::map<std::int32_t, std::string>> m_CodeToTranslationKeys;
    std::function<void()> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
