// The bridge's reactions that reach the interface: the sign-out pop-up and the end of a session, the server's
// errors, invitations shown and announced through the online pages, the private lobby of an accepted invitation,
// and the started games joined from an announcement.
#include <algorithm>

#include "app/ApplicationManager.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ChatEntry.h"
#include "online/server/OnlinePages.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;
IOnlinePages* s_Pages = nullptr;

// The missing-pages warning is logged once per run. Callers that only ask about the state of the
// pages use IOnlinePages::Instance() instead, which stays silent when none is set.
IOnlinePages* Pages()
{
    static bool s_Warned = false;
    if (!s_Pages && !s_Warned) {
        s_Warned = true;
        Orvo::Log::Warning("No online pages: the online layer's pop-ups are not shown", kTag);
    }
    return s_Pages;
}

QV_Game* RunningGame() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

// Whether a game made by a program of an older online version cannot be played by this one.
bool IsOlderOnlineVersion(std::int32_t version) { return version < ApplicationManager::LocalOnlineVersion(); }

}  // namespace

IOnlinePages* IOnlinePages::Instance() { return s_Pages; }
// Keeps a bare pointer that nothing here deletes; whoever sets it must set null before the pages
// object goes away.
void IOnlinePages::SetInstance(IOnlinePages* pages) { s_Pages = pages; }

std::string ServerConnectionHandler::Localized(const std::string& key) const
{
    // An empty std::function throws when called, so the key stands in when no localizer is held,
    // as well as when the localizer returns an empty text.
    const std::string text = m_Localize ? m_Localize(key) : std::string();
    return text.empty() ? key : text;
}

void ServerConnectionHandler::OnDeAuthenticated()
{
    _initialGameStartedFetch = true;
    // The pop-up is left out when the connection was dropped on pause or while a game runs;
    // DisconnectedFromServer is raised in those cases too.
    if (!m_Connection.DisconnectedOnPause() && !RunningGame()) {
        const std::string text = Localized("ErrorMsg/loginOut");
        // The open pop-up is recognized by its text, so a repeated call does not stack a second
        // one.
        if (IOnlinePages* pages = Pages(); pages && !pages->IsPopupShown(text))
            pages->ShowPopup(OnlinePopupButtons::YesOnly, text);
    }
    if (!DisconnectedFromServer.Empty()) DisconnectedFromServer.Raise();
}

// Each error is logged; only two codes do more. NOT_YOUR_TURN adds a dump for diagnosis and
// changes no state, while INVITATION_DENIED tells the player.
void ServerConnectionHandler::OnError(const async::ErrorRequest& error)
{
    Orvo::Log::Error(Orvo::Format("ServerConnection.ErrorEvent: {0} - {1}", ErrorName(error.code()), error.msg()),
                     kTag);
    if (error.code() == async::NOT_YOUR_TURN) {
        std::string info = "Not Your Turn Debug Info:\n" + Orvo::Format("Turn index: {0}\n", error.turn_index()) +
                           Orvo::Format("Request PlayerID = {0}\n", error.player_id());
        if (m_Table) info += Orvo::Format("Current Player = {0}", m_Table->CurrentPlayerLocalId());
        if (m_Table && m_Table->GameState) {
            std::string order;
            // Both the base and its NextPlayers may be null, which leaves the order empty. Seats 3
            // then 1 are written as "3, 1".
            if (const auto& base = m_Table->GameState->Base(); base && base->NextPlayers)
                for (std::int32_t seat : *base->NextPlayers)
                    order += (order.empty() ? "" : ", ") + std::to_string(seat);
            info += Orvo::Format("\nPlayer Order = {0}", order);
        }
        Orvo::Log::Info(info, kTag);
    } else if (error.code() == async::INVITATION_DENIED) {
        if (IOnlinePages* pages = Pages())
            pages->ShowPopup(OnlinePopupButtons::YesOnly, Localized("ErrorMsg/InvitationRefused_GameCancelled"));
    }
}

