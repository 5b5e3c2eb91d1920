#include "online/server/ServerConnectionHandler.h"

#include <algorithm>

#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/ByteConverter.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using Fennick::CorvaneModule::CommitActionRequest;
using Fennick::CorvaneModule::CommitOutcome;
using Fennick::CorvaneModule::EGameMode;
using Fennick::CorvaneModule::GameConfiguration;
using Fennick::CorvaneModule::GameConfigurationData;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

// The game's settings record as it travels in a game configuration.
struct GameConfigurationRecord {
    static constexpr const char* SerializedTypeName = "QVD.Online.GameConfigurationData";
    std::int32_t FirstPlayer = 0;
    std::optional<std::vector<std::int32_t>> PlayerOrder;
    std::optional<std::string> GameInfoData;
    bool IsRematch = false;
    bool hasBotSwawp = false;
    std::int32_t Priority = 0;
    bool IsInvitationGame = false;
    std::optional<std::string> OnlineGameVersion;

    template <typename L>
    static void DescribeLayout(L& layout) {
        layout.Member("FirstPlayer", &GameConfigurationRecord::FirstPlayer);
        layout.Member("PlayerOrder", &GameConfigurationRecord::PlayerOrder);
        layout.Member("GameInfoData", &GameConfigurationRecord::GameInfoData);
        layout.Member("IsRematch", &GameConfigurationRecord::IsRematch);
        layout.Member("hasBotSwawp", &GameConfigurationRecord::hasBotSwawp);
        layout.Member("Priority", &GameConfigurationRecord::Priority);
        layout.Member("IsInvitationGame", &GameConfigurationRecord::IsInvitationGame);
        layout.Member("OnlineGameVersion", &GameConfigurationRecord::OnlineGameVersion);
    }
};

bool SameEvent(const IEvent& a, const IEvent& b) {
    return a.GetPlayerLocalID() == b.GetPlayerLocalID() && a.GetTime() == b.GetTime();
}

void LogDebug(std::string_view text) {
    Orvo::Log::Message(Orvo::Log::Verbosity::DEBUG, text, &kTag, nullptr);
}

std::string Describe(const IEvent& event) {
    return Orvo::Format("{0} ProxyPlayerID: {1} Time: {2}", event.GetPlayerLocalID(), event.GetProxyPlayerLocalID(),
                        event.GetTime());
}

}  // namespace

ServerConnectionHandler::ServerConnectionHandler(ServerConnection& connection, AuthenticationWorkflow& authentication,
                                                 GameWorkflow& games)
    : m_Connection(connection), m_Authentication(authentication), m_Games(games) {
    const auto reports = m_Games.StatusReportsReceived.Subscribe(
        [this](const async::GameStatusReportRequest& list) { OnReports(list); });
    const auto required = m_Games.ActionRequired.Subscribe(
        [this](const async::ActionRequiredRequest& request) { OnActionRequired(request); });
    const auto updated = m_Games.GameStateUpdated.Subscribe([this](const async::GameStateUpdatedRequest& request) {
        m_TurnIndex = request.turn_index();
        OnGameStateUpdated(request.game_id(), request.player_id(), request.state());
    });
    const auto authenticated = m_Authentication.Authenticated.Subscribe([this] {
        if (const auto& player = m_Authentication.AuthenticatedPlayer()) m_ConnectedPlayer = ToRecord(*player);
        GetStartedGameList();
        if (!Authenticated.Empty()) Authenticated.Raise();
    });
    const auto failed = m_Authentication.FailedToAuthenticate.Subscribe([this] { m_ConnectedPlayer.reset(); });
    const auto deauthenticated = m_Authentication.DeAuthenticated.Subscribe([this] { OnDeAuthenticated(); });
    const auto created = m_Games.GameCreated.Subscribe([this](const async::GameCreatedRequest& push) { OnGameCreated(push); });
    const auto forfeited = m_Games.GameForfeited.Subscribe([this](const async::GameForfeitedRequest& push) {
        PlayerForfeited.Raise(push.game_id(), push.player_id(), push.aborted());
    });
    const auto error = m_Connection.Subscribe<async::ErrorRequest>(
        [this](const async::ErrorRequest& request, std::int64_t) { OnError(request); });
    m_Unsubscribe.push_back([this, deauthenticated, created, forfeited, error] {
        m_Authentication.DeAuthenticated.Unsubscribe(deauthenticated);
        m_Games.GameCreated.Unsubscribe(created);
        m_Games.GameForfeited.Unsubscribe(forfeited);
        m_Connection.Unsubscribe<async::ErrorRequest>(error);
    });
    m_Unsubscribe.push_back([this, reports, required, updated, authenticated, failed] {
        m_Games.StatusReportsReceived.Unsubscribe(reports);
        m_Games.ActionRequired.Unsubscribe(required);
        m_Games.GameStateUpdated.Unsubscribe(updated);
        m_Authentication.Authenticated.Unsubscribe(authenticated);
        m_Authentication.FailedToAuthenticate.Unsubscribe(failed);
    });
}

