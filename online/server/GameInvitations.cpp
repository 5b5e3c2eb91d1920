// The invitations to online games: found in the first list after sign-in or pushed by the server, shown one at a
// time while the pages allow it, answered or cancelled; invited games that started since are announced, and an
// accepted invitation opens the game's private lobby. Main thread only.
#include "online/server/GameInvitations.h"

#include <algorithm>
#include <vector>

#include "app/ApplicationManager.h"
#include "app/VersionConfig.h"
#include "engine/core/Debug.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ChatEntry.h"
#include "online/server/OnlinePages.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

QV_Game* RunningGame() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

// The reports of the list with that status, in order; none outside the lobby, where no started invitation is
// looked for.
std::vector<async::StatusReport> GetStatusGameList(const LobbyWorkflow* lobby,
                                                   const std::vector<async::StatusReport>& list,
                                                   async::GameStatus status)
{
    // An empty result for a missing lobby workflow or another lobby state means that
    // ScanInvitations announces no started game from that list.
    std::vector<async::StatusReport> kept;
    if (!lobby || lobby->GetLobbyState() != LobbyState::InLobby) return kept;
    for (const auto& report : list)
        if (report.status() == status) kept.push_back(report);
    return kept;
}

// The reports of the first list whose game the second list holds, in the first list's order, each once.
std::vector<async::StatusReport> IntersectGameList(const std::vector<async::StatusReport>& first,
                                                   const std::vector<async::StatusReport>& second)
{
    // With games 5, 7, 7 in the first list and 7, 9 in the second, the result is the first list's
    // earlier report of 7.
    std::vector<async::StatusReport> kept;
    for (const auto& report : first) {
        const bool inSecond = std::any_of(second.begin(), second.end(), [&](const async::StatusReport& r) {
            return r.game_id() == report.game_id();
        });
        const bool already = std::any_of(kept.begin(), kept.end(),
                                         [&](const async::StatusReport& r) { return r.game_id() == report.game_id(); });
        if (inSecond && !already) kept.push_back(report);
    }
    return kept;
}

// Whether a game made by a program of an older online version cannot be played by this one.
bool IsOlderOnlineVersion(std::int32_t version) { return version < ApplicationManager::LocalOnlineVersion(); }

// The online pages, with a warning once when there are none.
IOnlinePages* Pages()
{
    // Static, so the warning comes once per run of the program and not once per call.
    static bool s_Warned = false;
    IOnlinePages* pages = IOnlinePages::Instance();
    if (!pages && !s_Warned) {
        s_Warned = true;
        Orvo::Log::Warning("No online pages: the online layer's pop-ups are not shown", kTag);
    }
    return pages;
}

}  // namespace

// Keeps references only, so all four objects must outlive this one.
GameInvitations::GameInvitations(ServerConnection& connection, AuthenticationWorkflow& authentication,
                                 GameWorkflow& games, ServerConnectionHandler& owner)
    : m_Connection(connection), m_Authentication(authentication), m_Games(games), m_Owner(owner)
{}

// The gate shared by both pop-up queues. A pop-up must not cover another pop-up or the loading
// page, nor appear in three phases of a running game; without a running game only the pages count.
bool GameInvitations::IsAllowedToShowInvitePopup() const
{
    if (IOnlinePages* pages = IOnlinePages::Instance()) {
        if (pages->IsOnStack(OnlinePage::InvitationPopup) || pages->IsOnStack(OnlinePage::LoadingPage) ||
            pages->IsOnStack(OnlinePage::GenericPopup))
            return false;
    }
    QV_Game* game = RunningGame();
    if (!game) return true;
    const EPhase phase = game->FlowContext().GetCurrentPhase();
    return phase != EPhase::Initialization && phase != EPhase::Production && phase != EPhase::PlayerOrder;
}