// Splits on invited_by: this client's own id raises PrivateGameCreated and stops there; another id
// queues an invitation and then refreshes the started games; 0 only refreshes them.
void ServerConnectionHandler::OnGameCreated(const async::GameCreatedRequest& created)
{
    if (created.invited_by() != 0 && created.invited_by() == created.local_player_id()) {
        if (!PrivateGameCreated.Empty()) PrivateGameCreated.Raise(created.details());
        return;
    }
    if (created.invited_by() != 0) {
        Orvo::Log::Info(Orvo::Format("Create game invitation: {0}", created.details().game_id()), kTag);
        // The details are repacked as a status report so that ToRecord can turn them into the
        // record type the invitation queue holds. CheckPendingGameInvite takes it from there.
        async::StatusReport report;
        report.set_game_id(created.details().game_id());
        report.set_status(async::WAITING_INVITATION);
        *report.mutable_players() = created.details().players();
        *report.mutable_configuration() = created.details().configuration();
        m_InviteGameList.push_back(ToRecord(report));
    }
    GetStartedGameList();
}

// A running game is enough to refuse. Without online pages nothing else can refuse, since there is
// no page stack to look at.
bool ServerConnectionHandler::IsAllowedToJoinLobby() const
{
    if (RunningGame()) return false;
    IOnlinePages* pages = IOnlinePages::Instance();
    return !pages || !(pages->IsOnStack(OnlinePage::OnlineCreation) || pages->IsOnStack(OnlinePage::LoadingPage) ||
                       pages->IsOnStack(OnlinePage::GenericPopup));
}

// Allows a pop-up during a running game outside the three phases listed below.
// CheckPendingGameInvite also requires IsAllowedToJoinLobby, which a running game fails, so the
// phase test matters only to CheckStartedInviteGame.
bool ServerConnectionHandler::IsAllowedToShowInvitePopup() const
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

// Handles at most one invitation per call. With 3 queued and the conditions met, one is taken and
// 2 remain, even if the one taken is dropped without a pop-up.
void ServerConnectionHandler::CheckPendingGameInvite()
{
    IOnlinePages* pages = IOnlinePages::Instance();
    // These conditions are tested before the queue is touched, so an invitation that cannot be
    // shown yet keeps its place for a later call.
    if (!pages || m_InviteGameList.empty() || !IsAuthenticated() || !m_Lobby ||
        m_Lobby->GetLobbyState() != LobbyState::InLobby || !pages->HasMainMenuBeenShown() ||
        !IsAllowedToShowInvitePopup() || !IsAllowedToJoinLobby())
        return;
    // Copied, because the pop on the next line destroys the queued element.
    const FlowReport game = m_InviteGameList.front();
    m_InviteGameList.pop_front();
    if (game.gameId == m_LastGameIdAnswered) {
        Orvo::Log::Info("Game invitation invalid.", kTag);
        return;
    }
    // erase returns how many entries it removed, so this both tests for a cancellation and uses it
    // up.
    if (m_CancelledInviteGameList.erase(game.gameId)) {
        Orvo::Log::Info(Orvo::Format("Game invitation cancelled: don't display invitation popup ({0})", game.gameId),
                        kTag);
        return;
    }
    // A missing configuration and an undecodable one both give an empty record. Past the check
    // below, the configuration is known to be present, which the dereference of its name relies
    // on.
    const auto record = game.configuration ? DecodeConfigurationRecord(game.configuration->data) : std::nullopt;
    if (!record) {
        // An invitation that cannot be read is not shown, and nothing is sent for it.
        Orvo::Log::Warning(Orvo::Format("Game invitation {0} is unreadable: not shown", game.gameId), kTag);
        return;
    }
    // Only a lower version is declined: with 12 running here, an invitation made by 11 is answered
    // with a refusal, while 12 or 13 goes on to the pop-up.
    if (IsOlderOnlineVersion(record->OnlineGameVersion)) {
        pages->ShowPopup(OnlinePopupButtons::YesOnly,
                         Chat::EscapeMarkup(game.configuration->name) +
                             " invitation has been ignored. Server game version is different of "
                             "game version. To play online game need to be update.");
        AnswerInvite(game.gameId, false);
        return;
    }
    Orvo::Log::Info(Orvo::Format("Show invitation popup ({0})", game.gameId), kTag);
    pages->ShowInvitation(game);
}

