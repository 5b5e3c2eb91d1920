// The request catalogue of the game-server link: one send operation per request the client sends. Each builds the
// request's message and queues it on the connection, which numbers, writes and tracks it. While the application
// quits nothing but the disconnect is queued.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async.pb.h"
#include "common.pb.h"
#include "push.pb.h"

namespace CorvaneNet::Network::ScalableServer {

// Declarations are enough here because the class holds these two by reference; the source file
// includes the full types.
class ServerConnection;
class IScalableServerHost;
using ErrorCode = com::quillory::async::ErrorCode;

// A thin, stateless layer between the workflows and the connection. Pointer parameters mean
// "optional": null leaves the field out, and the object behind the pointer is read only during the
// call. Methods that return void discard the packet id, so a refusal while quitting cannot be seen
// by their callers. Adding a request means adding a method that fills a message and hands it to
// Send, which then applies the quitting check.
class ServerRequestCatalogue {
public:
    using SentAction = std::function<void()>;
    // Runs on the main thread when a queued request is discarded without being answered.
    using DroppedAction = std::function<void(ErrorCode)>;

    // Stores references only, so the connection and the host both have to outlive the catalogue.
    ServerRequestCatalogue(ServerConnection& connection, IScalableServerHost& host)
        : m_Connection(connection), m_Host(host)
    {}
    // Copying is off, so users share the one object by reference.
    ServerRequestCatalogue(const ServerRequestCatalogue&) = delete;
    ServerRequestCatalogue& operator=(const ServerRequestCatalogue&) = delete;

