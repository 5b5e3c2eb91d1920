// The peer game server's social side: buddies, ignore list, presence service, player information, the lobby's
// player list and games created with invited friends.
#include "async.pb.h"
#include "game.pb.h"
#include "online/protocol/Envelope.h"
#include "support/ZlibPack.h"
#include "support/PeerGameServer.h"

namespace SolwendTest {

namespace async = com::quillory::async;
using online::protocol::MakePacket;

// The list is drawn from the live sessions and not from the accounts, so a player who is signed in
// but not in the lobby is left out. A web id without a name still gets its entry, with the id
// alone. No packet id is passed on, since a push answers no request.
PeerGameServer::Packet PeerGameServer::LobbyPlayersPush() const
{
    async::LobbyPlayerListRequest::PlayerList list;
    for (const auto& [connection, session] : m_Sessions) {
        if (!session.InLobby) continue;
        auto* player = list.add_players();
        player->set_w_w_w_id(session.WwwId);
        auto name = m_Names.find(session.WwwId);
        if (name != m_Names.end()) player->set_name(name->second);
    }
    async::LobbyPlayerListRequest push;
    // The player list is serialized and compressed into one field of the push, so the reader has
    // to inflate that field before it can parse it.
    push.set_player_list(ZlibPack(list.SerializeAsString()));
    return MakePacket(std::move(push));
}

// Appends to out instead of returning, so a caller can add this to the packets it already has. A
// session must have subscribed (532) and also have registered this web id (527); one of the two
// alone brings it nothing.
void PeerGameServer::PresenceChanged(std::int32_t wwwId, bool present, std::vector<Outgoing>& out) const
{
    async::AsyncBuddyPresencePartialUpdateRequest update;
    if (present) update.add_present(wwwId);
    else update.add_absent(wwwId);
    const Packet push = MakePacket(std::move(update));
    for (const auto& [connection, session] : m_Sessions)
        if (session.PresenceSubscribed && session.Registered.contains(wwwId)) out.push_back({connection, push});
}

// Picks the work by request number and answers under the id of the request. Presence updates go
// out without an id because they are pushes. Buddies and ignore lists are kept by account and so
// outlast a connection, while registrations and the presence subscription belong to the session. A
// number without a case gives an empty result.
std::vector<PeerGameServer::Outgoing> PeerGameServer::Social(int connection, const Session& session,
                                                             const Packet& packet)
{
    const auto& message = packet.payload();
    // The session parameter is read-only, so the presence cases change the entry in the map
    // through this reference.
    Session& live = m_Sessions[connection];
    std::vector<Outgoing> out;
    auto known = [this](std::int32_t id) { return m_Names.contains(id); };
    // Each id given lands in exactly one of the two lists, so the receiver learns a state for
    // every id it asked about.
    auto presenceOf = [&](const std::set<std::int32_t>& ids) {
        async::AsyncBuddyPresencePartialUpdateRequest update;
        for (std::int32_t id : ids) {
            if (ConnectionOf(id)) update.add_present(id);
            else update.add_absent(id);
        }
        return MakePacket(std::move(update));
    };
    switch (message.request_number()) {
    case 515: {
        async::AsyncBuddyListContentRequest content;
        // An account without buddies gets an empty set here, and its answer is an empty list and
        // not an error.
        for (std::int32_t id : m_Buddies[session.WwwId]) {
            *content.mutable_buddies()->add_player() = AccountPlayer(id);
            // The player and buddy entries are added in step and share an index. The present list
            // holds just the connected ones, so it can be shorter and has to be matched by id.
            content.mutable_buddies()->add_buddy()->set_player_id(id);
            if (ConnectionOf(id)) content.mutable_buddies()->add_present(id);
        }
        out.push_back({connection, MakePacket(std::move(content), packet.id())});
        break;
    }
    case 518:
    case 562: {
        // Both kinds of list share the checks and the change; they part again below because each
        // of the four outcomes has its own answer type.
        const bool buddies = message.request_number() == 518;
        const std::int32_t id = buddies ? message.async_buddy_management_request().buddy().player_id()
                                        : message.async_ignore_management_request().ignore().player_id();
        const bool add =
            buddies ? message.async_buddy_management_request().operation() == async::AsyncBuddyManagementRequest::ADD
                    : message.async_ignore_management_request().operation() == async::AsyncIgnoreManagementRequest::ADD;
        // This is the sender's own list. Adding a buddy does not make the sender a buddy of the
        // other account, as MakeBuddies does.
        auto& list = (buddies ? m_Buddies : m_Ignores)[session.WwwId];
        // Checked before the list is touched. With 101 on the list, removing 102 is refused, but
        // adding 101 again is not: the set stays as it is and the usual added answer goes out.
        if (!known(id) || id == session.WwwId || (!add && !list.contains(id))) {
            out.push_back({connection, ErrorAnswer(packet.id(), 0, async::UNKNOWN_PLAYER, "no such player")});
            break;
        }
        if (add) list.insert(id);
        else list.erase(id);
        if (buddies && add) {
            async::AsyncBuddyAddedRequest added;
            *added.mutable_added_buddy() = AccountPlayer(id);
            out.push_back({connection, MakePacket(std::move(added), packet.id())});
        } else if (buddies) {
            async::AsyncBuddyRemovedRequest removed;
            removed.mutable_removed_buddy()->set_player_id(id);
            out.push_back({connection, MakePacket(std::move(removed), packet.id())});
        } else if (add) {
            async::AsyncIgnoreAddedRequest added;
            *added.mutable_added_ignore() = AccountPlayer(id);
            out.push_back({connection, MakePacket(std::move(added), packet.id())});
        } else {
            async::AsyncIgnoreRemovedRequest removed;
            removed.mutable_removed_ignore()->set_player_id(id);
            out.push_back({connection, MakePacket(std::move(removed), packet.id())});
        }
        break;
    }
    case 560: {
        async::AsyncIgnoreListContentRequest content;
        for (std::int32_t id : m_Ignores[session.WwwId]) {
            *content.mutable_ignores()->add_player() = AccountPlayer(id);
            content.mutable_ignores()->add_ignore()->set_player_id(id);
        }
        out.push_back({connection, MakePacket(std::move(content), packet.id())});
        break;
    }
    case 527: {
        // The set drops ids named twice in the request, so the update below reports each one once.
        std::set<std::int32_t> ids(message.register_presence_request().player_ids().begin(),
                                   message.register_presence_request().player_ids().end());
        live.Registered.insert(ids.begin(), ids.end());
        // Before the subscription the ids are just remembered. Registering 101 and 102 and then
        // subscribing gives one update with both; registering 103 afterwards gives an update for
        // 103 alone.
        if (live.PresenceSubscribed && !ids.empty()) out.push_back({connection, presenceOf(ids)});
        break;
    }
    case 528:
        for (std::int32_t id : message.unregister_presence_request().player_ids()) live.Registered.erase(id);
        break;
    case 532:
        live.PresenceSubscribed = true;
        if (!live.Registered.empty()) out.push_back({connection, presenceOf(live.Registered)});
        break;
    // The registrations stay, so a later 532 reports them all again at once.
    case 533: live.PresenceSubscribed = false; break;
    case 630: {
        const std::int32_t id = message.ask_any_player_info_request().player_id();
        if (!known(id)) {
            out.push_back({connection, ErrorAnswer(packet.id(), 0, async::UNKNOWN_PLAYER, "no such player")});
            break;
        }
        async::PlayerInfoRequest info;
        *info.mutable_player() = AccountPlayer(id);
        out.push_back({connection, MakePacket(std::move(info), packet.id())});
        break;
    }
    default: break;
    }
    return out;
}

// Seats the creator first and the friends after it in the order of the request, then leaves the
// game waiting for AnswerInvitation. Creator 100 with friends 100, 101 and 0 makes three seats:
// 100, 101 and an empty one, of which just seat 2 still has to accept.
std::vector<PeerGameServer::Outgoing> PeerGameServer::EngageWithFriends(int connection, const Session& session,
                                                                        const Packet& packet)
{
    const auto& engage = packet.payload().engage_game_with_friends_request();
    Game game;
    game.Id = m_NextGameId++;
    game.Configuration = engage.configuration();
    // Set after the copy, so the game is private whatever the request's configuration says.
    game.Configuration.set_private_(true);
    game.Creator = session.WwwId;
    game.Status = async::WAITING_INVITATION;
    game.Seats.push_back({session.WwwId, m_Names[session.WwwId]});
    async::InvitationDetails invitation;
    invitation.set_invited_by(1);
    auto* own = invitation.add_confirmation();
    own->set_player_id(1);
    // The creator counts as accepted from the start. AnswerInvitation turns seat 1 away, so
    // without this the invitation could never be complete.
    own->set_accepted(true);
    for (std::int32_t friendId : engage.friends()) {
        // The creator names its own seat too: it is seated already.
        if (friendId != 0 && friendId == session.WwwId) continue;
        // 0 is a seat without a human player: nobody is asked for it.
        game.Seats.push_back({friendId, friendId ? m_Names[friendId] : std::string()});
        auto* confirmation = invitation.add_confirmation();
        // The seat was pushed just before, so the new size is its number counted from 1.
        confirmation->set_player_id(static_cast<std::int32_t>(game.Seats.size()));
        confirmation->set_accepted(friendId == 0);
    }
    game.Invitation = invitation;
    // The local game is moved from here on, and what follows must read the stored one.
    auto& stored = m_Games[game.Id] = std::move(game);
    std::vector<Outgoing> out;
    for (std::size_t i = 0; i < stored.Seats.size(); ++i) {
        auto c = ConnectionOf(stored.Seats[i].WwwId);
        // An empty seat or a friend who is not connected gets no packet, yet keeps its seat and
        // its confirmation.
        if (!stored.Seats[i].WwwId || !c) continue;
        async::GameCreatedRequest created;
        created.set_local_player_id(static_cast<std::int32_t>(i + 1));
        // Seat 1 sent the invitations: the creator learns of its own game, the others of an invitation.
        created.set_invited_by(1);
        *created.mutable_details() = DetailsOf(stored);
        // The creator's copy answers its request; the copies to the friends carry id 0 as pushes.
        out.push_back({*c, MakePacket(std::move(created), *c == connection ? packet.id() : 0)});
    }
    return out;
}

// Records one invitee's answer, tells the seats, and then ends or starts the game. With seats 2
// and 3 invited, a yes from seat 2 changes nothing more while seat 3 is open, and the yes from
// seat 3 starts the game. A single refusal aborts it at once, whatever the others said.
std::vector<PeerGameServer::Outgoing> PeerGameServer::AnswerInvitation(int connection, const Session& session,
                                                                       const Packet& packet)
{
    const auto& answer = packet.payload().answer_invitation_request();
    auto it = m_Games.find(answer.game_id());
    if (it == m_Games.end())
        return {{connection, ErrorAnswer(packet.id(), answer.game_id(), async::UNKNOWN_GAME, "no game")}};
    Game& game = it->second;
    const std::int32_t seat = SeatOf(game, session.WwwId);
    // Only an invitee of this game may answer for its own seat.
    if (!game.Invitation || !seat || seat == 1) {
        // A late answer ends here too, because the invitation is dropped once the game has started
        // or was aborted.
        return {{connection, ErrorAnswer(packet.id(), game.Id, async::NOT_YOUR_INVITATION, "not invited")}};
    }
    bool everyone = true;
    for (auto& confirmation : *game.Invitation->mutable_confirmation()) {
        // The own answer is stored before the tally reads it, so the last yes already counts in
        // this pass.
        if (confirmation.player_id() == seat) confirmation.set_accepted(answer.accept());
        everyone = everyone && confirmation.accepted();
    }
    async::InvitationAnsweredRequest answered;
    answered.set_game_id(game.Id);
    answered.set_accept(answer.accept());
    *answered.mutable_invitee() = PlayerOf(game, std::size_t(seat - 1));
    std::vector<Outgoing> out{{connection, MakePacket(answered, packet.id())}};
    // The sender is left out because it has just been given the same message as the answer to its
    // packet.
    ToSeats(game, MakePacket(answered), out, session.WwwId);
    if (!answer.accept()) {
        game.Status = async::ABORTED;
        game.Invitation.reset();
    } else if (everyone) {
        game.Status = async::IN_PROGRESS;
        game.Invitation.reset();
        // A first player of 0 or less means seat 1.
        game.Active = std::max(1, game.Configuration.first_player());
        // The clock of the first seat starts with the last acceptance and not when the game was
        // created.
        game.TurnStartedMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The turn order starts at the active seat and wraps round. With seat 3 active out of 4 it
        // is 3, 4, 1, 2.
        for (std::size_t i = 0; i < game.Seats.size(); ++i)
            game.NextPlayers.push_back(
                static_cast<std::int32_t>((std::size_t(game.Active - 1) + i) % game.Seats.size() + 1));
        // Added after the answers above, so the active player's client hears that the invitation
        // was accepted before it is asked to play.
        if (auto c = ConnectionOf(game.Seats[std::size_t(game.Active - 1)].WwwId))
            out.push_back({*c, ActionRequired(game)});
    }
    return out;
}

}  // namespace SolwendTest
