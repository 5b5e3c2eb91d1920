/*
 * Sends the buddy, ignore, game, invitation, statistics and presence requests over the server
 * connection and hands the answers to the callers' callbacks. A call that wants an answer checks
 * the sign-in, sends its request and registers the returned packet id with m_Calls through Expect,
 * which completes it with the answer or an error code. Pushes take another path: subscriptions
 * held from sign-in to sign-out update _presences and _latestServerStatistics and then raise
 * events. _presences is both the list of registered players and their last known state, and
 * PlayerPresence reads it only after SubscribePresenceService. A call made while signed out is not
 * held for later: it ends at once.
 */
#include "online/server/GeneralWorkflow.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/protocol/Envelope.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::GeneralWorkflow;
}

// Gives the log text for a presence; unknown and values outside the enum share the default branch.
const char* ToString(GeneralWorkflow::Presence presence)
{
    switch (presence) {
    case GeneralWorkflow::Presence::absent: return "absent";
    case GeneralWorkflow::Presence::present: return "present";
    default: return "unknown";
    }
}

// Listening to pushes follows the sign-in state through the two event subscriptions made here,
// whose tokens Dispose needs to undo them.
GeneralWorkflow::GeneralWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication)
    : _serverConnection(connection), _authenticationWorkflow(authentication), m_Calls(connection)
{
    m_AuthenticatedToken =
        _authenticationWorkflow.Authenticated.Subscribe([this] { AuthenticationWorkflowDidAuthenticate(); });
    m_DeAuthenticatedToken =
        _authenticationWorkflow.DeAuthenticated.Subscribe([this] { AuthenticationWorkflowDidDeAuthenticate(); });
    // When the sign-in was complete before this object existed, the event just subscribed to may
    // not come again, so the push subscriptions are started directly. The m_Listening check makes
    // a later repeat harmless.
    if (_authenticationWorkflow.GetAuthenticationState() == AuthenticationState::Authenticated)
        AuthenticationWorkflowDidAuthenticate();
}

GeneralWorkflow::~GeneralWorkflow() { Dispose(); }

// Ends the push subscriptions first and then the two sign-in subscriptions. Their lambdas capture
// this, so they must be gone before the object is. The connection and the authentication workflow
// are held by reference and used here, so both must outlive this object. A second call returns at
// once, which lets an owner call Dispose early and the destructor call it again.
void GeneralWorkflow::Dispose()
{
    if (m_Disposed) return;
    m_Disposed = true;
    AuthenticationWorkflowDidDeAuthenticate();
    _authenticationWorkflow.Authenticated.Unsubscribe(m_AuthenticatedToken);
    _authenticationWorkflow.DeAuthenticated.Unsubscribe(m_DeAuthenticatedToken);
}

// Starts the three push subscriptions. The m_Listening guard keeps a repeated sign-in event from
// subscribing twice, which would overwrite the tokens and leave the first handlers without a way
// to remove them.
void GeneralWorkflow::AuthenticationWorkflowDidAuthenticate()
{
    if (m_Listening) return;
    m_Listening = true;
    m_PartialUpdate = _serverConnection.Subscribe<async::AsyncBuddyPresencePartialUpdateRequest>(
        [this](const async::AsyncBuddyPresencePartialUpdateRequest& update, std::int64_t) {
            // Collects just this update's changes while writing them to _presences too. Absent ids
            // are handled last, so they win: present 7 and 9 with absent 9 gives 7 present and 9
            // absent. An id that was never registered gets an entry as well, because operator[]
            // creates it.
            std::map<std::int32_t, Presence> updated;
            for (std::int32_t id : update.present()) updated[id] = _presences[id] = Presence::present;
            for (std::int32_t id : update.absent()) updated[id] = _presences[id] = Presence::absent;
            AnnouncePresences(updated);
        });
    m_Statistics = _serverConnection.Subscribe<async::ServerStatisticsRequest>(
        [this](const async::ServerStatisticsRequest& statistics, std::int64_t) {
            // The stored copy is replaced before the event goes out, so a listener that reads the
            // latest statistics sees the same numbers it was handed.
            _latestServerStatistics =
                ServerStatistics{statistics.hosted_games(), statistics.players(), statistics.connected_players()};
            if (!ServerStatisticsDidChange.Empty()) ServerStatisticsDidChange.Raise(_latestServerStatistics);
        });
    m_InvitationAnswered = _serverConnection.Subscribe<async::InvitationAnsweredRequest>(
        [this](const async::InvitationAnsweredRequest& answer, std::int64_t) {
            if (!invitationAnsweredListener.Empty())
                invitationAnsweredListener.Raise(answer.game_id(), answer.invitee(), answer.accept());
        });
}

