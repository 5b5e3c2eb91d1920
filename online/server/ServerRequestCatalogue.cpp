/*
 * Turns each client request into a protobuf message and queues it as a packet on the server
 * connection. Nearly all methods build a local message, copy the arguments in and finish in the
 * private Send template, which holds the quitting check and forwards the sent and dropped actions.
 * The disconnect and the ping go to the connection directly. An optional argument that is null or
 * empty leaves its field untouched instead of writing a default. Nothing is remembered between
 * calls, so matching an answer to its request rests on the packet id that the connection returns.
 */
#include "online/server/ServerRequestCatalogue.h"

#include "foundation/Format.h"
#include "game.pb.h"
#include "online/protocol/Envelope.h"
#include "online/server/ServerConnection.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {
// Appends to a repeated field in the order given and does not clear it first, so it expects a
// fresh message. Values 3 and 5 end up as entries 3, 5; duplicates are kept.
template <class List, class Values>
void Fill(List* list, const Values& values)
{
    for (const auto& v : values) list->Add(v);
}
}  // namespace

// Takes the message by value so that callers can move it in, and large game states are not copied
// again on the way to the packet. The body stands in this source file, so a call from another one
// would not link.
template <class T>
std::int64_t ServerRequestCatalogue::Send(T request, SentAction sent, DroppedAction dropped)
{
    // The request is refused before it is queued, and neither action is called. A caller that
    // waits for one of them has to look at the -1 as well.
    if (m_Host.IsQuitting()) return -1;
    return m_Connection.EnqueuePacketToBeSentToServer(online::protocol::MakePacket(std::move(request)), std::move(sent),
                                                      std::move(dropped));
}

// Returns nothing, so the caller cannot tell from this call whether the request was queued or
// refused because of quitting.
void ServerRequestCatalogue::SendAsyncAuthRequest(const std::string& loginName, const async::PartnerToken& partnerToken,
                                                  const async::AsyncAuthRequest::UserAgent& userAgent,
                                                  const async::Session* session, const std::string& gameType,
                                                  const com::quillory::game::push::DeviceType* device)
{
    async::AsyncAuthRequest request;
    request.set_name(loginName);
    *request.mutable_partner_token() = partnerToken;
    *request.mutable_user_agent() = userAgent;
    // The session is copied into the message, so the pointer has to stay valid only until this
    // method returns; the same holds for the device below.
    if (session) *request.mutable_session() = *session;
    request.set_game_type(gameType);
    if (device) *request.mutable_device() = *device;
    Send(std::move(request));
}

void ServerRequestCatalogue::SendAsyncDisconnectRequest(SentAction sent)
{
    // Goes past Send because its quitting check would refuse the very request that has to leave
    // while the application closes. Only a sent action is passed on; the caller is not told of a
    // discard.
    m_Connection.EnqueuePacketToBeSentToServer(online::protocol::MakePacket(async::AsyncDisconnectRequest()),
                                               std::move(sent));
}

// Names the invited friends in the message itself, whereas SendLobbyCreateGameRequest carries a
// password in their place. Both take the same configuration and the same three optional texts.
std::int64_t ServerRequestCatalogue::SendEngageGameWithFriendsRequest(const async::GameConfiguration& configuration,
                                                                      const std::vector<std::int32_t>& friends,
                                                                      const std::string* userData,
                                                                      const std::string* initialState,
                                                                      const std::string* initialSummary)
{
    async::EngageGameWithFriendsRequest request;
    Fill(request.mutable_friends(), friends);
    *request.mutable_configuration() = configuration;
    // Only null leaves the field out: a pointer to an empty string still sets it. The two tests
    // below work alike.
    if (userData) request.set_user_data(*userData);
    if (initialState) request.set_initial_state(*initialState);
    if (initialSummary) request.set_initial_summary_data(*initialSummary);
    return Send(std::move(request));
}

// One message serves both directions: true starts the subscription and false ends it.
void ServerRequestCatalogue::SendAskServerStatisticsRequest(bool subscribe)
{
    async::AskServerStatisticsRequest request;
    request.set_subscribe(subscribe);
    Send(std::move(request));
}

void ServerRequestCatalogue::SendAsyncUnlinkDeviceRequest(const com::quillory::game::push::DeviceType& device)
{
    async::AsyncUnlinkDeviceRequest request;
    *request.mutable_device() = device;
    Send(std::move(request));
}

// Carries a whole turn in one message: the state after the move, who plays next and the timing
// values. The arguments are passed on unchecked, so the caller answers for a turn index and player
// ids that fit the game.
std::int64_t ServerRequestCatalogue::SendCommitActionRequest(
    std::int64_t gameId, std::int32_t localPlayerId, const std::string& nextState,
    const std::vector<std::int32_t>& nextPlayerIds, const std::string* nextSummaryData, std::int32_t turnIndex,
    bool nextSimultaneous, const std::vector<std::int32_t>* simultaneousPlayers, bool broadcast,
    std::int32_t interruptionWindowDuration, const std::vector<std::int32_t>* interruptionPlayers,
    std::int32_t pauseTime, std::int32_t idleTime, DroppedAction dropped)
{
    async::CommitActionRequest request;
    request.set_game_id(gameId);
    request.set_player_id(localPlayerId);
    request.set_next_state(nextState);
    // The order of the ids is kept in the message.
    Fill(request.mutable_next_player_ids(), nextPlayerIds);
    if (nextSummaryData) request.set_next_summary_data(*nextSummaryData);
    request.set_turn_index(turnIndex);
    request.set_next_simultaneous(nextSimultaneous);
    // A repeated field has no unset state, so null and an empty vector produce the same message
    // here. That also goes for the interruption players below, but not for the summary text above.
    if (simultaneousPlayers) Fill(request.mutable_simultaneous_players(), *simultaneousPlayers);
    request.set_broadcast(broadcast);
    request.set_interruption_window_duration(interruptionWindowDuration);
    if (interruptionPlayers) Fill(request.mutable_interruption_player(), *interruptionPlayers);
    request.set_pause_time(pauseTime);
    request.set_idle_time(idleTime);
    // The empty braces stand for the sent action: this caller hears of a discard with its error
    // code, but not of the moment of writing.
    return Send(std::move(request), {}, std::move(dropped));
}

// An empty recipient list is sent as it is, with no special case for it here.
std::int64_t ServerRequestCatalogue::SendMulticastDataRequest(std::int64_t gameId, const std::string& data,
                                                              const std::vector<std::int32_t>& recipientIds,
                                                              bool presentPlayersOnly)
{
    async::MulticastDataRequest request;
    request.set_game_id(gameId);
    request.set_data(data);
    Fill(request.mutable_recipient_ids(), recipientIds);
    request.set_present_players_only(presentPlayersOnly);
    return Send(std::move(request));
}

// Writes the results to the log before queueing them, so the log keeps the scores even if the
// request is later discarded.
std::int64_t ServerRequestCatalogue::SendGameOverRequest(
    std::int64_t gameId, const std::vector<com::quillory::FinalScore>& finalScores,
    const std::vector<com::quillory::PlayerAchievementUpdate>* achievements, const std::string* data)
{
    // Send makes the same check, but it is needed here too: without it the log would report
    // results as sent that were refused.
    if (m_Host.IsQuitting()) return -1;
    std::string results = "\n";
    for (const auto& score : finalScores) {
        // One line per score: player 2 with rank 1 and score 87 reads "Player 2 ended with 1 place
        // and score of 87".
        results += Orvo::Format("Player {0} ended with {1} place and score of {2}\n", score.player_id(),
                                score.game_rank(), score.game_score());
    }
    Orvo::Log::Info("Game is over final results sended: " + results, Orvo::GameLogTags::ScalableServer);
    async::GameOverRequest request;
    request.set_game_id(gameId);
    // Each score is copied into a newly added entry, in the caller's order.
    for (const auto& score : finalScores) *request.add_finalscores() = score;
    if (achievements) {
        for (const auto& a : *achievements) *request.add_achievements_awarded() = a;
    }
    if (data) request.set_data(*data);
    return Send(std::move(request));
}

