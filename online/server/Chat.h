// The model behind one chat panel, the lobby's (no game id) or one game's: at most 50 display entries, newest
// first, dressed by the panel's reception interpreters; outgoing text goes through the sending interpreters and is
// cut to 512 UTF-16 code units. A chat takes only the lines and histories of its own game (or of the lobby).
// New entries and rebuilt histories are posted to the notification centre.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/NotificationCenter.h"
#include "common.pb.h"
#include "online/server/ChatInterpreter.h"
#include "online/server/ChatWorkflow.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

class Chat;

class ChatEntryReceivedNotification : public Foundation::Notification {
public:
    static constexpr const char* Identifier = "ChatEntryReceivedNotification";
    ChatEntryReceivedNotification(const Chat* chat, const ChatEntry& entry)
        : Notification(Identifier, chat), Entry(entry)
    {}
    const Chat* GetChat() const { return static_cast<const Chat*>(Subject); }
    const ChatEntry& Entry;
};

class ChatHistoryReceivedNotification : public Foundation::Notification {
public:
    static constexpr const char* Identifier = "ChatHistoryReceivedNotification";
    explicit ChatHistoryReceivedNotification(const Chat* chat) : Notification(Identifier, chat) {}
    const Chat* GetChat() const { return static_cast<const Chat*>(Subject); }
};

class Chat {
public:
    static constexpr std::int32_t MessageLengthMaximum = 512;
    std::int32_t MessagesCountMaximum = 50;

    Chat(ChatWorkflow& workflow, std::optional<std::int64_t> gameId, Foundation::NotificationCenter& notifications);
    ~Chat();
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;
    void Dispose();

    const std::vector<ChatEntry>& Entries() const { return _entries; }
    std::size_t EntriesCount() const { return _entries.size(); }
    const ChatEntry& EntryAtIndex(std::size_t index) const { return _entries.at(index); }
    std::optional<std::int64_t> GameId() const { return _gameId; }
    void SetGameId(std::optional<std::int64_t> gameId) { _gameId = gameId; }
    const std::optional<std::vector<com::quillory::Player>>& Buddies() const { return _buddies; }
    // Re-flags every entry; a change of any flag is posted as a history refresh.
    void SetBuddies(std::optional<std::vector<com::quillory::Player>> buddies);

    void SendMessage(const std::string& message, std::int32_t broadcastCode, std::int32_t code);
    void RefreshHistory() { _workflow.RefreshHistory(_gameId); }
    std::string InterpretMessage(const std::string& message);
    // With true, system lines (and negative codes) stay.
    void Clear(bool keepSystemMessages);

    void RegisterReceptionInterpreter(IReceptionInterpreter* interpreter);
    void UnregisterReceptionInterpreter(IReceptionInterpreter* interpreter);
    void RegisterSendingInterpreter(ISendingInterpreter* interpreter);
    void UnregisterSendingInterpreter(ISendingInterpreter* interpreter);
    void RegisterTypingInterpreter(IMessageTypingInterpreter* interpreter);
    void UnregisterTypingInterpreter(IMessageTypingInterpreter* interpreter);
    // An interpreter of the panel in all three roles.
    void RegisterInterpreter(Interpreter* interpreter);
    void UnregisterInterpreter(Interpreter* interpreter);

    // The first code points of the UTF-8 text that fit in the count of UTF-16 code units.
    static std::string CutToUtf16Units(const std::string& text, std::size_t units);

private:
    ChatEntry ChatEntryFromRaw(const ChatEntryRaw& raw) const;
    void AddChatEntry(ChatEntry entry);
    void OnChatReceived(const ChatEntryRaw& raw);
    void OnChatHistoryReceived(std::int64_t gameId, const std::vector<ChatEntryRaw>& history);
    bool IsMine(std::int64_t gameId) const { return gameId == _gameId.value_or(0); }

    ChatWorkflow& _workflow;
    Foundation::NotificationCenter& m_Notifications;
    std::optional<std::int64_t> _gameId;
    std::vector<ChatEntry> _entries;
    std::vector<IReceptionInterpreter*> _receptionInterpreter;
    std::vector<ISendingInterpreter*> _sendingInterpreter;
    std::vector<IMessageTypingInterpreter*> _typingInterpreter;
    std::optional<std::vector<com::quillory::Player>> _buddies;
    engine::EventToken m_Line = 0, m_History = 0;
    bool m_Disposed = false;
};

}  // namespace CorvaneNet::Network::ScalableServer::Chat
