/*
 * Subscribes to a workflow's live and history events and keeps the list a panel draws. An incoming
 * record passes IsMine, becomes a ChatEntry with its sender flags, goes to the front of _entries,
 * is dressed there by the reception interpreters, and is then announced. Outgoing text runs
 * through the sending interpreters, is cut and goes to the workflow; it joins the list only if the
 * workflow reports it back as a line. Interpreters are borrowed pointers, so each must stay alive
 * while it is registered and the chat is in use.
 */
#include "online/server/Chat.h"

#include <algorithm>

namespace CorvaneNet::Network::ScalableServer::Chat {

namespace {

// Drops every copy of the pointer, so an interpreter registered twice is gone after one call; a
// pointer that is not in the list changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool HoldsBuddy(const std::optional<std::vector<com::quillory::Player>>& buddies, std::int32_t wwwId)
{
    if (!buddies) return false;
    return std::any_of(buddies->begin(), buddies->end(),
                       [wwwId](const com::quillory::Player& buddy) { return buddy.w_w_w_id() == wwwId; });
}

}  // namespace

Chat::Chat(ChatWorkflow& workflow, std::optional<std::int64_t> gameId, Foundation::NotificationCenter& notifications)
    : _workflow(workflow), m_Notifications(notifications), _gameId(gameId)
{
    m_Line = _workflow.ChatReceived.Subscribe([this](const ChatEntryRaw& raw) { OnChatReceived(raw); });
    m_History =
        _workflow.ChatHistoryReceived.Subscribe([this](std::int64_t gameId, const std::vector<ChatEntryRaw>& history) {
            OnChatHistoryReceived(gameId, history);
        });
}

Chat::~Chat() { Dispose(); }

// The callbacks capture this, so they must be off the workflow before the chat dies, and the
// workflow must outlive that moment. The flag lets the destructor follow an explicit call without
// unsubscribing twice.
void Chat::Dispose()
{
    if (m_Disposed) return;
    m_Disposed = true;
    _workflow.ChatReceived.Unsubscribe(m_Line);
    _workflow.ChatHistoryReceived.Unsubscribe(m_History);
    _entries.clear();
}

// The lead byte gives the length of each sequence. With a limit of 2, an "a" (1 unit) followed by
// a 4-byte code point (2 units) would need 3, so the loop stops and returns "a" rather than half a
// surrogate pair.
std::string Chat::CutToUtf16Units(const std::string& text, std::size_t units)
{
    std::size_t used = 0, i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::size_t width = bytes == 4 ? 2 : 1;  // a code point beyond the BMP is a surrogate pair
        if (used + width > units) break;
        used += width;
        // A sequence broken off at the end of the text would otherwise carry i past its size.
        i = std::min(text.size(), i + bytes);
    }
    return text.substr(0, i);
}

// Each interpreter gets the text left by the one before, so registration order matters, and all of
// them add to one recipient list. The cut comes last because an interpreter may lengthen the text.
void Chat::SendMessage(const std::string& message, std::int32_t broadcastCode, std::int32_t code)
{
    std::vector<std::int32_t> recipients;
    std::string text = message;
    for (ISendingInterpreter* interpreter : _sendingInterpreter)
        text = interpreter->Interpret(text, code, broadcastCode, recipients);
    text = CutToUtf16Units(text, MessageLengthMaximum);
    _workflow.SendMessage(text, _gameId, &recipients, code);
}

std::string Chat::InterpretMessage(const std::string& message)
{
    std::string text = message;
    for (IMessageTypingInterpreter* interpreter : _typingInterpreter) text = interpreter->InterpretTyping(text);
    return text;
}

void Chat::Clear(bool keepSystemMessages)
{
    if (!keepSystemMessages) {
        _entries.clear();
        return;
    }
    // Of the codes 0, 7, 300 and -2, the lines with 7 and -2 stay.
    std::erase_if(_entries, [](const ChatEntry& entry) { return entry.CodeSystem == 0 || entry.CodeSystem > 255; });
}