// With an id the question concerns one game; without one the message names no game.
std::int64_t ServerRequestCatalogue::SendWhatsNewPussycatRequest(std::optional<std::int64_t> gameId,
                                                                 bool summaryDataOnly)
{
    async::WhatsNewPussycatRequest request;
    // Tests for presence, not for zero: an optional that holds 0 still sets the field to 0.
    if (gameId) request.set_game_id(*gameId);
    request.set_summary_data_only(summaryDataOnly);
    return Send(std::move(request));
}

// Repeated calls for the same game each queue a request of their own. ForfeitGameFallback depends
// on that, as it sends one per player.
std::int64_t ServerRequestCatalogue::SendGameForfeitRequest(std::int64_t gameId)
{
    async::GameForfeitRequest request;
    request.set_game_id(gameId);
    return Send(std::move(request));
}

std::int64_t ServerRequestCatalogue::SendAsyncBuddyListRequest(const std::vector<std::string>* webcardFilter)
{
    // Answers 0 where Send would answer -1, so a caller that compares only with -1 takes this
    // refusal for a packet id.
    if (m_Host.IsQuitting()) return 0;
    async::AsyncBuddyListRequest request;
    // A null filter and an empty one lead to the same message, with no filter entries.
    if (webcardFilter) {
        for (const auto& f : *webcardFilter) request.add_webcard_filter(f);
    }
    return Send(std::move(request));
}

// The operation value alone tells what is to happen to the buddy; the message has the same shape
// for each operation.
std::int64_t ServerRequestCatalogue::SendAsyncBuddyManagementRequest(
    async::AsyncBuddyManagementRequest::Operation operation, const async::AsyncBuddy& buddy)
{
    async::AsyncBuddyManagementRequest request;
    request.set_operation(operation);
    *request.mutable_buddy() = buddy;
    return Send(std::move(request));
}

// The packet id from Send is discarded, so the caller cannot match a reply to this confirmation by
// id.
void ServerRequestCatalogue::SendGameOutcomeConfirmationRequest(std::int64_t gameId, std::int32_t localPlayerId)
{
    async::GameOutcomeConfirmationRequest request;
    request.set_game_id(gameId);
    request.set_player_id(localPlayerId);
    Send(std::move(request));
}

// Serves chat inside and outside a game: the game id is set only when one is given. The code is
// written on each call, even when it is 0.
void ServerRequestCatalogue::SendMulticastChatRequest(const std::string& text, std::optional<std::int64_t> gameId,
                                                      const std::vector<std::int32_t>* recipientIds, std::int32_t code,
                                                      DroppedAction dropped)
{
    async::MulticastChatRequest request;
    request.set_text(text);
    if (gameId) request.set_game_id(*gameId);
    // The test for an empty vector changes nothing in the message, as filling from it would add no
    // entries; the null test is the one that protects the dereference.
    if (recipientIds && !recipientIds->empty()) Fill(request.mutable_recipient_ids(), *recipientIds);
    request.set_code(code);
    Send(std::move(request), {}, std::move(dropped));
}

// Ids are passed on as given, without removing duplicates or remembering them. To undo this, the
// caller has to hand the same ids to SendUnregisterPresenceRequest.
void ServerRequestCatalogue::SendRegisterPresenceRequest(const std::vector<std::int32_t>& playerIds)
{
    async::RegisterPresenceRequest request;
    Fill(request.mutable_player_ids(), playerIds);
    Send(std::move(request));
}

void ServerRequestCatalogue::SendUnregisterPresenceRequest(const std::vector<std::int32_t>& playerIds)
{
    async::UnregisterPresenceRequest request;
    Fill(request.mutable_player_ids(), playerIds);
    Send(std::move(request));
}

