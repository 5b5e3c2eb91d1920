// The game's bridge to the game-server client: the current game as the flow reads it, the commit of a turn, the turn
// index, the merge of a log another client committed into the local log, the game messages between the clients,
// the strict reading of a game's configuration record, and the events the flow listens to. Its parts: the started
// games (Started()), the invitations (Invitations()), the game workflow (Lifecycle()), and the social side, each
// attached with the social workflows: the friend, ignore and lobby player lists with their presences (Social()),
// the lobby and the lobby game's seats (Seating()), and the chat (Chat()). Main thread only.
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
#include "online/server/GameInvitations.h"
#include "online/server/GameLifecycle.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbySeating.h"
#include "online/server/LobbyWorkflow.h"
#include "online/protocol/FinalScores.h"
#include "online/server/SocialLists.h"
#include "online/server/StartedGames.h"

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
    // A started game is being taken up again: its table, once set, is marked as reloading, so that the next list
    // of the started games tells whether this seat is to commit.
    void TakingUpStartedGame(std::int64_t gameId) { m_TakenUpGame = gameId; }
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
    // A seat of the current game that ran out of time or forfeited is this client's to play from now on: the
    // server asked it to commit that seat's moves.
    engine::Event<std::int32_t> SeatTakenOver;
    // The in-game presence of the current game's seats changed (seat, presence).
    engine::Event<std::int32_t, Fennick::CorvaneModule::EPresence> SeatPresenceChanged;

    // Game messages to the other clients of the current game, through the server's multicast to the seats
    // present: the local log with its type, a seat ready in a simultaneous phase, a seat done with its final plant
    // conversion. Without a current online game the log's and the ready message loop back here; the plant
    // conversion's is not sent. An observer sends nothing.
    void SendMessage(Pavlune::MessageType type, const std::vector<std::int32_t>& receivers);
    void SendPlayerReadyMessage(const Pavlune::PlayerReadyMessage& message);
    void SendPlayerFinalPlantConversion(const Pavlune::FinalPlantConversionMessage& message);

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
    StartedGames& Started() { return m_StartedGames; }
    const StartedGames& Started() const { return m_StartedGames; }
    GameInvitations& Invitations() { return m_Invitations; }
    const GameInvitations& Invitations() const { return m_Invitations; }
    GameLifecycle& Lifecycle() { return m_Lifecycle; }
    const GameLifecycle& Lifecycle() const { return m_Lifecycle; }

    // The game-server session ended (after the sign-out pop-up, when one was due).
    engine::Event<> DisconnectedFromServer;

    // IServerConnectionHandler.
    ::QV_GameInfo* GameInfo() override { return m_Table.get(); }
    std::int32_t MyLocalId() const override { return m_MySeat; }
    const std::optional<quillory::Player>& ConnectedPlayer() const override { return m_ConnectedPlayer; }
    void SetConnectedPlayer(const quillory::Player& player) override { m_ConnectedPlayer = player; }
    std::optional<Fennick::CorvaneModule::GameConfiguration> CurrentGameConfiguration() const override;
    bool IsInGame() const override { return m_CurrentGame.has_value(); }
    bool IsAuthenticated() const override;
    const std::vector<Fennick::CorvaneModule::StatusReport>& StartedGamesList() const override
    {
        return m_StartedGames.StartedGamesList();
    }
    void GetStartedGameList() override { m_StartedGames.GetStartedGameList(); }
    void ForfeitGame(std::int64_t gameId) override { m_Lifecycle.ForfeitGame(gameId); }
    void LeaveGame(bool enterLobby) override { m_Lifecycle.LeaveGame(enterLobby); }
    void ResetOutgoingPacketState() override { m_Connection.ResetOutgoingPacketState(); }
    std::optional<Fennick::CorvaneModule::GameConfigurationData> DecodeGameConfigurationData(
        const std::string& bytes) const override;
    Fennick::CorvaneModule::StatusReport* FindStartedGame(std::int64_t gameId) override
    {
        return m_StartedGames.FindStartedGame(gameId);
    }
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
    friend class StartedGames;
    friend class GameInvitations;
    friend class GameLifecycle;

    void ResyncCurrentGame(const com::quillory::async::GameStatusReportRequest& reports);
    void OnSocialAuthenticated();
    void ForfeitGameFallback(const com::quillory::async::StatusReport& report);
    std::int32_t AuthenticatedWwwId() const;
    void OnActionRequired(const com::quillory::async::ActionRequiredRequest& required);
    void OnClockReceived(const com::quillory::async::ClocksStatusRequest& clocks);
    void OnPlayerTimeout(const com::quillory::async::PlayerTimeoutRequest& timeout);
    void OnPlayerReplaced(const com::quillory::async::PlayerReplacedRequest& replaced);
    void OnSeatPresences(const std::map<std::int32_t, GameWorkflow::Presence>& changes);
    bool SendLogTo(std::int32_t seat);
    void OnClientData(const com::quillory::async::ClientDataRequest& data);
    // Whether a game message from the sender's seat may speak for the seat it names; logs a refusal.
    bool MaySpeakForSeat(std::int32_t sender, std::int32_t seat, const char* what) const;
    void ReceiveMessageType(Pavlune::MessageType type);
    void MulticastToNextPlayers(const Pavlune::IMessage& message, const char* what);
    void OnDeAuthenticated();
    void OnError(const com::quillory::async::ErrorRequest& error);
    std::string Localized(const std::string& key) const;

    ServerConnection& m_Connection;
    AuthenticationWorkflow& m_Authentication;
    GameWorkflow& m_Games;
    // The table of the game played, owned by the game's side; none once that table is gone.
    Fennick::CorvaneModule::HeldGameInfo<::QV_GameInfo> m_Table;
    std::optional<std::int64_t> m_CurrentGame;
    std::optional<std::int64_t> m_TakenUpGame;
    std::int32_t m_MySeat = -1;
    // Set by each sign-in; the next report of the current game resynchronizes the send queue with the server.
    bool m_ResyncOnNextReport = false;
    std::optional<quillory::Player> m_ConnectedPlayer;
    std::optional<std::int32_t> m_TurnIndex;

    GeneralWorkflow* m_General = nullptr;
    LobbyWorkflow* m_Lobby = nullptr;
    ChatWorkflow* m_Chat = nullptr;
    std::function<std::string(const std::string&)> m_Localize;
    std::mutex m_MergeLock;
    SocialLists m_Social{m_Authentication, *this};
    LobbySeating m_Seating{m_Authentication, *this};
    ChatRelay m_ChatRelay{m_Connection, *this};
    StartedGames m_StartedGames{m_Connection, m_Authentication, m_Games, *this};
    GameInvitations m_Invitations{m_Connection, m_Authentication, m_Games, *this};
    GameLifecycle m_Lifecycle{m_Connection, m_Authentication, m_Games, *this};
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer
