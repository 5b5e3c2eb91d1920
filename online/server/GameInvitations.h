// The invitations to online games: found in the first list after sign-in or pushed by the server, shown one at a
// time while the pages allow it, answered or cancelled; invited games that started since are announced, and an
// accepted invitation opens the game's private lobby. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <set>

#include "async.pb.h"
#include "engine/core/Event.h"
#include "flow/OnlineRecords.h"

namespace CorvaneNet::Network::ScalableServer {

class AuthenticationWorkflow;
class GameWorkflow;
class ServerConnection;
class ServerConnectionHandler;

class GameInvitations {
public:
    // The bridge that owns it and keeps the current game, and the workflows the bridge is built with.
    GameInvitations(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games,
                    ServerConnectionHandler& owner);
    GameInvitations(const GameInvitations&) = delete;
    GameInvitations& operator=(const GameInvitations&) = delete;

    // An invitee answered an invitation to a game of the user's: game id, invitee, accepted.
    engine::Event<std::int64_t, const com::quillory::Player&, bool> InviteAnswerReceived;

    // Invitations found in the first list after sign-in, waiting to be shown, and the invited games since started.
    std::deque<Fennick::CorvaneModule::StatusReport>& InviteGameList() { return m_InviteGameList; }
    std::deque<Fennick::CorvaneModule::StatusReport>& InviteStartedGameList() { return m_InviteStartedGameList; }
    void AnswerInvite(std::int64_t gameId, bool accept);
    void CancelInviteGame(std::int64_t gameId);
    std::int64_t LastGameIdAnswered() const { return m_LastGameIdAnswered; }

    // Not over the invitation pop-up, the loading page or a message pop-up, nor in the set-up, production and
    // turn-order phases of a running game.
    bool IsAllowedToShowInvitePopup() const;

    // The per-frame invitation steps: the next pending invitation is shown, the next started invited game
    // announced, each only while its guards hold.
    void CheckPendingGameInvite();
    void CheckStartedInviteGame();

    // Opens the chat lobby of a private game of the user's list that waits for its invitees.
    void JoinPrivateLobby(std::int64_t gameId);

private:
    friend class ServerConnectionHandler;
    friend class StartedGames;
    friend class GameLifecycle;

    void OnInvitationAnswered(std::int64_t gameId, const com::quillory::Player& invitee, bool accept);
    void ScanInvitations(const com::quillory::async::GameStatusReportRequest& reports);
    bool _initialGameStartedFetch = true;
    std::deque<Fennick::CorvaneModule::StatusReport> m_InviteGameList, m_InviteStartedGameList;
    std::set<std::int64_t> m_CancelledInviteGameList;
    std::int64_t m_LastGameIdAnswered = -1;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    GameWorkflow& m_Games;
    ServerConnectionHandler& m_Owner;
};

}  // namespace CorvaneNet::Network::ScalableServer
