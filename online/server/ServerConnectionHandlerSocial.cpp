// The bridge's social side: the social parts and the invitations attached to their workflows.
#include <algorithm>

#include "app/VersionConfig.h"
#include "engine/core/Debug.h"
#include "flow/QV_GameInfo.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/OnlinePages.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;
using Fennick::CorvaneModule::EPresence;

void ServerConnectionHandler::AttachSocial(GeneralWorkflow& general, LobbyWorkflow& lobby, ChatWorkflow& chat,
                                           std::function<std::string(const std::string&)> localize)
{
    if (m_General) return;
    m_General = &general;
    m_Lobby = &lobby;
    // The handler enters the lobby again itself after a new sign-in, and only outside a game.
    lobby.AutomaticallyEnterLobbyAgainAfterReAuthentication = false;
    m_Chat = &chat;
    m_Localize = localize;
    m_Social.Attach(general, lobby);
    m_Seating.Attach(lobby);
    m_ChatRelay.Attach(chat, lobby, std::move(localize));
    const auto authenticated = m_Authentication.Authenticated.Subscribe([this] { OnSocialAuthenticated(); });
    const auto answered = m_General->invitationAnsweredListener.Subscribe(
        [this](std::int64_t gameId, const com::quillory::Player& invitee, bool accept) {
            m_Invitations.OnInvitationAnswered(gameId, invitee, accept);
        });
    // A one-game answer to the general workflow brings that game's news, as the handler's own one-game polls do.
    const auto onePoll =
        m_General->OneGamePollSent.Subscribe([this](std::int64_t id) { m_Games.ExpectOneGameAnswer(id); });
    // A matched status-report answer of the general workflow ends the running game's wait for one.
    const auto reportAnswered = m_General->StatusReportAnswered.Subscribe([] {
        GameManager* games = GameManager::Instance();
        QV_Game* game = games ? games->Game() : nullptr;
        if (game && game->GetOnlineSynchronization()) game->GetOnlineSynchronization()->waitingForPussycat = false;
    });
    m_Unsubscribe.push_back([=, this] {
        m_Authentication.Authenticated.Unsubscribe(authenticated);
        m_General->invitationAnsweredListener.Unsubscribe(answered);
        m_General->OneGamePollSent.Unsubscribe(onePoll);
        m_General->StatusReportAnswered.Unsubscribe(reportAnswered);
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

void ServerConnectionHandler::ForfeitGameFallback(const async::StatusReport& report)
{
    // The same request once per player of the game: the server takes each for the sender's seat.
    for (int i = 0; i < report.players_size(); ++i) m_Connection.Requests().SendGameForfeitRequest(report.game_id());
}

}  // namespace CorvaneNet::Network::ScalableServer
