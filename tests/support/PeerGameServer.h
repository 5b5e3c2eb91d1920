// The game-server side of the loopback peer, in memory: accounts by login name, one session per connection and
// per account, the lobby with its games, game start, turns checked by seat and turn index, the event log kept
// and pushed to the other seats, status reports, clocks, multicast data, chat with history, presence, forfeit
// and game end; buddies, ignore lists, the presence service, the lobby's player list, and games created with
// invited friends, whose seats only the invitees can answer. Pure logic: it takes one received packet and returns the packets to write, by connection.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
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
        std::string Password;  // empty for a public game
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
    // A lobby game starts by itself once its last seat is taken (no start request needed).
    void SetAutoStart(bool on) { m_AutoStart = on; }

    // The two accounts (made now when they never signed in) are each other's buddies.
    void MakeBuddies(const std::string& first, const std::string& second);
    // The avatar record the account's player records carry (none by default).
    void SetAvatar(const std::string& login, const com::quillory::Avatar& avatar) { m_Avatars[login] = avatar; }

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
    void ToSeats(const Game& game, const Packet& packet, std::vector<Outgoing>& out, std::int32_t exceptWwwId = 0) const;
    void ToLobby(const Packet& packet, std::vector<Outgoing>& out) const;
    Packet GameListPush() const;
    Packet ActionRequired(const Game& game) const;
    // The game in progress: every seat told, the first one asked to act. The requester's push answers its packet.
    void Begin(Game& game, int requester, std::int64_t packetId, std::vector<Outgoing>& out) const;

    std::map<std::string, std::int32_t> m_Accounts;  // login name to web id
    std::map<std::int32_t, std::string> m_Names;
    std::map<std::string, com::quillory::Avatar> m_Avatars;  // by login name
    std::map<std::int32_t, std::set<std::int32_t>> m_Buddies, m_Ignores;  // by account
    std::map<int, Session> m_Sessions;              // by connection
    std::map<std::int64_t, Game> m_Games;
    std::vector<ChatLine> m_LobbyChat;
    std::int32_t m_NextWwwId = 100;
    std::int64_t m_NextGameId = 5000;
    std::int64_t m_NextSession = 9000;
    int m_RefusedCommits = 0;
    bool m_AutoStart = false;
    com::quillory::async::ErrorCode m_RefusalCode = com::quillory::async::NOT_YOUR_TURN;
};

}  // namespace SolwendTest
