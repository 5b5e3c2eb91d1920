// The chat API of the game-server client: sends chat lines and history requests, and turns the server's live,
// blocked and history chat messages into ChatEntryRaw records for its listeners. Fire-and-forget; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/ChatEntry.h"

namespace CorvaneNet::Network::ScalableServer {

class ChatWorkflow {
public:
    ChatWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication);
    ~ChatWorkflow();
    ChatWorkflow(const ChatWorkflow&) = delete;
    ChatWorkflow& operator=(const ChatWorkflow&) = delete;
    void Dispose();

    engine::Event<const ChatEntryRaw&> ChatReceived;
    // The history's game id (0: the lobby) and its lines, oldest first.
    engine::Event<std::int64_t, const std::vector<ChatEntryRaw>&> ChatHistoryReceived;

    // The history of a game's chat, or of the lobby's without a game id.
    void RefreshHistory(std::optional<std::int64_t> gameId);
    // An empty or absent recipient list sends the line to every participant.
    void SendMessage(const std::string& chat, std::optional<std::int64_t> gameId,
                     const std::vector<std::int32_t>* recipientIds, std::int32_t code);
    // The signed-in user's web id, 0 while nobody is signed in.
    std::int32_t SignedInUserId() const;

    // Milliseconds since 1970-01-01 00:00 UTC, in local time.
    static QVD::DateTime UnixTimeStampToDateTime(double milliseconds);

private:
    void OnChat(const com::quillory::async::ClientChatRequest& line);
    void OnBlockedChat(const com::quillory::async::ClientChatBlockedRequest& line);
    void OnHistory(const com::quillory::async::ClientChatHistoryRequest& history);

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    engine::EventToken m_Live = 0, m_Blocked = 0, m_History = 0;
    bool m_Disposed = false;
};

}  // namespace CorvaneNet::Network::ScalableServer