// Ends the push subscriptions and nothing more: _presences, _latestServerStatistics and
// _subscribedToPresenceService keep their values across a sign-out. The guard makes it a no-op
// when not listening, as when Dispose runs while signed out.
void GeneralWorkflow::AuthenticationWorkflowDidDeAuthenticate()
{
    if (!m_Listening) return;
    m_Listening = false;
    _serverConnection.Unsubscribe<async::AsyncBuddyPresencePartialUpdateRequest>(m_PartialUpdate);
    _serverConnection.Unsubscribe<async::ServerStatisticsRequest>(m_Statistics);
    _serverConnection.Unsubscribe<async::InvitationAnsweredRequest>(m_InvitationAnswered);
}

// Checks the state at the moment of the call and logs the refused call by name. Unlike
// GameWorkflow::SignedIn it queues nothing, so the caller must end its own request, by failing the
// callback where there is one.
bool GeneralWorkflow::SignedIn(const std::string& call) const
{
    if (_authenticationWorkflow.GetAuthenticationState() == AuthenticationState::Authenticated) return true;
    Orvo::Log::Error("Trying to " + call + " without being authenticated");
    return false;
}

// Ties a sent request's packet id to a typed answer. The matcher hands over the message only when
// its request number is answerNumber and its content can be read as Answer; otherwise it returns
// false and onAnswer does not run. The number and the Answer type must therefore belong together
// at each call. The Answer is passed by reference out of the message, so pointers made from it are
// good only during the callback.
template <class Answer>
void GeneralWorkflow::Expect(std::int64_t packetId, int answerNumber, std::function<void(const Answer&)> onAnswer,
                             std::function<void(ErrorCode)> onError)
{
    m_Calls.Expect(
        packetId,
        [answerNumber, onAnswer = std::move(onAnswer)](const Message& message) {
            if (message.request_number() != answerNumber) return false;
            const Answer* answer = online::protocol::RequestAs<Answer>(message);
            if (!answer) return false;
            onAnswer(*answer);
            return true;
        },
        std::move(onError));
}

