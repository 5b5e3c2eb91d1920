// The started games of the signed-in user as the bridge to the game server keeps them: the list as the server last
// sent it, the flow's records of it, the games the user can enter now, the menus' list, the poll (one at a time),
// one game's news, and the outcome or abort of a game made by another version confirmed for the user's seat.
// Main thread only.
#include "online/server/StartedGames.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include "app/VersionConfig.h"
#include "engine/core/Debug.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/ByteConverter.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "model/OnlineSynchronizationService.h"
#include "online/server/OnlinePages.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

// An answered poll ends the running game's wait for one.
void ClearPollWait()
{
    GameManager* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (game && game->GetOnlineSynchronization()) game->GetOnlineSynchronization()->waitingForPussycat = false;
}

}  // namespace

StartedGames::StartedGames(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games,
                           ServerConnectionHandler& owner)
    : m_Connection(connection), m_Authentication(authentication), m_Games(games), m_Owner(owner)
{}

void StartedGames::RequestGameNews(std::int64_t gameId) { m_Games.GetStartedGames(gameId, nullptr); }

FlowReport* StartedGames::FindStartedGame(std::int64_t gameId)
{
    for (FlowReport& report : m_Started)
        if (report.gameId == gameId) return &report;
    return nullptr;
}

void StartedGames::GetStartedGameList()
{
    // One poll at a time: the next goes out once this one is answered.
    if (m_ListAsked || !m_Owner.IsAuthenticated()) return;
    m_ListAsked = true;
    m_LastPoll = std::chrono::steady_clock::now();
    m_Games.GetStartedGames(std::nullopt, [this](GameWorkflow::Error) { m_ListAsked = false; });
}

bool StartedGames::CanConnectedPlayerJoinGame(const async::StatusReport& report) const
{
    if (report.status() != async::IN_PROGRESS) return false;
    if (m_Owner.m_CurrentGame && *m_Owner.m_CurrentGame == report.game_id()) return false;
    if (!m_Owner.m_ConnectedPlayer) return true;
    const std::int32_t me = m_Owner.m_ConnectedPlayer->w_w_w_id;
    auto isMine = [&](std::int32_t seat) {
        for (const auto& player : report.players())
            if (player.id() == seat && player.w_w_w_id() == me) return true;
        return false;
    };
    return std::none_of(report.forfeiters().begin(), report.forfeiters().end(), isMine) &&
           std::none_of(report.timed_out_players().begin(), report.timed_out_players().end(), isMine);
}

const async::StatusReport* StartedGames::GetStartedGameStatusReport(std::int64_t gameId) const
{
    for (const auto& report : m_Joinable)
        if (report.game_id() == gameId) return &report;
    return nullptr;
}

void StartedGames::RefillJoinable()
{
    m_Joinable.clear();
    for (const auto& report : m_Reports)
        if (CanConnectedPlayerJoinGame(report)) m_Joinable.push_back(report);
}

void StartedGames::OnReports(const async::GameStatusReportRequest& reports)
{
    Orvo::Log::Info("Received Started Game List", kTag);
    ClearPollWait();
    if (m_Owner.m_General) m_Owner.m_Invitations.ScanInvitations(reports);
    ConfirmGamesOfAnotherVersion(reports);
    m_Reports.assign(reports.reports().begin(), reports.reports().end());
    RefillJoinable();
    m_HasPreviousList = true;
    m_LastList = std::chrono::steady_clock::now();
    m_Started.clear();
    for (const auto& report : reports.reports()) {
        m_Started.push_back(ServerConnectionHandler::ToRecord(report));
        if (m_Owner.m_CurrentGame && report.game_id() == *m_Owner.m_CurrentGame)
            m_Owner.m_TurnIndex = report.turn_index();
    }
    if (!m_Owner.StartedGameListReceived.Empty()) m_Owner.StartedGameListReceived.Raise();
    CheckReloadedGame(reports);
    m_Owner.ResyncCurrentGame(reports);
}

void StartedGames::CheckReloadedGame(const async::GameStatusReportRequest& reports)
{
    ::QV_GameInfo* table = m_Owner.m_Table.get();
    if (!table || !table->ReloadingGame) return;
    for (const auto& report : reports.reports())
        if (report.game_id() == table->GameID && report.active_player() == m_Owner.MyLocalId()) m_LoadingWait = report;
    table->ReloadingGame = false;
}

void StartedGames::UpdateLoadingWait()
{
    if (!m_LoadingWait) return;
    // The game taken up was left before it ran: nothing to wait for.
    if (!m_Owner.m_CurrentGame || *m_Owner.m_CurrentGame != m_LoadingWait->game_id()) {
        m_LoadingWait.reset();
        return;
    }
    GameManager* games = GameManager::IsInstanced() ? GameManager::Instance() : nullptr;
    QV_Game* game = games ? games->Game() : nullptr;
    OnlineSynchronizationService* sync = game ? game->GetOnlineSynchronization() : nullptr;
    if (!sync) return;
    sync->needCommit = true;
    if (m_LoadingWait->turn_id() != m_Owner.MyLocalId()) sync->needCommitForOpponent = true;
    m_LoadingWait.reset();
}

