/*
 * Translates between the connection's chat messages and ChatEntryRaw records. The constructor
 * subscribes one handler for each of the three incoming message types; a handler builds its
 * record, logs it and raises ChatReceived or ChatHistoryReceived. Outgoing calls hand their
 * arguments to the connection's request sender and return no result. The connection and the
 * authentication workflow are held by reference and must outlive this object.
 */
#include "online/server/ChatWorkflow.h"

#include <cmath>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {

const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;

// For the log only: an absent list reads "null", an empty one "[]", and the ids 4 and 9 "[4,9]".
std::string IdList(const std::vector<std::int32_t>* ids)
{
    if (!ids) return "null";
    std::string text;
    for (std::int32_t id : *ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return "[" + text + "]";
}

// Live and blocked lines are separate message types with the same accessors, hence the template.
// The time is this machine's clock at reception, and ReceiptedIdList stays absent unless the
// caller sets it.
template <class Line>
ChatEntryRaw FromLine(const Line& line)
{
    ChatEntryRaw raw;
    raw.PlayerName = line.sender().name();
    raw.Text = line.text();
    raw.DateTime = QVD::TimeUtility::UnixTimeStampToDateTime(QVD::TimeUtility::GetCurrentUnixEpochTime());
    raw.GlobalPlayerID = line.sender().w_w_w_id();
    raw.CodeSystem = line.code();
    raw.GameId = line.game_id();
    return raw;
}

}  // namespace

ChatWorkflow::ChatWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication)
    : m_Connection(connection), m_Authentication(authentication)
{
    m_History = m_Connection.Subscribe<async::ClientChatHistoryRequest>(
        [this](const async::ClientChatHistoryRequest& history, std::int64_t) { OnHistory(history); });
    m_Live = m_Connection.Subscribe<async::ClientChatRequest>(
        [this](const async::ClientChatRequest& line, std::int64_t) { OnChat(line); });
    m_Blocked = m_Connection.Subscribe<async::ClientChatBlockedRequest>(
        [this](const async::ClientChatBlockedRequest& line, std::int64_t) { OnBlockedChat(line); });
}

ChatWorkflow::~ChatWorkflow() { Dispose(); }

// The handlers capture this, so they must be off the connection before the object goes. The flag
// makes a repeated call, such as the destructor's, do nothing.
void ChatWorkflow::Dispose()
{
    if (m_Disposed) return;
    m_Disposed = true;
    m_Connection.Unsubscribe<async::ClientChatHistoryRequest>(m_History);
    m_Connection.Unsubscribe<async::ClientChatRequest>(m_Live);
    m_Connection.Unsubscribe<async::ClientChatBlockedRequest>(m_Blocked);
}

std::int32_t ChatWorkflow::SignedInUserId() const
{
    const auto& player = m_Authentication.AuthenticatedPlayer();
    return player ? player->w_w_w_id() : 0;
}

QVD::DateTime ChatWorkflow::UnixTimeStampToDateTime(double milliseconds)
{
    // The floor rounds towards the earlier millisecond on both sides of the epoch: 1500.7 gives
    // 1500 and -0.5 gives -1, where the cast alone would give 0.
    return QVD::TimeUtility::UnixTimeStampToDateTime(static_cast<std::int64_t>(std::floor(milliseconds)));
}

void ChatWorkflow::RefreshHistory(std::optional<std::int64_t> gameId)
{
    m_Connection.Requests().SendGetChatHistoryRequest(gameId);
}

void ChatWorkflow::SendMessage(const std::string& chat, std::optional<std::int64_t> gameId,
                               const std::vector<std::int32_t>* recipientIds, std::int32_t code)
{
    Orvo::Log::DebugLazy([&] {
        return Orvo::Format("SendMessage {0}  gameId:{1}  recipientIds:{2}  code:{3}", chat,
                            gameId ? std::to_string(*gameId) : std::string("null"), IdList(recipientIds), code);
    });
    // Chat::SendMessage passes a list even when no interpreter added an id, so an empty one is
    // turned into null here, the form used for everybody.
    const bool someone = recipientIds && !recipientIds->empty();
    m_Connection.Requests().SendMulticastChatRequest(chat, gameId, someone ? recipientIds : nullptr, code);
}

void ChatWorkflow::OnChat(const async::ClientChatRequest& line)
{
    ChatEntryRaw raw = FromLine(line);
    // Set even when the message names nobody: a present but empty list means everybody, while an
    // absent one marks a blocked or history line.
    raw.ReceiptedIdList = std::vector<std::int32_t>(line.recipient_ids().begin(), line.recipient_ids().end());
    Orvo::Log::Info(Orvo::Format("Received {0} {1}", "ClientChatRequest", raw.ToString()), kTag);
    if (!ChatReceived.Empty()) ChatReceived.Raise(raw);
}

void ChatWorkflow::OnBlockedChat(const async::ClientChatBlockedRequest& line)
{
    // The sender sees its own blocked line as if it had been delivered; others' are dropped.
    if (line.sender().w_w_w_id() != SignedInUserId()) return;
    // No recipient list is filled in, so a listener can still tell this line from a delivered one
    // by ReceiptedIdList.
    const ChatEntryRaw raw = FromLine(line);
    Orvo::Log::Info(Orvo::Format("Received {0} {1}", "ClientChatBlockedRequest", raw.ToString()), kTag);
    if (!ChatReceived.Empty()) ChatReceived.Raise(raw);
}

void ChatWorkflow::OnHistory(const async::ClientChatHistoryRequest& history)
{
    Orvo::Log::Debug("Received ServerConnection_ClientChatHistoryEvent");
    std::vector<ChatEntryRaw> entries;
    for (const auto& entry : history.entry()) {
        ChatEntryRaw raw;
        raw.PlayerName = entry.from();
        raw.Text = entry.text();
        raw.DateTime = UnixTimeStampToDateTime(static_cast<double>(entry.timestamp()));
        raw.GlobalPlayerID = entry.player_id();
        raw.CodeSystem = entry.code();
        // The game id comes from the enclosing message, so all the lines of one history share it.
        raw.GameId = history.game_id();
        entries.push_back(std::move(raw));
    }
    Orvo::Log::Info(Orvo::Format("Receive ChatHistory  count:{0}", entries.size()), kTag);
    // Raised for an empty history too, which lets a chat panel drop the plain lines it still
    // shows.
    if (!ChatHistoryReceived.Empty()) ChatHistoryReceived.Raise(history.game_id(), entries);
}

}  // namespace CorvaneNet::Network::ScalableServer