ServerConnectionHandler::~ServerConnectionHandler() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

void ServerConnectionHandler::RequestGameNews(std::int64_t gameId) { m_Games.GetStartedGames(gameId, nullptr); }

void ServerConnectionHandler::SetCurrentGame(::QV_GameInfo* table, std::optional<std::int64_t> gameId) {
    m_Table = table;
    m_CurrentGame = gameId;
}

bool ServerConnectionHandler::IsAuthenticated() const {
    return m_Authentication.GetAuthenticationState() == AuthenticationState::Authenticated;
}

std::optional<GameConfiguration> ServerConnectionHandler::CurrentGameConfiguration() const {
    if (!m_CurrentGame) return std::nullopt;
    for (const FlowReport& report : m_Started)
        if (report.gameId == *m_CurrentGame) return report.configuration;
    return std::nullopt;
}

FlowReport* ServerConnectionHandler::FindStartedGame(std::int64_t gameId) {
    for (FlowReport& report : m_Started)
        if (report.gameId == gameId) return &report;
    return nullptr;
}

void ServerConnectionHandler::Update(std::chrono::steady_clock::time_point now) {
    if (m_Table) m_Table->UpdateCurrentPlayerClock();
    if (m_General) {
        CheckPendingGameInvite();
        CheckStartedInviteGame();
    }
    if (!IsAuthenticated() || m_ListAsked || m_LastPoll > m_LastList) return;
    if (now < m_LastPoll + kWhatsNewPussycatDelay) return;
    GetStartedGameList();
}

void ServerConnectionHandler::GetStartedGameList() {
    // One poll at a time: the next goes out once this one is answered.
    if (m_ListAsked || !IsAuthenticated()) return;
    m_ListAsked = true;
    m_LastPoll = std::chrono::steady_clock::now();
    m_Games.GetStartedGames(std::nullopt, [this](GameWorkflow::Error) { m_ListAsked = false; });
}

void ServerConnectionHandler::OnReports(const async::GameStatusReportRequest& reports) {
    if (m_General) ScanInvitations(reports);
    m_Reports.assign(reports.reports().begin(), reports.reports().end());
    m_HasPreviousList = true;
    m_LastList = std::chrono::steady_clock::now();
    m_Started.clear();
    for (const auto& report : reports.reports()) {
        m_Started.push_back(ToRecord(report));
        if (m_CurrentGame && report.game_id() == *m_CurrentGame) m_TurnIndex = report.turn_index();
    }
    if (!StartedGameListReceived.Empty()) StartedGameListReceived.Raise();
    for (const auto& report : reports.reports()) {
        if (!m_CurrentGame || report.game_id() != *m_CurrentGame) continue;
        // A commit whose answer the link lost is sent again when the server has not taken it, else let go.
        m_Connection.ReceivedGameStatusReportToResync(report);
        // The server's log may hold moves whose push this client missed (not yet in the game, or offline).
        MergeServerLog(report.game_id(), report.data());
        if (const FlowReport* current = FindStartedGame(report.game_id())) {
            if (!StatusReportToResyncReceived.Empty()) StatusReportToResyncReceived.Raise(*current);
        }
    }
}

void ServerConnectionHandler::OnActionRequired(const async::ActionRequiredRequest& required) {
    if (!m_CurrentGame || required.game_id() != *m_CurrentGame) return;
    LogDebug(Orvo::Format("Received Start turn for player {0}",
                          required.next_player_ids_size() ? required.next_player_ids(0) : -1));
    m_TurnIndex = required.turn_index();
    if (FlowReport* report = FindStartedGame(required.game_id())) {
        report->activePlayer = m_MySeat;
        report->turnId = required.next_player_ids_size() ? required.next_player_ids(0) : m_MySeat;
    }
    MergeServerLog(required.game_id(), required.state());
}