// Has the same fields as the outcome confirmation but is a message type of its own, so the two
// cannot stand in for each other.
void ServerRequestCatalogue::SendGameAbortedConfirmationRequest(std::int64_t gameId, std::int32_t localPlayerId)
{
    async::GameAbortedConfirmationRequest request;
    request.set_game_id(gameId);
    request.set_player_id(localPlayerId);
    Send(std::move(request));
}

// The message has no fields to fill, so a default-constructed one goes straight to Send.
void ServerRequestCatalogue::SendSubscribePresenceServiceRequest() { Send(async::SubscribePresenceServiceRequest()); }
void ServerRequestCatalogue::SendUnsubscribePresenceServiceRequest()
{
    Send(async::UnsubscribePresenceServiceRequest());
}

// An empty id still sends the message, only without a game in it.
void ServerRequestCatalogue::SendSwitchedToGameRequest(std::optional<std::int64_t> gameId)
{
    async::SwitchedToGameRequest request;
    if (gameId) request.set_game_id(*gameId);
    Send(std::move(request));
}

// An empty id leaves the game out of the question, as in SendMulticastChatRequest, which omits it
// for a message outside a game.
void ServerRequestCatalogue::SendGetChatHistoryRequest(std::optional<std::int64_t> gameId)
{
    async::GetChatHistoryRequest request;
    if (gameId) request.set_game_id(*gameId);
    Send(std::move(request));
}

// Differs from a forfeit in its message type only; SendResumeSyncGameRequest is the counterpart
// that names the same game again.
void ServerRequestCatalogue::SendLeaveSyncGameRequest(std::int64_t gameId)
{
    async::LeaveSyncGameRequest request;
    request.set_game_id(gameId);
    Send(std::move(request));
}

void ServerRequestCatalogue::SendResumeSyncGameRequest(std::int64_t gameId)
{
    async::ResumeSyncGameRequest request;
    request.set_game_id(gameId);
    Send(std::move(request));
}

// Acceptance and refusal take the same path and differ only in the flag. User data is added
// whenever it is given, even with a refusal.
std::int64_t ServerRequestCatalogue::SendAnswerInvitationRequest(std::int64_t gameId, bool accept,
                                                                 const std::string* userData)
{
    async::AnswerInvitationRequest request;
    request.set_game_id(gameId);
    request.set_accept(accept);
    if (userData) request.set_user_data(*userData);
    return Send(std::move(request));
}

std::int64_t ServerRequestCatalogue::SendGetClocksRequest(std::int64_t gameId)
{
    async::GetClocksRequest request;
    request.set_game_id(gameId);
    return Send(std::move(request));
}

std::int64_t ServerRequestCatalogue::SendAsyncIgnoreListRequest() { return Send(async::AsyncIgnoreListRequest()); }

std::int64_t ServerRequestCatalogue::SendAsyncIgnoreManagementRequest(
    async::AsyncIgnoreManagementRequest::Operation operation, const async::AsyncIgnore& ignore)
{
    async::AsyncIgnoreManagementRequest request;
    request.set_operation(operation);
    *request.mutable_ignore() = ignore;
    return Send(std::move(request));
}

// The dropped action is the only callback here, as with a committed action, so lost user data can
// be noticed and sent again by the caller.
std::int64_t ServerRequestCatalogue::SendUpdateUserDataRequest(std::int64_t gameId, const std::string& userData,
                                                               std::int32_t localPlayerId, bool expectMoreData,
                                                               bool broadcast, DroppedAction dropped)
{
    async::UpdateUserDataRequest request;
    request.set_game_id(gameId);
    request.set_user_data(userData);
    request.set_player_id(localPlayerId);
    request.set_expect_more_data(expectMoreData);
    request.set_broadcast(broadcast);
    return Send(std::move(request), {}, std::move(dropped));
}