void ServerConnectionHandler::CheckStartedInviteGame()
{
    IOnlinePages* pages = IOnlinePages::Instance();
    if (!pages || m_InviteStartedGameList.empty() || !IsAllowedToShowInvitePopup()) return;
    const FlowReport game = m_InviteStartedGameList.front();
    m_InviteStartedGameList.pop_front();
    // The announcement is already off the queue, so one for the game being played is dropped for
    // good.
    if (m_CurrentGame && *m_CurrentGame == game.gameId) return;
    // Decides both the wording and the buttons: joining is offered at once only when no game is
    // running or being created; otherwise the player is pointed to the menu.
    const bool joinNow = !RunningGame() && !pages->IsCreatingGame();
    std::string started = Localized("Menus/Invitation_GameStarted");
    // The first listed player is the one named, with markup escaped because the name is another
    // user's text. No players, or no name, leaves the placeholder empty.
    started = Orvo::Format(
        started, game.players.empty() ? std::string() : Chat::EscapeMarkup(game.players.front().name.value_or("")));
    const std::string text =
        started + "\n" + Localized(joinNow ? "Menus/Invitation_JoinNow" : "Menus/Invitation_JoinThroughMenu");
    if (!joinNow) {
        pages->ShowPopup(OnlinePopupButtons::YesOnly, text);
        return;
    }
    // The id is captured by value, as the local record is gone once this method returns. The
    // current game is left before the join, and the launch method is set only if the join reports
    // success and a table exists.
    pages->ShowPopup(OnlinePopupButtons::YesNo, text, [this, gameId = game.gameId] {
        LeaveGame(false);
        if (JoinStartedGame(gameId) && m_Table) m_Table->LaunchMethod = ELaunchMethod::inviteReceived;
    });
}

bool ServerConnectionHandler::JoinStartedGame(std::int64_t gameId)
{
    if (!m_Creation) {
        Orvo::Log::Warning(Orvo::Format("No game creation to join game {0}", gameId), kTag);
        return false;
    }
    bool joined = false;
    m_Creation->JoinGame(gameId, "", [this, gameId, &joined](const GameCreationResult& result) {
        // Ok alone is not enough, since the configuration is dereferenced for GameStartEvent
        // below.
        if (!result.Ok || !result.Configuration) {
            Orvo::Log::Warning(Orvo::Format("Joining game {0} failed: {1}", gameId, result.Error), kTag);
            return;
        }
        joined = true;
        Orvo::Log::Info("Join existing game", kTag);
        if (!GameStartEvent.Empty()) GameStartEvent.Raise(gameId, *result.Configuration);
    });
    return joined;
}

void ServerConnectionHandler::JoinPrivateLobby(std::int64_t gameId)
{
    if (!IsAllowedToJoinLobby()) {
        Orvo::Log::Error(Orvo::Format("Not allowed to join lobby {0}", gameId), kTag);
        return;
    }
    // Points into m_Started rather than at a copy, so it holds only while that list is unchanged.
    // The loop does not stop at a match: with duplicate ids the last entry wins.
    const FlowReport* report = nullptr;
    for (const FlowReport& started : m_Started)
        if (started.gameId == gameId) report = &started;
    // An unknown id and a game in another status are refused alike; the log shows the status name
    // for the second and an empty text for the first.
    if (!report || report->status != async::WAITING_INVITATION) {
        Orvo::Log::Error(Orvo::Format("game {0} is null or not waiting for invitation {1}", gameId,
                                      report ? std::string(async::GameStatus_Name(async::GameStatus(report->status)))
                                             : std::string()),
                         kTag);
        return;
    }
    if (IOnlinePages* pages = Pages()) pages->OpenPrivateLobby(*report);
}

}  // namespace CorvaneNet::Network::ScalableServer