    // Each returns the packet id it queued, or -1 while the application quits (the buddy list 0); the
    // disconnect goes out even then.
    void SendAsyncAuthRequest(const std::string& loginName, const com::quillory::async::PartnerToken& partnerToken,
                              const com::quillory::async::AsyncAuthRequest::UserAgent& userAgent,
                              const com::quillory::async::Session* session, const std::string& gameType,
                              const com::quillory::game::push::DeviceType* device);
    // The action is the caller's only sign of progress, since no packet id comes back.
    void SendAsyncDisconnectRequest(SentAction sent);
    // The trailing texts default to null and are then absent from the message; pass a pointer to
    // an empty string to send an empty text.
    std::int64_t SendEngageGameWithFriendsRequest(const com::quillory::async::GameConfiguration& configuration,
                                                  const std::vector<std::int32_t>& friends,
                                                  const std::string* userData = nullptr,
                                                  const std::string* initialState = nullptr,
                                                  const std::string* initialSummary = nullptr);
    void SendAskServerStatisticsRequest(bool subscribe);
    void SendAsyncUnlinkDeviceRequest(const com::quillory::game::push::DeviceType& device);
    // Both player pointers accept null, which has the same effect as an empty vector. The dropped
    // action may be left out; a discard then goes unreported to the caller.
    std::int64_t SendCommitActionRequest(std::int64_t gameId, std::int32_t localPlayerId, const std::string& nextState,
                                         const std::vector<std::int32_t>& nextPlayerIds,
                                         const std::string* nextSummaryData, std::int32_t turnIndex,
                                         bool nextSimultaneous, const std::vector<std::int32_t>* simultaneousPlayers,
                                         bool broadcast, std::int32_t interruptionWindowDuration,
                                         const std::vector<std::int32_t>* interruptionPlayers, std::int32_t pauseTime,
                                         std::int32_t idleTime, DroppedAction dropped = {});
    // Whether only players who are present receive the data is decided by the flag, not by
    // trimming the recipient list here.
    std::int64_t SendMulticastDataRequest(std::int64_t gameId, const std::string& data,
                                          const std::vector<std::int32_t>& recipientIds, bool presentPlayersOnly);
    // Besides queueing, this writes the final scores to the log. Achievements and data can be null
    // independently of each other.
    std::int64_t SendGameOverRequest(std::int64_t gameId, const std::vector<com::quillory::FinalScore>& finalScores,
                                     const std::vector<com::quillory::PlayerAchievementUpdate>* achievements = nullptr,
                                     const std::string* data = nullptr);
    // The id is optional, but the summary flag has to be chosen on each call as it has no default.
    std::int64_t SendWhatsNewPussycatRequest(std::optional<std::int64_t> gameId, bool summaryDataOnly);
    std::int64_t SendGameForfeitRequest(std::int64_t gameId);
    // The filter strings are copied, so a temporary vector will do.
    std::int64_t SendAsyncBuddyListRequest(const std::vector<std::string>* webcardFilter = nullptr);
    std::int64_t SendAsyncBuddyManagementRequest(com::quillory::async::AsyncBuddyManagementRequest::Operation operation,
                                                 const com::quillory::async::AsyncBuddy& buddy);
    void SendGameOutcomeConfirmationRequest(std::int64_t gameId, std::int32_t localPlayerId);
    // Null and empty recipient lists are equivalent here. To address a game, give its id;
    // std::nullopt leaves it out.
    void SendMulticastChatRequest(const std::string& text, std::optional<std::int64_t> gameId,
                                  const std::vector<std::int32_t>* recipientIds, std::int32_t code,
                                  DroppedAction dropped = {});
    // Works on a list of players, whereas SendSubscribePresenceServiceRequest below concerns the
    // service as a whole and takes no ids.
    void SendRegisterPresenceRequest(const std::vector<std::int32_t>& playerIds);
    void SendUnregisterPresenceRequest(const std::vector<std::int32_t>& playerIds);
    void SendGameAbortedConfirmationRequest(std::int64_t gameId, std::int32_t localPlayerId);
    void SendSubscribePresenceServiceRequest();
    void SendUnsubscribePresenceServiceRequest();
    // Pass std::nullopt to send the notice without a game; a plain 0 would be sent as game id 0.
    void SendSwitchedToGameRequest(std::optional<std::int64_t> gameId);
    void SendGetChatHistoryRequest(std::optional<std::int64_t> gameId);
    void SendLeaveSyncGameRequest(std::int64_t gameId);
    void SendResumeSyncGameRequest(std::int64_t gameId);
    // Unlike the lobby join, this takes no password: the game id and the answer are enough.
    std::int64_t SendAnswerInvitationRequest(std::int64_t gameId, bool accept, const std::string* userData = nullptr);
    std::int64_t SendGetClocksRequest(std::int64_t gameId);
    std::int64_t SendAsyncIgnoreListRequest();
    std::int64_t SendAsyncIgnoreManagementRequest(
        com::quillory::async::AsyncIgnoreManagementRequest::Operation operation,
        const com::quillory::async::AsyncIgnore& ignore);
    // The flag for more data is passed on as it is; pieces are not collected here, so each call
    // queues a separate request.
    std::int64_t SendUpdateUserDataRequest(std::int64_t gameId, const std::string& userData, std::int32_t localPlayerId,
                                           bool expectMoreData, bool broadcast, DroppedAction dropped = {});
    void SendEnterLobbyRequest();
    void SendExitLobbyRequest();
    std::int64_t SendAskPlayerInfoRequest(std::int32_t playerId);
    std::int64_t SendLobbyCreateGameRequest(const com::quillory::async::GameConfiguration& configuration,
                                            const std::string& password, const std::string* userData = nullptr,
                                            const std::string* initialState = nullptr,
                                            const std::string* initialSummary = nullptr);
    // Pass an empty string for a game without a password, as the parameter cannot be left out.
    std::int64_t SendLobbyJoinGameRequest(std::int64_t gameId, const std::string& password,
                                          const std::string* userData = nullptr);
    std::int64_t SendLobbyLeaveGameRequest(std::int64_t gameId);
    // Filling with robots is the caller's choice on each start and has no default.
    std::int64_t SendLobbyStartGameRequest(std::int64_t gameId, bool fillWithRobots, const std::string* data = nullptr);
    // Pass false to end the subscription; there is no separate method for it.
    std::int64_t SendSubscribeToObservableGameListRequest(bool subscribe);
    std::int64_t SendAskAnyPlayerInfoRequest(std::int32_t playerId);
    std::int64_t SendStartObserveGameRequest(std::int64_t gameId);
    std::int64_t SendStopObserveGameRequest(std::int64_t gameId);
    // Returns the packet id like the others, although it bypasses the shared Send.
    std::int64_t SendPingRequest();

private:
    // The path of nearly all requests. Both actions default to empty functions, so a method names
    // only those it forwards. Defined in the source file, which is enough because it is private.
    template <class T>
    std::int64_t Send(T request, SentAction sent = {}, DroppedAction dropped = {});

    // Numbers and tracks the packets; its ids are returned to callers unchanged.
    ServerConnection& m_Connection;
    // Asked at each send whether the application is quitting, so the answer is not cached here.
    IScalableServerHost& m_Host;
};

}  // namespace CorvaneNet::Network::ScalableServer
