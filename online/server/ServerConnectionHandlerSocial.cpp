// The bridge's social side: the social parts attached to their workflows, the started-games list as the menus
// read it, and the invitations of that list.
#include <algorithm>

#include "app/VersionConfig.h"
#include "engine/core/Debug.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/OnlinePages.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;
using Fennick::CorvaneModule::EPresence;

namespace {
const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;
}

void ServerConnectionHandler::AttachSocial(GeneralWorkflow& general, LobbyWorkflow& lobby, ChatWorkflow& chat,
                                           std::function<std::string(const std::string&)> localize)
{
    if (m_General) return;
    m_General = &general;
    m_Lobby = &lobby;
    m_Chat = &chat;
    m_Localize = localize;
    m_Social.Attach(general, lobby);
    m_Seating.Attach(lobby);
    m_ChatRelay.Attach(chat, lobby, std::move(localize));
    const auto authenticated = m_Authentication.Authenticated.Subscribe([this] { OnSocialAuthenticated(); });
    const auto answered = m_General->invitationAnsweredListener.Subscribe(
        [this](std::int64_t gameId, const com::quillory::Player& invitee, bool accept) {
            OnInvitationAnswered(gameId, invitee, accept);
        });
    // A one-game answer to the general workflow brings that game's news, as the handler's own one-game polls do.
    const auto onePoll =
        m_General->OneGamePollSent.Subscribe([this](std::int64_t id) { m_Games.ExpectOneGameAnswer(id); });
    m_Unsubscribe.push_back([=, this] {
        m_Authentication.Authenticated.Unsubscribe(authenticated);
        m_General->invitationAnsweredListener.Unsubscribe(answered);
        m_General->OneGamePollSent.Unsubscribe(onePoll);
    });
    if (IsAuthenticated()) OnSocialAuthenticated();
}

void ServerConnectionHandler::OnSocialAuthenticated()
{
    if (!m_CurrentGame) m_Seating.EnterLobby();
    m_General->SubscribePresenceService();
}

std::int32_t ServerConnectionHandler::AuthenticatedWwwId() const
{
    const auto& player = m_Authentication.AuthenticatedPlayer();
    return player ? player->w_w_w_id() : 0;
}

std::vector<FlowReport> ServerConnectionHandler::GetStartedGamesList() const
{
    std::vector<FlowReport> list;
    const std::int32_t me = AuthenticatedWwwId();
    if (!me) return list;
    for (const auto& report : m_Reports) {
        if (!DecodeGameConfigurationData(report.configuration().data())) {
            Orvo::Log::Error(Orvo::Format("Can't load data from game {0}. It is not listed.", report.game_id()), kTag);
            continue;
        }
        const bool mine = std::any_of(report.players().begin(), report.players().end(),
                                      [me](const com::quillory::Player& p) { return p.w_w_w_id() == me; });
        if (!mine || !ScalableServerHelper::IsStillValid(report, me)) continue;
        list.push_back(ToRecord(report));
    }
    return list;
}

