/*
 * Links the chat workflow to the pages. Attach hooks the workflow's and the lobby's events; from
 * then on each incoming line passes through InterpretCode and is raised as ChatMessageReceived,
 * while requests and outgoing lines go straight to the workflow. Before Attach the send and
 * history calls do nothing.
 */
#include "online/server/ChatRelay.h"

#include "online/server/CodeInterpreter.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

ChatRelay::ChatRelay(ServerConnection& connection, ServerConnectionHandler& owner)
    : m_Connection(connection), m_Owner(owner)
{}

ChatRelay::~ChatRelay()
{
    if (m_Unsubscribe) m_Unsubscribe();
}

void ChatRelay::Attach(ChatWorkflow& chat, LobbyWorkflow& lobby,
                       std::function<std::string(const std::string&)> localize)
{
    // The first call wins; a second would subscribe the same handlers again and deliver each line
    // twice.
    if (m_Chat) return;
    m_Chat = &chat;
    m_Localize = std::move(localize);
    const auto entered = lobby.EnteredLobby.Subscribe([this] { GetLobbyChatMessageHistory(); });
    const auto line = chat.ChatReceived.Subscribe([this](const ChatEntryRaw& entry) {
        if (!ChatMessageReceived.Empty()) ChatMessageReceived.Raise(InterpretCode(entry), false);
    });
    const auto history =
        chat.ChatHistoryReceived.Subscribe([this](std::int64_t, const std::vector<ChatEntryRaw>& entries) {
            for (const ChatEntryRaw& entry : entries)
                if (!ChatMessageReceived.Empty()) ChatMessageReceived.Raise(InterpretCode(entry), true);
        });
    // The tokens are copied but chat and lobby are held by reference, so both must outlive the
    // relay, whose destructor runs this.
    m_Unsubscribe = [&chat, &lobby, entered, line, history] {
        lobby.EnteredLobby.Unsubscribe(entered);
        chat.ChatReceived.Unsubscribe(line);
        chat.ChatHistoryReceived.Unsubscribe(history);
    };
}

void ChatRelay::GetLobbyChatMessageHistory()
{
    if (!m_Chat || !m_Owner.IsAuthenticated() || m_Connection.GetConnectionState() != ConnectionState::Connected)
        return;
    m_Chat->RefreshHistory(std::nullopt);
}

// With game 42 current, -1 becomes 42 and 7 stays 7; with none current, -1 asks for nothing.
void ChatRelay::GetGameChatMessageHistory(std::int64_t gameId)
{
    const auto current = m_Owner.CurrentGameId();
    if (gameId == -1 && !current) return;
    if (gameId == -1) gameId = *current;
    if (m_Chat) m_Chat->RefreshHistory(gameId);
}

void ChatRelay::SendGameChatMessage(const std::string& message, std::int64_t gameId)
{
    const auto current = m_Owner.CurrentGameId();
    if (gameId == -1 && !current) return;
    if (gameId == -1) gameId = *current;
    if (m_Chat) m_Chat->SendMessage(message, gameId, nullptr, 0);
}

void ChatRelay::SendLobbyChatMessage(const std::string& message)
{
    if (m_Chat && !m_Owner.CurrentGameId()) m_Chat->SendMessage(message, std::nullopt, nullptr, 0);
}

// Taking the entry by value leaves the workflow's record untouched for its other listeners. The
// code table is built on the first line and kept; a code that is not in it leaves the text as
// received.
ChatEntryRaw ChatRelay::InterpretCode(ChatEntryRaw entry)
{
    if (!m_CodeToTranslationKeys) m_CodeToTranslationKeys = Chat::CodeInterpreter::GenerateCodeToTranslationKeys();
    auto it = m_CodeToTranslationKeys->find(entry.CodeSystem);
    if (it != m_CodeToTranslationKeys->end() && m_Localize) entry.Text = m_Localize(it->second);
    return entry;
}

}  // namespace CorvaneNet::Network::ScalableServer