void ServerConnectionHandler::ForfeitGame(std::int64_t gameId) {
    if (gameId == -1 && m_CurrentGame) gameId = *m_CurrentGame;
    m_Games.GameForfeit(gameId, [this, gameId](GameWorkflow::Error error) {
        if (error) {
            // A forfeit the server did not take keeps the game.
            Orvo::Log::Error(Orvo::Format("Forfeit of game {0} failed: {1}", gameId, ErrorName(*error)), kTag);
            return;
        }
        if (m_CurrentGame && *m_CurrentGame == gameId) SetCurrentGame(nullptr, std::nullopt);
        GetStartedGameList();
    });
}

void ServerConnectionHandler::LeaveGame(bool) {
    SetCurrentGame(nullptr, std::nullopt);
    GetStartedGameList();
}

std::vector<std::uint8_t> ServerConnectionHandler::SerializeEventLog(const GameStateBase& log) {
    std::string bytes;
    std::string error;
    if (!CorvaneNetSerializer::Serialize(bytes, log, &error)) {
        Orvo::Log::Error("The event log does not encode: " + error, kTag);
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

void ServerConnectionHandler::CommitAction(const CommitActionRequest& request,
                                           std::function<void(const CommitOutcome&)> completion) {
    async::CommitActionRequest commit;
    commit.set_game_id(request.GameId);
    commit.set_player_id(request.LocalPlayerId);
    commit.set_next_state(std::string(request.NextState.begin(), request.NextState.end()));
    for (std::int32_t id : request.NextPlayerIds) commit.add_next_player_ids(id);
    commit.set_next_summary_data(std::string(request.Summary.begin(), request.Summary.end()));
    commit.set_turn_index(request.TurnIndex.value_or(0));
    commit.set_broadcast(request.Broadcast);
    const std::string sent = commit.next_state();
    const std::int64_t gameId = request.GameId;
    m_Games.CommitAction(commit, [this, completion, sent, gameId](GameWorkflow::Error error, std::int32_t turnIndex) {
        if (!error) {
            m_TurnIndex = turnIndex;
            if (completion) completion({CommitOutcome::EKind::Committed, 0});
            return;
        }
        if (*error != kRequestTimedOut && *error != ErrorCode::WRONG_STATE) {
            if (completion) completion({CommitOutcome::EKind::Failed, static_cast<std::int32_t>(*error)});
            return;
        }
        // No answer: the commit counts only when the server's report holds the committed log.
        m_ListAsked = false;
        m_Games.GetStartedGames(gameId, [this, completion, sent, gameId](GameWorkflow::Error listError) {
            const FlowReport* report = listError ? nullptr : FindStartedGame(gameId);
            const bool held = report && report->data == sent;
            if (completion) completion({held ? CommitOutcome::EKind::Committed : CommitOutcome::EKind::Superseded, 0});
        });
    });
}

void ServerConnectionHandler::MergeServerLog(std::int64_t gameId, const std::string& state) {
    if (state.empty() || !m_Table || !m_Table->GameState) return;
    std::string error;
    auto received = CorvaneNetSerializer::DeserializeGameStateBase(state, &error);
    const int local = m_Table->GameState->EventsCount();
    // Only a log longer than the local one brings anything; nothing is answered to a report.
    if (!received || !received->Events || static_cast<int>(received->Events->size()) <= local) return;
    OnGameStateUpdated(gameId, 0, state);
}

bool ServerConnectionHandler::OnGameStateUpdated(std::int64_t gameId, std::int32_t playerId, const std::string& state) {
    LogDebug("Entering GameStateUpdate before if");
    if (state.empty() || !m_CurrentGame || *m_CurrentGame != gameId || !m_Table || !m_Table->GameState) return false;
    std::lock_guard<std::mutex> lock(m_MergeLock);
    std::string error;
    auto received = CorvaneNetSerializer::DeserializeGameStateBase(state, &error);
    if (!received) {
        Orvo::Log::Error("The pushed event log does not decode: " + error, kTag);
        return false;
    }
    ::GameState& local = *m_Table->GameState;
    if (!local.Base()) local.SetBase(std::make_shared<GameStateBase>());
    auto& mine = local.Base()->Events;
    if (!mine) mine.emplace();
    const std::vector<std::shared_ptr<IEvent>> theirs = received->Events ? *received->Events : std::vector<std::shared_ptr<IEvent>>{};
    const int L = static_cast<int>(mine->size());
    const int R = static_cast<int>(theirs.size());
    const int C = std::clamp(local.CurrentEventIndex, 0, L);
    Orvo::Log::Info(Orvo::Format("GameStateUpdate sent by {0}", playerId), kTag);
    Orvo::Log::Info(Orvo::Format("Previous Event Size {0}", L), kTag);
    Orvo::Log::Info(Orvo::Format("Receiving Event Size {0}", R), kTag);
    Orvo::Log::Info(Orvo::Format("Local currentIndex {0}", C), kTag);
    bool mismatch = false;
    if (L >= 1 && C >= 2) {
        for (int i = 0; i <= C - 2 && i < R; ++i) {
            if (!SameEvent(*(*mine)[std::size_t(i)], *theirs[std::size_t(i)])) {
                Orvo::Log::Error("Somethig went wrong, one of our registered events in the wrong order", kTag);
                mismatch = true;
            }
        }
    }
    if (R < L) {
        Orvo::Log::Error("Somethig went wrong, the sender did not receive some of my previous events", kTag);
        SendLogTo(playerId);
        return true;
    }
    // The tail from the cursor: each event once, by identity, in the received order; a local event the sender
    // did not have keeps its place before or after the received one by seat.
    std::vector<std::shared_ptr<IEvent>> tail;
    auto holds = [&tail](const IEvent& event) {
        return std::any_of(tail.begin(), tail.end(), [&event](const auto& kept) { return SameEvent(*kept, event); });
    };
    auto put = [&](const std::shared_ptr<IEvent>& event) {
        if (!holds(*event)) tail.push_back(event);
    };
    const std::vector<std::shared_ptr<IEvent>> localTail(mine->begin() + C, mine->end());
    auto holdsLocal = [&localTail](const IEvent& event) {
        return std::any_of(localTail.begin(), localTail.end(), [&event](const auto& kept) { return kept.get() == &event; });
    };
    auto inReceived = [&](const IEvent& event) {
        for (int i = C; i < R; ++i)
            if (SameEvent(*theirs[std::size_t(i)], event)) return true;
        return false;
    };
    for (int i = C; i < R; ++i) {
        const auto& incoming = theirs[std::size_t(i)];
        if (i < L) {
            const auto& kept = (*mine)[std::size_t(i)];
            if (SameEvent(*kept, *incoming)) {
                put(kept);
            } else if (inReceived(*kept)) {
                put(incoming);  // the local event comes later in the received order
            } else if (kept->GetPlayerLocalID() < incoming->GetPlayerLocalID()) {
                LogDebug("Local Event kept before : PlayerLocalID: " + Describe(*kept));
                put(kept);
                put(incoming);
            } else {
                LogDebug("NEW EVENT ordering before me : PlayerLocalID: " + Describe(*incoming));
                put(incoming);
                put(kept);
            }
        } else {
            LogDebug("NEW EVENT : PlayerLocalID: " + Describe(*incoming));
            put(incoming);
        }
    }
    mine->resize(std::size_t(C));
    for (const auto& event : tail) {
        // A move from another client is played here as it was played there: fresh, not as a replayed record.
        if (auto* action = dynamic_cast<GameActionEvent*>(event.get()); action && !holdsLocal(*event))
            GameActionEventExtension::ResetHasPlayedAction(*action);
    }
    mine->insert(mine->end(), tail.begin(), tail.end());
    if (!ServerLogMerged.Empty()) ServerLogMerged.Raise(R);
    if (!mismatch) return false;
    SendLogTo(playerId);
    return true;
}

void ServerConnectionHandler::SendLogTo(std::int32_t seat) {
    if (!m_CurrentGame || !m_Table || !m_Table->GameState || !m_Table->GameState->Base() || seat <= 0) return;
    // The local log goes back to that seat as a game-state message.
    const std::vector<std::uint8_t> bytes = SerializeEventLog(*m_Table->GameState->Base());
    m_Games.MulticastData(*m_CurrentGame, std::string(bytes.begin(), bytes.end()), {seat});
}

std::string ServerConnectionHandler::EncodeGameConfigurationData(const GameConfigurationData& record) {
    GameConfigurationRecord stored;
    stored.FirstPlayer = record.FirstPlayer;
    stored.PlayerOrder = record.PlayerOrder;
    stored.GameInfoData = record.GameInfoData;
    stored.IsRematch = record.IsRematch;
    stored.hasBotSwawp = record.hasBotSwawp;
    stored.Priority = record.Priority;
    stored.IsInvitationGame = record.IsInvitationGame;
    stored.OnlineGameVersion = record.OnlineGameVersion;
    return ByteConverter::ObjectToByteArray(&stored).value_or(std::string());
}

std::optional<GameConfigurationData> ServerConnectionHandler::DecodeGameConfigurationData(const std::string& bytes) const {
    return DecodeConfigurationRecord(bytes);
}

std::optional<GameConfigurationData> ServerConnectionHandler::DecodeConfigurationRecord(const std::string& bytes) {
    // Only the configuration record, and inside it only the settings record, are ever built from these bytes.
    auto stored = ByteConverter::ByteArrayToObject<GameConfigurationRecord>(bytes);
    if (!stored || !stored->GameInfoData || !QV_GameInfo::DecodeGameInfoData(*stored->GameInfoData)) {
        Orvo::Log::Error("The game configuration record is unreadable", kTag);
        return std::nullopt;
    }
    GameConfigurationData record;
    record.FirstPlayer = stored->FirstPlayer;
    record.PlayerOrder = stored->PlayerOrder.value_or(std::vector<std::int32_t>{});
    record.GameInfoData = *stored->GameInfoData;
    record.IsRematch = stored->IsRematch;
    record.hasBotSwawp = stored->hasBotSwawp;
    record.Priority = stored->Priority;
    record.IsInvitationGame = stored->IsInvitationGame;
    record.OnlineGameVersion = stored->OnlineGameVersion.value_or("");
    return record;
}

quillory::Player ServerConnectionHandler::ToRecord(const com::quillory::Player& player) {
    quillory::Player record;
    record.name = player.name();
    record.id = player.id();
    record.karma = player.karma();
    record.rank_score = player.rank_score();
    record.w_w_w_id = player.w_w_w_id();
    record.rank = player.rank();
    record.nb_games = player.nb_games();
    record.banned = player.banned();
    record.blocked = player.blocked();
    if (player.has_avatar()) record.avatar = quillory::Avatar{player.avatar().id(), player.avatar().location(), player.avatar().image(), {}};
    return record;
}

GameConfiguration ServerConnectionHandler::ToRecord(const async::GameConfiguration& configuration) {
    GameConfiguration record;
    record.data = configuration.data();
    record.gameMode = static_cast<EGameMode>(configuration.game_mode());
    record.minKarma = configuration.min_karma();
    record.rated = configuration.rated();
    record.timeout = configuration.timeout();
    record.firstPlayer = configuration.first_player();
    record.maxPlayers = configuration.max_players();
    record.name = configuration.name();
    return record;
}

FlowReport ServerConnectionHandler::ToRecord(const async::StatusReport& report) {
    FlowReport record;
    record.gameId = report.game_id();
    record.status = report.status();
    record.data = report.data();
    record.turnId = report.turn_id();
    record.activePlayer = report.active_player();
    record.nextPlayerIds.assign(report.next_player_ids().begin(), report.next_player_ids().end());
    for (const auto& player : report.players()) record.players.push_back(ToRecord(player));
    record.forfeiters.assign(report.forfeiters().begin(), report.forfeiters().end());
    record.timedOutPlayers.assign(report.timed_out_players().begin(), report.timed_out_players().end());
    record.leftPlayers.assign(report.left_players().begin(), report.left_players().end());
    if (report.has_configuration()) record.configuration = ToRecord(report.configuration());
    record.summaryData = report.summary_data();
    for (const auto& clock : report.clock()) record.clocks.push_back({clock.player_id(), Fennick::CorvaneModule::GameClock{clock.clock().remaining()}});
    if (report.has_invitation()) {
        FlowReport::Invitation invitation;
        invitation.invitedBy = report.invitation().invited_by();
        for (const auto& confirmation : report.invitation().confirmation())
            if (confirmation.accepted()) invitation.accepted.push_back(confirmation.player_id());
        record.invitation = std::move(invitation);
    }
    record.gameCreatedAt = report.game_created_at();
    return record;
}

}  // namespace CorvaneNet::Network::ScalableServer