void ServerConnectionHandler::ConfirmGamesOfAnotherVersion(const async::GameStatusReportRequest& reports)
{
    // A game this program cannot load would stay open for its seats for ever: once a session, a game without a
    // readable configuration is forfeited, and one made by another version of the program has its outcome
    // confirmed for every seat that has not seen it, or its abort for every player.
    if (!AuthenticatedWwwId()) return;
    for (const auto& report : reports.reports()) {
        if (m_ConfirmedOtherVersionGames.count(report.game_id())) continue;
        if (!report.has_configuration()) {
            m_ConfirmedOtherVersionGames.insert(report.game_id());
            ForfeitGameFallback(report);
            continue;
        }
        const auto record = DecodeConfigurationRecord(report.configuration().data());
        const auto settings = record ? QV_GameInfo::DecodeGameInfoData(record->GameInfoData) : std::nullopt;
        if (!settings) {
            Orvo::Log::Error(Orvo::Format("Can't load data from game {0}. Forfeiting.\nThe configuration record "
                                          "does not decode\n{1}",
                                          report.game_id(), engine::Debug::CaptureStackTrace(0)),
                             kTag);
            m_ConfirmedOtherVersionGames.insert(report.game_id());
            ForfeitGameFallback(report);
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

void ServerConnectionHandler::ForfeitGameFallback(const async::StatusReport& report)
{
    // The same request once per player of the game: the server takes each for the sender's seat.
    for (int i = 0; i < report.players_size(); ++i) m_Connection.Requests().SendGameForfeitRequest(report.game_id());
}

void ServerConnectionHandler::ScanInvitations(const async::GameStatusReportRequest& reports)
{
    // Invited games that have started since the previous list are announced once.
    if (m_HasPreviousList) {
        for (const auto& before : m_Reports) {
            if (before.status() != async::WAITING_INVITATION) continue;
            for (const auto& now : reports.reports())
                if (now.game_id() == before.game_id() && now.status() == async::IN_PROGRESS)
                    m_InviteStartedGameList.push_back(ToRecord(now));
        }
    }
    if (!_initialGameStartedFetch || !IsAuthenticated()) return;
    const std::int32_t me = AuthenticatedWwwId();
    for (const auto& report : reports.reports()) {
        if (!report.has_invitation()) continue;
        if (report.status() == async::ABORTED || report.status() == async::ABORTING) {
            Orvo::Log::Info("Game aborted, no invitation displayed", kTag);
            continue;
        }
        std::int32_t mySeat = 0;
        for (const auto& player : report.players())
            if (player.w_w_w_id() == me) mySeat = player.id();
        // Offered only when every confirmation before the user's own seat was accepted and the walk never met the
        // user's seat: an invitation the user already answered, or still has to answer through its pop-up, is
        // not queued again from a list.
        bool show = true;
        for (const auto& confirmation : report.invitation().confirmation()) {
            if (!confirmation.accepted() || confirmation.player_id() == mySeat) {
                show = false;
                break;
            }
        }
        if (show) m_InviteGameList.push_back(ToRecord(report));
    }
    _initialGameStartedFetch = false;
}

void ServerConnectionHandler::AnswerInvite(std::int64_t gameId, bool accept)
{
    if (!m_General) return;
    m_General->AnswerInvitation({}, gameId, accept);
    m_LastGameIdAnswered = gameId;
}

void ServerConnectionHandler::CancelInviteGame(std::int64_t gameId)
{
    if (!m_InviteGameList.empty() && m_InviteGameList.front().gameId == gameId) {
        Orvo::Log::Info(Orvo::Format("Next game invitation cancelled: {0}", gameId), kTag);
        m_InviteGameList.pop_front();
        return;
    }
    if (IOnlinePages* pages = IOnlinePages::Instance(); pages && pages->ShownInvitation() == gameId) {
        Orvo::Log::Info(Orvo::Format("Current displayed game invitation cancelled: {0}", gameId), kTag);
        pages->CancelShownInvitation(gameId);
        return;
    }
    Orvo::Log::Info(Orvo::Format("Another game invitation cancelled: {0}", gameId), kTag);
    m_CancelledInviteGameList.insert(gameId);
}

void ServerConnectionHandler::OnInvitationAnswered(std::int64_t gameId, const com::quillory::Player& invitee,
                                                   bool accept)
{
    if (!InviteAnswerReceived.Empty()) InviteAnswerReceived.Raise(gameId, invitee, accept);
    Orvo::Log::Info(Orvo::Format("Received Invite Answer: {0} (accepted: {1})", gameId, accept), kTag);
    GetStartedGameList();
    if (accept && invitee.w_w_w_id() == AuthenticatedWwwId()) {
        Orvo::Log::Info(Orvo::Format("Joining lobby {0} ...", gameId), kTag);
        JoinPrivateLobby(gameId);
    }
}

}  // namespace CorvaneNet::Network::ScalableServer
