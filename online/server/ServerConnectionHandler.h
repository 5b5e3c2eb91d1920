// The game's bridge to the game-server client: the started games of the signed-in user as the flow reads them,
// the commit of a turn, the turn index, the merge of a log another client committed into the local log, the
// strict reading of a game's configuration record, the events the flow listens to, and the invitations found in
// the started-games list. Its social side is in parts of their own, each attached with the social workflows: the
// friend, ignore and lobby player lists with their presences (Social()), the lobby and the lobby game's seats
// (Seating()), and the chat (Chat()). Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "async.pb.h"
#include "flow/GameInfo.h"
#include "flow/OnlineRecords.h"
#include "model/IMessage.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/ChatRelay.h"
#include "online/server/ChatWorkflow.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbySeating.h"
#include "online/server/LobbyWorkflow.h"
#include "online/protocol/FinalScores.h"
#include "online/server/SocialLists.h"

class GameStateBase;
class IGameCreation;

namespace CorvaneNet::Network::ScalableServer {

class ServerConnectionHandler : public Fennick::CorvaneModule::IServerConnectionHandler {
public:
    ServerConnectionHandler(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games);
    ~ServerConnectionHandler() override;
    ServerConnectionHandler(const ServerConnectionHandler&) = delete;
    ServerConnectionHandler& operator=(const ServerConnectionHandler&) = delete;

    // The table of the current online game and its id (none: no current game).
    void SetCurrentGame(::QV_GameInfo* table, std::optional<std::int64_t> gameId);
    std::optional<std::int64_t> CurrentGameId() const { return m_CurrentGame; }
    void SetMySeat(std::int32_t seat) { m_MySeat = seat; }
    // The per-frame step: the current seat's clock counts down by the frame; the started games are polled again
    // once the last poll was answered and the delay has passed.
    void Update(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    static constexpr std::chrono::seconds kWhatsNewPussycatDelay{5};

    // Asks the server for the current game's clocks; each answered seat of the table takes its clock.
    void RequestPlayerClocks();
    static Fennick::CorvaneModule::GameClock ToRecord(const com::quillory::async::GameClock& clock);

    // A log the server pushed or reported was merged or found held already; the argument is the number of events
    // the server holds.
    engine::Event<int> ServerLogMerged;
    // The server reported a forfeit: game id, the forfeiting seat's player id, whether the game was aborted.
    // Not raised for the user's own seat.
    engine::Event<std::int64_t, std::int32_t, bool> PlayerForfeited;
    // A seat of the current game that ran out of time or forfeited is this client's to play from now on: the
    // server asked it to commit that seat's moves.
    engine::Event<std::int32_t> SeatTakenOver;
    // The current game was aborted by the server; the table is reset and the lobby entered again.
    engine::Event<std::int64_t> GameAborted;
    // The in-game presence of the current game's seats changed (seat, presence).
    engine::Event<std::int32_t, Fennick::CorvaneModule::EPresence> SeatPresenceChanged;
    // Asks the server for the whole news of a game (nothing when not signed in).
    void RequestGameNews(std::int64_t gameId);

    // Game messages to the other clients of the current game, through the server's multicast to the seats
    // present: the local log with its type, a seat ready in a simultaneous phase, a seat done with its final plant
    // conversion. Without a current online game the log's and the ready message loop back here; the plant
    // conversion's is not sent. An observer sends nothing.
    void SendMessage(Pavlune::MessageType type, const std::vector<std::int32_t>& receivers);
    void SendPlayerReadyMessage(const Pavlune::PlayerReadyMessage& message);
    void SendPlayerFinalPlantConversion(const Pavlune::FinalPlantConversionMessage& message);
    // The end of the current game in the results' order (best first: points, then credits): the server gets each
    // seat's place, and once it answered, the outcome is confirmed for the user's seat and done runs.
    void GameOver(const std::vector<online::protocol::SeatResult>& ordered, std::function<void()> done);

    // Social side: the general, lobby and chat workflows the lists, presences, chat and invitations come from,
    // and the localized text of a key (the key itself when untranslated).
    void AttachSocial(GeneralWorkflow& general, LobbyWorkflow& lobby, ChatWorkflow& chat,
                      std::function<std::string(const std::string&)> localize);
    // The general workflow of the social side; none before AttachSocial.
    GeneralWorkflow* General() const { return m_General; }
    using SeatPlayer = SocialLists::SeatPlayer;
    using PlayerList = SocialLists::PlayerList;
    SocialLists& Social() { return m_Social; }
    const SocialLists& Social() const { return m_Social; }
    LobbySeating& Seating() { return m_Seating; }
    const LobbySeating& Seating() const { return m_Seating; }
    ChatRelay& Chat() { return m_ChatRelay; }
    const ChatRelay& Chat() const { return m_ChatRelay; }

    engine::Event<std::int64_t, const com::quillory::Player&, bool> InviteAnswerReceived;

    // The started games the menus list: the user's own, readable games that are not ignored. Reading the list
    // never forfeits a game: an unreadable one is left out.
    std::vector<Fennick::CorvaneModule::StatusReport> GetStartedGamesList() const;
    // The last started-games list as the server sent it.
    const std::vector<com::quillory::async::StatusReport>& StartedReports() const { return m_Reports; }
    // The games of that list the user can enter now: under way, not the current game, and the user's seat has
    // neither forfeited nor run out of time.
    bool CanConnectedPlayerJoinGame(const com::quillory::async::StatusReport& report) const;
    const std::vector<com::quillory::async::StatusReport>& StartedAndJoinableGameList() const { return m_Joinable; }
    const com::quillory::async::StatusReport* GetStartedGameStatusReport(std::int64_t gameId) const;
    bool IsStartedGame(std::int64_t gameId) const { return GetStartedGameStatusReport(gameId) != nullptr; }
    // Invitations found in the first list after sign-in, waiting to be shown, and the invited games since started.
    std::deque<Fennick::CorvaneModule::StatusReport>& InviteGameList() { return m_InviteGameList; }
    std::deque<Fennick::CorvaneModule::StatusReport>& InviteStartedGameList() { return m_InviteStartedGameList; }
    void AnswerInvite(std::int64_t gameId, bool accept);
    void CancelInviteGame(std::int64_t gameId);
    std::int64_t LastGameIdAnswered() const { return m_LastGameIdAnswered; }

    // The game-server session ended (after the sign-out pop-up, when one was due).
    engine::Event<> DisconnectedFromServer;
    // A game this user created with invited friends now exists on the server.
    engine::Event<const com::quillory::async::GameDetails&> PrivateGameCreated;
    // A started online game was joined through the bridge (an invited game that started, a notified game): the
    // game's id and record, for the listener that loads the game scene.
    engine::Event<std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&> GameStartEvent;
    // The game creation that joins started games (the online branch of the front end's).
    void SetGameCreation(IGameCreation* creation) { m_Creation = creation; }
    // Joins a started game of the user's list and raises GameStartEvent; false when it cannot be joined now.
    bool JoinStartedGame(std::int64_t gameId);
    // Not while the online creation page, the loading page or a message pop-up is up, nor while a game runs.
    bool IsAllowedToJoinLobby() const;
    // Not over the invitation pop-up, the loading page or a message pop-up, nor in the set-up, production and
    // turn-order phases of a running game.
    bool IsAllowedToShowInvitePopup() const;
    // The per-frame invitation steps: the next pending invitation is shown, the next started invited game
    // announced, each only while its guards hold.
    void CheckPendingGameInvite();
    void CheckStartedInviteGame();
    // A real-time game of the user's list taken up again: the server is told before the user looks at it.
    void ResumeSynchronousGame(std::int64_t gameId);
    // Opens the chat lobby of a private game of the user's list that waits for its invitees.
    void JoinPrivateLobby(std::int64_t gameId);

    // IServerConnectionHandler.
    ::QV_GameInfo* GameInfo() override { return m_Table; }
    std::int32_t MyLocalId() const override { return m_MySeat; }
    const std::optional<quillory::Player>& ConnectedPlayer() const override { return m_ConnectedPlayer; }
    void SetConnectedPlayer(const quillory::Player& player) override { m_ConnectedPlayer = player; }
    std::optional<Fennick::CorvaneModule::GameConfiguration> CurrentGameConfiguration() const override;
    bool IsAuthenticated() const override;
    const std::vector<Fennick::CorvaneModule::StatusReport>& StartedGamesList() const override { return m_Started; }
    void GetStartedGameList() override;
    void ForfeitGame(std::int64_t gameId) override;
    void LeaveGame(bool enterLobby) override;
    void ResetOutgoingPacketState() override { m_Connection.ResetOutgoingPacketState(); }
    std::optional<Fennick::CorvaneModule::GameConfigurationData> DecodeGameConfigurationData(
        const std::string& bytes) const override;
    Fennick::CorvaneModule::StatusReport* FindStartedGame(std::int64_t gameId) override;
    std::optional<std::int32_t> TurnIndex() const override { return m_TurnIndex; }
    std::vector<std::uint8_t> SerializeEventLog(const GameStateBase& log) override;
    void CommitAction(const Fennick::CorvaneModule::CommitActionRequest& request,
                      std::function<void(const Fennick::CorvaneModule::CommitOutcome&)> completion) override;

    // The strict decoder of a game configuration's bytes (what DecodeGameConfigurationData runs), for readers
    // without a session: none, logged, when they are not exactly a configuration record holding a settings record.
    static std::optional<Fennick::CorvaneModule::GameConfigurationData> DecodeConfigurationRecord(
        const std::string& bytes);
    // The record's bytes as the server carries them in a game configuration.
    static std::string EncodeGameConfigurationData(const Fennick::CorvaneModule::GameConfigurationData& record);
    static Fennick::CorvaneModule::StatusReport ToRecord(const com::quillory::async::StatusReport& report);
    static quillory::Player ToRecord(const com::quillory::Player& player);
    static Fennick::CorvaneModule::GameConfiguration ToRecord(
        const com::quillory::async::GameConfiguration& configuration);

    // Merges a log another client committed into the table's log: events before the local cursor stay, the tail
    // keeps each event once by identity in the received order. Returns whether the local log was sent back.
    bool OnGameStateUpdated(std::int64_t gameId, std::int32_t playerId, const std::string& state);

    // A status report's log, merged when it holds more events than the local log; a log the local one already
    // begins with is told as the server's (ServerLogMerged) all the same.
    void MergeServerLog(std::int64_t gameId, const std::string& state);

private:
    void OnReports(const com::quillory::async::GameStatusReportRequest& reports);
    void OnGameReport(const com::quillory::async::GameStatusReportRequest& answer);
    void ResyncCurrentGame(const com::quillory::async::GameStatusReportRequest& reports);
    void RefillJoinable();
    void OnSocialAuthenticated();
    void OnInvitationAnswered(std::int64_t gameId, const com::quillory::Player& invitee, bool accept);
    void ScanInvitations(const com::quillory::async::GameStatusReportRequest& reports);
    void ConfirmGamesOfAnotherVersion(const com::quillory::async::GameStatusReportRequest& reports);
    void ForfeitGameFallback(const com::quillory::async::StatusReport& report);
    std::int32_t AuthenticatedWwwId() const;
    void OnActionRequired(const com::quillory::async::ActionRequiredRequest& required);
    void OnClockReceived(const com::quillory::async::ClocksStatusRequest& clocks);
    void OnPlayerTimeout(const com::quillory::async::PlayerTimeoutRequest& timeout);
    void OnPlayerReplaced(const com::quillory::async::PlayerReplacedRequest& replaced);
    void OnPlayerForfeit(const com::quillory::async::GameForfeitedRequest& forfeited);
    void OnGameAborted(const com::quillory::async::GameAbortedRequest& aborted);
    void OnSeatPresences(const std::map<std::int32_t, GameWorkflow::Presence>& changes);
    bool SendLogTo(std::int32_t seat);
    void OnClientData(const com::quillory::async::ClientDataRequest& data);
    void ReceiveMessageType(Pavlune::MessageType type);
    void MulticastToNextPlayers(const Pavlune::IMessage& message, const char* what);
    void OnDeAuthenticated();
    void OnError(const com::quillory::async::ErrorRequest& error);
    void OnGameCreated(const com::quillory::async::GameCreatedRequest& created);
    std::string Localized(const std::string& key) const;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    GameWorkflow& m_Games;
    ::QV_GameInfo* m_Table = nullptr;
    std::optional<std::int64_t> m_CurrentGame;
    std::int32_t m_MySeat = -1;
    std::optional<quillory::Player> m_ConnectedPlayer;
    std::vector<Fennick::CorvaneModule::StatusReport> m_Started;
    std::optional<std::int32_t> m_TurnIndex;
    bool m_ListAsked = false;
    std::chrono::steady_clock::time_point m_LastPoll{}, m_LastList{};
    std::vector<com::quillory::async::StatusReport> m_Reports;
    std::vector<com::quillory::async::StatusReport> m_Joinable;

    GeneralWorkflow* m_General = nullptr;
    LobbyWorkflow* m_Lobby = nullptr;
    ChatWorkflow* m_Chat = nullptr;
    std::function<std::string(const std::string&)> m_Localize;
    bool _initialGameStartedFetch = true;
    bool m_HasPreviousList = false;
    std::deque<Fennick::CorvaneModule::StatusReport> m_InviteGameList, m_InviteStartedGameList;
    std::set<std::int64_t> m_CancelledInviteGameList;
    // The games this session forfeited as unreadable, or whose outcome or abort it confirmed as made by another
    // version of the program.
    std::set<std::int64_t> m_ConfirmedOtherVersionGames;
    std::int64_t m_LastGameIdAnswered = -1;
    IGameCreation* m_Creation = nullptr;
    std::mutex m_MergeLock;
    SocialLists m_Social{m_Authentication, *this};
    LobbySeating m_Seating{m_Authentication, *this};
    ChatRelay m_ChatRelay{m_Connection, *this};
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
