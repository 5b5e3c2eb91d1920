// The server traffic log: a bounded list, newest first, of what the game-server client sent and received and of
// its connection and authentication events, each entry also written to the application log. Tokens, passwords,
// session ids and device tokens never reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Log.h"

// The envelope is named, not read: the traffic log's readers need not compile the message schema.
namespace com::quillory::mm {
class Message;
}

namespace CorvaneNet::Network::ScalableServer {

using Message = com::quillory::mm::Message;

class ServerConnection;
class AuthenticationWorkflow;
class LobbyWorkflow;

class ScalableServerLog {
public:
    enum class ItemType {
        RequestToBeSent = 0,
        RequestBeingSent = 1,
        RequestSent = 2,
        RequestReceived = 3,
        Message = 4
    };

    struct Item {
        std::optional<std::string> RequestName;
        std::optional<std::int32_t> RequestNumber;
        std::optional<std::int64_t> PacketId;
        ItemType Type = ItemType::Message;
        std::string Summary;
        std::string Details;
        Orvo::Log::Verbosity Verbosity = Orvo::Log::Verbosity::INFO;

        // The application-log line of the entry.
        std::string PrintedForm() const;
    };

    using DidReload = std::function<void()>;
    using DidChangeAtIndex = std::function<void(int, const Item&)>;

    explicit ScalableServerLog(int maximumSize = 1000);
    ~ScalableServerLog();
    ScalableServerLog(const ScalableServerLog&) = delete;
    ScalableServerLog& operator=(const ScalableServerLog&) = delete;

    void Bind(DidReload didReload, DidChangeAtIndex didInsertAtIndex, DidChangeAtIndex didRemoveAtIndex);
    void UnBind();
    Item ItemAtIndex(int index) const;
    int Size() const;
    void Clear();

    void StartListening(ServerConnection& connection, AuthenticationWorkflow& authentication);
    void StopListening();
    // The lobby's entry and exit become entries too, until the lobby workflow is let go (before it goes).
    void ListenToLobby(LobbyWorkflow& lobby);
    void StopListeningToLobby();
    // Runs on the main thread after an entry of error or fatal verbosity was added.
    void SetErrorReaction(std::function<void()> reaction) { m_ErrorReaction = std::move(reaction); }

    // A request entry for a message and its packet id: name, number, id, summary, details and verbosity.
    static Item MakeRequestItem(const Message& message, std::int64_t packetId, ItemType type);
    static std::string Summary(const Message& message);
    static std::string Details(const Message& message);
    static Orvo::Log::Verbosity RequestVerbosity(std::int32_t requestNumber);

    void PushMessage(const std::string& text, Orvo::Log::Verbosity verbosity);

private:
    void Push(Item item);
    void MarkRequest(std::int64_t packetId, ItemType from, ItemType to, const char* warning);

    mutable std::mutex mutex;
    int _maximumSize;
    std::vector<Item> _items;
    DidReload _scalableServerLogDidReload;
    DidChangeAtIndex _scalableServerLogDidInsertAtIndex;
    DidChangeAtIndex _scalableServerLogDidRemoveAtIndex;

    ServerConnection* _connection = nullptr;
    AuthenticationWorkflow* _authentication = nullptr;
    std::vector<engine::EventToken> _tokens;
    LobbyWorkflow* _lobby = nullptr;
    engine::EventToken m_Entered = 0, m_Exited = 0;
    std::function<void()> m_ErrorReaction;
};

const char* ToString(ScalableServerLog::ItemType type);

}  // namespace CorvaneNet::Network::ScalableServer
