// The game-server side of the loopback peer, in memory: accounts by login name, one session per connection and
// per account, the lobby with its games, game start, turns checked by seat and turn index, the event log kept
// and pushed to the other seats, status reports, clocks, multicast data, chat with history, presence, forfeit
// and game end; buddies, ignore lists, the presence service, the lobby's player list, and games created with
// invited friends, whose seats only the invitees can answer. Pure logic: it takes one received packet and returns the
// packets to write, by connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "request.pb.h"

namespace SolwendTest {

class PeerGameServer {
public:
    using Packet = com::quillory::mm::Packet;
    struct Outgoing {
        int Connection = 0;
        Packet packet;
    };

    struct ChatLine {
        com::quillory::async::ClientChatRequest Line;
        std::int64_t Timestamp = 0;  // milliseconds since 1970
    };
    struct Seat {
        std::int32_t WwwId = 0;
        std::string Name;
    };
    struct Game {
        std::int64_t Id = 0;
        com::quillory::async::GameConfiguration Configuration;
        std::string Password;     // empty for a public game
        std::vector<Seat> Seats;  // seat n + 1 at index n
        std::int32_t Creator = 0;
        std::int64_t CreatedAt = 0;  // milliseconds since 1970-01-01 UTC
        com::quillory::async::GameStatus Status = com::quillory::async::NOT_STARTED;
        std::string Log;
        std::string Summary;
        std::int32_t TurnIndex = 0;
        std::int32_t Active = 0;
        std::vector<std::int32_t> NextPlayers;
        std::set<std::int32_t> Forfeiters;
        std::set<std::int32_t> Confirmed;
        std::int32_t Commits = 0;
        // The final scores of the game-over request, as the first seat to end the game sent them.
        std::vector<com::quillory::FinalScore> FinalScores;
        // When the active seat's clock started (milliseconds since 1970).
        std::int64_t TurnStartedMs = 0;
        // Seats the robot plays since they ran out of time or forfeited, and the seat whose client plays each.
        std::set<std::int32_t> TimedOut;
        std::map<std::int32_t, std::int32_t> PlayedBy;
        // The connections of the clients that watch the game without a seat in it.
        std::set<int> Observers;
        std::vector<ChatLine> Chat;
        // A game created with invited friends, until every invitee accepted.
        std::optional<com::quillory::async::InvitationDetails> Invitation;
    };

    // Every packet the server writes in answer to or because of this one.
    std::vector<Outgoing> OnPacket(int connection, const Packet& packet);
    // The connection is gone: its session ends.
    std::vector<Outgoing> OnDisconnect(int connection);

    // Commits refused with this code while the count is above zero (fault injection).
    void RefuseNextCommits(int count, com::quillory::async::ErrorCode code);
    // Rewrites the log a commit pushes to the game's other seats (given the game after the commit, the committing
    // seat and the log before it); an empty result pushes the game's own log (fault injection).
    using PushedLogRewrite = std::function<std::string(const Game&, std::int32_t seat, const std::string& before)>;
    void RewritePushedLogs(PushedLogRewrite rewrite) { m_RewritePushedLog = std::move(rewrite); }
    // The next commits are taken but their answers are never written, as if the link had lost them.
    void LoseNextCommitAnswers(int count) { m_LostCommitAnswers = count; }
    // How many commits were refused that way.
    int CommitsRefused() const { return m_CommitsRefused; }
    // A lobby game starts by itself once its last seat is taken (no start request needed).
    void SetAutoStart(bool on) { m_AutoStart = on; }
    // A commit is answered with the game state it made (under its packet id) instead of an acknowledgement.
    void AnswerCommitsWithNewState(bool on) { m_AnswerWithState = on; }
    // Every seat has this long for each move (0: no clock runs, every clock shows the game's time-out in full).
    // A seat whose time runs out is played by the robot from then on, which the client of the next seat plays:
    // every seat is told of the replacement, that client is asked to commit for the seat.
    void SetMoveTime(std::chrono::milliseconds moveTime) { m_MoveTime = moveTime; }
    // What the running clocks make happen by now.
    std::vector<Outgoing> Tick(std::chrono::system_clock::time_point now);

    // The two accounts (made now when they never signed in) are each other's buddies.
    void MakeBuddies(const std::string& first, const std::string& second);
    // The avatar record the account's player records carry (none by default).
    void SetAvatar(const std::string& login, const com::quillory::Avatar& avatar) { m_Avatars[login] = avatar; }
    // The count of games and the rank score the account's player records carry (none and 0 by default); the
    // account's web id (made now when it never signed in).
    std::int32_t SetRecord(const std::string& login, std::int32_t games, std::int32_t rank)
    {
        m_Records[login] = {games, rank};
        return EnsureAccount(login);
    }

    const std::map<std::int64_t, Game>& Games() const { return m_Games; }
    std::optional<int> ConnectionOf(std::int32_t wwwId) const;
    std::int32_t WwwIdOf(const std::string& login) const;

private:
    struct Session {
        std::int32_t WwwId = 0;
        std::int64_t Id = 0;
        bool InLobby = false;
        std::set<std::int32_t> Registered;  // web ids registered with the presence service
        bool PresenceSubscribed = false;
        // The game the client looks at (0: none), whose players' presences it is sent.
        std::int64_t LookingAt = 0;
        // Sent the list of the games it could observe, when they change.
        bool ObservableSubscribed = false;
    };

    // The web id of the login, given at its first use.
    std::int32_t EnsureAccount(const std::string& login);
    std::vector<Outgoing> Authenticate(int connection, const Packet& packet);
    std::vector<Outgoing> Handle(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> CreateLobbyGame(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> JoinLobbyGame(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> LeaveLobbyGame(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> StartLobbyGame(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> Commit(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> Forfeit(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> GameOver(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> Chat(int connection, const Session& session, const Packet& packet);
    // Buddies, ignore list, presence, player information and invitations.
    std::vector<Outgoing> Social(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> EngageWithFriends(int connection, const Session& session, const Packet& packet);
    std::vector<Outgoing> AnswerInvitation(int connection, const Session& session, const Packet& packet);
    // The presence of one account, pushed to every session that follows it.
    void PresenceChanged(std::int32_t wwwId, bool present, std::vector<Outgoing>& out) const;
    Packet LobbyPlayersPush() const;

    com::quillory::Player PlayerOf(const Game& game, std::size_t seatIndex) const;
    com::quillory::Player AccountPlayer(std::int32_t wwwId) const;
    com::quillory::async::GameDetails DetailsOf(const Game& game) const;
    com::quillory::async::StatusReport ReportOf(const Game& game) const;
    std::int32_t SeatOf(const Game& game, std::int32_t wwwId) const;
    Packet ErrorAnswer(std::int64_t id, std::int64_t gameId, com::quillory::async::ErrorCode code,
                       const std::string& text, std::int32_t turnIndex = 0, std::int32_t playerId = 0) const;
    // One packet to every seated player with a live session, the sender left out when given.
    void ToSeats(const Game& game, const Packet& packet, std::vector<Outgoing>& out,
                 std::int32_t exceptWwwId = 0) const;
    void ToLobby(const Packet& packet, std::vector<Outgoing>& out) const;
    void ToObservers(const Game& game, const Packet& packet, std::vector<Outgoing>& out) const;
    // Every seat's presence in the game (in it, elsewhere, gone), to the seats that look at it.
    void PresencePush(const Game& game, std::vector<Outgoing>& out) const;
    // The games under way, to the sessions that asked for them (or to that one only).
    void ObservableListPush(std::vector<Outgoing>& out, int only = 0) const;
    std::vector<Outgoing> Observe(int connection, const Session& session, const Packet& packet);
    Packet GameListPush() const;
    // The push asking the active seat to play, with the game's log or the state given.
    Packet ActionRequired(const Game& game, const std::string* state = nullptr) const;
    // The game in progress: every seat told, the first one asked to act. The requester's push answers its packet.
    void Begin(Game& game, int requester, std::int64_t packetId, std::vector<Outgoing>& out) const;
    // The connection that plays the seat: its player's, or for a robot seat the one of the seat playing it.
    std::optional<int> ConnectionOfSeat(const Game& game, std::int32_t seat) const;
    // The robot takes the seat over (time out or forfeit): every seat is told, the next seat's client plays it.
    void Replace(Game& game, std::int32_t seat, com::quillory::async::PlayerTimeoutRequest::PlayerStatus status,
                 std::vector<Outgoing>& out);

    std::map<std::string, std::int32_t> m_Accounts;  // login name to web id
    std::map<std::int32_t, std::string> m_Names;
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> m_Records;
    std::map<std::string, com::quillory::Avatar> m_Avatars;               // by login name
    std::map<std::int32_t, std::set<std::int32_t>> m_Buddies, m_Ignores;  // by account
    std::map<int, Session> m_Sessions;                                    // by connection
    std::map<std::int64_t, Game> m_Games;
    std::vector<ChatLine> m_LobbyChat;
    std::int32_t m_NextWwwId = 100;
    std::int64_t m_NextGameId = 5000;
    std::int64_t m_NextSession = 9000;
    int m_RefusedCommits = 0;
    int m_LostCommitAnswers = 0;
    PushedLogRewrite m_RewritePushedLog;
    int m_CommitsRefused = 0;
    bool m_AutoStart = false;
    bool m_AnswerWithState = false;
    std::chrono::milliseconds m_MoveTime{0};
    com::quillory::async::ErrorCode m_RefusalCode = com::quillory::async::NOT_YOUR_TURN;
};

}  // namespace SolwendTest