void StartedGames::OnGameReport(const async::GameStatusReportRequest& answer)
{
    ClearPollWait();
    ConfirmGamesOfAnotherVersion(answer);
    // One game's news: its entry in the lists is brought up to date, the other games stay as they were.
    for (const auto& report : answer.reports()) {
        auto kept = std::find_if(m_Reports.begin(), m_Reports.end(),
                                 [&report](const async::StatusReport& r) { return r.game_id() == report.game_id(); });
        if (kept != m_Reports.end()) *kept = report;
        else m_Reports.push_back(report);
        if (FlowReport* started = FindStartedGame(report.game_id()))
            *started = ServerConnectionHandler::ToRecord(report);
        else m_Started.push_back(ServerConnectionHandler::ToRecord(report));
        if (m_Owner.m_CurrentGame && report.game_id() == *m_Owner.m_CurrentGame)
            m_Owner.m_TurnIndex = report.turn_index();
    }
    RefillJoinable();
    if (!m_Owner.StartedGameListReceived.Empty()) m_Owner.StartedGameListReceived.Raise();
    m_Owner.ResyncCurrentGame(answer);
}

std::vector<FlowReport> StartedGames::GetStartedGamesList() const
{
    std::vector<FlowReport> list;
    const std::int32_t me = m_Owner.AuthenticatedWwwId();
    if (!me) return list;
    for (const auto& report : m_Reports) {
        // A game without configuration was given up, and its player still finds it; one whose configuration
        // does not decode cannot be shown.
        if (report.has_configuration() && !m_Owner.DecodeGameConfigurationData(report.configuration().data())) {
            Orvo::Log::Error(Orvo::Format("Can't load data from game {0}. It is not listed.", report.game_id()), kTag);
            continue;
        }
        const bool mine = std::any_of(report.players().begin(), report.players().end(),
                                      [me](const com::quillory::Player& p) { return p.w_w_w_id() == me; });
        if (!mine || !ScalableServerHelper::IsStillValid(report, me)) continue;
        list.push_back(ServerConnectionHandler::ToRecord(report));
    }
    return list;
}

void StartedGames::ConfirmGamesOfAnotherVersion(const async::GameStatusReportRequest& reports)
{
    // A game this program cannot load would stay open for its seats for ever: once a session, a game without a
    // readable configuration is forfeited, and one made by another version of the program has its outcome
    // confirmed for every seat that has not seen it, or its abort for every player.
    if (!m_Owner.AuthenticatedWwwId()) return;
    for (const auto& report : reports.reports()) {
        if (m_ConfirmedOtherVersionGames.count(report.game_id())) continue;
        if (!report.has_configuration()) {
            m_ConfirmedOtherVersionGames.insert(report.game_id());
            m_Owner.ForfeitGameFallback(report);
            continue;
        }
        const auto record = ServerConnectionHandler::DecodeConfigurationRecord(report.configuration().data());
        const auto settings = record ? QV_GameInfo::DecodeGameInfoData(record->GameInfoData) : std::nullopt;
        if (!settings) {
            Orvo::Log::Error(Orvo::Format("Can't load data from game {0}. Forfeiting.\nThe configuration record "
                                          "does not decode\n{1}",
                                          report.game_id(), engine::Debug::CaptureStackTrace(0)),
                             kTag);
            m_ConfirmedOtherVersionGames.insert(report.game_id());
            m_Owner.ForfeitGameFallback(report);
            continue;
        }
        if (!settings->GameVersionCreated || settings->GameVersionCreated->empty() ||
            Fennick::VersionModule::VersionManager::CheckVersion(settings->GameVersionCreated))
            continue;
        if (report.status() == async::OUTCOME) {
            m_ConfirmedOtherVersionGames.insert(report.game_id());
            Orvo::Log::Error(Orvo::Format("Game {0} is in outcome and can't be loaded (is on version {1}) so we are "
                                          "sending a outcome confirmation request for everyone.",
                                          report.game_id(), *settings->GameVersionCreated),
                             kTag);
            for (std::int32_t seat : report.outcome_not_seen()) m_Games.GameOutcomeConfirmation(report.game_id(), seat);
        } else if (report.status() == async::ABORTING) {
            m_ConfirmedOtherVersionGames.insert(report.game_id());
            Orvo::Log::Error(Orvo::Format("Game {0} is aborting and can't be loaded (is on version {1}) so its abort "
                                          "is confirmed for every player.",
                                          report.game_id(), *settings->GameVersionCreated),
                             kTag);
            for (const auto& player : report.players())
                m_Games.GameAbortedConfirmation(report.game_id(),
                                                ScalableServerHelper::PlayerLocalId(report, player.w_w_w_id()));
        }
    }
}

}  // namespace CorvaneNet::Network::ScalableServer