// Joins three separate parts of the answer, players, buddy entries and present ids, into one Buddy
// per player, in the order of the player list. The list is a local of the answer handler, so done
// must copy what it wants to keep; on an error it gets null.
void GeneralWorkflow::GetBuddyList(std::function<void(Error, const std::vector<Buddy>*)> done,
                                   const std::vector<std::string>* webCardFilter)
{
    if (!SignedIn("GetBuddyList")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    Expect<async::AsyncBuddyListContentRequest>(
        _serverConnection.Requests().SendAsyncBuddyListRequest(webCardFilter), 516,
        [done](const async::AsyncBuddyListContentRequest& answer) {
            const auto& buddies = answer.buddies();
            std::vector<Buddy> list;
            for (const auto& player : buddies.player()) {
                Buddy buddy;
                buddy.player = player;
                // Matches entries to the player by id. With several entries for one player the
                // last one decides, and an entry without an activity clears what an earlier one
                // set. A buddy entry whose id has no player record adds nothing to the list.
                for (const auto& entry : buddies.buddy())
                    if (entry.player_id() == player.w_w_w_id() && entry.has_activity())
                        buddy.playerActivity = entry.activity();
                    else if (entry.player_id() == player.w_w_w_id()) buddy.playerActivity.reset();
                // The old value is or-ed in so that a later id cannot undo a match: for player 7
                // and present ids 7 and 3, the first step gives true and the second keeps it.
                for (std::int32_t id : buddies.present()) buddy.present = buddy.present || id == player.w_w_w_id();
                list.push_back(std::move(buddy));
            }
            if (done) done(std::nullopt, &list);
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

namespace {

// What the log and the sign-in check call each list change, and the number of its answer, in ListChange's order.
struct ListChangeNames {
    const char* call;
    int answerNumber;
    const char* what;
};
// Indexed by the numeric value of ListChange, so a new or moved enum value needs the same change
// here; otherwise a call would wait for another change's answer number.
constexpr ListChangeNames kListChanges[] = {
    {"AddBuddy", 519, "Added buddy"},
    {"RemoveBuddy", 520, "Removed buddy"},
    {"AddIgnore", 563, "Added ignore"},
    {"RemoveIgnore", 564, "Removed ignore"},
};

// The player an answer names, and the player an addition hands over.
std::int64_t NamedIn(const async::AsyncBuddyAddedRequest& a) { return a.added_buddy().w_w_w_id(); }
// A removal answer carries an entry with just a player_id read here, while an addition answer
// carries a player with a w_w_w_id. These overloads hide that difference from ChangeList.
std::int64_t NamedIn(const async::AsyncBuddyRemovedRequest& a) { return a.removed_buddy().player_id(); }
std::int64_t NamedIn(const async::AsyncIgnoreAddedRequest& a) { return a.added_ignore().w_w_w_id(); }
std::int64_t NamedIn(const async::AsyncIgnoreRemovedRequest& a) { return a.removed_ignore().player_id(); }
const GeneralWorkflow::Player* AddedIn(const async::AsyncBuddyAddedRequest& a) { return &a.added_buddy(); }
const GeneralWorkflow::Player* AddedIn(const async::AsyncIgnoreAddedRequest& a) { return &a.added_ignore(); }
// Catches the answers without an overload above, here the two removals, and yields null. For
// additions the non-template overloads are the better match, so they win.
template <class Answer>
const GeneralWorkflow::Player* AddedIn(const Answer&)
{
    return nullptr;
}

// Adapts a callback that takes only an error to the form ChangeList calls. The wrapper itself is
// never empty, so ChangeList's own check passes even for an empty done, and the check in here is
// what guards it.
std::function<void(GeneralWorkflow::Error, const GeneralWorkflow::Player*)> WithoutPlayer(
    std::function<void(GeneralWorkflow::Error)> done)
{
    return [done](GeneralWorkflow::Error error, const GeneralWorkflow::Player*) {
        if (done) done(error);
    };
}

}  // namespace

// Common path of the four list changes: the table row gives the log name and answer number,
// SendListChange sends, and the Answer type picks the NamedIn and AddedIn overloads. Answer must
// fit change, as nothing here ties the two together.
template <class Answer>
void GeneralWorkflow::ChangeList(ListChange change, std::int32_t playerId,
                                 std::function<void(Error, const Player*)> done)
{
    const ListChangeNames& names = kListChanges[static_cast<int>(change)];
    if (!SignedIn(names.call)) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    Expect<Answer>(
        SendListChange(change, playerId), names.answerNumber,
        [done, what = names.what, playerId](const Answer& answer) {
            // A different id in the answer is logged but does not fail the call. Removing player
            // 42 and getting an answer for 43 logs "Removed buddy 43 mismatch with request 42",
            // and done still gets no error.
            if (NamedIn(answer) != playerId)
                Orvo::Log::Error(Orvo::Format("{0} {1} mismatch with request {2}", what, NamedIn(answer), playerId));
            if (done) done(std::nullopt, AddedIn(answer));
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// Sends the change and returns the packet id that ChangeList waits on. Buddies and ignores use
// different requests, each with its own ADD and REMOVE values.
std::int64_t GeneralWorkflow::SendListChange(ListChange change, std::int32_t playerId)
{
    if (change == ListChange::AddBuddy || change == ListChange::RemoveBuddy) {
        async::AsyncBuddy buddy;
        buddy.set_player_id(playerId);
        return _serverConnection.Requests().SendAsyncBuddyManagementRequest(
            change == ListChange::AddBuddy ? async::AsyncBuddyManagementRequest::ADD
                                           : async::AsyncBuddyManagementRequest::REMOVE,
            buddy);
    }
    // Whatever is not a buddy change ends up here, and whatever is not AddIgnore is sent as
    // REMOVE, so a new ListChange value needs its own branch.
    async::AsyncIgnore ignore;
    ignore.set_player_id(playerId);
    return _serverConnection.Requests().SendAsyncIgnoreManagementRequest(
        change == ListChange::AddIgnore ? async::AsyncIgnoreManagementRequest::ADD
                                        : async::AsyncIgnoreManagementRequest::REMOVE,
        ignore);
}

void GeneralWorkflow::AddBuddy(std::function<void(Error, const Player*)> done, std::int32_t playerId)
{
    ChangeList<async::AsyncBuddyAddedRequest>(ListChange::AddBuddy, playerId, std::move(done));
}

// Takes its callback without a player, since a removal answer has none to hand over.
void GeneralWorkflow::RemoveBuddy(std::function<void(Error)> done, std::int32_t playerId)
{
    ChangeList<async::AsyncBuddyRemovedRequest>(ListChange::RemoveBuddy, playerId, WithoutPlayer(std::move(done)));
}

// Copies the players into a vector that lives until done returns; an empty ignore list is a
// success with an empty vector, not null.
void GeneralWorkflow::GetIgnoreList(std::function<void(Error, const std::vector<Player>*)> done)
{
    if (!SignedIn("GetIgnoreList")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    Expect<async::AsyncIgnoreListContentRequest>(
        _serverConnection.Requests().SendAsyncIgnoreListRequest(), 561,
        [done](const async::AsyncIgnoreListContentRequest& answer) {
            const std::vector<Player> list(answer.ignores().player().begin(), answer.ignores().player().end());
            if (done) done(std::nullopt, &list);
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

void GeneralWorkflow::AddIgnore(std::function<void(Error, const Player*)> done, std::int32_t playerId)
{
    ChangeList<async::AsyncIgnoreAddedRequest>(ListChange::AddIgnore, playerId, std::move(done));
}

void GeneralWorkflow::RemoveIgnore(std::function<void(Error)> done, std::int32_t playerId)
{
    ChangeList<async::AsyncIgnoreRemovedRequest>(ListChange::RemoveIgnore, playerId, WithoutPlayer(std::move(done)));
}

// Polls one game. Unlike the list changes, an answer that does not match the request fails the
// call, because a caller given another game's report could not tell from the error code.
void GeneralWorkflow::GetGameInformation(std::function<void(Error, const async::StatusReport*)> done,
                                         std::int64_t gameId, bool summaryDataOnly)
{
    if (!SignedIn("GetGameInformation")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    const std::int64_t packetId = _serverConnection.Requests().SendWhatsNewPussycatRequest(gameId, summaryDataOnly);
    // Announces the packet id before the answer is awaited, so that a listener can recognise the
    // coming status report as the answer to a one-game poll; GameWorkflow::ExpectOneGameAnswer
    // takes such an id. Ids of zero or less are not announced.
    if (packetId > 0 && !OneGamePollSent.Empty()) OneGamePollSent.Raise(packetId);
    Expect<async::GameStatusReportRequest>(
        packetId, 512,
        [this, done, gameId](const async::GameStatusReportRequest& answer) {
            if (!StatusReportAnswered.Empty()) StatusReportAnswered.Raise();
            // The count is tested first, so reports(0) is not touched on an empty answer. For game
            // 12, no report, two reports, or a single report for game 13 all end in WRONG_STATE.
            if (answer.reports_size() != 1 || answer.reports(0).game_id() != gameId) {
                Orvo::Log::Error(Orvo::Format("Game information mismatch with request \"{0}\")", gameId));
                if (done) done(ErrorCode::WRONG_STATE, nullptr);
                return;
            }
            if (done) done(std::nullopt, &answer.reports(0));
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// Sends the same request as GetGameInformation but without a game id, and waits for the same
// answer number. Any number of reports is accepted, so an empty vector is a success. The reports
// are copied into a local vector that is gone once done returns.
void GeneralWorkflow::GetCurrentGamesInformation(
    std::function<void(Error, const std::vector<async::StatusReport>*)> done, bool summaryDataOnly)
{
    if (!SignedIn("GetCurrentGamesInformation")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    Expect<async::GameStatusReportRequest>(
        _serverConnection.Requests().SendWhatsNewPussycatRequest(std::nullopt, summaryDataOnly), 512,
        [this, done](const async::GameStatusReportRequest& answer) {
            if (!StatusReportAnswered.Empty()) StatusReportAnswered.Raise();
            const std::vector<async::StatusReport> reports(answer.reports().begin(), answer.reports().end());
            if (done) done(std::nullopt, &reports);
            if (!StatusReportAnswered.Empty()) StatusReportAnswered.Raise();
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// An answer about another player is logged and still handed over without an error, so a caller
// that depends on the id must compare it itself. The player points into the answer and must be
// copied to be kept.
void GeneralWorkflow::GetPlayerInformation(std::function<void(Error, const Player*)> done, std::int32_t playerId)
{
    if (!SignedIn("GetPlayerInformation")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    Expect<async::PlayerInfoRequest>(
        _serverConnection.Requests().SendAskAnyPlayerInfoRequest(playerId), 631,
        [done, playerId](const async::PlayerInfoRequest& answer) {
            if (answer.player().w_w_w_id() != playerId)
                Orvo::Log::Error(Orvo::Format("Player information {0} mismatch with request {1}",
                                              answer.player().w_w_w_id(), playerId));
            if (done) done(std::nullopt, &answer.player());
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// The created game comes back as the answer to this request. Its details point into that answer
// and last only while done runs.
void GeneralWorkflow::EngageGameWithFriends(std::function<void(Error, const async::GameDetails*)> done,
                                            const async::GameConfiguration& gameConfiguration,
                                            const std::vector<std::int32_t>& friends, const std::string* userData,
                                            const std::string* initialState, const std::string* initialStateSummary)
{
    if (!SignedIn("EngageGameWithFriends")) {
        if (done) done(ErrorCode::WRONG_STATE, nullptr);
        return;
    }
    Expect<async::GameCreatedRequest>(
        _serverConnection.Requests().SendEngageGameWithFriendsRequest(gameConfiguration, friends, userData,
                                                                      initialState, initialStateSummary),
        404,
        [done](const async::GameCreatedRequest& answer) {
            if (done) done(std::nullopt, &answer.details());
        },
        [done](ErrorCode code) {
            if (done) done(code, nullptr);
        });
}

// Both the game and the accept flag of the answer are compared with the request, but a difference
// is only logged: done reports success once a readable answer has come.
void GeneralWorkflow::AnswerInvitation(std::function<void(Error)> done, std::int64_t gameId, bool accept,
                                       const std::string* userData)
{
    if (!SignedIn("AnswerInvitation")) {
        if (done) done(ErrorCode::WRONG_STATE);
        return;
    }
    Expect<async::InvitationAnsweredRequest>(
        _serverConnection.Requests().SendAnswerInvitationRequest(gameId, accept, userData), 541,
        [done, gameId, accept](const async::InvitationAnsweredRequest& answer) {
            if (answer.game_id() != gameId)
                Orvo::Log::Error(Orvo::Format("Answered invitation game {0} mismatch with requested game {1})",
                                              answer.game_id(), gameId));
            if (answer.accept() != accept)
                Orvo::Log::Error(Orvo::Format("Answered invitation \"{0}\" mismatch with request \"{1}\")",
                                              answer.accept(), accept));
            if (done) done(std::nullopt);
        },
        [done](ErrorCode code) {
            if (done) done(code);
        });
}

// Waits for no answer of its own. The numbers arrive through the statistics subscription made at
// sign-in, which stores them and raises ServerStatisticsDidChange.
void GeneralWorkflow::AskServerStatistics(bool subscribe)
{
    if (!SignedIn("AskServerStatistics")) return;
    _serverConnection.Requests().SendAskServerStatisticsRequest(subscribe);
}

// Asks the server only about players not yet in _presences. Each new id is entered as unknown at
// once, which also drops repeats within the list: with 8 already known, the input 5, 5, 8 sends
// just 5. Nothing is announced here, and no request goes out when nothing is new.
void GeneralWorkflow::RegisterPresence(const std::vector<std::int32_t>& playerIds)
{
    if (!SignedIn("RegisterPresence")) return;
    std::vector<std::int32_t> added;
    for (std::int32_t id : playerIds) {
        if (_presences.contains(id)) continue;
        _presences[id] = Presence::unknown;
        added.push_back(id);
    }
    if (!added.empty()) _serverConnection.Requests().SendRegisterPresenceRequest(added);
}

void GeneralWorkflow::UnregisterPresence(const std::vector<std::int32_t>& playerIds)
{
    if (_authenticationWorkflow.GetAuthenticationState() != AuthenticationState::Authenticated) {
        Orvo::Log::Error("Trying to UnregisterPresence without being authenticated", kTag);
        return;
    }
    // erase returns 1 only for an id that was registered, so unknown and repeated ids are not
    // sent: with only 5 registered, the input 5, 5, 6 sends just 5.
    std::vector<std::int32_t> removed;
    for (std::int32_t id : playerIds)
        if (_presences.erase(id)) removed.push_back(id);
    if (!removed.empty()) _serverConnection.Requests().SendUnregisterPresenceRequest(removed);
}

// A second call is warned about but carried out: the request goes out again and the known
// presences are reset.
void GeneralWorkflow::SubscribePresenceService()
{
    if (_authenticationWorkflow.GetAuthenticationState() != AuthenticationState::Authenticated) {
        Orvo::Log::Error("Trying to SubscribePresenceService without being authenticated", kTag);
        return;
    }
    if (_subscribedToPresenceService) Orvo::Log::Warning("Trying to SubscribePresenceService twice", kTag);
    _serverConnection.Requests().SendSubscribePresenceServiceRequest();
    // Set before the announcement below, so a listener that calls PlayerPresence from it reads the
    // map instead of getting the not-subscribed warning.
    _subscribedToPresenceService = true;
    if (_presences.empty()) return;
    // Earlier values may be out of date, so each registered player returns to unknown until an
    // update names it. The players stay registered.
    for (auto& [id, presence] : _presences) presence = Presence::unknown;
    AnnouncePresences(_presences);
}

// Goes on after the warning when not subscribed. The players stay in _presences as unknown, so a
// later SubscribePresenceService still covers them in its reset and announcement.
void GeneralWorkflow::UnsubscribePresenceService()
{
    if (_authenticationWorkflow.GetAuthenticationState() != AuthenticationState::Authenticated) {
        Orvo::Log::Error("Trying to UnsubscribePresenceService without being authenticated", kTag);
        return;
    }
    if (!_subscribedToPresenceService)
        Orvo::Log::Warning("Trying to UnsubscribePresenceService without being subscribed", kTag);
    _serverConnection.Requests().SendUnsubscribePresenceServiceRequest();
    if (!_presences.empty()) {
        for (auto& [id, presence] : _presences) presence = Presence::unknown;
        AnnouncePresences(_presences);
    }
    // Cleared after the announcement, so a listener asking PlayerPresence during it still reads
    // the map, where the players are already unknown.
    _subscribedToPresenceService = false;
}

// Returns unknown in three cases: the service is not subscribed, the player has no entry, or no
// update has named the player since the last reset.
GeneralWorkflow::Presence GeneralWorkflow::PlayerPresence(std::int32_t playerId) const
{
    if (!_subscribedToPresenceService) {
        Orvo::Log::Warning("Presence is available after having called SubscribePresenceService");
        return Presence::unknown;
    }
    auto it = _presences.find(playerId);
    return it == _presences.end() ? Presence::unknown : it->second;
}

// Logs the whole of _presences but raises the event with the announced entries only. With 7 and 9
// known and only 9 announced, the log lists both and marks 9 as updated, while listeners receive
// just 9. The maps must be updated before this call, since the log reads the stored values.
void GeneralWorkflow::AnnouncePresences(const std::map<std::int32_t, Presence>& announced)
{
    Orvo::Log::DebugLazy([&] {
        std::string text = "PresenceDidChange ";
        for (const auto& [id, presence] : _presences)
            text += Orvo::Format("\n{0} -> {1}", id, ToString(presence)) + (announced.contains(id) ? " (updated)" : "");
        return text;
    });
    if (!PresenceDidChange.Empty()) PresenceDidChange.Raise(announced);
}

}  // namespace CorvaneNet::Network::ScalableServer