// Handles at most one invitation per call. While any condition of the first test fails, the queue
// is left untouched and the invitation waits for a later call.
void GameInvitations::CheckPendingGameInvite()
{
    IOnlinePages* pages = IOnlinePages::Instance();
    if (!pages || m_InviteGameList.empty() || !m_Owner.IsAuthenticated() || !m_Owner.m_Lobby ||
        m_Owner.m_Lobby->GetLobbyState() != LobbyState::InLobby || !pages->HasMainMenuBeenShown() ||
        !IsAllowedToShowInvitePopup() || !m_Owner.m_Lifecycle.IsAllowedToJoinLobby())
        return;
    const FlowReport game = m_InviteGameList.front();
    // Taken out before the checks below, so an invitation that is refused by one of them is gone
    // for good and cannot block those behind it.
    m_InviteGameList.pop_front();
    // An invitation to the game answered last can still be in the queue; it is dropped without a
    // second answer. Only one id is remembered, so an earlier answered game is not recognized
    // here.
    if (game.gameId == m_LastGameIdAnswered) {
        Orvo::Log::Info("Game invitation invalid.", kTag);
        return;
    }
    // erase returns how many marks it removed, so this both tests for a cancellation left by
    // CancelInviteGame and uses it up. A later invitation to the same game is shown again.
    if (m_CancelledInviteGameList.erase(game.gameId)) {
        Orvo::Log::Info(Orvo::Format("Game invitation cancelled: don't display invitation popup ({0})", game.gameId),
                        kTag);
        return;
    }
    const auto record = game.configuration
                            ? ServerConnectionHandler::DecodeConfigurationRecord(game.configuration->data)
                            : std::nullopt;
    if (!record) {
        // An invitation that cannot be read is not shown, and nothing is sent for it.
        Orvo::Log::Warning(Orvo::Format("Game invitation {0} is unreadable: not shown", game.gameId), kTag);
        return;
    }
    // Only a lower version is refused: with local version 5, a game of version 4 is declined,
    // while 5 and 6 go on to the pop-up.
    if (IsOlderOnlineVersion(record->OnlineGameVersion)) {
        pages->ShowPopup(OnlinePopupButtons::YesOnly,
                         Chat::EscapeMarkup(game.configuration->name) +
                             " invitation has been ignored. Server game version is different of "
                             "game version. To play online game need to be update.");
        // The refusal is sent to the server as a declined invitation, and the id becomes the last
        // answered one.
        AnswerInvite(game.gameId, false);
        return;
    }
    Orvo::Log::Info(Orvo::Format("Show invitation popup ({0})", game.gameId), kTag);
    pages->ShowInvitation(game);
}

// Announces one started game per call. Unlike the pending invitations it asks for no lobby state,
// so the notice can also appear during a game, in the phases that allow pop-ups.
void GameInvitations::CheckStartedInviteGame()
{
    IOnlinePages* pages = IOnlinePages::Instance();
    if (!pages || m_InviteStartedGameList.empty() || !IsAllowedToShowInvitePopup()) return;
    const FlowReport game = m_InviteStartedGameList.front();
    m_InviteStartedGameList.pop_front();
    // The user is already in this game; the entry has been removed, so nothing is announced.
    if (m_Owner.m_CurrentGame && *m_Owner.m_CurrentGame == game.gameId) return;
    // Joining straight away is offered only when no game is running or being created. Otherwise
    // the text points to the menu and the pop-up has a single button.
    const bool joinNow = !RunningGame() && !pages->IsCreatingGame();
    std::string started = m_Owner.Localized("Menus/Invitation_GameStarted");
    started = Orvo::Format(
        started, game.players.empty() ? std::string() : Chat::EscapeMarkup(game.players.front().name.value_or("")));
    const std::string text =
        started + "\n" + m_Owner.Localized(joinNow ? "Menus/Invitation_JoinNow" : "Menus/Invitation_JoinThroughMenu");
    if (!joinNow) {
        pages->ShowPopup(OnlinePopupButtons::YesOnly, text);
        return;
    }
    // The answer comes after this method has returned, so the id is copied into the callback. The
    // game is left before the new one is joined, and the launch method is marked only when the
    // join succeeded and a table exists.
    pages->ShowPopup(OnlinePopupButtons::YesNo, text, [this, gameId = game.gameId] {
        m_Owner.m_Lifecycle.LeaveGame(false);
        if (m_Owner.m_Lifecycle.JoinStartedGame(gameId) && m_Owner.m_Table)
            m_Owner.m_Table->LaunchMethod = ELaunchMethod::inviteReceived;
    });
}

// Opens the lobby only for a game in the owner's started list that still waits for invitations; an
// unknown id or another status is logged and nothing opens.
void GameInvitations::JoinPrivateLobby(std::int64_t gameId)
{
    if (!m_Owner.m_Lifecycle.IsAllowedToJoinLobby()) {
        Orvo::Log::Error(Orvo::Format("Not allowed to join lobby {0}", gameId), kTag);
        return;
    }
    // Points into m_Started, so that list must not change before the report has been used below.
    const FlowReport* report = nullptr;
    for (const FlowReport& started : m_Owner.m_StartedGames.m_Started)
        if (started.gameId == gameId) report = &started;
    if (!report || report->status != async::WAITING_INVITATION) {
        Orvo::Log::Error(Orvo::Format("game {0} is null or not waiting for invitation {1}", gameId,
                                      report ? std::string(async::GameStatus_Name(async::GameStatus(report->status)))
                                             : std::string()),
                         kTag);
        return;
    }
    if (IOnlinePages* pages = Pages()) pages->OpenPrivateLobby(*report);
}