ChatEntry Chat::ChatEntryFromRaw(const ChatEntryRaw& raw) const
{
    ChatEntry entry(raw);
    // SignedInUserId is 0 while nobody is signed in; without the first test, a line with sender id
    // 0 would then count as the user's own.
    if (raw.GlobalPlayerID != 0 && raw.GlobalPlayerID == _workflow.SignedInUserId()) {
        entry.IsFromMe = true;
        return entry;
    }
    entry.IsBuddy = HoldsBuddy(_buddies, raw.GlobalPlayerID);
    return entry;
}

// The interpreters work on the stored entry, so their changes last. Trimming takes the oldest from
// the back: with 50 held, the 51st pushes one out. The clamp to 0 keeps a negative maximum from
// turning into a huge unsigned limit.
void Chat::AddChatEntry(ChatEntry entry)
{
    _entries.insert(_entries.begin(), std::move(entry));
    for (IReceptionInterpreter* interpreter : _receptionInterpreter) interpreter->Interpret(_entries.front());
    while (_entries.size() > static_cast<std::size_t>(std::max(0, MessagesCountMaximum))) _entries.pop_back();
}

void Chat::OnChatReceived(const ChatEntryRaw& raw)
{
    if (!IsMine(raw.GameId)) return;
    AddChatEntry(ChatEntryFromRaw(raw));
    // With a maximum of 0 the new entry has already been trimmed away, and front() on an empty
    // vector is undefined.
    if (_entries.empty()) return;
    // The notification holds a reference into _entries, so a listener that needs the entry after
    // the list changes must copy it.
    m_Notifications.PostNotification(ChatEntryReceivedNotification(this, _entries.front()));
}

void Chat::OnChatHistoryReceived(std::int64_t gameId, const std::vector<ChatEntryRaw>& history)
{
    if (!IsMine(gameId)) return;
    Clear(true);
    // The history comes oldest first, so inserting each line at the front leaves the newest on
    // top. One notification then covers the whole rebuild.
    for (const ChatEntryRaw& raw : history) AddChatEntry(ChatEntryFromRaw(raw));
    m_Notifications.PostNotification(ChatHistoryReceivedNotification(this));
}

void Chat::SetBuddies(std::optional<std::vector<com::quillory::Player>> buddies)
{
    _buddies = std::move(buddies);
    bool changed = false;
    for (ChatEntry& entry : _entries) {
        const bool buddy = HoldsBuddy(_buddies, entry.GlobalPlayerID);
        // The comparison must come before the assignment below, which overwrites the old flag. An
        // absent list clears every flag.
        changed = changed || buddy != entry.IsBuddy;
        entry.IsBuddy = buddy;
    }
    if (changed) m_Notifications.PostNotification(ChatHistoryReceivedNotification(this));
}

void Chat::RegisterReceptionInterpreter(IReceptionInterpreter* interpreter)
{
    _receptionInterpreter.push_back(interpreter);
}
void Chat::UnregisterReceptionInterpreter(IReceptionInterpreter* interpreter)
{
    Remove(_receptionInterpreter, interpreter);
}
void Chat::RegisterSendingInterpreter(ISendingInterpreter* interpreter) { _sendingInterpreter.push_back(interpreter); }
void Chat::UnregisterSendingInterpreter(ISendingInterpreter* interpreter) { Remove(_sendingInterpreter, interpreter); }
void Chat::RegisterTypingInterpreter(IMessageTypingInterpreter* interpreter)
{
    _typingInterpreter.push_back(interpreter);
}
void Chat::UnregisterTypingInterpreter(IMessageTypingInterpreter* interpreter)
{
    Remove(_typingInterpreter, interpreter);
}

// Each call converts the pointer to a different base class; UnregisterInterpreter repeats the same
// conversions, so the stored pointers compare equal.
void Chat::RegisterInterpreter(Interpreter* interpreter)
{
    RegisterReceptionInterpreter(interpreter);
    RegisterSendingInterpreter(interpreter);
    RegisterTypingInterpreter(interpreter);
}

void Chat::UnregisterInterpreter(Interpreter* interpreter)
{
    UnregisterReceptionInterpreter(interpreter);
    UnregisterSendingInterpreter(interpreter);
    UnregisterTypingInterpreter(interpreter);
}

}  // namespace CorvaneNet::Network::ScalableServer::Chat