// Entering and leaving carry no data and return no id; nothing here checks that the two calls
// alternate.
void ServerRequestCatalogue::SendEnterLobbyRequest() { Send(async::EnterLobbyRequest()); }
void ServerRequestCatalogue::SendExitLobbyRequest() { Send(async::ExitLobbyRequest()); }

std::int64_t ServerRequestCatalogue::SendAskPlayerInfoRequest(std::int32_t playerId)
{
    async::AskPlayerInfoRequest request;
    request.set_player_id(playerId);
    return Send(std::move(request));
}

// The password field is set on each call, so a game without a password carries an empty string,
// unlike the optional texts, which are left out when null.
std::int64_t ServerRequestCatalogue::SendLobbyCreateGameRequest(const async::GameConfiguration& configuration,
                                                                const std::string& password,
                                                                const std::string* userData,
                                                                const std::string* initialState,
                                                                const std::string* initialSummary)
{
    async::LobbyCreateGameRequest request;
    *request.mutable_configuration() = configuration;
    request.set_password(password);
    if (userData) request.set_user_data(*userData);
    if (initialState) request.set_initial_state(*initialState);
    if (initialSummary) request.set_initial_summary_data(*initialSummary);
    return Send(std::move(request));
}

// The password is set even when empty, in the same way as on creation.
std::int64_t ServerRequestCatalogue::SendLobbyJoinGameRequest(std::int64_t gameId, const std::string& password,
                                                              const std::string* userData)
{
    async::LobbyJoinGameRequest request;
    request.set_game_id(gameId);
    request.set_password(password);
    if (userData) request.set_user_data(*userData);
    return Send(std::move(request));
}

std::int64_t ServerRequestCatalogue::SendLobbyLeaveGameRequest(std::int64_t gameId)
{
    async::LobbyLeaveGameRequest request;
    request.set_game_id(gameId);
    return Send(std::move(request));
}

// The flag is written in both cases, so false is stated in the message and not merely implied.
std::int64_t ServerRequestCatalogue::SendLobbyStartGameRequest(std::int64_t gameId, bool fillWithRobots,
                                                               const std::string* data)
{
    async::LobbyStartGameRequest request;
    request.set_game_id(gameId);
    request.set_fillwithrobots(fillWithRobots);
    if (data) request.set_data(*data);
    return Send(std::move(request));
}

std::int64_t ServerRequestCatalogue::SendSubscribeToObservableGameListRequest(bool subscribe)
{
    async::SubscribeToObservableGameListRequest request;
    request.set_subscribe(subscribe);
    return Send(std::move(request));
}

// Has the same single field as SendAskPlayerInfoRequest but another message type, so the choice
// between the two lies with the caller.
std::int64_t ServerRequestCatalogue::SendAskAnyPlayerInfoRequest(std::int32_t playerId)
{
    async::AskAnyPlayerInfoRequest request;
    request.set_player_id(playerId);
    return Send(std::move(request));
}

// The id of the game is all that links this to the later SendStopObserveGameRequest; no record of
// observed games is kept here.
std::int64_t ServerRequestCatalogue::SendStartObserveGameRequest(std::int64_t gameId)
{
    async::StartObserveGameRequest request;
    request.set_game_id(gameId);
    return Send(std::move(request));
}

std::int64_t ServerRequestCatalogue::SendStopObserveGameRequest(std::int64_t gameId)
{
    async::StopObserveGameRequest request;
    request.set_game_id(gameId);
    return Send(std::move(request));
}

// A ping has its own packet builder instead of a message for MakePacket, so it cannot use Send.
std::int64_t ServerRequestCatalogue::SendPingRequest()
{
    // Repeats the check from Send, which this path does not pass through.
    if (m_Host.IsQuitting()) return -1;
    // The time stamp is taken when the ping is queued, not when it is written to the socket.
    return m_Connection.EnqueuePacketToBeSentToServer(
        online::protocol::MakePingPacket(ScalableServerHelper::Timestamp()));
}

}  // namespace CorvaneNet::Network::ScalableServer