// Must run while m_Reports still holds the previous list, since a start is found by comparing the
// two. A game with status WAITING_INVITATION there and IN_PROGRESS in the new list is queued; at
// the next list it is IN_PROGRESS in both and is not queued again.
void GameInvitations::ScanInvitations(const async::GameStatusReportRequest& reports)
{
    // Invited games that have started since the previous list are announced once.
    if (m_Owner.m_StartedGames.m_HasPreviousList) {
        const std::vector<async::StatusReport> now(reports.reports().begin(), reports.reports().end());
        const auto waited =
            GetStatusGameList(m_Owner.m_Lobby, m_Owner.m_StartedGames.m_Reports, async::WAITING_INVITATION);
        const auto running = GetStatusGameList(m_Owner.m_Lobby, now, async::IN_PROGRESS);
        // The running list goes first because the intersection returns reports of its first
        // argument, here the ones with the new status.
        for (const auto& started : IntersectGameList(running, waited))
            m_InviteStartedGameList.push_back(ServerConnectionHandler::ToRecord(started));
    }
    // What follows runs for one list only. Without authentication the flag stays set, so a later
    // list is scanned instead; the user's id is needed to find their seat.
    if (!_initialGameStartedFetch || !m_Owner.IsAuthenticated()) return;
    const std::int32_t me = m_Owner.AuthenticatedWwwId();
    for (const auto& report : reports.reports()) {
        if (!report.has_invitation()) continue;
        if (report.status() == async::ABORTED || report.status() == async::ABORTING) {
            Orvo::Log::Info("Game aborted, no invitation displayed", kTag);
            continue;
        }
        // Confirmations name a seat, not an account, so the user's id is first turned into a seat
        // id. It stays 0 when the user is not among the players.
        std::int32_t mySeat = 0;
        for (const auto& player : report.players())
            if (player.w_w_w_id() == me) mySeat = player.id();
        // Offered only when every confirmation before the user's own seat was accepted and the walk never met the
        // user's seat: an invitation the user already answered, or still has to answer through its pop-up, is
        // not queued again from a list.
        bool show = true;
        // For a user in seat 3, accepted confirmations from seats 1 and 2 leave the invitation to
        // be shown. A refusal from seat 1, or any confirmation entry for seat 3, hides it. With no
        // confirmations at all it is shown.
        for (const auto& confirmation : report.invitation().confirmation()) {
            if (!confirmation.accepted() || confirmation.player_id() == mySeat) {
                show = false;
                break;
            }
        }
        if (show) m_InviteGameList.push_back(ServerConnectionHandler::ToRecord(report));
    }
    _initialGameStartedFetch = false;
}

void GameInvitations::AnswerInvite(std::int64_t gameId, bool accept)
{
    // With nothing to send the answer through, the id is not remembered either, so the invitation
    // can still be offered.
    if (!m_Owner.m_General) return;
    m_Owner.m_General->AnswerInvitation({}, gameId, accept);
    m_LastGameIdAnswered = gameId;
}

// Looks in three places in turn: the front of the queue, the pop-up on screen, and otherwise the
// set of marks that CheckPendingGameInvite reads.
void GameInvitations::CancelInviteGame(std::int64_t gameId)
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
    // Also reached for an invitation deeper in the queue or not yet received. With games 4 and 9
    // queued, cancelling 9 leaves a mark, and 9 is dropped when it comes to the front.
    m_CancelledInviteGameList.insert(gameId);
}

// Runs for the answer of any invitee, and subscribers hear each one, accepted or not.
void GameInvitations::OnInvitationAnswered(std::int64_t gameId, const com::quillory::Player& invitee, bool accept)
{
    if (!InviteAnswerReceived.Empty()) InviteAnswerReceived.Raise(gameId, invitee, accept);
    Orvo::Log::Info(Orvo::Format("Received Invite Answer: {0} (accepted: {1})", gameId, accept), kTag);
    m_Owner.m_StartedGames.GetStartedGameList();
    // Only the user's own acceptance opens the lobby; another player's leaves the pages as they
    // are.
    if (accept && invitee.w_w_w_id() == m_Owner.AuthenticatedWwwId()) {
        Orvo::Log::Info(Orvo::Format("Joining lobby {0} ...", gameId), kTag);
        JoinPrivateLobby(gameId);
    }
}

}  // namespace CorvaneNet::Network::ScalableServer
